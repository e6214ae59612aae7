#pragma once
// The plot frame: box coordinates, axes, legends, title, Solve marker,
// buffer-capacity scale, indicator band, and formula text.

#include <QString>

#include "state/module1.h"

namespace platform {
class Graphics;
}

namespace Module1 {

// Canvas x of the plot-box fraction u (0 left edge, 1 right edge).
inline float xw(float u) {
  return static_cast<float>(static_cast<double>(x0) + 2.0 * bord +
                            static_cast<double>(u) * (canvaswidth - static_cast<double>(bord) * ibord));
}
// Canvas y of the plot-box fraction v (0 top edge, 1 bottom edge).
inline float yh(float v) {
  return static_cast<float>(static_cast<double>(y0) + 1.25 * bord +
                            static_cast<double>(v) * (canvasheight - 3.0 * bord));
}

// Frame and x axis, then the y side (axes2), the plot title and the Solve
// result. Every renderer calls it exactly once per drawing.
void axes(platform::Graphics& g, const QString& xtitle, const QString& ytitle, float minx,
          float maxx, float miny, float maxy, const QString& y2title);
// y axis for titles beginning with "p" or "L", else hands on to axes3; then
// the plot title and the Solve result marker.
void axes2(platform::Graphics& g, const QString& xtitle, const QString& ytitle, float minx,
           float maxx, float miny, float maxy, const QString& y2title);
// y axis for fraction, potential and current titles.
void axes3(platform::Graphics& g, const QString& xtitle, const QString& ytitle, float minx,
           float maxx, float miny, float maxy, const QString& y2title);
// Labels of the secondary buffer-capacity scale at the box's right edge.
void axes4(platform::Graphics& g, const QString& title, const QString& maxlabel, float side);

// The indicator band of the titration types (ind = 1); any other ind wipes
// the canvas white.
void indicator(platform::Graphics& g);
// True when a band centred on `centre` can be drawn for the current type:
// its edges (the type's half width either side) are finite and apart in
// single precision, the precision the centre is held in. Far out, as at
// 1e37, both edges round to the centre and the band has no place.
bool indicatorPlaceable(double centre);

// The master ion's formula up to its charge sign ("Ag+" -> "Ag", "SO4-2" ->
// "SO4"), as the master-ion plots put it in their "p" title; "X" when
// nothing is left.
QString masterStem(const QString& ion);

// Chemical-formula text: digits and signs before the charge lowered, the
// charge raised, by a quarter text height. Left end at x, baseline at y.
void subscript(platform::Graphics& g, const QString& text, float x, float y);
// How far right of its left end the text subscript draws ends.
double formulaWidth(const platform::Graphics& g, const QString& text);

// Captions of an input window's constant fields at x = 15.
void label(platform::Graphics& g, const QString& name1, int count1, const QString& name2,
           int count2, int logflag);

}  // namespace Module1
