#pragma once
// Narrowing a double result to a Single, the precision most stored values
// have.

#include <cmath>
#include <limits>

namespace chem {

// A double as a single: beyond the single range it becomes an infinity of
// the same sign (the plain conversion is only defined inside the range).
inline float toSingle(double v) {
  constexpr double top = std::numeric_limits<float>::max();
  if (v > top) return std::numeric_limits<float>::infinity();
  if (v < -top) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}

// True when a p-value (a pH, pL or pI) and the concentration it stands for,
// 10^-p, both lie in the single range: what a chosen pH or pL must be for
// the fractions to be computed at it.
inline bool usableP(double p) {
  return std::fabs(p) <= std::numeric_limits<float>::max() && std::isfinite(toSingle(std::pow(10.0, -p)));
}

}  // namespace chem
