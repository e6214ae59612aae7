#include "chem/titration.h"

#include <limits>

namespace chem {

double fractionTitrated(double nH, double h, double kw, double c0, double b, double ab,
                        bool withWater) {
  const double delta = withWater ? h - kw / h : 0.0;
  const double denominator = ab + delta / b;
  if (denominator == 0) return std::numeric_limits<double>::quiet_NaN();
  return (nH - delta / c0) / denominator;
}

double dilutedAnalyte(double c0, double b, double phi) { return c0 * b / (b + phi * c0); }

}  // namespace chem
