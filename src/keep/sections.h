#pragma once
// What the keep records of every family share: the header of a series'
// section, its activity lines, the solver result that cursor_pos holds, and
// the guard that gives the activity coefficients back when a record ends.

#include <QString>

#include "state/checked_array.h"

namespace keep {

class Record;

// The family text alone for one series ("Acid Base Distribution"),
// "..., series 2" in an overlay.
QString seriesHeader(const QString& title, int series);

// The coefficient lines of a series, computed for that series: f otherwise
// holds whatever series was drawn or processed last.
void activityLines(int series, Record& out);

// True when cursor_pos holds a solver message (" No answer found.") rather
// than a value: the message begins with a blank, and its leading number
// would read as a false result of 0.
bool cursorHoldsMessage();

// A record computes the activity coefficients of each series only to write
// and use them; while it lives, the table f is kept as the window and the
// plot last computed it, and is put back when the record ends.
class KeepCoefficients {
 public:
  KeepCoefficients();
  ~KeepCoefficients();
  KeepCoefficients(const KeepCoefficients&) = delete;
  KeepCoefficients& operator=(const KeepCoefficients&) = delete;

 private:
  state::Array1<float> saved_;
};

}  // namespace keep
