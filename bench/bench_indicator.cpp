// A keystroke in the indicator window moves the band and repaints the whole
// titration: the field's handler and one drawing of 20 titration series at
// the highest resolution must stay well inside a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QPainter>

#include "platform/graphics.h"
#include "plot/metrics.h"
#include "series.h"
#include "shell/dialog.h"
#include "shell/typetable.h"
#include "state/module1.h"
#include "windows/options/windowindicator.h"

namespace {

void BM_IndicatorKeystroke(benchmark::State& state) {
  bench::acidSeries(20);
  Module1::ires = 4;
  Module1::itype = static_cast<int>(state.range(0));
  Module1::doprocess = true;
  platform::Picture picture(1400, 1050);
  picture.graphics().painter()->setRenderHint(QPainter::Antialiasing, false);
  plot::setCanvasMetrics(1400, 1050);
  QLineEdit* field = WindowIndicator::instance()->EditField1;
  const types::Renderer renderer = types::row(Module1::itype).draw;
  int step = 0;
  for (auto _ : state) {
    field->setText(step++ % 2 == 0 ? QStringLiteral("8.5") : QStringLiteral("9"));
    Module1::no = 20;
    picture.graphics().setDrawingColor(platform::RGB(255, 255, 255));
    picture.graphics().fillRectangle(0, 0, 1400, 1050);
    renderer(picture.graphics());
  }
  WindowIndicator::instance()->Close();
}
BENCHMARK(BM_IndicatorKeystroke)->Arg(3)->Arg(4)->Arg(9)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
