// The redox titration curves repaint on every paint, resize and Apply: type
// 34 with twenty series of the vanadium-permanganate titration and the
// stacked type 40 of the uranium-cerium titration, at the highest
// resolution, must stay well inside a 60 Hz frame.
#include <benchmark/benchmark.h>

#include "platform/graphics.h"
#include "plot/display30.h"
#include "renderer.h"
#include "state/module1.h"

namespace {

struct Couple {
  float E0, n, h;
};

void setSeries(int s, std::initializer_list<Couple> reductant, Couple oxidant) {
  using namespace Module1;
  int r = 1;
  for (const Couple& c : reductant) {
    ER(0, r, s) = c.E0;
    ER(1, r, s) = c.n;
    ER(2, r, s) = c.h;
    ++r;
  }
  ER(0, 4, s) = oxidant.E0;
  ER(1, 4, s) = oxidant.n;
  ER(2, 4, s) = oxidant.h;
  nK(s) = static_cast<int>(reductant.size());
  nK2(s) = 1;
  C(s) = 0.1f;
  B(s) = 0.1f;
  mL(s) = 50;
}

// V+2 up to VO2+ titrated with MnO4- (to Mn+2, 8 H+, 5 e-).
void vanadiumSeries(int count) {
  using namespace Module1;
  reset();
  for (int s = 1; s <= count; ++s) {
    setSeries(s, {{-0.255f, 1, 0}, {0.337f, 1, 2}, {1.001f, 1, 2}}, {1.507f, 5, 8});
    pH(s) = 0.1f * (s - 1);
  }
  no = count;
}

// U+4 (to UO2+2, 4 H+, 2 e-) titrated with Ce+4.
void uraniumSeries() {
  using namespace Module1;
  reset();
  setSeries(1, {{0.334f, 2, 4}}, {1.44f, 1, 0});
  no = 1;
}

void BM_RedoxTitrationRenderer(benchmark::State& state) {
  if (state.range(0) == 34) vanadiumSeries(20);
  else uraniumSeries();  // the stacked type copies series 1 into nine
  Module1::ires = 4;
  Module1::ind = 1;
  bench::drawTwentySeries(state, [](platform::Graphics& g) { Module1::displayRedoxTitration(g); });
}
// Second argument: 1 puts the titrations on a volume axis.
BENCHMARK(BM_RedoxTitrationRenderer)->Args({34, 0})->Args({40, 0})->Unit(benchmark::kMillisecond);

// The same drawing computed without a painter: the program's own share.
void BM_RedoxTitrationComputation(benchmark::State& state) {
  if (state.range(0) == 34) vanadiumSeries(20);
  else uraniumSeries();
  Module1::ires = 4;
  Module1::ind = 1;
  bench::computeTwentySeries(state, [](platform::Graphics& g) { Module1::displayRedoxTitration(g); });
}
BENCHMARK(BM_RedoxTitrationComputation)->Args({34, 0})->Unit(benchmark::kMillisecond);

}  // namespace
