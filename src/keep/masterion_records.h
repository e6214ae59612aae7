#pragma once
// Keep records of the master-ion plot types 21 and 22 and of the
// precipitation titrations 23 and 24.

namespace keep {

class Record;

// Writes the record of a master-ion plot type: 21 and 22 here (the title,
// then per series the axis, the note, the constant species and every
// equation row as typed); the solve types 25-28 are written by
// masterIonSolveRecord. Nothing is computed: the texts are those the
// master-ion window stored.
void masterIonRecord(int kind, Record& out);

// Writes the record of the precipitation titrations (23 and 24, the same
// record): per series the note, the constant as typed, the concentrations
// (and the initial volume on a volume axis) as stored, then the curves drawn.
void precipitationRecord(int kind, Record& out);

}  // namespace keep
