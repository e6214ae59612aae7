#pragma once
// The redox titration curves (types 33, 34 and 40). Instead of stepping the
// volume added, the renderer steps the electrode potential and works out,
// from the species fractions there, the amount titrated that gives it.

namespace plot {

// True when the series can be drawn: at least one reductant and one oxidant
// couple, and an electron count that is a number other than 0 in every
// couple in use. Any other series draws nothing; its couples with
// electrons still set the ranges, as they will once the series is complete.
bool redoxTitrationDrawable(int series);

// The equivalence amount of a drawable series: 1 on the fraction axis; on
// the mL axis the titrant volume at the first equivalence point (0 when a
// concentration is not positive).
double redoxEquivalence(int series);

// The amount titrated (fraction, or mL with eq from redoxEquivalence) at
// which a drawable series shows potential E, E on the scale of its E°
// values. Leaves the fractions of E in the shared work array p; not a
// number where no amount gives E (no reductant oxidised and no oxidant
// reduced).
double redoxTitrated(int series, float E, double eq);

}  // namespace plot
