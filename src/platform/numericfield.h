#pragma once
// Numeric text fields. A field declared numeric shows where its text is not
// a number in full ("abc", "-4,76", "12 mL"): a red frame and a tooltip. The
// value the program reads from it is unchanged, the leading-number
// conversion Val ("-4,76" still reads -4); the mark only makes that visible.

#include <QString>

class QLineEdit;

namespace platform {

// The tooltip of a marked field.
inline constexpr const char* kNotANumberTip = "not a number: use a point as decimal separator";

// True when the whole text is one number as Val reads it: blanks around it,
// an optional sign, digits with at most one point ("5", ".5", "5."), and an
// optional exponent with digits ("1e-14", "2.5E+3"). An empty or blank text
// counts as a number (nothing typed yet; it reads 0).
bool isNumberInFull(const QString& text);

// Declares the field numeric: from now on its text is checked whenever it
// changes, by typing or by code, and the field is marked while the text is
// not a number in full. Declaring a field twice changes nothing.
void declareNumeric(QLineEdit* field);

// True while a numeric field shows the mark.
bool showsNotANumber(const QLineEdit* field);

}  // namespace platform
