// The y side of the frame: p, log-concentration, fraction, potential and
// current scales with their legends, and the buffer-capacity labels.

#include <gtest/gtest.h>

#include <limits>

#include "frame_probe.h"
#include "support/texts.h"

using namespace Module1;
using namespace frame_probe;
using testing_support::texts;

namespace {

class AxesYAxis : public FrameTest {
 protected:
  void drawFrame(const QString& ytitle, float miny, float maxy, const QString& y2title = {}) {
    axes(canvas(), QStringLiteral("pH"), ytitle, 0, 14, miny, maxy, y2title);
  }
  QStringList leftLabels() const { return textsEndingAt(ops(), xw(0) - tw(QStringLiteral(" "))); }
  std::vector<double> leftTicks() const { return horizontalTicks(ops(), xw(0), tick()); }
  std::vector<double> rightTicks() const { return horizontalTicks(ops(), xw(1), -tick()); }
  // Texts drawn from the box's right edge on (the right fraction scale).
  QStringList textsFromRightEdge() const {
    QStringList out;
    for (const DrawOp& o : ofKind(ops(), DrawKind::Text))
      if (std::fabs(o.x1 - xw(1)) < 0.01) out << o.text;
    return out;
  }
  std::vector<DrawOp> textsNamed(const QString& t) const {
    std::vector<DrawOp> out;
    for (const DrawOp& o : ofKind(ops(), DrawKind::Text))
      if (o.text == t) out.push_back(o);
    return out;
  }
  std::vector<DrawOp> shapes() const { return ofKind(ops(), DrawKind::Shape); }
};

// ---- p axis

struct PCase {
  float maxy;
  QStringList labels;
  bool tickAtBottom;
};

TEST_F(AxesYAxis, PAxisCountsDownFromMaxy) {
  itype = 3;
  const PCase cases[] = {
      {14, texts({"14", "13", "12", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}),
       true},
      {35, texts({"35", "30", "25", "20", "15", "10", "5", "0"}), true},
      {32, texts({"32", "27", "22", "17", "12", "7", "2"}), false},
      {30, {}, true},  // still step 1: 31 labels
      {61, texts({"61", "51", "41", "31", "21", "11", "1"}), false},
      {2.5f, texts({"2.5", "1.5", "0.5"}), false},
  };
  for (const PCase& c : cases) {
    SCOPED_TRACE(c.maxy);
    drawFrame(QStringLiteral("pH"), 0, c.maxy);
    const QStringList labels = leftLabels();
    if (c.labels.isEmpty())
      EXPECT_EQ(labels.size(), 31);
    else
      EXPECT_EQ(labels, c.labels);
    const auto left = leftTicks();
    ASSERT_EQ(left.size(), static_cast<size_t>(labels.size()));
    EXPECT_EQ(rightTicks(), left);  // ibord 3: both edges
    EXPECT_NEAR(left.front(), yh(0), 0.01);
    EXPECT_EQ(std::fabs(left.back() - yh(1)) < 0.01, c.tickAtBottom);
  }
}

TEST_F(AxesYAxis, PAxisTitleReadsActivityWithCorrections) {
  itype = 3;
  const double y = yh(0.5f) + 1.25 * th();
  drawFrame(QStringLiteral("pH"), 0, 14);
  EXPECT_EQ(formulaLine(ops(), y, th(), 0).left(2), QStringLiteral("pH"));
  iDavies(1) = 1;
  drawFrame(QStringLiteral("ph"), 0, 14);
  // Drawn two points smaller, so it fits the margin; measured at that size.
  platform::Graphics small(10, 10);
  small.setFontSize(textfontsize - 2);
  const auto line = formulaOps(ops(), yh(0.5f) + 1.25 * small.textHeight(), th(), 0);
  QString read;
  for (const DrawOp& o : line)
    if (o.x1 < xw(0)) read += o.text;
  EXPECT_EQ(read, QString(QChar(0x2212)) + QStringLiteral("log[H+]"));
  EXPECT_EQ(line.front().fontSize, textfontsize - 2);
  EXPECT_EQ(current().fontSize(), textfontsize);
  // "pM" is never rewritten.
  drawFrame(QStringLiteral("pM"), 0, 14);
  EXPECT_EQ(formulaLine(ops(), y, th(), 0).left(2), QStringLiteral("pM"));
}

TEST_F(AxesYAxis, WidenedMarginCarriesTheSpeciesLegendAndFractionScale) {
  itype = 4;
  ibord = 4;
  no = 1;
  nK(1) = 2;
  F0prime(1) = 3;  // a metal-ligand buffer left in the series
  drawFrame(QStringLiteral("pH"), 0, 14, symbol_alpha);

  // alpha0..alpha2 in the species colours, right-aligned one blank from the
  // canvas edge, two lines apart around the middle.
  const auto alphas = textsNamed(symbol_alpha);
  ASSERT_EQ(alphas.size(), 3u);
  for (int j = 0; j <= 2; ++j) {
    SCOPED_TRACE(j);
    const DrawOp& a = alphas[static_cast<size_t>(j)];
    EXPECT_EQ(a.color, kolor(j));
    EXPECT_NEAR(a.y1, yh(0.5f) + th() * (2 * j + 0.25 - 2), 0.01);
    const auto index = formulaOps(ops(), a.y1, th(), a.x2 - 0.5);
    ASSERT_FALSE(index.empty());
    EXPECT_EQ(index.front().text, platform::Str(j));
    EXPECT_EQ(index.front().color, kolor(j));
    EXPECT_NEAR(index.front().x2, canvaswidth - tw(QStringLiteral(" ")), 1.0);
  }
  // The buffer row belongs to the metal-ligand family only.
  EXPECT_TRUE(textsNamed(QStringLiteral("B")).empty());

  // Right edge: only the eleven fraction ticks, labelled 1.0 .. 0.0.
  EXPECT_EQ(textsFromRightEdge(),
            texts({" 1.0", " 0.9", " 0.8", " 0.7", " 0.6", " 0.5", " 0.4", " 0.3", " 0.2", " 0.1",
                   " 0.0"}));
  const auto right = rightTicks();
  ASSERT_EQ(right.size(), 11u);
  for (int k = 0; k <= 10; ++k) EXPECT_NEAR(right[static_cast<size_t>(k)], yh(k / 10.0f), 0.01);
  EXPECT_EQ(leftTicks().size(), 15u);
}

TEST_F(AxesYAxis, MetalLigandTitrationLegendAddsTheBufferRow) {
  itype = 14;
  ibord = 4;
  nK(1) = 1;
  F0prime(1) = 1;  // exactly 1: no buffer
  drawFrame(QStringLiteral("pM"), 0, 14, symbol_delta);
  EXPECT_TRUE(textsNamed(QStringLiteral("B")).empty());
  EXPECT_EQ(textsNamed(symbol_delta).size(), 2u);

  F0prime(1) = 1.5;
  drawFrame(QStringLiteral("pM"), 0, 14, symbol_delta);
  const auto b = textsNamed(QStringLiteral("B"));
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].color, platform::RGB(1, 1, 1));
  EXPECT_NEAR(b[0].y1, yh(0.5f) + th() * (2 * 2 + 0.5 - 1), 0.01);
  const auto deltas = textsNamed(symbol_delta);
  ASSERT_EQ(deltas.size(), 3u);
  EXPECT_NEAR(deltas[2].y1, yh(0.5f) + th() * (2 * 2 + 0.25 - 1), 0.01);
}

