// Links the chemistry and the shared state on their own, every object of
// them, without Qt Gui or Qt Widgets: a routine there that reached for a
// dialog or a window would leave this program unlinkable. Run, it solves
// the pH of 0.1 M acetic acid, which a chemist knows to be about 2.88.

#include <cmath>
#include <cstdio>

#include "chem/davies.h"
#include "chem/phsolver.h"
#include "state/module1.h"

int main() {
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
  return answer.found && std::fabs(answer.pH - 2.88) < 0.01 && notices.isEmpty() ? 0 : 1;
}
