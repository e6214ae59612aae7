// The pH solver runs inside Apply: one solve scans 14,001 grid points over
// every drawn series. With the full 20 series it must stay under 5 ms, so
// that Apply (and every Enter) answers at once.
#include <benchmark/benchmark.h>

#include <cmath>

#include "chem/phsolver.h"

namespace {

chem::PhProblem twentySeries(bool activity) {
  chem::PhProblem p;
  for (int s = 1; s <= 20; ++s) {
    chem::AcidSeries a;
    // Mono- to hexaprotic acids, some as salts, at a spread of strengths.
    a.nK = 1 + s % 6;
    for (int j = 1; j <= a.nK; ++j)
      a.Ka[static_cast<size_t>(j - 1)] = static_cast<float>(std::pow(10.0, -1.5 - 2.0 * j - 0.1 * s));
    a.C = 0.005f * static_cast<float>(s);
    a.chargeH = s % 3;
    a.counter = s % 4 - 1;
    a.davies = activity;
    p.series.push_back(a);
  }
  if (activity) {
    const double I = 0.1;
    const double bracket = 0.51 * std::sqrt(I) / (1 + std::sqrt(I)) - 0.15 * I;
    for (int z = 1; z <= 10; ++z) p.f[static_cast<size_t>(z)] = static_cast<float>(std::pow(10.0, -z * z * bracket));
  }
  return p;
}

void BM_PhSolverTwentySeries(benchmark::State& state) {
  const chem::PhProblem p = twentySeries(state.range(0) == 1);
  for (auto _ : state) {
    chem::PhAnswer a = chem::solvePh(p);
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_PhSolverTwentySeries)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
