#include "windows/pourbaix/pourbaixrows.h"

#include <cmath>

#include "platform/numtext.h"
#include "state/module1.h"
#include "windows/common/numbers.h"

namespace pourbaix {

namespace {

enum class Side { Positive, Negative, None };

struct Term {
  QString text;
  Side side = Side::None;
};

// A number written after a backslash is drawn plainly. A number with a
// decimal point and no sign is drawn plainly by the formula text anyway, and
// there the backslash would show: it goes without.
QString plainNumber(const QString& number) {
  const bool signedText = number.startsWith(QLatin1Char('+')) || number.startsWith(QLatin1Char('-'));
  if (number.contains(QLatin1Char('.')) && !signedText) return number;
  return QStringLiteral("\\") + number;
}

// The term of one column: " + name" or " + n name", on the side of its sign.
// `name` is "e-" for the electrons.
Term term(const QString& typed, const QString& name) {
  const double v = platform::Val(typed);
  const QString plus = QStringLiteral(" \\+ ");
  if (v == 1) return {plus + name, Side::Positive};
  if (v == -1) return {plus + name, Side::Negative};
  if (v > 1) return {plus + plainNumber(typed) + QStringLiteral(" ") + name, Side::Positive};
  if (v < -1) {
    // A count beyond the double range (marked in its field) is drawn as
    // typed, less its sign: its value would read INF.
    const QString magnitude = std::isfinite(v) ? platform::Str(-v) : typed.trimmed().mid(1);
    return {plus + plainNumber(magnitude) + QStringLiteral(" ") + name, Side::Negative};
  }
  return {};
}

QString group(const Term (&terms)[3], Side side) {
  QString out;
  for (const Term& t : terms)
    if (t.side == side) out += t.text;
  return out;
}

Coefficients row(const char* a, const char* b, const char* c, const char* e0) {
  return {QString::fromLatin1(a), QString::fromLatin1(b), QString::fromLatin1(c), QString::fromLatin1(e0)};
}


}  // namespace

void storeSeries(int s, const SeriesTexts& texts) {
  using namespace Module1;
  EHtext(0, 0, s) = texts.note;
  for (int i = 0; i <= 9; ++i) {
    EHtext(1, i, s) = texts.names[static_cast<size_t>(i)];
    speciesname(i, s) = texts.names[static_cast<size_t>(i)];
  }
  for (int r = 1; r <= 7; ++r) {
    const Coefficients& c = texts.rows[static_cast<size_t>(r)];
    EHtext(2, r, s) = c.electrons;
    EHtext(3, r, s) = c.master;
    EHtext(4, r, s) = c.e0;
    EHtext(5, r, s) = c.other;
  }
  EHtext(0, 1, s) = texts.emax;
  EHtext(0, 2, s) = texts.emin;
  // A number single precision cannot hold leaves the value it had; its
  // text stays in the record.
  windows::storeTyped(maxy, texts.emax);
  windows::storeTyped(miny, texts.emin);
  nK(s) = 0;
  for (int r = 1; r <= 7; ++r) {
    if (!texts.names[static_cast<size_t>(r)].isEmpty()) nK(s) = r;
    const Coefficients& c = texts.rows[static_cast<size_t>(r)];
    windows::storeTyped(EH(0, r, s), c.e0);
    windows::storeTyped(EH(1, r, s), c.electrons);
    windows::storeTyped(EH(2, r, s), c.master);
    windows::storeTyped(EH(3, r, s), c.other);
  }
}

SeriesTexts storedSeries(int s) {
  using namespace Module1;
  SeriesTexts texts;
  texts.note = EHtext(0, 0, s);
  for (int i = 0; i <= 9; ++i) texts.names[static_cast<size_t>(i)] = EHtext(1, i, s);
  for (int r = 1; r <= 7; ++r)
    texts.rows[static_cast<size_t>(r)] = {EHtext(5, r, s), EHtext(3, r, s), EHtext(2, r, s), EHtext(4, r, s)};
  texts.emax = EHtext(0, 1, s);
  texts.emin = EHtext(0, 2, s);
  return texts;
}

const Example& sulfurExample() {
  static const Example example{QStringLiteral("Sulfur"),
                               QStringLiteral("S(s)"),
                               {QStringLiteral("HSO4-"), QStringLiteral("SO4-2"), QStringLiteral("H2S"),
                                QStringLiteral("HS-"), QStringLiteral("S-2")},
                               {row("4", "-7", "-6", "0.333"), row("4", "-8", "-6", "0.353"),
                                row("0", "2", "2", "0.144"), row("0", "1", "2", "-0.062"), row("0", "0", "2", "-0.444")}};
  return example;
}

const Example& ironExample() {
  static const Example example{QStringLiteral("Iron"),
                               QStringLiteral("Fe(s)"),
                               {QStringLiteral("Fe+2"), QStringLiteral("Fe+3"), QStringLiteral("Fe(OH)2(s)"),
                                QStringLiteral("Fe(OH)3(s)"), QStringLiteral("FeO4-2")},
                               {row("0", "0", "-2", "-.440"), row("0", "0", "-3", "-.0363"),
                                row("2", "-2", "-2", "-0.049"), row("3", "-3", "-3", "0.0547"),
                                row("4", "-8", "-6", "1.08")}};
  return example;
}

SeriesTexts exampleTexts(const Example& example) {
  SeriesTexts texts;
  texts.note = example.name;
  texts.emax = QStringLiteral("2");
  texts.emin = QStringLiteral("-2");
  texts.names[0] = example.element;
  for (size_t r = 0; r < example.rows.size(); ++r) {
    texts.names[r + 1] = example.species[r];
    texts.rows[r + 1] = example.rows[r];
  }
  texts.names[8] = QStringLiteral("H+");
  texts.names[9] = QStringLiteral("H2O");
  return texts;
}

QString composeHalfReaction(const QString& element, const QString& species, const QString& otherName,
                            const QString& masterName, const QString& a, const QString& b, const QString& c) {
  const Term terms[3] = {term(a, otherName), term(b, masterName), term(c, QStringLiteral("e-"))};
  const QString positive = group(terms, Side::Positive);
  const QString negative = group(terms, Side::Negative);
  // The electrons stand with the oxidised form, so the text reads as a
  // reduction.
  if (platform::Val(c) < 0) return species + negative + QStringLiteral(" = ") + element + positive;
  QString out = element + positive;
  if (!species.isEmpty()) out += QStringLiteral(" = ") + species;
  return out + negative;
}

}  // namespace pourbaix
