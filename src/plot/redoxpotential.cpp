// The redox species plots against the electrode potential: the fractions
// (types 31 and 37) and the log concentrations (32 and 38) of one element's
// species, lowest oxidation state first, one set per series.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "chem/fractions.h"
#include "chem/terms.h"
#include "platform/graphics.h"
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
using RedoxSweep = SpeciesSweepOf<kRedoxSlots>;

// Rows of a series that take part in the computations.
int rowsOf(int series) { return std::clamp(nK(series), 0, std::min(7, p.upper())); }
int solidOf(int series) { return iMs(series) == 1 ? 1 : 0; }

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

using Values = std::array<double, 8>;

// The sweep of the potential range at perVolt steps per volt: each series'
// species i in the colour of species i + solid, its fractions from their
// logarithms, which the sweep needs no powers for where a species is
// negligible.
RedoxSweep redoxSweep(const SweepSteps& steps, int perVolt, Join how) {
  return RedoxSweep({steps.first, steps.last, perVolt, minx, static_cast<double>(maxx) - minx}, how);
}

// Sweeps series j with species 0..last: values(E, v) writes the box fraction
// (down from the top) of each at potential E. p is left as the fraction
// routine leaves it at the last step.
template <class ValuesAt>
void sweepSeries(RedoxSweep& sweep, int j, int last, const SweepSteps& steps, int perVolt, ValuesAt values) {
  for (int i = 1; i <= p.upper(); ++i) p(i) = 0;
  sweep.mergedSeries<Values>(last, solidOf(j), values);
  rhoE(steps.count() > 0 ? static_cast<float>(static_cast<double>(steps.last) / perVolt) : minx, j);
}

void fractions(platform::Graphics& g, const SweepSteps& steps, int perVolt) {
  RedoxSweep sweep = redoxSweep(steps, perVolt, Join::Plain);
  for (int j = 1; j <= no; ++j) {
    const int n = rowsOf(j);
    // With a solid lowest species the last fraction has no term and stays 0.
    const RedoxCouples couples(j);
    auto values = [&couples, n](float E, Values& v) {
      couples.plotFractions(E, v);
      for (int i = 0; i <= n; ++i) v[static_cast<size_t>(i)] = 1 - v[static_cast<size_t>(i)];
    };
    sweepSeries(sweep, j, n, steps, perVolt, values);
    sweep.flush(g);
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
  // Drawn only while neither end lies below the box.
  RedoxSweep sweep = redoxSweep(steps, perVolt, Join::WhileInside);
  for (int j = 1; j <= no; ++j) {
    const int solid = solidOf(j);
    const int dissolved = std::max(rowsOf(j) - solid, 0);
    const double c = C(j);
    const double logC = std::log10(c);  // no value for a negative C: no point
    const std::optional<double> boundary = solid == 1 ? solidBoundary(j) : std::nullopt;
    if (boundary) {
      g.setDrawingColor(kolorAt(0));
      g.drawLine(xw(0), yh(0), xw(static_cast<float>(boxBound((*boundary - from) / span))), yh(0));
    }
    const double e0 = EE(0, 1, j), n1 = EE(1, 1, j), h1 = EE(2, 1, j);
    const double ph = pH(j);

    const RedoxCouples couples(j);
    auto values = [&](float E, Values& v) {
      Values logp;
      couples.logFractions(E, logp);
      for (int i = 0; i <= dissolved; ++i) {
        const double lp = logp[static_cast<size_t>(i)];
        // A concentration of exactly 0 (C = 0, a species without a term)
        // lies on the top edge, as log10 reads 0 for 0. A fraction far below
        // the box keeps its logarithm and stays below it.
        v[static_cast<size_t>(i)] = c == 0 || lp == chem::kNoTerm ? 0.0 : -(logC + lp) / decades;
      }
      // Below the solid's boundary the first dissolved species is held by
      // its equilibrium with the solid.
      if (boundary && E < *boundary) v[0] = -(ph * h1 + (E - e0) * n1 / kNernst) / decades;
    };
    sweepSeries(sweep, j, dissolved, steps, perVolt, values);
    sweep.flush(g);
  }
}

}  // namespace

void redoxPotentialPlot(platform::Graphics& g) {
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
