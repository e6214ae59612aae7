#include "platform/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace platform {

namespace {

// The value of a number text that a double cannot hold: infinity when the
// text writes a number above the range, 0 when it writes one below it. Which
// one is the position of the first significant digit plus the exponent, not
// the exponent's sign alone: "1000...0e-38" with 350 zeros is 1e312, and
// "0.000...01e+5" with 350 zeros is 1e-346.
double beyondRange(const std::string& number) {
  const size_t e = number.find_first_of("eE");
  const std::string mantissa = number.substr(0, e);
  long long exponent = 0;
  if (e != std::string::npos) {
    size_t j = e + 1;
    const bool minus = j < number.size() && number[j] == '-';
    if (j < number.size() && (number[j] == '+' || number[j] == '-')) ++j;
    // Held far beyond any double's exponent, so that no digit count overflows.
    for (; j < number.size(); ++j) exponent = std::min(exponent * 10 + (number[j] - '0'), 1000000000LL);
    if (minus) exponent = -exponent;
  }
  const size_t point = mantissa.find('.');
  const std::string whole = mantissa.substr(0, point);
  const std::string fraction = point == std::string::npos ? std::string() : mantissa.substr(point + 1);
  long long lead = 0;  // the power of ten of the first significant digit
  if (const size_t first = whole.find_first_not_of('0'); first != std::string::npos)
    lead = static_cast<long long>(whole.size() - first) - 1;
  else if (const size_t firstFraction = fraction.find_first_not_of('0'); firstFraction != std::string::npos)
    lead = -static_cast<long long>(firstFraction) - 1;
  else
    return 0.0;
  return lead + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

}  // namespace

double Val(const QString& text) {
  const QByteArray bytes = text.toLatin1();
  const char* s = bytes.constData();
  const int n = bytes.size();
  int i = 0;
  while (i < n && (s[i] == ' ' || s[i] == '\t')) ++i;
  bool negative = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  const int start = i;
  int digits = 0;
  while (i < n && s[i] >= '0' && s[i] <= '9') { ++i; ++digits; }
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && s[i] >= '0' && s[i] <= '9') { ++i; ++digits; }
  }
  if (digits == 0) return 0.0;
  int end = i;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    int j = i + 1;
    if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
    int expDigits = 0;
    while (j < n && s[j] >= '0' && s[j] <= '9') { ++j; ++expDigits; }
    if (expDigits > 0) end = j;
  }
  std::string number(s + start, s + end);
  if (!number.empty() && number[0] == '.') number.insert(number.begin(), '0');
  double value = 0.0;
  auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)ptr;
  if (ec == std::errc::result_out_of_range) value = beyondRange(number);
  return negative ? -value : value;
}

namespace {

QString nonFinite(double v) {
  if (std::isnan(v)) return QStringLiteral("NaN");
  return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// Writes mantissa digits and a decimal exponent (value = 0.d1d2d3... * 10^(exp+1))
// in the program's number style: plain decimals for moderate exponents,
// otherwise "d.ddde-14" / "d.ddde+20".
QString layout(bool negative, const std::string& digits, int exp10, int sciAbove) {
  std::string out;
  if (negative) out += '-';
  if (exp10 < -4 || exp10 >= sciAbove) {
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out.append(digits, 1, std::string::npos);
    }
    out += 'e';
    out += exp10 < 0 ? '-' : '+';
    out += std::to_string(std::abs(exp10));
  } else if (exp10 < 0) {
    out += "0.";
    out.append(static_cast<size_t>(-exp10 - 1), '0');
    out += digits;
  } else {
    const size_t intLen = static_cast<size_t>(exp10) + 1;
    if (digits.size() <= intLen) {
      out += digits;
      out.append(intLen - digits.size(), '0');
    } else {
      out.append(digits, 0, intLen);
      out += '.';
      out.append(digits, intLen, std::string::npos);
    }
  }
  return QString::fromStdString(out);
}

// Splits "d.ddde±x" (as printed by %e or to_chars scientific) into digits and exponent.
void splitScientific(const char* buf, std::string& digits, int& exp10) {
  digits.clear();
  const char* p = buf;
  if (*p == '-') ++p;
  for (; *p && *p != 'e' && *p != 'E'; ++p)
    if (*p >= '0' && *p <= '9') digits += *p;
  exp10 = 0;
  if (*p) {
    const char* e = p + 1;
    if (*e == '+') ++e;
    std::from_chars(e, e + std::strlen(e), exp10);
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

}  // namespace

QString Str(float value) {
  if (!std::isfinite(value)) return nonFinite(value);
  if (value == 0.0f) return QStringLiteral("0");
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf - 1, static_cast<double>(value),
                           std::chars_format::scientific, 6);
  *res.ptr = '\0';
  std::string digits;
  int exp10 = 0;
  splitScientific(buf, digits, exp10);
  return layout(value < 0, digits, exp10, 7);
}

QString Str(double value) {
  if (!std::isfinite(value)) return nonFinite(value);
  if (value == 0.0) return QStringLiteral("0");
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::scientific);
  *res.ptr = '\0';
  std::string digits;
  int exp10 = 0;
  splitScientific(buf, digits, exp10);
  return layout(value < 0, digits, exp10, 16);
}

