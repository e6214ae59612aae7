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
#include "platform/numtext.h"

namespace windows {

using chem::toSingle;

// A typed charge, truncated toward zero. Charges far beyond any ion are held
// at a bound, so that the charge arithmetic of the fraction routines cannot
// overflow; the activity corrections refuse anything above 10 anyway.
inline int truncatedInt(double v) {
  constexpr double limit = 1000000;
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(std::trunc(v), -limit, limit));
}

// A typed ionic strength, or nothing when the activity correction cannot
// take it: coefficients beyond the single range (above I of about 4.9, or an
// infinity), which would leave every corrected curve without a finite
// point. The series then keeps the ionic strength it had and the window
// warns beside the field. A negative value is kept; it reads as no
// correction.
inline std::optional<float> ionicStrength(const QString& text) {
  const float I = toSingle(platform::Val(text));
  if (!(I < 0) && !chem::daviesUsable(I)) return std::nullopt;
  return I;
}

// The default text of a result, or the empty text when the value is not a
// finite number (a quotient by zero): a field never shows an infinity.
inline QString resultText(double v) { return std::isfinite(v) ? platform::Str(v) : QString(); }
inline QString resultText(float v) { return std::isfinite(v) ? platform::Str(v) : QString(); }

}  // namespace windows
