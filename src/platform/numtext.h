#pragma once
// Number <-> text conversions used by every field, label and keep line.
// They are locale-independent on purpose: a keep file written on one machine
// must read the same everywhere.

#include <QString>

namespace platform {

// Leading-number conversion: reads the longest number at the start of the
// text (after blanks). "" and "abc" give 0, "12abc" gives 12, "-.0363" gives
// -0.0363, "1e-14" gives 1e-14.
double Val(const QString& text);

// Default number-to-text conversion of a Single: at most 7 significant
// digits, trailing zeros and a bare trailing point dropped.
QString Str(float value);
// Default number-to-text conversion of a Double: the shortest text that
// reads back to the same Double.
QString Str(double value);
// Integer text.
QString Str(int value);

// Number with a format mask. Understood: an optional leading sign ("-" sign
// only when negative, "+" sign always), "#" digits shown only when
// significant, "0" digits always shown, one ".", and a trailing "e" for
// scientific notation ("#.00e": 3.16 reads "3.16e+0").
QString Format(double value, const QString& mask);

// Round to the nearest whole number, halves away from zero. The one rounding
// rule used for metrics, labels and tick counts.
double Round(double value);

}  // namespace platform
