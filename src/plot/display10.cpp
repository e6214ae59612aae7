#include "plot/display10.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "chem/davies.h"
#include "chem/fractions.h"
#include "chem/metaltitration.h"
#include "platform/graphics.h"
#include "platform/numtext.h"
#include "platform/system.h"
#include "platform/notices.h"
#include "plot/curve.h"
#include "plot/frame.h"
#include "plot/sweep.h"
#include "state/module1.h"

namespace Module1 {

namespace {

using platform::Graphics;
using platform::RGB;
using plot::boxSegment;
using plot::boxSegmentClippedBottom;
using plot::clipTitration;
using plot::finite4;

constexpr platform::Color kInk = RGB(1, 1, 1);
// The titration is swept from pL 0 to pL 40: far enough that every curve
// has reached its start (no ligand added) at any concentration in use.
constexpr int kTitrationTopPL = 40;
constexpr int kSpecies = plot::kSpeciesSlots;

// Free ligand of sweep step k (pL = k / t), as the single-precision value
// the fraction routine takes.
float ligand(int k, int t) { return plot::PowerSteps<kTitrationTopPL>::at(k, t); }

int stepsPerUnit() { return 4 * ires + 8; }

// Highest species index of a series, kept inside the fraction work array.
int speciesOf(int series) { return std::clamp(nK(series), 0, std::min(d.upper(), kSpecies - 1)); }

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
  const double span = static_cast<double>(maxx) - minx;
  const int kStart = static_cast<int>(std::trunc(minx * t));
  const int kEnd = static_cast<int>(std::floor(static_cast<double>(maxx) * t));
  auto u = [span](double x) { return (x - minx) / span; };

