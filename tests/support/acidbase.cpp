#include "support/acidbase.h"

#include <cmath>

#include "state/module1.h"

namespace testing_support {

void setAcid(int s, std::initializer_list<double> logKa, double c, double b, int chargeH,
             double mL) {
  using namespace Module1;
  int j = 0;
  for (int k = 1; k <= 6; ++k) Ka(k, s) = 0;
  for (double lk : logKa) Ka(++j, s) = static_cast<float>(std::pow(10.0, lk));
  nK(s) = j;
  C(s) = static_cast<float>(c);
  B(s) = static_cast<float>(b);
  Module1::chargeH(s) = chargeH;
  Module1::mL(s) = static_cast<float>(mL);
  ab(s) = 1;
  Kw(s) = 1e-14;
}

}  // namespace testing_support
