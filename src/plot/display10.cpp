#include "plot/display10.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "chem/davies.h"
#include "chem/fractions.h"
#include "chem/metaltitration.h"
#include "platform/graphics.h"
#include "platform/notices.h"
#include "platform/numtext.h"
#include "platform/system.h"
#include "plot/frame.h"
#include "plot/sweep.h"
#include "state/module1.h"

namespace Module1 {

namespace {

using platform::Graphics;
using platform::RGB;

constexpr platform::Color kInk = RGB(1, 1, 1);
// The titration is swept from pL 0 to pL 40: far enough that every curve
// has reached its start (no ligand added) at any concentration in use.
constexpr int kTitrationTopPL = 40;

// Free ligand of sweep step k (pL = k / t), as the single-precision value
// the fraction routine takes.
float ligand(int k, int t) { return plot::PowerSteps<kTitrationTopPL>::at(k, t); }

int stepsPerUnit() { return 4 * ires + 8; }

// Highest species index of a series, kept inside the fraction work array.
int speciesOf(int series) { return plot::lastSpecies(series); }

// Fraction of the metal bound by the buffer or second ligand, at the F0 that
// the last fraction call left. Only meaningful when F0prime > 1.
double boundElsewhere(int series) { return (F0prime(series) - 1) / F0; }

// End of the pL axis: the start value, or the multiple of 5 nearest to
// log Kf1 + 4 of the series that asks for the most. A first constant
// without a finite logarithm (negative, infinite) asks for nothing.
float pLAxisEnd(float start) {
  double end = start;
  for (int j = 1; j <= no; ++j) {
    const double logK = Module1::log10(Kf(1, j));
    if (!std::isfinite(logK)) continue;
    end = std::max(end, 5 * platform::Round((logK + 4) / 5));
  }
  return static_cast<float>(end);
}

// ---------------------------------------------------------------- distribution

void distribution(Graphics& g, int t) {
  const int type = itype;
  minx = iscale >= 1 ? -1.0f : 0.0f;
  maxx = pLAxisEnd(5);
  const plot::SweepAxis axis{static_cast<int>(std::trunc(minx * t)),
                             static_cast<int>(std::floor(static_cast<double>(maxx) * t)), t, minx,
                             static_cast<double>(maxx) - minx};
  plot::SpeciesSweep sweep(axis, plot::Join::Plain);
  for (int j = 1; j <= no; ++j) {
    // The pL solve type keeps the coefficients of series no for every series.
    if (type != 15) davies(j);
    const int n = speciesOf(j);
    const bool buffer = F0prime(j) > 1;
    sweep.setExtra(0, buffer, plot::Join::Plain);
    sweep.series(n, [&](int k, double, double* v) {
      platform::showLater(delta(ligand(k, t), j));
      for (int i = 0; i <= n; ++i) v[i] = 1 - d(i);
      if (buffer) v[plot::SpeciesSweep::kExtra] = 1 - boundElsewhere(j);
    });
    sweep.flush(g);
  }
}

// ------------------------------------------------------------ log concentration

void logConcentration(Graphics& g, int t) {
  const int type = itype;
  maxy = iscale < 1 ? 9.0f : 5.0f;
  maxx = pLAxisEnd(10);
  const double top = maxx;
  const double decades = maxy;
  // A concentration of 0 lies on log C = 0, the top edge; a negative one
  // (a negative CM) has no logarithm and no point.
  auto v = [decades](double c) { return -static_cast<double>(Module1::log10(c)) / decades; };

  plot::SpeciesSweep sweep({0, static_cast<int>(std::floor(top * t)), t, 0, top}, plot::Join::ClipBottom);
  for (int j = 1; j <= no; ++j) {
    if (type != 16) davies(j);
    const int n = speciesOf(j);
    const double cm = CM(j);
    const bool buffer = F0prime(j) > 1;
    // The metal held elsewhere is drawn only while both ends are inside the
    // decades shown.
    sweep.setExtra(0, buffer, plot::Join::WhileInside);
    sweep.series(n, [&](int k, double, double* values) {
      platform::showLater(delta(ligand(k, t), j));
      for (int i = 0; i <= n; ++i) values[i] = v(cm * d(i));
      if (buffer) values[plot::SpeciesSweep::kExtra] = v(cm * boundElsewhere(j));
    });
    sweep.flush(g);
  }
}

// ------------------------------------------------------------------- titration

// Copies series 1 into series 1..15 at concentrations from 1 mol/L down in
// half-decade steps, metal and ligand equal in each: the stacked family.
void stackSeries() {
  plot::stackFamily(
      15,
      [](int k) {
        const float conc = k == 1 ? 1.0f : static_cast<float>(std::pow(10.0, (1 - k) * 0.5));
        CL(k) = conc;
        CM(k) = conc;
      },
      nK, aN, F0prime, chargeM, chargeL, mL, ionicstrength, ionictext, iDavies, Kf);
}

bool drawsCurve(int series) { return CL(series) > 0 && CM(series) > 0; }

// End of the fraction axis: one ligand per metal beyond the last complex of
// any series.
float fractionAxisEnd() {
  double end = 0;
  for (int i = 1; i <= no; ++i) end = std::max(end, speciesOf(i) + 1.0);
  return end > 0 ? static_cast<float>(end) : 1.0f;
}

// End of the volume axis: the titrant volume of that point. Series that
// draw no curve would ask for an unbounded volume and do not count; an
// empty or unbounded range becomes a unit range.
float volumeAxisEnd() {
  double end = 0;
  for (int i = 1; i <= no; ++i) {
    if (!drawsCurve(i)) continue;
    const double volume = (speciesOf(i) + 1.0) * mL(i) * CM(i) / CL(i);
    if (std::isfinite(volume)) end = std::max(end, volume);
  }
  const float asSingle = static_cast<float>(end);
  return asSingle > 0 && std::isfinite(asSingle) ? asSingle : 1.0f;
}

// Top of the pM axis: 10 (5 with the axis toggle), or the multiple of 5
// nearest to the highest pM expected at the end of the fraction axis + 2.
float pMAxisTop(double phiEnd) {
  double top = iscale < 1 ? 10 : 5;
  for (int i = 1; i <= no; ++i) {
    davies(i);
    if (!drawsCurve(i)) continue;
    const double cm = CM(i), cl = CL(i);
    // The estimate starts from the bound ligand that the series' last
    // fraction calculation left.
    const double lEnd = chem::endFreeLigand(phiEnd, nL(i), aN(i), cm, cl);
    if (!(lEnd >= 0) || !std::isfinite(lEnd)) continue;
    platform::showLater(delta(static_cast<float>(lEnd), i));
    const double phi = chem::ligandFractionTitrated(static_cast<float>(lEnd), nL(i), aN(i), cm, cl);
    const double lm = Module1::log10(cl * cm * d(0) / (cl + cm * phi));
    if (lm < 0 && std::isfinite(lm)) top = std::max(top, 5 * platform::Round((-lm + 2) / 5));
  }
  return static_cast<float>(top);
}

// One point of a titration sweep: the amount titrated (or the titrant
// volume) and pM, with the metal's fractions, the share bound by the buffer
// or second ligand, and the ligands per metal at that point.
struct Sample : plot::TitrationPoint {
  double bound = 0;
};

// The titration of one series, point by point.
class TitrationSweep {
 public:
  TitrationSweep(int series, double range)
      : series_(series),
        n_(speciesOf(series)),
        cm_(CM(series)),
        cl_(CL(series)),
        an_(aN(series)),
        v0_(mL(series)),
        buffer_(F0prime(series) > 1),
        range_(range) {}

