#pragma once
// Pieces shared by the frame routines (axes, axes2, axes3, axes4, indicator).
// Internal to src/plot/.

#include <QString>

#include "platform/color.h"

namespace platform {
class Graphics;
}

namespace plot::frame {

// Frame, ticks, titles and single curves are drawn in this near-black.
constexpr platform::Color kInk = platform::RGB(1, 1, 1);

// Far more ticks than any readable axis has: a range that would need more is
// nonsense input, and its ticks are left out rather than drawn for minutes.
constexpr int kMaxTicks = 5000;

// Tick length in pixels: trunc(5 * pf).
int tickLength();

// The frame's pen width: linethickness * pf * 0.5.
double framePen();

// Sets a font size; a size below 1 cannot be drawn and becomes 1.
void setFontSize(platform::Graphics& g, double size);

// Right end of the drawing area that the plot box sits in.
double canvasRight();

// One entry of a species legend, in formula text with its left end at x and
// its baseline at y, drawn whole inside the canvas: a name would lose its
// charge, and read as another species, if its end were cut off. An entry
// that would run past the canvas's right edge ends a blank short of it, as
// the right-aligned legends do; one wider than the canvas is drawn in a
// smaller font that fits. Entries that fit are drawn where they are placed.
void legendEntry(platform::Graphics& g, const QString& text, double x, double y);

// A y title written across the margin left of the box, its baseline at y:
// after a blank from the canvas's left edge. A title that would reach the
// box's edge that way starts at the canvas edge itself, and one that would
// still reach it is drawn in a smaller font that ends short of it.
void marginTitle(platform::Graphics& g, const QString& title, double y);

// "Tracking on: Module1.<routine>, " followed by the eight frame arguments,
// written only while track is on.
void traceFrameCall(const char* routine, const QString& xtitle, const QString& ytitle,
                    float minx, float maxx, float miny, float maxy, const QString& y2title);

// Fraction scale 1.0 (top) .. 0.0 (bottom) against the inside of the box's
// right edge, labels " 1.0" .. " 0.0" just right of the edge.
void rightFractionScale(platform::Graphics& g);

// Fraction scale 1.0 .. 0.0 on the left with ticks on both edges.
void leftFractionScale(platform::Graphics& g);

// The last steps of every frame: the plot title of the family and the Solve
// result (marker line with its value, or the solver's message).
void titleAndMarker(platform::Graphics& g);

}  // namespace plot::frame
