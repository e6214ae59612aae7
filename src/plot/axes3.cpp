// The y side of fraction, potential, current and concentration plots, chosen
// by the plot type: rotated titles of the precipitation titrations, range
// scales, species legends and fraction scales.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/graphics.h"
#include "platform/numtext.h"
#include "plot/axes_parts.h"
#include "plot/frame.h"
#include "plot/frameoptions.h"
#include "state/module1.h"

namespace Module1 {

namespace {

using plot::frame::kInk;

// Rotation of the y titles: they read upwards.
constexpr double kUpwards = -1.570795;

// Number of intervals of a voltammogram's current scale: r in microamperes
// reduced by tenths below 26, small counts doubled.
long currentIntervals(float r) {
  const double micro = std::trunc(static_cast<double>(r) * 1000000.0);
  if (!std::isfinite(micro) || micro < 1 || micro > 1e15) return 0;
  long n = static_cast<long>(micro);
  while (n >= 26) n /= 10;
  if (n <= 5) n *= 2;
  return n;
}

void precipitationTitles(platform::Graphics& g, platform::TextShape& shape,
                         const QString& ytitle, const QString& y2title) {
  const double ascent = g.fontAscent();
  if (ititrant == 1) {
    shape.text = ytitle;
    shape.x = x0 + ascent;
    g.drawObject(shape, 0, 0);
  }
  // With both curves drawn the analyte title may take the analyte curve's blue.
  if (ititrant + ianalyte == 2 && plot::frameOptions().blueAnalyteTitle)
    shape.fillColor = platform::RGB(0, 0, 255);
  if (ianalyte == 1) {
    shape.text = y2title;
    shape.x = x0 + g.textHeight() + ascent;
    g.drawObject(shape, 0, 0);
  }
  shape.fillColor = kInk;
}

// Right-margin legend of the redox, Frost, voltammetry and Pourbaix plots:
// non-empty species names right-aligned against the canvas edge, at most 20
// rows.
void rightSpeciesLegend(platform::Graphics& g) {
  const double th = g.textHeight();
  const double right = plot::frame::canvasRight();
  const plot::FrameOptions& options = plot::frameOptions();
  int last = options.legendRows - 1;
  // A series count of rows: a larger count than the type takes is another
  // family's, left in the shared cell.
  if (options.legendRowsOfSeries) last = std::clamp(nK(1), 0, last);
  int offset = 0;
  int skipped = 0;
  for (int i = 1; i <= no && i <= speciesname.upper(1); ++i) {
    for (int j = 0; j <= last; ++j) {
      const QString name = j <= speciesname.upper(0) ? speciesname(j, i) : QString();
      const int row = j - skipped + offset;
      if (name.isEmpty() || row >= 20) {
        ++skipped;
        continue;
      }
      // Where each row is a region of its own colour, empty rows before it
      // or not, its name takes that colour too.
      g.setDrawingColor(kolorAt(options.legendColourOfRow ? j : std::abs(j - skipped)));
      plot::frame::legendEntry(g, name, static_cast<float>(right - g.textWidth(name + QStringLiteral(" "))),
                               static_cast<float>(yh(0) + th * 1.5 * (row + 0.5)));
    }
    offset += last + 1;
  }
}

void rangeScale(platform::Graphics& g, platform::TextShape& shape, const QString& ytitle,
                float miny, float maxy, const QString& y2title) {
  const int t = plot::frame::tickLength();
  const float r = maxy - miny;
  const plot::FrameOptions& options = plot::frameOptions();
  long n = 10;
  bool plainTitle = true;
  if (options.halfUnitTicks) {
    const double halves = std::trunc(2.0 * r);
    n = std::isfinite(halves) && std::fabs(halves) <= plot::frame::kMaxTicks
            ? static_cast<long>(halves)
            : 0;
  } else if (options.currentScale && ytitle.startsWith(QLatin1Char('i'), Qt::CaseInsensitive)) {
    n = currentIntervals(r);
    plainTitle = false;
    shape.text = IUPAC == 0 ? QStringLiteral("Reduction Current, µA")
                            : QStringLiteral("Oxidation Current, µA");
    shape.x = x0 + g.fontAscent();
    g.drawObject(shape, 0, 0);
  }
  if (plainTitle) plot::frame::marginTitle(g, ytitle, yh(0.45f) + 0.25 * g.textHeight());

  // No intervals (an empty range): the scale has nothing to divide.
  if (n > 0 && std::isfinite(r)) {
    const double th = g.textHeight();
    for (long k = 0; k <= n; ++k) {
      const double y = yh(static_cast<float>(k) / static_cast<float>(n));
      g.drawLine(xw(0), y, xw(0) + t, y);
      if (options.rightTicks) g.drawLine(xw(1), y, xw(1) - t, y);
      const double value = maxy - static_cast<double>(k) * r / static_cast<double>(n);
      const QString label = platform::Str(platform::Round(value * 1000.0) / 1000.0);
      g.drawText(label, xw(0) - g.textWidth(label + QStringLiteral(" ")), y + 0.25 * th);
    }
  }

  if (ibord < 4) return;

  if (no == 1) {
    plot::frame::setFontSize(g, textfontsize - 2);
    plot::frame::legendEntry(g, y2title,
                             static_cast<float>(plot::frame::canvasRight() -
                                                g.textWidth(y2title + QStringLiteral(" "))),
                             static_cast<float>(yh(0.5f) + 0.25 * g.textHeight()));
    plot::frame::setFontSize(g, textfontsize);
  }
  rightSpeciesLegend(g);
  g.setDrawingColor(kInk);
  if (options.rightFractionScale) plot::frame::rightFractionScale(g);
}

// Distribution plots of the master-ion and redox families: rotated title and
// the species names beside the box.
void speciesFractionAxis(platform::Graphics& g, platform::TextShape& shape, const QString& ytitle) {
  shape.text = ytitle;
  shape.x = x0 + g.fontAscent();
  g.drawObject(shape, 0, 0);

  const double th = g.textHeight();
  int offset = 0;
  for (int i = 1; i <= no && i <= nK.upper(); ++i) {
    for (int j = 0; j <= nK(i); ++j) {
      g.setDrawingColor(kolorAt(j));
      const QString name = j <= speciesname.upper(0) ? speciesname(j, i) : QString();
      plot::frame::legendEntry(g, QStringLiteral(" ") + name, xw(1),
                               static_cast<float>(yh(0) + th * (1.5 * (j + offset) + 1)));
    }
    offset += nK(i) + 2;
  }
  plot::frame::leftFractionScale(g);
}

// Acid-base and metal-ligand distribution plots: the y title with an index
// for each species, in the species' colours, then the fraction scale.
void indexedFractionAxis(platform::Graphics& g, const QString& ytitle) {
  const double th = g.textHeight();
  const int last = (no >= 0 && no <= nK.upper()) ? nK(no) : -1;
  for (int j = 0; j <= last; ++j) {
    g.setDrawingColor(kolorAt(j));
    subscript(g, QStringLiteral(" ") + ytitle + platform::Str(j), x0,
              static_cast<float>(yh(0.5f) + th * (2 * j + 0.25 - last)));
  }
  // The metal bound to a buffer or second ligand, in the types that have
  // such a buffer.
  if (plot::frameOptions().bufferRow && last >= 0 && F0prime(no) > 1) {
    g.setDrawingColor(kInk);
    const int J = last + 1;
    subscript(g, QStringLiteral(" ") + ytitle, x0,
              static_cast<float>(yh(0.5f) + th * (2 * J + 0.25 - last)));
  }
  plot::frame::leftFractionScale(g);
}

}  // namespace

void axes3(platform::Graphics& g, const QString& xtitle, const QString& ytitle, float xFrom,
           float xTo, float yFrom, float yTo, const QString& y2title) {
  platform::TextShape shape;
  shape.fontName = g.fontName();
  shape.fontSize = g.fontSize();
  shape.y = yh(0.5f);
  shape.rotation = kUpwards;
  shape.fillColor = kInk;

  plot::frame::traceFrameCall("axes3", xtitle, ytitle, xFrom, xTo, yFrom, yTo, y2title);

  using YAxis = plot::FrameOptions::YAxis;
  switch (plot::frameOptions().yAxis) {
    case YAxis::Precipitation:
      precipitationTitles(g, shape, ytitle, y2title);
      break;
    case YAxis::Range:
      rangeScale(g, shape, ytitle, yFrom, yTo, y2title);
      break;
    case YAxis::SpeciesFractions:
      speciesFractionAxis(g, shape, ytitle);
      break;
    case YAxis::IndexedFractions:
      indexedFractionAxis(g, ytitle);
      break;
  }
}

}  // namespace Module1
