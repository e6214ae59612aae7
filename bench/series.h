#pragma once
// Acid series for the benchmarks, as a teacher might overlay them: one to
// three steps each, 0.1 M, titrated with 0.1 M base.

#include <cmath>

#include "state/module1.h"

namespace bench {

inline void acidSeries(int count) {
  using namespace Module1;
  reset();
  for (int s = 1; s <= count; ++s) {
    const int n = 1 + s % 3;
    for (int j = 1; j <= n; ++j) Ka(j, s) = static_cast<float>(std::pow(10.0, -2.0 - 3.0 * j - 0.1 * s));
    nK(s) = n;
    C(s) = 0.1f;
    B(s) = 0.1f;
    mL(s) = 25;
    ab(s) = 1;
  }
  no = count;
}

}  // namespace bench