// ---- log-concentration axis

TEST_F(AxesYAxis, LogAxisRunsFromZeroDownToMinusMaxy) {
  itype = 2;
  for (float decades : {9.0f, 5.0f}) {
    SCOPED_TRACE(decades);
    drawFrame(QStringLiteral("Log C"), 0, decades);
    QStringList expected;
    for (int s = 0; s <= decades; ++s) expected << QString::number(-s);
    EXPECT_EQ(leftLabels(), expected);
    EXPECT_EQ(leftTicks().size(), static_cast<size_t>(decades + 1));
    EXPECT_EQ(rightTicks(), leftTicks());
    EXPECT_NEAR(leftTicks().back(), yh(1), 0.01);
  }
  EXPECT_FALSE(textsNamed(QStringLiteral(" Log C")).empty());  // plain title
}

TEST_F(AxesYAxis, MasterIonLogPlotListsItsSpeciesInRows) {
  itype = 22;
  no = 2;
  masterion(2) = QStringLiteral("Ag+");
  const char* names[2][3] = {{"Ag+", "AgCl", "AgCl2-"}, {"Ag+", "AgNH3+", "AgNH32+"}};
  for (int i = 1; i <= 2; ++i) {
    nK(i) = 2;
    for (int j = 0; j <= 2; ++j) speciesname(j, i) = QString::fromLatin1(names[i - 1][j]);
  }
  constantspeciesvalue(2) = 0.01f;
  constantspeciesname(2) = QStringLiteral("AgCl(s)");
  ibord = 5;  // the master-ion renderers' margin, which the legend fits into
  drawFrame(QStringLiteral("Log C"), 0, 9);

  auto row = [&](int r) { return formulaLine(ops(), yh(0) + th() * (1 + 1.5 * r), th(), xw(1)); };
  auto rowColour = [&](int r) {
    return formulaOps(ops(), yh(0) + th() * (1 + 1.5 * r), th(), xw(1)).front().color;
  };
  EXPECT_EQ(row(0), QStringLiteral("Ag+"));
  EXPECT_EQ(row(1), QStringLiteral("Ag+"));
  EXPECT_EQ(row(3), QStringLiteral("AgCl2-"));
  EXPECT_EQ(rowColour(3), kolor(2));
  EXPECT_EQ(row(4), QString());
  EXPECT_EQ(row(5), QStringLiteral("Ag+"));
  EXPECT_EQ(row(7), QStringLiteral("AgNH32+"));
  EXPECT_EQ(row(8), QStringLiteral("AgCl(s)"));
  EXPECT_EQ(rowColour(8), kolor(3));

  // Acid-base log plots have no legend.
  itype = 2;
  drawFrame(QStringLiteral("Log C"), 0, 9);
  EXPECT_EQ(row(1), QString());
}

