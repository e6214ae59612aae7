#pragma once
// Text helpers for formulas and input captions.

#include <QString>

namespace Module1 {

// For each character of set, in set order: the first 1-based position at or
// after start where s holds it (case-insensitive); the first set character
// found at all decides. 0 when none occurs.
int cpos(const QString& s, const QString& set, int start);

// A formula up to its charge sign: cut before its first "+", else its first
// "-", else its first blank ("SO4-2" -> "SO4", "A-B+2" -> "A-B", "Cl" ->
// "Cl"); empty for an empty formula or one that begins with its sign.
QString formulaStem(const QString& formula);

// Ionic charge of a formula: "SO4-2" gives -2, "H+" 1, "Fe+3" 3, no sign 0.
int formulacharge(const QString& s);

}  // namespace Module1

namespace chem {

// The default text of a result, or the empty text when the value is not a
// finite number (a quotient by zero, an overflow): a field or a record never
// shows an infinity.
QString resultText(double v);
QString resultText(float v);

}  // namespace chem
