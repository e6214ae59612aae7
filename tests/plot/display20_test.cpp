// The master-ion renderer: fractions and log concentrations against pX, and
// the precipitation titrations, through the recording Graphics. Expected
// values are worked out by hand from the mass-action expressions (crossings
// where two terms are equal, pX = pKs / 2 at equivalence).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <vector>

#include "frame_probe.h"
#include "platform/graphics.h"
#include "platform/numtext.h"
#include "plot/display20.h"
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
constexpr platform::Color kBlue = platform::RGB(0, 0, 255);

struct Row {
  double weight, K, n, m = 0;
};

// A master-ion series as the window stores it: K as a plain value, the K
// text present for every row in use.
void setMaster(int s, std::initializer_list<Row> rows, const QString& ion = QStringLiteral("Cl-")) {
  int l = 0;
  for (const Row& r : rows) {
    Ks(0, l, s) = static_cast<float>(r.weight);
    Ks(1, l, s) = static_cast<float>(r.K);
    Ks(2, l, s) = static_cast<float>(r.n);
    Ks(3, l, s) = static_cast<float>(r.m);
    Ktext(3, l, s) = platform::Str(r.K);
    ++l;
  }
  nK(s) = l - 1;
  masterion(s) = ion;
  no = std::max(no, s);
}

// The silver chloride example in its exponent form.
void setSilverChloride(int s) {
  setMaster(s, {{1, std::pow(10, -9.7), -1},
                {1, std::pow(10, -6.4), 0},
                {1, std::pow(10, -4.4), 1},
                {1, std::pow(10, -3.4), 2},
                {1, std::pow(10, -3.7), 3},
                {0, 0.01, 0}});
}

void setPrecipitation(int s, double ks, double analyte, double titrant, double volume = 50) {
  Ks(1, 1, s) = static_cast<float>(ks);
  C(s) = static_cast<float>(analyte);
  B(s) = static_cast<float>(titrant);
  mL(s) = static_cast<float>(volume);
  no = std::max(no, s);
}

class MasterIonPlot : public testing_support::RendererTest {
 protected:
  void SetUp() override {
    RendererTest::SetUp();
    no = 0;
    no2 = 1;
  }
  static std::vector<DrawOp> draw(int type) { return record(display20, type); }
  // The x title as read along its baseline under the box.
  static QString xTitleDrawn(const std::vector<DrawOp>& ops) {
    platform::Graphics g(canvaswidth, canvasheight);
    g.setFontSize(textfontsize);
    const double th = g.textHeight();
    return frame_probe::formulaLine(ops, Module1::y0 + canvasheight - th * 0.25, th);
  }
  // Canvas point of a pX and a fraction, drawn with the species legend margin.
  static double px(double pX) {
    ibord = 5;
    return xw(static_cast<float>((pX - minx) / (maxx - minx)));
  }
  static double pyFraction(double phi) {
    ibord = 5;
    return yh(static_cast<float>(1 - phi));
  }
  static double pyLog(double logC) {
    ibord = 5;
    return yh(static_cast<float>(-logC / maxy));
  }
};

// ---------------------------------------------------------------- distribution

TEST_F(MasterIonPlot, AxisTitleIsPOfTheMasterIonStem) {
  struct Case {
    const char* ion;
    const char* title;
  } cases[] = {{"Ag+", "pAg"}, {"SO4-2", "pSO4"}, {"NH3", "pNH3"}, {"", "pX"}};
  for (const Case& c : cases) {
    setMaster(1, {{1, 1, 0}}, QString::fromUtf8(c.ion));
    for (int type : {21, 22}) {
      const auto ops = draw(type);
      EXPECT_EQ(xTitleDrawn(ops), QString::fromUtf8(c.title)) << c.ion << " type " << type;
      EXPECT_EQ(ibord, 3);
    }
  }
}

