#include "plot/dispatch.h"

#include "platform/graphics.h"
#include "plot/display.h"
#include "state/module1.h"

namespace plot {

void drawPlot(platform::Graphics& g) {
  const int t = Module1::itype;
  if (t >= 1 && t <= 10) Module1::display(g);
}

}  // namespace plot