  std::array<plot::Curve, kSpecies> curves = plot::speciesCurves();
  plot::Curve elsewhere(kInk);
  std::array<double, kSpecies> q{};
  for (int j = 1; j <= no; ++j) {
    // The pL solve type keeps the coefficients of series no for every series.
    if (type != 15) davies(j);
    const int n = speciesOf(j);
    const bool buffer = F0prime(j) > 1;
    platform::showLater(delta(ligand(kStart, t), j));
    for (int i = 0; i <= n; ++i) q[static_cast<size_t>(i)] = d(i);
    double sPrev = buffer ? boundElsewhere(j) : 0;
    double xPrev = static_cast<double>(kStart) / t;
    for (int k = kStart + 1; k <= kEnd; ++k) {
      const double x = static_cast<double>(k) / t;
      platform::showLater(delta(ligand(k, t), j));
      const double u0 = u(xPrev), u1 = u(x);
      for (int i = 0; i <= n; ++i) {
        const double now = d(i);
        boxSegment(curves[static_cast<size_t>(i)], u0, 1 - q[static_cast<size_t>(i)], u1, 1 - now);
        q[static_cast<size_t>(i)] = now;
      }
      if (buffer) {
        const double s = boundElsewhere(j);
        boxSegment(elsewhere, u0, 1 - sPrev, u1, 1 - s);
        sPrev = s;
      }
      xPrev = x;
    }
    for (plot::Curve& c : curves) c.flush(g);
    elsewhere.flush(g);
  }
  axes(g, QStringLiteral("pL"), symbol_delta, minx, maxx, 0, 0, QString());
}

// ------------------------------------------------------------ log concentration

void logConcentration(Graphics& g, int t) {
  const int type = itype;
  maxy = iscale < 1 ? 9.0f : 5.0f;
  maxx = pLAxisEnd(10);
  const double top = maxx;
  const double decades = maxy;
  const int kEnd = static_cast<int>(std::floor(top * t));
  // A concentration of 0 lies on log C = 0, the top edge; a negative one
  // (a negative CM) has no logarithm and no point.
  auto v = [decades](double c) { return -static_cast<double>(Module1::log10(c)) / decades; };

  std::array<plot::Curve, kSpecies> curves = plot::speciesCurves();
  plot::Curve elsewhere(kInk);
  std::array<double, kSpecies> q{};
  for (int j = 1; j <= no; ++j) {
    if (type != 16) davies(j);
    const int n = speciesOf(j);
    const double cm = CM(j);
    const bool buffer = F0prime(j) > 1;
    platform::showLater(delta(1.0f, j));
    for (int i = 0; i <= n; ++i) q[static_cast<size_t>(i)] = v(cm * d(i));
    double sPrev = buffer ? v(cm * boundElsewhere(j)) : 0;
    double xPrev = 0;
    for (int k = 1; k <= kEnd; ++k) {
      const double x = static_cast<double>(k) / t;
      platform::showLater(delta(ligand(k, t), j));
      const double u0 = xPrev / top, u1 = x / top;
      for (int i = 0; i <= n; ++i) {
        const double w = v(cm * d(i));
        boxSegmentClippedBottom(curves[static_cast<size_t>(i)], u0, q[static_cast<size_t>(i)], u1, w);
        q[static_cast<size_t>(i)] = w;
      }
      if (buffer) {
        // Drawn only while both ends are inside the decades shown.
        const double s = v(cm * boundElsewhere(j));
        if (s <= 1 && sPrev <= 1) boxSegment(elsewhere, u0, sPrev, u1, s);
        sPrev = s;
      }
      xPrev = x;
    }
    for (plot::Curve& c : curves) c.flush(g);
    elsewhere.flush(g);
  }
  axes(g, QStringLiteral("pL"), QStringLiteral("Log C"), 0, maxx, 0, maxy, QString());
}

// ------------------------------------------------------------------- titration

// Copies series 1 into series 1..15 at concentrations from 1 mol/L down in
// half-decade steps, metal and ligand equal in each: the stacked family.
void stackSeries() {
  no = 15;
  for (int k = 1; k <= 15; ++k) {
    if (k > 1) {
      nK(k) = nK(1);
      aN(k) = aN(1);
      F0prime(k) = F0prime(1);
      chargeM(k) = chargeM(1);
      chargeL(k) = chargeL(1);
      mL(k) = mL(1);
      ionicstrength(k) = ionicstrength(1);
      iDavies(k) = iDavies(1);
      for (int j = 1; j <= 6; ++j) Kf(j, k) = Kf(j, 1);
    }
    const float conc = k == 1 ? 1.0f : static_cast<float>(std::pow(10.0, (1 - k) * 0.5));
    CL(k) = conc;
    CM(k) = conc;
  }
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
// volume) and pM, with the metal's fractions at that point.
struct Sample {
  double x = 0;
  double y = 0;
  bool valid = false;
  std::array<double, kSpecies> fractions{};
  double elsewhere = 0;  // bound by the buffer or second ligand
  double bound = 0;      // ligands per metal
};

// The titration of one series, point by point, and the drawing of its
// segments into the curves of the plot.
class TitrationSweep {
 public:
  TitrationSweep(int series, double range, double pTop, plot::Curve& curve,
                 std::array<plot::Curve, kSpecies>* fractions, plot::Curve* elsewhere)
      : series_(series),
        n_(speciesOf(series)),
        cm_(CM(series)),
        cl_(CL(series)),
        an_(aN(series)),
        v0_(mL(series)),
        buffer_(elsewhere != nullptr && F0prime(series) > 1),
        range_(range),
        pTop_(pTop),
        curve_(curve),
        fractions_(fractions),
        elsewhere_(elsewhere) {}

  Sample at(float L) const {
    platform::showLater(delta(L, series_));
    Sample s;
    const double phi = chem::ligandFractionTitrated(L, nL(series_), an_, cm_, cl_);
    s.x = imL == 1 ? chem::ligandVolume(phi, v0_, cm_, cl_) : phi;
    s.y = chem::titrationPM(d(0), phi, cm_, cl_);
    s.valid = std::isfinite(s.x) && std::isfinite(s.y);
    s.bound = nL(series_);
    for (int j = 0; j <= n_; ++j) s.fractions[static_cast<size_t>(j)] = d(j);
    if (buffer_) s.elsewhere = boundElsewhere(series_);
    return s;
  }

  // The segment between two samples, drawn when one end lies strictly
  // inside the range, an end outside moved onto the range along the segment.
  // The x and pM of `to` are moved with it: the next segment starts where
  // this one ended.
  void draw(const Sample& from, Sample& to) {
    double xa = from.x, ya = from.y;
    const double xaSwept = from.x, xbSwept = to.x;
    if (!clipTitration(xa, ya, to.x, to.y, range_) || !finite4(xa, ya, to.x, to.y)) return;
    const double u0 = xa / range_, u1 = to.x / range_;
    boxSegment(curve_, u0, 1 - ya / pTop_, u1, 1 - to.y / pTop_);
    if (fractions_ == nullptr) return;
    // An end moved onto the edge of the range takes the fractions of that
    // point of the segment, as pM does, not those of a point off the plot.
    const double span = xbSwept - xaSwept;
    const double sa = span != 0 ? (xa - xaSwept) / span : 0;
    const double sb = span != 0 ? (to.x - xaSwept) / span : 1;
    // The fractions use the full height of the box, whatever pM shows.
    auto line = [&](plot::Curve& c, double was, double now) {
      boxSegment(c, u0, 1 - (was + (now - was) * sa), u1, 1 - (was + (now - was) * sb));
    };
    for (int j = 0; j <= n_; ++j)
      line((*fractions_)[static_cast<size_t>(j)], from.fractions[static_cast<size_t>(j)],
           to.fractions[static_cast<size_t>(j)]);
    if (buffer_) line(*elsewhere_, from.elsewhere, to.elsewhere);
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

  // The curve comes from the right edge: just past the pole at L = aN * CL
  // the amount titrated is unbounded, but the sweep's steps are too coarse
  // to land between the pole and the edge of the range. Between the last
  // point without a value and the first one inside, find where the curve
  // crosses the edge and draw from there.
  void enter(float beyond, float inside, Sample& first) {
    double lo = beyond, hi = inside;  // free ligand: lo is nearer the pole
    Sample outer, inner;
    for (int iter = 0; iter < 64; ++iter) {
      const float mid = static_cast<float>(std::sqrt(lo * hi));
      if (mid == static_cast<float>(lo) || mid == static_cast<float>(hi)) break;
      Sample s = at(mid);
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
  int series_;
  int n_;
  double cm_, cl_, an_, v0_;
  bool buffer_;
  double range_, pTop_;
  plot::Curve& curve_;
  std::array<plot::Curve, kSpecies>* fractions_;
  plot::Curve* elsewhere_;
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
  std::array<plot::Curve, kSpecies> fractions = plot::speciesCurves();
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
    TitrationSweep sweep(i, range, pTop, curve, type == 14 ? &fractions : nullptr,
                         type == 14 ? &elsewhere : nullptr);
    prev.x = 0;
    prev.y = 0;
    prev.valid = true;
    for (int k = 0; k <= kEnd; ++k) {
      Sample now = sweep.at(ligand(k, t));
      // Points without a value (at or before the pole, no ligand in binding
      // form) break the curve.
      if (now.valid && prev.valid) {
        sweep.draw(prev, now);
      } else if (now.valid && k > 0 && now.x > 0 && now.x < range) {
        sweep.enter(ligand(k - 1, t), ligand(k, t), now);
      }
      prev = now;
      if (k < kEnd && sweep.settled(prev)) {
        // Nothing moves by a visible amount from here on: go straight to the
        // end of the sweep, whose fractions the series keeps.
        Sample end = sweep.at(ligand(kEnd, t));
        if (end.valid) sweep.draw(prev, end);
        prev = end;
        break;
      }
    }
    curve.flush(g);
    for (plot::Curve& c : fractions) c.flush(g);
    elsewhere.flush(g);
  }

  g.setFontSize(textfontsize);
  axes(g, imL == 1 ? QStringLiteral("mL") : symbol_phi, QStringLiteral("pM"), 0, maxx, 0, maxy,
       symbol_delta);
}

}  // namespace

void display10(Graphics& g) {
  if (track) platform::trace(QStringLiteral("Tracking on: Module1.display10"));
  g.setPenSize(linethickness * pf);
  g.setFontSize(textfontsize);
  const int t = stepsPerUnit();
  maxy = 0;
  minx = 0;
  w0 = canvaswidth;
  h0 = canvasheight;
  plot::ScopeExit resetBorder{[] { ibord = 3; }};
  davies(no);

  switch (itype) {
    case 11:
    case 15:
    case 17:
      distribution(g, t);
      break;
    case 12:
    case 16:
    case 18:
      logConcentration(g, t);
      break;
    case 13:
    case 14:
    case 19:
      titration(g, t);
      break;
    default:
      break;
  }
}

}  // namespace Module1
