#include "keep/masterion_solve_records.h"

#include "keep/record.h"

namespace keep {

// Written with the master-ion window's solver and species table.
void masterIonSolveRecord(int, Record&) {}

}  // namespace keep
