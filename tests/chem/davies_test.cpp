#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "chem/davies.h"
#include "state/module1.h"
#include "support/fixture.h"

using namespace Module1;

class Davies : public testing_support::TarvoTest {};

TEST_F(Davies, CoefficientsAChemistCanCheck) {
  iDavies(1) = 1;
  ionicstrength(1) = 0.1f;
  davies(1);
  EXPECT_EQ(f(0), 1.0f);
  EXPECT_NEAR(f(1), 0.7807, 5e-5);
  EXPECT_NEAR(f(2), 0.3714, 5e-5);
  EXPECT_NEAR(f(2), std::pow(f(1), 4), 1e-5);
  EXPECT_NEAR(f(3), std::pow(f(1), 9), 1e-5);
}

TEST_F(Davies, OffMeansAllOnesAndCalculatorForcesIt) {
  struct Case {
    int flag;
    float I;
    bool calculator;
    bool corrected;
  } cases[] = {{0, 0.1f, false, false}, {2, 0.1f, false, false}, {1, 0.0f, false, false},
               {0, 0.1f, true, true}, {1, -0.5f, false, false}};
  for (const Case& c : cases) {
    iDavies(3) = c.flag;
    ionicstrength(3) = c.I;
    f(4) = 0.123f;  // a stale value from another series
    davies(3, c.calculator);
    for (int z = 0; z <= 10; ++z) {
      ASSERT_TRUE(std::isfinite(f(z)));
      if (!c.corrected || z == 0) EXPECT_EQ(f(z), 1.0f) << "flag " << c.flag << " z " << z;
      else EXPECT_LT(f(z), 1.0f);
    }
  }
}

// The calculator's identities: f0 = 1 and f(z) = f(1)^(z²), each f from
// −z²(0.51·√I/(1+√I) − 0.15·I), at ionic strengths a chemist would type.
TEST_F(Davies, EveryChargeIsThePowerOfTheSingleCharge) {
  for (double I : {0.0, 0.001, 0.01, 0.1, 0.5, 1.0, 3.0}) {
    const double f1 = chem::daviesCoefficient(1, I);
    const double s = std::sqrt(I);
    EXPECT_NEAR(std::log10(f1), -(0.51 * s / (1 + s) - 0.15 * I), 1e-12) << "I " << I;
    for (int z = 2; z <= 10; ++z)
      EXPECT_NEAR(chem::daviesCoefficient(z, I), std::pow(f1, z * z), 1e-12 * std::pow(f1, z * z)) << "I " << I;
  }
  EXPECT_EQ(chem::daviesCoefficient(3, 0), 1.0) << "no ions, no correction";
}

// An ionic strength is usable while it is a number, not negative, and every
// coefficient up to charge 10 stays inside the single range: f10 =
// 10^(−100·(0.51·√I/(1+√I) − 0.15·I)) passes 3.4e38 between I = 4.90
// (bracket −0.3837, f10 ≈ 2.3e38) and I = 4.92 (bracket −0.3865).
TEST_F(Davies, UsableIonicStrengths) {
  const struct {
    float I;
    bool usable;
  } cases[] = {{0.0f, true},     {0.1f, true},   {4.90f, true},   {4.92f, false}, {1e6f, false},
               {-1e-6f, false},  {-0.5f, false}, {std::numeric_limits<float>::infinity(), false},
               {std::numeric_limits<float>::quiet_NaN(), false}};
  for (const auto& c : cases) EXPECT_EQ(chem::daviesUsable(c.I), c.usable) << "I " << c.I;
}
