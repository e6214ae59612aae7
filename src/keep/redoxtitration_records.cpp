#include "keep/redoxtitration_records.h"

#include <algorithm>

#include "keep/halfreaction.h"
#include "keep/record.h"
#include "keep/sections.h"
#include "platform/numtext.h"
#include "state/module1.h"

namespace keep {

namespace {

using namespace Module1;
using platform::Str;

// Half reactions per family; the row counts are kept inside them, since
// other families leave larger counts in nK.
constexpr int kRows = 3;

QString species(int j, int i) { return ERtext(1, j, i); }

// The half reaction of row r: species ox reduced to species red.
QString halfReaction(int ox, int red, int r, int i) {
  return halfReactionLine(species(ox, i), ERtext(2, r, i), ERtext(3, r, i), species(red, i), ERtext(5, r, i),
                          ERtext(4, r, i));
}

void series(int i, Record& out) {
  const QString blank = QStringLiteral(" ");
  const int reductantRows = std::clamp(nK(i), 0, kRows);
  const int oxidantRows = std::clamp(nK2(i), 0, kRows);
  out.line(seriesHeader(QStringLiteral("Redox titration"), i));
  out.line(ERtext(0, 0, i));

  out.line(QStringLiteral("Reductant (gets oxidized)"));
  for (int j = 1; j <= reductantRows + 1; ++j) out.line(species(j, i));
  out.line(QStringLiteral("Concentration  = ") + Str(C(i)));
  for (int r = 1; r <= reductantRows; ++r) out.line(halfReaction(r + 1, r, r, i));
  out.line(blank);

  out.line(QStringLiteral("Oxidant (gets reduced)"));
  for (int j = 1; j <= oxidantRows + 1; ++j) out.line(species(j + 4, i));
  out.line(QStringLiteral("Concentration  = ") + Str(B(i)));
  // Lowest couple first, from the last species the list holds.
  const int last = !species(8, i).isEmpty() ? 8 : !species(7, i).isEmpty() ? 7 : !species(6, i).isEmpty() ? 6 : 5;
  for (int lower = last, r = 4; lower >= 6; --lower, ++r) out.line(halfReaction(lower - 1, lower, r, i));
  out.line(blank);

  out.line(QStringLiteral("pH  = ") + Str(pH(i)));
  out.line(QStringLiteral("reference voltage  = ") + Str(ref(i)));
  if (imL == 1) out.line(QStringLiteral("initial mL  = ") + Str(mL(i)));
  out.line(blank);
  out.line(blank);
}

}  // namespace

void redoxTitrationRecord(int, Record& out) {
  out.line(mytitle(5));
  const int last = std::min(no, ERtext.upper(2));
  for (int i = 1; i <= last; ++i) series(i, out);
}

}  // namespace keep
