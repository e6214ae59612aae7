#include "plot/dispatch.h"

#include "platform/graphics.h"
#include "state/module1.h"

namespace plot {

void drawPlot(platform::Graphics& g) {
  (void)g;
  switch (Module1::itype) {
    default:
      break;
  }
}

}  // namespace plot
