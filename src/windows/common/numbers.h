#pragma once
// Number conversions of the input windows: typed text into Single and
// Integer values without undefined conversions, and results into field text.

#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>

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

// The default text of a result, or the empty text when the value is not a
// finite number (a quotient by zero): a field never shows an infinity.
inline QString resultText(double v) { return std::isfinite(v) ? platform::Str(v) : QString(); }
inline QString resultText(float v) { return std::isfinite(v) ? platform::Str(v) : QString(); }

}  // namespace windows
