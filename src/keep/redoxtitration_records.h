#pragma once
// Keep records of the redox titration plot types 33, 34 and 40.

namespace keep {

class Record;

// Writes the record of a redox titration type: the plot title, then for
// each series its name, the reductant (species from the lowest oxidation
// state, concentration, half reactions), the oxidant (species from the
// highest, concentration, half reactions from its lowest couple up), the
// pH, the reference electrode and, on the mL axis, the initial volume. The
// three kinds write the same lines; texts are written as stored.
void redoxTitrationRecord(int kind, Record& out);

}  // namespace keep