TEST_F(MasterIonPlot, TwoTermsCrossAtHalfWhereTheyAreEqual) {
  setMaster(1, {{1, 1, 0}, {1, 1e5, 1}});
  for (int type : {21, 25, 27}) {
    const auto ops = draw(type);
    EXPECT_EQ(maxx, 14);
    EXPECT_EQ(maxy, 1);
    EXPECT_TRUE(passes(ops, kolor(0), px(5), pyFraction(0.5))) << type;
    EXPECT_TRUE(passes(ops, kolor(1), px(5), pyFraction(0.5))) << type;
    EXPECT_TRUE(passes(ops, kolor(1), px(0), pyFraction(1), 1.5)) << "row 1 dominates at pX 0";
    EXPECT_TRUE(passes(ops, kolor(0), px(14), pyFraction(1), 1.5)) << "row 0 dominates at pX 14";
  }
  iscale = 1;
  draw(21);
  EXPECT_EQ(minx, -1);
}

TEST_F(MasterIonPlot, CurvesRunOnWhereATermLeavesSinglePrecision) {
  // Row 1 is K [X]^n with a steep negative power: past a few pX units its
  // term exceeds the single-precision range (or both terms fall below it),
  // while the fractions stay plain numbers. They cross at 1/2 where the
  // terms are equal, and at the axis end the steep row holds it all.
  struct Case {
    const char* what;
    Row first, second;
    double crossing;  // pX where the two terms are equal
    int endRow;       // the row holding the master ion at pX 14
  } cases[] = {
      {"1e-10 [X]^-4, beyond the range from pX 12.1", {1, 1, 0}, {1, 1e-10, -4}, 2.5, 1},
      {"1e-10 [X]^-6, beyond the range from pX 8.0", {1, 1, 0}, {1, 1e-10, -6}, 10.0 / 6, 1},
      {"both terms below the range from pX 2.6", {1, 1e-30, 6}, {1, 1e-35, 5}, 5, 1},
  };
  for (const Case& c : cases) {
    restart();
    setMaster(1, {c.first, c.second});
    for (int type : {21, 25, 27}) {
      const auto ops = draw(type);
      const int other = 1 - c.endRow;
      EXPECT_TRUE(passes(ops, kolor(0), px(c.crossing), pyFraction(0.5), 1.5)) << c.what << " type " << type;
      EXPECT_TRUE(passes(ops, kolor(1), px(c.crossing), pyFraction(0.5), 1.5)) << c.what << " type " << type;
      for (double pX : {12.5, 14.0}) {
        EXPECT_TRUE(passes(ops, kolor(c.endRow), px(pX), pyFraction(1), 1.5)) << c.what << " pX " << pX;
        EXPECT_TRUE(passes(ops, kolor(other), px(pX), pyFraction(0), 1.5)) << c.what << " pX " << pX;
      }
      // Each curve runs unbroken to the right end of the axis.
      for (int l : {0, 1}) {
        double right = 0;
        for (const DrawOp& o : curveLines(ops, kolor(l))) right = std::max({right, o.x1, o.x2});
        EXPECT_NEAR(right, px(14), 1e-6) << c.what << " row " << l << " type " << type;
      }
      EXPECT_EQ(nonFinite(ops), 0) << c.what;
    }
  }
  // A picture to look at: both curves across the whole axis.
  restart();
  setMaster(1, {{1, 1, 0}, {1, 1e-10, -4}});
  itype = 21;
  platform::Picture picture(1000, 750);
  display20(picture.graphics());
  EXPECT_TRUE(picture.savePng(testing_support::outputDir() + QStringLiteral("/masterion_steep_power.png")));
}

