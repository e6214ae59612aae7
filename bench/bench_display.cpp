// The acid-base renderer repaints on every paint, resize and Apply: one
// drawing of each type with 20 series at the highest resolution must stay
// well inside a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <QPainter>
#include <cmath>

#include "platform/graphics.h"
#include "plot/display.h"
#include "plot/metrics.h"
#include "state/module1.h"

namespace {

void twentySeries(int buffer) {
  using namespace Module1;
  reset();
  for (int s = 1; s <= 20; ++s) {
    const int n = 1 + s % 3;
    for (int j = 1; j <= n; ++j) Ka(j, s) = static_cast<float>(std::pow(10.0, -2.0 - 3.0 * j - 0.1 * s));
    nK(s) = n;
    C(s) = 0.1f;
    B(s) = 0.1f;
    mL(s) = 25;
    ab(s) = 1;
  }
  no = 20;
  ires = 4;
  ibuffercap = buffer;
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

}  // namespace
