#include "plot/dispatch.h"

#include "platform/graphics.h"
#include "plot/display.h"
#include "plot/display10.h"
#include "state/module1.h"

namespace plot {

void drawPlot(platform::Graphics& g) {
  const int t = Module1::itype;
  if (t >= 1 && t <= 10) Module1::display(g);
  else if (t >= 11 && t <= 19) Module1::display10(g);
}

}  // namespace plot
