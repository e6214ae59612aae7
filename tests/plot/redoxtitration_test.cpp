#include "plot/redoxtitration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "chem/fractions.h"
#include "platform/graphics.h"
#include "plot/display30.h"
#include "plot/frame.h"
#include "plot/metrics.h"
#include "state/module1.h"
#include "support/fixture.h"
#include "support/picture.h"
#include "support/renderer.h"

using namespace Module1;
using platform::DrawKind;
using platform::DrawOp;

namespace {

constexpr platform::Color kInk = platform::RGB(1, 1, 1);

struct Couple {
  float E0, n, h = 0;
};

// A titration series: reductant couples (rows 1..), oxidant couples (rows
// 4.., lowest first), concentrations and roles.
void setTitration(int s, std::vector<Couple> reductant, std::vector<Couple> oxidant, int role = 0) {
  for (int r = 1; r <= 6; ++r)
    for (int k = 0; k <= 3; ++k) ER(k, r, s) = 0;
  for (size_t i = 0; i < reductant.size(); ++i) {
    ER(0, static_cast<int>(i) + 1, s) = reductant[i].E0;
    ER(1, static_cast<int>(i) + 1, s) = reductant[i].n;
    ER(2, static_cast<int>(i) + 1, s) = reductant[i].h;
  }
  for (size_t i = 0; i < oxidant.size(); ++i) {
    ER(0, static_cast<int>(i) + 4, s) = oxidant[i].E0;
    ER(1, static_cast<int>(i) + 4, s) = oxidant[i].n;
    ER(2, static_cast<int>(i) + 4, s) = oxidant[i].h;
  }
  nK(s) = static_cast<int>(reductant.size());
  nK2(s) = static_cast<int>(oxidant.size());
  ior(s) = role;
  C(s) = 0.1f;
  B(s) = 0.1f;
  mL(s) = 50;
}

// Fe2+ titrated with Ce4+.
void setIronCerium(int s, int role = 0) { setTitration(s, {{0.771f, 1}}, {{1.44f, 1}}, role); }

// The potential at which series s shows amount x, by bisection (the amount
// rises with E when the reductant is the analyte, else falls).
double potentialAt(int s, double x, double eq = 1) {
  double lo = -3, hi = 4;
  const bool rising = ior(s) == 0;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    const double at = plot::redoxTitrated(s, static_cast<float>(mid), eq);
    ((at < x) == rising ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

class RedoxTitrationPlot : public testing_support::RendererTest {
 protected:
  static std::vector<DrawOp> draw(int type) {
    ibord = 3;
    std::vector<DrawOp> ops = record(displayRedoxTitration, type);
    // The box as it was drawn: type 34 leaves room on the right.
    if (type == 34) ibord = 5;
    return ops;
  }
  // Canvas point of (amount, potential on the axis).
  static double px(double x) { return xw(static_cast<float>(x / maxx)); }
  static double py(double E) { return yh(static_cast<float>(1 - (E - miny) / (maxy - miny))); }
};

// ---------------------------------------------------------------- picture

// The family's picture a person opens, drawn as the PNG export draws it:
// 50 mL of 0.1 M Fe2+ titrated with 0.1 M Ce4+. A quarter of the way
// E = 0.771 + 0.05916 log(1/3); half way E = E°(Fe3+/Fe2+) = 0.771 V; at
// equivalence (0.771 + 1.44) / 2 = 1.106 V; half past it E°(Ce4+/Ce3+)
// + 0.05916 log(1/2) = 1.422 V.
TEST_F(RedoxTitrationPlot, PictureOfIronTitratedWithCerium) {
  setIronCerium(1);
  const QString title = QStringLiteral("Fe+2 titrated with Ce+4");
  mytitle(5) = title;
  const QImage image = testing_support::exportedPicture(33, QStringLiteral("redox_titration_iron_cerium.png"));
  ASSERT_FALSE(image.isNull());
  EXPECT_FLOAT_EQ(maxx, 2);
  EXPECT_FLOAT_EQ(miny, 0);
  EXPECT_FLOAT_EQ(maxy, 2);
  EXPECT_TRUE(testing_support::inkIn(image, testing_support::titleArea(title, 3)));
  struct Point {
    double x, E;
  } points[] = {{0.25, 0.771 + 0.05916 * std::log10(1.0 / 3)},
                {0.5, 0.771},
                {1, (0.771 + 1.44) / 2},
                {1.5, 1.44 + 0.05916 * std::log10(0.5)}};
  for (const Point& p : points)
    EXPECT_TRUE(testing_support::colourNear(image, kInk, px(p.x), py(p.E))) << "at " << p.x << ", " << p.E << " V";
  // Nothing drawn where no curve goes: half way, well above 0.771 V.
  EXPECT_FALSE(testing_support::colourNear(image, kInk, px(0.5), py(1.2)));
}

}  // namespace

// ---------------------------------------------------------------- chemistry

TEST_F(RedoxTitrationPlot, IronWithCeriumPassesTheKnownPotentials) {
  setIronCerium(1);
  EXPECT_NEAR(potentialAt(1, 0.5), 0.771, 1e-4);
  EXPECT_NEAR(potentialAt(1, 1.0), (0.771 + 1.44) / 2, 1e-4);
  EXPECT_NEAR(potentialAt(1, 2.0), 1.44, 1e-4);
  // Two electrons from the reductant: E_eq = (n1 E1 + n2 E2) / (n1 + n2).
  setTitration(1, {{0.139f, 2}}, {{0.732f, 1}});
  EXPECT_NEAR(potentialAt(1, 1.0), (2 * 0.139 + 0.732) / 3, 1e-4);

  // Roles swapped: Ce4+ in the flask; the potential falls as Fe2+ is added.
  setIronCerium(1, 1);
  EXPECT_NEAR(potentialAt(1, 0.5), 1.44, 1e-4);
  EXPECT_NEAR(potentialAt(1, 2.0), 0.771, 1e-4);

  // Permanganate (8 H+, 5 e-) past equivalence: 8/5 * 0.05916 V lower per pH unit.
  setTitration(1, {{0.771f, 1}}, {{1.507f, 5, 8}});
  const double atPH0 = potentialAt(1, 1.5);
  pH(1) = 1;
  EXPECT_NEAR(atPH0 - potentialAt(1, 1.5), 8.0 / 5 * 0.05916, 1e-4);
}

TEST_F(RedoxTitrationPlot, SeveralOxidantCouplesCountTheirElectrons) {
  // The oxidant as added takes 2 e- through its top couple (row 5, E° 0.9),
  // then 1 e- more (row 4, E° 0.2); the reductant gives 1 e- (E° 0).
  setTitration(1, {{0.0f, 1}}, {{0.2f, 1}, {0.9f, 2}});
  // At 0.55 V the reductant is oxidised and the oxidant in its middle form:
  // each oxidant took 2 e- from two reductants, the first equivalence point.
  EXPECT_NEAR(plot::redoxTitrated(1, 0.55f, 1), 1.0, 1e-4);
  // At 0.1 V the oxidant is fully reduced (3 e-, 1.5 units of its top
  // couple) and the reductant 49/50 oxidised.
  const double oxidised = 1 / (1 + std::pow(10.0, -0.1 / 0.05916));  // reductant, and the oxidant's lowest form
  EXPECT_NEAR(plot::redoxTitrated(1, 0.1f, 1), oxidised / (1.5 * oxidised + (1 - oxidised)), 1e-5);
  // The mL axis and the x range count the top couple's electrons too.
  imL = 1;
  EXPECT_NEAR(plot::redoxEquivalence(1), 0.1 * 1 * 50 / (0.1 * 2), 1e-4);
  ior(1) = 1;
  EXPECT_NEAR(plot::redoxEquivalence(1), 0.1 * 2 * 50 / (0.1 * 1), 1e-4);
  draw(33);
  EXPECT_FLOAT_EQ(maxx, (1 + 1.5f) * 100);
}

// ---------------------------------------------------------------- the ranges

TEST_F(RedoxTitrationPlot, RangesOfTheReferenceCases) {
  struct Case {
    const char* what;
    int role, mlAxis;
    float volume, c, b, reference;
    float maxX, minY, maxY;
  } cases[] = {
      {"fraction axis", 0, 0, 50, 0.1f, 0.1f, 0, 2, 0, 2.0f},
      {"mL axis: 25 mL 0.1 M with 0.05 M", 0, 1, 25, 0.1f, 0.05f, 0, 100, 0, 2.0f},
      {"swapped, mL", 1, 1, 25, 0.1f, 0.05f, 0, 25, 0, 2.0f},
      {"reference 0.241 V", 0, 0, 50, 0.1f, 0.1f, 0.241f, 2, 0, 1.5f},
      {"reference -1 V", 0, 0, 50, 0.1f, 0.1f, -1.0f, 2, 0, 3.0f},
  };
  for (const Case& c : cases) {
    restart();
    setIronCerium(1, c.role);
    imL = c.mlAxis;
    mL(1) = c.volume;
    C(1) = c.c;
    B(1) = c.b;
    ref(1) = c.reference;
    draw(33);
    EXPECT_FLOAT_EQ(maxx, c.maxX) << c.what;
    EXPECT_FLOAT_EQ(miny, c.minY) << c.what;
    EXPECT_FLOAT_EQ(maxy, c.maxY) << c.what;
    EXPECT_EQ(ibord, 3) << c.what;
  }
  // Negative formal potentials reach below 0; the ±1.5 V fallback when the
  // potentials leave nothing between the ends.
  setTitration(1, {{-0.255f, 1}}, {{-0.1f, 1}});
  ref(1) = 0;
  draw(33);
  EXPECT_FLOAT_EQ(miny, -0.5f);
  EXPECT_FLOAT_EQ(maxy, 0.0f);
  // A family without rows leaves the other's couples to set the range.
  nK(1) = 0;
  draw(33);
  EXPECT_FLOAT_EQ(miny, -0.5f);
  EXPECT_FLOAT_EQ(maxy, 0.0f);
  nK2(1) = 0;
  draw(33);
  EXPECT_FLOAT_EQ(miny, -1.5f);
  EXPECT_FLOAT_EQ(maxy, 1.5f);
}

// ---------------------------------------------------------------- the curves

TEST_F(RedoxTitrationPlot, CurvePassesTheKnownPointsAndFollowsTheReference) {
  for (float reference : {0.0f, 0.241f}) {
    setIronCerium(1);
    ref(1) = reference;
    const auto ops = draw(33);
    for (double x : {0.5, 1.0, 1.5}) {
      const double E = potentialAt(1, x) - reference;
      EXPECT_TRUE(passes(ops, kInk, px(x), py(E), 1.5)) << "ref " << reference << " x " << x;
    }
    EXPECT_EQ(nonFinite(ops), 0);
  }
}

TEST_F(RedoxTitrationPlot, EveryDrawnPointLiesOnTheCurve) {
  // A negative reference electrode once gave the sweep a start point off
  // the curve; every vertex must lie on x(E), up to a pixel.
  struct Case {
    float reference;
    int role, mlAxis;
  } cases[] = {{-0.3f, 0, 0}, {-0.3f, 1, 0}, {0.2f, 0, 1}, {0.0f, 1, 1}};
  for (const Case& c : cases) {
    setIronCerium(1, c.role);
    ref(1) = c.reference;
    imL = c.mlAxis;
    const auto ops = draw(33);
    const double eq = plot::redoxEquivalence(1);
    const auto drawn = curveLines(ops, kInk);
    ASSERT_FALSE(drawn.empty());
    for (const DrawOp& o : drawn)
      for (auto [X, Y] : {std::pair{o.x1, o.y1}, std::pair{o.x2, o.y2}}) {
        const double E = miny + (1 - (Y - yh(0)) / (yh(1) - yh(0))) * (maxy - miny) + c.reference;
        const double xAt = plot::redoxTitrated(1, static_cast<float>(E), eq);
        const double offX = std::fabs(px(std::clamp(xAt, -1.0 * maxx, 2.0 * maxx)) - X);
        const double Eat = potentialAt(1, (X - xw(0)) / (xw(1) - xw(0)) * maxx, eq) - c.reference;
        const double offY = std::fabs(py(Eat) - Y);
        EXPECT_LT(std::min(offX, offY), 1.5) << "ref " << c.reference << " role " << c.role << " at " << X << ", " << Y;
      }
  }
}

TEST_F(RedoxTitrationPlot, MergedSegmentsStillPassEveryPointOfTheCurve) {
  // The sweep's steps reach the curves merged into straight pixel runs;
  // the drawn lines must still pass within a pixel of the curve and of
  // both families' fractions everywhere, also where the amount titrated
  // falls along the sweep (the oxidant in the flask).
  for (int role : {0, 1}) {
    setTitration(1, {{-0.255f, 1}, {0.337f, 1, 2}}, {{1.507f, 5, 8}}, role);
    const auto ops = draw(34);
    const double eq = plot::redoxEquivalence(1);
    int checked = 0;
    for (double E = miny + 0.005; E < maxy; E += 0.005) {
      const double x = plot::redoxTitrated(1, static_cast<float>(E), eq);
      if (!(x > 0.01 * maxx && x < 0.99 * maxx)) continue;
      ++checked;
      EXPECT_TRUE(passes(ops, kInk, px(x), py(E))) << "role " << role << " E " << E;
      // Slots of p and their colours: V+2, V+4 (0, 2); Mn+2, MnO4- (3, 4).
      for (auto [slot, colour] : {std::pair{0, 0}, std::pair{2, 2}, std::pair{4, 3}, std::pair{5, 4}})
        EXPECT_TRUE(passes(ops, kolorAt(colour), px(x), yh(static_cast<float>(1 - p(slot)))))
            << "role " << role << " E " << E << " slot " << slot;
    }
    EXPECT_GT(checked, 100) << role;
  }
}

TEST_F(RedoxTitrationPlot, FractionsOfBothFamiliesInTheirColours) {
  setIronCerium(1);
  const auto ops = draw(34);
  // Reductant Fe2+, Fe3+ in colours 0, 1; oxidant Ce3+, Ce4+ in 2, 3.
  // Halfway the analyte's two forms are 0.5 each; at the right edge
  // (x = 2, E = 1.44 V) the oxidant's two forms are 0.5 each, with the
  // fractions worked out again at the clipped end.
  const double half = yh(0.5f);
  EXPECT_TRUE(passes(ops, kolorAt(0), px(0.5), half, 1.5));
  EXPECT_TRUE(passes(ops, kolorAt(1), px(0.5), half, 1.5));
  EXPECT_TRUE(passes(ops, kolorAt(2), xw(1), half, 1.5));
  EXPECT_TRUE(passes(ops, kolorAt(3), xw(1), half, 1.5));
  // At the equivalence point nearly all iron is Fe3+ and cerium Ce3+.
  EXPECT_TRUE(passes(ops, kolorAt(1), px(1.0), yh(0), 1.5));
  EXPECT_TRUE(passes(ops, kolorAt(2), px(1.0), yh(0), 1.5));
  EXPECT_TRUE(passes(ops, kInk, px(1.0), py(potentialAt(1, 1.0)), 1.5));
  EXPECT_TRUE(curveLines(ops, kolorAt(4)).empty());

  // Each family sums to 1 wherever the sweep goes.
  for (double E = 0; E <= 2; E += 0.01) {
    rhoR(static_cast<float>(E), 1);
    EXPECT_NEAR(p(0) + p(1), 1, 1e-12);
    EXPECT_NEAR(p(4) + p(5), 1, 1e-12);
  }
}

TEST_F(RedoxTitrationPlot, EachSeriesKeepsItsColourOverItsWholeCurve) {
  // Two series with different oxidants: each titration curve in its own
  // colour, also in type 34 where the species curves are drawn between.
  setIronCerium(1);
  setTitration(2, {{0.771f, 1}}, {{1.2f, 1}});
  no = 2;
  for (int type : {33, 34}) {
    const auto ops = draw(type);
    EXPECT_TRUE(passes(ops, kolorAt(0), px(1.0), py(potentialAt(1, 1.0)), 1.5)) << type;
    EXPECT_TRUE(passes(ops, kolorAt(1), px(1.0), py(potentialAt(2, 1.0)), 1.5)) << type;
    EXPECT_TRUE(passes(ops, kolorAt(1), px(1.9), py(potentialAt(2, 1.9)), 1.5)) << type;
    EXPECT_TRUE(curveLines(ops, kInk).empty()) << type;
  }
}

TEST_F(RedoxTitrationPlot, TwentySeriesTakeThePaletteAgain) {
  for (int s = 1; s <= 20; ++s) setIronCerium(s);
  no = 20;
  const auto ops = draw(33);
  std::set<std::tuple<int, int, int>> colours;
  for (const DrawOp& o : ops)
    if (o.kind == DrawKind::Line && o.pen > 0.75 * linethickness) colours.insert({o.color.r, o.color.g, o.color.b});
  EXPECT_LE(colours.size(), 16u);
  EXPECT_FALSE(curveLines(ops, kolorAt(19)).empty());
  EXPECT_EQ(kolorAt(19), kolorAt(3));
}

TEST_F(RedoxTitrationPlot, StackedByPH) {
  for (int role : {0, 1}) {
    setIronCerium(1, role);
    pH(1) = 5;
    ref(1) = 0.1f;
    const auto ops = draw(40);
    EXPECT_EQ(no, 9);
    for (int j = 1; j <= 9; ++j) {
      EXPECT_EQ(pH(j), j - 1.0f);
      EXPECT_EQ(ref(j), 0.1f);
      EXPECT_EQ(ior(j), role);
      EXPECT_EQ(ER(0, 4, j), 1.44f);
      EXPECT_EQ(nK2(j), 1);
    }
    // Couples free of H+: nine coinciding curves, in colours 0..8.
    for (int j = 1; j <= 9; ++j)
      EXPECT_TRUE(passes(ops, kolorAt(j - 1), px(1.0), py(potentialAt(1, 1.0) - 0.1), 1.5)) << j;
    // The labels, right-aligned at the box's edge, series 1 on top; a
    // column at the bottom (reductant in the flask) or at the top.
    platform::Graphics m(canvaswidth, canvasheight);
    m.setFontSize(textfontsize - 3 * pf);
    const double th = m.textHeight();
    std::vector<DrawOp> labels;
    for (const DrawOp& o : ops)
      if (o.kind == DrawKind::Text && o.text.startsWith("pH = ")) labels.push_back(o);
    ASSERT_EQ(labels.size(), 9u);
    for (int j = 1; j <= 9; ++j) {
      const DrawOp& o = labels[static_cast<size_t>(j - 1)];
      const QString value = j == 1 ? QStringLiteral(".00") : QString::number(j - 1) + ".00";
      EXPECT_EQ(o.text, "pH = " + value + "  ");
      EXPECT_EQ(o.color, kolorAt(j - 1));
      EXPECT_NEAR(o.x1 + m.textWidth(o.text), xw(1), 0.5);
      const double y = role == 0 ? yh(1) - th * (9 - j + 0.6) : yh(0) + th * (j + 0.4);
      EXPECT_NEAR(o.y1, y, 0.5) << j;
    }
  }
}

// ---------------------------------------------------------------- faults

TEST_F(RedoxTitrationPlot, SeriesThatCannotBeComputedDrawNothing) {
  // Alone such a series draws no curve, but its couples with electrons set
  // the ranges as for a curve: the potential range from their formal
  // potentials (0.771 V: 0..1 V, 1.44 V: 0..2 V) and the x end from the
  // analyte's (the reductant's) couples, 1 + n1/n1 = 2; without electrons
  // in its first couple the reductant gives no x end, and the axis keeps 1.
  struct Case {
    const char* what;
    std::vector<Couple> red, ox;
    float maxX, maxY;
  } cases[] = {
      {"no electrons in the reductant's couple", {{0.771f, 0}}, {{1.44f, 1}}, 1, 2},
      {"no electrons in the oxidant's couple", {{0.771f, 1}}, {{1.44f, 0}}, 2, 1},
      {"a gap: oxidant species 5 and 8 only", {{0.771f, 1}}, {{0, 0}, {0, 0}, {1.44f, 1}}, 2, 2},
      {"no oxidant", {{0.771f, 1}}, {}, 2, 1},
      {"no reductant", {}, {{1.44f, 1}}, 1, 2},
  };
  for (const Case& c : cases) {
    setTitration(1, c.red, c.ox);
    EXPECT_FALSE(plot::redoxTitrationDrawable(1)) << c.what;
    // Beside a good series it leaves that series' ranges and curve alone.
    auto ops = draw(34);
    EXPECT_TRUE(curveLines(ops, kInk).empty()) << c.what;
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(curveLines(ops, kolorAt(i)).empty()) << c.what;
    EXPECT_FLOAT_EQ(miny, 0) << c.what;
    EXPECT_FLOAT_EQ(maxy, c.maxY) << c.what;
    EXPECT_FLOAT_EQ(maxx, c.maxX) << c.what;
    setIronCerium(2);
    no = 2;
    ops = draw(33);
    EXPECT_FLOAT_EQ(maxx, 2) << c.what;
    EXPECT_FLOAT_EQ(maxy, 2) << c.what;
    EXPECT_TRUE(curveLines(ops, kolorAt(0)).empty()) << c.what;
    EXPECT_TRUE(passes(ops, kolorAt(1), px(1.0), py(potentialAt(2, 1.0)), 1.5)) << c.what;
    EXPECT_EQ(nonFinite(ops), 0) << c.what;
    no = 1;
  }
}

TEST_F(RedoxTitrationPlot, DegenerateAndAbsurdRangesDrawTheFrameOnly) {
  struct Case {
    const char* what;
    float e0, c, volume, reference;
    int mlAxis;
    bool unitY;
  } cases[] = {
      {"no concentration on the mL axis", 0.771f, 0, 50, 0, 1, false},
      {"no volume on the mL axis", 0.771f, 0.1f, 0, 0, 1, false},
      {"negative volume", 0.771f, 0.1f, -5, 0, 1, false},
      {"E° 1e30", 1e30f, 0.1f, 50, 0, 0, true},
      {"volume 1e30", 0.771f, 0.1f, 1e30f, 0, 1, true},
      {"reference 1e30", 0.771f, 0.1f, 50, 1e30f, 0, true},
      {"reference 1e30, E° 1e30", 1e30f, 0.1f, 50, 1e30f, 0, true},
  };
  for (const Case& c : cases) {
    setIronCerium(1);
    ER(0, 1, 1) = c.e0;
    C(1) = c.c;
    mL(1) = c.volume;
    ref(1) = c.reference;
    imL = c.mlAxis;
    const auto ops = draw(34);
    EXPECT_FLOAT_EQ(maxx, 1) << c.what;
    if (c.unitY) {
      EXPECT_FLOAT_EQ(miny, 0) << c.what;
      EXPECT_FLOAT_EQ(maxy, 1) << c.what;
    }
    EXPECT_TRUE(curveLines(ops, kInk).empty()) << c.what;
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(curveLines(ops, kolorAt(i)).empty()) << c.what;
    EXPECT_EQ(nonFinite(ops), 0) << c.what;
  }
}

TEST_F(RedoxTitrationPlot, PointsWithoutAnAmountAreLeftOut) {
  // A negative electron count turns the oxidant the wrong way; with steep
  // couples, below them neither family has exchanged anything at all, and
  // 0 / 0 has no value.
  setTitration(1, {{0.771f, 1000}}, {{1.44f, -1000}});
  EXPECT_TRUE(std::isnan(plot::redoxTitrated(1, 0.3f, 1)));
  for (int type : {33, 34}) {
    const auto ops = draw(type);
    EXPECT_EQ(nonFinite(ops), 0) << type;
    for (const DrawOp& o : curveLines(ops, kInk))
      EXPECT_TRUE(std::isfinite(o.x1) && std::isfinite(o.y1) && std::isfinite(o.x2) && std::isfinite(o.y2));
  }
}
