// The species sweep on its own, through the recording Graphics: where its
// curves break, which segments a step leaves out, and the merged form of a
// fine sweep (slots, the join rule, the segment in from the axis' start).

#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics.h"
#include "plot/metrics.h"
#include "plot/sweep.h"
#include "state/module1.h"
#include "support/renderer.h"

using namespace Module1;

namespace {

class SpeciesSweepTest : public testing_support::RendererTest {
 protected:
  // Canvas point of box fractions (u across, v down).
  static double px(double u) { return xw(static_cast<float>(u)); }
  static double py(double v) { return yh(static_cast<float>(v)); }
  static bool passes(const std::vector<platform::DrawOp>& ops, int slot, double u, double v) {
    return RendererTest::passes(ops, kolorAt(slot), px(u), py(v));
  }
};

TEST_F(SpeciesSweepTest, StepsWithoutValuesBreakTheCurvesAndSkippedSegmentsStillStartTheNext) {
  // Steps 0..6 across the box. Species 0 lies at 0.5, species 1 falls
  // from 0 to 1. Step 2 has no values; species 1's segment into step 5 is
  // left out.
  platform::Graphics g(canvaswidth, canvasheight);
  g.setPenSize(linethickness * pf);
  g.startRecording();
  plot::SpeciesSweepOf<2> sweep({0, 6, 1, 0, 6}, plot::Join::Plain);
  sweep.series(1, [](int k, double, double* v, unsigned& skip) {
    if (k == 2) return false;
    v[0] = 0.5;
    v[1] = k / 6.0;
    if (k == 5) skip |= 1u << 1;
    return true;
  });
  sweep.flush(g);
  const std::vector<platform::DrawOp> ops = g.ops();

  struct Case {
    int slot;
    double u, v;
    bool drawn;
    const char* why;
  } cases[] = {
      {0, 1 / 12.0, 0.5, true, "step 0 to 1"},
      {0, 3 / 12.0, 0.5, false, "into the step without values"},
      {0, 5 / 12.0, 0.5, false, "out of the step without values"},
      {0, 7 / 12.0, 0.5, true, "step 3 to 4"},
      {1, 1 / 12.0, 1 / 12.0, true, "species 1, step 0 to 1"},
      {1, 9 / 12.0, 9 / 12.0, false, "the skipped segment into step 5"},
      {1, 11 / 12.0, 11 / 12.0, true, "from the skipped step on"},
  };
  for (const Case& c : cases) EXPECT_EQ(passes(ops, c.slot, c.u, c.v), c.drawn) << c.why;
}

TEST_F(SpeciesSweepTest, MergedSeriesJoinsByItsRuleInTheSlotsPastTheOffset) {
  // 200 steps over 0..2 from -0.5: species 0 (drawn in slot 1) runs level
  // at 0.25 and drops below the box past x = 1, where it leaves off.
  platform::Graphics g(canvaswidth, canvasheight);
  g.setPenSize(linethickness * pf);
  g.startRecording();
  const double from = -0.5, span = 2.5;
  plot::SpeciesSweepOf<3> sweep({0, 200, 100, from, span}, plot::Join::WhileInside);
  sweep.mergedSeries(0, 1, [](float x, auto& v) { v[0] = x <= 1 ? 0.25 : 1.5; });
  sweep.flush(g);
  const std::vector<platform::DrawOp> ops = g.ops();

  EXPECT_TRUE(curveLines(ops, kolorAt(0)).empty()) << "nothing in slot 0";
  // The level part is one merged line, from the axis' start to x = 1.
  const std::vector<platform::DrawOp> lines = curveLines(ops, kolorAt(1));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0].x1, px(0), 1e-9);
  EXPECT_NEAR(lines[0].x2, px((1 - from) / span), 0.01);
  EXPECT_NEAR(lines[0].y1, py(0.25), 0.01);
  EXPECT_NEAR(lines[0].y2, py(0.25), 0.01);
}

}  // namespace
