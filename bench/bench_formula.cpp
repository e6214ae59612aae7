// Formula text is drawn for every legend row and every form row on each
// paint and keystroke: a species name of thousands of characters must cost
// in proportion to its length, not freeze the windows that show it.
#include <benchmark/benchmark.h>

#include <QPainter>
#include <QString>

#include "platform/graphics.h"
#include "plot/frame.h"

namespace {

// A name of state.range(0) characters made of a repeated complex ion, with
// its charge at the end.
QString longName(int length) {
  QString name;
  while (name.size() < length - 2) name += QStringLiteral("Cu(NH3)4");
  name.truncate(length - 2);
  return name + QStringLiteral("+2");
}

void BM_FormulaLongName(benchmark::State& state) {
  const QString name = longName(static_cast<int>(state.range(0)));
  platform::Picture picture(1400, 200);
  picture.graphics().setFontSize(14);
  for (auto _ : state) Module1::subscript(picture.graphics(), name, 10, 100);
}
BENCHMARK(BM_FormulaLongName)->Arg(30)->Arg(800)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace
