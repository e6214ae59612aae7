#include "plot/redoxtitration.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "chem/fractions.h"
#include "platform/graphics.h"
#include "platform/numtext.h"
#include "plot/curve.h"
#include "plot/display30.h"
#include "plot/frame.h"
#include "plot/sweep.h"
#include "state/module1.h"

namespace plot {

namespace {

using namespace Module1;
using platform::Graphics;

constexpr platform::Color kInk = platform::RGB(1, 1, 1);
constexpr int kRows = 3;  // couples per family
constexpr int kStackedSeries = 9;
// Volts per pH unit of the formal potentials that set the potential range.
constexpr double kRangeSlope = 0.06;

int reductantRows(int series) { return nK(series); }
int oxidantRows(int series) { return nK2(series); }
float electrons(int row, int series) { return ER(1, row, series); }
// The oxidant's top couple, the one through which the oxidant as added is
// first reduced: the unit of its electron count.
int topOxidantRow(int series) { return kRows + oxidantRows(series); }

// The species fractions of both families at one potential: slots 0..3 the
// reductant's, 4..7 the oxidant's.
constexpr int kSlots = 2 * (kRows + 1);
using Fractions = std::array<double, kSlots>;

// One series' titration, read once for its sweep: the potential that a
// point shows fixes the species fractions, and these the electrons that
// each family has exchanged, from which the amount titrated follows.
class Titration {
 public:
  Titration(int series, double eq) : couples_(series), eq_(eq), reductantInFlask_(ior(series) == 0) {
    // A reductant form has given up the electrons of the couples below it,
    // counted in units of the first couple's n.
    const float n1 = electrons(1, series);
    float run = 0;
    reductant_ = std::clamp(reductantRows(series), 0, kRows);
    for (int i = 1; i <= reductant_; ++i) {
      run += electrons(i, series);
      given_[static_cast<size_t>(i)] = static_cast<double>(run) / n1;
    }
    // An oxidant form p(4 + m) has taken up the electrons of the couples
    // above it, rows 4 + m .. top, counted in units of the top couple's n.
    oxidant_ = std::clamp(oxidantRows(series), 0, kRows);
    const float nt = electrons(kRows + oxidant_, series);
    for (int m = 0; m < oxidant_; ++m) {
      float taken = 0;
      for (int r = m + 1; r <= oxidant_; ++r) taken += electrons(kRows + r, series);
      taken_[static_cast<size_t>(m)] = static_cast<double>(taken) / nt;
    }
  }

  // The fractions at E into f (slots of species the series lacks are 0) and
  // the amount titrated there.
  double at(float E, Fractions& f) const {
    f.fill(0);
    couples_.fractions(E, f);
    double red = 0, ox = 0;
    for (int i = 1; i <= reductant_; ++i) red += f[static_cast<size_t>(i)] * given_[static_cast<size_t>(i)];
    for (int m = 0; m < oxidant_; ++m) ox += f[static_cast<size_t>(4 + m)] * taken_[static_cast<size_t>(m)];
    return reductantInFlask_ ? eq_ * red / ox : eq_ * ox / red;
  }

