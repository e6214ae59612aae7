// The plot frame and its x axis.

#include <gtest/gtest.h>

#include <limits>

#include "frame_probe.h"
#include "support/texts.h"

using namespace Module1;
using namespace frame_probe;
using testing_support::texts;

namespace {

class AxesXAxis : public FrameTest {
 protected:
  void drawFrame(const QString& xtitle, float lo, float hi) {
    axes(canvas(), xtitle, QStringLiteral("Log C"), lo, hi, 0, 9, QString());
  }
  QStringList xLabels() const { return textsOnBaseline(ops(), yh(1) + th()); }
  std::vector<double> bottomTicks() const { return verticalTicks(ops(), yh(1), -tick()); }
  std::vector<double> topTicks() const { return verticalTicks(ops(), yh(0), tick()); }
};

struct XCase {
  const char* what;
  int type;
  float lo, hi;
  const char* xtitle;
  QStringList labels;
};

TEST_F(AxesXAxis, TickTablesGiveTheExpectedLabels) {
  const XCase cases[] = {
      {"pH 0..14: one tick per unit", 2, 0, 14, "pH",
       texts({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"})},
      {"-1..2: 20 ticks per unit, every fifth labelled", 1, -1, 2, "pH",
       texts({"-1", "-0.75", "-0.5", "-0.25", "0", "0.25", "0.5", "0.75", "1", "1.25", "1.5",
                "1.75", "2"})},
      {"0..7.5: 10 per unit, step 5", 8, 0, 7.5f, "pH",
       texts({"0", "0.5", "1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5", "5.5", "6", "6.5",
                "7", "7.5"})},
      {"Frost 0..3: doubled step", 35, 0, 3, "Oxidation state",
       texts({"0", "0.5", "1", "1.5", "2", "2.5", "3"})},
      {"type 10 rotated half: negated, doubled step", 10, 0, 9, "Log C",
       texts({"0", "-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8", "-9"})},
  };
  for (const XCase& c : cases) {
    SCOPED_TRACE(c.what);
    itype = c.type;
    drawFrame(QString::fromLatin1(c.xtitle), c.lo, c.hi);
    EXPECT_EQ(xLabels(), c.labels);
    const auto ticks = bottomTicks();
    ASSERT_EQ(ticks.size(), static_cast<size_t>(c.labels.size()));
    EXPECT_EQ(topTicks().size(), ticks.size());
    EXPECT_NEAR(ticks.front(), xw(0), 0.01);
    EXPECT_NEAR(ticks.back(), xw(1), 0.01);
    EXPECT_EQ(nonFinite(ops()), 0);
  }
}

TEST_F(AxesXAxis, VoltammogramCountsFromTheRightInTheReductionConvention) {
  itype = 36;
  IUPAC = 0;
  icyclic = 0;
  drawFrame(QStringLiteral("Volts"), -0.2f, 0.6f);
  const QStringList labels = xLabels();
  ASSERT_EQ(labels.size(), 17);  // h 100, n 80, step 5
  EXPECT_EQ(labels.first(), QStringLiteral("0.6"));
  EXPECT_EQ(labels.at(8), QStringLiteral("0.2"));
  EXPECT_EQ(labels.last(), QStringLiteral("-0.2"));

  IUPAC = 1;
  drawFrame(QStringLiteral("Volts"), -0.2f, 0.6f);
  EXPECT_EQ(xLabels().first(), QStringLiteral("-0.2"));
}

TEST_F(AxesXAxis, NarrowCanvasHalvesTheTicks) {
  plot::setCanvasMetrics(480, 360);
  itype = 2;
  drawFrame(QStringLiteral("pH"), 0, 14);
  EXPECT_EQ(xLabels(), texts({"0", "2", "4", "6", "8", "10", "12", "14"}));
}

TEST_F(AxesXAxis, FewUnitsGetHalfUnitTicksUpToTheLastUnit) {
  itype = 2;
  drawFrame(QStringLiteral("pH"), 0, 0.0003f);  // h 10000: three units
  const auto ticks = bottomTicks();
  ASSERT_EQ(ticks.size(), 7u);
  for (size_t k = 0; k < ticks.size(); ++k) EXPECT_NEAR(ticks[k], xw(k / 6.0f), 0.01) << k;
  EXPECT_EQ(xLabels().size(), 7);
  EXPECT_EQ(xLabels().last(), QStringLiteral("0.0003"));
}

TEST_F(AxesXAxis, BoxPenTickLengthAndFinalColourFollowTheScale) {
  pf = 4;
  plot::setCanvasMetrics(4000, 3000);
  itype = 2;
  drawFrame(QStringLiteral("pH"), 0, 14);
  const auto lines = ofKind(ops(), DrawKind::Line);
  ASSERT_FALSE(lines.empty());
  // The first four lines are the box.
  EXPECT_EQ(lines[0].x1, xw(0));
  EXPECT_EQ(lines[0].y1, yh(0));
  EXPECT_EQ(lines[1].x1, xw(1));
  EXPECT_EQ(lines[1].y2, yh(1));
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(lines[i].pen, linethickness * 4 * 0.5);
    EXPECT_EQ(lines[i].color, platform::RGB(1, 1, 1));
  }
  EXPECT_EQ(bottomTicks().size(), 15u);  // ticks 20 pixels long at scale 4
  EXPECT_EQ(current().drawingColor(), platform::RGB(1, 1, 1));
  EXPECT_DOUBLE_EQ(current().penSize(), linethickness * 4 * 0.5);
}

struct TitleCase {
  const char* what;
  bool corrected;  // series 1 uses activity corrections
  const char* masterIon;
  const char* xtitle;
  QString expected;
};

TEST_F(AxesXAxis, ActivityCorrectionsRewriteTheXTitle) {
  const QString minus = QString(QChar(0x2212));
  const TitleCase cases[] = {
      {"no corrections", false, "", "pH", QStringLiteral("pH")},
      {"pH", true, "", "pH", minus + QStringLiteral("log[H+]")},
      {"pL", true, "", "pL", minus + QStringLiteral("log[L]")},
      {"master ion Ag+", true, "Ag+", "pAg", minus + QStringLiteral("log[Ag]")},
      {"master ion SO4-2", true, "SO4-2", "pSO4", minus + QStringLiteral("log[SO4]")},
      {"another p title stays", true, "Ag+", "pOH", QStringLiteral("pOH")},
      {"Log titles stay", true, "Ag+", "Log C", QStringLiteral("LogC")},
  };
  for (const TitleCase& c : cases) {
    SCOPED_TRACE(c.what);
    Module1::reset();
    plot::setCanvasMetrics(1000, 750);
    itype = 22;
    iDavies(1) = c.corrected ? 1 : 0;
    masterion(1) = QString::fromLatin1(c.masterIon);
    drawFrame(QString::fromLatin1(c.xtitle), 0, 14);
    EXPECT_EQ(formulaLine(ops(), canvasheight - 0.25 * th(), th()), c.expected);
  }
}

TEST_F(AxesXAxis, OnlyTheDrawnSeriesCountForTheActivityTitle) {
  itype = 3;
  no = 1;
  iDavies(2) = 1;  // a corrected series left over, not drawn
  drawFrame(QStringLiteral("pH"), 0, 14);
  EXPECT_EQ(formulaLine(ops(), canvasheight - 0.25 * th(), th()), QStringLiteral("pH"));
  no = 2;
  drawFrame(QStringLiteral("pH"), 0, 14);
  EXPECT_EQ(formulaLine(ops(), canvasheight - 0.25 * th(), th()),
            QString(QChar(0x2212)) + QStringLiteral("log[H+]"));
}

TEST_F(AxesXAxis, PlotTypeNumberOnlyWhenAsked) {
  itype = 7;
  drawFrame(QStringLiteral("pH"), 0, 14);
  EXPECT_TRUE(textsOnBaseline(ops(), textfontsize).isEmpty());
  btype = true;
  drawFrame(QStringLiteral("pH"), 0, 14);
  EXPECT_EQ(textsOnBaseline(ops(), textfontsize), QStringList{QStringLiteral("7")});
}

TEST_F(AxesXAxis, DegenerateRangesDrawNothingNonFinite) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::pair<float, float> ranges[] = {{3, 3}, {0, 0}, {5, 2}, {0, nan}, {-inf, inf},
                                            {0, 1e30f}, {1e-9f, 2e-9f}};
  itype = 2;
  for (auto [lo, hi] : ranges) {
    SCOPED_TRACE(lo);
    SCOPED_TRACE(hi);
    drawFrame(QStringLiteral("pH"), lo, hi);
    EXPECT_EQ(nonFinite(ops()), 0);
    EXPECT_EQ(ofKind(ops(), DrawKind::Line).size() >= 4, true);  // the box is always there
  }
  // An empty range is labelled as the unit range from its value.
  drawFrame(QStringLiteral("pH"), 3, 3);
  const QStringList labels = xLabels();
  ASSERT_FALSE(labels.isEmpty());
  EXPECT_EQ(labels.first(), QStringLiteral("3"));
  EXPECT_EQ(labels.last(), QStringLiteral("4"));
}

TEST_F(AxesXAxis, TraceLinesOnlyWhileTracking) {
  TraceCapture trace;
  itype = 2;
  drawFrame(QStringLiteral("pH"), -1, 2);
  EXPECT_TRUE(TraceCapture::lines().isEmpty());
  track = true;
  drawFrame(QStringLiteral("pH"), -1, 2);
  const QStringList expected = {
      QStringLiteral("Tracking on: Module1.axes, pH, Log C, -1, 2, 0, 9, "),
      QStringLiteral("Tracking on: Module1.axes2, pH, Log C, -20, 40, 0, 9, ")};
  EXPECT_EQ(TraceCapture::lines(), expected);
}

}  // namespace
