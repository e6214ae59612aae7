#pragma once
// Small acid-base series for tests: constants as a chemist would type them.

#include <initializer_list>

namespace testing_support {

// Series s: an acid with the given log Ka values (strongest first), analyte
// and titrant concentrations, charge of the fully protonated species.
void setAcid(int s, std::initializer_list<double> logKa, double c, double b = 0.1,
             int chargeH = 0, double mL = 25);

}  // namespace testing_support
