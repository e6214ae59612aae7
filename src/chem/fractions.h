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

// Redox titration fractions at potential E, from the titration table ER:
// p(0..nK - iMs) the reductant family's dissolved species, lowest oxidation
// state first; p(4..4 + nK2) the oxidant family, most reduced form first
// (only when nK2 >= 1). Each family sums to 1; other entries keep their
// values.
void rhoR(float E, int series);

// The couples of one redox titration series as rhoR reads them, read once
// for a sweep over the potential: fractions(E) fills p as rhoR(E, series)
// does, with the same arithmetic.
class RedoxTitrationCouples {
 public:
  explicit RedoxTitrationCouples(int series);
  void fractions(float E) const;

 private:
  // The couple whose term leads to slot `slot` of p.
  double exponent(int slot, float E) const;

  int reductant_ = 0;  // highest reductant slot, 0..3
  int oxidant_ = 0;    // oxidant couples, 0..3 (slots 5..4 + oxidant_)
  std::array<float, 8> protons_{}, potential_{}, electrons_{};
};

}  // namespace Module1
