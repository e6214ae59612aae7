#pragma once
// Keep records of the two calculators of the Options menu: kind 29, the
// activity coefficients, and kind 30, the base saturation.

namespace keep {

class Record;

// Kind 29: title slot 2, "Davies Activity Corrections", the ionic strength
// of series no2 with f1..f5 computed for it just now (the table f may hold
// another series' set, left by a plot), and the corrected water constant.
// Kind 30: the base saturation, the logarithms of the three constants and
// the results, seven lines without a title. A value that is not a finite
// number is written "undefined".
void optionsRecord(int kind, Record& out);

}  // namespace keep
