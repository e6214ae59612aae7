#pragma once

namespace keep {
class Record;

// The master-ion solve records: kinds 25 and 26 (the found pX) and 27 and
// 28 (the species table at a chosen pX).
void masterIonSolveRecord(int kind, Record& record);

}  // namespace keep