  Sample at(float L) const {
    platform::showLater(delta(L, series_));
    Sample s;
    const double phi = chem::ligandFractionTitrated(L, nL(series_), an_, cm_, cl_);
    s.x = imL == 1 ? chem::ligandVolume(phi, v0_, cm_, cl_) : phi;
    s.y = chem::titrationPM(d(0), phi, cm_, cl_);
    s.valid = std::isfinite(s.x) && std::isfinite(s.y);
    s.bound = nL(series_);
    for (int j = 0; j <= n_; ++j) s.fractions[static_cast<size_t>(j)] = d(j);
    if (buffer_) s.extra = boundElsewhere(series_);
    return s;
  }

  // True when the titration has reached its start for all that can be
  // seen: almost no ligand added or bound, so every later point of the
  // sweep (lower free ligand) lies within a thousandth of a pixel of this
  // one, in pM, in the amount titrated and in every fraction.
  bool settled(const Sample& s) const {
    if (!s.valid || !(s.x >= 0)) return false;
    const double phi = imL == 1 ? s.x * cl_ / (v0_ * cm_) : s.x;
    const double pixelsPerUnit = (xw(1) - xw(0)) / range_;
    return s.x * pixelsPerUnit < 1e-3 && s.bound < 1e-7 && cm_ * phi / cl_ < 1e-7;
  }

