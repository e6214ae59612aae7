#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <vector>

#include "chem/davies.h"
#include "chem/fractions.h"
#include "chem/metaltitration.h"
#include "platform/graphics.h"
#include "plot/display10.h"
#include "plot/frame.h"
#include "plot/metrics.h"
#include "plot/output.h"
#include "shell/typetable.h"
#include "state/module1.h"
#include "support/fixture.h"
#include "support/picture.h"
#include "support/renderer.h"
#include "support/series.h"

using namespace Module1;
using platform::DrawKind;
using platform::DrawOp;
using testing_support::setMetal;

namespace {

constexpr platform::Color kInk = platform::RGB(1, 1, 1);

const std::initializer_list<double> kCopperAmmonia = {4.04, 3.43, 2.80, 1.48};

// One point of a titration curve, through the routines the plot uses.
struct TitrationPoint {
  double phi, pM, d0, metal;
};

TitrationPoint pointAt(int s, double pL) {
  davies(s);
  const float L = static_cast<float>(std::pow(10.0, -pL));
  EXPECT_EQ(delta(L, s), QString());
  const double phi = chem::ligandFractionTitrated(L, nL(s), aN(s), CM(s), CL(s));
  return {phi, chem::titrationPM(d(0), phi, CM(s), CL(s)), d(0), chem::dilutedMetal(phi, CM(s), CL(s))};
}

// The point where phi reaches the target: phi falls as pL rises beyond the
// pole at L = aN * CL, so bisect between the pole and pL 40.
TitrationPoint pointAtPhi(int s, double target) {
  double lo = -std::log10(static_cast<double>(aN(s)) * CL(s)) + 1e-9, hi = 40;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (pointAt(s, mid).phi > target ? lo : hi) = mid;
  }
  return pointAt(s, 0.5 * (lo + hi));
}

// Free metal at the equivalence point of a 1:1 complex with conditional
// constant K at diluted concentration c: K [M]^2 = c - [M].
double equivalencePM(double K, double c) { return -std::log10((-1 + std::sqrt(1 + 4 * K * c)) / (2 * K)); }

// ------------------------------------------------------------- the chemistry

using MetalLigandPlotChemistry = testing_support::TarvoTest;

TEST_F(MetalLigandPlotChemistry, OneToOneComplexHalfwayAndAtEquivalence) {
  // 0.01 M metal titrated with 0.01 M ligand, log Kf 8.
  setMetal(1, {8}, 0.01, 0.01);
  const TitrationPoint half = pointAtPhi(1, 0.5);
  EXPECT_NEAR(half.d0, 0.5, 1e-4) << "half the (diluted) metal is still free";
  EXPECT_NEAR(half.metal, 0.01 / 1.5, 1e-7);
  const TitrationPoint end = pointAtPhi(1, 1.0);
  // Diluted to 0.005 M: pM = (log Kf - log C) / 2 = 5.15.
  EXPECT_NEAR(end.metal, 0.005, 1e-7);
  EXPECT_NEAR(end.pM, (8 - std::log10(0.005)) / 2, 2e-3);
  EXPECT_NEAR(end.pM, equivalencePM(1e8, 0.005), 1e-3);
  // The curve rises through the equivalence point.
  EXPECT_LT(pointAtPhi(1, 0.99).pM + 1, pointAtPhi(1, 1.01).pM);
}

TEST_F(MetalLigandPlotChemistry, CopperAmmoniaFractionsSumToOne) {
  setMetal(1, kCopperAmmonia, 0.01);
  davies(1);
  double lastBound = 5;
  for (int k = 0; k <= 100; ++k) {
    EXPECT_EQ(delta(static_cast<float>(std::pow(10.0, -k / 10.0)), 1), QString());
    double sum = 0;
    for (int i = 0; i <= 4; ++i) sum += d(i);
    EXPECT_NEAR(sum, 1.0, 1e-12) << "pL " << k / 10.0;
    EXPECT_LE(nL(1), lastBound) << "fewer ligands bound at higher pL";
    lastBound = nL(1);
  }
  // Cu2+ and Cu(NH3)2+ are equally abundant where pL = log K1.
  EXPECT_EQ(delta(static_cast<float>(std::pow(10.0, -4.04)), 1), QString());
  EXPECT_NEAR(d(0) / d(1), 1.0, 1e-5);
}

