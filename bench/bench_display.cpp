// The acid-base renderer repaints on every paint, resize and Apply: one
// drawing of each type with 20 series at the highest resolution must stay
// well inside a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <QPainter>

#include "platform/graphics.h"
#include "plot/display.h"
#include "plot/metrics.h"
#include "renderer.h"
#include "series.h"
#include "state/module1.h"

namespace {

void twentySeries(int buffer) {
  bench::acidSeries(20);
  Module1::ires = 4;
  Module1::ibuffercap = buffer;
}

void BM_AcidBaseRenderer(benchmark::State& state) {
  twentySeries(static_cast<int>(state.range(1)));
  Module1::itype = static_cast<int>(state.range(0));
  platform::Picture picture(1400, 1050);
  // As on the screen canvas: curves without antialiasing.
  picture.graphics().painter()->setRenderHint(QPainter::Antialiasing, false);
  plot::setCanvasMetrics(1400, 1050);
  for (auto _ : state) {
    Module1::no = 20;
    picture.graphics().setDrawingColor(platform::RGB(255, 255, 255));
    picture.graphics().fillRectangle(0, 0, 1400, 1050);
    Module1::display(picture.graphics());
  }
}
// Second argument: 1 adds the buffer-capacity curve of every series.
BENCHMARK(BM_AcidBaseRenderer)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 10, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The heaviest drawings computed without a painter: the program's own share.
void BM_AcidBaseComputation(benchmark::State& state) {
  twentySeries(static_cast<int>(state.range(1)));
  bench::computeTwentySeries(state, [](platform::Graphics& g) { Module1::display(g); });
}
// Second argument: 1 adds the buffer-capacity curves.
BENCHMARK(BM_AcidBaseComputation)->Args({2, 1})->Args({8, 1})->Args({10, 1})->Unit(benchmark::kMillisecond);

}  // namespace
