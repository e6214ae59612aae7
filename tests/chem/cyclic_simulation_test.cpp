// The voltammetry simulation against what a chemist can check: the grid,
// the starting states, the potential program, and for a reversible couple
// the Randles-Sevcik peak current, the 2.218 RT/nF peak separation and the
// peaks' symmetry about E°; slower kinetics against Nicholson's working
// curve; a following decay; and hostile inputs that must never leave a
// number that is not finite where the plots, the table or the keep record
// read it.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "chem/cyclic_simulation.h"
#include "platform/numtext.h"

using cyclic::CyclicFault;
using cyclic::CyclicInput;
using cyclic::CyclicResult;
using cyclic::simulateCyclic;

namespace {

// The model's own constants.
constexpr double kR = 8.31451;
constexpr double kF = 96485;
constexpr double kT = 293;
const double kRTF = kR * kT / kF;  // V

using Fields = std::vector<std::pair<int, const char*>>;

// One reversible one-electron couple at E° = 0 V: 0.01 M, 0.0314 cm²,
// D = 1e-5 cm²/s, swept at 0.1 V/s from +0.5 V down to -0.5 V and back.
// The second couple is left blank.
CyclicInput reversible(int ires = 1, const Fields& changes = {}) {
  const char* texts[17] = {"",     "0",   "1", "",    "",    "0.01", "0.0314", "0.00001", "1",
                           "0",    "1",   "0", "0.1", "0.5", "0.5",  "-0.5",   "falling"};
  CyclicInput in;
  for (size_t k = 0; k < 17; ++k) in.text[k] = QString::fromUtf8(texts[k]);
  for (const auto& [k, text] : changes) in.text[static_cast<size_t>(k)] = QString::fromUtf8(text);
  in.ires = ires;
  return in;
}

// Two one-electron couples at 0.337 V and -0.255 V, swept between 1 and -1 V.
CyclicInput twoCouples(const char* initial, const char* direction, int ires = 1) {
  return reversible(ires, {{1, ".337"}, {3, "-.255"}, {4, "1"}, {13, initial}, {14, "1"}, {15, "-1"},
                           {16, direction}});
}

struct Peak {
  double current = 0;    // µA
  double potential = 0;  // V
};

// The extreme of vi at step k, refined by the parabola through its
// neighbours, so that peak potentials are not held to the sweep's steps.
Peak refine(const CyclicResult& r, int k) {
  const double a = r.vi(k - 1), b = r.vi(k), c = r.vi(k + 1);
  const double curvature = a - 2 * b + c;
  const double shift = curvature == 0 ? 0 : 0.5 * (a - c) / curvature;
  return {b - 0.25 * (a - c) * shift, r.vv(k) + shift * (r.vv(k + 1) - r.vv(k))};
}

// Cathodic (largest reduction current) and anodic (largest oxidation) peaks.
std::pair<Peak, Peak> peaks(const CyclicResult& r) {
  int cathodic = 1, anodic = 1;
  for (int i = 2; i < r.N; ++i) {
    if (r.vi(i) > r.vi(cathodic)) cathodic = i;
    if (r.vi(i) < r.vi(anodic)) anodic = i;
  }
  return {refine(r, cathodic), refine(r, anodic)};
}

// The surface gradient is a one-sided difference, so a value computed on the
// grid errs by a term proportional to dx ~ 1/(M - 1). Removing that term
// with the two finest grids leaves the grid-free value.
double extrapolate(double atIres3, double atIres4) { return (99 * atIres4 - 79 * atIres3) / 20; }

bool allFinite(const state::Array1<float>& a) {
  for (int i = 0; i <= a.upper(); ++i)
    if (!std::isfinite(a(i))) return false;
  return true;
}
bool allFinite(const state::Array2<float>& a) {
  for (size_t k = 0; k < a.size(); ++k)
    if (!std::isfinite(a.data()[k])) return false;
  return true;
}

TEST(CyclicGrid, StepsPointsAndStableDiffusionNumberAtEveryResolution) {
  // The worked example: 1 V to -1 V at 0.1 V/s is a 40 s sweep, and six
  // diffusion lengths of it span 6 sqrt(1e-5 · 40) = 0.12 cm.
  struct Case {
    int ires, N, M;
  } cases[] = {{0, 200, 20}, {1, 400, 40}, {2, 600, 60}, {3, 800, 80}, {4, 1000, 100},
               {-1, 200, 20}, {9, 1000, 100}};
  for (const Case& c : cases) {
    const CyclicResult r = simulateCyclic(twoCouples("-0.7", "rising", c.ires));
    EXPECT_EQ(r.N, c.N) << c.ires;
    EXPECT_EQ(r.M, c.M) << c.ires;
    EXPECT_FLOAT_EQ(r.Ttot, 40.0f);
    EXPECT_FLOAT_EQ(r.dt, 40.0f / c.N);
    EXPECT_FLOAT_EQ(r.dx, 0.12f / (c.M - 1));
    const double lambda = (c.M - 1.0) * (c.M - 1.0) / (36.0 * c.N);
    EXPECT_NEAR(r.lambda, lambda, 1e-6 * lambda) << c.ires;
    EXPECT_LT(r.lambda, 0.5f);
    EXPECT_EQ(r.vt.upper(), c.N);
    EXPECT_EQ(r.dco.upper(0), c.N);
    EXPECT_EQ(r.dco.upper(1), c.M);
  }
}

TEST(CyclicStart, StateFollowsTheInitialPotentialAndDirection) {
  // E°1 0.337 V, E°2 -0.255 V, bulk 0.01 M.
  struct Case {
    const char* initial;
    const char* direction;
    Fields changes;
    int state;
    float dco, dcr, dco2, dcr2;  // bulk values
  } cases[] = {
      {"0.7", "rising", {}, 0, 0.01f, 0, 0, 0},
      {".337", "falling", {}, 0, 0.01f, 0, 0, 0},  // at E°1: still Ox1
      {"0", "falling", {}, 1, 0, 0.01f, 0.01f, 0},
      {"0", "rising", {}, 2, 0, 0.01f, 0.01f, 0},
      {"-.255", "falling", {}, 1, 0, 0.01f, 0.01f, 0},  // at E°2: Red1
      {"-.255", "rising", {}, 2, 0, 0.01f, 0.01f, 0},
      {"-0.7", "rising", {}, 3, 0, 0, 0, 0.01f},
      // E°1 blank reads 12 V: anything below it starts from Red1 or Red2.
      {"0.7", "rising", {{1, ""}}, 2, 0, 0.01f, 0.01f, 0},
      // E°2 blank reads -12 V: nothing is below it.
      {"-0.7", "falling", {{3, ""}}, 1, 0, 0.01f, 0.01f, 0},
  };
  for (const Case& c : cases) {
    CyclicInput in = twoCouples(c.initial, c.direction);
    for (const auto& [k, text] : c.changes) in.text[static_cast<size_t>(k)] = QString::fromUtf8(text);
    const CyclicResult r = simulateCyclic(in);
    EXPECT_EQ(r.state, c.state) << c.initial << " " << c.direction;
    const float bulk[4] = {c.dco, c.dcr, c.dco2, c.dcr2};
    const state::Array2<float>* arrays[4] = {&r.dco, &r.dcr, &r.dco2, &r.dcr2};
    for (int a = 0; a < 4; ++a) {
      for (int j = 0; j < r.M; ++j) EXPECT_EQ((*arrays[a])(0, j), bulk[a]) << c.initial << " array " << a;
      for (int i = 0; i <= r.N; i += 50) EXPECT_EQ((*arrays[a])(i, r.M - 1), bulk[a]) << "far end, step " << i;
      for (int i = 0; i <= r.N; ++i) EXPECT_EQ((*arrays[a])(i, r.M), 0.0f) << "column M";
    }
  }
}

TEST(CyclicStart, TheSubstanceInBulkNeverDecays) {
  // Both couples far below the sweep, so nothing reacts; fast decays of
  // both couples' products must leave the bulk substance untouched (a
  // decay applied to it would empty it within the 20 s sweep).
  struct Case {
    Fields changes;
    int state;
  } cases[] = {
      {{{1, "-0.8"}, {3, "-0.9"}, {4, "1"}}, 0},
      {{{1, "0.8"}, {3, "-0.9"}, {4, "1"}}, 1},
      {{{1, "0.8"}, {3, "-0.9"}, {4, "1"}, {16, "rising"}}, 2},
      {{{1, "0.9"}, {3, "0.8"}, {4, "1"}}, 3},
  };
  for (const Case& c : cases) {
    CyclicInput in = reversible(1, c.changes);
    in.text[9] = "1";
    in.text[11] = "1";
    const CyclicResult r = simulateCyclic(in);
    ASSERT_EQ(r.state, c.state);
    ASSERT_TRUE(r.stepped);
    const state::Array2<float>& bulk = c.state == 0 ? r.dco : c.state == 3 ? r.dcr2 : r.dcr;
    for (int j = 0; j < r.M; ++j) EXPECT_NEAR(bulk(r.N, j), 0.01f, 1e-6) << "state " << c.state << " point " << j;
  }
}

TEST(CyclicSweep, TrianglePassesBothLimitsAndReturnsToTheStart) {
  struct Case {
    const char* initial;
    const char* direction;
    const char* upper;
    const char* lower;
    int ires;
    int firstMove;  // +1 rising, -1 falling
    float end;
  } cases[] = {
      {"-0.7", "rising", "1", "-1", 1, +1, -0.7f},
      {"0.7", "falling", "1", "-1", 1, -1, 0.7f},
      {"0.5", "FALLING", "0.5", "-0.5", 4, -1, 0.5f},  // from the upper limit: one cycle
      {"0.5", "rising", "0.5", "-0.5", 0, -1, 0.5f},   // at the upper limit it turns at once
      {"-0.6", "falling", "0.6", "-0.6", 2, +1, -0.6f},
      // Steps of 20 mV pass each limit by 5 mV before turning: 35 steps up
      // to 1.005 V, 101 down to -1.015 V, the last 64 up to 0.265 V.
      {"0.305", "rising", "1", "-1", 0, +1, 0.265f},
  };
  for (const Case& c : cases) {
    const CyclicResult r = simulateCyclic(reversible(
        c.ires, {{13, c.initial}, {14, c.upper}, {15, c.lower}, {16, c.direction}}));
    const double upper = platform::Val(c.upper), lower = platform::Val(c.lower);
    const double step = 2 * (upper - lower) / r.N;
    ASSERT_TRUE(r.stepped) << c.initial;
    EXPECT_FLOAT_EQ(r.vv(0), static_cast<float>(platform::Val(c.initial)));
    EXPECT_EQ(r.vv(1) > r.vv(0) ? 1 : -1, c.firstMove) << c.initial << " " << c.direction;
    int turns = 0;
    for (int i = 1; i <= r.N; ++i) {
      EXPECT_NEAR(std::fabs(r.vv(i) - r.vv(i - 1)), step, 1e-5) << c.initial << " step " << i;
      EXPECT_LT(r.vv(i), upper + step - 1e-6) << c.initial << " step " << i;
      EXPECT_GT(r.vv(i), lower - step + 1e-6) << c.initial << " step " << i;
      if (i >= 2 && (r.vv(i) - r.vv(i - 1)) * (r.vv(i - 1) - r.vv(i - 2)) < 0) ++turns;
      // Times advance by dt, kept to 10 µs.
      EXPECT_NEAR(r.vt(i) - r.vt(i - 1), r.dt, 5e-6) << c.initial << " step " << i;
    }
    EXPECT_LE(turns, 2) << c.initial;
    EXPECT_NEAR(r.vv(r.N), c.end, 1e-6) << c.initial;
  }
}

TEST(CyclicSweep, TurningPointsOfTheWorkedExample) {
  const CyclicResult r = simulateCyclic(twoCouples("-0.7", "rising"));
  EXPECT_EQ(r.vv(169), 0.99f);
  EXPECT_EQ(r.vv(170), 1.0f);
  EXPECT_EQ(r.vv(171), 0.99f);
  EXPECT_EQ(r.vv(370), -1.0f);
  EXPECT_EQ(r.vv(371), -0.99f);
  EXPECT_EQ(r.vv(400), -0.7f);
  EXPECT_EQ(r.vt(1), 0.1f);
  EXPECT_EQ(r.vt(400), 40.0f);
}

TEST(CyclicSweep, FrozenAndDefaultTimings) {
  // Upper and lower alike as texts (letter case ignored): no time passes and
  // the potential stays at E_i. A scan rate not above 0 sweeps in 1 s.
  {
    const CyclicResult r = simulateCyclic(reversible(1, {{13, "0.1"}, {14, "1e-1"}, {15, "1E-1"}}));
    EXPECT_TRUE(r.limitsAlike);
    EXPECT_EQ(r.dt, 0.0f);
    EXPECT_EQ(r.lambda, 0.0f);
    for (int i = 0; i <= r.N; ++i) {
      EXPECT_EQ(r.vt(i), 0.0f);
      EXPECT_EQ(r.vv(i), 0.1f);
    }
  }
  for (const char* rate : {"0", "-0.1", "", "fast"}) {
    const CyclicResult r = simulateCyclic(reversible(1, {{12, rate}}));
    EXPECT_EQ(r.Ttot, 1.0f) << rate;
    EXPECT_EQ(r.vt(r.N), 1.0f) << rate;
    EXPECT_TRUE(r.stepped) << rate;
  }
}

TEST(CyclicSweep, RangeTestToleratesATenthOfAMillivolt) {
  struct Case {
    const char* initial;
    bool stepped;
  } cases[] = {{"0.50005", true}, {"0.501", false}, {"-0.50005", true}, {"-0.501", false}};
  for (const Case& c : cases) {
    const CyclicResult r = simulateCyclic(reversible(1, {{13, c.initial}}));
    EXPECT_EQ(r.stepped, c.stepped) << c.initial;
    EXPECT_EQ(r.fault, CyclicFault::None);
    if (c.stepped) continue;
    // Only the starting state: no steps, no current.
    EXPECT_FLOAT_EQ(r.vv(0), static_cast<float>(platform::Val(c.initial)));
    for (int i = 1; i <= r.N; ++i) {
      ASSERT_EQ(r.vv(i), 0.0f);
      ASSERT_EQ(r.vi(i), 0.0f);
      ASSERT_EQ(r.dco(i, 0), 0.0f);
    }
    // The bulk substance (Ox1 above E°, Red1 below) at the start and far end.
    EXPECT_EQ(r.dco(0, 0) + r.dcr(0, 0) + r.dcr2(0, 0), 0.01f) << c.initial;
    EXPECT_EQ(r.dco(r.N, r.M - 1) + r.dcr(r.N, r.M - 1) + r.dcr2(r.N, r.M - 1), 0.01f) << c.initial;
  }
}

TEST(CyclicBlank, ABlankPotentialOrElectronCountSwitchesItsCoupleOff) {
  struct Case {
    Fields changes;
    bool couple1, couple2;  // carries a flux
  } cases[] = {
      {{}, true, true},
      {{{1, ""}}, false, true},
      {{{2, ""}}, false, true},
      {{{3, ""}}, true, false},
      {{{4, ""}}, true, false},
      {{{1, ""}, {3, ""}}, false, false},
  };
  for (const Case& c : cases) {
    // From Red1, which both couples convert.
    CyclicInput in = twoCouples("0", "falling");
    for (const auto& [k, text] : c.changes) in.text[static_cast<size_t>(k)] = QString::fromUtf8(text);
    const CyclicResult r = simulateCyclic(in);
    ASSERT_TRUE(r.stepped);
    bool flux1 = false, flux2 = false;
    for (int i = 1; i <= r.N; ++i) {
      flux1 = flux1 || r.jox(i) != 0;
      flux2 = flux2 || r.jox2(i) != 0;
    }
    EXPECT_EQ(flux1, c.couple1) << "case " << (&c - cases);
    EXPECT_EQ(flux2, c.couple2) << "case " << (&c - cases);
    EXPECT_TRUE(allFinite(r.vi)) << "case " << (&c - cases);
    if (!c.couple1 && !c.couple2) {
      for (int i = 1; i <= r.N; ++i) ASSERT_EQ(r.vi(i), 0.0f);
    }
  }
}

TEST(CyclicBlank, AnAbsentCouplesInfiniteRateConstantsStayOutOfTheCurrent) {
  // E°1 blank sits at 12 V: its reduction rate constant overflows.
  CyclicInput in = twoCouples("0.7", "falling");
  in.text[1] = "";
  const CyclicResult r = simulateCyclic(in);
  EXPECT_TRUE(std::isinf(r.kvf(1)));
  EXPECT_TRUE(allFinite(r.vi));
  EXPECT_TRUE(allFinite(r.dco));
}

TEST(CyclicExchange, CouplesTypedInEitherOrderGiveTheSameVoltammogram) {
  // Each couple moves with its own n, rate constants and blank test.
  struct Case {
    Fields inOrder, reversed;
  } cases[] = {
      {{{1, "0.2"}, {2, "1"}, {3, "-0.2"}, {4, "2"}, {8, "1"}, {9, "0.5"}, {10, "0.01"}, {11, "0"}},
       {{1, "-0.2"}, {2, "2"}, {3, "0.2"}, {4, "1"}, {8, "0.01"}, {9, "0"}, {10, "1"}, {11, "0.5"}}},
      // Only the couple at 0.3 V is complete.
      {{{1, "0.3"}, {2, "1"}, {3, "0.1"}, {4, ""}},
       {{1, "0.1"}, {2, ""}, {3, "0.3"}, {4, "1"}}},
  };
  for (const Case& c : cases) {
    const CyclicResult a = simulateCyclic(reversible(2, c.inOrder));
    const CyclicResult b = simulateCyclic(reversible(2, c.reversed));
    EXPECT_FALSE(a.reversed);
    EXPECT_TRUE(b.reversed);
    EXPECT_EQ(a.state, b.state);
    for (int i = 0; i <= a.N; ++i) {
      ASSERT_EQ(a.vi(i), b.vi(i)) << "step " << i;
      ASSERT_EQ(a.jox(i), b.jox(i)) << "step " << i;
      ASSERT_EQ(a.jox2(i), b.jox2(i)) << "step " << i;
      ASSERT_EQ(a.dcr(i, 3), b.dcr(i, 3)) << "step " << i;
    }
  }
}

TEST(CyclicPhysics, ReversibleCoupleAgainstRandlesSevcikAndTheNernstianSeparation) {
  // Randles-Sevcik at 293 K with C in mol/cm³, in µA.
  const double n = 1, A = 0.0314, C = 0.01e-3, D = 1e-5, v = 0.1;
  const double ip = 0.4463 * n * kF * A * C * std::sqrt(n * kF * v * D / (kR * kT)) * 1e6;
  ASSERT_NEAR(ip, 85.1, 0.1);
  const double separation = 2.218 * kRTF / n;  // 56.0 mV
  std::vector<Peak> cathodic, anodic;
  for (int ires = 0; ires <= 4; ++ires) {
    const auto [c, a] = peaks(simulateCyclic(reversible(ires)));
    cathodic.push_back(c);
    anodic.push_back(a);
    // The coarse grid underestimates the surface gradient: below the
    // equation, and closer to it with every finer grid.
    EXPECT_GT(c.current, 0) << ires;
    EXPECT_LT(c.current, ip) << ires;
    if (ires > 0) {
      EXPECT_GT(c.current, cathodic[ires - 1].current) << ires;
    }
    // Reduction below E°, oxidation above, symmetric about E° (equal D).
    EXPECT_LT(c.potential, 0) << ires;
    EXPECT_GT(a.potential, 0) << ires;
    EXPECT_NEAR((c.potential + a.potential) / 2, 0, 1e-3) << ires;
    // Wider than the Nernstian separation, narrowing with every finer grid.
    const double dEp = a.potential - c.potential;
    EXPECT_GT(dEp, separation) << ires;
    if (ires > 0) {
      EXPECT_LT(dEp, anodic[ires - 1].potential - cathodic[ires - 1].potential) << ires;
    }
  }
  // Free of the first-order grid error, the peak meets the equation to 1.5 %
  // (what remains is the next order, about 1 %), the separation 2.218 RT/F
  // within 2 mV (the switching potential 0.5 V past E° and ke = 1 cm/s add
  // about 1 mV to it) and the cathodic peak lies 1.109 RT/F below E°.
  EXPECT_NEAR(extrapolate(cathodic[3].current, cathodic[4].current), ip, 0.015 * ip);
  EXPECT_NEAR(extrapolate(anodic[3].potential - cathodic[3].potential, anodic[4].potential - cathodic[4].potential),
              separation, 2e-3);
  EXPECT_NEAR(extrapolate(cathodic[3].potential, cathodic[4].potential), -1.109 * kRTF, 2e-3);
}

TEST(CyclicPhysics, CurrentScalesWithConcentrationAreaRateAndDiffusion) {
  const CyclicResult base = simulateCyclic(reversible(1));
  // Exactly linear in C and A: every current doubles or halves to the bit.
  struct Exact {
    Fields changes;
    float factor;
  } exact[] = {{{{5, "0.02"}}, 2.0f}, {{{6, "0.0157"}}, 0.5f}};
  for (const Exact& c : exact) {
    const CyclicResult r = simulateCyclic(reversible(1, c.changes));
    for (int i = 1; i <= r.N; ++i) ASSERT_EQ(r.vi(i), c.factor * base.vi(i)) << "step " << i;
  }
  // ip ~ sqrt(v D): four times either doubles the peak (within 1 %, the
  // kinetics being slightly less reversible on the shorter time scale).
  const double ip = peaks(base).first.current;
  for (const Fields& changes : {Fields{{12, "0.4"}}, Fields{{7, "0.00004"}}}) {
    const CyclicResult r = simulateCyclic(reversible(1, changes));
    EXPECT_NEAR(peaks(r).first.current / ip, 2.0, 0.02);
  }
}

TEST(CyclicPhysics, SlowerKineticsWidenTheSeparationAlongNicholsonsCurve) {
  // Psi = ke / sqrt(pi D v F/RT). Nicholson's separations at 25 °C, in
  // units of RT/F at 293 K: Psi 1: 84 mV, 0.25: 141 mV, 0.1: 212 mV; read
  // to about 1 mV and for another switching potential, hence 5 mV.
  const double unit = std::sqrt(std::numbers::pi * 1e-5 * 0.1 / kRTF);
  struct Case {
    double psi;
    double separation;  // mV at 298.15 K
  } cases[] = {{1, 84}, {0.25, 141}, {0.1, 212}};
  double lastSeparation = 0, lastPeak = 1e9;
  for (const Case& c : cases) {
    const QString ke = QString::number(c.psi * unit, 'g', 6);
    double dEp[2], peak = 0;
    for (int ires = 3; ires <= 4; ++ires) {
      CyclicInput in = reversible(ires);
      in.text[8] = ke;
      const auto [cathodic, anodic] = peaks(simulateCyclic(in));
      dEp[ires - 3] = anodic.potential - cathodic.potential;
      peak = cathodic.current;
    }
    const double separation = extrapolate(dEp[0], dEp[1]);
    EXPECT_NEAR(separation * 1000, c.separation * kT / 298.15, 5) << "Psi " << c.psi;
    EXPECT_GT(separation, lastSeparation) << "Psi " << c.psi;
    EXPECT_LT(peak, lastPeak) << "Psi " << c.psi;
    lastSeparation = separation;
    lastPeak = peak;
  }
}

TEST(CyclicPhysics, FollowingDecayRemovesTheReturnPeak) {
  // kc1 = 1/s against a sweep of 20 s: the reduced form is gone before the
  // potential comes back, while the forward wave barely changes.
  const auto [forward, back] = peaks(simulateCyclic(reversible(2)));
  const auto [forwardEC, backEC] = peaks(simulateCyclic(reversible(2, {{9, "1"}})));
  EXPECT_NEAR(forwardEC.current / forward.current, 1, 0.03);
  EXPECT_LT(-backEC.current, 0.1 * -back.current);
  EXPECT_GT(forwardEC.potential, forward.potential);  // the decay pulls the wave forward
}

TEST(CyclicPhysics, TwoCouplesGiveTwoWavesCentredOnTheirPotentials) {
  const CyclicResult r = simulateCyclic(twoCouples("0.7", "falling", 4));
  ASSERT_EQ(r.state, 0);
  // Local extremes of the current: two reduction peaks on the way down, two
  // oxidation peaks on the way back.
  std::vector<Peak> down, up;
  for (int i = 2; i < r.N; ++i) {
    if (r.vi(i) > 10 && r.vi(i) > r.vi(i - 1) && r.vi(i) >= r.vi(i + 1)) down.push_back(refine(r, i));
    if (r.vi(i) < -10 && r.vi(i) < r.vi(i - 1) && r.vi(i) <= r.vi(i + 1)) up.push_back(refine(r, i));
  }
  ASSERT_EQ(down.size(), 2u);
  ASSERT_EQ(up.size(), 2u);
  EXPECT_NEAR((down[0].potential + up[1].potential) / 2, 0.337, 3e-3);
  EXPECT_NEAR((down[1].potential + up[0].potential) / 2, -0.255, 3e-3);
}

TEST(CyclicLimits, OverflowingRateConstantsGiveTheMassTransportLimit) {
  // n = 20: n |E - E°| reaches 10 V, far beyond what a single-precision
  // rate constant holds. Past the wave the surface is emptied of the
  // substance being converted (Nernst: a ratio of exp(-20 · 0.1 V · F/RT)).
  const CyclicResult r = simulateCyclic(reversible(1, {{2, "20"}}));
  ASSERT_TRUE(r.stepped);
  EXPECT_TRUE(std::isinf(r.kvf(r.N / 2)));
  EXPECT_TRUE(allFinite(r.vi));
  EXPECT_TRUE(allFinite(r.jox));
  int checked = 0;
  for (int i = 1; i <= r.N; ++i) {
    if (r.vv(i) < -0.1) {
      EXPECT_LT(r.dco(i, 0), 1e-9f) << "step " << i;
    }
    if (r.vv(i) > 0.1 && i > r.N / 2) {
      EXPECT_LT(r.dcr(i, 0), 1e-9f) << "step " << i;
    }
    checked += std::fabs(r.vv(i)) > 0.1;
  }
  EXPECT_GT(checked, r.N / 2);
  EXPECT_GT(peaks(r).first.current, 0);
}

TEST(CyclicLimits, DecayUpToTheSchemesBoundIsTakenAsItIs) {
  // The second worked example (VO2+ in bulk, falling from 0.7 V) at
  // resolution 1: dt = 0.1 s and lambda = 39^2 / 14400, so the explicit step
  // stays bounded up to kc = (2 - 4 lambda) / dt = 15.8 /s. At kc1 = 10 /s
  // the return current at step 250 is the scheme's 9.056 µA, not the
  // 8.496 µA of a decay held to 1 - 2 lambda per step.
  CyclicInput in = twoCouples("0.7", "falling", 1);
  in.text[9] = "10";
  const CyclicResult r = simulateCyclic(in);
  ASSERT_TRUE(r.stepped);
  EXPECT_NEAR(r.lambda, 39.0 * 39.0 / 14400, 1e-7);
  EXPECT_NEAR(r.vi(250), 9.056, 0.001);
}

TEST(CyclicLimits, FastDecayStaysWithinTheBulk) {
  // kc1 · dt far beyond 2 - 4 lambda, where the explicit step would grow
  // without bound: the decay is held there, and every concentration stays
  // finite and no larger in size than the bulk.
  for (const char* kc : {"30", "1e4"}) {
    const CyclicResult r = simulateCyclic(reversible(0, {{9, kc}}));
    ASSERT_TRUE(r.stepped) << kc;
    for (const state::Array2<float>* a : {&r.dco, &r.dcr, &r.dco2, &r.dcr2})
      for (size_t k = 0; k < a->size(); ++k) {
        ASSERT_TRUE(std::isfinite(a->data()[k])) << kc;
        ASSERT_LE(std::fabs(a->data()[k]), 0.01f * 1.0001f) << kc;
      }
    EXPECT_GT(-peaks(simulateCyclic(reversible(0))).second.current,
              20 * -peaks(r).second.current) << kc;
  }
}

TEST(CyclicLimits, HostileInputsLeaveOnlyFiniteNumbers) {
  struct Case {
    const char* what;
    Fields changes;
    CyclicFault fault;
    bool stepped;
  } cases[] = {
      {"clear", {{1, ""}, {3, ""}, {4, ""}, {5, ""}, {13, ""}, {14, ""}, {15, ""}}, CyclicFault::None, true},
      {"D blank", {{7, ""}}, CyclicFault::DiffusionNotPositive, false},
      {"D negative", {{7, "-1e-5"}}, CyclicFault::DiffusionNotPositive, false},
      {"upper below lower", {{14, "-0.5"}, {15, "0.5"}}, CyclicFault::UpperBelowLower, false},
      {"upper below lower, v 0", {{14, "-0.5"}, {15, "0.5"}, {12, "0"}}, CyclicFault::None, false},
      {"limits equal as numbers", {{13, "0.5"}, {15, ".5"}}, CyclicFault::None, true},
      {"n 20 on both couples", {{2, "20"}, {3, "-0.1"}, {4, "20"}}, CyclicFault::None, true},
      {"v 0", {{12, "0"}}, CyclicFault::None, true},
      {"v negative", {{12, "-1"}}, CyclicFault::None, true},
      {"sweep beyond single precision", {{12, "1e-40"}}, CyclicFault::OutOfRange, false},
      {"E° beyond single precision", {{1, "1e39"}}, CyclicFault::OutOfRange, false},
      {"current beyond single precision", {{6, "1e37"}}, CyclicFault::OutOfRange, false},
      {"growing decay", {{9, "-50"}}, CyclicFault::OutOfRange, false},
  };
  for (const Case& c : cases) {
    const CyclicResult r = simulateCyclic(reversible(1, c.changes));
    EXPECT_EQ(r.fault, c.fault) << c.what;
    EXPECT_EQ(r.stepped, c.stepped) << c.what;
    EXPECT_EQ(r.error, c.fault == CyclicFault::None ? QString() : QStringLiteral("Error in cyclic ")) << c.what;
    for (const state::Array1<float>* a : {&r.vt, &r.vv, &r.vi, &r.jox, &r.jox2})
      EXPECT_TRUE(allFinite(*a)) << c.what << " " << a->name();
    for (const state::Array2<float>* a : {&r.dco, &r.dcr, &r.dco2, &r.dcr2})
      EXPECT_TRUE(allFinite(*a)) << c.what << " " << a->name();
    for (float value : {r.dx, r.dt, r.Ttot, r.lambda, r.minx, r.maxx, r.Ei, r.C})
      EXPECT_TRUE(std::isfinite(value)) << c.what;
    if (c.fault != CyclicFault::None) {
      // A faulty series keeps its initial potential for the start row, and
      // nothing else.
      for (int i = 1; i <= r.N; ++i) ASSERT_EQ(r.vi(i), 0.0f) << c.what;
      for (size_t k = 0; k < r.dco.size(); ++k) ASSERT_EQ(r.dco.data()[k], 0.0f) << c.what;
    }
  }
}

TEST(CyclicStorage, ReusedStorageGivesWhatFreshStorageGives) {
  // A paint simulates series after series into one result: nothing of an
  // earlier series, or of an earlier grid, may show through.
  const CyclicInput later[] = {reversible(1, {{13, "0.6"}}), reversible(1, {{7, "0"}}), reversible(1),
                               reversible(4, {{9, "1"}})};
  CyclicResult work = simulateCyclic(twoCouples("0.7", "falling", 1));
  for (const CyclicInput& in : later) {
    simulateCyclic(in, work);
    const CyclicResult fresh = simulateCyclic(in);
    ASSERT_EQ(work.N, fresh.N);
    EXPECT_EQ(work.stepped, fresh.stepped);
    const state::Array1<float>* w1[] = {&work.vt, &work.vv, &work.vi, &work.kvf, &work.kvb,
                                        &work.kvf2, &work.kvb2, &work.jox, &work.jox2};
    const state::Array1<float>* f1[] = {&fresh.vt, &fresh.vv, &fresh.vi, &fresh.kvf, &fresh.kvb,
                                        &fresh.kvf2, &fresh.kvb2, &fresh.jox, &fresh.jox2};
    for (int a = 0; a < 9; ++a)
      for (int i = 0; i <= fresh.N; ++i) ASSERT_EQ((*w1[a])(i), (*f1[a])(i)) << w1[a]->name() << " " << i;
    const state::Array2<float>* w2[] = {&work.dco, &work.dcr, &work.dco2, &work.dcr2};
    const state::Array2<float>* f2[] = {&fresh.dco, &fresh.dcr, &fresh.dco2, &fresh.dcr2};
    for (int a = 0; a < 4; ++a)
      for (size_t k = 0; k < fresh.dco.size(); ++k)
        ASSERT_EQ(w2[a]->data()[k], f2[a]->data()[k]) << w2[a]->name() << " " << k;
  }
}

TEST(CyclicStorage, FastLoopsGiveTheFormulasResultsToTheBit) {
  // The diffusion pass written plainly: distance outside, arrays inside,
  // every value rounded to single precision where it is stored, from the
  // potential program and rate constants of the result itself.
  // The decays of the last two cases take more than 1 - 2 lambda per step
  // (lambda = 0.1056 here) and less than 2 - 4 lambda, where the scheme is
  // still bounded: the formula applies unchanged.
  struct Case {
    const char* initial;
    const char* direction;
    float kc1, kc2;
  } cases[] = {{"0.7", "falling", 0.7f, 0.3f},
               {"0", "falling", 0.7f, 0.3f},
               {"0", "rising", 0.7f, 0.3f},
               {"-0.7", "rising", 0.7f, 0.3f},
               {"0.7", "falling", 10, 0},
               {"0", "rising", 3, 15}};
  for (const Case& c : cases) {
    CyclicInput in = twoCouples(c.initial, c.direction, 1);
    in.text[9] = platform::Str(c.kc1);
    in.text[11] = platform::Str(c.kc2);
    const CyclicResult r = simulateCyclic(in);
    ASSERT_TRUE(r.stepped) << c.initial;
    const float C = 0.01f, A = 0.0314f, D = 1e-5f, kc1 = c.kc1, kc2 = c.kc2;
    const int M = r.M;
    const float bulk[4][4] = {{C, 0, 0, 0}, {0, C, C, 0}, {0, C, C, 0}, {0, 0, 0, C}};
    const float decay[4][4] = {{0, kc1, kc1, kc2}, {kc1, 0, 0, kc2}, {kc1, 0, 0, kc2}, {kc1, kc2, kc2, 0}};
    const int sign[4][8] = {{1, 0, -1, 1, 0, -1, -1, 1},
                            {1, 0, 0, 1, 0, -1, -1, 1},
                            {1, 0, -1, 1, 0, -1, -1, 0},
                            {1, 0, -1, 1, 0, -1, -1, 1}};
    const int st = r.state;
    // dco, dcr, dco2, dcr2 by (step, point).
    std::vector<std::vector<std::vector<float>>> u(4, std::vector<std::vector<float>>(r.N + 1, std::vector<float>(M)));
    for (int a = 0; a < 4; ++a)
      for (int i = 0; i <= r.N; ++i)
        for (int j = 0; j < M; ++j) u[a][i][j] = (i == 0 || j == M - 1) ? bulk[st][a] : 0.0f;
    auto flux = [&](float co, float cr, float kf, float kb) {
      return static_cast<float>(-static_cast<double>(static_cast<float>(co * kf) - static_cast<float>(cr * kb)) /
                                (1 + static_cast<double>(kf * r.dx) / D + static_cast<double>(kb * r.dx) / D));
    };
    for (int i = 1; i <= r.N; ++i) {
      for (int j = 1; j <= M - 2; ++j)
        for (int a = 0; a < 4; ++a) {
          const std::vector<float>& p = u[a][i - 1];
          const float lost = p[j] * (decay[st][a] * r.dt);
          u[a][i][j] = static_cast<float>(((static_cast<double>(p[j + 1]) + (static_cast<double>(p[j - 1]) - 2.0 * p[j])) *
                                               r.lambda + p[j]) - static_cast<double>(lost));
        }
      const float j1 = flux(u[0][i][1], u[1][i][1], r.kvf(i), r.kvb(i));
      const float j2 = flux(u[2][i][1], u[3][i][1], r.kvf2(i), r.kvb2(i));
      const int order[4] = {0, 2, 3, 1};  // dco, dco2, dcr2, dcr
      for (int k = 0; k < 4; ++k) {
        const int a = order[k];
        u[a][i][0] = static_cast<float>(u[a][i][1] + (sign[st][2 * k] * static_cast<double>(j1) +
                                                      sign[st][2 * k + 1] * static_cast<double>(j2)) *
                                                         r.dx / D);
      }
      const float current = ((-(1 * 96485.0f * A)) * j1 - j2 * (1 * 96485.0f * A)) * 1000.0f;
      ASSERT_EQ(r.jox(i), j1) << c.initial << " step " << i;
      ASSERT_EQ(r.jox2(i), j2) << c.initial << " step " << i;
      ASSERT_EQ(r.vi(i), current) << c.initial << " step " << i;
    }
    const state::Array2<float>* arrays[4] = {&r.dco, &r.dcr, &r.dco2, &r.dcr2};
    for (int a = 0; a < 4; ++a)
      for (int i = 0; i <= r.N; ++i)
        for (int j = 0; j < M; ++j) ASSERT_EQ((*arrays[a])(i, j), u[a][i][j]) << c.initial << " " << a << " " << i;
  }
}

}  // namespace