TEST_F(MetalLigandPlotChemistry, LigandSideReactionActsThroughTheConditionalConstant) {
  // Only aN = 1 % of the free ligand binds: log Kf 8 behaves as log Kf' 6.
  setMetal(1, {8}, 0.01, 0.01, 0.01);
  setMetal(2, {6}, 0.01, 0.01, 1);
  for (double pLprime = 2.5; pLprime <= 12; pLprime += 0.5) {
    // The same unbound ligand L' = L / aN in both.
    const TitrationPoint a = pointAt(1, pLprime + 2), b = pointAt(2, pLprime);
    EXPECT_NEAR(a.phi, b.phi, 1e-5 * std::max(1.0, std::fabs(b.phi))) << pLprime;
    EXPECT_NEAR(a.pM, b.pM, 1e-5) << pLprime;
  }
  EXPECT_NEAR(pointAtPhi(1, 1.0).pM, equivalencePM(1e6, 0.005), 1e-3);
  EXPECT_LT(pointAtPhi(1, 1.0).pM, pointAtPhi(2, 1.0).pM + 1e-3);
}

TEST_F(MetalLigandPlotChemistry, ClosedFormsHaveNoValueWhereTheChemistryHasNone) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double L, nL, aN, CM, CL;
  };
  for (const Case& c : std::vector<Case>{{1e-5, 0.5, 0, 0.01, 0.01},    // no ligand in binding form
                                         {1e-5, 0.5, 1, 0, 0.01},       // no metal
                                         {1e-5, 0.5, 1, 0.01, 0},       // no titrant
                                         {-1e-5, 0.5, 1, 0.01, 0.01},   // negative ligand
                                         {nan, 0.5, 1, 0.01, 0.01},
                                         {0.01, 0.5, 1, 0.01, 0.01}})   // the pole
    EXPECT_TRUE(std::isnan(chem::ligandFractionTitrated(c.L, c.nL, c.aN, c.CM, c.CL)))
        << c.L << " " << c.aN << " " << c.CM << " " << c.CL;
  EXPECT_DOUBLE_EQ(chem::ligandFractionTitrated(0, 0.25, 1, 0.01, 0.1), 0.25);
  // A free metal that underflowed reads pM 0, as the program's log10 has it;
  // at or beyond the dilution's pole there is no pM.
  EXPECT_EQ(chem::titrationPM(0, 1, 0.01, 0.01), 0);
  EXPECT_TRUE(std::isnan(chem::titrationPM(0.5, -1, 0.01, 0.01)));
  EXPECT_TRUE(std::isnan(chem::titrationPM(0.5, -2, 0.01, 0.01)));
  EXPECT_NEAR(chem::titrationPM(1, 0, 0.01, 0.1), 2, 1e-12);
  EXPECT_DOUBLE_EQ(chem::ligandVolume(2, 25, 0.01, 0.1), 5);
}

