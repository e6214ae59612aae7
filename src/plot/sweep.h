#pragma once
// The building blocks the curve renderers are made of: the powers of ten
// of a sweep, segments given in plot-box fractions and their clipping at
// the box, the species sweep against a p-axis, the titration-curve drawer,
// the stacked titration family with its key, and a guard that restores
// globals when a drawing ends.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <vector>

#include "chem/terms.h"
#include "platform/color.h"
#include "plot/curve.h"
#include "plot/frame.h"
#include "state/checked_array.h"
#include "state/module1.h"

namespace platform {
class Graphics;
}

namespace plot {

// The powers of ten of a sweep's steps (chem/terms.h).
using chem::PowerSteps;

// ------------------------------------------------------------ sweep bounds

// The most steps a renderer sweeps per series, and the most units of tick
// spacing an axis range it computes may span. Typed input such as "1e30"
// (an E° or an electron count) would otherwise hang the paint: such a range
// is drawn as an empty frame over the unit range.
constexpr long long kMaxSweepSteps = 1000000;

// The unit range a renderer draws its frame over when its own range is not
// finite or too wide to sweep.
constexpr float kUnitFrom = 0.0f;
constexpr float kUnitTo = 1.0f;

// The steps of a sweep over from..to at perUnit steps per unit: the integers
// k from trunc(from * perUnit) (toward zero) upward while k <= to * perUnit,
// at x = k / perUnit. Worked out in 64 bits.
struct SweepSteps {
  long long first = 0;
  long long last = -1;
  long long count() const { return last >= first ? last - first + 1 : 0; }
};

// None when an end is not finite or the sweep would take more than
// kMaxSweepSteps steps.
std::optional<SweepSteps> sweepSteps(double from, double to, double perUnit);

// True when from..to is finite and spans at most kMaxSweepSteps units: the
// axes can tick it and a sweep at one step per unit could run over it.
bool drawableRange(double from, double to);

// A plot-box fraction kept well off the canvas but inside what a pixel
// coordinate can hold: curves of absurd input leave the box at a steep
// angle; past this bound their direction no longer shows on any canvas.
inline double boxBound(double v) { return std::clamp(v, -1.0e4, 1.0e4); }

// ------------------------------------------------------------ straight runs

// Feeds a curve its segments in canvas pixels, merging consecutive points
// that stay on one straight pixel line: a point is left out when every
// point since the last one kept lies within a tenth of a pixel (measured
// down the canvas) of the line from that one to the next point kept.
// Plateaus and Nernstian slopes of a fine sweep collapse to a few segments
// as they arrive, before the curve stores them. Merges only while x grows,
// as it does along a sweep; any other step keeps its point.
class StraightRuns {
 public:
  explicit StraightRuns(Curve& curve) : curve_(&curve) {}

  // The segment from (x1, y1) to (x2, y2); it continues the run when it
  // starts where the last one ended.
  void segment(double x1, double y1, double x2, double y2) {
    if (!open_ || x1 != px_ || y1 != py_) {
      finish();
      open_ = true;
      ax_ = px_ = x1;
      ay_ = py_ = y1;
      resetCone();
    } else if (y2 == ay_ && py_ == ay_ && x2 > px_) {
      // A plateau goes on: it stays on its line whatever the cone, and the
      // farthest point's bounds, the narrowest, are applied when it ends.
      px_ = x2;
      flat_ = true;
      return;
    }
    add(x2, y2);
  }
  // Hands the pending segment to the curve; the next segment starts a run.
  // Call it before the curve is drawn.
  void finish() {
    if (open_ && (px_ != ax_ || py_ != ay_)) curve_->segment(ax_, ay_, px_, py_);
    open_ = false;
    flat_ = false;
  }

 private:
  static constexpr double kTolerance = 0.1;
  void resetCone() {
    lo_ = -HUGE_VAL;
    hi_ = HUGE_VAL;
  }
  void add(double x, double y) {
    if (flat_) {
      narrow(px_, py_, 1 / (px_ - ax_));
      flat_ = false;
    }
    double dx = x - ax_;
    if (dx > 0) {
      const double inv = 1 / dx;
      const double slope = (y - ay_) * inv;
      if (slope >= lo_ && slope <= hi_) {
        narrow(x, y, inv);
        return;
      }
    }
    // The point leaves the line: keep the pending one and start from it.
    if (px_ != ax_ || py_ != ay_) curve_->segment(ax_, ay_, px_, py_);
    ax_ = px_;
    ay_ = py_;
    resetCone();
    dx = x - ax_;
    if (dx > 0) {
      narrow(x, y, 1 / dx);
    } else {
      curve_->segment(ax_, ay_, x, y);
      ax_ = px_ = x;
      ay_ = py_ = y;
    }
  }
  // Accepts (x, y) as the pending point (inv = 1 / its distance across from
  // the kept point); the lines through it that stay within the tolerance of
  // it bound the slopes of the points to come.
  void narrow(double x, double y, double inv) {
    lo_ = std::max(lo_, (y - ay_ - kTolerance) * inv);
    hi_ = std::min(hi_, (y - ay_ + kTolerance) * inv);
    px_ = x;
    py_ = y;
  }