namespace {

TEST(CyclicStorage, SeriesSharedOutOverTheCoresGiveWhatOneAfterAnotherGives) {
  std::vector<CyclicInput> inputs;
  for (int s = 0; s < 20; ++s) {
    inputs.push_back(s % 3 == 0 ? twoCouples(s % 2 ? "0.7" : "-0.7", s % 2 ? "falling" : "rising", s % 5)
                                : reversible(s % 5, {{9, s % 4 == 0 ? "1" : "0"}}));
  }
  inputs[7].text[7] = QStringLiteral("0");  // one invalid series among them
  std::vector<CyclicResult> results(3);     // fewer results than inputs to begin with
  cyclic::simulateCyclicAll(inputs, results);
  ASSERT_EQ(results.size(), inputs.size());
  for (size_t s = 0; s < inputs.size(); ++s) {
    const CyclicResult one = simulateCyclic(inputs[s]);
    ASSERT_EQ(results[s].N, one.N) << s;
    EXPECT_EQ(results[s].fault, one.fault) << s;
    for (int i = 0; i <= one.N; ++i) ASSERT_EQ(results[s].vi(i), one.vi(i)) << s << " " << i;
    for (size_t k = 0; k < one.dcr2.size(); ++k) ASSERT_EQ(results[s].dcr2.data()[k], one.dcr2.data()[k]) << s;
  }
}

}  // namespace
