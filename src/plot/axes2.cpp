// The y side of p and log-concentration plots; every other y axis is drawn
// by axes3. Ends with the plot title and the Solve result.

#include <cmath>

#include "platform/graphics.h"
#include "platform/numtext.h"
#include "plot/axes_parts.h"
#include "plot/frame.h"
#include "plot/frameoptions.h"
#include "state/module1.h"

namespace Module1 {

namespace {

using plot::frame::kInk;

// A p or log axis over 0..maxy. A zero range is drawn as a unit range; a
// range that is negative or not finite gets no ticks.
float tickRange(float maxy) { return maxy == 0.0f ? 1.0f : maxy; }

bool anyCorrectedSeries() {
  for (int i = 1; i <= no && i <= iDavies.upper(); ++i)
    if (iDavies(i) == 1) return true;
  return false;
}

// p scale: maxy at the top down to 0 at the bottom, with the legend and the
// right fraction scale when the renderer widened the right margin.
void pAxis(platform::Graphics& g, const QString& xtitle, QString ytitle, float minx, float maxx,
           float miny, float maxy, const QString& y2title) {
  const int t = plot::frame::tickLength();
  const plot::FrameOptions& options = plot::frameOptions();

  if (options.yAxis == plot::FrameOptions::YAxis::Precipitation) {
    // The precipitation titrations name both of their p scales with rotated titles.
    axes3(g, xtitle, ytitle, minx, maxx, miny, maxy, y2title);
  } else {
    if (ytitle.compare(QLatin1String("pH"), Qt::CaseInsensitive) == 0 && anyCorrectedSeries())
      ytitle = symbol_minus + QStringLiteral("log[H+]");
    if (ytitle == symbol_minus + QStringLiteral("log[H+]")) {
      plot::frame::setFontSize(g, textfontsize - 2);
      subscript(g, ytitle, x0, static_cast<float>(yh(0.5f) + 1.25 * g.textHeight()));
      plot::frame::setFontSize(g, textfontsize);
    } else {
      subscript(g, QStringLiteral(" ") + ytitle, x0,
                static_cast<float>(yh(0.5f) + 1.25 * g.textHeight()));
    }
  }

  int step = 1;
  if (maxy > 30) step = 5;
  if (maxy > 60) step = 10;
  const float top = tickRange(maxy);
  if (std::isfinite(top) && top / step <= plot::frame::kMaxTicks) {
    const double th = g.textHeight();
    for (int s = 0; s <= top; s += step) {
      const double y = yh(s / top);
      g.drawLine(xw(0), y, xw(0) + t, y);
      if (ibord == 3) g.drawLine(xw(1), y, xw(1) - t, y);
      const QString label = platform::Str(top - s);
      g.drawText(label, xw(0) - g.textWidth(label + QStringLiteral(" ")), y + 0.25 * th);
    }
  }

  if (ibord < 4) return;

  // Widened right margin: the species legend of a titration that also
  // shows its fractions, and their 0..1 scale.
  const double th = g.textHeight();
  const double right = plot::frame::canvasRight();
  const int last = (no >= 0 && no <= nK.upper()) ? nK(no) : -1;
  for (int j = 0; j <= last; ++j) {
    g.setDrawingColor(kolorAt(j));
    const QString entry = y2title + platform::Str(j);
    plot::frame::legendEntry(g, entry, static_cast<float>(right - g.textWidth(entry + QStringLiteral(" "))),
                             static_cast<float>(yh(0.5f) + th * (2 * j + 0.25 - last)));
  }
  g.setDrawingColor(kInk);
  // The metal bound to a buffer or second ligand has its own row, in the
  // types that have such a buffer.
  if (options.bufferRow && last >= 0 && F0prime(no) > 1) {
    const int J = last + 1;
    subscript(g, y2title,
              static_cast<float>(right - g.textWidth(y2title + QStringLiteral("B  "))),
              static_cast<float>(yh(0.5f) + th * (2 * J + 0.25 - last)));
    subscript(g, QStringLiteral("B"), static_cast<float>(right - g.textWidth(QStringLiteral("B  "))),
              static_cast<float>(yh(0.5f) + th * (2 * J + 0.5 - last)));
  }
  plot::frame::rightFractionScale(g);
}

// Log-concentration scale: 0 at the top down to -maxy at the bottom, with
// the species legend of the master-ion and redox families.
void logAxis(platform::Graphics& g, const QString& ytitle, float maxy) {
  const int t = plot::frame::tickLength();
  const double th = g.textHeight();
  g.drawText(QStringLiteral(" ") + ytitle, x0, yh(0.5f) + 0.25 * th);

  const float bottom = tickRange(maxy);
  if (std::isfinite(bottom) && bottom <= plot::frame::kMaxTicks) {
    for (int s = 0; s <= bottom; ++s) {
      const double y = yh(s / bottom);
      g.drawLine(xw(0), y, xw(0) + t, y);
      g.drawLine(xw(1), y, xw(1) - t, y);
      const QString label = platform::Str(-s);
      g.drawText(label, xw(0) - g.textWidth(label + QStringLiteral(" ")), y + 0.25 * th);
    }
  }

  using LogLegend = plot::FrameOptions::LogLegend;
  const LogLegend legend = plot::frameOptions().logLegend;
  if (legend == LogLegend::None) return;
  auto row = [&](int r) { return static_cast<float>(yh(0) + th * (1 + 1.5 * r)); };
  int r0 = 0;
  if (legend == LogLegend::MasterIonThenSpecies) {
    if (no >= 0 && no <= masterion.upper())
      plot::frame::legendEntry(g, QStringLiteral(" ") + masterion(no), xw(1), row(0));
    r0 = 1;
  }
  for (int i = 1; i <= no && i <= nK.upper(); ++i) {
    for (int j = 0; j <= nK(i); ++j) {
      g.setDrawingColor(kolorAt(j));
      const QString name = j <= speciesname.upper(0) ? speciesname(j, i) : QString();
      plot::frame::legendEntry(g, QStringLiteral(" ") + name, xw(1), row(j + r0));
    }
    r0 += nK(i) + 1;
    if (constantspeciesvalue(i) > 0) {
      g.setDrawingColor(kolorAt(nK(i) + 1));
      plot::frame::legendEntry(g, QStringLiteral(" ") + constantspeciesname(i), xw(1), row(r0));
      r0 += 1;
    }
    r0 += 1;
  }
}

}  // namespace

void axes2(platform::Graphics& g, const QString& xtitle, const QString& ytitle, float xFrom,
           float xTo, float yFrom, float yTo, const QString& y2title) {
  plot::frame::traceFrameCall("axes2", xtitle, ytitle, xFrom, xTo, yFrom, yTo, y2title);
  const QChar kind = ytitle.isEmpty() ? QChar() : ytitle.at(0).toLower();
  if (kind == QLatin1Char('p'))
    pAxis(g, xtitle, ytitle, xFrom, xTo, yFrom, yTo, y2title);
  else if (kind == QLatin1Char('l'))
    logAxis(g, ytitle, yTo);
  else
    axes3(g, xtitle, ytitle, xFrom, xTo, yFrom, yTo, y2title);
  plot::frame::titleAndMarker(g);
}

}  // namespace Module1
