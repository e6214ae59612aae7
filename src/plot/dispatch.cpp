#include "plot/dispatch.h"

#include "plot/families.h"
#include "state/module1.h"

namespace plot {

void drawPlot(platform::Graphics& g) {
  const DrawRow row = paintDrawing(Module1::itype);
  if (row.what == Drawing::Plot && row.renderer != nullptr) row.renderer(g);
}

}  // namespace plot
