#include "keep/pourbaix_records.h"

#include <algorithm>

#include "keep/record.h"
#include "platform/numtext.h"
#include "state/module1.h"

namespace keep {

void pourbaixRecord(int kind, Record& out) {
  using namespace Module1;
  using platform::Str;
  if (kind != 39) return;
  const int s = 1;
  const int rows = std::clamp(nK(s), 0, EH.upper(1));
  const QString plus = QStringLiteral(" + ");
  out.line(mytitle(7));
  out.line(QStringLiteral("EH vs pH (Pourbaix diagrams)"));
  out.line(EHtext(0, 0, s));
  out.line(QStringLiteral("Element = ") + speciesname(0, s));
  out.line(QStringLiteral("Other species containing that element"));
  for (int j = 1; j <= rows; ++j) out.line(speciesname(j, s));
  out.line(QStringLiteral("Master ion = ") + speciesname(8, s));
  out.line(QStringLiteral("Other = ") + speciesname(9, s));
  out.line(QStringLiteral("Balanced redox equations "));
  // Every term on the left with its signed coefficient, whatever its value.
  for (int j = 1; j <= rows; ++j)
    out.line(speciesname(0, s) + plus + Str(EH(3, j, s)) + QStringLiteral(" ") + speciesname(9, s) + plus +
             Str(EH(2, j, s)) + QStringLiteral(" ") + speciesname(8, s) + plus + Str(EH(1, j, s)) +
             QStringLiteral(" e- = ") + speciesname(j, s) + QStringLiteral(", Reduction half reaction Eo = ") +
             Str(EH(0, j, s)));
  out.line(QStringLiteral("Emax, V = ") + Str(maxy));
  out.line(QStringLiteral("Emin, V = ") + Str(miny));
}

}  // namespace keep
