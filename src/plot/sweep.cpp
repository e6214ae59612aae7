#include "plot/sweep.h"

#include <cmath>

#include "platform/graphics.h"
#include "platform/numtext.h"
#include "platform/system.h"
#include "state/module1.h"

namespace plot {

std::optional<SweepSteps> sweepSteps(double from, double to, double perUnit) {
  const double a = std::trunc(from * perUnit);
  const double b = std::floor(to * perUnit);
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(perUnit) || !(perUnit > 0)) return std::nullopt;
  // Checked as doubles before they are made integers: a span beyond the
  // limit also stays out of the 64-bit conversion.
  if (b - a + 1 > static_cast<double>(kMaxSweepSteps)) return std::nullopt;
  if (std::fabs(a) > 1e15 || std::fabs(b) > 1e15) return std::nullopt;
  SweepSteps s;
  s.first = static_cast<long long>(a);
  s.last = static_cast<long long>(b);
  return s;
}

bool drawableRange(double from, double to) {
  return std::isfinite(from) && std::isfinite(to) && std::fabs(to - from) <= static_cast<double>(kMaxSweepSteps);
}

void startRenderer(platform::Graphics& g, const char* name) {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: ") + QLatin1String(name));
  g.setPenSize(linethickness * pf);
  g.setFontSize(textfontsize);
  w0 = canvaswidth;
  h0 = canvasheight;
}

void stackKey(platform::Graphics& g, double concentration, platform::Color colour, int row) {
  const QString key = platform::Format(concentration, QStringLiteral("#.00e")) + QStringLiteral(" M   ");
  g.setDrawingColor(colour);
  g.drawText(key, Module1::xw(1) - g.textWidth(key), Module1::yh(1) - row * g.textHeight());
}

}  // namespace plot
