// Labels of the buffer-capacity scale beside the box's right edge: its title
// as a column of characters and the two end values. No ticks, no line.

#include "platform/graphics.h"
#include "platform/numtext.h"
#include "platform/system.h"
#include "plot/axes_parts.h"
#include "plot/frame.h"
#include "state/module1.h"

namespace Module1 {

void axes4(platform::Graphics& g, const QString& title, const QString& maxlabel, float side) {
  if (track)
    platform::trace(QStringLiteral("Tracking on: Module1.axes4, ") + title + QStringLiteral(", ") +
                    maxlabel + QStringLiteral(", ") + platform::Str(side));

  plot::frame::setFontSize(g, textfontsize - 2.0 * pf);
  const double column = xw(1) + g.textWidth(QStringLiteral("W")) * side;
  const double th = g.textHeight();
  for (int i = 1; i <= title.size(); ++i) {
    const QString ch = title.mid(i - 1, 1);
    g.drawText(ch, column - 0.5 * g.textWidth(ch), yh(0.3f) + th * i);
  }

  plot::frame::setFontSize(g, textfontsize - 4.0 * pf);
  const float dot = static_cast<float>(g.textWidth(QStringLiteral(".")) * side);
  const double small = g.textHeight();
  const QString zero = QStringLiteral("0.00");
  if (dot < 0) {
    // Inside the box: both labels end one "." width left of the edge.
    g.drawText(zero, xw(1) + dot - g.textWidth(zero), yh(1) - 0.5 * small);
    g.drawText(maxlabel, xw(1) + dot - g.textWidth(maxlabel), yh(0) + small);
  } else {
    // Outside: both labels end where "0.00" ends.
    g.drawText(zero, xw(1) + dot, yh(1) + 0.25 * small);
    g.drawText(maxlabel, xw(1) + dot + g.textWidth(zero) - g.textWidth(maxlabel),
               yh(0) - 0.25 * small);
  }
  plot::frame::setFontSize(g, textfontsize);
}

}  // namespace Module1
