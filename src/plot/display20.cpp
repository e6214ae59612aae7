#include "plot/display20.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "chem/davies.h"
#include "chem/fractions.h"
#include "chem/terms.h"
#include "platform/graphics.h"
#include "platform/numtext.h"
#include "plot/curve.h"
#include "plot/frame.h"
#include "plot/sweep.h"
#include "state/module1.h"

namespace Module1 {

namespace {

using platform::Graphics;
using platform::RGB;

constexpr platform::Color kInk = RGB(1, 1, 1);
constexpr platform::Color kBlue = RGB(0, 0, 255);
constexpr int kRows = 10;

int stepsPerUnit() { return 4 * ires + 4; }

// The last row of a series, kept inside the row table: another family can
// leave any count in nK.
int lastRow(int series) { return std::clamp(nK(series), 0, std::min(kRows - 1, Ks.upper(1))); }

// A row whose constant field is empty holds no species: whatever numbers an
// earlier store left in it are not drawn.
bool rowInUse(int row, int series) { return !Ktext(3, row, series).isEmpty(); }

QString xTitle() {
  const QString ion = no2 >= 0 && no2 <= masterion.upper() ? masterion(no2) : QString();
  return QStringLiteral("p") + masterStem(ion);
}

// ------------------------------------------------------------------ distribution

// 10^(m / t) for a whole m, exactly as pow gives it. The values depend only
// on m and t, so they are worked out once per resolution and kept between
// paints; powers of the master ion above kMaxPower are worked out when asked
// for.
constexpr int kMaxPower = 40;
constexpr int kSpanUnits = 16;
double tenTo(int m, int t) {
  static int steps = 0;
  static std::vector<double> table;
  const int half = kMaxPower * kSpanUnits * t;
  if (t != steps) {
    table.assign(static_cast<size_t>(2 * half + 1), std::numeric_limits<double>::quiet_NaN());
    steps = t;
  }
  const int index = m + half;
  if (index < 0 || index > 2 * half) return std::pow(10.0, static_cast<double>(m) / t);
  double& v = table[static_cast<size_t>(index)];
  if (std::isnan(v)) v = std::pow(10.0, static_cast<double>(m) / t);
  return v;
}

// The terms of one row of a series along the sweep: w * K * c^m / 10^(n *
// pX), in single precision as the fractions have always been computed.
// Steep powers take a term beyond the single-precision range inside the
// axis; the row then also gives the term's base-10 logarithm, from which the
// fractions follow relative to the largest term.
class Term {
 public:
  Term(int row, int series, int t) : t_(t) {
    const float w = Ks(0, row, series), K = Ks(1, row, series);
    base_ = w * K;
    const float m = Ks(3, row, series);
    const double c = constantspeciesvalue(series);
    if (m != 0) base_ = base_ * static_cast<float>(std::pow(c, m));
    n_ = Ks(2, row, series);
    whole_ = n_ == std::trunc(n_) && std::fabs(n_) <= kMaxPower;
    // The logarithm of w * K * c^m from its factors, so that a product
    // beyond the single-precision range has one as well; a factor of 0 gives
    // no term, a negative one no logarithm (NaN).
    if (w == 0 || K == 0 || (m != 0 && c == 0))
      logBase_ = chem::kNoTerm;
    else
      logBase_ = std::log10(static_cast<double>(w)) + std::log10(static_cast<double>(K)) +
                 (m != 0 ? static_cast<double>(m) * std::log10(c) : 0.0);
  }
  float at(int k) const {
    if (n_ * static_cast<float>(k) == 0) return base_;
    const double power = whole_ ? tenTo(static_cast<int>(n_) * k, t_)
                                : std::pow(10.0, static_cast<double>(n_) * k / t_);
    return static_cast<float>(base_ / power);
  }
  // log10 of the term at step k: kNoTerm for a term that is 0, NaN where
  // the term has no logarithm.
  double logAt(int k) const {
    if (logBase_ == chem::kNoTerm) return chem::kNoTerm;
    return logBase_ - static_cast<double>(n_) * k / t_;
  }