TEST_F(MetalLigandPlotChemistry, FractionRoutineMatchesAnIndependentReference) {
  // Module1::delta multiplies directly and falls back to logarithms when a
  // product would overflow; both must give the fractions of the formula,
  // also with activity corrections, a buffer, a missing constant and
  // constants whose products overflow.
  struct Case {
    const char* what;
    std::vector<double> logKf;  // NaN: a blank field
    double f0prime;
    int zM, zL, corrections;
  };
  const double blank = std::numeric_limits<double>::quiet_NaN();
  const std::vector<Case> cases = {
      {"Cu-NH3", {4.04, 3.43, 2.80, 1.48}, 1, 2, 0, 0},
      {"corrected", {8.8, 6.1}, 1, 2, -1, 1},
      {"buffer", {8, 6, 4}, 25, 3, -2, 1},
      {"missing constant", {5, blank, 3}, 1, 0, 0, 0},
      {"overflowing products", {200, 200, 200, 200, 200, 200}, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    for (int j = 1; j <= 6; ++j) Kf(j, 1) = 0;
    for (size_t j = 0; j < c.logKf.size(); ++j)
      Kf(static_cast<int>(j) + 1, 1) = std::isnan(c.logKf[j]) ? 0 : std::pow(10.0, c.logKf[j]);
    nK(1) = static_cast<int>(c.logKf.size());
    F0prime(1) = c.f0prime;
    chargeM(1) = c.zM;
    chargeL(1) = c.zL;
    iDavies(1) = c.corrections;
    ionicstrength(1) = 0.1f;
    davies(1);
    for (double pL = -1; pL <= 40; pL += 0.37) {
      const float L = static_cast<float>(std::pow(10.0, -pL));
      // The fractions worked out independently, in logarithms with long
      // doubles, so that the overflowing case has a reference too.
      std::vector<long double> logTerm{0.0L};
      long double logBeta = 0;
      for (int i = 1; i <= nK(1) && Kf(i, 1) > 0; ++i) {
        logBeta += std::log10(static_cast<long double>(Kf(i, 1)));
        long double corr = 0;
        if (c.corrections == 1)
          corr = std::log10(static_cast<long double>(f(std::abs(c.zM)))) +
                 i * std::log10(static_cast<long double>(f(std::abs(c.zL)))) -
                 std::log10(static_cast<long double>(f(std::abs(c.zM + i * c.zL))));
        logTerm.push_back(logBeta + i * std::log10(static_cast<long double>(L)) + corr);
      }
      long double top = std::log10(static_cast<long double>(c.f0prime));
      for (size_t i = 1; i < logTerm.size(); ++i) top = std::max(top, logTerm[i]);
      long double total = std::pow(10.0L, std::log10(static_cast<long double>(c.f0prime)) - top);
      for (size_t i = 1; i < logTerm.size(); ++i) total += std::pow(10.0L, logTerm[i] - top);
      std::vector<double> expected;
      double expectedNL = 0;
      for (int i = 0; i <= nK(1); ++i) {
        const long double di = static_cast<size_t>(i) < logTerm.size()
                                   ? std::pow(10.0L, logTerm[static_cast<size_t>(i)] - top) / total
                                   : 0.0L;
        expected.push_back(static_cast<double>(di));
        expectedNL += i * static_cast<double>(di);
      }
      EXPECT_EQ(delta(L, 1), QString());
      for (int i = 0; i <= nK(1); ++i)
        EXPECT_NEAR(d(i), expected[static_cast<size_t>(i)], 1e-12 * std::max(1.0, expected[static_cast<size_t>(i)]))
            << c.what << " pL " << pL << " species " << i;
      EXPECT_NEAR(nL(1), expectedNL, 1e-6f) << c.what << " pL " << pL;
    }
  }
}

// ---------------------------------------------------------------- the plots

class MetalLigandPlot : public testing_support::RendererTest {
 protected:
  static std::vector<DrawOp> draw(int type) { return record(display10, type); }
  // Canvas point of a titration point (fraction axis).
  static double px(double phi) { return xw(static_cast<float>(phi / maxx)); }
  static double py(double pM) { return yh(static_cast<float>(1 - pM / maxy)); }
};

TEST_F(MetalLigandPlot, PLRangesFollowTheFirstConstant) {
  struct Case {
    std::vector<double> logK1;  // one series per entry
    int scale, type;
    float minX, maxX, maxY;
  };
  const std::vector<Case> cases = {
      {{8}, 0, 11, 0, 10, 0},   {{12}, 0, 11, 0, 15, 0},  {{2}, 0, 11, 0, 5, 0},
      {{8}, 0, 12, 0, 10, 9},   {{12}, 0, 12, 0, 15, 9},  {{2}, 0, 12, 0, 10, 9},
      {{8}, 1, 11, -1, 10, 0},  {{8}, 1, 12, 0, 10, 5},   {{2, 14}, 0, 11, 0, 20, 0},
      {{14, 2}, 0, 16, 0, 20, 9}, {{}, 0, 11, 0, 5, 0},
  };
  for (const Case& c : cases) {
    for (size_t s = 0; s < c.logK1.size(); ++s) setMetal(static_cast<int>(s) + 1, {c.logK1[s]}, 0.01);
    if (c.logK1.empty()) setMetal(1, {}, 0.01);
    no = std::max<int>(1, static_cast<int>(c.logK1.size()));
    iscale = c.scale;
    draw(c.type);
    const double first = c.logK1.empty() ? 0 : c.logK1.front();
    EXPECT_EQ(minx, c.minX) << "type " << c.type << ", log Kf1 " << first;
    EXPECT_EQ(maxx, c.maxX) << "type " << c.type << ", log Kf1 " << first;
    EXPECT_EQ(maxy, c.maxY) << "type " << c.type << ", log Kf1 " << first;
    EXPECT_EQ(ibord, 3);
  }
}

TEST_F(MetalLigandPlot, DistributionCurvesCrossAtLogK) {
  setMetal(1, {8}, 0.01);
  const auto ops = draw(11);
  // M and ML are each half of the metal at pL = log Kf = 8, on a 0..10 axis.
  const double x = xw(0.8f), y = yh(0.5f);
  EXPECT_TRUE(passes(ops, kolor(0), x, y));
  EXPECT_TRUE(passes(ops, kolor(1), x, y));
  // The solve types draw the same curves; only their marker is added.
  const auto solve = draw(17);
  EXPECT_EQ(curveLines(solve, kolor(0)).size(), curveLines(ops, kolor(0)).size());
  EXPECT_EQ(curveLines(ops, kInk).size(), 0u) << "no buffer curve with F0prime = 1";
}

TEST_F(MetalLigandPlot, LogConcentrationCurvesAndTheirBottomEdge) {
  setMetal(1, {8}, 0.01);
  const auto ops = draw(12);
  // At pL 10 almost all the metal is free: log [M] = log 0.01.
  EXPECT_TRUE(passes(ops, kolor(0), xw(1), yh(2.0f / 9), 1.5));
  // ML at pL 10: 0.01 * 1e-2, log -4.
  EXPECT_TRUE(passes(ops, kolor(1), xw(1), yh(4.0f / 9), 1.5));
  for (const DrawOp& o : curveLines(ops, kolor(0))) {
    EXPECT_LE(std::max(o.y1, o.y2), yh(1) + 1e-3) << "cut at the bottom edge";
  }
  // Free metal leaves through the bottom edge: log [M] = -9 where
  // log 0.01 - log(1 + Kf L) = -9, pL 1.
  EXPECT_TRUE(passes(ops, kolor(0), xw(0.1f), yh(1), 1.5));
  // Without metal every species lies on log C = 0, the top edge.
  CM(1) = 0;
  const auto empty = draw(12);
  ASSERT_FALSE(curveLines(empty, kolor(1)).empty());
  for (const DrawOp& o : curveLines(empty, kolor(1))) EXPECT_NEAR(o.y1, yh(0), 1e-3);
}

TEST_F(MetalLigandPlot, BufferCurveOnlyWhenTheMetalHasASideReaction) {
  setMetal(1, {8}, 0.01);
  F0prime(1) = 10;  // 90 % of the metal not bound by L is bound by the buffer
  const auto ops = draw(11);
  const auto buffer = curveLines(ops, kInk);
  ASSERT_FALSE(buffer.empty());
  // Rising toward (F0prime - 1) / F0prime at high pL.
  EXPECT_TRUE(passes(ops, kInk, xw(1), yh(0.1f), 1.5));
  const auto logPlot = draw(12);
  EXPECT_FALSE(curveLines(logPlot, kInk).empty());
  // During the titration: before any ligand is added the buffer holds 90 %.
  auto startsAtBufferShare = [](const std::vector<DrawOp>& drawn) {
    ibord = 4;  // the box as type 14 drew it
    const bool hit = passes(drawn, kInk, xw(0), yh(0.1f), 1.5);
    ibord = 3;
    return hit;
  };
  EXPECT_TRUE(startsAtBufferShare(draw(14)));
  F0prime(1) = 1;
  EXPECT_FALSE(startsAtBufferShare(draw(14)));
  EXPECT_TRUE(curveLines(draw(11), kInk).empty());
  EXPECT_TRUE(curveLines(draw(12), kInk).empty());
}

TEST_F(MetalLigandPlot, TitrationCurvePassesTheEquivalencePoint) {
  setMetal(1, {8}, 0.01, 0.01);
  const auto ops = draw(13);
  EXPECT_EQ(maxx, 2);
  EXPECT_EQ(maxy, 10);
  const double endPM = equivalencePM(1e8, 0.005);
  EXPECT_TRUE(passes(ops, kInk, px(1), py(endPM), 1.5)) << "one series is near-black";
  EXPECT_TRUE(passes(ops, kInk, px(0.5), py(-std::log10(0.01 / 1.5 * 0.5)), 1.5));
  // Every curve point lies inside the x range.
  for (const DrawOp& o : curveLines(ops, kInk)) {
    EXPECT_GE(std::min(o.x1, o.x2), xw(0) - 1e-3);
    EXPECT_LE(std::max(o.x1, o.x2), xw(1) + 1e-3);
  }
  // The volume axis: 25 mL of 0.01 M metal reach equivalence with 2.5 mL of 0.1 M ligand.
  setMetal(1, {8, 6}, 0.01, 0.1);
  imL = 1;
  const auto volume = draw(13);
  EXPECT_FLOAT_EQ(maxx, 3 * 25 * 0.01f / 0.1f);
  EXPECT_TRUE(passes(volume, kInk, xw(2.5f / 7.5f), py(pointAtPhi(1, 1.0).pM), 1.5));
}

TEST_F(MetalLigandPlot, TitrationRangesSkipSeriesWithoutCurves) {
  setMetal(1, {8, 6}, 0.01, 0.1);
  setMetal(2, {8, 6, 4, 2}, 0.01, 0.1);
  no = 2;
  draw(13);
  EXPECT_EQ(maxx, 5) << "one ligand per metal beyond the largest complex";
  imL = 1;
  setMetal(2, {8, 6, 4, 2}, 0.01, 0);  // no titrant: no curve, no infinite volume
  const auto ops = draw(13);
  EXPECT_FLOAT_EQ(maxx, 7.5f);
  EXPECT_TRUE(curveLines(ops, kolor(1)).empty());
  CM(1) = 0;
  draw(13);
  EXPECT_EQ(maxx, 1) << "nothing to draw: a unit range";
}

TEST_F(MetalLigandPlot, PMRangeFromTheEndPointEstimate) {
  struct Case {
    double logK;
    int scale;
    float maxY;
  };
  // With a 1:1 complex the end of the axis (two ligands per metal) has pM
  // near log Kf.
  for (const Case& c : std::vector<Case>{{11.3, 0, 15}, {7, 0, 10}, {18, 0, 20}, {2, 1, 5}, {2, 0, 10}}) {
    setMetal(1, {c.logK}, 0.01, 0.01);
    iscale = c.scale;
    draw(13);
    EXPECT_EQ(maxy, c.maxY) << c.logK;
    EXPECT_EQ(miny, 0);
  }
}

TEST_F(MetalLigandPlot, FractionsDuringTitrationKeepTheSeriesColours) {
  setMetal(1, {8}, 0.01, 0.01);
  setMetal(2, kCopperAmmonia, 0.01, 0.1);
  no = 2;
  const auto ops = draw(14);
  EXPECT_EQ(ibord, 3) << "put back after drawing";
  // No pM segment comes out near-black: every near-black full-pen line
  // would be a pM curve that lost its colour.
  EXPECT_TRUE(curveLines(ops, kInk).empty());
  // Each pM curve passes its own equivalence point in its own colour.
  const double pM1 = pointAtPhi(1, 1.0).pM, pM2 = pointAtPhi(2, 2.0).pM;
  ibord = 4;  // the box as type 14 drew it, with the widened right margin
  EXPECT_TRUE(passes(ops, kolor(0), px(1), py(pM1), 1.5));
  EXPECT_TRUE(passes(ops, kolor(1), px(2), py(pM2), 1.5));
  // The copper fractions: Cu(NH3)4 (kolor 4) dominates at the end of the axis.
  EXPECT_FALSE(curveLines(ops, kolor(4)).empty());
  // The fraction legend stands in the widened right margin.
  EXPECT_TRUE(std::any_of(ops.begin(), ops.end(), [](const DrawOp& o) {
    return o.kind == DrawKind::Text && o.text == symbol_delta && o.x1 > 0.9 * canvaswidth;
  }));
}

TEST_F(MetalLigandPlot, IndicatorBandUnderTheCurves) {
  setMetal(1, {8}, 0.01, 0.01);
  ind = 1;
  ndicator(1) = 5;
  const auto ops = draw(13);
  const auto band = std::find_if(ops.begin(), ops.end(), [](const DrawOp& o) {
    return o.kind == DrawKind::Rect && o.color == platform::RGB(255, 255, 150);
  });
  ASSERT_NE(band, ops.end());
  EXPECT_NEAR(band->y1, py(6), 1e-3);
  EXPECT_NEAR(band->y1 + band->y2, py(4) + 1, 1e-3);
  const auto firstCurve = std::find_if(ops.begin(), ops.end(), [](const DrawOp& o) {
    return o.kind == DrawKind::Line && o.pen > 1.5;
  });
  EXPECT_LT(band - ops.begin(), firstCurve - ops.begin());
}

TEST_F(MetalLigandPlot, StackedFamilyDrawsAndKeepsFifteenSeries) {
  setMetal(1, kCopperAmmonia, 0.05, 0.1);
  ionicstrength(1) = 0.05f;
  chargeM(1) = 2;
  const auto ops = draw(19);
  EXPECT_EQ(no, 15);
  EXPECT_EQ(CL(1), 1.0f);
  EXPECT_EQ(CM(1), 1.0f);
  EXPECT_NEAR(CL(3), 0.1f, 1e-8);
  EXPECT_NEAR(CM(15), 1e-7f, 1e-13);
  EXPECT_EQ(nK(15), 4);
  EXPECT_EQ(ionicstrength(9), 0.05f);
  EXPECT_EQ(chargeM(9), 2);
  EXPECT_EQ(Kf(2, 15), Kf(2, 1));
  // Every curve comes in through the right edge, also the dilute ones whose
  // first point past the pole already lies inside the range.
  for (int i = 0; i < 15; ++i) {
    double right = 0;
    for (const DrawOp& o : curveLines(ops, kolorAt(i))) right = std::max({right, o.x1, o.x2});
    EXPECT_NEAR(right, xw(1), 0.5) << "series " << i + 1;
  }
  // Labels at the lower right, the most concentrated lowest.
  platform::Graphics metrics(canvaswidth, canvasheight);
  metrics.setFontSize(textfontsize - 3 * pf);
  auto label = [&ops](const QString& text) {
    return std::find_if(ops.begin(), ops.end(), [&text](const DrawOp& o) { return o.kind == DrawKind::Text && o.text == text; });
  };
  const auto first = label(QStringLiteral("1.00e+0 M   "));
  const auto last = label(QStringLiteral("1.00e-7 M   "));
  ASSERT_NE(first, ops.end());
  ASSERT_NE(last, ops.end());
  EXPECT_NEAR(first->y1, yh(1) - metrics.textHeight(), 1e-3);
  EXPECT_NEAR(first->x2, xw(1), 1e-3);
  EXPECT_EQ(first->color, kolor(0));
  EXPECT_NEAR(last->y1, yh(1) - 15 * metrics.textHeight(), 1e-3);
  EXPECT_EQ(last->color, kolor(14));
  EXPECT_EQ(maxx, 5);
}

TEST_F(MetalLigandPlot, NothingNonFiniteForAnyTypeOrInput) {
  struct Awkward {
    const char* what;
    std::function<void(int)> set;
  };
  const std::vector<Awkward> awkward = {
      {"no metal", [](int s) { setMetal(s, {8}, 0, 0.01); }},
      {"no titrant", [](int s) { setMetal(s, {8}, 0.01, 0); }},
      {"no ligand in binding form", [](int s) { setMetal(s, {8, 6}, 0.01, 0.01, 0); }},
      {"absurd constants", [](int s) { setMetal(s, {300, 300, 300, 300, 300, 300}, 0.01, 0.01); }},
      {"absurd concentrations", [](int s) { setMetal(s, {-300}, 1e-30, 1e30); }},
      {"negative metal", [](int s) { setMetal(s, {8}, -0.01, 0.01); }},
      {"infinite constant",
       [](int s) {
         setMetal(s, {8}, 0.01, 0.01);
         Kf(1, s) = std::numeric_limits<double>::infinity();
       }},
      {"buffer holds all the metal",
       [](int s) {
         setMetal(s, {4}, 0.01, 0.01);
         F0prime(s) = 1e300;
       }},
      {"no constants", [](int s) { setMetal(s, {}, 0.01, 0.01); }},
      {"no metal volume",
       [](int s) {
         setMetal(s, {8}, 0.01, 0.01);
         mL(s) = 0;
       }},
      {"charges too large for corrections",
       [](int s) {
         setMetal(s, {5, 4}, 0.01, 0.01);
         chargeM(s) = 3;
         chargeL(s) = -12;
         iDavies(s) = 1;
         ionicstrength(s) = 0.1f;
       }},
  };
  auto check = [](const QString& what, bool needLines) {
    for (int ml : {0, 1}) {
      imL = ml;
      for (int type = 11; type <= 19; ++type) {
        const int series = no;
        const auto ops = draw(type);
        EXPECT_EQ(count(ops, DrawKind::NonFinite), 0) << what.toStdString() << ", type " << type << ", imL " << ml;
        if (needLines) {
          EXPECT_GT(count(ops, DrawKind::Line), 50) << "type " << type;
        }
        EXPECT_TRUE(std::isfinite(maxx) && maxx > minx) << what.toStdString() << ", type " << type;
        EXPECT_TRUE(std::isfinite(maxy) && maxy >= 0) << what.toStdString() << ", type " << type;
        EXPECT_EQ(ibord, 3);
        no = series;  // the stacked type leaves 15
      }
    }
  };
  ind = 1;
  icursor = 1;
  cursor_pos = QStringLiteral("6");
  // Each alone: the frame still comes out finite.
  for (const Awkward& a : awkward) {
    a.set(1);
    no = 1;
    check(QString::fromLatin1(a.what), false);
  }
  // All together, overlaid with ordinary series up to 20.
  setMetal(1, kCopperAmmonia, 0.01, 0.1);
  for (size_t i = 0; i < awkward.size(); ++i) awkward[i].set(static_cast<int>(i) + 2);
  for (int s = static_cast<int>(awkward.size()) + 2; s <= 20; ++s) setMetal(s, {2.0 + s % 7, 1.0}, 0.001 * s, 0.01);
  no = 20;
  check(QStringLiteral("20 series"), true);
  takeMessages();  // the charges too large for corrections
}

TEST_F(MetalLigandPlot, ScreenAndOutputRouteTheFamilyHere) {
  setMetal(1, {8}, 0.01, 0.01);
  itype = 13;
  platform::Graphics screen(canvaswidth, canvasheight);
  screen.startRecording();
  types::drawPlot(screen);
  EXPECT_FALSE(curveLines(screen.ops(), kInk).empty());
  platform::Graphics page(canvaswidth, canvasheight);
  page.startRecording();
  plot::drawForOutput(page);
  EXPECT_EQ(curveLines(page.ops(), kInk).size(), curveLines(screen.ops(), kInk).size());
}

// The pictures a person opens of every type, each with what it must show:
// the title, curves passing points a chemist can check, the Solve marker.
TEST_F(MetalLigandPlot, PicturesOfEveryTypeForAPerson) {
  const QString title = QStringLiteral("Cu+2 with NH3, and a complex of log K 8.8");
  mytitle(1) = title;
  // Fraction of Cu(NH3)j+2 at a pL, from the cumulative constants.
  auto copper = [](int j, double pL) {
    double logBeta = 0, sum = 0, term = 0;
    int k = 0;
    for (double logK : {0.0, 4.04, 3.43, 2.80, 1.48}) {
      logBeta += logK;
      const double t = std::pow(10.0, logBeta - k * pL);
      sum += t;
      if (k++ == j) term = t;
    }
    return term / sum;
  };
  // Points in each plot's own units: pL and fraction (type 11), fraction
  // titrated and pM (type 13). 0.01 M metal with 0.01 M ligand and log K
  // 8.8: half way a third of the metal is left in 1.5 volumes, pM 2.48; at
  // equivalence pM = (8.8 - log 0.005) / 2 = 5.55.
  struct Point {
    int type, colour;
    double x, y;
    const char* what;
  } points[] = {
      {11, 0, 4.54, copper(0, 4.54), "Cu+2 half a unit above log K1"},
      {11, 1, 3.54, copper(1, 3.54), "Cu(NH3)+2 half a unit below it"},
      {11, 4, 0.5, copper(4, 0.5), "Cu(NH3)4+2 in 0.3 M ammonia"},
      {13, 1, 0.5, -std::log10(0.01 * 0.5 / 1.5), "half way"},
      {13, 1, 1, equivalencePM(std::pow(10.0, 8.8), 0.005), "at equivalence"},
  };
  EXPECT_NEAR(equivalencePM(std::pow(10.0, 8.8), 0.005), 5.55, 0.005);
  platform::Graphics metrics(canvaswidth, canvasheight);
  metrics.setFontSize(textfontsize);
  const double th = metrics.textHeight();
  for (int type = 11; type <= 19; ++type) {
    SCOPED_TRACE(type);
    setMetal(1, kCopperAmmonia, 0.01, 0.1);
    setMetal(2, {8.8}, 0.01, 0.01);
    F0prime(2) = type == 11 || type == 14 ? 5 : 1;
    no = type == 19 ? 1 : 2;
    icursor = type >= 15 && type <= 18 ? 1 : 0;
    cursor_pos = QStringLiteral("4.5");
    ind = type == 13 ? 1 : 0;
    ndicator(1) = 7;
    const QImage image = testing_support::exportedPicture(type, QStringLiteral("metalligand_type%1.png").arg(type));
    ASSERT_FALSE(image.isNull());
    const int border = type == 14 ? 4 : 3;
    EXPECT_TRUE(testing_support::inkIn(image, testing_support::titleArea(title, border)));
    ibord = border;
    for (const Point& p : points) {
      if (p.type != type) continue;
      const double x = xw(static_cast<float>((p.x - minx) / (maxx - minx)));
      const double y = yh(static_cast<float>(type == 11 ? 1 - p.y : 1 - p.y / maxy));
      EXPECT_TRUE(testing_support::colourNear(image, kolor(p.colour), x, y)) << p.what;
    }
    if (icursor == 1) {
      // The marker's value over the box at pL 4.5.
      const double x = xw(static_cast<float>((4.5 - minx) / (maxx - minx)));
      EXPECT_TRUE(testing_support::inkIn(image, QRectF(x - 10, yh(0) - 0.9 * th, 20, 0.6 * th)));
    }
    ibord = 3;
  }
}

}  // namespace