// ---- distribution scales (fraction on the left)

TEST_F(AxesYAxis, DistributionGetsAnIndexLegendAndTheLeftFractionScale) {
  itype = 1;
  nK(1) = 2;
  F0prime(1) = 2;  // left over from a metal-ligand buffer: no extra row here
  drawFrame(symbol_alpha, 0, 1);
  const auto alphas = textsNamed(symbol_alpha);
  ASSERT_EQ(alphas.size(), 3u);
  for (int j = 0; j <= 2; ++j) {
    EXPECT_EQ(alphas[static_cast<size_t>(j)].color, kolor(j));
    EXPECT_NEAR(alphas[static_cast<size_t>(j)].y1, yh(0.5f) + th() * (2 * j + 0.25 - 2), 0.01);
    EXPECT_NEAR(alphas[static_cast<size_t>(j)].x1, x0 + tw(QStringLiteral(" ")), 0.5);
  }
  EXPECT_EQ(leftLabels(), texts({"1.0", "0.9", "0.8", "0.7", "0.6", "0.5", "0.4", "0.3", "0.2",
                                 "0.1", "0.0"}));
  EXPECT_EQ(leftTicks().size(), 11u);
  EXPECT_EQ(rightTicks(), leftTicks());

  // A metal-ligand distribution with a buffer: one more near-black entry.
  itype = 11;
  drawFrame(symbol_delta, 0, 1);
  const auto deltas = textsNamed(symbol_delta);
  ASSERT_EQ(deltas.size(), 4u);
  EXPECT_EQ(deltas[3].color, platform::RGB(1, 1, 1));
}

TEST_F(AxesYAxis, MasterIonDistributionHasARotatedTitleAndASpeciesColumn) {
  itype = 21;
  no = 1;
  nK(1) = 1;
  speciesname(0, 1) = QStringLiteral("Ag+");
  speciesname(1, 1) = QStringLiteral("AgCl");
  ibord = 5;  // the master-ion renderers' margin, which the legend fits into
  drawFrame(QStringLiteral("Fraction"), 0, 1);
  const auto rotated = shapes();
  ASSERT_EQ(rotated.size(), 1u);
  EXPECT_EQ(rotated[0].text, QStringLiteral("Fraction"));
  EXPECT_NEAR(rotated[0].x1, x0 + current().fontAscent(), 0.01);
  EXPECT_NEAR(rotated[0].y1, yh(0.5f), 0.01);
  EXPECT_DOUBLE_EQ(rotated[0].y2, -1.570795);  // rotation
  EXPECT_EQ(rotated[0].color, platform::RGB(1, 1, 1));
  EXPECT_EQ(formulaLine(ops(), yh(0) + th() * 2.5, th(), xw(1)), QStringLiteral("AgCl"));
  EXPECT_EQ(leftLabels().size(), 11);
}