 private:
  RedoxTitrationCouples couples_;
  double eq_;
  bool reductantInFlask_;
  int reductant_ = 0, oxidant_ = 0;
  std::array<double, kRows + 1> given_{};
  std::array<double, kRows> taken_{};
};

// The right end of the x axis asked for by one drawable series: the whole
// titration of the analyte's last couple.
double axisEnd(int series, double eq) {
  double sum = 0;
  if (ior(series) == 1) {
    const float nt = electrons(topOxidantRow(series), series);
    for (int r = kRows + 1; r <= topOxidantRow(series); ++r) sum += electrons(r, series) / nt;
  } else {
    const float n1 = electrons(1, series);
    for (int r = 1; r <= reductantRows(series); ++r) sum += electrons(r, series) / n1;
  }
  return (1 + sum) * eq;
}

bool usableElectrons(int row, int series) {
  const float n = electrons(row, series);
  return n != 0 && std::isfinite(n);
}

// Row counts that fit the titration table. Other families share nK, so a
// series can hold any count there; such a series has no titration rows.
bool rowCountsFit(int series) {
  const int red = reductantRows(series), ox = oxidantRows(series);
  return red >= 0 && red <= kRows && ox >= 0 && ox <= kRows;
}

// The x end that a series without a curve asks for while it is being typed:
// the titration of the analyte's couples typed so far. On the mL axis the
// equivalence volume needs the electrons of both families; without them,
// or without a finite end, the series asks for nothing (0).
double partialAxisEnd(int series) {
  if (!rowCountsFit(series)) return 0;
  if (imL == 1 && (reductantRows(series) < 1 || oxidantRows(series) < 1)) return 0;
  const double end = axisEnd(series, redoxEquivalence(series));
  return std::isfinite(end) && end > 0 ? end : 0;
}

// Formal potentials against the reference electrode of every row in use,
// also of a series that cannot give a curve yet, each widened by a tenth of
// a volt, then rounded out to whole half volts. A row without electrons has
// no formal potential.
void potentialRange() {
  double top = 0, bottom = 0;
  for (int j = 1; j <= no; ++j) {
    if (!rowCountsFit(j)) continue;
    auto widen = [&](int r) {
      if (!usableElectrons(r, j)) return;
      const float Ef = (ER(0, r, j) - ref(j)) - pH(j) * static_cast<float>(kRangeSlope) * ER(2, r, j) / ER(1, r, j);
      top = std::max(top, std::ceil(10 * static_cast<double>(Ef) + 1) / 10);
      bottom = std::min(bottom, std::floor(10 * static_cast<double>(Ef) - 1) / 10);
    };
    for (int r = 1; r <= reductantRows(j); ++r) widen(r);
    for (int r = kRows + 1; r <= topOxidantRow(j); ++r) widen(r);
  }
  maxy = static_cast<float>(std::ceil(2 * top) / 2);
  miny = static_cast<float>(std::floor(2 * bottom) / 2);
  if (maxy == miny) {
    maxy = 1.5f;
    miny = -1.5f;
  }
}

// Series 1..9 become series 1 at pH 0..8.
void stackByPH() {
  stackFamily(
      kStackedSeries,
      [](int k) {
        pH(k) = static_cast<float>(k - 1);
        if (k == 1) return;
        for (int r = 1; r <= ER.upper(1); ++r)
          for (int q = 0; q <= ER.upper(0); ++q) ER(q, r, k) = ER(q, r, 1);
      },
      ior, ref, C, B, mL, nK, nK2, iMs);
}

// The pH label of a stacked series, right-aligned at the box's right edge,
// in a column at the bottom of the box (analyte the reductant) or its top.
void pHLabel(Graphics& g, int series, platform::Color colour) {
  const QString text =
      QStringLiteral("pH = ") + platform::Format(pH(series), QStringLiteral("#.00")) + QStringLiteral("  ");
  const double th = g.textHeight();
  const double y = ior(1) == 0 ? yh(1) - th * (no - series + 0.6) : yh(0) + th * (series + 0.4);
  g.setDrawingColor(colour);
  g.drawText(text, xw(1) - g.textWidth(text), y);
}

// The species curves of type 34, one for each species a series shows, in
// the order of their slots of Fractions (the reductant's first): the drawer
// fills curves 0..shown - 1, curve k with the fraction of slot slotOf[k].
using Point = TitrationPointOf<kSlots>;
using Drawer = TitrationDrawerOf<StraightRuns, kSlots>;

// The curves of one drawing, each fed through straight runs, so that the
// thousands of steps of a fine sweep reach it as the few segments a pixel
// line needs. Runs merge only while x grows: with the oxidant in the flask
// x falls along the sweep and every step's point is kept.
struct Curves {
  Curves() = default;
  Curves(const Curves&) = delete;  // the runs point into the curves
  Curves& operator=(const Curves&) = delete;

  Curve titration;
  std::array<Curve, kSlots> species;
  StraightRuns titrationRuns{titration};
  Drawer::FractionSegments speciesRuns = runsOf(std::make_index_sequence<kSlots>());
  std::array<int, kSlots> slotOf{};
  int shown = 0;

  // Hands the pending segments on and draws every curve.
  void flush(Graphics& g) {
    titrationRuns.finish();
    for (StraightRuns& r : speciesRuns) r.finish();
    titration.flush(g);
    for (Curve& c : species) c.flush(g);
  }

