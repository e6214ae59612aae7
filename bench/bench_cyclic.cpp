// The voltammetry simulation reruns on every paint of the main window, for
// every series: at the highest resolution (1000 steps of 4 x 98 interior
// points per series) 20 overlaid series must leave most of a 60 Hz frame to
// the drawing (target: under 3 ms for the 20, shared out over the cores as
// the paint does; one after the other is measured too).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPainter>
#include <vector>

#include "chem/cyclic_shared.h"
#include "chem/cyclic_simulation.h"
#include "platform/graphics.h"
#include "plot/cyclic.h"
#include "plot/display30.h"
#include "plot/metrics.h"
#include "state/module1.h"
#include "windows/cyclic/windowedata.h"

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


// A full repaint of plot type 36 on a 1400 x 1050 picture at the highest
// resolution, with the data window open and its rows refilled as after a
// screen paint (target: under 8 ms). Arguments: the plot kind (0 i(V) with
// 20 series, 2 C(x) of one series) and the profile species (3: all three
// offset, three times the curves of one species).
void BM_CyclicRepaint(benchmark::State& state) {
  using namespace Module1;
  reset();
  for (int s = 1; s <= 20; ++s) {
    const cyclic::CyclicInput in = series(s);
    for (int k = 0; k <= 16; ++k) Module1::cyclic(k, s) = in.text[static_cast<size_t>(k)];
  }
  no = 20;
  no2 = 1;
  ires = 4;
  itype = 36;
  icyclic = static_cast<int>(state.range(0));
  icxbutton = static_cast<int>(state.range(1));
  WindowEData::instance();
  platform::Picture picture(1400, 1050);
  picture.graphics().painter()->setRenderHint(QPainter::Antialiasing, false);
  plot::setCanvasMetrics(1400, 1050);
  for (auto _ : state) {
    picture.graphics().setDrawingColor(platform::RGB(255, 255, 255));
    picture.graphics().fillRectangle(0, 0, 1400, 1050);
    displayVoltammetry(picture.graphics());
    cyclic::applyScreenState();
  }
  benchmark::DoNotOptimize(WindowEData::instance()->table().size());
  WindowEData::instance()->Close();
  QCoreApplication::processEvents();
}
BENCHMARK(BM_CyclicRepaint)->Args({0, 0})->Args({2, 0})->Args({2, 3})->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The same 20 series shared out over the cores, as the paint simulates them.
void BM_CyclicSimulationAll(benchmark::State& state) {
  std::vector<cyclic::CyclicInput> inputs;
  for (int s = 1; s <= state.range(0); ++s) inputs.push_back(series(s));
  std::vector<cyclic::CyclicResult> results;
  for (auto _ : state) {
    cyclic::simulateCyclicAll(inputs, results);
    benchmark::DoNotOptimize(results.back().vi.data());
  }
}
BENCHMARK(BM_CyclicSimulationAll)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
