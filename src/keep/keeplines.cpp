#include "keep/keeplines.h"

#include <algorithm>

#include "chem/fractions.h"
#include "keep/record.h"
#include "platform/numtext.h"
#include "state/module1.h"

namespace Module1 {

namespace {

// The constants a series holds: its count kept inside the table it is read
// from, so a count left by another family (master-ion rows go up to 9) can
// never read past the six constant rows. A negative count means none.
template <typename Table>
int constantCount(int series, const Table& table) {
  return std::clamp(nK(series), 0, table.upper(0));
}

}  // namespace

void textfileKa(int series, keep::Record& out) {
  using platform::Str;
  const int n = constantCount(series, Ka);
  const bool logForm = Kalog(series) == 1;
  for (int j = 1; j <= n; ++j) {
    if (logForm)
      out.line(QStringLiteral("Log Ka") + Str(j) + QStringLiteral(" = ") +
               Str(Module1::log10(static_cast<double>(Ka(j, series)))));
    else
      out.line(QStringLiteral("Ka") + Str(j) + QStringLiteral(" = ") + Str(Ka(j, series)));
  }
  if (n == 0) out.line(QStringLiteral("No valid Ka"));
  if (logForm)
    out.line(QStringLiteral("Log Kw = ") + Str(Module1::log10(Kw(series))));
  else
    out.line(QStringLiteral("Kw = ") + Str(Kw(series)));
}

void textfileKf(int series, keep::Record& out) {
  using platform::Str;
  const int n = constantCount(series, Kf);
  const bool logForm = Kflog(series) == 1;
  for (int j = 1; j <= n; ++j) {
    if (logForm)
      out.line(QStringLiteral("Log Kf") + Str(j) + QStringLiteral(" = ") +
               Str(Module1::log10(Kf(j, series))));
    else
      out.line(QStringLiteral("Kf") + Str(j) + QStringLiteral(" = ") + Str(Kf(j, series)));
  }
  if (n == 0) out.line(QStringLiteral("No valid Kf"));
}

void textfileDavies(int series, keep::Record& out) {
  using platform::Str;
  out.line(QStringLiteral("Chosen ionic strength = ") + Str(ionicstrength(series)));
  for (int z = 1; z <= 5; ++z)
    out.line(QStringLiteral("f") + Str(z) + QStringLiteral(" = ") + Str(f(z)));
}

}  // namespace Module1
