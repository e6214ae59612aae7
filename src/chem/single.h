#pragma once
// Narrowing a double result to a Single, the precision most stored values
// have.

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

}  // namespace chem