TEST_F(MasterIonPlot, SilverChlorideCrossingsAndFractionsSumToOne) {
  setSilverChloride(1);
  const auto ops = draw(21);
  // Ag+ = AgCl(aq) where -9.7 + pCl = -6.4; AgCl(aq) = AgCl2- where -6.4 = -4.4 - pCl.
  const double agAndAgcl = (1 / (1 + 1 + std::pow(10, -4.4 + 6.4 - 3.3) + std::pow(10, -3.4 + 6.4 - 6.6) +
                                 std::pow(10, -3.7 + 6.4 - 9.9)));
  EXPECT_TRUE(passes(ops, kolor(0), px(3.3), pyFraction(agAndAgcl), 1.5));
  EXPECT_TRUE(passes(ops, kolor(1), px(3.3), pyFraction(agAndAgcl), 1.5));
  const double at2 = 1 / (1 + 1 + std::pow(10, -9.7 + 6.4 + 2) + std::pow(10, -3.4 + 6.4 - 4) +
                          std::pow(10, -3.7 + 6.4 - 6));
  EXPECT_TRUE(passes(ops, kolor(1), px(2), pyFraction(at2), 1.5));
  EXPECT_TRUE(passes(ops, kolor(2), px(2), pyFraction(at2), 1.5));
  // K+ has the weight 0: drawn along the bottom edge.
  for (const DrawOp& o : curveLines(ops, kolor(5))) EXPECT_NEAR(o.y1, pyFraction(0), 1e-3);
  // The five weighted fractions add up to 1 everywhere (read off the drawn
  // curves, which may leave out points within a fifth of a pixel).
  auto fractionAt = [&ops](platform::Color c, double x) {
    for (const DrawOp& o : curveLines(ops, c))
      if (std::min(o.x1, o.x2) <= x && x <= std::max(o.x1, o.x2) && o.x1 != o.x2) {
        const double y = o.y1 + (o.y2 - o.y1) * (x - o.x1) / (o.x2 - o.x1);
        return (pyFraction(0) - y) / (pyFraction(0) - pyFraction(1));
      }
    return std::numeric_limits<double>::quiet_NaN();
  };
  for (double pCl = 0.05; pCl < 14; pCl += 0.25) {
    double sum = 0;
    for (int l = 0; l <= 4; ++l) sum += fractionAt(kolor(l), px(pCl));
    EXPECT_NEAR(sum, 1, 2e-3) << "at pCl " << pCl;
  }
}

TEST_F(MasterIonPlot, LogLinesHaveSlopeMinusNAndMoveOntoTheEdges) {
  setMaster(1, {{1, 1, 0}, {1, 1e5, 1}, {1, 1e3, 2}});
  constantspeciesvalue(1) = 0;
  const auto ops = draw(22);
  EXPECT_EQ(maxy, 9);
  // Row 0: log C = 0, along the top edge.
  EXPECT_TRUE(passes(ops, kolor(0), px(7), pyLog(0)));
  // Row 1 enters the box at pX 5 and falls one decade per pX unit.
  EXPECT_TRUE(passes(ops, kolor(1), px(5), pyLog(0)));
  EXPECT_TRUE(passes(ops, kolor(1), px(8), pyLog(-3)));
  // Row 2 (log K 3, n 2): its start is moved down the line to pX 1.5.
  const auto row2 = curveLines(ops, kolor(2));
  ASSERT_EQ(row2.size(), 1u);
  EXPECT_NEAR(row2[0].x1, px(1.5), 1e-3);
  EXPECT_NEAR(row2[0].y1, pyLog(0), 1e-3);
  EXPECT_NEAR(row2[0].x2, px(6), 1e-3) << "ends on the bottom edge at log C -9";
  // The master ion runs from pX 0 at the top to pX 9 at the bottom edge.
  EXPECT_TRUE(passes(ops, kInk, px(0), pyLog(0)));
  EXPECT_TRUE(passes(ops, kInk, px(9), pyLog(-9)));
  iscale = 1;
  const auto small = draw(26);
  EXPECT_EQ(maxy, 5);
  EXPECT_TRUE(passes(small, kInk, px(5), pyLog(-5)));
}

TEST_F(MasterIonPlot, ConstantSpeciesLineInTheColourAfterTheLastRow) {
  setMaster(1, {{1, 1, 0, 1}, {1, 1e5, 1}});
  constantspeciesvalue(1) = 0.1f;
  const auto ops = draw(22);
  EXPECT_TRUE(passes(ops, kolor(2), px(0), pyLog(-1)));
  EXPECT_TRUE(passes(ops, kolor(2), px(14), pyLog(-1)));
  // Row 0 carries c^1: log C = -1 as well.
  EXPECT_TRUE(passes(ops, kolor(0), px(7), pyLog(-1)));
}