// ---- range scales

struct RangeCase {
  const char* what;
  int type;
  const char* ytitle;
  float miny, maxy;
  QStringList labels;
};

TEST_F(AxesYAxis, RangeScalesDivideTheRange) {
  const RangeCase cases[] = {
      {"redox titration", 33, "Volts", -1.5f, 1.5f,
       texts({"1.5", "1.2", "0.9", "0.6", "0.3", "0", "-0.3", "-0.6", "-0.9", "-1.2", "-1.5"})},
      {"Frost: half units", 35, "nE\xC2\xB0", -1.5f, 1.5f,
       texts({"1.5", "1", "0.5", "0", "-0.5", "-1", "-1.5"})},
      {"Pourbaix: half units", 39, "Volts", -1, 1, texts({"1", "0.5", "0", "-0.5", "-1"})},
      {"voltammogram potential", 36, "Volts", 0, 1,
       texts({"1", "0.9", "0.8", "0.7", "0.6", "0.5", "0.4", "0.3", "0.2", "0.1", "0"})},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    itype = c.type;
    drawFrame(QString::fromUtf8(c.ytitle), c.miny, c.maxy);
    EXPECT_EQ(leftLabels(), c.labels);
    EXPECT_EQ(leftTicks().size(), static_cast<size_t>(c.labels.size()));
    EXPECT_EQ(rightTicks(), leftTicks());
    EXPECT_FALSE(textsNamed(QStringLiteral(" ") + QString::fromUtf8(c.ytitle)).empty());
  }
  // The redox titration with fractions keeps its right edge for them.
  itype = 34;
  drawFrame(QStringLiteral("Volts"), -1.5f, 1.5f);
  EXPECT_TRUE(rightTicks().empty());
}

TEST_F(AxesYAxis, CurrentScaleIntervalsAndTitle) {
  itype = 36;
  const struct {
    float r;
    int n;
    const char* top;
  } ranges[] = {{0.05f, 10, "0.05"}, {0.012f, 12, "0.012"}, {0.4f, 8, "0.4"}};
  for (const auto& [r, n, topLabel] : ranges) {
    SCOPED_TRACE(r);
    drawFrame(QStringLiteral("i, µA"), 0, r);
    EXPECT_EQ(leftTicks().size(), static_cast<size_t>(n + 1));
    EXPECT_EQ(leftLabels().first(), QString::fromLatin1(topLabel));
    EXPECT_EQ(leftLabels().last(), QStringLiteral("0"));
  }
  // The range 0.012 in tenths of its intervals.
  drawFrame(QStringLiteral("i, µA"), 0, 0.012f);
  EXPECT_EQ(leftLabels().at(1), QStringLiteral("0.011"));

  IUPAC = 1;
  drawFrame(QStringLiteral("i, µA"), -0.05f, 0.05f);
  ASSERT_EQ(shapes().size(), 1u);
  EXPECT_EQ(shapes()[0].text, QStringLiteral("Oxidation Current, µA"));
  EXPECT_DOUBLE_EQ(shapes()[0].y2, -1.570795);
  EXPECT_EQ(shapes()[0].color, platform::RGB(1, 1, 1));
  IUPAC = 0;
  drawFrame(QStringLiteral("i, µA"), -0.05f, 0.05f);
  ASSERT_EQ(shapes().size(), 1u);
  EXPECT_EQ(shapes()[0].text, QStringLiteral("Reduction Current, µA"));

  // Below a microampere there are no intervals: the title alone.
  drawFrame(QStringLiteral("i, µA"), 0, 1e-7f);
  EXPECT_TRUE(leftTicks().empty());
  EXPECT_EQ(shapes().size(), 1u);
  EXPECT_EQ(nonFinite(ops()), 0);
}

