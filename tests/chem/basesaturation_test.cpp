// The base-saturation calculation: the site balance, the cubic for HX, the
// calcium relation, and what it gives where a formula has no value.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "chem/basesaturation.h"
#include "support/fixture.h"

namespace {

using chem::baseSaturation;
using chem::exchangeConstant;

class BaseSaturationCalc : public testing_support::TarvoTest {};

// The peat soil example: log K 6.5, 0.98, 4.62 and a base saturation of 0.5.
// By hand: p = (K3³/(K2·K1²))^½ = 10^((3·4.62 − 0.98 − 2·6.5)/2) = 10^−0.06
// = 0.87096; HX³ = 0.87096·(0.5 − HX) has the root 0.41684 (0.41684³ =
// 0.072430 = 0.87096·0.08316); AlX3 = 0.5 − 0.41684 = 0.08316; x =
// ⅓·log10(0.5³·10^13·10^0.98/0.08316²) = ⅓·(−0.90309 + 13.98 + 2.16017)
// = 5.0790.
TEST_F(BaseSaturationCalc, PeatSoilByHand) {
  const float k1 = exchangeConstant(6.5, true), k2 = exchangeConstant(0.98, true), k3 = exchangeConstant(4.62, true);
  const chem::BaseSaturation r = baseSaturation(0.5f, k1, k2, k3, true);
  EXPECT_NEAR(r.hx, 0.41684, 2e-5);
  EXPECT_NEAR(r.alx3, 0.08316, 2e-5);
  EXPECT_NEAR(r.exponent, 5.0790, 2e-4);
  EXPECT_EQ(chem::resultText(r.hx, "0.000"), "0.417");
  EXPECT_EQ(chem::resultText(r.exponent, "+0.000"), "+5.079");

  // The same constants written plainly to two or three figures agree to
  // about 1% (AlX3, a small difference, to a few thousandths).
  const chem::BaseSaturation plain = baseSaturation(0.5f, 3e6f, 9.6f, 4.2e4f, true);
  EXPECT_NEAR(plain.hx, r.hx, 0.01 * r.hx);
  EXPECT_NEAR(plain.exponent, r.exponent, 0.01 * r.exponent);
  EXPECT_NEAR(plain.alx3, r.alx3, 0.005);

  // Without the third constant there is no hydrogen exchange: AlX3 =
  // 1 − 0.5, x = ⅓·log10(0.125·10^13.98/0.25) = ⅓·13.67897 = 4.5597.
  const chem::BaseSaturation noThird = baseSaturation(0.5f, k1, k2, 0, false);
  EXPECT_EQ(noThird.hx, 0.0f);
  EXPECT_FLOAT_EQ(noThird.alx3, 0.5f);
  EXPECT_NEAR(noThird.exponent, 4.5597, 2e-4);
}

// For any input the three fractions fill the sites, and HX solves its cubic.
TEST_F(BaseSaturationCalc, SitesBalanceAndHxSolvesTheCubic) {
  const struct {
    float cax2, k1, k2, k3;
  } cases[] = {{0.5f, 3e6f, 9.6f, 4.2e4f}, {0.05f, 1e5f, 2.0f, 1e3f}, {0.95f, 1e7f, 30.0f, 1e5f},
               {0.3f, 10.0f, 1.0f, 100.0f}, {0.0f, 3e6f, 9.6f, 4.2e4f}, {50.0f, 3e6f, 9.6f, 4.2e4f}};
  for (const auto& c : cases) {
    const chem::BaseSaturation r = baseSaturation(c.cax2, c.k1, c.k2, c.k3, true);
    EXPECT_NEAR(c.cax2 + r.hx + r.alx3, 1.0, 1e-5 * std::max(1.0f, c.cax2)) << "CaX2 " << c.cax2;
    const double p = std::sqrt(std::pow(double(c.k3), 3) / c.k2 / std::pow(double(c.k1), 2));
    const double hx = r.hx;
    EXPECT_NEAR(hx * hx * hx, p * (1 - c.cax2 - hx), 1e-4 * std::max({1.0, p, std::abs(hx * hx * hx)}))
        << "CaX2 " << c.cax2;
  }
}

// Where Cardano's formula degenerates the cubic's exact root 0 stands; where
// a value has none it is not a number, shown and written "undefined" (never
// "inf", "nan" or a "+0.000" made from a NaN).
TEST_F(BaseSaturationCalc, DegenerateAndUndefinedCases) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    const char* what;
    float cax2, k1, k2, k3;
    const char *hx, *alx3, *exponent;
  } cases[] = {
      {"plain third constant 0: p = 0", 0.5f, 3e6f, 9.6f, 0.0f, "0.000", "0.500", "+4.545"},
      {"base saturation exactly 1", 1.0f, 3e6f, 9.6f, 4.2e4f, "0.000", "0.000", "undefined"},
      {"a constant beyond the single range", 0.5f, inf, 9.6f, 4.2e4f, "undefined", "undefined", "undefined"},
      {"K1 of 0", 0.5f, 0.0f, 9.6f, 4.2e4f, "undefined", "undefined", "undefined"},
      {"K2 of 0", 0.5f, 3e6f, 0.0f, 4.2e4f, "undefined", "undefined", "undefined"},
      {"negative plain third constant", 0.5f, 3e6f, 9.6f, -4.2e4f, "undefined", "undefined", "undefined"},
      {"negative plain second constant", 0.5f, 3e6f, -9.6f, 4.2e4f, "undefined", "undefined", "undefined"},
      {"nothing typed yet", 0.0f, 0.0f, 0.0f, 0.0f, "undefined", "undefined", "undefined"},
  };
  for (const auto& c : cases) {
    const chem::BaseSaturation r = baseSaturation(c.cax2, c.k1, c.k2, c.k3, true);
    EXPECT_EQ(chem::resultText(r.hx, "0.000"), c.hx) << c.what;
    EXPECT_EQ(chem::resultText(r.alx3, "0.000"), c.alx3) << c.what;
    EXPECT_EQ(chem::resultText(r.exponent, "+0.000"), c.exponent) << c.what;
  }
  // The empty form: no third constant, no constants, no saturation.
  const chem::BaseSaturation empty = baseSaturation(0, 0, 0, 0, false);
  EXPECT_EQ(chem::resultText(empty.hx, "0.000"), "0.000");
  EXPECT_EQ(chem::resultText(empty.alx3, "0.000"), "1.000");
  EXPECT_EQ(chem::resultText(empty.exponent, "+0.000"), "+0.000");
}

TEST_F(BaseSaturationCalc, ConstantsAsTyped) {
  EXPECT_FLOAT_EQ(exchangeConstant(6.5, true), 3162277.66f);
  EXPECT_FLOAT_EQ(exchangeConstant(0, true), 1.0f) << "a field of blanks reads 0: K = 1 in log mode";
  EXPECT_EQ(exchangeConstant(0, false), 0.0f);
  EXPECT_EQ(exchangeConstant(3e6, false), 3e6f);
  EXPECT_TRUE(std::isinf(exchangeConstant(50, true))) << "beyond the single range";
  EXPECT_TRUE(std::isinf(exchangeConstant(-1e300, false)));
}

}  // namespace
