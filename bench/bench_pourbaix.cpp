// The Pourbaix diagram recomputes every cell on each paint: the iron example
// at the highest resolution (196 x 200 cells over 4 V) must stay well inside
// a frame.
#include <benchmark/benchmark.h>

#include <QPainter>

#include "platform/graphics.h"
#include "plot/display30.h"
#include "plot/metrics.h"
#include "state/module1.h"
#include "windows/pourbaix/pourbaixrows.h"

namespace {

void BM_PourbaixRenderer(benchmark::State& state) {
  using namespace Module1;
  reset();
  pourbaix::storeSeries(1, pourbaix::exampleTexts(pourbaix::ironExample()));
  no = 1;
  itype = 39;
  ires = 4;
  platform::Picture picture(1400, 1050);
  picture.graphics().painter()->setRenderHint(QPainter::Antialiasing, false);
  plot::setCanvasMetrics(1400, 1050);
  for (auto _ : state) {
    picture.graphics().setDrawingColor(platform::RGB(255, 255, 255));
    picture.graphics().fillRectangle(0, 0, 1400, 1050);
    displayPourbaix(picture.graphics());
  }
}
BENCHMARK(BM_PourbaixRenderer)->Unit(benchmark::kMillisecond);

}  // namespace
