#pragma once
// Names of acid-base species as the plots, the species table and the keep
// records write them.

#include <QString>

namespace chem {

// Charge text of a species: "" for 0, "+" or "-" for one charge, "+2", "-3"...
QString chargeText(int charge);

// The species of an acid that holds d protons, with its charge: "A-3",
// "HA-2", "H2A-"; empty for d above 6.
QString acidSpeciesName(int protons, int charge);

}  // namespace chem
