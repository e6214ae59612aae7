#pragma once
// Keep records of the redox species family: the species plots against the
// potential (kinds 31 and 32), the Frost diagram (35) and the redox
// fractions at a chosen potential (37 and 38).

namespace keep {

class Record;

// Writes the plot title, then for 31, 32 and 35 one section per series (the
// species, their half reactions as typed, the pH and the concentration or
// the Frost element); for 37 and 38 the chosen potential, the pH and each
// species' fraction as the species table shows it.
void redoxRecord(int kind, Record& out);

}  // namespace keep
