#pragma once
// Numeric text fields. A field declared numeric shows where its text is not
// a number in full ("abc", "-4,76", "12 mL"), and where it is a number the
// field's precision cannot hold ("1e39" in a single-precision field): a red
// frame and a tooltip. The value the program reads from it is unchanged, the
// leading-number conversion Val ("-4,76" still reads -4); the mark only makes
// that visible. A window does not store a number out of its field's range.

#include <QString>
#include <functional>

class QLineEdit;

namespace platform {

// The tooltips of a marked field.
inline constexpr const char* kNotANumberTip = "not a number: use a point as decimal separator";
inline constexpr const char* kOutOfRangeTip = "out of range";

// The precision a field's number is held in.
enum class Precision { Single, Double };

// True when v is finite and inside the range of the precision (an underflow
// to 0 is not out of range: it is the nearest value the precision holds).
bool fitsPrecision(double v, Precision precision);

// True when the whole text is one number as Val reads it: blanks around it,
// an optional sign, digits with at most one point ("5", ".5", "5."), and an
// optional exponent with digits ("1e-14", "2.5E+3"). An empty or blank text
// counts as a number (nothing typed yet; it reads 0).
bool isNumberInFull(const QString& text);

// Declares the field numeric, its number held in `precision`: from now on
// its text is checked whenever it changes, by typing or by code, and the
// field is marked while the text is not a number in full or its number does
// not fit the precision. Declaring a field again sets its precision.
void declareNumeric(QLineEdit* field, Precision precision = Precision::Single);
// The same, for a field whose number is of use only where `usable` holds
// (an indicator centre whose band has a place): a number it refuses is
// marked "out of range", as one beyond the precision is.
void declareNumeric(QLineEdit* field, Precision precision, std::function<bool(double)> usable);

// True while a numeric field shows the mark for a text that is not a number.
bool showsNotANumber(const QLineEdit* field);
// True while a numeric field shows the mark for a number out of its range.
bool showsOutOfRange(const QLineEdit* field);

}  // namespace platform
