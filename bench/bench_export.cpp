// Saving the plot as PNG: drawing at the export scale and encoding. A
// 1400 x 1050 main window at scale 4 (5600 x 4200 pixels) must be saved in
// well under half a second.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/pngwriter.h"
#include "plot/metrics.h"
#include "plot/output.h"
#include "series.h"
#include "shell/commands.h"
#include "shell/window1.h"
#include "state/module1.h"

namespace {

// The acid series on a log-concentration plot, saved at scale 4 from a
// 1400 x 1050 main window.
void acids(int count) {
  using namespace Module1;
  bench::acidSeries(count);
  no2 = 1;
  itype = 2;
  ipf = 4;
  istamp = 0;
  Window1::instance()->setWidth(1400);
  Window1::instance()->setHeight(1050);
  Module1::screen();
}

// The whole command: draw, restore the screen, answer the save dialog, encode
// and write the file. Argument: the number of series.
void BM_SavePlotPng(benchmark::State& state) {
  acids(static_cast<int>(state.range(0)));
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("plot.png"));
  platform::DialogScript script;
  for (auto _ : state) {
    script.queueSaveFile(path);
    Module1::saveplotpng();
  }
  state.counters["bytes"] = static_cast<double>(QFile(path).size());
  if (!script.takeMessages().isEmpty()) state.SkipWithError("the export showed a message");
}
BENCHMARK(BM_SavePlotPng)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

// The encoding alone, of the picture that the export draws.
void BM_EncodePng(benchmark::State& state) {
  acids(static_cast<int>(state.range(0)));
  Module1::pf = 4;
  Module1::screen();
  plot::setCanvasMetrics(5600, 4200);
  platform::Picture picture(5600, 4200);
  plot::drawForOutput(picture.graphics());
  picture.finish();
  QByteArray bytes;
  for (auto _ : state) bytes = platform::encodePng(picture.image());
  state.counters["bytes"] = static_cast<double>(bytes.size());
  Module1::pf = 1;
  Module1::screen();
}
BENCHMARK(BM_EncodePng)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
