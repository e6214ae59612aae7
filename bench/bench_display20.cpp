// The master-ion renderer repaints on every paint, resize and Apply: one
// drawing of each type with 20 series of ten rows at the highest resolution
// must stay well inside a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/graphics.h"
#include "platform/numtext.h"
#include "plot/display20.h"
#include "renderer.h"
#include "state/module1.h"

namespace {

void twentyMasterIonSeries() {
  using namespace Module1;
  reset();
  for (int s = 1; s <= 20; ++s) {
    // Ten species of a master ion, powers -1..8 as in a stepwise complex
    // family, constants spread so that each dominates somewhere.
    for (int l = 0; l < 10; ++l) {
      Ks(0, l, s) = static_cast<float>(l % 3);
      Ks(1, l, s) = static_cast<float>(std::pow(10.0, -9.7 + 3.1 * l + 0.1 * s));
      Ks(2, l, s) = static_cast<float>(l - 1);
      Ks(3, l, s) = l == 9 ? 1.0f : 0.0f;
      Ktext(3, l, s) = platform::Str(Ks(1, l, s));
    }
    nK(s) = 9;
    constantspeciesvalue(s) = 0.01f;
    masterion(s) = QStringLiteral("Cl-");
    Ks(1, 1, s) = static_cast<float>(std::pow(10.0, -9.7 - 0.3 * s));
    C(s) = 0.1f / s;
    B(s) = 0.1f;
    mL(s) = 50;
  }
  no = 20;
  no2 = 1;
  ires = 4;
  ind = 1;
  ititrant = 1;
  ianalyte = 1;
}

void BM_MasterIonRenderer(benchmark::State& state) {
  twentyMasterIonSeries();
  bench::drawTwentySeries(state, [](platform::Graphics& g) { Module1::display20(g); });
}
// Second argument: 1 puts the titrations on a volume axis.
BENCHMARK(BM_MasterIonRenderer)
    ->ArgsProduct({benchmark::CreateDenseRange(21, 28, 1), {0}})
    ->Args({23, 1})
    ->Unit(benchmark::kMillisecond);

// The heaviest drawings computed without a painter: the program's own share.
void BM_MasterIonComputation(benchmark::State& state) {
  twentyMasterIonSeries();
  bench::computeTwentySeries(state, [](platform::Graphics& g) { Module1::display20(g); });
}
BENCHMARK(BM_MasterIonComputation)->Args({21, 0})->Args({27, 0})->Unit(benchmark::kMillisecond);

}  // namespace
