#include "plot/axes_parts.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics.h"
#include "platform/numtext.h"
#include "platform/system.h"
#include "plot/frame.h"
#include "plot/frameoptions.h"
#include "state/module1.h"

namespace plot::frame {

int tickLength() { return static_cast<int>(std::trunc(5.0 * Module1::pf)); }

double framePen() { return Module1::linethickness * static_cast<double>(Module1::pf) * 0.5; }

void setFontSize(platform::Graphics& g, double size) { g.setFontSize(std::max(1.0, size)); }

double canvasRight() { return static_cast<double>(Module1::x0) + Module1::canvaswidth; }

void legendEntry(platform::Graphics& g, const QString& text, double x, double y) {
  const double left = Module1::x0;
  const double right = canvasRight();
  const double size = g.fontSize();
  auto room = [&] { return right - left - g.textWidth(QStringLiteral(" ")); };
  double width = Module1::formulaWidth(g, text);
  while (width > room() && g.fontSize() > 1) {
    setFontSize(g, std::min(g.fontSize() - 1, std::floor(g.fontSize() * room() / width)));
    width = Module1::formulaWidth(g, text);
  }
  if (x + width > right) x = right - g.textWidth(QStringLiteral(" ")) - width;
  x = std::max(x, left);
  Module1::subscript(g, text, static_cast<float>(x), static_cast<float>(y));
  if (g.fontSize() != size) g.setFontSize(size);
}

void marginTitle(platform::Graphics& g, const QString& title, double y) {
  const double left = Module1::x0;
  // Clear of the box's edge by its pen's width beyond the pen's own half.
  const double room = Module1::xw(0) - 1.5 * framePen() - left;
  const QString spaced = QStringLiteral(" ") + title;
  if (g.textWidth(spaced) <= room) {
    g.drawText(spaced, left, y);
    return;
  }
  const double size = g.fontSize();
  double width = g.textWidth(title);
  while (width > room && g.fontSize() > 1) {
    setFontSize(g, std::min(g.fontSize() - 1, std::floor(g.fontSize() * room / width)));
    width = g.textWidth(title);
  }
  g.drawText(title, left, y);
  if (g.fontSize() != size) g.setFontSize(size);
}

void traceFrameCall(const char* routine, const QString& xtitle, const QString& ytitle,
                    float minx, float maxx, float miny, float maxy, const QString& y2title) {
  if (!Module1::track) return;
  const QString sep = QStringLiteral(", ");
  platform::trace(QStringLiteral("Tracking on: Module1.") + QLatin1String(routine) + sep + xtitle +
                  sep + ytitle + sep + platform::Str(minx) + sep + platform::Str(maxx) + sep +
                  platform::Str(miny) + sep + platform::Str(maxy) + sep + y2title);
}

namespace {

QString fractionLabel(int k) { return platform::Format(1.0 - k / 10.0, QStringLiteral("0.0")); }

}  // namespace

void rightFractionScale(platform::Graphics& g) {
  using Module1::xw;
  using Module1::yh;
  const int t = tickLength();
  for (int k = 0; k <= 10; ++k) {
    const double y = yh(k / 10.0f);
    g.drawLine(xw(1), y, xw(1) - t, y);
    g.drawText(QStringLiteral(" ") + fractionLabel(k), xw(1), y + 0.25 * g.textHeight());
  }
}

void leftFractionScale(platform::Graphics& g) {
  using Module1::xw;
  using Module1::yh;
  const int t = tickLength();
  g.setDrawingColor(kInk);
  for (int k = 0; k <= 10; ++k) {
    const double y = yh(k / 10.0f);
    g.drawLine(xw(0), y, xw(0) + t, y);
    g.drawLine(xw(1), y, xw(1) - t, y);
    const QString label = fractionLabel(k);
    g.drawText(label, xw(0) - g.textWidth(label + QStringLiteral(" ")), y + 0.25 * g.textHeight());
  }
}

void titleAndMarker(platform::Graphics& g) {
  using Module1::xw;
  using Module1::yh;
  g.setDrawingColor(kInk);

  const int slot = frameOptions().titleSlot;
  if (slot >= 0 && slot <= Module1::mytitle.upper()) {
    const QString& title = Module1::mytitle(slot);
    if (!title.isEmpty())
      Module1::subscript(g, title, xw(1) - static_cast<float>(g.textWidth(title)),
                         static_cast<float>(Module1::y0 + 0.95 * g.textHeight()));
  }

  if (Module1::icursor == 1) {
    const double v = platform::Val(Module1::cursor_pos);
    float span = Module1::maxx - Module1::minx;
    // An empty x range has no scale to place the value on: measure it on a
    // unit range from minx, as the x axis labels it.
    if (span == 0.0f) span = 1.0f;
    const float u = static_cast<float>((v - Module1::minx) / span);
    const double x = xw(u);
    // A value too large for Single (or a broken range) has no place on the plot.
    if (!std::isfinite(x)) return;
    g.setPenSize(framePen());
    g.drawLine(x, yh(0), x, yh(1));
    const QString label = platform::Format(v, QStringLiteral("-0.000"));
    g.drawText(label, x - 0.5 * g.textWidth(label), yh(0) - g.textHeight() / 5.0);
  } else if (Module1::icursor == 2) {
    g.drawText(Module1::cursor_pos, xw(0), yh(0) - g.textHeight() / 5.0);
  }
}

}  // namespace plot::frame
