// Start-up to the first paint of the main window.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "platform/graphics.h"
#include "shell/startup.h"
#include "shell/window1.h"
#include "state/module1.h"
#include "windows/misc/windowintro.h"

static void BM_StartupToFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    shell::openingEvent();
    Window1* w = Window1::instance();
    QImage image(w->Width(), w->Height(), QImage::Format_RGB32);
    QPainter painter(&image);
    platform::Graphics g(&painter, image.width(), image.height());
    w->paintPlot(g);
    painter.end();
    WindowIntro::instance()->Close();
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(BM_StartupToFirstPaint)->Unit(benchmark::kMillisecond);
