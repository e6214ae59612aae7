// The redox renderer: the species plots against the potential (31, 32, 37,
// 38) and the Frost diagram (35), checked against numbers a chemist can work
// out by hand (Nernst crossings, the solid's boundary, nE° sums).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "chem/fractions.h"
#include "platform/graphics.h"
#include "platform/numtext.h"
#include "plot/frame.h"
#include "plot/metrics.h"
#include "plot/sweep.h"
#include "shell/commands.h"
#include "shell/typetable.h"
#include "shell/window1.h"
#include "state/module1.h"
#include "support/fixture.h"
#include "support/redox_series.h"
#include "support/renderer.h"
#include "support/trace.h"

using namespace Module1;
using platform::Color;
using platform::DrawKind;
using platform::DrawOp;
using testing_support::RedoxRow;
using testing_support::storeRedox;
using testing_support::storeRedoxExample;

namespace {

constexpr Color kInk = platform::RGB(1, 1, 1);
constexpr double kNernst = 0.05916;

class RedoxPlot : public testing_support::RendererTest {
 protected:
  static std::vector<DrawOp> draw(int type) { return record(types::drawPlot, type); }
  static int curveCount(const std::vector<DrawOp>& ops) {
    int n = 0;
    for (const DrawOp& o : ops)
      if (o.kind == DrawKind::Line && o.pen > 0.75 * linethickness) ++n;
    return n;
  }
  // Canvas x of a box fraction while the plot drew: the renderer leaves room
  // on the right (ibord 4, the Frost diagram 5) and sets 3 on its way out.
  static double xAt(double u, int border = 4) {
    const int was = ibord;
    ibord = border;
    const double x = xw(static_cast<float>(u));
    ibord = was;
    return x;
  }
  static double px(double E) { return xAt((E - minx) / (maxx - minx)); }
  static double pyFraction(double f) { return yh(static_cast<float>(1 - f)); }
  static double pyLog(double logC) { return yh(static_cast<float>(-logC / maxy)); }
};

// ---------------------------------------------------------------- the sweep

TEST(RedoxSweep, StepsAreCountedInSixtyFourBitsAndBounded) {
  struct Case {
    double from, to, perUnit;
    bool drawn;
    long long first, last;
  } cases[] = {
      {-1, 2, 500, true, -500, 1000},
      {-0.3, 0.3, 100, true, -30, 30},
      {-0.0051, 0.0149, 100, true, 0, 1},  // trunc toward zero, then k <= to * perUnit
      {0, 1999.998, 500, true, 0, 999999},  // a million steps
      {0, 2000, 500, false, 0, 0},          // one step beyond the limit
      {-1e30, 1, 500, false, 0, 0},
      {0, std::numeric_limits<double>::infinity(), 500, false, 0, 0},
      {std::nan(""), 1, 500, false, 0, 0},
      {1e30, 1e30, 500, false, 0, 0},  // one step, but far beyond any integer step
  };
  for (const Case& c : cases) {
    const auto steps = plot::sweepSteps(c.from, c.to, c.perUnit);
    ASSERT_EQ(steps.has_value(), c.drawn) << c.from << ".." << c.to;
    if (!steps) continue;
    EXPECT_EQ(steps->first, c.first) << c.from;
    EXPECT_EQ(steps->last, c.last) << c.to;
  }
}

TEST(RedoxSweep, StraightRunsMergeOnlyWhatStaysOnItsLine) {
  struct Case {
    const char* what;
    std::vector<std::pair<double, double>> points;
    std::vector<std::pair<double, double>> kept;
  };
  const std::vector<Case> cases = {
      {"plateau", {{0, 5}, {1, 5}, {2, 5}, {3, 5}}, {{0, 5}, {3, 5}}},
      {"slope", {{0, 0}, {1, 2}, {2, 4}, {3, 6}, {4, 8}}, {{0, 0}, {4, 8}}},
      {"within a tenth", {{0, 0}, {1, 0.05}, {2, -0.05}, {3, 0}}, {{0, 0}, {3, 0}}},
      {"kink", {{0, 0}, {1, 0}, {2, 0}, {3, 3}, {4, 6}}, {{0, 0}, {2, 0}, {4, 6}}},
      {"plateau then rise", {{0, 1}, {1, 1}, {2, 1}, {3, 1.5}}, {{0, 1}, {2, 1}, {3, 1.5}}},
      {"step back", {{0, 0}, {1, 1}, {1, 3}, {2, 4}}, {{0, 0}, {1, 1}, {1, 3}, {2, 4}}},
  };
  for (const Case& c : cases) {
    plot::Curve curve;
    plot::StraightRuns runs(curve);
    for (size_t i = 1; i < c.points.size(); ++i)
      runs.segment(c.points[i - 1].first, c.points[i - 1].second, c.points[i].first, c.points[i].second);
    runs.finish();
    platform::Graphics g(100, 100);
    g.startRecording();
    curve.flush(g);
    std::vector<std::pair<double, double>> drawn;
    for (const DrawOp& o : g.ops()) {
      if (o.kind != DrawKind::Line) continue;
      if (drawn.empty()) drawn.emplace_back(o.x1, o.y1);
      drawn.emplace_back(o.x2, o.y2);
    }
    EXPECT_EQ(drawn, c.kept) << c.what;
  }
}

TEST(RedoxFractionLogs, AgreeWithTheFractionsAndStayFiniteFarAway) {
  Module1::reset();
  storeRedoxExample(1, 3);
  std::array<double, 8> logp;
  for (float E : {-1.9f, -1.2f, 0.0f, 0.9f, 1.23f, 1.7f, 2.0f}) {
    EXPECT_EQ(rhoELog(E, 1, logp), 4);
    rhoE(E, 1);
    for (int i = 0; i <= 4; ++i) {
      if (p(i) > 1e-300) {
        EXPECT_NEAR(logp[static_cast<size_t>(i)], std::log10(p(i)), 1e-9) << E << " " << i;
      }
    }
  }
  // The plots' fractions: rhoE's where they are not below 10^-18 (their
  // logarithms, sums of straight lines in E, agree to about 1e-14), 0 below. Across the couples, at and
  // between crossings, with and without protons (pH 3).
  pH(1) = 3;
  const RedoxCouples couples(1);
  for (int k = -2000; k <= 2000; k += 7) {
    const float E = static_cast<float>(k / 1000.0);
    std::array<double, 8> plotted;
    ASSERT_EQ(couples.plotFractions(E, plotted), 4);
    rhoE(E, 1);
    ASSERT_EQ(rhoELog(E, 1, logp), 4);
    for (int i = 0; i <= 4; ++i) {
      const size_t s = static_cast<size_t>(i);
      if (p(i) >= 1e-17) {
        EXPECT_NEAR(plotted[s], p(i), 1e-12 * p(i)) << E << " " << i;
        EXPECT_NEAR(logp[s], std::log10(p(i)), 1e-12) << E << " " << i;
      } else if (p(i) < 1e-19) {
        EXPECT_EQ(plotted[s], 0.0) << E << " " << i;
      }
    }
    EXPECT_EQ(plotted[5], 0.0);
  }
  pH(1) = 0;

  // 20 V above MnO4-: its lower neighbours underflow as fractions but keep
  // their logarithms.
  rhoE(20.0f, 1);
  EXPECT_EQ(p(0), 0.0);
  EXPECT_EQ(rhoELog(20.0f, 1, logp), 4);
  EXPECT_EQ(logp[4], 0.0);
  for (int i = 0; i <= 3; ++i) {
    EXPECT_TRUE(std::isfinite(logp[static_cast<size_t>(i)])) << i;
    EXPECT_LT(logp[static_cast<size_t>(i)], -300) << i;
  }
}

// ---------------------------------------------------------------- the ranges

TEST_F(RedoxPlot, PotentialRangeComesFromTheFirstAndLastCouple) {
  struct Case {
    std::vector<RedoxRow> rows;
    int type;
    float minX, maxX, maxY;
    bool curves;
  };
  const std::vector<Case> cases = {
      {{{"1", "2", "0", "1", "0", "-0.44"}, {"1", "1", "0", "1", "0", "0.77"}}, 31, -1, 2, 0, true},
      {{{"1", "1", "0", "1", "0", "0.9"}, {"1", "1", "0", "1", "0", "1.4"}}, 31, 0, 2, 0, true},
      {{{"1", "1", "0", "1", "0", "-1.6"}, {"1", "1", "0", "1", "0", "-0.9"}}, 32, -3, 0, 9, true},
      // Rows out of order: only the first and the last count.
      {{{"1", "1", "0", "1", "0", "0.2"}, {"1", "1", "0", "1", "0", "3.7"}, {"1", "1", "0", "1", "0", "0.3"}},
       31, -1, 1, 0, true},
      // Absurd potentials: the frame over the unit range, no curves.
      {{{"1", "1", "0", "1", "0", "-1e30"}, {"1", "1", "0", "1", "0", "0.3"}}, 31, 0, 1, 0, false},
      {{{"1", "1", "0", "1", "0", "0"}, {"1", "1", "0", "1", "0", "1e40"}}, 32, 0, 1, 9, false},
      {{{"1", "1", "0", "1", "0", "0"}, {"1", "1", "0", "1", "0", "1e4"}}, 31, 0, 1, 0, false},
  };
  for (const Case& c : cases) {
    storeRedox(1, "range", {"A", "B", "C", "D"}, c.rows);
    // The potentials as numbers, also one beyond single precision that the
    // window's store refuses: the renderer must cope with it all the same.
    for (size_t r = 0; r < c.rows.size(); ++r)
      EE(0, static_cast<int>(r) + 1, 1) = static_cast<float>(platform::Val(c.rows[r].potential));
    nK(1) = static_cast<int>(c.rows.size());
    const std::vector<DrawOp> ops = draw(c.type);
    EXPECT_FLOAT_EQ(minx, c.minX) << c.rows.back().potential.toStdString();
    EXPECT_FLOAT_EQ(maxx, c.maxX) << c.rows.back().potential.toStdString();
    EXPECT_FLOAT_EQ(miny, 0);
    EXPECT_FLOAT_EQ(maxy, c.maxY);
    EXPECT_EQ(curveCount(ops) > 0, c.curves) << c.rows.back().potential.toStdString();
    EXPECT_EQ(count(ops, DrawKind::NonFinite), 0);
    EXPECT_EQ(ibord, 3);
  }
  // A double click shows five decades.
  iscale = 1;
  draw(38);
  EXPECT_FLOAT_EQ(maxy, 5);
}

// ---------------------------------------------------------------- fractions

TEST_F(RedoxPlot, FractionCurvesCrossAtTheFormalPotential) {
  // VO2+ + 2 H+ + e- = VO+2 + H2O at pH 1: the crossing lies 118.3 mV below
  // E° (two protons per electron).
  storeRedoxExample(1, 2);
  pH(1) = 1;
  const std::vector<DrawOp> ops = draw(31);
  const double crossing = 1.001 - kNernst * 2 * 1;
  EXPECT_NEAR(crossing, 0.8827, 1e-4);
  rhoE(static_cast<float>(crossing), 1);
  EXPECT_NEAR(p(2) / p(3), 1.0, 1e-4) << "VO+2 and VO2+ are species 3 and 4 (p 2 and 3)";
  EXPECT_TRUE(passes(ops, kolorAt(3), px(crossing), pyFraction(p(2))));
  EXPECT_TRUE(passes(ops, kolorAt(4), px(crossing), pyFraction(p(3))));
  // One decade per 59.16 mV of a one-electron couple, far from the others.
  rhoE(static_cast<float>(crossing + kNernst), 1);
  EXPECT_NEAR(p(3) / p(2), 10.0, 0.02);
}

TEST_F(RedoxPlot, EverySpeciesKeepsItsColourWithAndWithoutASolid) {
  struct Case {
    QStringList species;
    std::vector<int> colours;  // palette entries with curves
    int bottomEdge;            // the solid's zero curve, -1 for none
  } cases[] = {
      {{"Fe+2", "Fe+3"}, {0, 1}, -1},
      {{"Fe(s)", "Fe+2", "Fe+3"}, {1, 2, 3}, 3},
  };
  for (const Case& c : cases) {
    std::vector<RedoxRow> rows = {{"1", "1", "0", "1", "0", "0.771"}};
    if (c.species.size() == 3) rows.insert(rows.begin(), {"1", "2", "0", "1", "0", "-0.44"});
    storeRedox(1, "iron", c.species, rows);
    const std::vector<DrawOp> ops = draw(31);
    for (int k = 0; k <= 4; ++k) {
      const bool drawn = std::find(c.colours.begin(), c.colours.end(), k) != c.colours.end();
      EXPECT_EQ(!curveLines(ops, kolorAt(k)).empty(), drawn) << c.species.join(' ').toStdString() << " kolor " << k;
    }
    if (c.bottomEdge >= 0)
      for (const DrawOp& o : curveLines(ops, kolorAt(c.bottomEdge))) {
        EXPECT_NEAR(o.y1, yh(1), 1e-3);
        EXPECT_NEAR(o.y2, yh(1), 1e-3);
      }
  }
}

TEST_F(RedoxPlot, FarPotentialsDrawOnlyFiniteFractions) {
  // A range of 200 V: at either end every species but one has underflowed.
  storeRedox(1, "wide", {"A", "B", "C"},
             {{"1", "3", "0", "1", "0", "-99.6"}, {"1", "1e30", "0", "1", "0", "99.6"}});
  for (int type : {31, 32}) {
    const std::vector<DrawOp> ops = draw(type);
    EXPECT_FLOAT_EQ(minx, -101);
    EXPECT_FLOAT_EQ(maxx, 101);
    EXPECT_EQ(count(ops, DrawKind::NonFinite), 0) << type;
    EXPECT_GT(curveCount(ops), 0) << type;
    for (const DrawOp& o : ops)
      if (o.kind == DrawKind::Line) {
        EXPECT_LT(std::fabs(o.y1), 1e6);
        EXPECT_LT(std::fabs(o.y2), 1e6);
      }
  }
  rhoE(1e6f, 1);
  EXPECT_EQ(p(2), 1.0);
  EXPECT_EQ(p(0), 0.0);
}

// ---------------------------------------------------------------- log concentrations

TEST_F(RedoxPlot, SolidBoundaryMovesWithDilutionAndHoldsTheFirstIon) {
  // M(s)/M+2, n = 2, E° -0.44 V: E_b = E° + 0.02958 log C.
  for (double c : {0.1, 0.01}) {
    storeRedox(1, "iron", {"Fe(s)", "Fe+2", "Fe+3"},
               {{"1", "2", "0", "1", "0", "-0.44"}, {"1", "1", "0", "1", "0", "0.771"}}, 0, c);
    const std::vector<DrawOp> ops = draw(32);
    const double eb = -0.44 + kNernst / 2 * std::log10(c);
    // The solid's line along the top edge ends at E_b.
    bool line = false;
    for (const DrawOp& o : curveLines(ops, kolorAt(0)))
      if (std::fabs(o.y1 - yh(0)) < 1e-3 && std::fabs(o.y2 - yh(0)) < 1e-3) {
        EXPECT_NEAR(o.x1, xAt(0), 1e-3);
        EXPECT_NEAR(o.x2, px(eb), 1e-3);
        line = true;
      }
    EXPECT_TRUE(line) << c;
    // Below E_b, Fe+2 rises two decades per 59.16 mV: log [Fe+2] = log C
    // at E_b, log C - 2 at E_b - 0.05916.
    EXPECT_TRUE(passes(ops, kolorAt(1), px(eb - kNernst), pyLog(std::log10(c) - 2))) << c;
    EXPECT_TRUE(passes(ops, kolorAt(1), px(eb - 2 * kNernst), pyLog(std::log10(c) - 4))) << c;
    // Above it the ordinary curve: at the Fe+3/Fe+2 couple both at C / 2.
    EXPECT_TRUE(passes(ops, kolorAt(1), px(0.771), pyLog(std::log10(c / 2)))) << c;
    EXPECT_TRUE(passes(ops, kolorAt(2), px(0.771), pyLog(std::log10(c / 2)))) << c;
  }
  // 29.6 mV lower per tenfold dilution.
  EXPECT_NEAR(kNernst / 2, 0.02958, 1e-5);
}

TEST_F(RedoxPlot, UndefinedSolidBoundaryDrawsNoSolidLine) {
  struct Case {
    const char* electrons;
    double c;
    bool firstIon;  // Fe+2 drawn (a positive concentration)
  } cases[] = {{"0", 0.1, true}, {"2", 0, true}, {"2", -0.1, false}};
  for (const Case& c : cases) {
    storeRedox(1, "iron", {"Fe(s)", "Fe+2", "Fe+3"},
               {{"1", c.electrons, "0", "1", "0", "-0.44"}, {"1", "1", "0", "1", "0", "0.771"}}, 0, c.c);
    const std::vector<DrawOp> ops = draw(32);
    EXPECT_TRUE(curveLines(ops, kolorAt(0)).empty()) << c.electrons << " " << c.c;
    EXPECT_EQ(count(ops, DrawKind::NonFinite), 0);
    EXPECT_EQ(!curveLines(ops, kolorAt(1)).empty(), c.firstIon) << c.electrons << " " << c.c;
  }
  // Without the solid's equilibrium Fe+2 follows its ordinary curve: 0.1 M
  // (log -1) well below the Fe+3 couple, and half of it at the couple.
  storeRedox(1, "iron", {"Fe(s)", "Fe+2", "Fe+3"},
             {{"1", "0", "0", "1", "0", "-0.44"}, {"1", "1", "0", "1", "0", "0.771"}}, 0, 0.1);
  const std::vector<DrawOp> ops = draw(32);
  EXPECT_TRUE(passes(ops, kolorAt(1), px(-0.8), pyLog(-1)));
  EXPECT_TRUE(passes(ops, kolorAt(1), px(0.771), pyLog(std::log10(0.05))));
}

TEST_F(RedoxPlot, LogCurvesLeaveNoSegmentBelowTheBox) {
  storeRedoxExample(1, 1);
  const std::vector<DrawOp> ops = draw(32);
  for (int k = 1; k <= 2; ++k)
    for (const DrawOp& o : curveLines(ops, kolorAt(k))) {
      EXPECT_LE(o.y1, yh(1) + 1e-3);
      EXPECT_LE(o.y2, yh(1) + 1e-3);
    }
  // Types 37 and 38 draw the curves of 31 and 32.
  EXPECT_EQ(curveLines(draw(38), kolorAt(2)).size(), curveLines(ops, kolorAt(2)).size());
  EXPECT_EQ(curveLines(draw(37), kolorAt(2)).size(), curveLines(draw(31), kolorAt(2)).size());
}

TEST_F(RedoxPlot, OverlaidSeriesAllDraw) {
  storeRedoxExample(1, 1);
  storeRedoxExample(2, 3);
  no = 2;
  const std::vector<DrawOp> ops = draw(32);
  // Manganese's range: -2..2 V; its MnO4- (kolor 5) only in series 2.
  EXPECT_FLOAT_EQ(minx, -2);
  EXPECT_FLOAT_EQ(maxx, 2);
  EXPECT_FALSE(curveLines(ops, kolorAt(5)).empty());
}

// ---------------------------------------------------------------- Frost

struct Dot {
  double x, y;
  Color colour;
};

std::vector<Dot> dots(const std::vector<DrawOp>& ops) {
  std::vector<Dot> out;
  for (const DrawOp& o : ops)
    if (o.kind == DrawKind::Oval) out.push_back({o.x1 + o.x2 / 2, o.y1 + o.y2 / 2, o.color});
  return out;
}

class FrostPlot : public RedoxPlot {
 protected:
  static double fx(double state) { return xAt((state - minx) / (maxx - minx), 5); }
  static double fy(double nE) { return yh(static_cast<float>(1 - (nE - miny) / (maxy - miny))); }
  static void expectDots(const std::vector<DrawOp>& ops, const std::vector<std::pair<double, double>>& at,
                         const char* what) {
    const std::vector<Dot> d = dots(ops);
    ASSERT_EQ(d.size(), at.size()) << what;
    for (size_t i = 0; i < at.size(); ++i) {
      EXPECT_NEAR(d[i].x, fx(at[i].first), 1e-3) << what << " species " << i;
      EXPECT_NEAR(d[i].y, fy(at[i].second), 1e-3) << what << " species " << i;
    }
  }
};

TEST_F(FrostPlot, ManganeseAndChlorineAtTheirOxidationStates) {
  storeRedoxExample(1, 3);
  std::vector<DrawOp> ops = draw(35);
  EXPECT_FLOAT_EQ(minx, 0);
  EXPECT_FLOAT_EQ(maxx, 7);
  EXPECT_FLOAT_EQ(miny, -3);
  EXPECT_FLOAT_EQ(maxy, 6);
  EXPECT_EQ(ibord, 3);
  expectDots(ops, {{0, 0}, {2, -2.364}, {3, -0.804}, {4, 0.096}, {6, 4.612}, {7, 5.172}}, "manganese");
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(dots(ops)[static_cast<size_t>(i)].colour, kolorAt(i));

  // Chlorine, element Cl2 (species 2): Cl- at (-1, -1.396), ClO4- at +7.
  storeRedoxExample(1, 5);
  ops = draw(35);
  EXPECT_FLOAT_EQ(minx, -1);
  EXPECT_FLOAT_EQ(maxx, 7);
  const std::vector<Dot> d = dots(ops);
  ASSERT_EQ(d.size(), 7u);
  EXPECT_NEAR(d[0].x, fx(-1), 1e-3);
  EXPECT_NEAR(d[0].y, fy(-1.396), 1e-3);
  EXPECT_NEAR(d[1].y, fy(0), 1e-3);
  EXPECT_NEAR(d[6].x, fx(7), 1e-3);
}

TEST_F(FrostPlot, ElementIndexStepsAndRanges) {
  struct Case {
    const char* what;
    std::vector<RedoxRow> rows;
    int element;
    double pH;
    std::vector<std::pair<double, double>> at;
    float minX, maxX, minY, maxY;
  };
  const std::vector<Case> cases = {
      // Element species 2 after n = 2 and n = 3: species at -5, -3, 0.
      {"element 2",
       {{"1", "2", "0", "1", "0", "0.5"}, {"1", "3", "0", "1", "0", "0.25"}},
       2, 0, {{-5, -1.75}, {-3, -0.75}, {0, 0}}, -5, 0, -3, 1},
      // An H+ row: its step shrinks by 0.05916 h n per pH unit (at pH 2).
      {"protons",
       {{"1", "2", "4", "1", "2", "1.0"}},
       0, 2, {{0, 0}, {2, 2 * (1.0 - kNernst * 4 * 2)}}, 0, 2, -1, 2},
      // nE° exactly on whole volts still gets 0.4 V beyond before rounding.
      {"whole volts",
       {{"1", "1", "0", "1", "0", "1"}, {"1", "1", "0", "1", "0", "-2"}},
       0, 0, {{0, 0}, {1, 1}, {2, -1}}, 0, 2, -2, 2},
      // A radio past the last species stands for the last species.
      {"element past the end",
       {{"1", "1", "0", "1", "0", "1"}},
       5, 0, {{-1, -1}, {0, 0}}, -1, 0, -2, 1},
      // No rows: one dot at (0, 0), ranges 0..4 and -1..1.
      {"no rows", {}, 0, 0, {{0, 0}}, 0, 4, -1, 1},
  };
  for (const Case& c : cases) {
    storeRedox(1, "frost", {"A", "B", "C"}, c.rows, c.pH, 0.1, c.element);
    nK(1) = static_cast<int>(c.rows.size());
    const std::vector<DrawOp> ops = draw(35);
    EXPECT_FLOAT_EQ(minx, c.minX) << c.what;
    EXPECT_FLOAT_EQ(maxx, c.maxX) << c.what;
    EXPECT_FLOAT_EQ(miny, c.minY) << c.what;
    EXPECT_FLOAT_EQ(maxy, c.maxY) << c.what;
    expectDots(ops, c.at, c.what);
  }
}

TEST_F(FrostPlot, LabelsRightCentredLeftAndAxesFirst) {
  storeRedoxExample(1, 1);  // iron: 0, -0.880, -0.109
  const std::vector<DrawOp> ops = draw(35);
  platform::Graphics probe(10, 10);
  probe.setFontSize(textfontsize);
  const std::vector<Dot> d = dots(ops);
  ASSERT_EQ(d.size(), 3u);
  const QStringList labels = {"+.000", "-.880", "-.109"};
  for (int i = 0; i < 3; ++i) {
    const QString label = platform::Format(i == 0 ? 0.0 : i == 1 ? -0.88 : -0.109, "+##.000");
    ASSERT_EQ(label, labels[i]);
    const auto hit = std::find_if(ops.begin(), ops.end(),
                                  [&](const DrawOp& o) { return o.kind == DrawKind::Text && o.text == label; });
    ASSERT_NE(hit, ops.end()) << label.toStdString();
    EXPECT_EQ(hit->color, kolorAt(i));
    const double x = d[static_cast<size_t>(i)].x;
    const double left = i == 0 ? x + probe.textWidth("  ")
                        : i == 2 ? x - probe.textWidth(label + "  ")
                                 : x - probe.textWidth(label) / 2;
    EXPECT_NEAR(hit->x1, left, 1e-3) << label.toStdString();
    EXPECT_NEAR(hit->y1, d[static_cast<size_t>(i)].y + probe.textHeight(), 1e-3);
  }
  // The frame comes before the first dot, the joins in ink.
  const auto firstDot = std::find_if(ops.begin(), ops.end(), [](const DrawOp& o) { return o.kind == DrawKind::Oval; });
  // The frame's texts (titles, tick labels, the species legends) all come
  // before it: after the first dot only the three labels are written.
  EXPECT_GT(std::count_if(ops.begin(), firstDot, [](const DrawOp& o) { return o.kind == DrawKind::Text; }), 10);
  EXPECT_EQ(std::count_if(firstDot, ops.end(), [](const DrawOp& o) { return o.kind == DrawKind::Text; }), 3);

  int joins = 0;
  for (auto it = firstDot; it != ops.end(); ++it)
    if (it->kind == DrawKind::Line) {
      EXPECT_EQ(it->color, kInk);
      ++joins;
    }
  EXPECT_EQ(joins, 2);
}

TEST_F(FrostPlot, OverlaysPlaceEachSeriesByItsOwnElement) {
  storeRedoxExample(1, 3);  // manganese, element species 1
  storeRedoxExample(2, 5);  // chlorine, element species 2
  no = 2;
  const std::vector<DrawOp> ops = draw(35);
  EXPECT_FLOAT_EQ(minx, -1);
  EXPECT_FLOAT_EQ(maxx, 7);
  const std::vector<Dot> d = dots(ops);
  ASSERT_EQ(d.size(), 13u);
  EXPECT_NEAR(d[0].x, fx(0), 1e-3);   // Mn(s)
  EXPECT_NEAR(d[5].x, fx(7), 1e-3);   // MnO4-
  EXPECT_NEAR(d[6].x, fx(-1), 1e-3);  // Cl-
  EXPECT_NEAR(d[7].x, fx(0), 1e-3);   // Cl2
  EXPECT_NEAR(d[7].y, fy(0), 1e-3);
  EXPECT_NEAR(d[12].x, fx(7), 1e-3);  // ClO4-
}

TEST_F(FrostPlot, AbsurdInputDrawsTheFrameOverTheUnitRange) {
  for (const char* e : {"1e30", "1e40", "-1e38"}) {
    storeRedox(1, "absurd", {"A", "B"}, {{"1", "1", "0", "1", "0", e}});
    std::vector<DrawOp> ops = draw(35);
    EXPECT_FLOAT_EQ(minx, 0) << e;
    EXPECT_FLOAT_EQ(maxx, 1) << e;
    EXPECT_FLOAT_EQ(miny, 0) << e;
    EXPECT_FLOAT_EQ(maxy, 1) << e;
    EXPECT_EQ(count(ops, DrawKind::Oval), 0) << e;
    EXPECT_EQ(count(ops, DrawKind::NonFinite), 0) << e;
  }
  storeRedox(1, "absurd", {"A", "B"}, {{"1", "1e30", "0", "1", "0", "0.5"}});
  EXPECT_EQ(count(draw(35), DrawKind::Oval), 0);
}

TEST_F(RedoxPlot, EntryTracesAndHandsOtherTypesOn) {
  testing_support::TraceCapture trace;
  track = true;
  storeRedoxExample(1, 3);
  draw(35);
  EXPECT_TRUE(trace.lines().contains("Tracking on: Module1.display30"));
  EXPECT_TRUE(trace.lines().contains("Tracking on: Module1.display30, Frost"));
  track = false;
  for (int type : {33, 34, 39, 40}) {
    ibord = 7;
    draw(type);
    EXPECT_EQ(ibord, 3) << type;
  }
}

}  // namespace

// Pictures a person looks at: the Frost diagram of the chlorine example and
// the log concentrations of the manganese example, as the main window paints
// them.
class RedoxPicture : public testing_support::TarvoTest {};

TEST_F(RedoxPicture, ChlorineFrostAndManganeseLogConcentrations) {
  Window1* main = Window1::instance();
  main->setWidth(1000);
  main->setHeight(750);
  Module1::screen();
  struct Shot {
    int example, type;
    const char* file;
  } shots[] = {{5, 35, "redox_frost_chlorine.png"}, {3, 32, "redox_logconc_manganese.png"}};
  for (const Shot& s : shots) {
    storeRedoxExample(1, s.example);
    mytitle(3) = name(3);
    itype = s.type;
    platform::Picture picture(canvaswidth, canvasheight);
    main->paintPlot(picture.graphics());
    picture.finish();
    EXPECT_TRUE(picture.savePng(testing_support::outputDir() + "/" + s.file)) << s.file;
  }
  itype = 0;
}
