#pragma once
// Keep records of the metal-ligand plot types 11-19.

namespace keep {

class Record;

// Writes the record of a metal-ligand plot type: the plot title, then the
// block of that type. Activity coefficients are written and used for the
// series each section describes. The solve types (15-18) recompute the
// species fractions of the series they write (d, F0, nL(series)); no window
// is opened or read: every text is made from the shared state. A logarithm
// or quotient that has no value (a concentration of 0, no deprotonated
// ligand) is written as "undefined".
void metalLigandRecord(int kind, Record& out);

}  // namespace keep
