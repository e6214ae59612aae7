#include "keep/acidbase_records.h"

#include <algorithm>

#include "chem/davies.h"
#include "chem/fractions.h"
#include "chem/names.h"
#include "chem/single.h"
#include "keep/keeplines.h"
#include "keep/record.h"
#include "keep/sections.h"
#include "platform/notices.h"
#include "platform/numtext.h"
#include "state/module1.h"

namespace keep {

namespace {

using namespace Module1;
using platform::Format;
using platform::Str;
using platform::Val;

// A result value given as text: the number it starts with, to three decimals.
QString resultValue(const QString& text) { return Format(Val(text), QStringLiteral("-0.000")); }

// The pH the species table computed its fractions at: the chosen text, or,
// where the table refused it (beyond the single range, as an [H+]) and kept
// the series' [H+], the pH of that [H+].
QString chosenPh() {
  if (chem::usableP(Val(cursor_pos))) return resultValue(cursor_pos);
  return Format(-Module1::log10(H(1)), QStringLiteral("-0.000"));
}

void distribution(Record& out) {
  for (int i = 1; i <= no; ++i) {
    out.line(seriesHeader(QStringLiteral("Acid Base Distribution"), i));
    out.line(Katext(0, i));
    textfileKa(i, out);
    if (iDavies(i) == 1) activityLines(i, out);
    out.line(QStringLiteral(" "));
  }
}

void logConcentration(Record& out) {
  for (int i = 1; i <= no; ++i) {
    out.line(seriesHeader(QStringLiteral("Acid Base Logarithmic Concentration Diagram"), i));
    out.line(Katext(0, i));
    textfileKa(i, out);
    out.line(QStringLiteral("Total acid, mol/L = ") + Str(C(i)));
    if (iDavies(i) == 1) activityLines(i, out);
    out.line(QStringLiteral(" "));
  }
}

void titration(Record& out) {
  for (int i = 1; i <= no; ++i) {
    out.line(seriesHeader(QStringLiteral("Acid Base Titration"), i));
    out.line(Katext(0, i));
    out.line(QStringLiteral("Initial analyte, mol/L = ") + Str(C(i)));
    out.line(QStringLiteral("Titrant, mol/L = ") + Str(B(i)));
    out.line(ab(i) == 1 ? QStringLiteral("Titrate with strong base")
                        : QStringLiteral("Titrate with strong acid"));
    textfileKa(i, out);
    out.line(QStringLiteral("Fully protonated charge = ") + Str(chargeH(i)));
    out.line(QStringLiteral("Spectator ion charge = ") + Str(counter(i)));
    if (imL == 1) out.line(QStringLiteral("Initial volume, mL = ") + Str(mL(i)));
    if (iDavies(i) == 1) activityLines(i, out);
    out.line(QStringLiteral(" "));
  }
}

void solvePH(Record& out) {
  out.line(QStringLiteral("Solve pH"));
  for (int i = 1; i <= no; ++i) {
    out.line(no < 2 ? QStringLiteral("Acid ") : QStringLiteral("Acid, series  ") + Str(i));
    out.line(Katext(0, i));
    textfileKa(i, out);
    out.line(QStringLiteral("CA = ") + Str(C(i)));
    out.line(QStringLiteral("Fully protonated charge = ") + Str(chargeH(i)));
    out.line(QStringLiteral("Spectator ion charge = ") + Str(counter(i)));
    out.line(QStringLiteral(" "));
  }
  const bool corrected = iDavies(no) == 1;
  if (corrected) activityLines(no, out);
  // The solver leaves either the pH it found or a message; a message is
  // written as it reads.
  const QString value = cursorHoldsMessage() ? cursor_pos.trimmed() : resultValue(cursor_pos);
  out.line((corrected ? QStringLiteral("Found -log[H+] = ") : QStringLiteral("Found pH = ")) + value);
}

void fractions(Record& out) {
  out.line(QStringLiteral("Solve alpha"));
  out.line(name(0));
  textfileKa(1, out);
  out.line(QStringLiteral("CA = ") + Str(C(1)));
  out.line(QStringLiteral("Fully protonated charge = ") + Str(chargeH(1)));
  if (iDavies(1) == 1) {
    out.line(QStringLiteral("Chosen -log[H+] = ") + chosenPh());
    activityLines(1, out);
  } else {
    out.line(QStringLiteral("Chosen pH = ") + chosenPh());
  }
  out.line(QStringLiteral(" "));

  // The fractions at the chosen [H+], with the coefficients of series 1.
  davies(1);
  platform::showLater(alpha(static_cast<float>(H(1)), 1));
  const int n = std::clamp(nK(1), 0, std::min({Ka.upper(0), a.upper(), HA.upper(0)}));
  // The species labels as the species table draws them, so the record does
  // not depend on whether (and for which series) that table was painted.
  for (int protons = 0; protons <= n; ++protons)
    HA(protons, 1) = chem::acidSpeciesName(protons, chargeH(1) - (n - protons));
  const double total = static_cast<double>(C(1));
  for (int j = 0; j <= n; ++j)
    out.line(QStringLiteral("a") + Str(j) + QStringLiteral(" = ") + Str(a(j)) + QStringLiteral("    [") +
             HA(n - j, 1) + QStringLiteral("] = ") + Str(a(j) * total));
  out.line(QStringLiteral("Dissociation function = ") + Str(D0));
  out.line(QStringLiteral("Protons lost = ") + Str(nH(1)));
  out.line(QStringLiteral(" "));
}

}  // namespace

void acidBaseRecord(int kind, Record& out) {
  const KeepCoefficients keepCoefficients;
  out.line(mytitle(0));
  switch (kind) {
    case 1: distribution(out); break;
    case 2: logConcentration(out); break;
    case 3: case 4: case 9: case 10: titration(out); break;
    case 5: case 6: solvePH(out); break;
    case 7: case 8: fractions(out); break;
    default: break;
  }
}

}  // namespace keep