 private:
  template <size_t... I>
  Drawer::FractionSegments runsOf(std::index_sequence<I...>) {
    return {StraightRuns(species[I])...};
  }
};

// The species curves of a series in type 34: the reductant's dissolved
// species in the first colours, the oxidant's in the colours after them.
void speciesColours(Curves& curves, int series) {
  curves.shown = 0;
  auto show = [&](int slot, platform::Color colour) {
    const size_t k = static_cast<size_t>(curves.shown++);
    curves.species[k].setColour(colour);
    curves.slotOf[k] = slot;
  };
  const int red = std::clamp(reductantRows(series) - std::clamp(iMs(series), 0, 1), 0, kRows);
  for (int i = 0; i <= red; ++i) show(i, kolorAt(i));
  for (int i = 0; i <= oxidantRows(series); ++i) show(kRows + 1 + i, kolorAt(reductantRows(series) + 1 + i));
}

// One series swept over the potential range: each step's point is joined
// to the one before, an end outside the x range moved in the potential onto
// the range's edge, with the fractions of the potential it was moved to.
// The sweep starts from the bottom of the potential range, which is never
// itself the start of a drawn segment.
void sweepSeries(int j, double eq, const SweepSteps& steps, double perVolt, Curves& curves, bool fractions) {
  const Titration titration(j, eq);
  const double span = static_cast<double>(maxy) - miny;
  Drawer drawer(maxx, span, curves.titrationRuns);
  if (fractions) drawer.withFractions(&curves.speciesRuns, curves.shown - 1, Drawer::FractionEnds::AsSwept);
  auto at = [&](float E) {
    Fractions f;
    Point point;
    point.t = E;
    point.x = titration.at(E, f);
    point.y = E - ref(j) - miny;  // up the box, in single precision as E is
    point.valid = true;
    for (int k = 0; k < curves.shown; ++k)
      point.fractions[static_cast<size_t>(k)] = f[static_cast<size_t>(curves.slotOf[static_cast<size_t>(k)])];
    return point;
  };
  Point prev = at(ref(j) + miny);
  for (long long k = steps.first; k <= steps.last; ++k) {
    Point now = at(static_cast<float>(static_cast<double>(k) / perVolt));
    drawer.drawAt(prev, now, at);
    prev = now;
  }
}

// The sweep of series j over the potential range, which its reference
// electrode shifts; none when it has no value or is too long to sweep.
std::optional<SweepSteps> potentialSweep(int j, double perVolt) {
  return sweepSteps(static_cast<double>(ref(j)) + miny, static_cast<double>(ref(j)) + maxy, perVolt);
}

}  // namespace

bool redoxTitrationDrawable(int series) {
  const int red = reductantRows(series), ox = oxidantRows(series);
  if (!rowCountsFit(series) || red < 1 || ox < 1) return false;
  for (int r = 1; r <= red; ++r)
    if (!usableElectrons(r, series)) return false;
  for (int r = kRows + 1; r <= kRows + ox; ++r)
    if (!usableElectrons(r, series)) return false;
  return true;
}

double redoxEquivalence(int series) {
  if (imL != 1) return 1;
  if (!(B(series) > 0 && C(series) > 0)) return 0;
  const double n1 = electrons(1, series), nt = electrons(topOxidantRow(series), series);
  const double c = C(series), b = B(series), v = mL(series);
  return ior(series) == 1 ? b * nt * v / (c * n1) : c * n1 * v / (b * nt);
}

double redoxTitrated(int series, float E, double eq) {
  Fractions f;
  const double x = Titration(series, eq).at(E, f);
  rhoR(E, series);  // the same fractions, into p
  return x;
}

void redoxTitrationPlot(Graphics& g) {
  const int type = itype;
  if (type == 34) ibord = 5;
  minx = maxx = miny = maxy = 0;
  if (type == 40) stackByPH();

  std::array<double, kMaxSeries + 1> eq{};
  double xEnd = 0;
  for (int j = 1; j <= std::min(no, kMaxSeries); ++j) {
    if (!redoxTitrationDrawable(j)) {
      xEnd = std::max(xEnd, partialAxisEnd(j));
      continue;
    }
    eq[static_cast<size_t>(j)] = redoxEquivalence(j);
    const double end = axisEnd(j, eq[static_cast<size_t>(j)]);
    xEnd = std::isnan(end) ? end : std::max(xEnd, end);  // no value stays so
  }
  potentialRange();
  const double perVolt = 100.0 * ires + 200;
  // An x range without width draws no curve over a unit axis; a range that
  // has no value or cannot be swept or ticked draws only the frame.
  bool curves = xEnd > 0;
  maxx = curves ? static_cast<float>(xEnd) : kUnitTo;
  if (!drawableRange(0, maxx) || !drawableRange(miny, maxy) || !sweepSteps(miny, maxy, perVolt)) {
    curves = false;
    maxx = maxy = kUnitTo;
    miny = kUnitFrom;
  }
  if (ind >= 1) indicator(g);
  g.setFontSize(textfontsize - 3 * pf);

  Curves drawn;
  for (int j = 1; curves && j <= std::min(no, kMaxSeries); ++j) {
    if (!redoxTitrationDrawable(j)) continue;
    const std::optional<SweepSteps> steps = potentialSweep(j, perVolt);
    if (!steps) continue;
    const platform::Color colour = no > 1 ? kolorAt(j - 1) : kInk;
    drawn.titration.setColour(colour);
    if (type == 34) speciesColours(drawn, j);
    if (type == 40) pHLabel(g, j, colour);
    sweepSeries(j, eq[static_cast<size_t>(j)], *steps, perVolt, drawn, type == 34);
    drawn.flush(g);
  }
  g.setFontSize(textfontsize);
  axes(g, imL == 1 ? QStringLiteral("mL") : symbol_phi, QStringLiteral("Volts"), 0, maxx, miny, maxy,
       QStringLiteral("Fraction"));
}

}  // namespace plot
