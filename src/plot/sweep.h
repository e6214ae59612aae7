#pragma once
// What the curve renderers share: the powers of ten of a sweep, segments
// given in plot-box fractions and their clipping at the box, the titration
// segment rule, the species curves and the key of the stacked titration
// family, and a guard that restores globals when a drawing ends.

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/color.h"
#include "plot/curve.h"
#include "plot/frame.h"

namespace platform {
class Graphics;
}

namespace plot {

// 10^(-k/t) for sweep step k at t steps per unit (the [H+] or the free
// ligand of that step), as the single-precision value the fraction routines
// take; exactly 1 at k = 0. The values depend only on k and t, so the steps
// from -1 to LastUnit units are worked out once per resolution, not on every
// paint; a step outside that span is worked out when asked for. There is one
// table for each LastUnit.
template <int LastUnit>
class PowerSteps {
 public:
  static float at(int k, int t) {
    static int steps = 0;
    static std::vector<float> table;
    if (t != steps) {
      table.clear();
      for (int i = -t; i <= LastUnit * t; ++i) table.push_back(compute(i, t));
      steps = t;
    }
    const int index = k + t;
    if (index >= 0 && index < static_cast<int>(table.size())) return table[static_cast<size_t>(index)];
    return compute(k, t);
  }

 private:
  static float compute(int k, int t) {
    return k == 0 ? 1.0f : static_cast<float>(std::pow(10.0, -static_cast<double>(k) / t));
  }
};

// Restores the given globals when a drawing ends, however it ends.
template <typename F>
struct ScopeExit {
  F f;
  ~ScopeExit() { f(); }
};
template <typename F>
ScopeExit(F) -> ScopeExit<F>;

inline bool finite4(double a, double b, double c, double e) {
  return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(e);
}

// A segment in plot-box fractions (u across from the left edge, v down from
// the top edge), added to the curve in canvas pixels; left out when an end
// has no value.
inline void boxSegment(Curve& c, double u0, double v0, double u1, double v1) {
  if (!finite4(u0, v0, u1, v1)) return;
  c.segment(Module1::xw(static_cast<float>(u0)), Module1::yh(static_cast<float>(v0)),
            Module1::xw(static_cast<float>(u1)), Module1::yh(static_cast<float>(v1)));
}

namespace detail {

// A segment in plot-box fractions, cut where it leaves the box through the
// far edge of one axis (the right edge, u > 1, when Across; else the bottom
// edge, v > 1); nothing is cut at the near edge. Written out in place rather
// than through a helper that moves the ends: the renderers' log-concentration
// loops run measurably slower with the helper.
template <bool Across>
inline void boxSegmentClipped(Curve& c, double u0, double v0, double u1, double v1) {
  if (!finite4(u0, v0, u1, v1)) return;
  // a runs along the cut axis, b along the other.
  double& a0 = Across ? u0 : v0;
  double& a1 = Across ? u1 : v1;
  double& b0 = Across ? v0 : u0;
  double& b1 = Across ? v1 : u1;
  if (a0 > 1 && a1 > 1) return;
  if (a0 > 1 || a1 > 1) {
    const double s = (1 - a0) / (a1 - a0);
    const double bc = b0 + s * (b1 - b0);
    if (a0 > 1) {
      b0 = bc;
      a0 = 1;
    } else {
      b1 = bc;
      a1 = 1;
    }
  }
  boxSegment(c, u0, v0, u1, v1);
}

}  // namespace detail

// The same, cut where it leaves the box through the bottom edge (v > 1);
// nothing is cut at the top. Log-concentration curves whose concentrations
// fall below the last decade leave the plot there.
inline void boxSegmentClippedBottom(Curve& c, double u0, double v0, double u1, double v1) {
  detail::boxSegmentClipped<false>(c, u0, v0, u1, v1);
}

// The same for a log axis that runs across: cut where the segment leaves the
// box through the right edge (u > 1).
inline void boxSegmentClippedRight(Curve& c, double u0, double v0, double u1, double v1) {
  detail::boxSegmentClipped<true>(c, u0, v0, u1, v1);
}

// Titration segment rule: drawn only when one end lies strictly inside
// (0, maxX); an end outside is moved along the segment onto the range.
// Returns false when nothing is drawn; the ends are updated either way.
inline bool clipTitration(double& xa, double& ya, double& xb, double& yb, double maxX) {
  const bool inside = (xa > 0 && xa < maxX) || (xb > 0 && xb < maxX);
  if (!inside) return false;
  const double m = (xb != xa) ? (yb - ya) / (xb - xa) : 0.0;
  if (xa < 0 && xb < maxX) {
    ya = ya + (0 - xa) * m;
    xa = 0;
  } else if (xa > 0 && xb > maxX) {
    yb = ya + (maxX - xa) * m;
    xb = maxX;
  } else if (xb < 0 && xa < maxX) {
    yb = ya + (0 - xa) * m;
    xb = 0;
  } else if (xb > 0 && xa > maxX) {
    ya = ya + (maxX - xa) * m;
    xa = maxX;
  }
  return true;
}

// Species slots of one series: the fully protonated acid and its six
// deprotonated forms, or the free metal and up to six complexes.
constexpr int kSpeciesSlots = 7;

// One empty curve for each species slot, each in the colour of its slot.
std::array<Curve, kSpeciesSlots> speciesCurves();

// Key line `row` of the stacked titration family: the series' concentration
// in its colour, right-aligned at the box's right edge, `row` text lines
// above the bottom edge.
void stackKey(platform::Graphics& g, double concentration, platform::Color colour, int row);

}  // namespace plot
