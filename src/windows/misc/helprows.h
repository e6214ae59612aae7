#pragma once
// The row layout the help pages are written in. A page is a list of rows;
// each row sits on a baseline k * P + 16 (P the line pitch, k the running
// line position in pitches) and is drawn as pieces that start at the row's
// left edge plus the measured width of a "measuring text" (normally the
// row's text before the piece), so subscripts, superscripts and fractions
// line up with whatever font the window draws in.

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace platform {
class Graphics;
}

namespace help {

// Vertical placement of a piece relative to its row's baseline (TH is the
// text height reported just before the piece is drawn, P the line pitch).
enum class Lift {
  Base,        // on the baseline
  Sub,         // TH/4 below
  Sup,         // TH/4 above
  Numerator,   // TH/2 above
  Denominator, // TH/2 below
  DenomSup,    // 0.3 TH below: a superscript inside a lowered denominator
  PitchFifth,  // P/5 below
  Bar,         // a fraction bar: a line 0.3 TH above the baseline
};

struct Piece {
  Lift lift = Lift::Base;
  QString text;   // for a bar: the measuring text of its right end
  QString after;  // measuring text: the piece (or bar) starts at x + width(after)
  bool italic = false;
};

enum class Style { Plain, Italic, Bold };

// Set of plot types a row is drawn for; empty means every type of the page.
class Types {
 public:
  constexpr Types() = default;
  Types(std::initializer_list<int> types);
  static Types range(int first, int last);
  bool empty() const { return bits_ == 0; }
  bool contains(int itype) const;

 private:
  std::uint64_t bits_ = 0;
};

struct Row {
  double line = 0;        // step added to the running position before the row
  bool absolute = false;  // line is the position itself
  int x = 0;              // left edge (pixels)
  Types types;
  Style style = Style::Plain;
  std::vector<Piece> pieces;  // none: the row only advances the position
};

using Rows = std::vector<Row>;

// Piece builders.
Piece text(const QString& s);                       // the row's stored text at its left edge
Piece at(const QString& s, const QString& after);   // on the baseline
Piece sub(const QString& s, const QString& after);
Piece sup(const QString& s, const QString& after);
Piece numerator(const QString& s, const QString& after);
Piece denominator(const QString& s, const QString& after);
Piece denomSup(const QString& s, const QString& after);
Piece pitchFifth(const QString& s, const QString& after);
Piece bar(const QString& from, const QString& to);
Piece italic(Piece p);

// Pieces of a formula written with _{...} (subscript) and ^{...}
// (superscript); every piece is measured by the rendered text before it.
std::vector<Piece> formula(const QString& markup);

// Rows builders: a whole-line row, and a row of pieces.
Row line(double step, int x, Types types, Style style, const QString& s);
Row row(double step, int x, Types types, std::vector<Piece> pieces);
Row row(double step, int x, Types types, std::initializer_list<Piece> pieces);
// The first row of a page, at an absolute position.
Row first(double position, int x, std::vector<Piece> pieces);
// A row that draws nothing and only moves the running position on.
Row gap(double step);

// Draws the rows shown for itype, starting from (and updating) the running
// position k; P is the line pitch in pixels. Leaves italic and bold off.
void drawRows(platform::Graphics& g, int itype, const Rows& rows, double& k, int P);

}  // namespace help
