#include "plot/cyclic.h"

#include <QTimer>
#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "chem/cyclic_shared.h"
#include "chem/cyclic_simulation.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/numtext.h"
#include "platform/system.h"
#include "plot/axes_parts.h"
#include "plot/curve.h"
#include "plot/frame.h"
#include "plot/output.h"
#include "plot/sweep.h"
#include "state/module1.h"

namespace cyclic {

namespace {

using platform::Graphics;
using platform::RGB;
using platform::Str;
using platform::Val;

constexpr platform::Color kInk = RGB(1, 1, 1);
constexpr int kStride = 10;  // time steps between profiles, and the slider's step

// A message raised by a paint is shown once after it, and not again while
// the inputs that raised it stay as they are: a resize, an expose or a move
// of the slider repaints with the same inputs.
class MessageOnce {
 public:
  explicit MessageOnce(const char* text) : text_(QString::fromLatin1(text)) {}
  void raise(const QString& key) {
    if (key == last_) return;
    last_ = key;
    platform::messageBoxLater(text_);
  }
  void clear() { last_.clear(); }

 private:
  QString text_;
  QString last_;
};

MessageOnce& cyclicError() {
  static MessageOnce m(kCyclicError);
  return m;
}
MessageOnce& cyclic2Error() {
  static MessageOnce m("Error in cyclic2");
  return m;
}

// What identifies the inputs of a faulty series.
QString inputKey(int series, const CyclicInput& in) {
  QString key = Str(series) + QLatin1Char(':') + Str(in.ires);
  for (int k = 1; k <= 16; ++k) key += QChar(0x1f) + in.text[static_cast<size_t>(k)];
  return key;
}

std::optional<ScreenState>& pending() {
  static std::optional<ScreenState> p;
  return p;
}

void queueScreenState(ScreenState s) {
  const bool queued = pending().has_value();
  pending() = std::move(s);
  if (!queued) QTimer::singleShot(0, [] { applyScreenState(); });
}

float single(double v) { return static_cast<float>(v); }

// The widest potential window over series 1..no, -1.5..1.5 when it is empty.
void potentialRange() {
  using namespace Module1;
  double hi = 0, lo = 0;
  for (int l = 1; l <= no; ++l) {
    const double up = Val(Module1::cyclic(14, l));
    const double low = Val(Module1::cyclic(15, l));
    if (l == 1) {
      hi = std::max(up, low);
      lo = std::min(up, low);
    } else {
      hi = std::max({hi, up, low});
      lo = std::min({lo, up, low});
    }
  }
  maxx = single(hi);
  minx = single(lo);
  if (maxx == minx || !std::isfinite(maxx) || !std::isfinite(minx)) {
    maxx = 1.5f;
    minx = -1.5f;
  }
}

// Least and greatest of a stepped series' values from element 0 on, by
// strict comparisons; an unstepped series sets no range.
std::pair<float, float> extent(const state::Array1<float>& a, const CyclicResult& r) {
  float lo = a(0), hi = a(0);
  if (!r.stepped) return {0.0f, 0.0f};
  const float* p = a.data();
  for (int i = 1; i <= r.N; ++i) {
    if (p[i] < lo) lo = p[i];
    if (p[i] > hi) hi = p[i];
  }
  return {lo, hi};
}

// Steps first..last of a series as one stroke through the canvas points
// at(i) gives (x, y): every step is a point of the curve.
template <class At>
void strokeSteps(Graphics& g, int first, int last, At at) {
  std::vector<double> xs, ys;
  const size_t n = last >= first ? static_cast<size_t>(last - first + 1) : 0;
  xs.reserve(n);
  ys.reserve(n);
  for (int i = first; i <= last; ++i) {
    const auto [x, y] = at(i);
    xs.push_back(x);
    ys.push_back(y);
  }
  g.drawPolyline(xs, ys);
}

// ------------------------------------------------------------ i(V)

void voltammogram(Graphics& g, int series, const CyclicResult& r) {
  using namespace Module1;
  if (series == 1) {
    // The current scale of series 1 serves every overlay.
    const auto [least, greatest] = extent(r.vi, r);
    miny = roundCurrent(least, false);
    maxy = roundCurrent(greatest, true);
    if (maxy == miny) {
      maxy = 10;
      miny = -10;
    }
    if (iscale >= 1) {
      maxy *= 0.75f;
      miny *= 0.75f;
    }
    if (IUPAC != 0)
      axes(g, QStringLiteral("Volts"), QStringLiteral("i, µA"), minx, maxx, -maxy, -miny, QString());
    else
      axes(g, QStringLiteral("Volts"), QStringLiteral("i, µA"), minx, maxx, miny, maxy, QString());
  }
  if (r.limitsAlike || !r.stepped) return;
  g.setPenSize(linethickness * pf + 1);
  if (series >= 2) g.setDrawingColor(kolorAt(series));
  const float wide = maxx - minx;
  const float tall = maxy - miny;
  const bool iupac = IUPAC != 0;
  auto across = [&](int i) {
    const float u = (r.vv(i) - minx) / wide;
    return iupac ? u : 1 - u;
  };
  auto down = [&](int i) {
    const float v = (maxy - r.vi(i)) / tall;
    return iupac ? 1 - v : v;
  };
  const int k = std::min(ires + 2, r.N);
  const float d = 0.025f * maxy / tall;
  const float xk = xw(across(k));
  g.drawLine(xk, yh(down(k) - d), xk, yh(down(k) + d));
  strokeSteps(g, 1, r.N, [&](int i) { return std::pair<double, double>(xw(across(i)), yh(down(i))); });
  g.setDrawingColor(kInk);
}

// ------------------------------------------------------------ V(t)

void potentialTime(Graphics& g, int series, const CyclicResult& r) {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: Module1.displaycyclic,  V(t) series") + Str(series));
  if (series == 1) {
    float lo = r.vv(0), hi = r.vv(0);
    if (r.stepped) std::tie(lo, hi) = extent(r.vv, r);
    miny = lo;
    maxy = hi;
    if (!(maxy > miny)) {
      // A constant potential: a unit range around it.
      miny = lo - 0.5f;
      maxy = lo + 0.5f;
    }
  }
  float span = r.Ttot;
  for (int k = 1; k <= no; ++k) {
    const double v = Val(Module1::cyclic(12, k));
    if (v > 0) span = std::max(span, single(2.0 * (Val(Module1::cyclic(14, k)) - Val(Module1::cyclic(15, k))) / v));
  }
  if (!(span > 0) || !std::isfinite(span)) span = 1;
  axes(g, QStringLiteral("sec"), QStringLiteral("Volts"), 0, span, miny, maxy, QString());
  if (!r.stepped) return;
  const double w = g.penSize();
  g.setPenSize(2 * w);
  if (series >= 2) g.setDrawingColor(kolorAt(series));
  const float tall = maxy - miny;
  strokeSteps(g, 0, r.N,
              [&](int i) { return std::pair<double, double>(xw(r.vt(i) / span), yh((maxy - r.vv(i)) / tall)); });
  g.setPenSize(w);
  g.setDrawingColor(kInk);
}

// ------------------------------------------------------------ C(x)

// The substances in the order of the species buttons.
enum Substance { Ox1, Red1, Red2 };

platform::Color hue(Substance s, int level) {
  switch (s) {
    case Ox1: return RGB(0, 0, level);
    case Red1: return RGB(level, 0, 0);
    default: return RGB(0, level, 0);
  }
}

Substance atPlace(int place, bool iupac) {
  static constexpr Substance kOrder[3] = {Ox1, Red1, Red2};
  return iupac ? kOrder[2 - place] : kOrder[place];
}

int placeOf(Substance s, bool iupac) { return iupac ? 2 - static_cast<int>(s) : static_cast<int>(s); }

void offsetFrame(Graphics& g) {
  using namespace Module1;
  g.setDrawingColor(kInk);
  g.setPenSize(linethickness * pf * 0.5);
  g.drawLine(xw(0), yh(0), xw(0), yh(1));
  const double th = g.textHeight();
  g.drawText(QStringLiteral("Distance from electrode"), xw(0.33f), canvasheight - th);
  plot::frame::marginTitle(g, QStringLiteral("mmol/L"), yh(0.45f) + th / 4);
  const float c = single(1000.0 * Val(Module1::cyclic(5, no2)));
  for (int k = 0; k <= 10; ++k) {
    const float y = yh(k / 10.0f);
    g.drawLine(xw(0), y, xw(0) + 5 * pf, y);
    const double value = double(c) * (1 - k / 10.0);
    const QString label = Str(single(platform::Round(value * 1000) / 1000));
    g.drawText(label, xw(0) - g.textWidth(label + QLatin1Char(' ')), y + th / 4);
  }
  g.setPenSize(linethickness * pf);
}

void profiles(Graphics& g, const CyclicResult& r, int selected) {
  using namespace Module1;
  const int N = r.N, M = r.M;
  const bool iupac = IUPAC != 0;
  const bool offset = icxbutton > 2;
  const state::Array2<float>& red1 = r.state <= 1 ? r.dcr : r.dco2;
  const state::Array2<float>* arrays[3] = {&r.dco, &red1, &r.dcr2};
  // Hundreds of profiles of about a hundred points each: the straight runs
  // and the curve's thinning keep only the points that show within a pixel.
  plot::Curve line;
  for (int t = 0; t <= N; t += kStride) {
    const bool thick = t == selected;
    if (thick) g.setPenSize(g.penSize() + 2 * pf);
    const int level = std::min(255, 128 + static_cast<int>(128.0 * t / N));
    auto curve = [&](Substance s, float squeeze, float shift) {
      const float* c = arrays[s]->data() + static_cast<size_t>(t) * (M + 1);
      plot::StraightRuns runs(line);
      double x0 = 0, y0 = 0;
      for (int j = 0; j < M; ++j) {
        const double x = xw(j * r.dx / maxx * squeeze + shift);
        const double y = yh((maxy - 1000 * c[j]) / maxy);
        if (j > 0) runs.segment(x0, y0, x, y);
        x0 = x;
        y0 = y;
      }
      runs.finish();
      line.setColour(hue(s, level));
      line.flush(g);
    };
    if (!offset) {
      curve(atPlace(icxbutton, iupac), 1, 0);
    } else {
      g.setPenSize(g.penSize() - pf);
      for (Substance s : {Ox1, Red1, Red2}) curve(s, 1.0f / 3, 0.25f * placeOf(s, iupac));
      g.setPenSize(g.penSize() + pf);
    }
    if (thick) g.setPenSize(g.penSize() - 2 * pf);
  }
}

void inset(Graphics& g, const CyclicResult& r, int selected) {
  using namespace Module1;
  g.setDrawingColor(kInk);
  g.setPenSize(g.penSize() + pf);
  float tall = maxy - miny;
  float low = miny;
  if (!(tall > 0)) {
    // All currents alike: a unit range around them.
    tall = 1;
    low = miny - 0.5f;
  }
  const float high = low + tall;
  const float wide = maxx - minx > 0 ? maxx - minx : 1.0f;
  const bool iupac = IUPAC != 0;
  auto X = [&](float v) {
    const float u = (v - minx) / wide / 3;
    return xw(iupac ? u + 0.95f - 1.0f / 3 : 0.95f - u);
  };
  auto Y = [&](float i) {
    const float q = (high - i) / tall / 3;
    return yh(iupac ? 1 - q - 0.367f : q + 0.3f);
  };
  const int k0 = std::min(ires + 2, r.N);
  const float xk = X(r.vv(k0));
  g.drawLine(xk, Y(r.vi(k0) + 0.025f * high), xk, Y(r.vi(k0) - 0.025f * high));
  const double ring = 10 * pf;
  auto mark = [&](int i) { g.drawOval(X(r.vv(i)) - ring / 2, Y(r.vi(i)) - ring / 2, ring, ring); };
  if (selected == 0) mark(1);
  strokeSteps(g, 1, r.N, [&](int i) { return std::pair<double, double>(X(r.vv(i)), Y(r.vi(i))); });
  if (selected >= 2 && selected <= r.N) mark(selected - 1);
  g.setPenSize(g.penSize() - pf);
}

// The concentration profiles of series no2, its voltammogram inset and the
// slider's time; the widgets' part goes into `screen`.
void concentrationProfiles(Graphics& g, const CyclicResult& r, ScreenState* screen) {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: Module1.displaycyclic2 series") + Str(no2));
  const int N = r.N;
  if (screen != nullptr && windowCyclicisopen && r.state >= 0 && r.state <= 3) {
    screen->captions = true;
    screen->caption = speciesCaptions(r.state, IUPAC != 0);
  }
  if (icxbutton <= 2)
    axes(g, QStringLiteral("Distance from electrode, cm"), QStringLiteral("mmol/L"), minx, maxx, miny, maxy,
         QString());
  else
    offsetFrame(g);

  // The chosen time: the slider's value, kept to 0..N, to the nearest profile.
  const plot::MainWindowLink& mainLink = plot::mainWindowLink();
  int value = 0;
  if (mainLink.sliderValue)
    if (const std::optional<int> v = mainLink.sliderValue()) value = *v;
  value = std::clamp(value, 0, N);
  const int selected =
      std::clamp(static_cast<int>(platform::Round(double(value) / kStride) * kStride), 0, N);
  if (screen != nullptr) {
    std::optional<int> mainWidth;
    if (mainLink.width) mainWidth = mainLink.width();
    const int W = mainWidth.value_or(canvaswidth);
    plot::TimeSlider& slider = screen->timeSlider;
    screen->slider = true;
    slider.width = static_cast<int>(std::trunc(0.25 * W));
    slider.left = static_cast<int>(std::trunc(0.65 * W));
    const float top = yh(0.65f);
    slider.top = std::isfinite(top) && std::fabs(top) < 1e6f ? static_cast<int>(std::trunc(top)) : 0;
    slider.steps = N;
    slider.stride = kStride;
    slider.label = Str(platform::Round(double(value) / N * r.Ttot)) + QStringLiteral(" seconds, ") +
                   Str(r.vv(selected)) + QStringLiteral(" volts");
  }

  if (r.stepped) profiles(g, r, selected);
  g.setDrawingColor(kInk);
  if (track)
    platform::trace(QStringLiteral("Tracking on: Module1.displaycyclic2, ") + Str(r.state) + QLatin1Char('_') +
                    Str(icxbutton) + QStringLiteral(", ") + Str(N / kStride * kStride + kStride) +
                    QLatin1Char('/') + Str(N) + QStringLiteral(", ") + Str(r.stepped ? r.M : 0) +
                    QLatin1Char('/') + Str(r.M) + QStringLiteral(", ") + Str(no2) + QLatin1Char('/') + Str(no) +
                    QStringLiteral(" finished"));

  // The inset's ranges: the currents of the sweep, the potentials widened to
  // the sweep window.
  const auto [least, greatest] = extent(r.vi, r);
  miny = least;
  maxy = greatest;
  maxx = single(std::max(double(maxx), Val(Module1::cyclic(14, no2))));
  minx = single(std::min(double(minx), Val(Module1::cyclic(15, no2))));
  if (r.limitsAlike || !r.stepped) return;
  inset(g, r, selected);
}

// Series no2 handed to the profile plot, with the scale of its depth and
// bulk concentration.
void profileKind(Graphics& g, const CyclicResult& r, ScreenState* screen) {
  using namespace Module1;
  minx = 0;
  maxx = single(double(r.M) * r.dx * 0.5);
  miny = 0;
  maxy = 1000 * r.C;
  // No depth or no bulk concentration: a unit scale keeps the frame drawable.
  if (!(maxx > 0)) maxx = 1;
  if (!(maxy > 0)) maxy = 1;
  try {
    concentrationProfiles(g, r, screen);
    cyclic2Error().clear();
  } catch (const std::exception&) {
    cyclic2Error().raise(inputKey(no2, inputFromState(no2)));
  }
}

}  // namespace

std::array<QString, 3> speciesCaptions(int state, bool iupac) {
  static const char* const kNames[4][3] = {
      {"Initial", "Reduced", "Twice reduced"},
      {"Oxidized", "Initial", "Reduced"},
      {"Oxidized", "Initial", "Reduced"},
      {"Twice oxidized", "Oxidized", "Initial"},
  };
  if (state < 0 || state > 3) return {};
  std::array<QString, 3> out;
  for (int k = 0; k < 3; ++k)
    out[static_cast<size_t>(k)] = QString::fromLatin1(kNames[state][iupac ? 2 - k : k]);
  return out;
}

float roundCurrent(float value, bool up) {
  const double v = value;
  const double size = std::fabs(v);
  auto round = [up](double x) { return up ? std::ceil(x) : std::floor(x); };
  for (int k = 4; k >= -7; --k) {
    const double decade = std::pow(10.0, k);
    if (!(size > decade)) continue;
    if (k >= 1) return single(round(v / decade) * decade);
    if (k == 0) return single(round(v));
    const double scale = std::pow(10.0, -k);
    return single(round(v * scale) / scale);
  }
  return value;
}

const ScreenState* pendingScreenState() { return pending() ? &*pending() : nullptr; }

void applyScreenState() {
  if (!pending()) return;
  ScreenState s = std::move(*pending());
  pending().reset();
  const plot::MainWindowLink& mainLink = plot::mainWindowLink();
  if (s.table && mainLink.dataTable) mainLink.dataTable(std::move(s.rows));
  if (s.slider && mainLink.placeSlider) mainLink.placeSlider(s.timeSlider);
  if (s.captions && mainLink.speciesCaptions) mainLink.speciesCaptions(s.caption);
}

}  // namespace cyclic

