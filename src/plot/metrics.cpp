#include "plot/metrics.h"

#include <algorithm>
#include <cmath>

#include "platform/numtext.h"
#include "state/module1.h"

namespace plot {

int textFontSize(int bord, float pf, int ifont) {
  const double size = platform::Round(bord * 0.5) + static_cast<double>(pf) * ifont;
  // A text size below 1 cannot be drawn: very small canvases and the
  // smallest font step still get readable text.
  return std::max(1, static_cast<int>(std::trunc(size)));
}

void setCanvasMetrics(int width, int height) {
  using namespace Module1;
  canvaswidth = width;
  canvasheight = height;
  bord = std::min(canvaswidth, canvasheight) / 20;
  textfontsize = textFontSize(bord, pf, ifont);
}

}  // namespace plot
