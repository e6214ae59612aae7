#include "keep/metalligand_records.h"

#include <algorithm>
#include <cmath>

#include "chem/davies.h"
#include "chem/fractions.h"
#include "keep/keeplines.h"
#include "keep/record.h"
#include "keep/sections.h"
#include "platform/notices.h"
#include "platform/numtext.h"
#include "state/module1.h"

namespace keep {

namespace {

using namespace Module1;
using platform::Str;
using platform::Val;

const QString kUndefined = QStringLiteral("undefined");

// A number as the record writes it. Inputs can be typed beyond single
// precision and results can overflow; a keep line then says so in words
// instead of printing an infinity.
QString num(float x) { return std::isfinite(x) ? Str(x) : kUndefined; }
QString num(double x) { return std::isfinite(x) ? Str(x) : kUndefined; }

// -log10 of a concentration. log10 reads 0 for 0, which would claim 1 mol/L:
// a concentration that is not positive has no p-value.
QString negLog(double concentration) {
  if (!(concentration > 0) || !std::isfinite(concentration)) return kUndefined;
  return num(-Module1::log10(concentration));
}

// log10 of a constant; an absent (zero) constant has no logarithm.
QString logOf(double constant) {
  if (!(constant > 0) || !std::isfinite(constant)) return kUndefined;
  return num(Module1::log10(constant));
}

// The formation constants a series holds, kept inside the constant table and
// the fraction array: another family can leave a count above six in nK.
int constantCount(int series) { return std::clamp(nK(series), 0, std::min(Kf.upper(0), d.upper())); }

// The metal and ligand charges that the activity corrections of series i use.
void chargeLines(int i, Record& out) {
  out.line(QStringLiteral("Metal charge = ") + Str(chargeM(i)));
  out.line(QStringLiteral("Ligand charge = ") + Str(chargeL(i)));
}

// ---- distribution and logarithmic concentration diagrams (11, 12)

void diagram(int kind, Record& out) {
  const QString family = kind == 11 ? QStringLiteral("Metal Ligand Distribution")
                                    : QStringLiteral("Metal Ligand Logarithmic Concentration Diagram");
  const int otherSlots = std::min(6, Kfbtext.upper(0) - 3);
  for (int i = 1; i <= no; ++i) {
    out.line(seriesHeader(family, i));
    out.line(Kftext(0, i));
    if (kind == 12) out.line(QStringLiteral("Total metal, mol/L = ") + num(CM(i)));
    textfileKf(i, out);
    if (iDavies(i) == 1) {
      out.line(QStringLiteral("metal charge = ") + Str(chargeM(i)));
      out.line(QStringLiteral("ligand charge = ") + Str(chargeL(i)));
      activityLines(i, out);
    }
    out.line(Kfbtext(0, i));
    out.line(QStringLiteral("Other formation function = ") + num(F0prime(i)));
    out.line(QStringLiteral("Other ligand, mol/L = ") + Kfbtext(1, i));
    for (int j = 1; j <= otherSlots; ++j)
      if (!Kfbtext(j + 3, i).isEmpty())
        out.line(QStringLiteral("Other Log Kf") + Str(j) + QStringLiteral(" = ") + Kfbtext(j + 3, i));
    if (iDavies(i) == 1) out.line(QStringLiteral("other ligand charge = ") + Kfbtext(11, i));
    out.line(QStringLiteral(" "));
  }
}

// ---- titrations (13, 14, 19)

void titration(Record& out) {
  const int bufferSlots = std::min(6, Kfbtext.upper(0) - 3);
  const int acidSteps = std::min(6, Ka.upper(0));
  for (int i = 1; i <= no; ++i) {
    out.line(seriesHeader(QStringLiteral("Metal Ligand Titration"), i));
    out.line(Kftext(0, i));
    out.line(QStringLiteral("initial metal, mol/L = ") + num(CM(i)));
    out.line(QStringLiteral("ligand titrant, mol/L = ") + num(CL(i)));
    out.line(QStringLiteral("Titrant"));
    textfileKf(i, out);
    if (iDavies(i) == 1) {
      chargeLines(i, out);
      activityLines(i, out);
    }
    out.line(QStringLiteral(" "));

    out.line(QStringLiteral("Buffer pH"));
    out.line(Kfbtext(0, i));
    out.line(QStringLiteral("Buffer Log Ka = ") + Kfbtext(3, i));
    out.line(QStringLiteral("Buffer base form, mol/L = ") + Kfbtext(1, i));
    out.line(QStringLiteral("Buffer acid form, mol/L = ") + Kfbtext(2, i));
    if (iDavies(i) == 1) out.line(QStringLiteral("Buffer ligand charge = ") + Kfbtext(11, i));
    out.line(QStringLiteral("Buffer -log[H+] = ") + negLog(H(i)));
    out.line(QStringLiteral(" "));

    out.line(QStringLiteral("Buffer complexation"));
    out.line(Kfbtext(0, i));
    for (int j = 1; j <= bufferSlots; ++j)
      if (!Kfbtext(j + 3, i).isEmpty())
        out.line(QStringLiteral("Buffer Log Kf") + Str(j) + QStringLiteral(" = ") + Kfbtext(j + 3, i));
    out.line(QStringLiteral("Buffer formation function = ") + num(F0prime(i)));
    out.line(QStringLiteral(" "));

    out.line(QStringLiteral("Titrant acid dissociation"));
    out.line(Katext(0, i));
    for (int j = 1; j <= acidSteps; ++j)
      if (Ka(j, i) > 0)
        out.line(QStringLiteral("Titrant Log Ka") + Str(j) + QStringLiteral(" = ") +
                 logOf(static_cast<double>(Ka(j, i))));
    // The section ends in an empty line of its own instead of a lone blank.
    out.line(QStringLiteral("Fraction full deprotonated = ") + num(aN(i)) + CR);
  }
}

// ---- solve free ligand (15, 16) and fractions at a chosen pL (17, 18)

// The species of the concentration column: ML0, ML1, ML2 ...
QString speciesName(int j) { return QStringLiteral("ML") + Str(j); }

// From the constants to the end of a solve section: the series' values, the
// species at its free ligand L(i), and the ligand balance. resultLine is the
// found or chosen value, written just before the species.
void speciesSection(int i, const QString& resultLine, Record& out) {
  const int n = constantCount(i);
  for (int j = 1; j <= n; ++j)
    out.line(QStringLiteral("Log Kf") + Str(j) + QStringLiteral(" = ") + logOf(Kf(j, i)));
  out.line(QStringLiteral("CM = ") + num(CM(i)));
  out.line(QStringLiteral("pL = ") + negLog(static_cast<double>(L(i))));
  out.line(QStringLiteral("aN = ") + num(aN(i)));
  out.line(QStringLiteral("F0prime = ") + num(F0prime(i)));

  // The fractions with this series' own coefficients (the caller may not
  // have written its activity lines).
  davies(i);
  platform::showLater(delta(L(i), i));

  out.line(QString());
  out.line(resultLine);
  const double metal = static_cast<double>(CM(i));
  for (int j = 0; j <= n; ++j)
    out.line(QStringLiteral("d") + Str(j) + QStringLiteral(" ") + num(d(j)) + QStringLiteral("    ") +
             speciesName(j) + QStringLiteral(" ") + num(metal * d(j)));
  out.line(QStringLiteral("Formation function = ") + num(F0));
  out.line(QStringLiteral("Ligands gained = ") + num(nL(i)));

  // Free ligand in all its protonation forms, [L]/aN: none deprotonated
  // (aN = 0) or a negative [L] leaves it without a value.
  QString total = kUndefined;
  QString uncomplexed = kUndefined;
  if (aN(i) > 0 && L(i) >= 0) {
    const double unbound = static_cast<double>(L(i)) / static_cast<double>(aN(i));
    total = num(unbound + static_cast<double>(CM(i) * nL(i)));
    uncomplexed = num(unbound);
  }
  out.line(QStringLiteral("Total L = ") + total);
  out.line(QStringLiteral("Uncomplexed L = ") + uncomplexed);
  out.line(QStringLiteral("[L] = ") + num(L(i)));
  out.line(QStringLiteral(" "));
}

void solveLigand(Record& out) {
  out.line(QStringLiteral("Solve ligand"));
  // The solver works on the last series drawn and leaves its pL, or a
  // message, in cursor_pos; every section carries that one result.
  const QString result =
      QStringLiteral("Found pL = ") + (cursorHoldsMessage() ? cursor_pos.trimmed() : cursor_pos);
  for (int i = 1; i <= no; ++i) {
    out.line(Kftext(0, i));
    if (iDavies(i) == 1) {
      chargeLines(i, out);
      activityLines(i, out);
    }
    speciesSection(i, result, out);
  }
}

void fractions(Record& out) {
  out.line(QStringLiteral("Solve delta"));
  out.line(name(1));
  const bool corrected = iDavies(1) == 1;
  if (corrected) {
    activityLines(1, out);
    chargeLines(1, out);
  }
  // The chosen value under the caption the species table gives it. A chosen
  // [L] of 0 or less reaches cursor_pos as the log10 stand-in 0, which would
  // read as 1 mol/L.
  const QString caption =
      corrected ? QStringLiteral("Chosen ") + symbol_minus + QStringLiteral("log[L]") : QStringLiteral("Chosen pL");
  QString chosen = cursor_pos;
  if (cursorHoldsMessage())
    chosen = cursor_pos.trimmed();
  else if (!(L(1) > 0) && Val(cursor_pos) == 0)
    chosen = kUndefined;
  speciesSection(1, caption + QStringLiteral(" = ") + chosen, out);
}

}  // namespace

void metalLigandRecord(int kind, Record& out) {
  const KeepCoefficients keepCoefficients;
  out.line(mytitle(1));
  switch (kind) {
    case 11: case 12: diagram(kind, out); break;
    case 13: case 14: case 19: titration(out); break;
    case 15: case 16: solveLigand(out); break;
    case 17: case 18: fractions(out); break;
    default: break;
  }
}

}  // namespace keep
