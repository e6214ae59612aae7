// The plot title of each family and the Solve result above the plot box.

#include <gtest/gtest.h>

#include "frame_probe.h"

using namespace Module1;
using namespace frame_probe;

namespace {

class PlotTitle : public FrameTest {
 protected:
  void drawFrame(float lo, float hi) {
    minx = lo;
    maxx = hi;
    axes(canvas(), QStringLiteral("pH"), QStringLiteral("Log C"), lo, hi, 0, 9, QString());
  }
  // The last vertical line spanning the whole box: the marker (the box's
  // own right side comes first).
  const DrawOp* markerLine() const {
    const DrawOp* found = nullptr;
    for (const DrawOp& o : ops())
      if (o.kind == DrawKind::Line && o.x1 == o.x2 && o.y1 == yh(0) && o.y2 == yh(1) &&
          o.x1 != xw(1))
        found = &o;
    return found;
  }
  std::vector<DrawOp> markerTexts() const {
    std::vector<DrawOp> out;
    for (const DrawOp& o : ofKind(ops(), DrawKind::Text))
      if (std::fabs(o.y1 - (yh(0) - th() / 5)) < 0.01) out.push_back(o);
    return out;
  }
};

TEST_F(PlotTitle, EachFamilyDrawsItsOwnTitleRightAlignedAtTheTop) {
  const char* titles[] = {"Acid", "Metal", "Master", "Redox", "Precipitation", "Titration",
                          "Cyclic", "Pourbaix"};
  for (int k = 0; k <= 7; ++k) mytitle(k) = QString::fromLatin1(titles[k]);
  const std::pair<int, const char*> cases[] = {
      {1, "Acid"},      {10, "Acid"},          {14, "Metal"},     {22, "Master"},
      {28, "Master"},   {23, "Precipitation"}, {31, "Redox"},     {35, "Redox"},
      {34, "Titration"}, {40, "Titration"},     {36, "Cyclic"},    {39, "Pourbaix"},
      {0, ""},          {20, ""},              {29, ""},          {30, ""},
      {41, ""}};
  for (auto [type, title] : cases) {
    SCOPED_TRACE(type);
    itype = type;
    drawFrame(0, 14);
    const auto line = formulaOps(ops(), 0.95 * th(), th());
    QString read;
    for (const DrawOp& o : line) read += o.text;
    EXPECT_EQ(read, QString::fromLatin1(title));
    if (!line.empty()) {
      EXPECT_NEAR(line.back().x2, xw(1), 1.0);
      EXPECT_EQ(line.back().color, platform::RGB(1, 1, 1));
    }
  }
}

struct MarkerCase {
  const char* value;
  float lo, hi;
  float u;
  const char* label;
};

TEST_F(PlotTitle, SolveMarkerStandsAtTheValueWithItsText) {
  const MarkerCase cases[] = {
      {"7", 0, 14, 0.5f, "7.000"},
      {"-1.5", -2, 12, 1.0f / 28, "-1.500"},
      {"6.99872", 0, 14, 6.99872f / 14, "6.999"},
      {"no number", 0, 14, 0, "0.000"},
      {"3.5", 3, 3, 0.5f, "3.500"},  // empty range: measured on a unit range
  };
  itype = 7;
  icursor = 1;
  for (const MarkerCase& c : cases) {
    SCOPED_TRACE(c.value);
    cursor_pos = QString::fromLatin1(c.value);
    drawFrame(c.lo, c.hi);
    const DrawOp* line = markerLine();
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(line->x1, xw(c.u), 0.01);
    EXPECT_DOUBLE_EQ(line->pen, linethickness * pf * 0.5);
    const auto texts = markerTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QString::fromLatin1(c.label));
    EXPECT_NEAR((texts[0].x1 + texts[0].x2) / 2, line->x1, 0.01);
    EXPECT_EQ(nonFinite(ops()), 0);
  }
}

TEST_F(PlotTitle, SolverMessageAndUnplaceableValues) {
  itype = 5;
  icursor = 2;
  cursor_pos = QStringLiteral(" No answer found.");
  drawFrame(0, 14);
  auto texts = markerTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, cursor_pos);
  EXPECT_NEAR(texts[0].x1, xw(0), 0.01);
  EXPECT_EQ(markerLine(), nullptr);

  // A value beyond Single has no place on the plot: nothing is drawn.
  icursor = 1;
  cursor_pos = QStringLiteral("1e999");
  drawFrame(0, 14);
  EXPECT_EQ(markerLine(), nullptr);
  EXPECT_TRUE(markerTexts().empty());
  EXPECT_EQ(nonFinite(ops()), 0);

  icursor = 0;
  cursor_pos = QStringLiteral("7");
  drawFrame(0, 14);
  EXPECT_EQ(markerLine(), nullptr);
  EXPECT_TRUE(markerTexts().empty());
}

}  // namespace