TEST_F(AxesYAxis, RedoxLegendSkipsEmptyNamesAndWrapsThePalette) {
  itype = 33;
  ibord = 4;
  no = 1;
  speciesname(8, 1) = QString();  // start-up fills H+ and H2O into the last rows
  speciesname(9, 1) = QString();
  speciesname(0, 1) = QStringLiteral("Fe+2");
  speciesname(2, 1) = QStringLiteral("Fe+3");
  drawFrame(QStringLiteral("Volts"), -1.5f, 1.5f, QStringLiteral("Fraction"));
  const double right = canvaswidth - tw(QStringLiteral(" "));
  auto row = [&](int r) { return formulaOps(ops(), yh(0) + th() * 1.5 * (r + 0.5), th(), xw(1) + 1); };
  ASSERT_FALSE(row(0).empty());
  ASSERT_FALSE(row(1).empty());
  EXPECT_EQ(row(1).front().text, QStringLiteral("F"));
  EXPECT_EQ(row(0).front().color, kolor(0));
  EXPECT_EQ(row(1).front().color, kolor(1));  // no gap for the empty name
  EXPECT_NEAR(row(1).back().x2, right, 1.0);
  // The single series names its right scale, two points smaller.
  EXPECT_EQ(textsFromRightEdge().size(), 11);
  platform::Graphics small(10, 10);
  small.setFontSize(textfontsize - 2);
  const double rightTitle = yh(0.5f) + 0.25 * small.textHeight();
  auto rightTitleText = [&] {
    QString read;
    for (const DrawOp& o : formulaOps(ops(), rightTitle, th()))
      if (o.fontSize == textfontsize - 2) read += o.text;
    return read;
  };
  EXPECT_EQ(rightTitleText(), QStringLiteral("Fraction"));

  // Three series whose names are mostly empty push the colour index past
  // the palette's 16 entries: it wraps round.
  no = 3;
  for (int i = 1; i <= 3; ++i) {
    for (int j = 0; j <= 10; ++j) speciesname(j, i) = QString();
    speciesname(10, i) = QStringLiteral("X") + QString::number(i);
  }
  drawFrame(QStringLiteral("Volts"), -1.5f, 1.5f, QStringLiteral("Fraction"));
  const auto third = row(2);
  ASSERT_FALSE(third.empty());
  EXPECT_EQ(third.front().color, kolor(20 % 16));
  EXPECT_EQ(rightTitleText(), QString());  // several series: no right title
}

TEST_F(AxesYAxis, PrecipitationTitrationNamesBothScalesRotated) {
  itype = 23;
  ititrant = 1;
  ianalyte = 1;
  drawFrame(QStringLiteral("pTitrant"), 0, 14, QStringLiteral("pAnalyte"));
  const double ascent = current().fontAscent();
  auto rotated = shapes();
  ASSERT_EQ(rotated.size(), 2u);
  EXPECT_EQ(rotated[0].text, QStringLiteral("pTitrant"));
  EXPECT_EQ(rotated[0].color, platform::RGB(1, 1, 1));
  EXPECT_NEAR(rotated[0].x1, x0 + ascent, 0.01);
  EXPECT_EQ(rotated[1].text, QStringLiteral("pAnalyte"));
  EXPECT_EQ(rotated[1].color, platform::RGB(0, 0, 255));
  EXPECT_NEAR(rotated[1].x1, x0 + th() + ascent, 0.01);
  EXPECT_EQ(leftLabels().size(), 15);  // the p scale is still drawn

  itype = 24;
  drawFrame(QStringLiteral("pTitrant"), 0, 14, QStringLiteral("pAnalyte"));
  rotated = shapes();
  ASSERT_EQ(rotated.size(), 2u);
  EXPECT_EQ(rotated[1].color, platform::RGB(1, 1, 1));

  itype = 23;
  ititrant = 0;
  drawFrame(QStringLiteral("pTitrant"), 0, 14, QStringLiteral("pAnalyte"));
  rotated = shapes();
  ASSERT_EQ(rotated.size(), 1u);
  EXPECT_EQ(rotated[0].text, QStringLiteral("pAnalyte"));
  EXPECT_EQ(rotated[0].color, platform::RGB(1, 1, 1));
}

// ---- degenerate ranges

