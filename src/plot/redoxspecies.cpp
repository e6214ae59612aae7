// The redox species plots against the electrode potential: the fractions
// (types 31 and 37) and the log concentrations (32 and 38) of one element's
// species, lowest oxidation state first, one set per series.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "chem/fractions.h"
#include "platform/graphics.h"
#include "plot/curve.h"
#include "plot/display30.h"
#include "plot/frame.h"
#include "plot/sweep.h"
#include "state/module1.h"

namespace plot {

namespace {

using namespace Module1;

// 0.05916 V per decade of a one-electron couple at 25 °C.
constexpr double kNernst = 0.05916;

// Species slots: up to seven half-reaction rows join eight species, and a
// solid lowest species moves the dissolved ones' colours one place up.
constexpr int kRedoxSlots = 9;
using RedoxCurves = std::array<Curve, kRedoxSlots>;

// Rows of a series that take part in the computations.
int rowsOf(int series) { return std::clamp(nK(series), 0, std::min(7, p.upper())); }
int solidOf(int series) { return iMs(series) == 1 ? 1 : 0; }

RedoxCurves redoxCurves() {
  RedoxCurves curves;
  for (int i = 0; i < kRedoxSlots; ++i) curves[static_cast<size_t>(i)].setColour(kolorAt(i));
  return curves;
}

// The potential range: whole volts from the first and the last couple of
// each series, always holding 0 V.
void potentialRange() {
  for (int j = 1; j <= no; ++j) {
    maxx = std::max(maxx, static_cast<float>(std::ceil(static_cast<double>(EE(0, rowsOf(j), j)) + 0.5)));
    minx = std::min(minx, static_cast<float>(std::floor(static_cast<double>(EE(0, 1, j)) - 0.5)));
  }
}

// The sweep of the range, or none when the range is absurd: the frame is
// then drawn over the unit range with no curves.
std::optional<SweepSteps> potentialSweep(int perVolt) {
  std::optional<SweepSteps> steps;
  if (drawableRange(minx, maxx)) steps = sweepSteps(minx, maxx, perVolt);
  if (!steps) {
    minx = kUnitFrom;
    maxx = kUnitTo;
  }
  return steps;
}

// The start of a series' sweep: p(1..7) cleared, then each species' value
// at the left edge of the range.
template <class Value>
std::array<double, 8> seriesStart(int j, int n, Value value) {
  for (int i = 1; i <= p.upper(); ++i) p(i) = 0;
  std::array<double, 8> q{};
  rhoE(minx, j);
  for (int m = 0; m <= n; ++m) q[static_cast<size_t>(m)] = value(p(m));
  return q;
}

// A segment between two potentials in box fractions, v down from the top.
void segment(Curve& c, double u0, double v0, double u1, double v1) {
  boxSegment(c, boxBound(u0), boxBound(v0), boxBound(u1), boxBound(v1));
}

void fractions(platform::Graphics& g, const SweepSteps& steps, int perVolt) {
  const double from = minx, span = static_cast<double>(maxx) - minx;
  RedoxCurves curves = redoxCurves();
  for (int j = 1; j <= no; ++j) {
    const int n = rowsOf(j);
    const int solid = solidOf(j);
    std::array<double, 8> q = seriesStart(j, n, [](double x) { return x; });
    double uPrev = 0;
    for (long long k = steps.first; k <= steps.last; ++k) {
      const float E = static_cast<float>(static_cast<double>(k) / perVolt);
      const double u = (static_cast<double>(E) - from) / span;
      rhoE(E, j);
      for (int i = 0; i <= n; ++i) {
        const double now = p(i);
        segment(curves[static_cast<size_t>(i + solid)], uPrev, 1 - q[static_cast<size_t>(i)], u, 1 - now);
        q[static_cast<size_t>(i)] = now;
      }
      uPrev = u;
    }
    for (Curve& c : curves) c.flush(g);
  }
}

// The potential at which the first dissolved species, in equilibrium with a
// solid lowest species, reaches the total concentration. None without a
// couple (no electrons) or without a positive concentration.
std::optional<double> solidBoundary(int j) {
  const double n = EE(1, 1, j);
  const double c = C(j);
  if (n == 0 || !(c > 0)) return std::nullopt;
  const double e = EE(0, 1, j) + kNernst / n * (std::log10(c) - static_cast<double>(EE(2, 1, j)) * pH(j));
  if (!std::isfinite(e)) return std::nullopt;
  return e;
}

void logConcentrations(platform::Graphics& g, const SweepSteps& steps, int perVolt) {
  const double from = minx, span = static_cast<double>(maxx) - minx;
  const double decades = maxy;
  RedoxCurves curves = redoxCurves();
  for (int j = 1; j <= no; ++j) {
    const int n = rowsOf(j);
    const int solid = solidOf(j);
    const int dissolved = std::max(n - solid, 0);
    const double c = C(j);
    // A concentration of 0 lies on the top edge (log10 reads 0 for 0); a
    // negative one has no logarithm and no point.
    auto v = [&](double x) { return -static_cast<double>(Module1::log10(c * x)) / decades; };
    const std::optional<double> boundary = solid == 1 ? solidBoundary(j) : std::nullopt;
    if (boundary) {
      g.setDrawingColor(kolorAt(0));
      g.drawLine(xw(0), yh(0), xw(static_cast<float>(boxBound((*boundary - from) / span))), yh(0));
    }
    const double e0 = EE(0, 1, j), n1 = EE(1, 1, j), h1 = EE(2, 1, j);
    const double ph = pH(j);

    std::array<double, 8> q = seriesStart(j, n, v);
    double uPrev = 0;
    for (long long k = steps.first; k <= steps.last; ++k) {
      const float E = static_cast<float>(static_cast<double>(k) / perVolt);
      const double u = (static_cast<double>(E) - from) / span;
      rhoE(E, j);
      for (int i = 0; i <= dissolved; ++i) {
        double now = v(p(i));
        // Below the solid's boundary the first dissolved species is held by
        // its equilibrium with the solid.
        if (i == 0 && boundary && E < *boundary) now = -(ph * h1 + (E - e0) * n1 / kNernst) / decades;
        double& before = q[static_cast<size_t>(i)];
        if (now <= 1 && before <= 1) segment(curves[static_cast<size_t>(i + solid)], uPrev, before, u, now);
        before = now;
      }
      uPrev = u;
    }
    for (Curve& curve : curves) curve.flush(g);
  }
}

}  // namespace

void redoxSpeciesPlot(platform::Graphics& g) {
  const bool logStyle = itype == 32 || itype == 38;
  ibord = 4;
  minx = maxx = miny = maxy = 0;
  potentialRange();
  const int perVolt = std::max(100 * ires + 100, 1);
  const std::optional<SweepSteps> steps = potentialSweep(perVolt);
  if (logStyle) {
    maxy = iscale < 1 ? 9.0f : 5.0f;
    if (steps) logConcentrations(g, *steps, perVolt);
    axes(g, QStringLiteral("Volts"), QStringLiteral("Log C"), minx, maxx, 0, maxy, QString());
  } else {
    if (steps) fractions(g, *steps, perVolt);
    axes(g, QStringLiteral("Volts"), QStringLiteral("Solution fraction"), minx, maxx, 0, 0, QString());
  }
}

}  // namespace plot