namespace Module1 {

void displaycyclic(platform::Graphics& g) {
  using namespace cyclic;
  if (track) platform::trace(QStringLiteral("Tracking on: Module1.displaycyclic"));
  // The results keep their storage from paint to paint.
  static std::vector<CyclicResult> results;
  const CyclicResult* lastStepped = nullptr;

  const bool screenPaint = pf == 1.0f;
  ScreenState screen;
  screen.table = screenPaint && WindowEDataisopen;
  const int kind = icyclic;
  const int first = kind == 2 ? no2 : 1;
  const int last = kind == 2 ? no2 : no;
  QString faults;
  try {
    std::vector<CyclicInput> inputs;
    for (int l = first; l <= last; ++l) inputs.push_back(inputFromState(l));
    simulateCyclicAll(inputs, results);
    if (kind == 0) potentialRange();
    for (int l = first; l <= last; ++l) {
      const CyclicResult& r = results[static_cast<size_t>(l - first)];
      if (r.fault != CyclicFault::None) faults += inputKey(l, inputs[static_cast<size_t>(l - first)]) + QChar(0x1e);
      if (screen.table) screen.rows.push_back(tableBlock(l, r));
      switch (kind) {
        case 0: voltammogram(g, l, r); break;
        case 1:
          minx = r.minx;
          maxx = r.maxx;
          potentialTime(g, l, r);
          break;
        case 2: profileKind(g, r, screenPaint ? &screen : nullptr); break;
        default: break;
      }
      if (r.stepped) lastStepped = &r;
    }
  } catch (const std::exception&) {
    faults += QStringLiteral("runtime");
  }
  // The shared arrays hold the last series stepped; the plot's ranges stay.
  const float ranges[4] = {minx, maxx, miny, maxy};
  if (lastStepped != nullptr) storeShared(*lastStepped);
  else prepareShared(ires);
  minx = ranges[0];
  maxx = ranges[1];
  miny = ranges[2];
  maxy = ranges[3];

  if (faults.isEmpty()) cyclicError().clear();
  else cyclicError().raise(faults);
  if (screenPaint) queueScreenState(std::move(screen));
}

}  // namespace Module1
