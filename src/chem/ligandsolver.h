#pragma once
// The free-ligand concentration of a metal-ligand series: the [L] at which
// the ligand's mass balance
//     CL = CM * nL(L) + L / aN
// holds (total ligand = ligand bound to the metal + unbound ligand in all its
// protonation forms), found by scanning pL = -log10 L from 0 to the end of
// the search range in steps of 0.001.
//
// The scan is a pure function of its problem, so it can be tested and timed
// without windows; ligandProblemFromState() gathers the problem from the
// shared state the way the metal-ligand window's Solve types need it.

#include <QString>
#include <array>

namespace chem {

// The series being solved, as the mass balance sees it.
struct LigandSeries {
  std::array<double, 6> Kf{};  // stepwise Kf1..Kf6; the first one not positive ends the chain
  int nK = 0;                  // constants in use, 0..6
  int chargeM = 0;
  int chargeL = 0;
  bool davies = false;         // correct the constants with the coefficients f
  double F0prime = 1;          // the metal's side reaction (1 = none)
  float CM = 0;                // total metal, mol/L
  float CL = 0;                // total ligand, mol/L
  float aN = 1;                // fraction of the unbound ligand fully deprotonated
};

struct LigandProblem {
  LigandSeries series;
  // Activity coefficients by charge magnitude 0..10.
  std::array<float, 11> f{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  float maxpL = 10;  // the scan runs from pL 0 to this pL, both ends included
};

struct LigandAnswer {
  bool found = false;  // false: no answer inside the range
  int index = 0;       // grid index of the best point (pL * 1000)
  float L = 1;         // free ligand at the best point
  float pL = 0;        // -log10(L), single precision
  double residual = 0; // |mass balance| there
};

// The message a failed solve leaves for the plot (with its leading blank).
inline constexpr const char* kNoLigandAnswer =
    " No answer was found in plot range. Please check entered values.";

// Grid point j of the scan: 1 for j = 0, otherwise 10^(-j/1000) as a single.
float gridL(int j);

// End of the search range: 10, or the multiple of 5 nearest to
// log10 Kf1 + 4 for the largest first constant of the series drawn. A first
// constant of 0 counts as log 0; one without a finite logarithm (negative)
// asks for nothing.
float ligandSearchEnd(const double* firstConstants, int count);

// Mean number of ligands bound per metal at free ligand L, with the
// series' constants, side reaction and activity corrections; the same
// value Module1::delta leaves in nL.
float boundLigands(const LigandProblem& problem, float L);

// The signed mass balance CL - CM * nL(L) - L / aN: positive while more
// ligand was added than the point accounts for. The product and the first
// difference are taken in single precision, the rest in double. Not a
// number when aN is not positive.
double ligandBalance(const LigandProblem& problem, float L);

// Scans every grid point and keeps the point of smallest |balance|; equal
// values keep the lower pL, and the start point L = 1 wins unless a later
// point is strictly better. The best point is an answer only when it lies
// strictly inside (pL 1, maxpL), and the balance changes sign at it, so that
// a point that merely comes closest to an unreachable balance is never
// reported. A negative total of metal or ligand has no answer (0 is valid).
LigandAnswer solveFreeLigand(const LigandProblem& problem);

// Series `series` of the shared state with the activity coefficients that
// Module1::davies has just filled for it (it is called here). A series
// whose charges are beyond the activity table has its corrections switched
// off here, before the scan begins, and notice holds the message for the
// user (else it is left alone). The range covers series 1..no.
LigandProblem ligandProblemFromState(int series, int no, QString& notice);

}  // namespace chem
