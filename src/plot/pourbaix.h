#pragma once
// The predominance computation of the Pourbaix (E versus pX) diagram, apart
// from its drawing, so that the chemistry can be checked without a canvas.

#include <array>

namespace plot {

// One half reaction: element + a other + b master ion + c e- = species, E0.
// Row 0 is the element itself and holds zeros.
struct PourbaixCouple {
  double e0 = 0;         // standard reduction potential, V
  double electrons = 0;  // c
  double master = 0;     // b
};

// The rows a diagram can hold: the element and species 1..7.
constexpr int kPourbaixRows = 8;
using PourbaixCouples = std::array<PourbaixCouple, kPourbaixRows>;

// The row that predominates at (pX, E) among rows 0..count: the largest
// log10([species]/[element]) = c (E0 - E) / 0.05916 - b pX, computed in
// double and kept in single precision; a tie goes to the later row, and the
// element (0) stays where every species is below it. Rows whose value is not
// a number never win.
int pourbaixWinner(const PourbaixCouples& rows, int count, double pX, double E);

// A stability line of water, E = e0 - 0.05916 pH, cut to the potentials
// Emin..Emax: narrows the pH range from..to to the part where the line lies
// between them; false when no part of that range does.
bool waterLineInBox(double e0, double Emin, double Emax, double& from, double& to);

// The cell grid: a = 40 ires + 40 cells across the pX range 0..14 and
// across one volt; nx cells per pX unit, ny per volt (0 when the range is
// wider than a volts), and the number of cell rows between miny and maxy.
struct PourbaixGrid {
  int nx = 0;
  double ny = 0;
  int columns = 0;
  int rows = 0;
};
PourbaixGrid pourbaixGrid(int ires, float miny, float maxy);

}  // namespace plot
