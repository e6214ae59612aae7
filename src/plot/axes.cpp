// The plot frame and the x axis.

#include <cmath>

#include "chem/text.h"
#include "platform/graphics.h"
#include "platform/numtext.h"
#include "plot/axes_parts.h"
#include "plot/frame.h"
#include "plot/frameoptions.h"
#include "state/module1.h"

namespace Module1 {

namespace {

using plot::frame::kInk;

// Ticks per x unit for a range r; a narrow canvas gets half as many.
float ticksPerUnit(float r) {
  float h;
  if (r < 0.02f) h = 10000;
  else if (r < 0.05f) h = 5000;
  else if (r < 0.1f) h = 1000;
  else if (r < 0.2f) h = 500;
  else if (r < 0.5f) h = 200;
  else if (r < 1) h = 100;
  else if (r < 2) h = 50;
  else if (r < 5) h = 20;
  else if (r < 10) h = 10;
  else h = 1;
  if (canvaswidth <= 499) h *= 0.5f;
  return h;
}

// Labelled tick every `step` units out of n.
int tickStep(int n) {
  int step;
  if (n >= 2000) step = 500;
  else if (n >= 1000) step = 200;
  else if (n >= 750) step = 100;
  else if (n >= 500) step = 50;
  else if (n >= 200) step = 20;
  else if (n >= 100) step = 10;
  else if (n >= 50) step = 5;
  else if (n >= 20) step = 2;
  else step = 1;
  if (plot::frameOptions().doubleTickStep) step *= 2;
  return step;
}

// With activity corrections in any drawn series the x axis reads -log of the
// activity instead of a p value.
QString activityTitle(const QString& xtitle) {
  bool corrected = false;
  for (int i = 1; i <= no && i <= iDavies.upper(); ++i)
    if (iDavies(i) == 1) corrected = true;
  if (!corrected) return xtitle;
  if (xtitle == QLatin1String("pH")) return symbol_minus + QStringLiteral("log[H+]");
  if (xtitle == QLatin1String("pL")) return symbol_minus + QStringLiteral("log[L]");
  if (no2 >= 0 && no2 <= masterion.upper()) {
    const QString stem = masterStem(masterion(no2));
    if (xtitle == QStringLiteral("p") + stem)
      return symbol_minus + QStringLiteral("log[") + stem + QStringLiteral("]");
  }
  return xtitle;
}

}  // namespace

QString masterStem(const QString& ion) {
  const QString stem = formulaStem(ion);
  return stem.isEmpty() ? QStringLiteral("X") : stem;
}

void axes(platform::Graphics& g, const QString& xtitle, const QString& ytitle, float xFrom,
          float xTo, float yFrom, float yTo, const QString& y2title) {
  plot::frame::traceFrameCall("axes", xtitle, ytitle, xFrom, xTo, yFrom, yTo, y2title);
  g.setDrawingColor(kInk);
  g.setPenSize(plot::frame::framePen());

  g.drawLine(xw(0), yh(0), xw(1), yh(0));
  g.drawLine(xw(1), yh(0), xw(1), yh(1));
  g.drawLine(xw(1), yh(1), xw(0), yh(1));
  g.drawLine(xw(0), yh(1), xw(0), yh(0));

  if (btype) g.drawText(platform::Str(itype), textfontsize * 0.5, textfontsize);

  const QString title = activityTitle(xtitle);
  const double th = g.textHeight();
  subscript(g, title, static_cast<float>(xw(0.5f) - 0.5 * g.textWidth(title)),
            static_cast<float>(y0 + canvasheight - th * 0.25));

  // An empty x range has nothing to scale: label a unit range from its start,
  // which is also where the Solve marker measures from.
  if (xTo == xFrom) xTo = xFrom + 1.0f;
  const float h = ticksPerUnit(xTo - xFrom);
  const double first = platform::Round(static_cast<double>(xFrom) * h);
  const double last = platform::Round(static_cast<double>(xTo) * h);
  const double count = last - first;
  // Ranges that are not finite, or so wide that their tick count is not a
  // number of ticks anyone could draw, get the frame without ticks.
  const bool drawable = std::isfinite(first) && std::isfinite(last) &&
                        std::fabs(first) < 1e9 && std::fabs(last) < 1e9 && count > 0 &&
                        count <= 1e6;
  if (drawable) {
    const int n = static_cast<int>(count);
    const int step = tickStep(n);
    const int t = plot::frame::tickLength();
    const bool negate = xtitle.startsWith(QLatin1String("Log"));
    const bool fromRight = plot::frameOptions().potentialFromRight && IUPAC == 0 && icyclic == 0;
    const double labelY = yh(1) + th;

    auto tick = [&](double s) {
      const double x = xw(static_cast<float>(s / n));
      g.drawLine(x, yh(1), x, yh(1) - t);
      g.drawLine(x, yh(0), x, yh(0) + t);
      double value = (fromRight ? first + n - s : first + s) / h;
      if (negate) value = -value;
      const QString label = platform::Str(value);
      g.drawText(label, x - 0.5 * g.textWidth(label), labelY);
    };

    for (int s = 0; s <= n; s += step) {
      tick(s);
      // Few units: half-unit ticks between them, never past the last one.
      if (n < 5 && s + 0.5 <= n) tick(s + 0.5);
    }
  }

  axes2(g, title, ytitle, static_cast<float>(first), static_cast<float>(last), yFrom, yTo,
        y2title);

  g.setDrawingColor(kInk);
  g.setPenSize(plot::frame::framePen());
}

}  // namespace Module1
