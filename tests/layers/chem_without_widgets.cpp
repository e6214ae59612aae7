// Links the chemistry and the shared state on their own, every object of
// them, without Qt Gui or Qt Widgets: a routine there that reached for a
// dialog or a window would leave this program unlinkable. Run, it solves
// the pH of 0.1 M acetic acid, which a chemist knows to be about 2.88, and
// sweeps a reversible couple, whose reduction peak the finest grid puts
// about a tenth below the 85 µA of the Randles-Sevcik equation.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "chem/cyclic_simulation.h"
#include "chem/davies.h"
#include "chem/phsolver.h"
#include "state/module1.h"

namespace {

bool acetateBuffer() {
  using namespace Module1;
  reset();
  Ka(1, 1) = static_cast<float>(std::pow(10.0, -4.76));
  nK(1) = 1;
  C(1) = 0.1f;
  Kw(1) = 1e-14;
  davies(1);
  QStringList notices;
  const chem::PhAnswer answer = chem::solvePh(chem::phProblemFromState(1, 1, notices));
  std::printf("pH of 0.1 M acetic acid: %.3f\n", static_cast<double>(answer.pH));
  return answer.found && std::fabs(answer.pH - 2.88) < 0.01 && notices.isEmpty();
}

bool reversibleSweep() {
  // 10 mM at 0 V on 0.0314 cm², swept from 0.5 V down to -0.5 V and back at 0.1 V/s.
  const char* const texts[17] = {"",  "0", "1", "",    "",    "0.01", "0.0314", "0.00001", "1",
                                 "0", "1", "0", "0.1", "0.5", "0.5",  "-0.5",   "falling"};
  cyclic::CyclicInput in;
  for (size_t k = 0; k < 17; ++k) in.text[k] = QString::fromLatin1(texts[k]);
  in.ires = 4;
  const cyclic::CyclicResult r = cyclic::simulateCyclic(in);
  const float peak = r.stepped ? *std::max_element(r.vi.data() + 1, r.vi.data() + r.N + 1) : 0.0f;
  std::printf("reduction peak of a reversible couple: %.1f uA\n", static_cast<double>(peak));
  return r.stepped && peak > 70 && peak < 85.1f;
}

}  // namespace

int main() {
  const bool ph = acetateBuffer();
  const bool sweep = reversibleSweep();
  return ph && sweep ? 0 : 1;
}
