#pragma once
// The simulation and the shared state: a series' inputs are read from
// Module1::cyclic, and its results are left where the rest of the program
// expects them (Module1::vt .. dcr2, minx and maxx).

#include "chem/cyclic_simulation.h"

namespace cyclic {

// Series `series` (1..20) as stored by the input window, at Module1::ires.
CyclicInput inputFromState(int series);

// Gives the shared arrays the bounds of the grid at `ires`, every cell 0:
// (N) for vt, vv, vi, kvf, kvb, kvf2, kvb2, jox, jox2 and (N, M) for dco,
// dcr, dco2, dcr2.
void prepareShared(int ires);

// Copies a series' results into the shared arrays (with its bounds) and sets
// Module1::maxx to its upper and Module1::minx to its lower potential.
void storeShared(const CyclicResult& result);

// Simulates series `series` from the shared state into `work` (reusing its
// storage) and stores it as storeShared does: what a frame that simulates
// and draws series after series calls for each of them. The copy costs about
// a third of the simulation at the highest resolution; a frame that draws
// from `work` may simulate with simulateCyclic and store only the last.
void simulateSeries(int series, CyclicResult& work);

}  // namespace cyclic
