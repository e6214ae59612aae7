#include "support/masterion_series.h"

#include <cmath>

#include "platform/numtext.h"
#include "state/module1.h"

namespace testing_support {

void storeMaster(int s, const QString& master, std::initializer_list<MasterRow> rows, bool logK) {
  using namespace Module1;
  using platform::Val;
  masterion(s) = master;
  Kslog(s) = logK ? 1 : 0;
  nK(s) = 0;
  int j = 0;
  for (const MasterRow& r : rows) {
    Ktext(1, j, s) = r.weight;
    Ktext(2, j, s) = r.name;
    Ktext(3, j, s) = r.K;
    Ktext(4, j, s) = r.n;
    Ktext(5, j, s) = r.m;
    speciesname(j, s) = r.name;
    const double K = logK ? std::pow(10.0, Val(r.K)) : Val(r.K);
    Ks(0, j, s) = static_cast<float>(Val(r.weight));
    Ks(1, j, s) = static_cast<float>(K);
    Ksraw(j, s) = static_cast<float>(K);
    Ks(2, j, s) = static_cast<float>(Val(r.n));
    Ks(3, j, s) = static_cast<float>(Val(r.m));
    if (!r.K.isEmpty()) nK(s) = j;
    ++j;
  }
}

}  // namespace testing_support
