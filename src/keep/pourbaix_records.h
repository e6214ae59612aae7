#pragma once
// Keep record of the Pourbaix diagram, plot type 39.

namespace keep {

class Record;

// The title, the element and the forms it takes, the master ion and the
// other reactant, one equation line per row and the potential range. The
// forms and equations are those of series 1, the range is the shared one
// (the series the window stored last). Rows beyond the seven a Pourbaix
// series holds (a count another family left) are not written.
void pourbaixRecord(int kind, Record& out);

}  // namespace keep
