// The free-ligand solver against values a chemist can check: the ligand
// mass balance solved by hand (a quadratic for a 1:1 complex) or by an
// independent bisection in double precision, the no-answer cases, and the
// agreement of its bound-ligand count with the fraction routine the plots use.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "chem/davies.h"
#include "chem/fractions.h"
#include "chem/ligandsolver.h"
#include "state/module1.h"
#include "support/fixture.h"

namespace {

using chem::LigandProblem;

class LigandSolver : public testing_support::TarvoTest {};

LigandProblem problem(std::vector<double> logK, float CM, float CL, float aN = 1) {
  LigandProblem p;
  p.series.nK = static_cast<int>(logK.size());
  for (size_t i = 0; i < logK.size(); ++i) p.series.Kf[i] = std::pow(10.0, logK[i]);
  p.series.CM = CM;
  p.series.CL = CL;
  p.series.aN = aN;
  const double first = p.series.Kf[0];
  p.maxpL = chem::ligandSearchEnd(&first, 1);
  return p;
}

// The root of CL = CM nL(L) + L/aN by bisection on log L, in double
// precision and from the overall constants directly.
double referencePL(const LigandProblem& p) {
  auto g = [&p](double L) {
    double beta = 1, sum = 1, weighted = 0;
    for (int i = 1; i <= p.series.nK; ++i) {
      beta *= p.series.Kf[static_cast<size_t>(i - 1)] * L;
      sum += beta;
      weighted += i * beta;
    }
    return p.series.CL - p.series.CM * weighted / (sum - 1 + p.series.F0prime) - L / p.series.aN;
  };
  double lo = -30, hi = 0;  // log L; g falls as L rises
  for (int k = 0; k < 200; ++k) {
    const double mid = 0.5 * (lo + hi);
    if (g(std::pow(10.0, mid)) > 0) lo = mid;
    else hi = mid;
  }
  return -0.5 * (lo + hi);
}

TEST_F(LigandSolver, FindsTheFreeLigandOfTheMassBalance) {
  // A 1:1 complex with log Kf 8 and 0.01 M metal: at equivalence
  // K L^2 + L - CM = 0.
  const double K = 1e8, CM = 0.01;
  const double equivalencePL = -std::log10((-1 + std::sqrt(1 + 4 * K * CM)) / (2 * K));
  struct Case {
    const char* what;
    LigandProblem p;
    double expectedPL;
    double tolerance;
  } cases[] = {
      {"1:1, ligand in twofold excess: the excess is free", problem({8}, 0.01f, 0.02f), 2.0, 0.002},
      {"1:1 at equivalence: pL = (log K - log CM)/2", problem({8}, 0.01f, 0.01f), equivalencePL, 0.002},
      {"weak 1:1 complex, ligand in excess", problem({5}, 0.001f, 0.01f), 2.046, 0.002},
      {"Cu-NH3, equal totals", problem({3.99, 3.34, 2.73, 1.97}, 0.1f, 0.1f), 0, 0.002},
      {"Cu-ethylenediamine, equal totals", problem({10.66, 9.33}, 0.1f, 0.1f), 0, 0.002},
      {"Pb-Cl, chloride in excess", problem({1.55, 0.65, -0.40, -0.34}, 0.01f, 0.05f), 0, 0.002},
      {"ligand half protonated", problem({8}, 0.01f, 0.02f, 0.5f), 0, 0.002},
  };
  for (Case& c : cases) {
    const double expected = c.expectedPL != 0 ? c.expectedPL : referencePL(c.p);
    const chem::LigandAnswer a = chem::solveFreeLigand(c.p);
    ASSERT_TRUE(a.found) << c.what;
    EXPECT_NEAR(a.pL, expected, c.tolerance) << c.what;
    EXPECT_NEAR(a.pL, referencePL(c.p), c.tolerance) << c.what << ": the bisection agrees";
    EXPECT_FLOAT_EQ(a.L, chem::gridL(a.index)) << c.what;
    // The root lies between the neighbours of the grid point found.
    EXPECT_LT(chem::ligandBalance(c.p, chem::gridL(a.index - 1)), 0) << c.what;
    EXPECT_GT(chem::ligandBalance(c.p, chem::gridL(a.index + 1)), 0) << c.what;
  }
  EXPECT_NEAR(equivalencePL, 5.0, 0.001) << "the chemist's estimate (8 + 2)/2";
}

TEST_F(LigandSolver, ConditionalConstantOfAProtonatedLigand) {
  // With a fraction aN of the unbound ligand able to bind, the unbound
  // ligand L/aN obeys the same balance with the conditional constant K aN.
  for (float aN : {0.5f, 0.01f}) {
    const chem::LigandAnswer side = chem::solveFreeLigand(problem({8}, 0.01f, 0.01f, aN));
    const chem::LigandAnswer conditional =
        chem::solveFreeLigand(problem({8 + std::log10(static_cast<double>(aN))}, 0.01f, 0.01f));
    ASSERT_TRUE(side.found && conditional.found) << aN;
    EXPECT_NEAR(side.pL + std::log10(static_cast<double>(aN)), conditional.pL, 0.0015) << aN;
  }
}

TEST_F(LigandSolver, ReportsNoAnswerOutsideItsRange) {
  struct Case {
    const char* what;
    LigandProblem p;
  } cases[] = {
      {"free ligand above 0.1 M", problem({5}, 0.001f, 0.5f)},
      {"no ligand: the balance is least at the far end", problem({8}, 0.01f, 0)},
      {"all concentrations 0", problem({8}, 0, 0)},
      {"none of the ligand deprotonated (aN = 0)", problem({8}, 0.01f, 0.02f, 0)},
      {"negative fraction", problem({8}, 0.01f, 0.02f, -1)},
      {"metal in large excess: the root lies beyond pL 10", problem({8}, 0.01f, 1e-7f)},
      // Negative totals (typed by mistake) have no answer, also where the
      // balance reaches 0 with them.
      {"negative totals of both", problem({8}, -0.01f, -0.02f)},
      {"negative metal total", problem({8}, -0.01f, 0.02f)},
      {"negative ligand total", problem({8}, 0.01f, -0.02f)},
  };
  for (const Case& c : cases) {
    const chem::LigandAnswer a = chem::solveFreeLigand(c.p);
    EXPECT_FALSE(a.found) << c.what << " found pL " << a.pL;
  }
  // With the negative metal total the balance has a root well inside the
  // range (near pL 1.5): only the refusal of the negative total keeps it out.
  const double root = referencePL(cases[7].p);
  EXPECT_GT(root, 1.2);
  EXPECT_LT(root, 2.0);
  EXPECT_STREQ(chem::kNoLigandAnswer, " No answer was found in plot range. Please check entered values.");
}

TEST_F(LigandSolver, RangeFollowsTheFirstConstants) {
  struct Case {
    std::vector<double> first;
    float end;
  } cases[] = {
      {{1e8}, 10}, {{1e12}, 15}, {{1e25}, 30}, {{0}, 10}, {{1e3, 1e12, 1e5}, 15},
      {{-1e20}, 10},  // no logarithm: asks for nothing
      {{INFINITY}, 10},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(chem::ligandSearchEnd(c.first.data(), static_cast<int>(c.first.size())), c.end)
        << c.first.front();
  // The scan covers the range: a root near pL 13 is found with Kf1 1e12.
  const chem::LigandAnswer a = chem::solveFreeLigand(problem({12, 6}, 0.01f, 0.005f));
  ASSERT_TRUE(a.found);
  EXPECT_NEAR(a.pL, referencePL(problem({12, 6}, 0.01f, 0.005f)), 0.002);
}

TEST_F(LigandSolver, BoundLigandsAgreeWithTheFractionRoutine) {
  using namespace Module1;
  struct Case {
    std::vector<double> logK;
    int zM, zL;
    bool davies;
    double F0prime;
  } cases[] = {
      {{3.99, 3.34, 2.73, 1.97}, 2, 0, false, 1},
      {{2.23, 1.40}, 2, -1, true, 1},
      {{10.66, 9.33}, 2, 0, false, 3.5},
      {{250, 200, 150}, 2, -1, false, 1},  // products beyond the double range
      {{1.55, 0.65, -0.40, -0.34}, 2, -1, true, 2},
  };
  for (const Case& c : cases) {
    const int s = 3;
    nK(s) = static_cast<int>(c.logK.size());
    for (int j = 1; j <= nK(s); ++j) Kf(j, s) = std::pow(10.0, c.logK[static_cast<size_t>(j - 1)]);
    chargeM(s) = c.zM;
    chargeL(s) = c.zL;
    iDavies(s) = c.davies ? 1 : 0;
    ionicstrength(s) = 0.1f;
    F0prime(s) = c.F0prime;
    CM(s) = 0.01f;
    CL(s) = 0.02f;
    QString notice;
    const LigandProblem p = chem::ligandProblemFromState(s, s, notice);
    EXPECT_EQ(notice, QString());
    for (float L : {1.0f, 0.1f, 3.2e-4f, 1e-9f, 0.0f}) {
      EXPECT_EQ(delta(L, s), QString());
      EXPECT_FLOAT_EQ(chem::boundLigands(p, L), nL(s)) << c.logK.front() << " at " << L;
    }
  }
}

}  // namespace
