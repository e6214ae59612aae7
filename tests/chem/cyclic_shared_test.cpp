// The simulation's results where the rest of the program reads them.

#include <gtest/gtest.h>

#include "chem/cyclic_shared.h"
#include "state/module1.h"
#include "support/fixture.h"

namespace {

class CyclicShared : public testing_support::TarvoTest {
 protected:
  // Series 2: the reversible couple of the worked example, stepped from the
  // upper limit at the default resolution.
  void SetUp() override {
    TarvoTest::SetUp();
    const char* texts[17] = {"",     "0",   "1", "",    "",    "0.01", "0.0314", "0.00001", "1",
                             "0",    "1",   "0", "0.1", "0.5", "0.5",  "-0.5",   "falling"};
    for (int k = 0; k <= 16; ++k) Module1::cyclic(k, 2) = QString::fromUtf8(texts[k]);
  }
};

TEST_F(CyclicShared, ASeriesLandsInTheSharedArraysWithItsBounds) {
  cyclic::CyclicResult work;
  cyclic::simulateSeries(2, work);
  ASSERT_TRUE(work.stepped);
  EXPECT_EQ(Module1::vt.upper(), 400);
  EXPECT_EQ(Module1::jox2.upper(), 400);
  EXPECT_EQ(Module1::dcr2.upper(0), 400);
  EXPECT_EQ(Module1::dcr2.upper(1), 40);
  EXPECT_EQ(Module1::maxx, 0.5f);
  EXPECT_EQ(Module1::minx, -0.5f);
  for (int i = 0; i <= 400; ++i) {
    ASSERT_EQ(Module1::vv(i), work.vv(i));
    ASSERT_EQ(Module1::vi(i), work.vi(i));
    ASSERT_EQ(Module1::dco(i, 1), work.dco(i, 1));
  }
  EXPECT_GT(Module1::vi(110), 60.0f);  // near the cathodic peak, in µA
}

TEST_F(CyclicShared, ArraysFollowTheResolutionAndHoldNothingStale) {
  cyclic::prepareShared(4);
  EXPECT_EQ(Module1::vi.upper(), 1000);
  EXPECT_EQ(Module1::dco.upper(1), 100);

  Module1::ires = 3;
  cyclic::CyclicResult work;
  cyclic::simulateSeries(2, work);
  EXPECT_EQ(Module1::vi.upper(), 800);
  // The same series moved outside its window is not stepped: nothing of the
  // stepped run may remain.
  Module1::cyclic(13, 2) = QStringLiteral("0.7");
  cyclic::simulateSeries(2, work);
  EXPECT_FALSE(work.stepped);
  for (int i = 1; i <= 800; ++i) {
    ASSERT_EQ(Module1::vi(i), 0.0f);
    ASSERT_EQ(Module1::vv(i), 0.0f);
    ASSERT_EQ(Module1::dcr(i, 0), 0.0f);
  }
  EXPECT_EQ(Module1::vv(0), 0.7f);
}

}  // namespace
