// The free-ligand solver runs inside Apply: one solve evaluates the mass
// balance at every 0.001 pL of its range, 10,001 points for ordinary
// constants and 30,001 when a first constant near 10^25 widens the range.
// It must stay well under 5 ms, so that Apply (and every Enter) answers at
// once.
#include <benchmark/benchmark.h>

#include <cmath>

#include "chem/ligandsolver.h"

namespace {

chem::LigandProblem sixComplexes(double logK1, bool activity) {
  chem::LigandProblem p;
  p.series.nK = 6;
  for (int i = 0; i < 6; ++i) p.series.Kf[static_cast<size_t>(i)] = std::pow(10.0, logK1 - 1.5 * i);
  p.series.CM = 0.01f;
  p.series.CL = 0.05f;
  p.series.aN = 0.5f;
  p.series.F0prime = 2;
  p.series.chargeM = 2;
  p.series.chargeL = -1;
  p.series.davies = activity;
  if (activity) {
    const double I = 0.1;
    const double bracket = 0.51 * std::sqrt(I) / (1 + std::sqrt(I)) - 0.15 * I;
    for (int z = 1; z <= 10; ++z) p.f[static_cast<size_t>(z)] = static_cast<float>(std::pow(10.0, -z * z * bracket));
  }
  const double first = p.series.Kf[0];
  p.maxpL = chem::ligandSearchEnd(&first, 1);
  return p;
}

void BM_LigandSolver(benchmark::State& state) {
  const chem::LigandProblem p = sixComplexes(static_cast<double>(state.range(0)), state.range(1) == 1);
  for (auto _ : state) {
    chem::LigandAnswer a = chem::solveFreeLigand(p);
    benchmark::DoNotOptimize(a);
  }
}
// log Kf1 4 (range 10) and 25 (range 30), without and with corrections.
BENCHMARK(BM_LigandSolver)->Args({4, 0})->Args({4, 1})->Args({25, 0})->Args({25, 1})->Unit(benchmark::kMillisecond);

}  // namespace
