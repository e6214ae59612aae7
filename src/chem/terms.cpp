#include "chem/terms.h"

namespace chem {

double scaledStepMean(const TermArray& steps, int last, double offset) {
  Terms terms;
  stepProducts(steps, last, last, terms);
  double weighted = -offset * terms.t[0];
  for (int i = 1; i <= last; ++i) weighted += terms.t[static_cast<size_t>(i)] * (i - offset);
  return weighted / terms.sum;
}

}  // namespace chem
