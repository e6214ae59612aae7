#include <gtest/gtest.h>

#include <cmath>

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
    int type;
    bool corrected;
  } cases[] = {{0, 0.1f, 2, false}, {2, 0.1f, 2, false}, {1, 0.0f, 2, false},
               {0, 0.1f, 29, true}, {1, -0.5f, 2, false}};
  for (const Case& c : cases) {
    iDavies(3) = c.flag;
    ionicstrength(3) = c.I;
    itype = c.type;
    f(4) = 0.123f;  // a stale value from another series
    davies(3);
    for (int z = 0; z <= 10; ++z) {
      ASSERT_TRUE(std::isfinite(f(z)));
      if (!c.corrected || z == 0) EXPECT_EQ(f(z), 1.0f) << "flag " << c.flag << " z " << z;
      else EXPECT_LT(f(z), 1.0f);
    }
  }
}