  Curve* curve_;
  bool open_ = false;
  bool flat_ = false;       // the pending point's bounds are not applied yet
  double ax_ = 0, ay_ = 0;  // the last point kept
  double px_ = 0, py_ = 0;  // the pending point
  double lo_ = 0, hi_ = 0;  // slopes from the kept point that every merged point allows
};
// What every curve renderer does first: the trace line naming it when
// tracking is on, the plot's pen and font, and the canvas size the drawing
// starts from (w0, h0).
void startRenderer(platform::Graphics& g, const char* name);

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
// the top edge), added to the curve (or the straight runs feeding one) in
// canvas pixels; left out when an end has no value.
template <class Segments>
inline void boxSegment(Segments& c, double u0, double v0, double u1, double v1) {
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

// Titration segment rule: a segment is drawn only when one end lies
// strictly inside (0, maxX).
inline bool titrationSegmentInside(double xa, double xb, double maxX) {
  return (xa > 0 && xa < maxX) || (xb > 0 && xb < maxX);
}

// The rule applied: an end outside is moved along the segment onto the
// range. Returns false when nothing is drawn; the ends are updated either
// way.
inline bool clipTitration(double& xa, double& ya, double& xb, double& yb, double maxX) {
  if (!titrationSegmentInside(xa, xb, maxX)) return false;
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
template <int Slots>
using SpeciesCurvesOf = std::array<Curve, Slots>;
using SpeciesCurves = SpeciesCurvesOf<kSpeciesSlots>;

// One empty curve for each species slot, each in the colour of its slot.
template <int Slots = kSpeciesSlots>
SpeciesCurvesOf<Slots> speciesCurves() {
  SpeciesCurvesOf<Slots> curves;
  for (int i = 0; i < Slots; ++i) curves[static_cast<size_t>(i)].setColour(Module1::kolorAt(i));
  return curves;
}

// The highest species index of a series that its curves can show.
inline int lastSpecies(int series) { return std::clamp(Module1::nK(series), 0, kSpeciesSlots - 1); }

// ------------------------------------------------------------ species sweep

// How a curve of a species sweep joins the values of two steps (given as
// box fractions down the box, 0 at the top edge, 1 at the bottom edge).
enum class Join {
  Plain,       // the whole segment: fractions, which stay inside the box
  ClipBottom,  // cut where it leaves the box through the bottom edge
  WhileInside  // drawn only while neither end lies below the bottom edge
};

inline void join(Curve& c, Join how, double u0, double v0, double u1, double v1) {
  switch (how) {
    case Join::Plain:
      boxSegment(c, u0, v0, u1, v1);
      break;
    case Join::ClipBottom:
      boxSegmentClippedBottom(c, u0, v0, u1, v1);
      break;
    case Join::WhileInside:
      if (v1 <= 1 && v0 <= 1) boxSegment(c, u0, v0, u1, v1);
      break;
  }
}

// The p-axis of a sweep: steps first..last, perUnit of them per unit; step
// k lies at x = k / perUnit, which is the box fraction (x - from) / span
// across.
struct SweepAxis {
  long long first = 0;
  long long last = 0;
  int perUnit = 1;
  double from = 0;
  double span = 1;
};

// Whether a curve joins the values of two steps by rule how, before any
// cut: Join::WhileInside only while neither end lies below the bottom edge.
inline bool joins(Join how, double v0, double v1) { return how != Join::WhileInside || (v1 <= 1 && v0 <= 1); }

// Every species of every series against a p-axis (fractions, or log
// concentrations): a curve for each species slot, in the slot's colour, and up
// to two more curves in ink (the water lines, the metal held by a buffer).
// The renderer computes the values of each step; the sweep joins them.
template <int Slots>
class SpeciesSweepOf {
 public:
  static constexpr int kExtras = 2;
  // Where a step's values go: species i at v[i], extra curve e at v[kExtra + e].
  static constexpr int kExtra = Slots;
  static constexpr int kValues = Slots + kExtras;

  SpeciesSweepOf(const SweepAxis& axis, Join species)
      : axis_(axis), speciesJoin_(species), species_(speciesCurves<Slots>()) {}

  // Turns extra curve e (0 or 1) on or off for the series that follow.
  void setExtra(int e, bool on, Join how) {
    extraOn_[static_cast<size_t>(e)] = on;
    extraJoin_[static_cast<size_t>(e)] = how;
  }

  // Sweeps one series with species 0..n: values(k, x, v) computes step k at
  // x and writes its box fractions into v. From the second step on, each
  // curve takes the segment from its value at the step before.
  //
  // A family whose steps can have no value gives values a fourth argument,
  // values(k, x, v, skip), and has it return false for a step without
  // values: every curve breaks there. Bit i of skip set leaves out species
  // i's segment into the step; its value still starts the next segment.
  template <class Values>
  void series(int n, Values values) {
    std::array<double, kValues> before{}, now{};
    double uBefore = 0;
    bool joined = false;  // the step before has values
    for (int k = static_cast<int>(axis_.first); k <= axis_.last; ++k) {
      const double x = static_cast<double>(k) / axis_.perUnit;
      unsigned skip = 0;
      if constexpr (std::is_invocable_v<Values&, int, double, double*, unsigned&>) {
        if (!values(k, x, now.data(), skip)) {
          joined = false;
          continue;
        }
      } else {
        values(k, x, now.data());
      }
      const double u = (x - axis_.from) / axis_.span;
      if (joined) {
        for (int i = 0; i <= n; ++i)
          if ((skip >> i & 1u) == 0)
            join(species_[static_cast<size_t>(i)], speciesJoin_, uBefore, before[static_cast<size_t>(i)], u,
                 now[static_cast<size_t>(i)]);
        for (int e = 0; e < kExtras; ++e)
          if (extraOn_[static_cast<size_t>(e)])
            join(extras_[static_cast<size_t>(e)], extraJoin_[static_cast<size_t>(e)], uBefore,
                 before[static_cast<size_t>(kExtra + e)], u, now[static_cast<size_t>(kExtra + e)]);
      }
      before = now;
      uBefore = u;
      joined = true;
    }
  }

  // Sweeps one series as series() does, for a fine sweep (thousands of
  // steps per curve): the steps run at x = k / perUnit rounded to single
  // precision, the first segment comes in from the axis' start, and the
  // segments, in canvas pixels worked out in double precision, reach the
  // curves through straight runs. values(x, v) computes the values at x (a
  // float) into v, an Array that the family's routines fill; species i is
  // drawn in slot i + offset, joined by the sweep's rule (Join::ClipBottom
  // cuts nothing here). No extra curve is drawn.
  template <class Array = std::array<double, kValues>, class Values>
  void mergedSeries(int n, int offset, Values values) {
    const double from = axis_.from, span = axis_.span;
    // Box fractions to pixels, worked out once: thousands of points per curve.
    const double left = Module1::xw(0), width = Module1::xw(1) - left;
    const double top = Module1::yh(0), height = Module1::yh(1) - top;
    auto pixelY = [&](double v) { return top + boxBound(v) * height; };
    std::vector<StraightRuns> runs;
    runs.reserve(Slots);
    for (Curve& c : species_) runs.emplace_back(c);
    Array before{}, now{}, yBefore{};
    values(static_cast<float>(from), before);
    for (int i = 0; i <= n; ++i) yBefore[static_cast<size_t>(i)] = pixelY(before[static_cast<size_t>(i)]);
    double xBefore = left;
    for (long long k = axis_.first; k <= axis_.last; ++k) {
      const float at = static_cast<float>(static_cast<double>(k) / axis_.perUnit);
      const double x = left + boxBound((static_cast<double>(at) - from) / span) * width;
      values(at, now);
      for (int i = 0; i <= n; ++i) {
        const size_t s = static_cast<size_t>(i);
        const double y = now[s] == before[s] ? yBefore[s] : pixelY(now[s]);
        if (joins(speciesJoin_, before[s], now[s]) && std::isfinite(y) && std::isfinite(yBefore[s]))
          runs[static_cast<size_t>(i + offset)].segment(xBefore, yBefore[s], x, y);
        yBefore[s] = y;
      }
      before = now;
      xBefore = x;
    }
    for (StraightRuns& r : runs) r.finish();
  }

  // Draws what the series left, species first, and empties the curves.
  void flush(platform::Graphics& g) {
    for (Curve& c : species_) c.flush(g);
    for (Curve& c : extras_) c.flush(g);
  }

 private:
  SweepAxis axis_;
  Join speciesJoin_;
  SpeciesCurvesOf<Slots> species_;
  std::array<Curve, kExtras> extras_{Curve(platform::Color{1, 1, 1}), Curve(platform::Color{1, 1, 1})};
  std::array<bool, kExtras> extraOn_{};
  std::array<Join, kExtras> extraJoin_{Join::Plain, Join::Plain};
};

// The sweep of the acid-base and metal-ligand species.
using SpeciesSweep = SpeciesSweepOf<kSpeciesSlots>;

// ------------------------------------------------------------ titration drawer

// One point of a titration sweep: the amount titrated (or the titrant
// volume) x, the p value y, and the species fractions there; extra is the
// share of a further curve drawn with the fractions (the metal held by a
// buffer), t the sweep parameter the point was worked out at (drawAt).
template <int Slots>
struct TitrationPointOf {
  double x = 0;
  double y = 0;
  bool valid = false;
  std::array<double, Slots> fractions{};
  double extra = 0;
  float t = 0;
};
using TitrationPoint = TitrationPointOf<kSpeciesSlots>;

// The curve of one titration: the segment between two points is drawn when
// one end lies strictly inside (0, range), an end outside moved along the
// segment onto the range; y runs 0..yTop up the box. The curve keeps the
// colour it was given over its whole length. The species fractions, when
// drawn, are separate curves over the same x on the box's full height.
// Segments is what the curves are fed through: the curves themselves, or
// the straight runs in front of them.
template <class Segments = Curve, int Slots = kSpeciesSlots>
class TitrationDrawerOf {
 public:
  using Point = TitrationPointOf<Slots>;
  using FractionSegments = std::array<Segments, Slots>;

  // What the fractions take at an end moved onto the range: the values of
  // the swept point, or those of the point of the segment it was moved to.
  enum class FractionEnds { AsSwept, AsDrawn };

  TitrationDrawerOf(double range, double yTop, Segments& curve) : range_(range), yTop_(yTop), curve_(curve) {}

  // Draws the fractions of species 0..n into curves with the titration,
  // and the extra share into extra when it is not null.
  void withFractions(FractionSegments* curves, int n, FractionEnds ends, Segments* extra = nullptr) {
    fractions_ = curves;
    n_ = n;
    ends_ = ends;
    extra_ = extra;
  }

  // The segment from a to b. b's x and y are moved onto the range with it,
  // so that the next segment starts where this one ended. False when
  // nothing was drawn.
  bool draw(const Point& a, Point& b) {
    double xa = a.x, ya = a.y;
    const double xaSwept = a.x, xbSwept = b.x;
    if (!clipTitration(xa, ya, b.x, b.y, range_) || !finite4(xa, ya, b.x, b.y)) return false;
    if (!shown_) return true;
    const double u0 = xa / range_, u1 = b.x / range_;
    boxSegment(curve_, u0, 1 - ya / yTop_, u1, 1 - b.y / yTop_);
    if (fractions_ == nullptr) return true;
    if (ends_ == FractionEnds::AsSwept) {
      fractionSegments(u0, a, u1, b);
      return true;
    }
    // An end moved onto the edge of the range takes the fractions of that
    // point of the segment, as y does, not those of a point off the plot.
    const double span = xbSwept - xaSwept;
    const double sa = span != 0 ? (xa - xaSwept) / span : 0;
    const double sb = span != 0 ? (b.x - xaSwept) / span : 1;
    auto line = [&](Segments& c, double was, double now) {
      boxSegment(c, u0, 1 - (was + (now - was) * sa), u1, 1 - (was + (now - was) * sb));
    };
    for (int j = 0; j <= n_; ++j)
      line((*fractions_)[static_cast<size_t>(j)], a.fractions[static_cast<size_t>(j)],
           b.fractions[static_cast<size_t>(j)]);
    if (extra_ != nullptr) line(*extra_, a.extra, b.extra);
    return true;
  }

  // The same for a sweep in the parameter t whose points at(t) works out
  // again where an end is moved: an end outside the range is moved, in t,
  // to where the segment meets the edge (t in single precision, as the
  // sweep's own steps are), and takes the y and fractions of at(t) there.
  // Drawn only from a start strictly above the bottom of the box (y > 0).
  // b's x is moved onto the range and its fractions become those of the
  // moved end, as the next segment starts there; its t and y stay the swept
  // ones.
  template <class At>
  bool drawAt(const Point& a, Point& b, At at) {
    if (!std::isfinite(b.x) || !std::isfinite(a.x)) return false;
    if (!titrationSegmentInside(a.x, b.x, range_)) return false;
    Point from = a;
    if (a.x < 0 || a.x > range_) {
      const double edge = a.x < 0 ? 0 : range_;
      from = at(static_cast<float>(a.t + (edge - a.x) * (b.t - a.t) / (b.x - a.x)));
      from.x = edge;
    }
    Point to = b;
    if (b.x < 0 || b.x > range_) {
      const double edge = b.x < 0 ? 0 : range_;
      to = at(static_cast<float>(from.t + (edge - from.x) * (b.t - from.t) / (b.x - from.x)));
      to.x = edge;
      b.x = edge;
      b.fractions = to.fractions;
    }
    if (!(from.y > 0)) return false;
    const double u0 = from.x / range_, u1 = to.x / range_;
    boxSegment(curve_, u0, 1 - from.y / yTop_, u1, 1 - to.y / yTop_);
    if (fractions_ != nullptr) fractionSegments(u0, from, u1, to);
    return true;
  }

  // Off: draw moves the points and answers as before, so that the curve
  // keeps its path, but adds nothing to the curves.
  void setShown(bool shown) { shown_ = shown; }

  // The curve comes in from the right edge past a pole of the amount
  // titrated, where the sweep's steps are too coarse to land between the
  // pole and the edge. Between the sweep parameter `beyond` (no value, or
  // beyond the range) and `inside` (the first point inside, `first`), it
  // bisects on a log scale with at(parameter) for where the curve crosses
  // the edge, and draws from there.
  template <class At>
  void enter(float beyond, float inside, Point& first, At at) {
    double lo = beyond, hi = inside;  // lo is nearer the pole
    decltype(at(beyond)) outer, inner;
    for (int iter = 0; iter < 64; ++iter) {
      const float mid = static_cast<float>(std::sqrt(lo * hi));
      if (mid == static_cast<float>(lo) || mid == static_cast<float>(hi)) break;
      auto s = at(mid);
      if (s.valid && s.x > 0 && s.x < range_) {
        hi = mid;
        inner = s;
      } else {
        lo = mid;
        if (s.valid && s.x >= range_) outer = s;
      }
    }
    if (!outer.valid) return;
    if (inner.valid) {
      draw(outer, inner);
      draw(inner, first);
    } else {
      draw(outer, first);
    }
  }

 private:
  // The fractions of species 0..n from a's to b's, each at its own end.
  void fractionSegments(double u0, const Point& a, double u1, const Point& b) {
    for (int j = 0; j <= n_; ++j)
      boxSegment((*fractions_)[static_cast<size_t>(j)], u0, 1 - a.fractions[static_cast<size_t>(j)], u1,
                 1 - b.fractions[static_cast<size_t>(j)]);
  }

  double range_;
  double yTop_;
  Segments& curve_;
  FractionSegments* fractions_ = nullptr;
  int n_ = -1;
  FractionEnds ends_ = FractionEnds::AsSwept;
  Segments* extra_ = nullptr;
  bool shown_ = true;
};
using TitrationDrawer = TitrationDrawerOf<>;

// ------------------------------------------------------------ stacked family

namespace detail {
template <typename T>
void copyFirstSeries(state::Array1<T>& values, int to) {
  values(to) = values(1);
}
template <typename T>
void copyFirstSeries(state::Array2<T>& values, int to) {
  for (int j = 1; j <= values.upper(0); ++j) values(j, to) = values(j, 1);
}
}  // namespace detail

// The stacked titration family: no = count, series 2..count become copies
// of series 1 in the arrays given (of a table, rows 1 and up), and
// concentration(k) gives each series k its concentration.
template <class Concentration, class... Arrays>
void stackFamily(int count, Concentration concentration, Arrays&... arrays) {
  Module1::no = count;
  for (int k = 1; k <= count; ++k) {
    if (k > 1) (detail::copyFirstSeries(arrays, k), ...);
    concentration(k);
  }
}

// Key line `row` of the stacked titration family: the series' concentration
// in its colour, right-aligned at the box's right edge, `row` text lines
// above the bottom edge.
void stackKey(platform::Graphics& g, double concentration, platform::Color colour, int row);

}  // namespace plot
