#include <gtest/gtest.h>

#include "plot/metrics.h"
#include "state/module1.h"
#include "support/fixture.h"

namespace {

class CanvasMetrics : public testing_support::TarvoTest {};

TEST_F(CanvasMetrics, TextSizeFromBorderScaleAndStep) {
  struct Case {
    int bord;
    float pf;
    int ifont;
    int size;
  };
  const Case cases[] = {
      {38, 1.0f, 4, 23},  {38, 1.0f, 0, 19},  {38, 1.0f, -4, 15},  // 1024 x 768 on screen
      {24, 1.0f, 4, 16},                                           // 640 x 480
      {39, 1.0f, 0, 20},  {37, 1.0f, -2, 17},                      // odd borders: halves round away from zero
      {25, 0.5f, -2, 12}, {25, 4.0f, 4, 29},                       // saving scales 1/2 and 4
      {3, 0.5f, -4, 1},   {1, 1.0f, -4, 1},   {0, 1.0f, 0, 1},     // never below 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "bord " << c.bord << ", pf " << c.pf << ", ifont " << c.ifont);
    EXPECT_EQ(plot::textFontSize(c.bord, c.pf, c.ifont), c.size);
    // The canvas metrics compute the same size from a canvas of that border.
    Module1::pf = c.pf;
    Module1::ifont = c.ifont;
    plot::setCanvasMetrics(20 * c.bord + 19, 20 * c.bord + 5);
    EXPECT_EQ(Module1::bord, c.bord);
    EXPECT_EQ(Module1::textfontsize, c.size);
  }
}

}  // namespace
