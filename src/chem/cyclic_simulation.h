#pragma once
// Cyclic voltammetry of one series: diffusion with first-order decay in front
// of a planar electrode on which up to two successive couples
//     Ox1 + n1 e- = Red1   (E°1)      Red1 + n2 e- = Red2   (E°2)
// react with Butler-Volmer kinetics, solved by explicit finite differences
// over one triangular potential sweep.
//
// The simulation is a pure function of the series' sixteen input texts and
// the resolution preference: it reads nothing else, keeps nothing between
// calls and draws nothing, so the plots, the data table, the keep record and
// the benchmarks all call it directly. Values are stored in single precision
// (float) and each formula is evaluated in double from its float operands,
// except where a sum or product is marked "(float)": that one is formed in
// single precision first. The plots and the table show what this computes,
// so that rule is part of the result.
//
// Needs QtCore only (QString); cyclic_shared.h puts the results into Module1.

#include <QString>
#include <array>
#include <vector>

#include "state/checked_array.h"

namespace cyclic {

// One series' inputs: text[k] is input k as typed (Module1::cyclic(k, l)).
//  1 E°1 (V)   2 n1   3 E°2 (V)   4 n2   5 C (mol/L)   6 A (cm²)
//  7 D (cm²/s)   8 ke1 (cm/s)   9 kc1 (1/s)   10 ke2   11 kc2
// 12 scan rate (V/s)   13 initial, 14 upper, 15 lower potential (V)
// 16 initial direction: "falling" in any letter case, else rising.
// text[0] (the data note) is not read.
struct CyclicInput {
  std::array<QString, 17> text;
  int ires = 1;  // resolution preference 0..4 (other values are clamped)
};

// Time steps N and distance points M of one sweep at a resolution.
struct CyclicGrid {
  int N = 0;  // 200 * ires + 200
  int M = 0;  // N / 10
};
CyclicGrid cyclicGrid(int ires);

// Why a series could not be simulated. Any of them makes the series draw
// nothing: every cell of its arrays is 0 but vv(0), its initial potential,
// which its start row in the data table shows. (A series that is merely not
// stepped keeps its starting state: vv(0), the start profile, the far end.)
enum class CyclicFault {
  None,
  DiffusionNotPositive,  // D <= 0: no diffusion length, and the flux divides by D
  UpperBelowLower,       // v > 0 with upper < lower: a negative sweep time
  OutOfRange,            // a number beyond single precision, typed or reached on the way
};

// The message shown (once) for a faulty series.
inline constexpr const char* kCyclicError = "Error in cyclic ";

struct CyclicResult {
  // Grid. dt is 0 when the upper and lower texts are alike (the sweep is
  // frozen); lambda = D dt / dx² is then 0 as well.
  int N = 0;
  int M = 0;
  float dx = 0;      // cm; points 0..M-1 span six diffusion lengths of one sweep
  float dt = 0;      // s
  float Ttot = 0;    // s, duration of one sweep (1 s when v <= 0)
  float lambda = 0;  // diffusion number of the explicit step, below 0.5 by construction

  // Starting state 0..3: 0 Ox1 in bulk; 1 Red1, falling; 2 Red1, rising;
  // 3 Red2 in bulk.
  int state = 0;
  // As read (0 for a text beyond single precision, which is a fault):
  float C = 0;     // bulk concentration, mol/L
  float Ei = 0;    // initial potential, V
  float maxx = 0;  // upper potential E_up, V
  float minx = 0;  // lower potential E_low, V
  bool limitsAlike = false;  // texts of the upper and lower fields equal ignoring case
  bool reversed = false;     // the couples were typed in the other order (E°2 > E°1)

  bool stepped = false;  // false: E_i outside [E_low, E_up] by more than 0.1 mV, or a fault
  CyclicFault fault = CyclicFault::None;
  QString error;         // kCyclicError when fault is not None, else empty

  // Per step i = 0..N: time (s), applied potential (V), current (µA,
  // positive for a net reduction), rate constants (cm/s) and net oxidation
  // fluxes of both couples. Element 0 is written for vt and vv only. A rate
  // constant may be infinite where it overflows single precision (a couple
  // left blank sits at ±12 V); the flux then takes its finite limit, so
  // every other array holds finite numbers only.
  state::Array1<float> vt, vv, vi, kvf, kvb, kvf2, kvb2, jox, jox2;
  // Concentrations (mol/L) at step i and distance point j (i, j), bounds
  // (N, M); point j lies j*dx from the electrode, column M is never used.
  // dco holds Ox1, dcr and dco2 both hold Red1 (the shared substance as
  // seen by couple 1 and by couple 2), dcr2 holds Red2.
  state::Array2<float> dco, dcr, dco2, dcr2;
};

// Simulates one series into `out`, reusing its storage when the grid has not
// changed (the paint of 20 series then allocates once). Every cell of every
// array is written or zeroed by this call.
void simulateCyclic(const CyclicInput& in, CyclicResult& out);
CyclicResult simulateCyclic(const CyclicInput& in);

// Simulates every input into the result of the same place (results grows to
// the inputs' count and keeps its storage from call to call). The series
// are independent, so they are shared out over the processor's cores; the
// results are those of simulateCyclic, one series after the other.
void simulateCyclicAll(const std::vector<CyclicInput>& inputs, std::vector<CyclicResult>& results);

}  // namespace cyclic
