// The indicator's colour-change band behind a titration curve.

#include <algorithm>
#include <cmath>

#include "chem/single.h"
#include "platform/graphics.h"
#include "platform/numtext.h"
#include "platform/system.h"
#include "plot/axes_parts.h"
#include "plot/frame.h"
#include "plot/frameoptions.h"
#include "state/module1.h"

namespace Module1 {

void indicator(platform::Graphics& g) {
  if (track) platform::trace(QStringLiteral("Tracking on: Module1.indicator ") + platform::Str(ind));

  if (ind != 1) {
    g.setDrawingColor(platform::RGB(255, 255, 255));
    g.fillRectangle(0, 0, canvaswidth, canvasheight);
    g.setDrawingColor(plot::frame::kInk);
    return;
  }

  // One band per family of titrations; a plot type without a slot has no band.
  const plot::FrameOptions& options = plot::frameOptions();
  const int slot = options.indicatorSlot;
  if (slot < 0 || slot > ndicator.upper()) return;
  const double half = options.indicatorHalfWidth;
  const double centre = ndicator(slot);
  const double range = static_cast<double>(maxy) - miny;
  if (range == 0 || !std::isfinite(range)) return;
  // An edge a million box heights away is as good as any further one (the
  // canvas clips it), and stays a finite pixel however far the centre lies.
  constexpr double kFarOut = 1e6;
  auto height = [&](double v) {
    return yh(static_cast<float>(std::clamp(1.0 - (v - miny) / range, -kFarOut, kFarOut)));
  };
  const double upper = height(centre + half);
  const double lower = height(centre - half);
  const double top = std::min(upper, lower);

  g.setPenSize(1);
  g.setDrawingColor(platform::RGB(255, 255, 150));
  g.fillRectangle(xw(0) + 1, top, xw(1) - (xw(0) + 1), std::fabs(lower - upper) + 1);
  g.setDrawingColor(plot::frame::kInk);
  g.drawLine(xw(0), upper, xw(1), upper);
  g.drawLine(xw(0), lower, xw(1), lower);
  g.setPenSize(linethickness * static_cast<double>(pf));
}

bool indicatorPlaceable(double centre) {
  const double half = plot::frameOptions().indicatorHalfWidth;
  const float low = chem::toSingle(centre - half), high = chem::toSingle(centre + half);
  return std::isfinite(low) && std::isfinite(high) && low < high;
}

}  // namespace Module1