  int species() const { return n_; }
  bool buffer() const { return buffer_; }

 private:
  int series_;
  int n_;
  double cm_, cl_, an_, v0_;
  bool buffer_;
  double range_;
};

void titration(Graphics& g, int t) {
  const int type = itype;
  minx = 0;
  miny = 0;
  if (type == 14) ibord = 4;
  if (type == 19) stackSeries();
  maxx = fractionAxisEnd();
  // The pM estimate is made at the end of the fraction axis, whichever axis
  // is shown.
  maxy = pMAxisTop(maxx);
  if (imL == 1) maxx = volumeAxisEnd();
  if (ind >= 1) indicator(g);
  g.setFontSize(textfontsize - 3 * pf);

  const double range = maxx;
  const double pTop = maxy;
  const int kEnd = kTitrationTopPL * t;
  plot::Curve curve;
  plot::SpeciesCurves fractions = plot::speciesCurves();
  plot::Curve elsewhere(kInk);
  // The sweep starts from (0, 0); the fractions there are those the last
  // step of the previous series left.
  Sample prev;

  for (int i = 1; i <= no; ++i) {
    davies(i);
    if (!drawsCurve(i)) continue;
    // Each curve keeps its own colour over its whole length: the fractions of
    // type 14 are separate curves, not colour changes along the pM curve.
    const platform::Color colour = no == 1 ? kInk : kolorAt(i - 1);
    curve.setColour(colour);
    if (type == 19) {
      plot::stackKey(g, CL(i), colour, i);
    }
    TitrationSweep sweep(i, range);
    plot::TitrationDrawer drawer(range, pTop, curve);
    if (type == 14)
      drawer.withFractions(&fractions, sweep.species(), plot::TitrationDrawer::FractionEnds::AsDrawn,
                           sweep.buffer() ? &elsewhere : nullptr);
    prev.x = 0;
    prev.y = 0;
    prev.valid = true;
    for (int k = 0; k <= kEnd; ++k) {
      Sample now = sweep.at(ligand(k, t));
      // Points without a value (at or before the pole, no ligand in binding
      // form) break the curve.
      if (now.valid && prev.valid) {
        drawer.draw(prev, now);
      } else if (now.valid && k > 0 && now.x > 0 && now.x < range) {
        drawer.enter(ligand(k - 1, t), ligand(k, t), now, [&sweep](float L) { return sweep.at(L); });
      }
      prev = now;
      if (k < kEnd && sweep.settled(prev)) {
        // Nothing moves by a visible amount from here on: go straight to the
        // end of the sweep, whose fractions the series keeps.
        Sample end = sweep.at(ligand(kEnd, t));
        if (end.valid) drawer.draw(prev, end);
        prev = end;
        break;
      }
    }
    curve.flush(g);
    for (plot::Curve& c : fractions) c.flush(g);
    elsewhere.flush(g);
  }
  g.setFontSize(textfontsize);
}

}  // namespace

void display10(Graphics& g) {
  plot::startRenderer(g, "Module1.display10");
  const int t = stepsPerUnit();
  maxy = 0;
  minx = 0;
  plot::ScopeExit resetBorder{[] { ibord = 3; }};
  davies(no);

  switch (itype) {
    case 11:
    case 15:
    case 17:
      distribution(g, t);
      axes(g, QStringLiteral("pL"), symbol_delta, minx, maxx, 0, 0, QString());
      break;
    case 12:
    case 16:
    case 18:
      logConcentration(g, t);
      axes(g, QStringLiteral("pL"), QStringLiteral("Log C"), 0, maxx, 0, maxy, QString());
      break;
    case 13:
    case 14:
    case 19:
      titration(g, t);
      axes(g, imL == 1 ? QStringLiteral("mL") : symbol_phi, QStringLiteral("pM"), 0, maxx, 0, maxy,
           symbol_delta);
      break;
    default:
      break;
  }
}

}  // namespace Module1
