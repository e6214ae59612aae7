#include "keep/redox_records.h"

#include <algorithm>

#include "chem/tablerows.h"
#include "keep/halfreaction.h"
#include "keep/record.h"
#include "keep/sections.h"
#include "platform/numtext.h"
#include "state/module1.h"

namespace keep {

namespace {

using namespace Module1;
using platform::Str;

// Half-reaction rows of a series that take part in its plots.
int rowsOf(int series) { return std::clamp(nK(series), 0, 7); }

QString familyText(int kind) {
  switch (kind) {
    case 31:
      return QStringLiteral("Redox distribution");
    case 32:
      return QStringLiteral("Redox Logarithmic Concentration Diagram");
    default:
      return QStringLiteral("Frost Oxidation State Diagram");
  }
}

// Row r of series i: species r + 1 reduced to species r, as typed.
QString rowLine(int r, int i) {
  return halfReactionLine(EEtext(1, r + 1, i), EEtext(2, r, i), EEtext(3, r, i), EEtext(1, r, i), EEtext(5, r, i),
                          EEtext(4, r, i));
}

void speciesSections(int kind, Record& out) {
  for (int i = 1; i <= no; ++i) {
    const int rows = rowsOf(i);
    out.line(seriesHeader(familyText(kind), i));
    out.line(EEtext(0, 0, i));
    out.line(QStringLiteral("Lowest to highest oxidation state"));
    for (int j = 1; j <= rows + 1; ++j) out.line(EEtext(1, j, i));
    for (int r = 1; r <= rows; ++r) out.line(rowLine(r, i));
    if (kind != 35) out.line(QStringLiteral(" "));
    out.line(QStringLiteral("pH  = ") + Str(pH(i)));
    if (kind == 32) out.line(QStringLiteral("Concentration  = ") + Str(C(i)));
    // A radio past the last species stands for the last one, as in the plot.
    if (kind == 35) out.line(QStringLiteral("Element is species ") + Str(std::clamp(iel(i), 0, rows) + 1));
    out.line(QStringLiteral(" "));
  }
}

void fractionsSection(Record& out) {
  out.line(QStringLiteral("Solve redox fractions"));
  out.line(name(3));
  out.line(QStringLiteral("E = ") + cursor_pos);
  out.line(QStringLiteral("pH = ") + Str(pH(no)));
  const chem::SpeciesTable table = chem::redoxSpeciesTable(no, cursor_pos);
  for (int j = 0; j <= rowsOf(no); ++j) {
    const chem::SpeciesTableRow& row = table.rows[static_cast<size_t>(j)];
    out.line(row.species + QStringLiteral(" = ") + row.text);
  }
}

}  // namespace

void redoxRecord(int kind, Record& out) {
  out.line(mytitle(3));
  if (kind == 37 || kind == 38) fractionsSection(out);
  else speciesSections(kind, out);
}

}  // namespace keep
