#include "keep/options_records.h"

#include <cmath>

#include "chem/basesaturation.h"
#include "chem/davies.h"
#include "chem/fractions.h"
#include "chem/single.h"
#include "keep/record.h"
#include "platform/numtext.h"
#include "state/module1.h"

namespace keep {

namespace {

using platform::Str;

const QString kUndefined = QStringLiteral("undefined");

QString single(float v) { return std::isfinite(v) ? Str(v) : kUndefined; }

void activityRecord(Record& out) {
  using namespace Module1;
  const float I = ionicstrength(no2);
  out.line(mytitle(2));
  out.line(QStringLiteral("Davies Activity Corrections"));
  out.line(QStringLiteral("Chosen ionic strength = ") + Str(I));
  float f1 = 1;
  for (int z = 1; z <= 5; ++z) {
    const float fz = chem::toSingle(chem::daviesCoefficient(z, I));
    if (z == 1) f1 = fz;
    out.line(QStringLiteral("f") + Str(z) + QStringLiteral(" = ") + single(fz));
  }
  const double wide = f1;
  const double kw = 1e-14 / (wide * wide);
  out.line(QStringLiteral("Kw = ") + (std::isfinite(kw) ? Str(kw) : kUndefined));
}

void baseSaturationRecord(Record& out) {
  using namespace Module1;
  const QString decimals = QStringLiteral("0.000");
  out.line(QStringLiteral("Base saturation = ") + single(CaX(0)));
  out.line(QStringLiteral("log KAl  = ") + chem::resultText(Module1::log10(KBS(1)), decimals));
  out.line(QStringLiteral("log KAl/Ca = ") + chem::resultText(Module1::log10(KBS(2)), decimals));
  out.line(QStringLiteral("log KH/Ca = ") + chem::resultText(Module1::log10(KBS(3)), decimals));
  out.line(QStringLiteral("HX = ") + chem::resultText(CaX(1), decimals));
  out.line(QStringLiteral("AlX3 = ") + chem::resultText(CaX(2), decimals));
  out.line(QStringLiteral("[Ca+2] = 10^") + chem::resultText(CaX(3), QStringLiteral("+0.000")) + QStringLiteral(" [H+]2"));
}

}  // namespace

void optionsRecord(int kind, Record& out) {
  if (kind == 29) activityRecord(out);
  if (kind == 30) baseSaturationRecord(out);
}

}  // namespace keep