TEST_F(MasterIonPlot, SilverChlorideCrossingsInTheLogPlot) {
  setSilverChloride(1);
  const auto ops = draw(28);
  const double logAt33 = -9.7 + 3.3;
  EXPECT_TRUE(passes(ops, kolor(0), px(3.3), pyLog(logAt33)));
  EXPECT_TRUE(passes(ops, kolor(1), px(3.3), pyLog(logAt33)));
  EXPECT_TRUE(passes(ops, kolor(1), px(2), pyLog(-6.4)));
  EXPECT_TRUE(passes(ops, kolor(2), px(2), pyLog(-6.4)));
}

TEST_F(MasterIonPlot, RowsWithoutAConstantTextAreNotDrawn) {
  // Row 1 keeps the numbers of an earlier store, but its K field is empty.
  setMaster(1, {{1, 1, 0}, {1, 1e5, 1}});
  Ktext(3, 1, 1) = QString();
  for (int type : {21, 22}) {
    const auto ops = draw(type);
    EXPECT_TRUE(curveLines(ops, kolor(1)).empty()) << type;
    EXPECT_FALSE(curveLines(ops, kolor(0)).empty()) << type;
  }
  // Alone, row 0 holds all the master ion at every pX.
  for (const DrawOp& o : curveLines(draw(21), kolor(0))) EXPECT_NEAR(o.y1, pyFraction(1), 1e-3);
}

TEST_F(MasterIonPlot, NothingNonFiniteForAwkwardRows) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Awkward {
    const char* what;
    std::function<void()> set;
  } cases[] = {
      {"all constants 0", [] { setMaster(1, {{1, 0, 0}, {1, 0, 1}}); }},
      {"horizontal line above the box", [] { setMaster(1, {{1, 1e4, 0}}); }},
      {"horizontal line below the box", [] { setMaster(1, {{1, 1e-12, 0}}); }},
      {"negative constant", [] { setMaster(1, {{1, -5, 1}, {1, 1, 0}}); }},
      {"infinite constant", [inf] { setMaster(1, {{1, inf, 1}, {1, 1, 0}}); }},
      {"huge power", [] { setMaster(1, {{1, 1, 40}, {1, 1, -40}}); }},
      {"nearly level line above the box", [] { setMaster(1, {{1, 1e4, 1e-30}, {1, 1e-12, -1e-30}}); }},
      {"constant species 0 to a negative power",
       [] {
         setMaster(1, {{1, 1, 0, -1}});
         constantspeciesvalue(1) = 0;
       }},
      {"row count beyond the table", [] {
         setMaster(1, {{1, 1, 0}});
         nK(1) = 42;
       }}};
  for (const Awkward& c : cases) {
    restart();
    c.set();
    for (int type : {21, 22, 25, 26, 27, 28}) {
      const auto ops = draw(type);
      EXPECT_EQ(nonFinite(ops), 0) << c.what << " type " << type;
      for (const DrawOp& o : ops)
        EXPECT_LT(std::max(std::fabs(o.x1), std::fabs(o.x2)), 1e6) << c.what << " type " << type;
    }
  }
  // A horizontal log line outside the box has no edge to move to: not drawn.
  restart();
  setMaster(1, {{1, 1e4, 0}, {1, 1e-12, 0}});
  const auto ops = draw(22);
  EXPECT_TRUE(curveLines(ops, kolor(0)).empty());
  EXPECT_TRUE(curveLines(ops, kolor(1)).empty());
}

// ------------------------------------------------------------------- titration

// Canvas point of a titration point.
double tx(double x) { return xw(static_cast<float>(x / maxx)); }
double tyT(double p) { return yh(static_cast<float>(1 - p / maxy)); }

