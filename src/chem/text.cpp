#include "chem/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/numtext.h"

namespace Module1 {

int cpos(const QString& s, const QString& set, int start) {
  // A start before the text searches from its beginning; QString would read
  // a negative start as counted from the end.
  const qsizetype from = std::max(start, 1) - 1;
  for (const QChar c : set) {
    const qsizetype at = s.indexOf(c, from, Qt::CaseInsensitive);
    if (at >= 0) return static_cast<int>(at + 1);
  }
  return 0;
}

QString formulaStem(const QString& formula) {
  return formula.left(cpos(formula + QStringLiteral(" "), QStringLiteral("+- "), 1) - 1);
}

int formulacharge(const QString& s) {
  const int r = cpos(s, QStringLiteral("+-"), 1);
  if (r == 0) return 0;
  const int sign = s.at(r - 1) == QLatin1Char('+') ? 1 : -1;
  const double n = platform::Val(s.mid(r));
  if (!(n > 0)) return sign;
  // A fractional magnitude is cut toward zero; an absurdly long one is kept
  // inside the integer range.
  const double whole =
      std::min(std::trunc(n), static_cast<double>(std::numeric_limits<int>::max()));
  return sign * static_cast<int>(whole);
}

}  // namespace Module1

namespace chem {

QString resultText(double v) { return std::isfinite(v) ? platform::Str(v) : QString(); }
QString resultText(float v) { return std::isfinite(v) ? platform::Str(v) : QString(); }

}  // namespace chem
