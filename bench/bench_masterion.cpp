// The master-ion scan runs inside Apply: 14,001 grid points in pX, each
// summing the terms of up to ten species rows with a power of [X]. With ten
// rows it must stay under 5 ms, so that Apply (and every Enter) answers at
// once.
#include <benchmark/benchmark.h>

#include "chem/masterion.h"

namespace {

// The silver chloride system with its five complexes, extended to ten rows
// with further charged species (a root exists near pCl 2).
chem::MasterIonProblem tenRows() {
  chem::MasterIonProblem p;
  p.zX = -1;
  const chem::MasterIonRow rows[10] = {{1, 1.8e-10, -1}, {0, 4e-7, 0},   {-1, 4e-5, 1},   {-2, 4e-4, 2},
                                       {-3, 2e-4, 3},    {1, 0.01, 0},   {2, 1e-12, -2},  {1, 1e-9, -1},
                                       {-1, 1e-6, 1},    {0, 1e-3, 2}};
  for (const chem::MasterIonRow& r : rows) p.rows[static_cast<size_t>(p.count++)] = r;
  return p;
}

void BM_MasterIonScan(benchmark::State& state) {
  const chem::MasterIonProblem p = tenRows();
  for (auto _ : state) {
    chem::MasterIonAnswer a = chem::solveMasterIon(p);
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_MasterIonScan)->Unit(benchmark::kMillisecond);

}  // namespace
