// Formula text: chemical formulas with lowered digits and raised charges,
// and the captions of the constant fields of the input windows.

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "chem/text.h"
#include "platform/graphics.h"
#include "platform/numtext.h"
#include "plot/frame.h"

namespace Module1 {

namespace {

const QString kShifted = QStringLiteral("+-0123456789");

// Draws one field character by character: digits and signs before the
// charge sign a quarter text height low, those from the sign on a quarter
// high, everything else on the baseline.
void drawFormulaField(platform::Graphics& g, const QString& field, double x, double y,
                      double quarter) {
  // The charge sign: the first "+", or the first "-" when there is no "+".
  const int r = cpos(field, QStringLiteral("+-"), 1);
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
    g.drawText(ch, x + g.textWidth(field.left(i)), y + dy);
    i += len;
  }
}

}  // namespace

void subscript(platform::Graphics& g, const QString& text, float x, float y) {
  if (text.isEmpty()) return;
  if (text.startsWith(QLatin1Char(':'))) {
    g.drawText(text.mid(1), x, y);
    return;
  }
  const double quarter = g.textHeight() / 4.0;
  // Each field starts after the fields already drawn, each followed by one
  // blank; a shortened backslash field counts as drawn.
  QString drawn;
  for (const QString& field : text.split(QLatin1Char(' '))) {
    const double fx = x + g.textWidth(drawn);
    const bool hasSign = field.contains(QLatin1Char('+')) || field.contains(QLatin1Char('-'));
    QString shown = field;
    if (field.contains(QLatin1Char('.')) && !hasSign) {
      g.drawText(field, fx, y);  // a number such as a volume or a constant
    } else if (field.contains(QLatin1Char('\\'))) {
      shown = field.mid(1);  // an escaped text: "\+" is a plain plus
      g.drawText(shown, fx, y);
    } else {
      drawFormulaField(g, field, fx, y, quarter);
    }
    drawn += shown + QLatin1Char(' ');
  }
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
