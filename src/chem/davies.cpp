#include "chem/davies.h"

#include <cmath>

#include "chem/single.h"
#include "state/module1.h"

namespace chem {

double daviesCoefficient(int z, double I) {
  const double s = std::sqrt(I);
  const double bracket = 0.51 * s / (s + 1.0) - 0.15 * I;
  return std::pow(10.0, -(z * z) * bracket);
}

bool daviesUsable(float I) {
  if (!std::isfinite(I) || I < 0) return false;
  for (int z = 1; z <= Module1::f.upper(); ++z)
    if (!std::isfinite(toSingle(daviesCoefficient(z, I)))) return false;
  return true;
}

}  // namespace chem

namespace Module1 {

void davies(int series, bool always) {
  const int top = f.upper();
  if (iDavies(series) == 1 || always) {
    f(0) = 1.0f;
    // A negative ionic strength has no meaning; it is read as no correction
    // so the table never holds not-a-number values.
    double I = static_cast<double>(ionicstrength(series));
    if (!(I > 0)) I = 0;
    for (int z = 1; z <= top; ++z) f(z) = chem::toSingle(chem::daviesCoefficient(z, I));
  } else {
    for (int z = 0; z <= top; ++z) f(z) = 1.0f;
  }
}

}  // namespace Module1