 private:
  int t_;
  float base_ = 0;
  float n_ = 0;
  bool whole_ = false;
  double logBase_ = 0;
};

// The terms of rows 0..n at step k relative to the largest, into a, and
// their sum: false when a row in use has no logarithm or no row has a term.
bool logTerms(const std::vector<Term>& terms, const std::array<bool, kRows>& used, int n, int k,
             std::array<float, kRows>& a, double& sum) {
  chem::TermArray logs;
  bool any = false;
  for (int l = 0; l <= n; ++l) {
    const size_t s = static_cast<size_t>(l);
    logs[s] = used[s] ? terms[s].logAt(k) : chem::kNoTerm;
    if (std::isnan(logs[s]) || logs[s] == std::numeric_limits<double>::infinity()) return false;
    any = any || logs[s] != chem::kNoTerm;
  }
  if (!any) return false;
  chem::Terms relative;
  chem::termsFromLogs(logs, n, relative);
  sum = 0;
  for (int l = 0; l <= n; ++l) {
    a[static_cast<size_t>(l)] = static_cast<float>(relative.t[static_cast<size_t>(l)]);
    sum += a[static_cast<size_t>(l)];
  }
  return true;
}

void distribution(Graphics& g, int t) {
  ibord = 5;
  maxx = 14;
  maxy = 1;
  minx = iscale >= 1 ? -1.0f : 0.0f;
  const double span = static_cast<double>(maxx) - minx;
  const int first = static_cast<int>(std::trunc(minx * t));
  const int last = static_cast<int>(std::floor(static_cast<double>(maxx) * t));

  std::array<plot::Curve, kRows> curves;
  for (int l = 0; l < kRows; ++l) curves[static_cast<size_t>(l)].setColour(kolorAt(l));
  for (int i = 1; i <= no; ++i) {
    const int n = lastRow(i);
    std::array<bool, kRows> used{};
    std::vector<Term> terms;
    for (int l = 0; l <= n; ++l) {
      used[static_cast<size_t>(l)] = rowInUse(l, i);
      terms.emplace_back(l, i, t);
    }
    std::array<float, kRows> a{};
    std::array<double, kRows> before{};
    bool haveBefore = false;
    double uBefore = 0;
    for (int k = first; k <= last; ++k) {
      double sum = 0;
      for (int l = 0; l <= n; ++l) {
        a[static_cast<size_t>(l)] = used[static_cast<size_t>(l)] ? terms[static_cast<size_t>(l)].at(k) : 0.0f;
        sum += a[static_cast<size_t>(l)];
      }
      // A term beyond the single-precision range (or every term below it)
      // leaves the direct sum without a value: the fractions then come from
      // the terms' logarithms. Without those either the step has no
      // fractions, and the curves break there.
      if (!(sum != 0) || !std::isfinite(sum)) {
        if (!logTerms(terms, used, n, k, a, sum)) {
          haveBefore = false;
          continue;
        }
      }
      const double u = (static_cast<double>(k) / t - minx) / span;
      for (int l = 0; l <= n; ++l) {
        const size_t s = static_cast<size_t>(l);
        if (!used[s]) continue;
        const double phi = a[s] / sum;
        if (haveBefore && a[s] >= 0 && a[s] <= sum) plot::boxSegment(curves[s], uBefore, 1 - before[s], u, 1 - phi);
        before[s] = phi;
      }
      haveBefore = true;
      uBefore = u;
    }
    for (plot::Curve& c : curves) c.flush(g);
  }
}

// ------------------------------------------------------------- log concentration

// One end of a species line, moved along the line onto the top or bottom
// edge when it lies beyond it. False when the line runs parallel to the
// edges outside the box and so never meets them. A nearly level line meets
// an edge far beyond the box; the end is held a hundred box widths out, where
// it is just as invisible, so that no coordinate is out of a pixel's range.
bool moveOntoBox(double& x, double& y, double lambda, double n) {
  const double top = yh(0), bottom = yh(1);
  if (y < top) {
    if (n == 0) return false;
    x = xw(static_cast<float>((lambda / n) / maxx));
    y = top;
  } else if (y > bottom) {
    if (n == 0) return false;
    x = xw(static_cast<float>(((lambda + maxy) / n) / maxx));
    y = bottom;
  } else {
    return true;
  }
  if (std::isfinite(x)) x = std::clamp(x, static_cast<double>(xw(-100)), static_cast<double>(xw(100)));
  return true;
}

void logConcentration(Graphics& g) {
  ibord = 5;
  maxx = 14;
  maxy = iscale < 1 ? 9.0f : 5.0f;
  const double decades = maxy;
  for (int i = 1; i <= no; ++i) {
    const int n = lastRow(i);
    const double c = constantspeciesvalue(i);
    for (int l = 0; l <= n; ++l) {
      if (!rowInUse(l, i)) continue;
      const float m = Ks(3, l, i);
      const double cl = m != 0 ? std::pow(c, static_cast<double>(m)) : 1.0;
      const double lambda = Module1::log10(static_cast<double>(Ks(1, l, i)) * cl);
      const double power = Ks(2, l, i);
      double x0 = xw(0), y0 = yh(static_cast<float>(-lambda / decades));
      double x1 = xw(1), y1 = yh(static_cast<float>(-(lambda - power * maxx) / decades));
      if (!moveOntoBox(x0, y0, lambda, power) || !moveOntoBox(x1, y1, lambda, power)) continue;
      if (!plot::finite4(x0, y0, x1, y1)) continue;
      g.setDrawingColor(kolorAt(l));
      g.drawLine(x0, y0, x1, y1);
    }
    if (c > 0) {
      const double v = yh(static_cast<float>(-Module1::log10(c) / decades));
      if (std::isfinite(v)) {
        g.setDrawingColor(kolorAt(nK(i) + 1));
        g.drawLine(xw(0), v, xw(1), v);
      }
    }
  }
  // The master ion itself: log [X] = -pX, from pX 0 at the top edge to pX =
  // maxy at the bottom edge.
  g.setDrawingColor(kInk);
  g.drawLine(xw(0), yh(0), xw(static_cast<float>(maxy / maxx)), yh(1));
}

// -------------------------------------------------------------------- titration

// Series 1 copied into series 1..15 at concentrations from 1 mol/L down in
// half-decade steps, analyte and titrant equal in each: the stacked family.
void stackSeries() {
  plot::stackFamily(
      15,
      [](int k) {
        const float conc = k == 1 ? 1.0f : static_cast<float>(std::pow(10.0, (1 - k) * 0.5));
        B(k) = conc;
        C(k) = conc;
        Ks(1, 1, k) = Ks(1, 1, 1);
      },
      mL);
}

bool drawsCurve(int series) { return C(series) > 0 && B(series) > 0; }

// End of the x axis: twice the equivalence point, in mL or as the fraction
// titrated. Without a series that gives a usable volume the axis keeps a
// unit range.
float xAxisEnd() {
  if (imL != 1) return 2;
  float end = 0;
  for (int i = 1; i <= no; ++i) {
    if (!(B(i) > 0)) continue;
    const float v = 2 * mL(i) * C(i) / B(i);
    if (std::isfinite(v)) end = std::max(end, v);
  }
  return end > 0 ? end : 1.0f;
}

// Top of both p axes: the largest pKs, rounded up to a whole number; 1 when
// no series has a positive Ks.
float pAxisTop() {
  float top = 0;
  for (int i = 1; i <= no; ++i)
    if (Ks(1, 1, i) > 0) top = std::max(-Module1::log10(Ks(1, 1, i)), top);
  top = std::ceil(top);
  return top == 0 || !std::isfinite(top) ? 1.0f : top;
}

// The concentration key of the stacked family, right-aligned at the box's
// right edge: bottom up with series 1 highest while the analyte curves are
// drawn (they fall to the bottom at the right), top down otherwise.
void stackLabel(Graphics& g, int i) {
  const QString text = platform::Format(B(i), QStringLiteral("#.00e")) + QStringLiteral(" M   ");
  const double h = g.textHeight();
  const double y = ianalyte == 1 ? yh(1) - (no - i + 0.6) * h : yh(0) + (i + 0.4) * h;
  g.drawText(text, xw(1) - g.textWidth(text), y);
}

void titration(Graphics& g, int t) {
  const int type = itype;
  if (type == 24) stackSeries();
  minx = 0;
  miny = 0;
  maxx = xAxisEnd();
  maxy = pAxisTop();
  if (ind >= 1) indicator(g);
  g.setFontSize(textfontsize - 3 * pf);

  const double range = maxx;
  const double pTop = maxy;
  const int kEnd = static_cast<int>(pTop * t);
  plot::Curve titrant, analyte;
  for (int i = 1; i <= no; ++i) {
    if (!drawsCurve(i)) continue;
    const platform::Color colour = no >= 2 ? kolorAt(i - 1) : kInk;
    titrant.setColour(colour);
    analyte.setColour(ititrant == 1 && ianalyte == 1 && no == 1 ? kBlue : colour);
    const float ks = Ks(1, 1, i), c = C(i), b = B(i);
    const double toX = imL == 1 ? static_cast<double>(mL(i)) * c / b : 1.0;
    double x0 = 0, yT0 = 0, yA0 = 0;
    bool labelled = false;
    for (int k = 0; k <= kEnd; ++k) {
      const float T = k == 0 ? 1.0f : static_cast<float>(std::pow(10.0, -static_cast<double>(k) / t));
      const float num = ks - c * T - T * T;
      const float den = T * T - b * T - ks;
      const double phi = static_cast<double>(b / c) * (static_cast<double>(num) / den);
      double x1 = phi * toX;
      double yT1 = static_cast<double>(k) / t;
      double yA1 = Module1::log10(static_cast<double>(ks) / T);
      // A point without a value (the pole of phi, a titrant below single
      // precision) is left out; the curve goes on from the point before.
      if (!std::isfinite(x1) || !std::isfinite(yA1)) continue;
      double xa = x0, xb = x1;
      const bool drawn = plot::clipTitration(xa, yT0, xb, yT1, range);
      plot::clipTitration(x0, yA0, x1, yA1, range);
      if (drawn) {
        if (type == 24 && !labelled && Ks(1, 1, 1) > 0) {
          g.setDrawingColor(colour);
          stackLabel(g, i);
          labelled = true;
        }
        if (ititrant == 1) plot::boxSegment(titrant, x0 / range, 1 - yT0 / pTop, x1 / range, 1 - yT1 / pTop);
        if (ianalyte == 1) plot::boxSegment(analyte, x0 / range, 1 + yA0 / pTop, x1 / range, 1 + yA1 / pTop);
      }
      x0 = x1;
      yT0 = yT1;
      yA0 = yA1;
    }
    titrant.flush(g);
    analyte.flush(g);
  }
  g.setDrawingColor(kInk);
  g.setFontSize(textfontsize);
}

}  // namespace

void display20(Graphics& g) {
  plot::startRenderer(g, "Module1.display20");
  const int t = stepsPerUnit();
  maxy = 0;
  minx = 0;
  plot::ScopeExit resetBorder{[] { ibord = 3; }};
  davies(no);

  switch (itype) {
    case 21:
    case 25:
    case 27:
      distribution(g, t);
      axes(g, xTitle(), QStringLiteral("Fraction"), minx, maxx, 0, 0, QString());
      break;
    case 22:
    case 26:
    case 28:
      logConcentration(g);
      axes(g, xTitle(), QStringLiteral("Log C"), 0, maxx, 0, maxy, QString());
      break;
    case 23:
    case 24:
      titration(g, t);
      axes(g, imL == 1 ? QStringLiteral("mL") : symbol_phi, QStringLiteral("pTitrant"), 0, maxx, 0, maxy,
           QStringLiteral("pAnalyte"));
      break;
    default:
      break;
  }
}

}  // namespace Module1
