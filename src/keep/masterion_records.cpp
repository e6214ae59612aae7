#include "keep/masterion_records.h"

#include "chem/masterion.h"
#include "chem/text.h"
#include "keep/masterion_solve_records.h"
#include "keep/record.h"
#include "keep/sections.h"
#include "platform/numtext.h"
#include "state/module1.h"

namespace keep {

namespace {

using namespace Module1;
using platform::Str;

// "Distribution diagram vs pCl", or "... vs -log[Cl]" when the series'
// constants are corrected for activity, with the series number in an
// overlay.
QString axisHeader(const QString& plot, int i) {
  const QString& ion = masterion(i);
  QString axis;
  if (ion.isEmpty())
    axis = iDavies(i) == 1 ? QStringLiteral("-log[X]") : QStringLiteral("pX");
  else if (iDavies(i) == 1)
    axis = QStringLiteral("-log[") + formulaStem(ion) + QStringLiteral("]");
  else
    axis = QStringLiteral("p") + formulaStem(ion);
  return seriesHeader(plot + QStringLiteral(" vs ") + axis, i);
}

// [S] = 10^logK x [X]^n x [C]^m as typed, without the constant-species
// factor when the series has none.
QString equation(int j, int i) {
  const bool constant = !constantspeciesname(i).isEmpty();
  QString line = QStringLiteral("[") + Ktext(2, j, i) +
                 (Kslog(i) == 1 ? QStringLiteral("] = 10^") : QStringLiteral("] = ")) + Ktext(3, j, i) +
                 QStringLiteral(" x [") + masterion(i) + QStringLiteral("]^") + Ktext(4, j, i);
  if (constant) line += QStringLiteral(" x [") + constantspeciesname(i) + QStringLiteral("]^") + Ktext(5, j, i);
  return line;
}

void diagram(int kind, Record& out) {
  const QString plot =
      kind == 21 ? QStringLiteral("Distribution diagram") : QStringLiteral("Logarithmic concentration");
  for (int i = 1; i <= no; ++i) {
    out.line(axisHeader(plot, i));
    out.line(Ktext(0, 0, i));
    if (!constantspeciesname(i).isEmpty())
      out.line(QStringLiteral("[") + constantspeciesname(i) + QStringLiteral("] = ") +
               Str(constantspeciesvalue(i)));
    // Every row up to the last with a constant, also rows left empty
    // between them: the record shows the form as it was filled.
    for (int j = 0; j <= chem::masterIonLastRow(i); ++j) {
      if (kind == 21) out.line(QStringLiteral("number in distribution: ") + Ktext(1, j, i));
      out.line(equation(j, i));
    }
    out.line(QString());
  }
}

}  // namespace

void masterIonRecord(int kind, Record& out) {
  if (kind != 21 && kind != 22) {
    masterIonSolveRecord(kind, out);
    return;
  }
  out.line(mytitle(2));
  diagram(kind, out);
}

void precipitationRecord(int, Record& out) {
  out.line(mytitle(4));
  for (int i = 1; i <= no; ++i) {
    out.line(seriesHeader(QStringLiteral("Precipitation Titration"), i));
    out.line(Kstext(0, i));
    out.line((Kslog(i) == 1 ? QStringLiteral("Log Ks =  ") : QStringLiteral("Ks =  ")) + Kstext(4, i));
    out.line(QStringLiteral("Analyte, mol/L = ") + Str(C(i)));
    out.line(QStringLiteral("Titrant, mol/L = ") + Str(B(i)));
    // "Initital" is how the records have always spelled it; files that
    // other tools read back keep that line as it is.
    if (imL == 1) out.line(QStringLiteral("Initital volume, mL = ") + Str(mL(i)));
    out.line(QStringLiteral(" "));
  }
  if (ianalyte == 1) out.line(QStringLiteral("plot analyte"));
  if (ititrant == 1) out.line(QStringLiteral("plot titrant"));
  out.line(QStringLiteral(" "));
}

}  // namespace keep
