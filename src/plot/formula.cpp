// Formula text: chemical formulas with lowered digits and raised charges,
// and the captions of the constant fields of the input windows.

#include <QStringList>
#include <vector>
#include <algorithm>
#include <cmath>

#include "chem/text.h"
#include "platform/graphics.h"
#include "platform/numtext.h"
#include "plot/frame.h"

namespace Module1 {

namespace {

const QString kShifted = QStringLiteral("+-0123456789");

// One text of a laid-out formula: it starts at `at` right of the field's
// left end, which is `field` right of the formula's; `dy` lowers it.
struct Piece {
  QString text;
  double field;
  double at;
  double dy;
};

// Lays one field out character by character: digits and signs before the
// charge sign a quarter text height low, those from the sign on a quarter
// high, everything else on the baseline. Each character starts where the
// field's beginning before it ends, all measured in one pass.
void layoutFormulaField(const platform::Graphics& g, const QString& field, double fieldX,
                        double quarter, std::vector<Piece>& out) {
  // The charge sign: the first "+", or the first "-" when there is no "+".
  const int r = cpos(field, QStringLiteral("+-"), 1);
  const std::vector<double> widths = g.prefixWidths(field);
  qsizetype i = 0;
  while (i < field.size()) {
    // Keep a surrogate pair together, so a character outside the basic
    // plane is drawn whole.
    const qsizetype len = (field.at(i).isHighSurrogate() && i + 1 < field.size()) ? 2 : 1;
    const QString ch = field.mid(i, len);
    double dy = 0;
    if (len == 1 && kShifted.contains(ch.at(0))) {
      const bool beforeSign = r == 0 || i + 1 < r;
      dy = beforeSign ? quarter : -quarter;
    }
    out.push_back({ch, fieldX, widths[static_cast<size_t>(i)], dy});
    i += len;
  }
}

// The texts subscript draws, in drawing order, placed from its left end and
// baseline.
std::vector<Piece> layoutFormula(const platform::Graphics& g, const QString& text) {
  std::vector<Piece> out;
  if (text.isEmpty()) return out;
  if (text.startsWith(QLatin1Char(':'))) {
    out.push_back({text.mid(1), 0, 0, 0});
    return out;
  }
  enum class Kind { Number, Escaped, Formula };
  struct Field {
    QString shown;
    Kind kind;
    qsizetype start;  // in the line drawn
  };
  // Each field starts after the fields already drawn, each followed by one
  // blank; a shortened backslash field counts as drawn.
  std::vector<Field> fields;
  QString drawn;
  for (const QString& field : text.split(QLatin1Char(' '))) {
    const bool hasSign = field.contains(QLatin1Char('+')) || field.contains(QLatin1Char('-'));
    if (field.contains(QLatin1Char('.')) && !hasSign)
      fields.push_back({field, Kind::Number, drawn.size()});  // a volume or a constant
    else if (field.contains(QLatin1Char('\\')))
      fields.push_back({field.mid(1), Kind::Escaped, drawn.size()});  // "\+" is a plain plus
    else
      fields.push_back({field, Kind::Formula, drawn.size()});
    drawn += fields.back().shown + QLatin1Char(' ');
  }
  const std::vector<double> starts = g.prefixWidths(drawn);
  const double quarter = g.textHeight() / 4.0;
  for (const Field& f : fields) {
    const double fx = starts[static_cast<size_t>(f.start)];
    if (f.kind == Kind::Formula) layoutFormulaField(g, f.shown, fx, quarter, out);
    else if (!f.shown.isEmpty()) out.push_back({f.shown, fx, 0, 0});
  }
  return out;
}

}  // namespace

void subscript(platform::Graphics& g, const QString& text, float x, float y) {
  for (const Piece& piece : layoutFormula(g, text))
    g.drawText(piece.text, x + piece.field + piece.at, y + piece.dy);
}

double formulaWidth(const platform::Graphics& g, const QString& text) {
  double right = 0;
  for (const Piece& piece : layoutFormula(g, text))
    right = std::max(right, piece.field + piece.at + g.textWidth(piece.text));
  return right;
}

void label(platform::Graphics& g, const QString& name1, int count1, const QString& name2,
           int count2, int logflag) {
  const QString prefix = logflag == 1 ? QStringLiteral("Log ") : QString();
  const int T = static_cast<int>(std::trunc(g.textHeight()));
  const bool wasBold = g.bold();

  // One caption: prefix and first letter, the second letter 3 pixels lower,
  // then the rest with the row number, which subscript lowers.
  auto caption = [&](const QString& text, const QString& number, int row) {
    const float y = static_cast<float>(T + 35 * row);
    const QString head = prefix + text.left(1);
    subscript(g, head, 15, y);
    subscript(g, text.mid(1, 1), static_cast<float>(15 + g.textWidth(head)), y + 3);
    subscript(g, text.mid(2) + number,
              static_cast<float>(15 + g.textWidth(prefix + text.left(2))), y);
  };
  // A set of count rows from firstRow on: one bold caption without a number
  // when count is 1, else numbered captions 1..count.
  auto captions = [&](const QString& text, int count, int firstRow) {
    if (text.isEmpty()) return;
    if (count == 1) {
      g.setBold(true);
      caption(text, QString(), firstRow);
      g.setBold(wasBold);
      return;
    }
    for (int k = 1; k <= count; ++k) caption(text, platform::Str(k), firstRow + k - 1);
  };

  captions(name1, count1, 1);
  captions(name2, count2, 1 + std::max(count1, 0));
}

}  // namespace Module1
