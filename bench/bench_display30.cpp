// The redox renderer repaints on every paint, resize and Apply: the species
// plots and the Frost diagram with 20 overlaid series at the highest
// resolution must stay well inside a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <QPainter>

#include "platform/graphics.h"
#include "plot/metrics.h"
#include "renderer.h"
#include "shell/typetable.h"
#include "state/module1.h"

namespace {

// The manganese system (Mn(s) up to MnO4-) in every series: a solid, five
// couples, two with protons; -2..2 V, 2000 steps per curve at ires 4.
void twentyManganeseSeries() {
  using namespace Module1;
  reset();
  const float e0[] = {-1.182f, 1.56f, 0.90f, 2.258f, 0.56f};
  const float n[] = {2, 1, 1, 2, 1};
  const float h[] = {0, 0, 4, 4, 0};
  for (int s = 1; s <= 20; ++s) {
    for (int r = 1; r <= 5; ++r) {
      EE(0, r, s) = e0[r - 1];
      EE(1, r, s) = n[r - 1];
      EE(2, r, s) = h[r - 1];
    }
    nK(s) = 5;
    iMs(s) = 1;
    pH(s) = 0;
    C(s) = 0.1f;
  }
  no = 20;
  ires = 4;
}

void BM_RedoxRenderer(benchmark::State& state) {
  twentyManganeseSeries();
  Module1::itype = static_cast<int>(state.range(0));
  platform::Picture picture(1400, 1050);
  // As on the screen canvas: curves without antialiasing.
  picture.graphics().painter()->setRenderHint(QPainter::Antialiasing, false);
  plot::setCanvasMetrics(1400, 1050);
  for (auto _ : state) {
    picture.graphics().setDrawingColor(platform::RGB(255, 255, 255));
    picture.graphics().fillRectangle(0, 0, 1400, 1050);
    types::drawPlot(picture.graphics());
  }
}
BENCHMARK(BM_RedoxRenderer)->Arg(31)->Arg(32)->Arg(35)->Unit(benchmark::kMillisecond);

// The same drawings computed without a painter: the program's own share.
void BM_RedoxComputation(benchmark::State& state) {
  twentyManganeseSeries();
  bench::computeTwentySeries(state, [](platform::Graphics& g) { types::drawPlot(g); });
}
BENCHMARK(BM_RedoxComputation)->Arg(31)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace
