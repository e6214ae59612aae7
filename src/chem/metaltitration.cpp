#include "chem/metaltitration.h"

#include <cmath>
#include <limits>

namespace chem {

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}

double ligandFractionTitrated(double L, double nL, double aN, double CM, double CL) {
  if (!(aN > 0) || !(CM > 0) || !(CL > 0) || !(L >= 0)) return kNaN;
  const double unbound = L / aN;  // all forms of the ligand not on the metal
  const double denominator = 1 - unbound / CL;
  if (denominator == 0) return kNaN;
  return (unbound / CM + nL) / denominator;
}

double dilutedMetal(double phi, double CM, double CL) { return CM * CL / (CL + CM * phi); }

double titrationPM(double d0, double phi, double CM, double CL) {
  const double freeMetal = d0 * dilutedMetal(phi, CM, CL);
  if (freeMetal == 0) return 0;
  // Negative (phi at or beyond the pole of the dilution), infinite or not a
  // number: no pM to show.
  if (!(freeMetal > 0) || std::isinf(freeMetal)) return kNaN;
  return -std::log10(freeMetal);
}

double ligandVolume(double phi, double V0, double CM, double CL) { return V0 * phi * CM / CL; }

double endFreeLigand(double phiEnd, double nL, double aN, double CM, double CL) {
  return (phiEnd - nL) * aN / (phiEnd / CL + 1 / CM);
}

}  // namespace chem
