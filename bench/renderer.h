#pragma once
// One renderer benchmark: the plot type and the axis (state.range(0) and
// range(1)) set, then per iteration a white 1400 x 1050 picture drawn
// without antialiasing, as on the screen canvas, with `no` put back to the
// 20 series that a stacked type replaces by 15.

#include <benchmark/benchmark.h>

#include <QPainter>

#include "platform/graphics.h"
#include "plot/metrics.h"
#include "state/module1.h"

namespace bench {

template <class Render>
void drawTwentySeries(benchmark::State& state, Render render) {
  Module1::itype = static_cast<int>(state.range(0));
  Module1::imL = static_cast<int>(state.range(1));
  platform::Picture picture(1400, 1050);
  picture.graphics().painter()->setRenderHint(QPainter::Antialiasing, false);
  plot::setCanvasMetrics(1400, 1050);
  for (auto _ : state) {
    Module1::no = 20;
    picture.graphics().setDrawingColor(platform::RGB(255, 255, 255));
    picture.graphics().fillRectangle(0, 0, 1400, 1050);
    render(picture.graphics());
  }
}

// The same drawing without a painter: every number computed and every
// operation measured, nothing painted. What the renderer case takes beyond
// this is Qt's raster engine stroking the lines and drawing the text, which
// no computation can save. The plot type is state.range(0); the caller
// sets up the series and the rest of the state.
template <class Render>
void computeTwentySeries(benchmark::State& state, Render render) {
  Module1::itype = static_cast<int>(state.range(0));
  platform::Graphics g(1400, 1050);
  plot::setCanvasMetrics(1400, 1050);
  for (auto _ : state) {
    Module1::no = 20;
    render(g);
  }
}

}  // namespace bench
