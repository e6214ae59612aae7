#pragma once
// Closed forms of the acid-base titration curve.

namespace chem {

// Amount titrated (equivalents of titrant per mole of analyte) at a given
// [H+], from the charge balance: phi = (nH - D/C0) / (ab + D/B), where
// D = [H+] - Kw'/[H+] (0 when the water terms are left out), nH the mean
// protons released less the spectator-ion charge (from alpha), C0 the
// analyte and B the titrant concentration, ab +1 for a strong-base titrant
// and -1 for a strong acid. NaN where the curve has its pole.
double fractionTitrated(double nH, double h, double kw, double c0, double b, double ab,
                        bool withWater = true);

// The analyte concentration after phi equivalents of titrant were added.
double dilutedAnalyte(double c0, double b, double phi);

}  // namespace chem
