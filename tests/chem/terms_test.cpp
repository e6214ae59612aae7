// The fraction kernel on its own: the direct sums, the overflow fallback
// and the two product forms agree on the same species.

#include <gtest/gtest.h>

#include <cmath>

#include "chem/terms.h"

namespace {

using chem::Terms;
using chem::TermArray;

double fraction(const Terms& t, int i) { return t.t[static_cast<size_t>(i)] / t.sum; }

// Acetic-acid-like steps: one proton step Ka/h at pH = pKa + shift.
TermArray steps(std::initializer_list<double> values) {
  TermArray s{};
  int j = 0;
  for (double v : values) s[static_cast<size_t>(++j)] = v;
  return s;
}

TEST(FractionKernel, ProductsAndLogarithmsGiveTheSameFractions) {
  // Phosphoric acid at pH 7.2: steps Ka/h of 10^5.05, 10^0, 10^-5.15.
  const TermArray step = steps({std::pow(10.0, 5.05), 1.0, std::pow(10.0, -5.15)});
  Terms direct;
  chem::stepProducts(step, 3, 3, direct);
  ASSERT_TRUE(direct.direct);
  EXPECT_NEAR(fraction(direct, 1), 0.5, 1e-4);
  EXPECT_NEAR(fraction(direct, 2), 0.5, 1e-4);

  TermArray logs;
  logs.fill(chem::kNoTerm);
  logs[0] = 0;
  for (int j = 1; j <= 3; ++j) logs[static_cast<size_t>(j)] = logs[static_cast<size_t>(j - 1)] + std::log10(step[static_cast<size_t>(j)]);
  Terms scaled;
  chem::termsFromLogs(logs, 3, scaled);
  EXPECT_FALSE(scaled.direct);
  for (int j = 0; j <= 3; ++j) EXPECT_NEAR(fraction(scaled, j), fraction(direct, j), 1e-13) << j;
  EXPECT_NEAR(scaled.sum * std::pow(10.0, scaled.scale), direct.sum, 1e-9 * direct.sum);

  // The same species as complexes: K_i L with no correction and no side
  // reaction are the steps of the acid.
  chem::Complexes c;
  c.n = c.last = 3;
  for (int i = 1; i <= 3; ++i) c.set(i, step[static_cast<size_t>(i)] / 1e-3, 1);
  Terms complexes;
  const double share = chem::complexTerms(c, 1e-3, complexes);
  for (int j = 0; j <= 3; ++j) EXPECT_NEAR(fraction(complexes, j), fraction(direct, j), 1e-13) << j;
  EXPECT_NEAR(share, direct.sum - 1, 1e-9 * direct.sum);
  EXPECT_NEAR(chem::meanIndex(complexes, 3), 1.5, 1e-4);
}

TEST(FractionKernel, FallbackTakesOverWithoutAJump) {
  // A first term just below, at and beyond the overflow limit: the
  // species split the same way on both sides of the switch.
  for (double first : {0.999e280, 1e280, 1e300}) {
    const TermArray step = steps({first, 1e-20});
    Terms t;
    chem::stepProducts(step, 2, 2, t);
    EXPECT_EQ(t.direct, first < chem::kOverflow) << first;
    // t1 / t2 = 1e20 and t0 is negligible: species 1 holds all but 1e-20.
    EXPECT_NEAR(fraction(t, 1), 1.0, 1e-15) << first;
    EXPECT_NEAR(fraction(t, 2) / fraction(t, 1), 1e-20, 1e-30) << first;
    EXPECT_TRUE(std::isfinite(t.sum)) << first;
  }
  // An infinite step (a constant that overflowed, h = 0) leaves the last
  // species with everything.
  const TermArray step = steps({1e-5 / 1e-300, INFINITY});
  Terms t;
  chem::stepProducts(step, 2, 2, t);
  EXPECT_FALSE(t.direct);
  EXPECT_EQ(fraction(t, 2), 1.0);
  EXPECT_EQ(fraction(t, 0), 0.0);
}

TEST(FractionKernel, AbsentSpeciesAndNoLigandTakeNoShare) {
  // Species 2 and 3 have no constant: zero fractions, the rest sums to 1.
  Terms t;
  chem::stepProducts(steps({1.0, 0, 0}), 1, 3, t);
  EXPECT_EQ(fraction(t, 2), 0.0);
  EXPECT_EQ(fraction(t, 3), 0.0);
  EXPECT_DOUBLE_EQ(fraction(t, 0) + fraction(t, 1), 1.0);

  // No free ligand: the metal is free, or shared with its side reaction.
  chem::Complexes c;
  c.n = c.last = 2;
  c.set(1, 1e4, 1);
  c.set(2, 1e3, 1);
  c.base = 4;
  Terms m;
  EXPECT_EQ(chem::complexTerms(c, 0.0, m), 0.0);
  EXPECT_DOUBLE_EQ(fraction(m, 0), 0.25);
  EXPECT_EQ(fraction(m, 1), 0.0);
}

TEST(FractionKernel, PowerStepsAreThePowersPowGives) {
  // Inside the kept span, and outside it, in both precisions.
  for (int t : {4, 20}) {
    for (int k : {-t, -1, 1, 7, 14 * t, 14 * t + 1, -3 * t}) {
      const double exact = std::pow(10.0, -static_cast<double>(k) / t);
      EXPECT_EQ((chem::PowerSteps<14>::at(k, t)), static_cast<float>(exact)) << k << " " << t;
      EXPECT_EQ((chem::PowerSteps<2, double, -2>::at(k, t)), exact) << k << " " << t;
    }
    EXPECT_EQ((chem::PowerSteps<14>::at(0, t)), 1.0f);
    EXPECT_EQ((chem::PowerSteps<2, double, -2>::at(0, t)), 1.0);
  }
}

}  // namespace
