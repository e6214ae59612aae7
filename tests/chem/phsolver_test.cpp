#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>

#include "chem/davies.h"
#include "chem/fractions.h"
#include "chem/phsolver.h"
#include "platform/dialogs.h"
#include "state/module1.h"
#include "support/fixture.h"
#include "support/series.h"

using chem::AcidSeries;
using chem::PhProblem;

namespace {

AcidSeries acid(std::initializer_list<double> logKa, float c, int chargeH = 0, int counter = 0) {
  AcidSeries s;
  for (double lk : logKa) s.Ka[static_cast<size_t>(s.nK++)] = static_cast<float>(std::pow(10.0, lk));
  s.C = c;
  s.chargeH = chargeH;
  s.counter = counter;
  return s;
}

// A fully dissociated electrolyte: only its spectator ion counts
// (counter -1 for a strong acid such as HCl, +1 for NaOH).
AcidSeries strong(float c, int counter) { return acid({}, c, 0, counter); }

PhProblem mixture(std::initializer_list<AcidSeries> series) {
  PhProblem p;
  p.series = series;
  return p;
}

TEST(PhSolver, ValuesAChemistCanCheck) {
  const AcidSeries acetic = acid({-4.76}, 0.1f);
  const AcidSeries acetate = acid({-4.76}, 0.1f, 0, 1);
  struct Case {
    const char* what;
    PhProblem problem;
    double pH;
  } cases[] = {
      {"0.1 M acetic acid", mixture({acetic}), 2.88},
      {"0.1 M sodium acetate", mixture({acetate}), 8.88},
      {"acetic acid and acetate 1:1", mixture({acetic, acetate}), 4.76},
      {"0.1 M H3PO4", mixture({acid({-2.15, -7.20, -12.35}, 0.1f)}), 1.63},
      {"pure water", mixture({}), 7.00},
      {"water with an empty series", mixture({acid({}, 0.0f)}), 7.00},
      {"0.01 M HCl", mixture({strong(0.01f, -1)}), 2.00},
      {"0.001 M NaOH", mixture({strong(0.001f, 1)}), 11.00},
  };
  for (const Case& c : cases) {
    const chem::PhAnswer a = chem::solvePh(c.problem);
    EXPECT_TRUE(a.found) << c.what;
    EXPECT_NEAR(a.pH, c.pH, 0.005) << c.what;
    EXPECT_NEAR(a.pH, a.index / 1000.0, 1e-4) << c.what << ": the pH of the grid point";
    EXPECT_FLOAT_EQ(a.h, chem::gridH(a.index)) << c.what;
    // The best point is a root: the balance changes sign next to it.
    const double here = chem::chargeBalance(c.problem, a.h);
    const double below = chem::chargeBalance(c.problem, chem::gridH(a.index - 1));
    const double above = chem::chargeBalance(c.problem, chem::gridH(a.index + 1));
    EXPECT_TRUE(here == 0 || (below < 0) != (here < 0) || (above < 0) != (here < 0)) << c.what;
  }
}

TEST(PhSolver, NoAnswerWhenTheRootLiesOutsideTheScan) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    PhProblem problem;
  } cases[] = {
      {"2 M HCl: root below pH 0", mixture({strong(2.0f, -1)})},
      {"2 M NaOH: root above pH 14", mixture({strong(2.0f, 1)})},
      {"an infinite concentration", mixture({acid({-4.76}, inf)})},
  };
  for (const Case& c : cases) {
    const chem::PhAnswer a = chem::solvePh(c.problem);
    EXPECT_FALSE(a.found) << c.what;
  }
  // The 2 M acid's best point is pH 0, where the balance has no root.
  EXPECT_EQ(chem::solvePh(cases[0].problem).index, 0);
}

TEST(PhSolver, RootAtTheAcidEndIsAnAnswer) {
  // 1 M HCl balances exactly at pH 0; 0.999 M just above it, so the balance
  // changes sign between the first two grid points.
  for (float c : {1.0f, 0.999f}) {
    const chem::PhAnswer a = chem::solvePh(mixture({strong(c, -1)}));
    EXPECT_TRUE(a.found) << c;
    EXPECT_EQ(a.index, 0) << c;
    EXPECT_EQ(a.pH, 0.0f) << c;
  }
}