QString Str(int value) { return QString::number(value); }

double Round(double value) { return std::round(value); }

QString Format(double value, const QString& mask) {
  if (!std::isfinite(value)) return nonFinite(value);
  QString m = mask;
  QChar signMode;
  if (!m.isEmpty() && (m[0] == '-' || m[0] == '+')) {
    signMode = m[0];
    m.remove(0, 1);
  }
  bool scientific = false;
  if (m.endsWith('e') || m.endsWith('E')) {
    scientific = true;
    m.chop(1);
  }
  const int point = m.indexOf('.');
  const QString intMask = point < 0 ? m : m.left(point);
  const QString fracMask = point < 0 ? QString() : m.mid(point + 1);
  const int decimals = fracMask.size();
  const int minIntDigits = intMask.count('0');

  double magnitude = std::fabs(value);
  int exp10 = 0;
  if (scientific && magnitude != 0.0) {
    exp10 = static_cast<int>(std::floor(std::log10(magnitude)));
    double mant = magnitude / std::pow(10.0, exp10);
    // Rounding can carry the mantissa to 10.00.
    const double scale = std::pow(10.0, decimals);
    if (std::round(mant * scale) / scale >= 10.0) {
      ++exp10;
      mant = magnitude / std::pow(10.0, exp10);
    }
    magnitude = mant;
  }

  // Fixed notation of any finite double: up to 309 integer digits, the
  // point and the mask's decimals.
  std::string fixed(320 + static_cast<size_t>(decimals), '\0');
  const auto res = std::to_chars(fixed.data(), fixed.data() + fixed.size(), magnitude,
                                 std::chars_format::fixed, decimals);
  fixed.resize(static_cast<size_t>(res.ptr - fixed.data()));
  std::string intPart = fixed;
  std::string fracPart;
  if (auto dot = fixed.find('.'); dot != std::string::npos) {
    intPart = fixed.substr(0, dot);
    fracPart = fixed.substr(dot + 1);
  }
  // Strip insignificant leading zeros, then pad to the "0" placeholders.
  size_t firstNonZero = intPart.find_first_not_of('0');
  intPart = firstNonZero == std::string::npos ? std::string() : intPart.substr(firstNonZero);
  if (static_cast<int>(intPart.size()) < minIntDigits)
    intPart.insert(0, static_cast<size_t>(minIntDigits) - intPart.size(), '0');

  const bool roundedIsZero = (intPart.find_first_not_of('0') == std::string::npos) &&
                             (fracPart.find_first_not_of('0') == std::string::npos);
  const bool negative = value < 0 && !roundedIsZero;

  std::string out;
  if (signMode == '+') out += negative ? '-' : '+';
  else if (negative) out += '-';
  out += intPart;
  if (point >= 0) {
    out += '.';
    out += fracPart;
  }
  if (scientific) {
    out += 'e';
    out += exp10 < 0 ? '-' : '+';
    out += std::to_string(std::abs(exp10));
  }
  return QString::fromStdString(out);
}

}  // namespace platform