TEST_F(MasterIonPlot, EquivalenceAtHalfThePKsWhateverTheConcentrations) {
  const double pks = -std::log10(1.8e-10);
  for (auto [c, b] : {std::pair{0.1, 0.1}, {0.05, 0.1}, {0.01, 0.002}}) {
    restart();
    setPrecipitation(1, 1.8e-10, c, b);
    ititrant = 1;
    ianalyte = 1;
    const auto ops = draw(23);
    EXPECT_EQ(maxx, 2);
    EXPECT_EQ(maxy, 10) << "pKs 9.74 rounded up";
    EXPECT_TRUE(passes(ops, kInk, tx(1), tyT(pks / 2), 2)) << "pTitrant, C " << c;
    EXPECT_TRUE(passes(ops, kBlue, tx(1), tyT(pks / 2), 2)) << "pAnalyte, C " << c;
    EXPECT_EQ(nonFinite(ops), 0);
  }
}

TEST_F(MasterIonPlot, DilutionHalfwayAndTheVolumeAxis) {
  // 0.05 M analyte with 0.1 M titrant, half titrated: (0.05 - 0.025) / 1.25 = 0.02 M left.
  setPrecipitation(1, 1.8e-10, 0.05, 0.1);
  ititrant = 0;
  ianalyte = 1;
  auto ops = draw(23);
  EXPECT_TRUE(passes(ops, kInk, tx(0.5), tyT(-std::log10(0.02)), 1.5)) << "pAnalyte 1.70";
  // In mL with 50 mL: the equivalence point at 25 mL on an axis to 50 mL.
  imL = 1;
  ops = draw(23);
  EXPECT_EQ(maxx, 50);
  EXPECT_TRUE(passes(ops, kInk, tx(25), tyT(-std::log10(1.8e-10) / 2), 2));
  EXPECT_EQ(xTitleDrawn(ops), QStringLiteral("mL"));
  // No series with a titrant: the axis keeps a unit range.
  B(1) = 0;
  ops = draw(23);
  EXPECT_EQ(maxx, 1);
  EXPECT_TRUE(curveLines(ops, kInk).empty());
  EXPECT_EQ(nonFinite(ops), 0);
}

TEST_F(MasterIonPlot, PAxisTopIsTheLargestPKsRoundedUp) {
  for (auto [ks, top] : {std::pair{1.8e-10, 10.0f}, {1e-10, 10.0f}, {0.0, 1.0f}, {8.3e-17, 17.0f}}) {
    setPrecipitation(1, ks, 0.1, 0.1);
    draw(23);
    EXPECT_EQ(maxy, top) << ks;
    EXPECT_EQ(miny, 0);
  }
}

TEST_F(MasterIonPlot, OverlaidSeriesTakeTheirColoursModuloSixteen) {
  // Series 17 alone meets equivalence at pTitrant 6, the others at 5.
  for (int s = 1; s <= 20; ++s) setPrecipitation(s, s == 17 ? 1e-12 : 1e-10, 0.1 / s, 0.1);
  ititrant = 1;
  ianalyte = 1;
  const auto ops = draw(23);
  EXPECT_EQ(nonFinite(ops), 0);
  for (int s = 1; s <= 16; ++s) EXPECT_FALSE(curveLines(ops, kolor(s - 1)).empty()) << s;
  // Series 17 is drawn in kolor(0) again: half past its equivalence point,
  // with 0.5 C of titrant left in 1 + 1.5 C / B volumes, pAnalyte = 12 - pT.
  const double c17 = 0.1 / 17, excess = 0.5 * c17 / (1 + 1.5 * c17 / 0.1);
  EXPECT_TRUE(passes(ops, kolor(0), tx(1.5), tyT(12 + std::log10(excess)), 1.5));
  EXPECT_FALSE(passes(ops, kolor(1), tx(1.5), tyT(12 + std::log10(excess)), 1.5));
}