TEST(PhSolver, StrongAcidAndBaseCancelToWater) {
  // Equal amounts of a strong acid and a strong base give neutral water:
  // the small water term must survive beside the large terms that cancel.
  for (float c : {0.1f, 1.0f}) {
    const chem::PhAnswer a = chem::solvePh(mixture({strong(c, -1), strong(c, 1)}));
    ASSERT_TRUE(a.found) << c;
    EXPECT_EQ(a.index, 7000) << c << " M each";
  }
}

TEST(PhSolver, NegativeConcentrationHasNoAnswer) {
  // A negative total (typed by mistake) would balance somewhere, e.g. -0.1 M
  // acid reads as 0.1 M base; it is no answer. Zero stays water.
  struct Case {
    const char* what;
    PhProblem problem;
  } cases[] = {
      {"-0.1 M acetic acid", mixture({acid({-4.76}, -0.1f)})},
      {"-0.1 M HCl", mixture({strong(-0.1f, -1)})},
      {"a negative series beside a sound one", mixture({acid({-4.76}, 0.1f), acid({-9.25}, -0.05f, 1)})},
  };
  for (const Case& c : cases) EXPECT_FALSE(chem::solvePh(c.problem).found) << c.what;
  const chem::PhAnswer water = chem::solvePh(mixture({acid({-4.76}, 0.0f)}));
  EXPECT_TRUE(water.found);
  EXPECT_EQ(water.index, 7000);
}

class PhSolverState : public testing_support::TarvoTest {};

TEST_F(PhSolverState, BalanceAgreesWithTheFractionRoutine) {
  // The scan's own evaluation against Module1::alpha, with activity
  // corrections, a missing first constant, and constants whose products
  // leave the double range.
  using namespace Module1;
  struct Case {
    std::initializer_list<float> Ka;
    int chargeH, counter, davies;
  } cases[] = {
      {{1.75e-5f}, 0, 0, 0},
      {{7.1e-3f, 6.3e-8f, 4.5e-13f}, 0, 2, 1},
      {{0.0f, 1e-5f}, 1, 0, 0},
      {{3e38f, 3e38f, 3e38f, 3e38f, 3e38f, 3e38f}, 2, -1, 0},
      {{1.0f, 3.2e-2f, 1e-2f, 2e-3f, 7.4e-7f, 4.3e-11f}, 2, 0, 1},
  };
  for (const Case& c : cases) {
    reset();
    int j = 0;
    for (float k : c.Ka) Ka(++j, 1) = k;
    nK(1) = j;
    chargeH(1) = c.chargeH;
    counter(1) = c.counter;
    C(1) = 0.1f;
    iDavies(1) = c.davies;
    ionicstrength(1) = 0.1f;
    davies(1);
    QStringList notices;
    const PhProblem p = chem::phProblemFromState(1, 1, notices);
    EXPECT_TRUE(notices.isEmpty());
    for (int g : {0, 2000, 7000, 12000, 14000}) {
      const float h = chem::gridH(g);
      EXPECT_EQ(alpha(h, 1), QString());
      const float expected =
          C(1) * nH(1) + static_cast<float>(Kw(1) / f(1) / f(1) / static_cast<double>(h) - static_cast<double>(h));
      EXPECT_NEAR(chem::chargeBalance(p, h), expected, 1e-6 + 1e-5 * std::fabs(expected))
          << "first Ka " << *c.Ka.begin() << " at grid point " << g;
    }
  }
}

TEST_F(PhSolverState, ChargesBeyondTheActivityTableSwitchCorrectionsOffOnce) {
  using namespace Module1;
  testing_support::setAcid(1, {-2, -7}, 0.1, 0.1, 12);
  iDavies(1) = 1;
  ionicstrength(1) = 0.1f;
  davies(1);
  QStringList notices;
  const PhProblem p = chem::phProblemFromState(1, 1, notices);
  EXPECT_EQ(iDavies(1), 0);
  EXPECT_FALSE(p.series[0].davies);
  EXPECT_EQ(notices, QStringList{"Ion charges are too large for activity corrections!"});
  EXPECT_TRUE(takeMessages().isEmpty()) << "the caller shows it";
}

}  // namespace
