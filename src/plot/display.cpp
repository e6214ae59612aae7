#include "plot/display.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "chem/davies.h"
#include "chem/fractions.h"
#include "chem/names.h"
#include "chem/single.h"
#include "chem/titration.h"
#include "platform/graphics.h"
#include "platform/notices.h"
#include "platform/numtext.h"
#include "platform/system.h"
#include "plot/curve.h"
#include "plot/frame.h"
#include "plot/sweep.h"
#include "state/module1.h"

namespace Module1 {

namespace {

using platform::Graphics;
using platform::RGB;
using plot::boxSegmentClippedRight;

constexpr double kLn10 = 2.302585092994046;
constexpr int kTopPH = 14;

// [H+] of sweep step k (pH = k / t), as the single-precision value the
// fraction routine takes; the distribution sweep may start at pH -1.
float hydrogen(int k, int t) { return plot::PowerSteps<kTopPH>::at(k, t); }

// log10 of a concentration for the log plots: 0 for 0 (such a species lies
// on log C = 0, as Module1::log10 has it), NaN for a negative value.
inline double logC(double c) { return c == 0 || std::isnan(c) ? 0.0 : std::log10(c); }

// Corrected water constant of the series whose coefficients f holds now.
double waterConstant(int series) {
  const double f1 = f(1);
  return Kw(series) / (f1 * f1);
}

// Buffer capacity terms of one series at the fractions a() that alpha left:
// C (sum j^2 a_j - (sum j a_j)^2).
double bufferTerm(int series, double conc) {
  double s1 = 0, s2 = 0;
  for (int j = 0; j <= nK(series); ++j) {
    s1 += j * a(j);
    s2 += static_cast<double>(j) * j * a(j);
  }
  return conc * (s2 - s1 * s1);
}

// Rounds the largest buffer capacity up to two decimals: the top of the scale.
double bufferScaleTop(double largest) {
  if (!(largest > 0) || !std::isfinite(largest)) return 1.0;
  return std::max(0.01, std::ceil(largest * 100.0 - 1e-9) / 100.0);
}

// The top as a single, as the scale has always shown it; a top beyond the
// single range (enormous concentrations) in double, never as an infinity.
QString bufferScaleLabel(double top) {
  const float single = chem::toSingle(top);
  return std::isfinite(single) ? platform::Str(single) : platform::Str(top);
}

// A point of a drawn curve, in data units.
struct Point {
  double x;
  double y;
  bool valid;
};

// Draws a polyline of data points on the given linear scales; invalid
// points break it.
void drawPolyline(Graphics& g, platform::Color colour, const std::vector<Point>& pts, double minX,
                  double maxX, double topY) {
  plot::Curve curve(colour);
  for (size_t i = 1; i < pts.size(); ++i) {
    const Point& p = pts[i - 1];
    const Point& q = pts[i];
    if (!p.valid || !q.valid) continue;
    curve.segment(xw(static_cast<float>((p.x - minX) / (maxX - minX))),
                  yh(static_cast<float>(1 - p.y / topY)),
                  xw(static_cast<float>((q.x - minX) / (maxX - minX))),
                  yh(static_cast<float>(1 - q.y / topY)));
  }
  curve.flush(g);
}

// Species label of the log-concentration plots: the name of species i of a
// series, in its colour, just above the curve where its fraction is largest.
void speciesLabel(Graphics& g, int series, int i, double x, double y) {
  const QString label = chem::acidSpeciesName(nK(series) - i, chargeH(series) - i);
  if (label.isEmpty() || !std::isfinite(x) || !std::isfinite(y)) return;
  g.setDrawingColor(kolorAt(i));
  // Centred on the point, but kept inside the box, clear of the axis labels
  // on the left and of the frame on the right (a charge sign ends the text).
  const double w = g.textWidth(label);
  const double margin = 0.5 * g.textWidth(QStringLiteral("W"));
  const double left = std::clamp(x - 0.5 * w, static_cast<double>(xw(0)) + margin,
                                 std::max(static_cast<double>(xw(1)) - margin - w, static_cast<double>(xw(0))));
  subscript(g, label, static_cast<float>(left), static_cast<float>(y - 0.3 * g.textHeight()));
}

int stepsPerUnit() { return 4 * ires + 4; }

// ---------------------------------------------------------------- distribution

void distribution(Graphics& g) {
  const int t = stepsPerUnit();
  const int type = itype;
  minx = iscale >= 1 ? -1.0f : 0.0f;
  maxx = kTopPH;
  miny = 0;
  maxy = 1;
  const plot::SweepAxis axis{static_cast<int>(std::trunc(minx * t)), static_cast<int>(maxx) * t, t, minx,
                             static_cast<double>(maxx) - minx};
  plot::SpeciesSweep sweep(axis, plot::Join::Plain);
  for (int j = 1; j <= no; ++j) {
    if (type != 5) davies(j);
    const int n = plot::lastSpecies(j);
    sweep.series(n, [&](int k, double, double* v) {
      platform::showLater(alpha(hydrogen(k, t), j));
      for (int i = 0; i <= n; ++i) v[i] = 1 - a(i);
    });
    sweep.flush(g);
  }
}

// ------------------------------------------------------------ log concentration

void logConcentration(Graphics& g) {
  const int t = stepsPerUnit();
  const int type = itype;
  const bool waterLines = type != 2 || iKw == 1;
  minx = 0;
  maxx = kTopPH;
  miny = 0;
  maxy = iscale < 1 ? 9.0f : 5.0f;
  auto v = [](double c) { return -logC(c) / maxy; };
  plot::SpeciesSweep sweep({0, kTopPH * t, t, 0, maxx}, plot::Join::ClipBottom);
  sweep.setExtra(0, waterLines, plot::Join::ClipBottom);  // [H+]
  sweep.setExtra(1, waterLines, plot::Join::ClipBottom);  // [OH-]
  for (int j = 1; j <= no; ++j) {
    if (type != 6) davies(j);
    const double kw = waterConstant(j);
    const int n = plot::lastSpecies(j);
    // Where each species has its largest fraction: its label goes there.
    std::array<double, plot::kSpeciesSlots> best, bestX{}, bestV{};
    best.fill(-1.0);
    sweep.series(n, [&](int k, double x, double* values) {
      const float h = hydrogen(k, t);
      platform::showLater(alpha(h, j));
      for (int i = 0; i <= n; ++i) {
        values[i] = v(static_cast<double>(C(j)) * a(i));
        if (a(i) > best[static_cast<size_t>(i)]) {
          best[static_cast<size_t>(i)] = a(i);
          bestX[static_cast<size_t>(i)] = x;
          bestV[static_cast<size_t>(i)] = values[i];
        }
      }
      values[plot::SpeciesSweep::kExtra] = v(h);
      values[plot::SpeciesSweep::kExtra + 1] = v(kw / h);
    });
    sweep.flush(g);
    for (int i = 0; i <= n && C(j) > 0; ++i)
      if (bestV[static_cast<size_t>(i)] >= 0 && bestV[static_cast<size_t>(i)] <= 1)
        speciesLabel(g, j, i, xw(static_cast<float>(bestX[static_cast<size_t>(i)] / maxx)),
                     yh(static_cast<float>(bestV[static_cast<size_t>(i)])));
  }
}

// Buffer capacity against pH for the distribution and log types: one curve
// per series, or one summed curve for the mixture of the pH solve types.
void bufferAgainstPH(Graphics& g, QString* maxlabel) {
  const int t = stepsPerUnit();
  const int type = itype;
  const bool mixture = type == 5 || type == 6;
  const int kEnd = kTopPH * t;
  std::vector<std::vector<Point>> curves;
  double largest = 0;
  const int curvesWanted = mixture ? 1 : no;
  for (int c = 1; c <= curvesWanted; ++c) {
    std::vector<Point> pts;
    // The mixture keeps the coefficients of series no for every series.
    davies(mixture ? no : c);
    const double kw = waterConstant(mixture ? no : c);
    for (int k = 0; k <= kEnd; ++k) {
      const float h = hydrogen(k, t);
      double beta = h + kw / h;
      if (mixture) {
        for (int j = 1; j <= no; ++j) {
          platform::showLater(alpha(h, j));
          beta += bufferTerm(j, C(j));
        }
      } else {
        platform::showLater(alpha(h, c));
        beta += bufferTerm(c, C(c));
      }
      beta *= kLn10;
      const double x = static_cast<double>(k) / t;
      const bool shown = std::isfinite(beta) && x >= minx && x <= maxx;
      pts.push_back({x, beta, shown});
      if (shown) largest = std::max(largest, beta);
    }
    curves.push_back(std::move(pts));
  }
  const double top = bufferScaleTop(largest);
  *maxlabel = bufferScaleLabel(top);
  g.setDashed(true);
  for (size_t c = 0; c < curves.size(); ++c)
    drawPolyline(g, no > 1 && !mixture ? kolorAt(static_cast<int>(c)) : RGB(1, 1, 1), curves[c], minx,
                 maxx, top);
  g.setDashed(false);
}

// ------------------------------------------------------------------- titration

// A point of an acid-base titration: x the fraction titrated or mL, y the
// pH, with the analyte's diluted concentration and the buffer capacity.
struct TitrationPointData : plot::TitrationPoint {
  double conc = 0;
  double beta = 0;
};

// The amount titrated at each swept pH, from the charge balance in closed
// form: phi = (nH - D/C0) / (ab + D/B) with D = [H+] - Kw'/[H+].
std::vector<TitrationPointData> titrationPoints(int series, bool withWater) {
  const int t = stepsPerUnit();
  const int kEnd = kTopPH * t;
  const double c0 = C(series), b = B(series);
  const double abSign = ab(series) == 1 ? 1.0 : -1.0;
  const double kw = waterConstant(series);
  std::vector<TitrationPointData> pts;
  pts.reserve(static_cast<size_t>(kEnd) + 1);
  for (int k = 0; k <= kEnd; ++k) {
    const float h = hydrogen(k, t);
    platform::showLater(alpha(h, series));
    TitrationPointData p;
    p.y = static_cast<double>(k) / t;
    const double phi = chem::fractionTitrated(nH(series), h, kw, c0, b, abSign, withWater);
    p.x = imL == 1 ? mL(series) * phi * c0 / b : phi;
    p.valid = std::isfinite(phi) && std::isfinite(p.x);
    p.conc = chem::dilutedAnalyte(c0, b, phi);
    for (int j = 0; j <= plot::lastSpecies(series); ++j) p.fractions[static_cast<size_t>(j)] = a(j);
    const double bufferConc = imL == 1 ? p.conc : c0;
    p.beta = kLn10 * (h + kw / h + bufferTerm(series, bufferConc));
    pts.push_back(std::move(p));
  }
  return pts;
}

// The titration points of each series, shared by the two halves of type 10
// so they are computed once per drawing.
using TitrationCache = std::vector<std::vector<TitrationPointData>>;

const std::vector<TitrationPointData>& cachedPoints(TitrationCache* cache, int series, bool withWater,
                                                     std::vector<TitrationPointData>& local) {
  if (cache == nullptr) {
    local = titrationPoints(series, withWater);
    return local;
  }
  if (cache->size() <= static_cast<size_t>(series)) cache->resize(static_cast<size_t>(series) + 1);
  std::vector<TitrationPointData>& slot = (*cache)[static_cast<size_t>(series)];
  if (slot.empty()) slot = titrationPoints(series, withWater);
  return slot;
}

// x range of the titration plots: one equivalent beyond the last proton of
// the most protic series, or its volume.
float titrationRange() {
  double range = 0;
  if (imL == 1) {
    for (int i = 1; i <= no; ++i) {
      if (B(i) <= 0 || C(i) <= 0) continue;
      range = std::max(range, (nK(i) + 1.0) * mL(i) * C(i) / B(i));
    }
    if (!(range > 0) || !std::isfinite(range)) range = 1;
  } else {
    for (int i = 1; i <= no; ++i) range = std::max(range, nK(i) + 1.0);
    range = std::max(range, 2.0);
  }
  return static_cast<float>(range);
}

// Copies series 1 into series 1..15 at stepped concentrations: the stacked
// family of titrations, most concentrated first.
void stackSeries() {
  plot::stackFamily(
      15,
      [](int k) {
        const float conc = static_cast<float>(std::pow(10.0, 0.5 - 0.5 * (k - 1)));
        C(k) = conc;
        B(k) = conc;
      },
      Ka, Kw, nK, chargeH, counter, ab, mL, iDavies, ionicstrength, ionictext, Kalog);
}

// Titration curves of types 3, 4, 9 and the right half of 10. Returns the
// buffer-capacity label when the buffer capacity is drawn.
void titration(Graphics& g, QString* maxlabel, TitrationCache* cache = nullptr) {
  const int type = itype;
  minx = 0;
  miny = 0;
  maxy = kTopPH;
  maxx = titrationRange();
  const double range = maxx;
  const bool withWater = !(type == 10 && iKw == 0);

  std::vector<std::vector<Point>> buffers;
  double largestBeta = 0;
  for (int i = 1; i <= no; ++i) {
    davies(i);
    if (C(i) <= 0 || B(i) <= 0) continue;
    const platform::Color colour = no == 1 ? RGB(1, 1, 1) : kolorAt(i - 1);
    if (type == 9) {
      plot::stackKey(g, C(i), colour, i);
    }
    std::vector<TitrationPointData> local;
    const std::vector<TitrationPointData>& pts = cachedPoints(cache, i, withWater, local);
    plot::Curve curve(colour);
    plot::SpeciesCurves fractionCurves = plot::speciesCurves();
    plot::TitrationDrawer drawer(range, maxy, curve);
    // Each curve keeps its own colour: the fractions of type 4 are separate
    // curves, not colour changes along the titration curve.
    if (type == 4)
      drawer.withFractions(&fractionCurves, plot::lastSpecies(i), plot::TitrationDrawer::FractionEnds::AsSwept);
    std::vector<Point> buffer;
    bool havePrev = false;
    plot::TitrationPoint prev;
    for (const TitrationPointData& p : pts) {
      if (!p.valid) {
        havePrev = false;
        continue;
      }
      plot::TitrationPoint now = p;
      if (havePrev) {
        if (drawer.draw(prev, now)) {
          if (std::isfinite(p.beta)) {
            buffer.push_back({now.x, p.beta, true});
            largestBeta = std::max(largestBeta, p.beta);
          }
        } else if (!buffer.empty() && buffer.back().valid) {
          buffer.push_back({0, 0, false});
        }
      }
      prev = now;
      havePrev = true;
    }
    curve.flush(g);
    for (plot::Curve& c : fractionCurves) c.flush(g);
    buffers.push_back(std::move(buffer));
  }

  if (ibuffercap == 1 && maxlabel != nullptr) {
    const double top = type == 9 ? 3.0 : bufferScaleTop(largestBeta);
    *maxlabel = type == 9 ? QStringLiteral("3.00") : bufferScaleLabel(top);
    g.setDashed(true);
    int series = 0;
    for (const std::vector<Point>& b : buffers) {
      drawPolyline(g, no > 1 ? kolorAt(series) : RGB(1, 1, 1), b, 0, range, top);
      ++series;
    }
    g.setDashed(false);
  }
}

// The rotated log-concentration half of type 10: log C across, pH up,
// concentrations of the analyte diluted at each point of the titration.
void rotatedLogHalf(Graphics& g, TitrationCache* cache) {
  const double decades = iscale >= 1 ? 5.0 : 9.0;
  const float titrationMax = titrationRange();
  const bool water = iKw == 1;
  minx = 0;
  maxx = static_cast<float>(decades);
  miny = 0;
  maxy = kTopPH;
  auto u = [decades](double c) { return -logC(c) / decades; };
  for (int i = 1; i <= no; ++i) {
    davies(i);
    if (C(i) <= 0 || B(i) <= 0) continue;
    const double kw = waterConstant(i);
    std::vector<TitrationPointData> local;
    const std::vector<TitrationPointData>& pts = cachedPoints(cache, i, water, local);
    const int n = plot::lastSpecies(i);
    plot::SpeciesCurves curves = plot::speciesCurves();
    plot::Curve hLine(RGB(1, 1, 1)), ohLine(RGB(1, 1, 1));
    std::array<double, plot::kSpeciesSlots> best, bestU{}, bestV{};
    best.fill(-1.0);
    const TitrationPointData* prev = nullptr;
    for (const TitrationPointData& p : pts) {
      // Only the part of the titration that the other half shows.
      const bool shown = p.valid && p.x >= 0 && p.x <= titrationMax && p.conc > 0 &&
                         std::isfinite(p.conc);
      if (!shown) {
        prev = nullptr;
        continue;
      }
      const double v = 1 - p.y / kTopPH;
      for (int j = 0; j <= n; ++j) {
        const double fr = p.fractions[static_cast<size_t>(j)];
        if (fr > best[static_cast<size_t>(j)]) {
          best[static_cast<size_t>(j)] = fr;
          bestU[static_cast<size_t>(j)] = u(p.conc * fr);
          bestV[static_cast<size_t>(j)] = v;
        }
      }
      if (prev != nullptr) {
        const double vPrev = 1 - prev->y / kTopPH;
        for (int j = 0; j <= n; ++j)
          boxSegmentClippedRight(curves[static_cast<size_t>(j)],
                                 u(prev->conc * prev->fractions[static_cast<size_t>(j)]), vPrev,
                                 u(p.conc * p.fractions[static_cast<size_t>(j)]), v);
        if (water) {
          const double h0v = std::pow(10.0, -prev->y), h1v = std::pow(10.0, -p.y);
          boxSegmentClippedRight(hLine, u(h0v), vPrev, u(h1v), v);
          boxSegmentClippedRight(ohLine, u(kw / h0v), vPrev, u(kw / h1v), v);
        }
      }
      prev = &p;
    }
    for (plot::Curve& c : curves) c.flush(g);
    hLine.flush(g);
    ohLine.flush(g);
    for (int j = 0; j <= n; ++j)
      if (best[static_cast<size_t>(j)] >= 0 && bestU[static_cast<size_t>(j)] >= 0 && bestU[static_cast<size_t>(j)] <= 1)
        speciesLabel(g, i, j, xw(static_cast<float>(bestU[static_cast<size_t>(j)])), yh(static_cast<float>(bestV[static_cast<size_t>(j)])));
  }
}

QString titrationXTitle() { return imL == 1 ? QStringLiteral("mL") : symbol_phi; }

void drawBufferScale(Graphics& g, const QString& maxlabel, float side) {
  if (ibuffercap == 1 && !maxlabel.isEmpty())
    axes4(g, QStringLiteral("Buffer capacity"), maxlabel, side);
}

}  // namespace

void display(Graphics& g) {
  if (track) platform::trace(QStringLiteral("Tracking on: Module1.display"));
  g.setPenSize(linethickness * pf);
  g.setFontSize(textfontsize);
  w0 = canvaswidth;
  h0 = canvasheight;
  davies(no);
  plot::ScopeExit resetBorder{[] { ibord = 3; }};

  const int type = itype;
  QString maxlabel;
  switch (type) {
    case 1:
    case 5:
    case 7:
      distribution(g);
      if (ibuffercap == 1 && type != 7) bufferAgainstPH(g, &maxlabel);
      axes(g, QStringLiteral("pH"), symbol_alpha, minx, maxx, 0, 1, QString());
      drawBufferScale(g, maxlabel, 1);
      break;
    case 2:
    case 6:
    case 8:
      logConcentration(g);
      if (ibuffercap == 1) bufferAgainstPH(g, &maxlabel);
      axes(g, QStringLiteral("pH"), QStringLiteral("Log C"), 0, maxx, 0, maxy, QString());
      drawBufferScale(g, maxlabel, 1);
      break;
    case 3:
    case 4:
    case 9: {
      if (type == 9) stackSeries();
      if (type == 4) ibord = 4;
      miny = 0;
      maxy = kTopPH;
      if (ind > 0) indicator(g);
      g.setPenSize(linethickness * pf);
      if (type == 9) g.setFontSize(textfontsize - 3 * pf);
      titration(g, &maxlabel);
      g.setFontSize(textfontsize);
      axes(g, titrationXTitle(), QStringLiteral("pH"), 0, maxx, 0, maxy,
           type == 4 ? symbol_alpha : QString());
      drawBufferScale(g, maxlabel, type == 4 ? -1.0f : 1.0f);
      break;
    }
    case 10: {
      const QString title = mytitle(0);
      plot::ScopeExit restore{[title] {
        canvaswidth = w0;
        canvasheight = h0;
        x0 = 0;
        y0 = 0;
        mytitle(0) = title;
      }};
      // Left half: the rotated log-concentration plot; its title stays empty
      // so the plot title is drawn once, above the titration.
      x0 = 0;
      canvaswidth = w0 / 2;
      miny = 0;
      maxy = kTopPH;
      if (ind == 1) indicator(g);
      g.setPenSize(linethickness * pf);
      TitrationCache cache;
      rotatedLogHalf(g, &cache);
      mytitle(0) = QString();
      axes(g, QStringLiteral("Log C"), QStringLiteral("pH"), 0, maxx, 0, kTopPH, QString());
      mytitle(0) = title;

      // Right half: the titration on the same pH scale.
      x0 = static_cast<float>(w0 / 2);
      canvaswidth = w0 / 2;
      miny = 0;
      maxy = kTopPH;
      if (ind == 1) indicator(g);
      g.setPenSize(linethickness * pf);
      titration(g, &maxlabel, &cache);
      axes(g, titrationXTitle(), QStringLiteral("pH"), 0, maxx, 0, maxy, QString());
      drawBufferScale(g, maxlabel, 1);
      break;
    }
    default:
      break;
  }
}

}  // namespace Module1
