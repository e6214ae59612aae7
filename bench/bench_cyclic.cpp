// The voltammetry simulation reruns on every paint of the main window, for
// every series: at the highest resolution (1000 steps of 4 x 98 interior
// points per series) 20 overlaid series must leave most of a 60 Hz frame to
// the drawing (target: under 3 ms for the 20).
#include <benchmark/benchmark.h>

#include <vector>

#include "cyclic/shared.h"
#include "cyclic/simulation.h"
#include "state/module1.h"

namespace {

// Both couples of the worked example with a following decay, varied per
// series so that no two series are alike.
cyclic::CyclicInput series(int s) {
  const char* texts[17] = {"",     ".337", "1", "-.255", "1",  "0.01", "0.0314", "0.00001", "1",
                           "0.5",  "1",    "0", "0.1",   "0.7", "1",   "-1",     "falling"};
  cyclic::CyclicInput in;
  for (size_t k = 0; k < 17; ++k) in.text[k] = QString::fromLatin1(texts[k]);
  in.text[5] = QString::number(0.001 * s);
  in.text[12] = QString::number(0.05 * s);
  in.ires = 4;
  return in;
}

void BM_CyclicSimulation(benchmark::State& state) {
  std::vector<cyclic::CyclicInput> inputs;
  for (int s = 1; s <= state.range(0); ++s) inputs.push_back(series(s));
  cyclic::CyclicResult work;
  for (auto _ : state) {
    for (const cyclic::CyclicInput& in : inputs) {
      cyclic::simulateCyclic(in, work);
      benchmark::DoNotOptimize(work.vi.data());
    }
  }
}
BENCHMARK(BM_CyclicSimulation)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

// The same, each series also copied into the shared arrays as the paint does.
void BM_CyclicSimulationShared(benchmark::State& state) {
  std::vector<cyclic::CyclicInput> inputs;
  for (int s = 1; s <= state.range(0); ++s) inputs.push_back(series(s));
  cyclic::CyclicResult work;
  for (auto _ : state) {
    cyclic::prepareShared(4);
    for (const cyclic::CyclicInput& in : inputs) {
      cyclic::simulateCyclic(in, work);
      cyclic::storeShared(work);
    }
    benchmark::DoNotOptimize(Module1::vi.data());
  }
}
BENCHMARK(BM_CyclicSimulationShared)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
