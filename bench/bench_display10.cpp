// The metal-ligand renderer repaints on every paint, resize and Apply: one
// drawing of each type with 20 series at the highest resolution must stay
// well inside a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/graphics.h"
#include "plot/display10.h"
#include "renderer.h"
#include "state/module1.h"

namespace {

void twentyMetalSeries() {
  using namespace Module1;
  reset();
  for (int s = 1; s <= 20; ++s) {
    // One to six complexes, constants falling step by step, as real
    // systems (Cu-NH3, Ni-en, Fe-EDTA) have them.
    const int n = 1 + s % 6;
    for (int j = 1; j <= n; ++j) Kf(j, s) = std::pow(10.0, 9.0 - 1.5 * j + 0.1 * s);
    nK(s) = n;
    CM(s) = 0.01f;
    CL(s) = 0.05f;
    aN(s) = s % 4 == 0 ? 0.1f : 1.0f;
    F0prime(s) = s % 5 == 0 ? 3.0 : 1.0;
    mL(s) = 25;
  }
  no = 20;
  ires = 4;
  ind = 1;
}

void BM_MetalLigandRenderer(benchmark::State& state) {
  twentyMetalSeries();
  bench::drawTwentySeries(state, [](platform::Graphics& g) { Module1::display10(g); });
}
// Second argument: 1 puts the titrations on a volume axis.
BENCHMARK(BM_MetalLigandRenderer)
    ->ArgsProduct({benchmark::CreateDenseRange(11, 19, 1), {0}})
    ->Args({13, 1})
    ->Args({14, 1})
    ->Unit(benchmark::kMillisecond);

// The heaviest drawings computed without a painter: the program's own share.
void BM_MetalLigandComputation(benchmark::State& state) {
  twentyMetalSeries();
  bench::computeTwentySeries(state, [](platform::Graphics& g) { Module1::display10(g); });
}
BENCHMARK(BM_MetalLigandComputation)->Args({11, 0})->Args({14, 0})->Unit(benchmark::kMillisecond);

}  // namespace
