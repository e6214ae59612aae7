#pragma once
// Keep record of cyclic voltammetry (type 36).

namespace keep {

class Record;

// The plot title, then per series its note and sixteen inputs as typed; for
// the i(V) and V(t) kinds the data table follows, one row per line with its
// cells separated by a tab. The table is simulated from the inputs as they
// stand: the rows a screen paint shows in the data window.
void cyclicRecord(int kind, Record& out);

}  // namespace keep
