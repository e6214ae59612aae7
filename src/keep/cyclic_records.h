#pragma once
// Keep record of cyclic voltammetry (type 36).

namespace keep {

class Record;

// The plot title, then per series its note and sixteen inputs as typed; for
// the i(V) and V(t) kinds the data table follows, one row per line with its
// cells separated by a tab. The table is simulated from the inputs as they
// stand and shown in the data window (opened when it is closed), so the
// record and the window hold the same rows.
void cyclicRecord(int kind, Record& out);

}  // namespace keep
