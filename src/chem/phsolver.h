#pragma once
// The pH of a mixture of acid-base series: the hydrogen-ion concentration at
// which the mixture is electrically neutral, found by scanning the charge
// balance over pH 0..14 in steps of 0.001.
//
// The scan itself is a pure function of its problem, so it can be tested and
// timed without windows; phProblemFromState() gathers the problem from the
// shared state the way the acid-base window's Solve types need it.

#include <QStringList>
#include <array>
#include <vector>

namespace chem {

// One acid-base series as the charge balance sees it.
struct AcidSeries {
  std::array<float, 6> Ka{};  // Ka1..Ka6; 0 (or less) ends the chain
  int nK = 0;                 // constants in use, 0..6
  int chargeH = 0;            // charge of the fully protonated species
  int counter = 0;            // spectator-ion charge
  float C = 0;                // total concentration, mol/L
  bool davies = false;        // correct the constants with the coefficients f
};

struct PhProblem {
  std::vector<AcidSeries> series;
  double Kw = 1e-14;
  // Activity coefficients by charge magnitude 0..10; f[1] also corrects
  // [OH-] in the water term.
  std::array<float, 11> f{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  float maxpH = 14;  // the scan runs from pH 0 to this pH
};

struct PhAnswer {
  bool found = false;   // false: no root inside the scanned range
  int index = 0;        // grid index of the best point (pH index / 1000)
  float h = 1;          // [H+] at the best point
  float pH = 0;         // -log10(h), single precision
  double residual = 0;  // the charge balance there
};

// Grid point j of the scan: 10^(-j/1000) as a single.
float gridH(int j);

// The charge balance at [H+] = h, in the precision the answer is judged in:
// [OH-] - [H+] + sum of C * (net charge per formula unit); 0 at neutrality.
// Taken in double precision throughout.
double chargeBalance(const PhProblem& problem, float h);

// Scans every grid point (no early exit) and keeps the point of smallest
// |balance|; equal values keep the more acidic point. A best point at
// either end of the scan is an answer only when the balance changes sign
// there, or within half a step below pH 0 (the alkaline end never is), and
// a balance that is not finite is never an answer. Nor is anything for a
// series of negative concentration (0 is water: pure water is pH 7).
PhAnswer solvePh(const PhProblem& problem);

// Series 1..no of the shared state, Kw of series kwSeries and the current
// activity coefficients (the caller runs Module1::davies first). A series
// whose charges are beyond the activity table has its corrections switched
// off here, before the scan begins; the message for the user is added to
// notices, for the caller to show.
PhProblem phProblemFromState(int no, int kwSeries, QStringList& notices);

}  // namespace chem
