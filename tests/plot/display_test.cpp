#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <cmath>
#include <vector>

#include "chem/davies.h"
#include "chem/fractions.h"
#include "chem/titration.h"
#include "platform/graphics.h"
#include "plot/display.h"
#include "plot/frame.h"
#include "plot/metrics.h"
#include "state/module1.h"
#include "support/fixture.h"
#include "support/picture.h"
#include "support/renderer.h"
#include "support/series.h"

using namespace Module1;
using platform::DrawKind;
using platform::DrawOp;
using testing_support::setAcid;

namespace {

class AcidBasePlot : public testing_support::RendererTest {
 protected:
  static std::vector<DrawOp> draw(int type) { return record(display, type); }
  // phi of series s at a given pH, through the same routines as the plot.
  static double phiAt(int s, double pHvalue) {
    davies(s);
    const double h = std::pow(10.0, -pHvalue);
    EXPECT_EQ(alpha(static_cast<float>(h), s), QString());
    return chem::fractionTitrated(nH(s), h, Kw(s) / (f(1) * f(1)), C(s), B(s), ab(s) == 1 ? 1 : -1);
  }
};

TEST_F(AcidBasePlot, TitrationCurveMatchesTheChemistry) {
  // 0.1 M acetic acid with 0.1 M NaOH: pH = pKa at half-neutralisation,
  // about 8.73 at the equivalence point.
  setAcid(1, {-4.76}, 0.1, 0.1);
  EXPECT_NEAR(phiAt(1, 4.7605), 0.5, 2e-3);
  EXPECT_NEAR(phiAt(1, 8.7295), 1.0, 2e-3);
  // 0.1 M ammonia (pKa of NH4+ 9.244, protonated form charged +1) with HCl.
  setAcid(2, {-9.244}, 0.1, 0.1, 1);
  ab(2) = -1;
  EXPECT_NEAR(phiAt(2, 9.2435), 0.5, 2e-3);
  EXPECT_NEAR(phiAt(2, 5.2725), 1.0, 2e-3);
  // The curve rises monotonically through the buffer region.
  EXPECT_LT(phiAt(1, 4.0), phiAt(1, 5.0));

  // The drawn curves pass through those points, each in its series' colour:
  // fraction titrated 0..2 across, pH 0..14 up.
  no = 2;
  const auto ops = draw(3);
  ASSERT_EQ(maxx, 2);
  auto at = [](double phi, double pH) { return std::pair{xw(static_cast<float>(phi / 2)), yh(static_cast<float>(1 - pH / 14))}; };
  struct Point {
    int series;
    double phi, pH;
  } points[] = {{1, 0.5, 4.76}, {1, 1.0, 8.73}, {2, 0.5, 9.24}, {2, 1.0, 5.27}};
  for (const Point& p : points) {
    const auto [x, y] = at(p.phi, p.pH);
    EXPECT_TRUE(passes(ops, kolorAt(p.series - 1), x, y, 1.5)) << "series " << p.series << " at pH " << p.pH;
    EXPECT_FALSE(passes(ops, kolorAt(2 - p.series), x, y, 1.5)) << "series " << p.series << " at pH " << p.pH;
  }
}

TEST_F(AcidBasePlot, WaterLinesOfTheLogPlot) {
  setAcid(1, {-4.76}, 0.1);
  const auto ops = draw(2);
  EXPECT_EQ(minx, 0);
  EXPECT_EQ(maxx, 14);
  EXPECT_EQ(maxy, 9);
  // The [H+] line: log C = -pH, from (0, 0) falling one decade per pH unit
  // until it leaves the box at pH 9; the [OH-] line mirrors it from pH 5.
  auto atPH = [](double x) { return xw(static_cast<float>(x / 14)); };
  auto atLog = [](double l) { return yh(static_cast<float>(-l / 9)); };
  const bool hLine = passes(ops, platform::RGB(1, 1, 1), atPH(3), atLog(-3), 0.5);
  const bool ohLine = passes(ops, platform::RGB(1, 1, 1), atPH(11), atLog(-3), 0.5);
  EXPECT_TRUE(hLine);
  EXPECT_TRUE(ohLine);
  // Cut at the bottom edge, never below it.
  for (const DrawOp& op : ops)
    if (op.kind == DrawKind::Line) {
      EXPECT_LE(op.y1, yh(1) + 1e-3);
      EXPECT_LE(op.y2, yh(1) + 1e-3);
    }
  // With the water box unticked type 2 leaves the lines out; type 6 never does.
  iKw = 0;
  const auto without = draw(2);
  const auto solve = draw(6);
  auto nearBlackLines = [](const std::vector<DrawOp>& o) {
    return std::count_if(o.begin(), o.end(), [](const DrawOp& d) {
      return d.kind == DrawKind::Line && d.color == platform::RGB(1, 1, 1) && d.pen > 1.5;
    });
  };
  EXPECT_LT(nearBlackLines(without), nearBlackLines(ops));
  EXPECT_EQ(nearBlackLines(solve), nearBlackLines(ops));
}

TEST_F(AcidBasePlot, SpeciesCurvesAndLabelsInTheirColours) {
  // 0.1 M phosphoric acid: where neighbouring species are equal (pH = pKa)
  // each holds half of it, log C = log 0.05; its curve there is in the
  // species' colour, and no other species' curve passes.
  setAcid(1, {-2.15, -7.20, -12.35}, 0.1, 0.1, 0);
  const auto ops = draw(2);
  const double halfLog = -std::log10(0.05);
  struct Crossing {
    double pH;
    int a, b;
  } crossings[] = {{2.15, 0, 1}, {7.20, 1, 2}, {12.35, 2, 3}};
  for (const Crossing& c : crossings) {
    const double x = xw(static_cast<float>(c.pH / 14)), y = yh(static_cast<float>(halfLog / 9));
    for (int i = 0; i <= 3; ++i)
      EXPECT_EQ(passes(ops, kolor(i), x, y, 1.0), i == c.a || i == c.b) << "species " << i << " at pH " << c.pH;
  }
  // Each species is named once, in its colour, above the top of its curve
  // over the pH range where it dominates.
  struct Label {
    int species;
    const char* text;
    double fromPH, toPH;
  } labels[] = {{0, "H3A", 0, 2.15}, {1, "H2A-", 2.15, 7.20}, {2, "HA-2", 7.20, 12.35}, {3, "A-3", 12.35, 14}};
  for (const Label& l : labels) {
    std::vector<DrawOp> pieces;
    for (const DrawOp& o : ops)
      if (o.kind == DrawKind::Text && o.color == kolor(l.species)) pieces.push_back(o);
    std::sort(pieces.begin(), pieces.end(), [](const DrawOp& a, const DrawOp& b) { return a.x1 < b.x1; });
    QString text;
    for (const DrawOp& o : pieces) text += o.text;
    EXPECT_EQ(text.toStdString(), l.text);
    ASSERT_FALSE(pieces.empty());
    const double width = pieces.back().x2 - pieces.front().x1;
    EXPECT_GE(pieces.front().x1, xw(static_cast<float>(l.fromPH / 14)) - width) << l.text;
    EXPECT_LE(pieces.front().x1, xw(static_cast<float>(l.toPH / 14))) << l.text;
    EXPECT_LT(pieces.front().y1, yh(1.0f / 9)) << l.text << " stands above log C = -1";
    EXPECT_GT(pieces.front().y1, yh(0)) << l.text << " inside the box";
  }
}

TEST_F(AcidBasePlot, DistributionRangesAndAxisToggle) {
  setAcid(1, {-4.76}, 0.1);
  draw(1);
  EXPECT_EQ(minx, 0);
  EXPECT_EQ(maxx, 14);
  EXPECT_EQ(maxy, 1);
  iscale = 1;
  draw(1);
  EXPECT_EQ(minx, -1);
  draw(2);
  EXPECT_EQ(maxy, 5);
  EXPECT_EQ(ibord, 3);
}

TEST_F(AcidBasePlot, SolveMarkerIsDrawn) {
  setAcid(1, {-4.76}, 0.1);
  icursor = 1;
  cursor_pos = QStringLiteral("4.76");
  const auto ops = draw(5);
  EXPECT_TRUE(std::any_of(ops.begin(), ops.end(),
                          [](const DrawOp& o) { return o.kind == DrawKind::Text && o.text == "4.760"; }));
  icursor = 2;
  cursor_pos = QStringLiteral(" No answer found.");
  const auto msg = draw(6);
  EXPECT_TRUE(std::any_of(msg.begin(), msg.end(), [](const DrawOp& o) {
    return o.kind == DrawKind::Text && o.text.contains("No answer found.");
  }));
}

TEST_F(AcidBasePlot, TitrationRangeAndSeriesColours) {
  setAcid(1, {-4.76}, 0.1);
  setAcid(2, {-2.15, -7.20, -12.35}, 0.1);
  no = 2;
  const auto ops = draw(3);
  EXPECT_EQ(maxx, 4) << "one equivalent beyond the last proton";
  EXPECT_EQ(maxy, 14);
  for (int i = 0; i < 2; ++i) {
    const platform::Color c = kolor(i);
    EXPECT_TRUE(std::any_of(ops.begin(), ops.end(),
                            [c](const DrawOp& o) { return o.kind == DrawKind::Line && o.color == c; }));
  }
  // Every curve point lies inside the box in x.
  for (const DrawOp& o : ops)
    if (o.kind == DrawKind::Line && (o.color == kolor(0) || o.color == kolor(1))) {
      EXPECT_GE(std::min(o.x1, o.x2), xw(0) - 1e-3);
      EXPECT_LE(std::max(o.x1, o.x2), xw(1) + 1e-3);
    }
  imL = 1;
  no = 1;
  setAcid(1, {-4.76}, 0.01, 0.1, 0, 25);
  draw(3);
  EXPECT_FLOAT_EQ(maxx, 2 * 25 * 0.01f / 0.1f);
}

TEST_F(AcidBasePlot, FractionsDuringTitrationKeepTheSeriesColour) {
  setAcid(1, {-4.76}, 0.1);
  setAcid(2, {-9.244}, 0.1, 0.1, 1);
  no = 2;
  const auto ops = draw(4);
  EXPECT_EQ(ibord, 3) << "put back after drawing";
  // The second series' pH curve keeps kolor(1) after fraction lines were drawn.
  int secondSeries = 0;
  for (const DrawOp& o : ops)
    if (o.kind == DrawKind::Line && o.color == kolor(1) && o.pen > 1.5) ++secondSeries;
  EXPECT_GT(secondSeries, 20);
}

TEST_F(AcidBasePlot, StackedFamilyOverwritesFifteenSeries) {
  setAcid(1, {-4.76}, 0.5, 0.5);
  ibuffercap = 1;
  const auto ops = draw(9);
  EXPECT_EQ(no, 15);
  EXPECT_NEAR(C(1), 3.1623f, 1e-4);
  EXPECT_NEAR(C(3), 0.31623f, 1e-5);
  EXPECT_FLOAT_EQ(C(15), B(15));
  EXPECT_NEAR(C(15), 3.1623e-7f, 1e-10);
  EXPECT_EQ(nK(15), 1);
  EXPECT_FLOAT_EQ(Ka(1, 15), Ka(1, 1));
  EXPECT_TRUE(std::any_of(ops.begin(), ops.end(), [](const DrawOp& o) {
    return o.kind == DrawKind::Text && o.text == "3.16e+0 M   ";
  }));
  EXPECT_TRUE(std::any_of(ops.begin(), ops.end(),
                          [](const DrawOp& o) { return o.kind == DrawKind::Text && o.text == "3.00"; }));
}

TEST_F(AcidBasePlot, TwoHalvesRestoreTheCanvas) {
  setAcid(1, {-4.76}, 0.1);
  mytitle(0) = QStringLiteral("Acetic acid");
  ind = 1;
  const auto ops = draw(10);
  EXPECT_EQ(canvaswidth, 1000);
  EXPECT_EQ(canvasheight, 750);
  EXPECT_EQ(Module1::x0, 0);
  EXPECT_EQ(Module1::y0, 0);
  EXPECT_EQ(mytitle(0), QStringLiteral("Acetic acid"));
  // The title appears once, over the right half. Formula text is drawn
  // letter by letter: look for the title's first letter on the title line.
  platform::Graphics metrics(canvaswidth, canvasheight);
  metrics.setFontSize(textfontsize);
  const double titleBaseline = 0.95 * metrics.textHeight();
  int titles = 0;
  for (const DrawOp& o : ops)
    if (o.kind == DrawKind::Text && o.text == "A" && std::abs(o.y1 - titleBaseline) < 0.5) {
      ++titles;
      EXPECT_GT(o.x1, 500);
    }
  EXPECT_EQ(titles, 1);
  // Both halves have curves: some species lines left of the middle.
  EXPECT_TRUE(std::any_of(ops.begin(), ops.end(), [](const DrawOp& o) {
    return o.kind == DrawKind::Line && o.color == Module1::kolor(1) && o.x2 < 500;
  }));
  // Two indicator bands, one per half.
  EXPECT_EQ(std::count_if(ops.begin(), ops.end(), [](const DrawOp& o) {
              return o.kind == DrawKind::Rect && o.color == platform::RGB(255, 255, 150);
            }),
            2);
}

TEST_F(AcidBasePlot, NothingNonFiniteForAnyTypeOrInput) {
  // Overlays with awkward inputs: absurd constants, zero and negative
  // concentrations, a strong acid without constants, corrections on.
  setAcid(1, {-4.76}, 0.1);
  setAcid(2, {40, -45}, 1e-30, 0);
  setAcid(3, {}, 2.0, 0.1);
  setAcid(4, {-2.15, -7.2, -12.35}, -1, 0.1);
  setAcid(5, {-4.76}, 0.1, 0.1, 12);
  iDavies(5) = 1;
  ionicstrength(5) = 0.1f;
  for (int s = 6; s <= 20; ++s) setAcid(s, {-3.0 - 0.3 * s}, 0.01 * s, 0.05);
  no = 20;
  ibuffercap = 1;
  for (int ml : {0, 1}) {
    imL = ml;
    for (int type = 1; type <= 10; ++type) {
      no = 20;
      icursor = type >= 5 && type <= 8 ? 1 : 0;
      cursor_pos = QStringLiteral("7");
      const auto ops = draw(type);
      EXPECT_EQ(count(ops, DrawKind::NonFinite), 0) << "type " << type << " imL " << ml;
      EXPECT_GT(count(ops, DrawKind::Line), 50) << "type " << type;
      EXPECT_EQ(ibord, 3);
    }
  }
  takeMessages();  // the charge of series 5 is too large for corrections
}

// The pictures a person opens of every type, each with what it must show:
// the title, curves passing points a chemist can check, the Solve marker.
TEST_F(AcidBasePlot, PicturesOfEveryTypeForAPerson) {
  const std::vector<double> phosphoric = {2.15, 7.20, 12.35}, acetic = {4.76};
  setAcid(1, {-2.15, -7.20, -12.35}, 0.1, 0.1);
  setAcid(2, {-4.76}, 0.1, 0.1);
  const QString title = QStringLiteral("H3PO4 and acetic acid");
  mytitle(0) = title;
  // Fraction of species j (j protons lost) of an acid at a pH.
  auto alphaOf = [](const std::vector<double>& pKa, int j, double pHvalue) {
    std::vector<double> terms{1};
    for (double pk : pKa) terms.push_back(terms.back() * std::pow(10.0, pHvalue - pk));
    double sum = 0;
    for (double t : terms) sum += t;
    return terms[static_cast<size_t>(j)] / sum;
  };
  // Points in each plot's own units: pH and fraction (type 1), pH and
  // log C (type 2), fraction titrated and pH (type 3). Half a unit past a
  // pKa the species that gained the upper hand holds 1 / (1 + 10^-0.5) =
  // 0.76; half-way to an equivalence point pH = pKa.
  struct Point {
    int type, colour;
    double x, y;
    const char* what;
  } points[] = {
      {1, 0, 4.26, alphaOf(acetic, 0, 4.26), "acetic acid below its pKa"},
      {1, 1, 5.26, alphaOf(acetic, 1, 5.26), "acetate above it"},
      {1, 2, 7.70, alphaOf(phosphoric, 2, 7.70), "HPO4-2 above pKa2"},
      {2, 0, 4.26, std::log10(0.1 * alphaOf(acetic, 0, 4.26)), "log [acetic acid]"},
      {2, 3, 12.85, std::log10(0.1 * alphaOf(phosphoric, 3, 12.85)), "log [PO4-3]"},
      {2, 1, 1.0, std::log10(0.1 * alphaOf(phosphoric, 1, 1.0)), "log [H2PO4-] a decade down"},
      {3, 1, 0.5, 4.76, "acetic acid half neutralised"},
      {3, 0, 1.5, 7.20, "phosphoric acid half way to its second equivalence"},
  };
  EXPECT_NEAR(alphaOf(acetic, 1, 5.26), 0.76, 0.001);
  platform::Graphics metrics(canvaswidth, canvasheight);
  metrics.setFontSize(textfontsize);
  const double th = metrics.textHeight();
  for (int type = 1; type <= 10; ++type) {
    SCOPED_TRACE(type);
    no = type == 9 ? 1 : 2;
    ibuffercap = type == 3 ? 1 : 0;
    icursor = type >= 5 && type <= 8 ? 1 : 0;
    cursor_pos = QStringLiteral("4.76");
    ind = type == 3 || type == 10 ? 1 : 0;
    const QImage image = testing_support::exportedPicture(type, QStringLiteral("acidbase_type%1.png").arg(type));
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(testing_support::inkIn(image, testing_support::titleArea(title, type == 4 ? 4 : 3)));
    ibord = type == 4 ? 4 : 3;
    for (const Point& p : points) {
      if (p.type != type) continue;
      const double x = xw(static_cast<float>(type == 3 ? p.x / maxx : p.x / 14));
      const double y = yh(static_cast<float>(type == 1 ? 1 - p.y : type == 2 ? -p.y / maxy : 1 - p.y / 14));
      EXPECT_TRUE(testing_support::colourNear(image, kolor(p.colour), x, y)) << p.what;
    }
    if (icursor == 1) {
      // The marker's value over the box at pH 4.76.
      const double x = xw(4.76f / 14);
      EXPECT_TRUE(testing_support::inkIn(image, QRectF(x - 10, yh(0) - 0.9 * th, 20, 0.6 * th)));
    }
    ibord = 3;
  }
}

}  // namespace
