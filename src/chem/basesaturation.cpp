#include "chem/basesaturation.h"

#include <cmath>
#include <limits>

#include "chem/fractions.h"
#include "chem/single.h"
#include "platform/numtext.h"

namespace chem {

namespace {

constexpr float kUndefined = std::numeric_limits<float>::quiet_NaN();
constexpr double kThird = 0.3333333333333333;

// The real root of x³ + p·x + q = 0 with q = (CaX2 − 1)·p. Each step is
// kept as a Single, as the stored results are. Where the formula
// degenerates the exact root is taken: p = 0 (no hydrogen exchange) and a
// base saturation of exactly 1 (q = 0) both have the root 0, which the
// formula would give as 0/0 or as a rounding residue.
float hydrogenFraction(float cax2, float k1, float k2, float k3) {
  // A constant beyond the single range gives no root, not the limit p = 0.
  if (!std::isfinite(k1) || !std::isfinite(k2) || !std::isfinite(k3)) return kUndefined;
  const double k1d = k1, k2d = k2, k3d = k3;
  const float p = toSingle(std::pow(std::pow(k3d, 3) / k2d / std::pow(k1d, 2), 0.5));
  if (p == 0 || cax2 == 1) return 0;
  const float q = toSingle((static_cast<double>(cax2) - 1) * p);
  const double qd = q, pd = p;
  const float u = toSingle(std::pow(qd * 0.5 + std::pow(std::pow(qd, 2) * 0.25 + std::pow(pd, 3) / 27, 0.5), kThird));
  const float t = toSingle(pd / 3 / u);
  const float hx = t - u;
  return std::isfinite(hx) ? hx : kUndefined;
}

}  // namespace

float exchangeConstant(double typed, bool logMode) {
  return toSingle(logMode ? std::pow(10.0, typed) : typed);
}

BaseSaturation baseSaturation(float cax2, float k1, float k2, float k3, bool withHydrogen) {
  BaseSaturation r;
  r.hx = withHydrogen ? hydrogenFraction(cax2, k1, k2, k3) : 0.0f;
  r.alx3 = toSingle((1 - static_cast<double>(cax2)) - r.hx);
  if (!std::isfinite(r.hx) || !std::isfinite(r.alx3)) {
    r.alx3 = std::isfinite(r.alx3) ? r.alx3 : kUndefined;
    r.exponent = kUndefined;
    return r;
  }
  const double k1d = k1, k2d = k2, c = cax2, al = r.alx3;
  const double argument = std::pow(std::pow(c, 3) * (std::pow(k1d, 2) * k2d) / std::pow(al, 2), kThird);
  // An argument of 0 (no calcium, or no constants yet) gives the exponent 0,
  // as the logarithm routine has it; one without a value gives none.
  r.exponent = std::isfinite(argument) ? Module1::log10(argument) : kUndefined;
  if (!std::isfinite(r.exponent)) r.exponent = kUndefined;
  return r;
}

QString resultText(double value, const QString& mask) {
  return std::isfinite(value) ? platform::Format(value, mask) : QStringLiteral("undefined");
}

}  // namespace chem
