#pragma once
// Line groups shared by several keep records: the acid constants with the
// water constant, the formation constants, and the activity coefficients of
// one series.

namespace keep {
class Record;
}

namespace Module1 {

// "Log Ka1 = ..." (or "Ka1 = ..." when the series' constants are not typed as
// logarithms) for each constant, "No valid Ka" when there is none, then the
// water constant.
void textfileKa(int series, keep::Record& out);

// "Log Kf1 = ..." or "Kf1 = ..." for each formation constant, or "No valid Kf".
void textfileKf(int series, keep::Record& out);

// The chosen ionic strength of the series and f1..f5 as the table f holds
// them: call Module1::davies(series) first to write that series' coefficients.
void textfileDavies(int series, keep::Record& out);

}  // namespace Module1