TEST_F(AxesYAxis, ZeroAndBrokenRangesDrawNothingNonFinite) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    int type;
    const char* ytitle;
    float miny, maxy;
  } cases[] = {{3, "pH", 0, 0},          {2, "Log C", 0, 0},   {3, "pH", 0, nan},
               {2, "Log C", 0, inf},     {3, "pH", 0, -4},     {33, "Volts", 1, 1},
               {35, "nE", 2, 2},         {36, "i, µA", 0, 0},  {36, "i, µA", 0, inf},
               {39, "Volts", nan, nan},  {1, "a", 0, 0},       {21, "Fraction", 0, 0},
               {35, "nE", -1e30f, 1e30f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    SCOPED_TRACE(c.maxy);
    itype = c.type;
    drawFrame(QString::fromLatin1(c.ytitle), c.miny, c.maxy);
    EXPECT_EQ(nonFinite(ops()), 0);
  }
  // A p axis over an empty range is drawn as the unit range 1 .. 0.
  itype = 3;
  drawFrame(QStringLiteral("pH"), 0, 0);
  EXPECT_EQ(leftLabels(), texts({"1", "0"}));
}

// ---- buffer-capacity labels

TEST_F(AxesYAxis, BufferCapacityLabelsOutsideOrInsideTheRightEdge) {
  platform::Graphics probe(10, 10);
  probe.setFontSize(textfontsize - 2);
  const double wTitle = probe.textWidth(QStringLiteral("W"));
  const double thTitle = probe.textHeight();
  probe.setFontSize(textfontsize - 4);
  const double dot = probe.textWidth(QStringLiteral("."));
  const double thSmall = probe.textHeight();

  for (float side : {1.0f, -1.0f}) {
    SCOPED_TRACE(side);
    platform::Graphics& g = canvas();
    axes4(g, QStringLiteral("Buffer capacity"), QStringLiteral("0.125"), side);
    const auto all = ofKind(ops(), DrawKind::Text);
    ASSERT_EQ(all.size(), 17u);  // 15 characters and two labels
    // The title column: each character centred one "W" beside the edge.
    for (int i = 0; i < 15; ++i) {
      EXPECT_NEAR((all[i].x1 + all[i].x2) / 2, xw(1) + side * wTitle, 0.01);
      EXPECT_NEAR(all[i].y1, yh(0.3f) + thTitle * (i + 1), 0.01);
    }
    EXPECT_EQ(all[0].text, QStringLiteral("B"));
    const DrawOp& zero = all[15];
    const DrawOp& top = all[16];
    EXPECT_EQ(zero.text, QStringLiteral("0.00"));
    EXPECT_EQ(top.text, QStringLiteral("0.125"));
    EXPECT_EQ(zero.fontSize, textfontsize - 4);
    if (side > 0) {
      EXPECT_NEAR(zero.x1, xw(1) + dot, 0.01);
      EXPECT_NEAR(top.x2, zero.x2, 0.01);
      EXPECT_NEAR(zero.y1, yh(1) + 0.25 * thSmall, 0.01);
      EXPECT_NEAR(top.y1, yh(0) - 0.25 * thSmall, 0.01);
    } else {
      EXPECT_NEAR(zero.x2, xw(1) - dot, 0.01);
      EXPECT_NEAR(top.x2, xw(1) - dot, 0.01);
      EXPECT_NEAR(zero.y1, yh(1) - 0.5 * thSmall, 0.01);
      EXPECT_NEAR(top.y1, yh(0) + thSmall, 0.01);
    }
    EXPECT_EQ(g.fontSize(), textfontsize);
  }
}

TEST_F(AxesYAxis, TraceLinesOfTheYAxisRoutines) {
  TraceCapture trace;
  track = true;
  itype = 33;
  drawFrame(QStringLiteral("Volts"), -1.5f, 1.5f);
  axes4(drawing(), QStringLiteral("Buffer capacity"), QStringLiteral("3.00"), -1);
  const QStringList expected = {
      QStringLiteral("Tracking on: Module1.axes, pH, Volts, 0, 14, -1.5, 1.5, "),
      QStringLiteral("Tracking on: Module1.axes2, pH, Volts, 0, 14, -1.5, 1.5, "),
      QStringLiteral("Tracking on: Module1.axes3, pH, Volts, 0, 14, -1.5, 1.5, "),
      QStringLiteral("Tracking on: Module1.axes4, Buffer capacity, 3.00, -1")};
  EXPECT_EQ(TraceCapture::lines(), expected);
}

}  // namespace
