#include "chem/davies.h"

#include <cmath>

#include "state/module1.h"

namespace Module1 {

void davies(int series) {
  const int top = f.upper();
  if (iDavies(series) == 1 || itype == 29) {
    f(0) = 1.0f;
    // A negative ionic strength has no meaning; it is read as no correction
    // so the table never holds not-a-number values.
    double I = static_cast<double>(ionicstrength(series));
    if (!(I > 0)) I = 0;
    const double s = std::sqrt(I);
    const double bracket = 0.51 * s / (s + 1.0) - 0.15 * I;
    for (int z = 1; z <= top; ++z)
      f(z) = static_cast<float>(std::pow(10.0, -(z * z) * bracket));
  } else {
    for (int z = 0; z <= top; ++z) f(z) = 1.0f;
  }
}

}  // namespace Module1
