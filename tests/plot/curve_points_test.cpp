// The acid-base and metal-ligand curves reach the screen simplified: every
// point the sweep computes must still lie within half a pixel of a line
// drawn in its curve's colour.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "chem/davies.h"
#include "chem/fractions.h"
#include "chem/metaltitration.h"
#include "chem/titration.h"
#include "platform/graphics.h"
#include "plot/display.h"
#include "plot/display10.h"
#include "plot/frame.h"
#include "plot/sweep.h"
#include "state/module1.h"
#include "support/renderer.h"
#include "support/series.h"

using namespace Module1;

namespace {

constexpr platform::Color kInk = platform::RGB(1, 1, 1);

// A computed point of a curve: its colour and where it lies in box
// fractions (u across from the left edge, v down from the top edge).
struct BoxPoint {
  platform::Color colour;
  double u, v;
};
using Points = std::vector<BoxPoint>;

// The steps of the acid-base (pH 0..14) and metal-ligand (pL 0..end) sweeps.
int acidSteps() { return 4 * ires + 4; }
int metalSteps() { return 4 * ires + 8; }
float hydrogen(int k) { return plot::PowerSteps<14>::at(k, acidSteps()); }
float ligand(int k) { return plot::PowerSteps<40>::at(k, metalSteps()); }

// Species fractions of the distribution plots, against the axis the plot drew.
Points acidFractions() {
  Points out;
  davies(1);
  const int t = acidSteps();
  for (int k = static_cast<int>(std::trunc(minx * t)); k <= 14 * t; ++k) {
    EXPECT_TRUE(alpha(hydrogen(k), 1).isEmpty());
    for (int i = 0; i <= nK(1); ++i)
      out.push_back({kolorAt(i), (static_cast<double>(k) / t - minx) / (maxx - minx), 1 - a(i)});
  }
  return out;
}

Points metalFractions() {
  Points out;
  davies(1);
  const int t = metalSteps();
  for (int k = static_cast<int>(std::trunc(minx * t)); k <= std::floor(static_cast<double>(maxx) * t); ++k) {
    EXPECT_TRUE(delta(ligand(k), 1).isEmpty());
    for (int i = 0; i <= nK(1); ++i)
      out.push_back({kolorAt(i), (static_cast<double>(k) / t - minx) / (maxx - minx), 1 - d(i)});
  }
  return out;
}

// Log concentrations: only the points inside the decades shown.
Points inside(const Points& all) {
  Points out;
  for (const BoxPoint& p : all)
    if (p.v >= 0 && p.v <= 1) out.push_back(p);
  return out;
}

Points acidLogs() {
  Points out;
  davies(1);
  const int t = acidSteps();
  for (int k = 0; k <= 14 * t; ++k) {
    EXPECT_TRUE(alpha(hydrogen(k), 1).isEmpty());
    for (int i = 0; i <= nK(1); ++i)
      out.push_back({kolorAt(i), static_cast<double>(k) / t / maxx, -std::log10(C(1) * a(i)) / maxy});
  }
  return inside(out);
}

Points metalLogs() {
  Points out;
  davies(1);
  const int t = metalSteps();
  for (int k = 0; k <= std::floor(static_cast<double>(maxx) * t); ++k) {
    EXPECT_TRUE(delta(ligand(k), 1).isEmpty());
    for (int i = 0; i <= nK(1); ++i)
      out.push_back({kolorAt(i), static_cast<double>(k) / t / maxx, -std::log10(CM(1) * d(i)) / maxy});
  }
  return inside(out);
}

// A titration and, with `fractions`, its species fractions at each point;
// only points strictly inside the amount axis, as the plots draw them.
Points acidTitration(bool fractions) {
  Points out;
  davies(1);
  const int t = acidSteps();
  const double kw = Kw(1) / (f(1) * f(1));
  for (int k = 0; k <= 14 * t; ++k) {
    const float h = hydrogen(k);
    EXPECT_TRUE(alpha(h, 1).isEmpty());
    const double phi = chem::fractionTitrated(nH(1), h, kw, C(1), B(1), 1.0, true);
    if (!(phi > 0 && phi < maxx)) continue;
    out.push_back({kInk, phi / maxx, 1 - static_cast<double>(k) / t / maxy});
    if (fractions)
      for (int i = 0; i <= nK(1); ++i) out.push_back({kolorAt(i), phi / maxx, 1 - a(i)});
  }
  return out;
}

Points metalTitration(bool fractions) {
  Points out;
  davies(1);
  const int t = metalSteps();
  for (int k = 0; k <= 40 * t; ++k) {
    const float L = ligand(k);
    EXPECT_TRUE(delta(L, 1).isEmpty());
    const double phi = chem::ligandFractionTitrated(L, nL(1), aN(1), CM(1), CL(1));
    const double pM = chem::titrationPM(d(0), phi, CM(1), CL(1));
    if (!(phi > 0 && phi < maxx) || !std::isfinite(pM)) continue;
    out.push_back({kInk, phi / maxx, 1 - pM / maxy});
    if (fractions)
      for (int i = 0; i <= nK(1); ++i) out.push_back({kolorAt(i), phi / maxx, 1 - d(i)});
  }
  return out;
}

class CurvePoints : public testing_support::RendererTest {};

TEST_F(CurvePoints, EveryComputedPointLiesWithinHalfAPixelOfItsCurve) {
  struct Case {
    int type;
    int border;  // the box's border while the curves are drawn
    std::function<Points()> points;
  };
  const std::vector<Case> cases = {
      {1, 3, acidFractions},
      {2, 3, acidLogs},
      {3, 3, [] { return acidTitration(false); }},
      {4, 4, [] { return acidTitration(true); }},
      {11, 3, metalFractions},
      {12, 3, metalLogs},
      {13, 3, [] { return metalTitration(false); }},
      {14, 4, [] { return metalTitration(true); }},
  };
  for (const Case& c : cases)
    for (int resolution : {0, 4}) {
      if (c.type <= 10)
        testing_support::setAcid(1, {-2.15, -7.20, -12.35}, 0.1);
      else
        testing_support::setMetal(1, {4.1, 3.5, 2.9, 2.1}, 0.01, 0.05);
      no = 1;
      ires = resolution;
      const std::vector<platform::DrawOp> ops = record(c.type <= 10 ? display : display10, c.type);
      const int was = ibord;
      ibord = c.border;
      const Points points = c.points();
      int far = 0;
      for (const BoxPoint& p : points) {
        const double x = xw(static_cast<float>(p.u)), y = yh(static_cast<float>(p.v));
        if (!passes(ops, p.colour, x, y, 0.5)) {
          if (++far <= 3) ADD_FAILURE() << "type " << c.type << " ires " << resolution << ": (" << x << ", " << y << ")";
        }
      }
      ibord = was;
      EXPECT_EQ(far, 0) << "type " << c.type << " ires " << resolution << " of " << points.size();
      EXPECT_GT(points.size(), 20u) << "type " << c.type;
    }
}

}  // namespace
