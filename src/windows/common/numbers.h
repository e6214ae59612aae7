#pragma once
// Number conversions of the input windows: typed text into Single and
// Integer values without undefined conversions, and results into field text.

#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "chem/davies.h"
#include "chem/single.h"
#include "chem/text.h"
#include "platform/numericfield.h"
#include "platform/numtext.h"
#include "state/module1.h"

namespace windows {

using chem::resultText;
using chem::toSingle;
// A field declared with usableP marks a p-value whose concentration the
// single range cannot hold.
using chem::usableP;

// A typed number in the precision of its field, or nothing when that
// precision cannot hold it: the field shows "out of range", and the caller
// keeps the value the series had, so that no infinity reaches the shared
// state. The typed text itself stays in the field and in the series' text
// record, and comes back marked when the window opens again.
inline std::optional<float> typedSingle(const QString& text) {
  const double v = platform::Val(text);
  if (!platform::fitsPrecision(v, platform::Precision::Single)) return std::nullopt;
  return static_cast<float>(v);
}
inline std::optional<double> typedDouble(const QString& text) {
  const double v = platform::Val(text);
  if (!platform::fitsPrecision(v, platform::Precision::Double)) return std::nullopt;
  return v;
}

// Stores a typed number into target, unless it is out of its range (then
// target keeps its value).
inline void storeTyped(float& target, const QString& text) {
  if (const std::optional<float> v = typedSingle(text)) target = *v;
}
inline void storeTyped(double& target, const QString& text) {
  if (const std::optional<double> v = typedDouble(text)) target = *v;
}

// A constant typed as itself or, in log mode, as its logarithm, held in
// single precision (typedConstant) or double precision (typedDoubleConstant,
// the formation constants); nothing when that precision cannot hold it.
inline std::optional<float> typedConstant(const QString& text, bool logMode) {
  const double x = platform::Val(text);
  if (!platform::fitsPrecision(x, platform::Precision::Single)) return std::nullopt;
  const float k = toSingle(logMode ? std::pow(10.0, x) : x);
  if (!std::isfinite(k)) return std::nullopt;
  return k;
}
inline std::optional<double> typedDoubleConstant(const QString& text, bool logMode) {
  const std::optional<double> x = typedDouble(text);
  if (!x) return std::nullopt;
  const double k = logMode ? std::pow(10.0, *x) : *x;
  if (!std::isfinite(k)) return std::nullopt;
  return k;
}

// A concentration typed as its negative logarithm (a pH, pL or pI): 10^-p,
// or nothing when the single range cannot hold p or the concentration.
inline std::optional<double> fromP(const QString& text) {
  const double p = platform::Val(text);
  if (!usableP(p)) return std::nullopt;
  return std::pow(10.0, -p);
}

// A side-reaction coefficient (the metal's formation function with a buffer
// or a second ligand, F0'), or nothing when it cannot be one: it is 1 plus
// a sum of positive terms, so below 1 (a free-metal fraction above 1) or not
// finite it is refused, the series keeps the coefficient it had and the
// window warns beside the field.
inline std::optional<double> sideReactionCoefficient(double v) {
  if (!std::isfinite(v) || v < 1) return std::nullopt;
  return v;
}

// The text a field gets back from its series: the typed text while it is
// out of the single range (so that the field shows it again, marked),
// otherwise the stored value's text.
inline QString fieldText(const QString& typed, float stored) {
  return !typed.isEmpty() && !typedSingle(typed) ? typed : platform::Str(stored);
}

// A typed charge, truncated toward zero. Charges far beyond any ion are held
// at a bound, so that the charge arithmetic of the fraction routines cannot
// overflow; the activity corrections refuse anything above 10 anyway.
inline int truncatedInt(double v) {
  constexpr double limit = 1000000;
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(std::trunc(v), -limit, limit));
}

// A typed ionic strength, or nothing when the activity correction cannot
// take it: a number beyond the single range, or coefficients beyond it
// (above I of about 4.9), which would leave every corrected curve without a
// finite point. The series then keeps the ionic strength it had and the
// window warns beside the field. A negative value is kept; it reads as no
// correction. usableIonicStrength tells the same of a number, for a field
// that marks what the series refuses.
inline bool usableIonicStrength(double I) {
  return platform::fitsPrecision(I, platform::Precision::Single) &&
         (I < 0 || chem::daviesUsable(static_cast<float>(I)));
}
inline std::optional<float> ionicStrength(const QString& text) {
  const double I = platform::Val(text);
  if (!usableIonicStrength(I)) return std::nullopt;
  return static_cast<float>(I);
}

// Stores a typed ionic strength into series s. One the correction refuses
// leaves the series' value as it was and is kept as text beside it, so that
// the field shows it again, marked, when the window comes back to the series.
inline void storeIonicStrength(int s, const QString& text) {
  if (const std::optional<float> I = ionicStrength(text)) {
    Module1::ionicstrength(s) = *I;
    Module1::ionictext(s).clear();
  } else {
    Module1::ionictext(s) = text;
  }
}
// What an ionic-strength field shows for series s: the refused text while
// there is one, otherwise the stored value.
inline QString ionicStrengthText(int s) {
  return Module1::ionictext(s).isEmpty() ? platform::Str(Module1::ionicstrength(s)) : Module1::ionictext(s);
}

}  // namespace windows
