#include "plot/display20.h"

#include <algorithm>
#include <cmath>

#include "chem/davies.h"
#include "chem/fractions.h"
#include "chem/masterion.h"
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
constexpr int kRows = chem::kMasterIonRows;

int stepsPerUnit() { return 4 * ires + 4; }

// The pX units whose powers of ten are kept between paints: the range of
// the usual constants.
constexpr int kTabledPX = 14;

QString xTitle() {
  const QString ion = no2 >= 0 && no2 <= masterion.upper() ? masterion(no2) : QString();
  return QStringLiteral("p") + masterStem(ion);
}

// ------------------------------------------------------------------ distribution

void distribution(Graphics& g, int t) {
  ibord = 5;
  maxx = 14;
  maxy = 1;
  minx = iscale >= 1 ? -1.0f : 0.0f;
  const plot::SweepAxis axis{static_cast<int>(std::trunc(minx * t)),
                             static_cast<int>(std::floor(static_cast<double>(maxx) * t)), t, minx,
                             static_cast<double>(maxx) - minx};
  plot::SpeciesSweepOf<kRows> sweep(axis, plot::Join::Plain);
  for (int i = 1; i <= no; ++i) {
    const chem::MasterIonTerms terms(i, t);
    const int n = terms.last();
    chem::MasterIonTerms::Values shares{};
    // A step without fractions breaks the curves; a row outside its share of
    // the sum (a negative weight or constant) draws no segment into a step.
    sweep.series(n, [&](int k, double, double* v, unsigned& skip) {
      double sum = 0;
      if (!terms.at(k, shares, sum)) return false;
      for (int l = 0; l <= n; ++l) {
        const size_t s = static_cast<size_t>(l);
        if (!terms.used(l)) {
          skip |= 1u << l;
          continue;
        }
        v[l] = 1 - shares[s] / sum;
        if (!(shares[s] >= 0 && shares[s] <= sum)) skip |= 1u << l;
      }
      return true;
    });
    sweep.flush(g);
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
    const int n = chem::masterIonLastRow(i);
    const double c = constantspeciesvalue(i);
    for (int l = 0; l <= n; ++l) {
      if (!chem::masterIonRowInUse(l, i)) continue;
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
    // Both curves share the x of each point. The analyte's log [X] runs
    // down from the bottom edge: its drawer takes it negated, as a p value.
    plot::TitrationDrawer titrantDrawer(range, pTop, titrant), analyteDrawer(range, pTop, analyte);
    titrantDrawer.setShown(ititrant == 1);
    analyteDrawer.setShown(ianalyte == 1);
    const float ks = Ks(1, 1, i), c = C(i), b = B(i);
    const double toX = imL == 1 ? static_cast<double>(mL(i)) * c / b : 1.0;
    plot::TitrationPoint titrantBefore, analyteBefore;
    titrantBefore.valid = analyteBefore.valid = true;
    bool labelled = false;
    for (int k = 0; k <= kEnd; ++k) {
      const float T = plot::PowerSteps<kTabledPX>::at(k, t);
      const float num = ks - c * T - T * T;
      const float den = T * T - b * T - ks;
      const double phi = static_cast<double>(b / c) * (static_cast<double>(num) / den);
      plot::TitrationPoint titrantNow, analyteNow;
      titrantNow.x = analyteNow.x = phi * toX;
      titrantNow.y = static_cast<double>(k) / t;
      analyteNow.y = -Module1::log10(static_cast<double>(ks) / T);
      // A point without a value (the pole of phi, a titrant below single
      // precision) is left out; the curve goes on from the point before.
      if (!std::isfinite(titrantNow.x) || !std::isfinite(analyteNow.y)) continue;
      titrantNow.valid = analyteNow.valid = true;
      if (type == 24 && !labelled && Ks(1, 1, 1) > 0 &&
          plot::titrationSegmentInside(titrantBefore.x, titrantNow.x, range)) {
        g.setDrawingColor(colour);
        stackLabel(g, i);
        labelled = true;
      }
      titrantDrawer.draw(titrantBefore, titrantNow);
      analyteDrawer.draw(analyteBefore, analyteNow);
      titrantBefore = titrantNow;
      analyteBefore = analyteNow;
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
