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

bool TitrationDrawer::draw(const TitrationPoint& a, TitrationPoint& b) {
  double xa = a.x, ya = a.y;
  const double xaSwept = a.x, xbSwept = b.x;
  if (!clipTitration(xa, ya, b.x, b.y, range_) || !finite4(xa, ya, b.x, b.y)) return false;
  if (!shown_) return true;
  const double u0 = xa / range_, u1 = b.x / range_;
  boxSegment(curve_, u0, 1 - ya / yTop_, u1, 1 - b.y / yTop_);
  if (fractions_ == nullptr) return true;
  if (ends_ == FractionEnds::AsSwept) {
    for (int j = 0; j <= n_; ++j)
      boxSegment((*fractions_)[static_cast<size_t>(j)], u0, 1 - a.fractions[static_cast<size_t>(j)], u1,
                 1 - b.fractions[static_cast<size_t>(j)]);
    return true;
  }
  // An end moved onto the edge of the range takes the fractions of that
  // point of the segment, as y does, not those of a point off the plot.
  const double span = xbSwept - xaSwept;
  const double sa = span != 0 ? (xa - xaSwept) / span : 0;
  const double sb = span != 0 ? (b.x - xaSwept) / span : 1;
  auto line = [&](Curve& c, double was, double now) {
    boxSegment(c, u0, 1 - (was + (now - was) * sa), u1, 1 - (was + (now - was) * sb));
  };
  for (int j = 0; j <= n_; ++j)
    line((*fractions_)[static_cast<size_t>(j)], a.fractions[static_cast<size_t>(j)],
         b.fractions[static_cast<size_t>(j)]);
  if (extra_ != nullptr) line(*extra_, a.extra, b.extra);
  return true;
}

void stackKey(platform::Graphics& g, double concentration, platform::Color colour, int row) {
  const QString key = platform::Format(concentration, QStringLiteral("#.00e")) + QStringLiteral(" M   ");
  g.setDrawingColor(colour);
  g.drawText(key, Module1::xw(1) - g.textWidth(key), Module1::yh(1) - row * g.textHeight());
}

}  // namespace plot
