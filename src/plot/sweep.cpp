#include "plot/sweep.h"

#include "platform/graphics.h"
#include "platform/numtext.h"
#include "state/module1.h"

namespace plot {

std::array<Curve, kSpeciesSlots> speciesCurves() {
  std::array<Curve, kSpeciesSlots> curves;
  for (int i = 0; i < kSpeciesSlots; ++i) curves[static_cast<size_t>(i)].setColour(Module1::kolorAt(i));
  return curves;
}

void stackKey(platform::Graphics& g, double concentration, platform::Color colour, int row) {
  const QString key = platform::Format(concentration, QStringLiteral("#.00e")) + QStringLiteral(" M   ");
  g.setDrawingColor(colour);
  g.drawText(key, Module1::xw(1) - g.textWidth(key), Module1::yh(1) - row * g.textHeight());
}

}  // namespace plot
