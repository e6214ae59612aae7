#pragma once
// Species fractions of one series: acid-base (alpha), metal-ligand (delta)
// and redox (rhoE, rhoR). Each reads the series' constants from the shared state
// and writes its results into the shared work arrays (a with D0, d with F0,
// p). The caller must have called Module1::davies for the series first.
//
// A charge beyond the activity-coefficient table switches the series'
// corrections off; alpha and delta then return the message the user must
// see (empty otherwise), and the caller shows it.

#include <QString>
#include <array>

#include "chem/terms.h"

namespace Module1 {

// log10 in double precision, returned as Single: 0 for 0 and for NaN; a
// negative argument gives NaN.
float log10(double x);

// Acid-base fractions at [H+] = h: a(j) is the species that has lost j
// protons; D0 the sum of the unnormalised terms (a(0) = 1); nH(series) the
// mean number of protons released less the spectator-ion charge.
[[nodiscard]] QString alpha(float h, int series);

// Metal-ligand fractions at free ligand L: d(i) of ML_i; F0 = F0prime plus
// the complex terms; nL(series) the mean number of bound ligands.
[[nodiscard]] QString delta(float L, int series);

// Redox fractions at potential E: p(i) of species i + iMs(series).
void rhoE(float E, int series);

// The same fractions as base-10 logarithms, into logFraction(0..n); returns
// n. Far from a couple a fraction keeps its logarithm where p would
// underflow to 0; -inf stands for a species without a term. Writes no
// shared state: the plots sweep it thousands of times per paint.
int rhoELog(float E, int series, std::array<double, 8>& logFraction);

// The couples of one series as rhoE reads them, read once for a sweep over
// the potential.
class RedoxCouples {
 public:
  explicit RedoxCouples(int series);
  // The species' terms at E as base-10 logarithms (chem::kNoTerm for none),
  // species 0 at 0; returns the highest species index.
  int logs(float E, chem::TermArray& logs) const;
  // As rhoELog.
  int logFractions(float E, std::array<double, 8>& logFraction) const;
  // The fractions at E for a plot, fraction[0..n] (n returned): as rhoE,
  // except that a fraction below 10^-18 reads 0. The rest reads 0.
  int plotFractions(float E, std::array<double, 8>& fraction) const;

 private:
  // The terms relative to the largest: returns it (the top) and fills
  // rel[0..n]; on the straight lines in E that the couples make when no
  // term needs the overflow guard, which is most of the cost of a sweep.
  double relativeLogs(float E, chem::TermArray& rel) const;
  // Those terms, and as powers those within 18 decades of the largest (0
  // for the others) with their sum; returns n.
  int nearTerms(float E, chem::TermArray& rel, std::array<double, 8>& term, double& sum) const;

  int n_ = 0;
  chem::TermArray protons_{}, potential_{}, perVolt_{};
  // log10 of species i's term = offset_[i] + slope_[i] * E, when linear_.
  bool linear_ = true;
  chem::TermArray offset_{}, slope_{};
};

// Redox titration fractions at potential E, from the titration table ER:
// p(0..nK - iMs) the reductant family's dissolved species, lowest oxidation
// state first; p(4..4 + nK2) the oxidant family, most reduced form first
// (only when nK2 >= 1). Each family sums to 1; other entries keep their
// values.
void rhoR(float E, int series);

// The couples of one redox titration series as rhoR reads them, read once
// for a sweep over the potential: fractions(E, out) fills out (slots 0..3
// the reductant's species, 4..7 the oxidant's) as rhoR(E, series) fills p,
// with the same arithmetic; slots of species the series lacks are left as
// they were.
class RedoxTitrationCouples {
 public:
  explicit RedoxTitrationCouples(int series);
  void fractions(float E, std::array<double, 8>& out) const;

 private:
  // The couple whose term leads to slot `slot` of p.
  double exponent(int slot, float E) const;

  int reductant_ = 0;  // highest reductant slot, 0..3
  int oxidant_ = 0;    // oxidant couples, 0..3 (slots 5..4 + oxidant_)
  std::array<float, 8> protons_{}, potential_{}, electrons_{};
};

}  // namespace Module1
