#include "keep/sections.h"

#include "chem/davies.h"
#include "keep/keeplines.h"
#include "keep/record.h"
#include "platform/numtext.h"
#include "state/module1.h"

namespace keep {

QString seriesHeader(const QString& title, int series) {
  if (Module1::no < 2) return title;
  return title + QStringLiteral(", series ") + platform::Str(series);
}

void activityLines(int series, Record& out) {
  Module1::davies(series);
  Module1::textfileDavies(series, out);
}

bool cursorHoldsMessage() {
  return Module1::icursor == 2 || Module1::cursor_pos.startsWith(QLatin1Char(' '));
}

KeepCoefficients::KeepCoefficients() : saved_(Module1::f) {}

KeepCoefficients::~KeepCoefficients() { Module1::f = saved_; }

}  // namespace keep