TEST_F(MasterIonPlot, AnalyteAloneIsInkAndSeriesWithoutConcentrationsDrawNothing) {
  setPrecipitation(1, 1e-10, 0.1, 0.1);
  setPrecipitation(2, 1e-10, 0, 0.1);
  setPrecipitation(3, 1e-10, 0.1, 0);
  no = 1;
  ititrant = 0;
  ianalyte = 1;
  auto ops = draw(23);
  EXPECT_FALSE(curveLines(ops, kInk).empty());
  no = 3;
  ops = draw(23);
  EXPECT_FALSE(curveLines(ops, kolor(0)).empty());
  EXPECT_TRUE(curveLines(ops, kolor(1)).empty());
  EXPECT_TRUE(curveLines(ops, kolor(2)).empty());
}

TEST_F(MasterIonPlot, StackedFamilyRewritesFifteenSeriesWithLabels) {
  setPrecipitation(1, 8.3e-17, 0.3, 0.2, 40);
  ianalyte = 1;
  auto ops = draw(24);
  EXPECT_EQ(no, 15);
  EXPECT_EQ(B(1), 1.0f);
  EXPECT_EQ(C(1), 1.0f);
  EXPECT_NEAR(B(3), 0.1f, 1e-8);
  EXPECT_NEAR(C(15), 1e-7f, 1e-13);
  EXPECT_EQ(Ks(1, 1, 9), Ks(1, 1, 1));
  EXPECT_EQ(mL(15), 40.0f);
  platform::Graphics metrics(canvaswidth, canvasheight);
  metrics.setFontSize(textfontsize - 3 * pf);
  const double h = metrics.textHeight();
  auto label = [&ops](int k) {
    const QString text = platform::Format(B(k), QStringLiteral("#.00e")) + QStringLiteral(" M   ");
    return std::find_if(ops.begin(), ops.end(),
                        [&text](const DrawOp& o) { return o.kind == DrawKind::Text && o.text == text; });
  };
  for (int k = 1; k <= 15; ++k) {
    const auto it = label(k);
    ASSERT_NE(it, ops.end()) << k;
    EXPECT_EQ(it->color, kolorAt(k - 1));
    EXPECT_NEAR(it->y1, yh(1) - (15 - k + 0.6) * h, 1e-3) << "lower right, series 1 highest";
    EXPECT_EQ(std::count_if(ops.begin(), ops.end(), [&](const DrawOp& o) { return o.text == it->text; }), 1);
  }
  ianalyte = 0;
  ititrant = 1;
  ops = draw(24);
  EXPECT_NEAR(label(1)->y1, yh(0) + 1.4 * h, 1e-3) << "upper right, series 1 first";
  Ks(1, 1, 1) = 0;
  ops = draw(24);
  EXPECT_EQ(label(1), ops.end()) << "no labels without a Ks";
}

TEST_F(MasterIonPlot, IndicatorBandUnderTheTitrationCurves) {
  setPrecipitation(1, 1e-10, 0.1, 0.1);
  ind = 1;
  ndicator(1) = 5;
  const auto ops = draw(23);
  const auto band = std::find_if(ops.begin(), ops.end(), [](const DrawOp& o) {
    return o.kind == DrawKind::Rect && o.color == platform::RGB(255, 255, 150);
  });
  ASSERT_NE(band, ops.end());
  EXPECT_NEAR(band->y1, tyT(6), 1e-3) << "placed on this plot's p axis";
  const auto firstCurve = std::find_if(ops.begin(), ops.end(), [](const DrawOp& o) {
    return o.kind == DrawKind::Line && o.pen > 1.5;
  });
  EXPECT_LT(band - ops.begin(), firstCurve - ops.begin());
}

TEST_F(MasterIonPlot, OtherTypesDrawNothing) {
  setMaster(1, {{1, 1, 0}});
  for (int type : {20, 29}) {
    ibord = 7;
    EXPECT_TRUE(draw(type).empty() || curveLines(draw(type), kolor(0)).empty());
    EXPECT_EQ(ibord, 3);
  }
}

// ---------------------------------------------------------------- pictures

