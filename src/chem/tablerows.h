#pragma once
// The species table of the two Solve families, computed from the shared
// state: the concentration of every species of a master-ion series at a
// chosen pX, and the fraction of every redox species at a chosen potential.
// The table window shows these rows and the keep records write them, so both
// show the same digits.

#include <QString>
#include <array>
#include <limits>

namespace chem {

// Rows of the table: ten species rows and the master ion.
inline constexpr int kSpeciesTableRows = 11;

struct SpeciesTableRow {
  // The species' formula, as its caption shows it in brackets.
  QString species;
  // Concentration (mol/L) or fraction; not a number where the row shows none.
  double value = std::numeric_limits<double>::quiet_NaN();
  // What the row's field shows: the value's default text, "solid", or empty
  // (no value, or none that is a finite number).
  QString text;
};

struct SpeciesTable {
  std::array<SpeciesTableRow, kSpeciesTableRows> rows{};
  // Rows with a caption, rows[0..count-1].
  int count = 0;
  // True while a row in use has no finite value to show.
  bool unshown = false;
};

// The caption of the chosen value of a master-ion table: "Chosen pCl", or
// "Chosen -log[Cl]" on the activity scale; X stands in for an empty master
// ion.
QString masterIonChosenCaption(const QString& master, bool activity);

// A species concentration K'·10^(-n·pX) from its effective constant K': 0
// for K' = 0, not a number where K' is negative or not finite; infinite
// where the power overflows.
double masterIonConcentration(float effectiveK, float n, double pX);

// Master-ion series `series` at the pX typed as `chosenPX`: rows 0..nK are
// its species (a row without a K is no species and shows nothing), the row
// after them the master ion of `masterSeries`. With no chosen pX no row
// shows a value.
SpeciesTable masterIonSpeciesTable(int series, int masterSeries, const QString& chosenPX);

// Redox series `series` at the potential typed as `chosenE` (volts) and the
// series' pH: rows 0..nK are its species, lowest oxidation state first, with
// their fractions. A lowest species that is a solid (its formula holds "(s)"
// after its first character) reads "solid" when the series keeps the solid
// out of the fractions. With a chosen potential it leaves the series'
// activity coefficients and fractions in the shared work arrays (f, p), as
// the plots do; without one no row shows a value and nothing is computed.
SpeciesTable redoxSpeciesTable(int series, const QString& chosenE);

}  // namespace chem
