// The Frost diagram (type 35): the volt-equivalent nE° of each species of an
// element against its oxidation state, relative to the species chosen as the
// element itself, each species a labelled dot, the dots joined in order.

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/graphics.h"
#include "platform/numtext.h"
#include "platform/system.h"
#include "plot/display30.h"
#include "plot/frame.h"
#include "plot/sweep.h"
#include "state/module1.h"

namespace plot {

namespace {

using namespace Module1;
using platform::RGB;

constexpr double kNernst = 0.05916;
constexpr platform::Color kInk = RGB(1, 1, 1);

// One series' species: the cumulative electrons (oxidation state above
// species 0) and nE° of each, relative to the element's species.
struct FrostSeries {
  int n = 0;        // species 0..n
  int element = 0;  // the element's species, inside 0..n
  std::array<double, 8> electrons{};
  std::array<double, 8> nE{};

  double state(int i) const { return electrons[static_cast<size_t>(i)] - electrons[static_cast<size_t>(element)]; }
  double value(int i) const { return nE[static_cast<size_t>(i)] - nE[static_cast<size_t>(element)]; }

  bool finite() const {
    for (int i = 0; i <= n; ++i)
      if (!std::isfinite(state(i)) || !std::isfinite(value(i))) return false;
    return true;
  }
};

FrostSeries frostSeries(int j) {
  FrostSeries s;
  s.n = std::clamp(nK(j), 0, 7);
  // The radio can mark a species past the last one in use: it then stands
  // for the series' last species.
  s.element = std::clamp(iel(j), 0, s.n);
  const double ph = pH(j);
  for (int r = 1; r <= s.n; ++r) {
    const double n = EE(1, r, j);
    s.electrons[static_cast<size_t>(r)] = s.electrons[static_cast<size_t>(r - 1)] + n;
    s.nE[static_cast<size_t>(r)] =
        s.nE[static_cast<size_t>(r - 1)] + n * (EE(0, r, j) - kNernst * static_cast<double>(EE(2, r, j)) * ph);
  }
  return s;
}

// The label's left end: right of the first species' dot, left of the last
// one's, centred under the others.
double labelLeft(platform::Graphics& g, const QString& label, double x, int i, int last) {
  if (i == 0) return x + g.textWidth(QStringLiteral("  "));
  if (i == last) return x - g.textWidth(label + QStringLiteral("  "));
  return x - g.textWidth(label) / 2;
}

}  // namespace

void frostPlot(platform::Graphics& g) {
  if (track) platform::trace(QStringLiteral("Tracking on: Module1.display30, Frost"));
  ibord = 5;
  minx = maxx = miny = maxy = 0;

  // Each series is placed by its own element: its element's species lies at
  // oxidation state 0 and nE° 0, whatever the other series hold.
  bool drawable = true;
  double lowState = HUGE_VAL, highState = -HUGE_VAL, low = 0, high = 0;
  for (int j = 1; j <= no; ++j) {
    const FrostSeries s = frostSeries(j);
    if (!s.finite()) {
      drawable = false;
      continue;
    }
    lowState = std::min(lowState, s.state(0));
    highState = std::max(highState, std::max(0.0, s.electrons[static_cast<size_t>(s.n)]) + s.state(0));
    double lo = 0, hi = 0;
    for (int i = 1; i <= s.n; ++i) {
      lo = std::min(lo, s.nE[static_cast<size_t>(i)]);
      hi = std::max(hi, s.nE[static_cast<size_t>(i)]);
    }
    const double base = s.nE[static_cast<size_t>(s.element)];
    low = std::min(low, std::floor(lo - base - 0.4));
    high = std::max(high, std::ceil(hi - base + 0.4));
  }
  if (lowState <= highState) {
    minx = static_cast<float>(lowState);
    maxx = static_cast<float>(highState);
  }
  miny = static_cast<float>(low);
  maxy = static_cast<float>(high);
  if (maxy == miny) {
    maxy = 1.5f;
    miny = -1.5f;
  }
  if (maxx == minx) {
    minx = 0;
    maxx = 4;
  }
  drawable = drawable && drawableRange(minx, maxx) && drawableRange(miny, maxy);
  if (!drawable) {
    minx = miny = kUnitFrom;
    maxx = maxy = kUnitTo;
  }

  axes(g, QStringLiteral("Oxidation state"), QStringLiteral("nE") + symbol_degree, minx, maxx, miny, maxy, QString());
  if (!drawable) return;

  const double spanX = static_cast<double>(maxx) - minx, spanY = static_cast<double>(maxy) - miny;
  const double dot = 10 * pf;
  g.setDrawingColor(kInk);
  for (int j = 1; j <= no; ++j) {
    const FrostSeries s = frostSeries(j);
    double xPrev = 0, yPrev = 0;
    for (int i = 0; i <= s.n; ++i) {
      const double x = xw(static_cast<float>((s.state(i) - minx) / spanX));
      const double y = yh(static_cast<float>(1 - (s.value(i) - miny) / spanY));
      if (i >= 1) g.drawLine(xPrev, yPrev, x, y);
      g.setDrawingColor(kolorAt(i));
      g.fillOval(x - dot / 2, y - dot / 2, dot, dot);
      const QString label = platform::Format(s.value(i), QStringLiteral("+##.000"));
      g.drawText(label, labelLeft(g, label, x, i, s.n), y + g.textHeight());
      g.setDrawingColor(kInk);
      xPrev = x;
      yPrev = y;
    }
  }
}

}  // namespace plot
