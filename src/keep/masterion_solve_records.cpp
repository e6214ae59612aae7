#include "keep/masterion_solve_records.h"

#include "chem/masterion.h"
#include "chem/tablerows.h"
#include "chem/text.h"
#include "keep/record.h"
#include "platform/numtext.h"
#include "state/module1.h"

namespace keep {

namespace {

using namespace Module1;

void solveMasterIon(Record& out) {
  out.line(QStringLiteral("Solve master ion, ") + masterion(no2));
  out.line(name(2));
  masterIonSystemLines(no, out);
  // The solver's own words when it found nothing: a pX of 0.000 would be
  // read as an answer.
  const QString found = QStringLiteral("Found p") + Module1::formulaStem(masterion(no2));
  if (cursor_pos == QString::fromLatin1(chem::kNoMasterIonAnswer))
    out.line(found + QStringLiteral(" =") + cursor_pos);
  else
    out.line(found + QStringLiteral(" = ") + platform::Format(platform::Val(cursor_pos), QStringLiteral("-0.000")));
  out.line(QString());
}

void speciesConcentrations(Record& out) {
  out.line(QStringLiteral("Solve species concentrations"));
  out.line(name(2));
  masterIonSystemLines(no, out);
  out.line(QString());
  out.line(chem::masterIonChosenCaption(masterion(no2), iDavies(no2) == 1) + QStringLiteral(" = ") + cursor_pos);
  const chem::SpeciesTable table = chem::masterIonSpeciesTable(no, no2, cursor_pos);
  for (int j = 0; j < table.count; ++j) {
    const chem::SpeciesTableRow& row = table.rows[static_cast<size_t>(j)];
    out.line(QStringLiteral("[") + row.species + QStringLiteral("] = ") + row.text);
  }
}

}  // namespace

void masterIonSystemLines(int s, Record& out) {
  const QString constant = constantspeciesname(s);
  if (!constant.isEmpty())
    out.line(QStringLiteral("[") + constant + QStringLiteral("] = ") + platform::Str(constantspeciesvalue(s)));
  const QString equals = Kslog(s) == 1 ? QStringLiteral("] = 10^") : QStringLiteral("] = ");
  const int last = chem::masterIonLastRow(s);
  for (int j = 0; j <= last; ++j) {
    QString line = QStringLiteral("[") + Ktext(2, j, s) + equals + Ktext(3, j, s) + QStringLiteral(" x [") +
                   masterion(s) + QStringLiteral("]^") + Ktext(4, j, s);
    if (!constant.isEmpty()) line += QStringLiteral(" x [") + constant + QStringLiteral("]^") + Ktext(5, j, s);
    out.line(line);
  }
}

void masterIonSolveRecord(int kind, Record& out) {
  out.line(mytitle(2));
  if (kind == 25 || kind == 26) solveMasterIon(out);
  else if (kind == 27 || kind == 28) speciesConcentrations(out);
}

}  // namespace keep
