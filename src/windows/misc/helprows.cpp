#include "windows/misc/helprows.h"

#include <utility>

#include "platform/graphics.h"

namespace help {

Types::Types(std::initializer_list<int> types) {
  for (int t : types)
    if (t >= 0 && t < 64) bits_ |= std::uint64_t{1} << t;
}

Types Types::range(int first, int last) {
  Types r;
  for (int t = first; t <= last; ++t)
    if (t >= 0 && t < 64) r.bits_ |= std::uint64_t{1} << t;
  return r;
}

bool Types::contains(int itype) const {
  if (itype < 0 || itype >= 64) return false;
  return (bits_ >> itype) & 1U;
}

namespace {
Piece make(Lift lift, const QString& s, const QString& after) {
  Piece p;
  p.lift = lift;
  p.text = s;
  p.after = after;
  return p;
}
}  // namespace

Piece text(const QString& s) { return make(Lift::Base, s, QString()); }
Piece at(const QString& s, const QString& after) { return make(Lift::Base, s, after); }
Piece sub(const QString& s, const QString& after) { return make(Lift::Sub, s, after); }
Piece sup(const QString& s, const QString& after) { return make(Lift::Sup, s, after); }
Piece numerator(const QString& s, const QString& after) {
  return make(Lift::Numerator, s, after);
}
Piece denominator(const QString& s, const QString& after) {
  return make(Lift::Denominator, s, after);
}
Piece denomSup(const QString& s, const QString& after) { return make(Lift::DenomSup, s, after); }
Piece pitchFifth(const QString& s, const QString& after) {
  return make(Lift::PitchFifth, s, after);
}
Piece bar(const QString& from, const QString& to) { return make(Lift::Bar, to, from); }
Piece italic(Piece p) {
  p.italic = true;
  return p;
}

std::vector<Piece> formula(const QString& markup) {
  std::vector<Piece> pieces;
  QString rendered;  // the text drawn so far, marks removed
  QString plain;     // the pending run of baseline characters
  const auto flush = [&] {
    if (plain.isEmpty()) return;
    pieces.push_back(make(Lift::Base, plain, rendered));
    rendered += plain;
    plain.clear();
  };
  for (qsizetype i = 0; i < markup.size(); ++i) {
    const QChar c = markup.at(i);
    if ((c == u'_' || c == u'^') && i + 1 < markup.size() && markup.at(i + 1) == u'{') {
      const qsizetype close = markup.indexOf(u'}', i + 2);
      if (close >= 0) {
        flush();
        const QString inner = markup.mid(i + 2, close - i - 2);
        pieces.push_back(make(c == u'_' ? Lift::Sub : Lift::Sup, inner, rendered));
        rendered += inner;
        i = close;
        continue;
      }
    }
    plain += c;
  }
  flush();
  return pieces;
}

Row line(double step, int x, Types types, Style style, const QString& s) {
  Row r;
  r.line = step;
  r.x = x;
  r.types = types;
  r.style = style;
  r.pieces.push_back(text(s));
  return r;
}

Row row(double step, int x, Types types, std::vector<Piece> pieces) {
  Row r;
  r.line = step;
  r.x = x;
  r.types = types;
  r.pieces = std::move(pieces);
  return r;
}

Row row(double step, int x, Types types, std::initializer_list<Piece> pieces) {
  return row(step, x, types, std::vector<Piece>(pieces));
}

Row first(double position, int x, std::vector<Piece> pieces) {
  Row r = row(position, x, Types(), std::move(pieces));
  r.absolute = true;
  return r;
}

Row gap(double step) {
  Row r;
  r.line = step;
  return r;
}

namespace {
void drawPiece(platform::Graphics& g, const Piece& p, double x, double y, int P, double k) {
  const bool wasItalic = g.italic();
  if (p.italic && !wasItalic) g.setItalic(true);
  const double th = g.textHeight();
  const double left = x + (p.after.isEmpty() ? 0.0 : g.textWidth(p.after));
  switch (p.lift) {
    case Lift::Base: g.drawText(p.text, left, y); break;
    case Lift::Sub: g.drawText(p.text, left, y + th / 4); break;
    case Lift::Sup: g.drawText(p.text, left, y - th / 4); break;
    case Lift::Numerator: g.drawText(p.text, left, y - th / 2); break;
    case Lift::Denominator: g.drawText(p.text, left, y + th / 2); break;
    case Lift::DenomSup: g.drawText(p.text, left, y + 0.3 * th); break;
    case Lift::PitchFifth: g.drawText(p.text, left, (k + 0.2) * P + 16); break;
    case Lift::Bar: {
      const double yb = y - 0.3 * th;
      g.drawLine(left, yb, x + g.textWidth(p.text), yb);
      break;
    }
  }
  if (p.italic && !wasItalic) g.setItalic(false);
}
}  // namespace

void drawRows(platform::Graphics& g, int itype, const Rows& rows, double& k, int P) {
  for (const Row& r : rows) {
    if (!r.types.empty() && !r.types.contains(itype)) continue;
    k = r.absolute ? r.line : k + r.line;
    if (r.pieces.empty()) continue;
    const double y = k * P + 16;
    if (r.style == Style::Italic) g.setItalic(true);
    if (r.style == Style::Bold) g.setBold(true);
    for (const Piece& p : r.pieces) drawPiece(g, p, r.x, y, P, k);
    if (r.style == Style::Italic) g.setItalic(false);
    if (r.style == Style::Bold) g.setBold(false);
  }
}

}  // namespace help
