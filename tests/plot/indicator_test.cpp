// The indicator's colour-change band.

#include <gtest/gtest.h>

#include "frame_probe.h"

using namespace Module1;
using namespace frame_probe;

namespace {

class Indicator : public FrameTest {
 protected:
  double height(double v) const { return yh(static_cast<float>(1.0 - (v - miny) / (maxy - miny))); }
};

struct BandCase {
  const char* what;
  int type;
  int slot;
  float centre;
  float lo, hi;
  double half;
};

TEST_F(Indicator, BandAroundTheSlotsCentreWithItsTwoLines) {
  const BandCase cases[] = {
      {"acid-base titration", 3, 0, 8.5f, 0, 14, 1.0},
      {"type 10 reads the metal-ligand slot", 10, 1, 9, 0, 14, 1.0},
      {"redox titration: half width 0.05916 V", 33, 3, 0.5f, -1, 1, 0.05916},
  };
  ind = 1;
  for (const BandCase& c : cases) {
    SCOPED_TRACE(c.what);
    itype = c.type;
    ndicator.fill(3);
    ndicator(c.slot) = c.centre;
    miny = c.lo;
    maxy = c.hi;
    platform::Graphics& g = canvas();
    indicator(g);
    const double top = height(c.centre + c.half);
    const double bottom = height(c.centre - c.half);
    const auto rects = ofKind(ops(), DrawKind::Rect);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].color, platform::RGB(255, 255, 150));
    EXPECT_NEAR(rects[0].x1, xw(0) + 1, 0.01);
    EXPECT_NEAR(rects[0].x2, xw(1) - xw(0) - 1, 0.01);  // width
    EXPECT_NEAR(rects[0].y1, top, 0.01);
    EXPECT_NEAR(rects[0].y2, bottom - top + 1, 0.01);  // one pixel taller than the band
    const auto lines = ofKind(ops(), DrawKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    for (const DrawOp& l : lines) {
      EXPECT_EQ(l.color, platform::RGB(1, 1, 1));
      EXPECT_NEAR(l.x1, xw(0), 0.01);
      EXPECT_NEAR(l.x2, xw(1), 0.01);
      EXPECT_EQ(l.pen, 1);
    }
    EXPECT_NEAR(lines[0].y1, top, 0.01);
    EXPECT_NEAR(lines[1].y1, bottom, 0.01);
    EXPECT_DOUBLE_EQ(g.penSize(), linethickness * pf);
  }
}

TEST_F(Indicator, AnyOtherSettingWipesTheCanvasWhite) {
  for (int setting : {0, 2}) {
    SCOPED_TRACE(setting);
    ind = setting;
    itype = 3;
    platform::Graphics& g = canvas();
    indicator(g);
    ASSERT_EQ(ops().size(), 1u);
    const DrawOp& r = ops()[0];
    EXPECT_EQ(r.kind, DrawKind::Rect);
    EXPECT_EQ(r.color, platform::RGB(255, 255, 255));
    EXPECT_EQ(r.x1, 0);
    EXPECT_EQ(r.y1, 0);
    EXPECT_EQ(r.x2, canvaswidth);
    EXPECT_EQ(r.y2, canvasheight);
    EXPECT_EQ(g.drawingColor(), platform::RGB(1, 1, 1));
  }
}

TEST_F(Indicator, NoBandWithoutASlotOrARange) {
  ind = 1;
  miny = 0;
  maxy = 14;
  itype = 55;  // no slot: a stale menu state must not reach past the table
  EXPECT_NO_THROW(indicator(canvas()));
  EXPECT_TRUE(ops().empty());

  itype = 3;
  miny = maxy = 7;
  indicator(canvas());
  EXPECT_TRUE(ops().empty());
}

TEST_F(Indicator, TraceLine) {
  TraceCapture trace;
  ind = 1;
  itype = 3;
  maxy = 14;
  indicator(canvas());
  EXPECT_TRUE(TraceCapture::lines().isEmpty());
  track = true;
  indicator(canvas());
  EXPECT_EQ(TraceCapture::lines(), QStringList{QStringLiteral("Tracking on: Module1.indicator 1")});
}

}  // namespace
