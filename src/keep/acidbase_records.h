#pragma once
// Keep records of the acid-base plot types 1-10.

namespace keep {

class Record;

// Writes the record of an acid-base plot type: the plot title, then the
// block of that type. The activity coefficients written for a series are
// computed for that series; types 7 and 8 also recompute the species
// fractions and labels of series 1 (a, D0, nH(1), HA(., 1)).
void acidBaseRecord(int kind, Record& out);

}  // namespace keep
