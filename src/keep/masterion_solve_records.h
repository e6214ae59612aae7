#pragma once
// Keep records of the master-ion solve types: kinds 25 and 26 (the pX the
// master-ion window's solver found) and 27 and 28 (the species table at a
// chosen pX). Each writes series no alone: the title, the task, the
// family's note, the constant species and the equation rows as typed, then
// the result.

class QString;

namespace keep {
class Record;

void masterIonSolveRecord(int kind, Record& record);

// The constant-species line (when one is named) and one equation line per
// row 0..nK of series s, as typed:
// "[AgCl2-] = 10^-4.4 x [Cl-]^1" (log K) or "[AgCl2-] = 4.0e-5 x [Cl-]^1",
// with " x [C]^m" while a constant species is named.
void masterIonSystemLines(int series, Record& record);

}  // namespace keep
