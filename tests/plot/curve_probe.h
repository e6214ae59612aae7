#pragma once
// Reading recorded curves back: the lines drawn in one colour with the full
// curve pen, and whether a curve passes a point.

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/graphics.h"
#include "state/module1.h"

namespace curve_probe {

// Curve lines of colour c (drawn with the full pen; the frame's pen is half
// of it).
inline std::vector<platform::DrawOp> curveLines(const std::vector<platform::DrawOp>& ops, platform::Color c) {
  std::vector<platform::DrawOp> out;
  for (const platform::DrawOp& o : ops)
    if (o.kind == platform::DrawKind::Line && o.color == c && o.pen > 0.75 * Module1::linethickness)
      out.push_back(o);
  return out;
}

// Does a curve line of colour c pass within tol pixels of (x, y)?
inline bool passes(const std::vector<platform::DrawOp>& ops, platform::Color c, double x, double y,
                   double tol = 1.0) {
  for (const platform::DrawOp& op : curveLines(ops, c)) {
    const double dx = op.x2 - op.x1, dy = op.y2 - op.y1;
    const double len2 = dx * dx + dy * dy;
    const double t = len2 == 0 ? 0 : std::clamp(((x - op.x1) * dx + (y - op.y1) * dy) / len2, 0.0, 1.0);
    if (std::hypot(op.x1 + t * dx - x, op.y1 + t * dy - y) < tol) return true;
  }
  return false;
}

}  // namespace curve_probe