// The family's pictures a person opens, drawn as the PNG export draws them,
// with the curves where the chemistry puts them.
TEST_F(MasterIonPlot, PicturesOfSilverChlorideAndItsTitration) {
  using testing_support::colourNear;
  setSilverChloride(1);
  const QString distributionTitle = QStringLiteral("Silver chloride complexes");
  mytitle(2) = distributionTitle;
  const QImage a = testing_support::exportedPicture(21, QStringLiteral("masterion_silver_chloride.png"));
  ASSERT_FALSE(a.isNull());
  EXPECT_TRUE(testing_support::inkIn(a, testing_support::titleArea(distributionTitle, 5)));
  // Fraction of row l at pCl: 10^(log K - n pCl) over the sum of the rows.
  const double logK[] = {-9.7, -6.4, -4.4, -3.4, -3.7};
  auto fraction = [&logK](int l, double pCl) {
    double sum = 0;
    for (int k = 0; k <= 4; ++k) sum += std::pow(10, logK[k] - (k - 1) * pCl);
    return std::pow(10, logK[l] - (l - 1) * pCl) / sum;
  };
  // Ag+ and AgCl(aq) are equal where -9.7 + pCl = -6.4, at pCl 3.3, each
  // near half (AgCl(aq) is drawn over Ag+ there: Ag+ is checked at pCl 4);
  // AgCl(aq) and AgCl2- where -6.4 = -4.4 - pCl, at pCl 2; AgCl3-2 leads
  // in 0.5 M chloride; Ag+ alone is left at pCl 13.5.
  EXPECT_NEAR(fraction(0, 3.3), 0.5, 0.02);
  EXPECT_GT(fraction(3, 0.3), 0.5);
  struct Point {
    int row;
    double pCl;
  } points[] = {{0, 4}, {1, 3.3}, {1, 2}, {2, 2}, {3, 0.3}, {0, 13.5}};
  for (const Point& p : points)
    EXPECT_TRUE(colourNear(a, kolor(p.row), px(p.pCl), pyFraction(fraction(p.row, p.pCl))))
        << "row " << p.row << " at pCl " << p.pCl;
  // Ag+ is no longer there at pCl 2: nothing of its colour at half.
  EXPECT_FALSE(colourNear(a, kolor(0), px(2), pyFraction(0.5)));

  // 50 mL of 0.1 M chloride titrated with 0.1 M silver nitrate (Ks 1.8e-10):
  // half way 0.05 mol/L chloride is left in 1.5 volumes, pCl 1.48 and pAg
  // pKs - 1.48; at equivalence pAg = pCl = pKs / 2 = 4.87, where the two
  // curves coincide.
  restart();
  setPrecipitation(1, 1.8e-10, 0.1, 0.1);
  ititrant = 1;
  ianalyte = 1;
  const QString titrationTitle = QStringLiteral("Cl- titrated with Ag+");
  mytitle(4) = titrationTitle;
  const QImage b = testing_support::exportedPicture(23, QStringLiteral("precipitation_chloride_silver.png"));
  ASSERT_FALSE(b.isNull());
  EXPECT_EQ(maxy, 10);
  EXPECT_TRUE(testing_support::inkIn(b, testing_support::titleArea(titrationTitle, 3)));
  const double pks = -std::log10(1.8e-10), pClHalf = -std::log10(0.05 / 1.5);
  // Half past equivalence 0.05 mol/L silver is over in 2.5 volumes: pAg 1.70.
  const double pAgPast = -std::log10(0.05 / 2.5);
  EXPECT_NEAR(pClHalf, 1.48, 0.005);
  struct Titrated {
    platform::Color colour;
    double x, p;
    const char* what;
  } titrated[] = {{kBlue, 0.5, pClHalf, "pCl half way"},
                  {kInk, 0.5, pks - pClHalf, "pAg half way"},
                  {kBlue, 1, pks / 2, "pCl at equivalence, drawn over pAg"},
                  {kInk, 1.5, pAgPast, "pAg half past equivalence"},
                  {kBlue, 1.5, pks - pAgPast, "pCl half past equivalence"}};
  for (const Titrated& t : titrated) EXPECT_TRUE(colourNear(b, t.colour, tx(t.x), tyT(t.p))) << t.what;
}

}  // namespace
