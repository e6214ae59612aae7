// The Pourbaix diagram (plot type 39): every cell of a grid over pX 0..14
// and the potential range takes the colour of the species that predominates
// at its centre, then the stability lines of water when the master ion is
// H+, then the frame. Drawn from the last series; the x title names the
// master ion of series 1.

#include "plot/pourbaix.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <utility>

#include "chem/text.h"
#include "platform/graphics.h"
#include "plot/display30.h"
#include "plot/frame.h"
#include "state/module1.h"

namespace plot {

namespace {

// RT ln(10) / F at 25 °C, volts.
constexpr double kNernst = 0.05916;
// E° of O2 + 4 H+ + 4 e- = 2 H2O, volts.
constexpr double kOxygen = 1.229;

// The rows of series s as the window stored them. A count left by another
// family (up to 9) or a series out of range reads as far as the arrays go.
int storedCouples(int s, PourbaixCouples& rows) {
  using namespace Module1;
  if (s < 0 || s > nK.upper() || s > EH.upper(2)) return 0;
  const int count = std::clamp(nK(s), 0, std::min(EH.upper(1), kPourbaixRows - 1));
  for (int k = 1; k <= count; ++k)
    rows[static_cast<size_t>(k)] = {EH(0, k, s), EH(1, k, s), EH(2, k, s)};
  return count;
}

// The x title: "p" and the master ion's name up to its charge sign, "pX"
// for a nameless ion.
QString xTitle() {
  using namespace Module1;
  QString name = speciesname.upper(1) >= 1 ? speciesname(8, 1) : QString();
  const int r = cpos(name, QStringLiteral("+-"), 1);
  if (r >= 2) name = name.left(r - 1);
  if (name.isEmpty()) name = QStringLiteral("X");
  return QStringLiteral("p") + name;
}

}  // namespace

bool waterLineInBox(double e0, double Emin, double Emax, double& from, double& to) {
  // E falls with pH: the line enters the box where it comes down through
  // Emax and leaves where it falls below Emin.
  from = std::max(from, (e0 - Emax) / kNernst);
  to = std::min(to, (e0 - Emin) / kNernst);
  return from < to;
}

int pourbaixWinner(const PourbaixCouples& rows, int count, double pX, double E) {
  float best = 0;
  int winner = 0;
  const int last = std::min(count, kPourbaixRows - 1);
  for (int k = 1; k <= last; ++k) {
    const PourbaixCouple& r = rows[static_cast<size_t>(k)];
    const auto f = static_cast<float>(r.electrons * (r.e0 - E) / kNernst - r.master * pX);
    if (f >= best) {
      best = f;
      winner = k;
    }
  }
  return winner;
}

PourbaixGrid pourbaixGrid(int ires, float miny, float maxy) {
  PourbaixGrid grid;
  const int a = 40 * ires + 40;
  grid.nx = a / 14;
  grid.columns = 14 * grid.nx;
  const double range = static_cast<double>(maxy) - miny;
  if (!(range > 0) || !std::isfinite(range)) return grid;
  grid.ny = std::trunc(a / range);
  // Rows from miny * ny + 1 up to maxy * ny in steps of 1; counted here so
  // that the loop stays bounded whatever the range.
  if (grid.ny > 0) grid.rows = static_cast<int>(std::min(std::floor(range * grid.ny), static_cast<double>(a)));
  return grid;
}

void pourbaixPlot(platform::Graphics& g) {
  using namespace Module1;
  ibord = 5;
  if (maxy == miny) {
    maxy = 1.5f;
    miny = -1.5f;
  }
  // E max typed below E min: the diagram runs between the two limits.
  if (maxy < miny) std::swap(maxy, miny);
  minx = 0;
  maxx = 14;

  PourbaixCouples rows{};
  const int count = storedCouples(no, rows);
  const PourbaixGrid grid = pourbaixGrid(ires, miny, maxy);
  const double range = static_cast<double>(maxy) - miny;

  if (grid.rows > 0 && grid.nx > 0) {
    const double cellWidth = (1.0 / grid.nx) / (maxx - minx) * (canvaswidth - static_cast<double>(bord) * ibord) + 1;
    const double cellHeight = (1.0 / grid.ny) / range * (canvasheight - 3.0 * bord);
    const double first = static_cast<double>(miny) * grid.ny + 1;
    const auto top = [&](double y) { return yh(static_cast<float>(1 - (y / grid.ny - miny) / range)); };
    // Each column bottom to top; a run of cells of one colour is filled as
    // one rectangle, which covers the same pixels as its cells would.
    for (int x = 0; x < grid.columns; ++x) {
      const double pX = (x + 0.5) / grid.nx;
      const float left = xw(static_cast<float>((static_cast<double>(x) / grid.nx) / (maxx - minx)));
      int runStart = 0;
      int runWinner = -1;
      const auto fillRun = [&](int end) {
        // From the top of the run's highest cell to the bottom of its lowest,
        // one pixel more, as the lowest cell alone would reach.
        const double yTop = top(first + (end - 1));
        const double bottom = top(first + runStart) + cellHeight + 1;
        g.setDrawingColor(kolorAt(runWinner));
        g.fillRectangle(left, yTop, cellWidth, bottom - yTop);
      };
      for (int k = 0; k < grid.rows; ++k) {
        const double y = first + k;
        const int w = pourbaixWinner(rows, count, pX, (y - 0.5) / grid.ny);
        if (w != runWinner) {
          if (runWinner >= 0) fillRun(k);
          runStart = k;
          runWinner = w;
        }
      }
      if (runWinner >= 0) fillRun(grid.rows);
    }
  }

  const int s = no;
  const QString master = s >= 0 && s <= speciesname.upper(1) ? speciesname(8, s) : QString();
  if (master.compare(QStringLiteral("H+"), Qt::CaseInsensitive) == 0 && range > 0 && std::isfinite(range)) {
    g.setDrawingColor(platform::RGB(1, 1, 1));
    const auto at = [](double E) { return yh(static_cast<float>((E - maxy) / (miny - maxy))); };
    const auto across = [](double pH) { return xw(static_cast<float>((pH - minx) / (maxx - minx))); };
    // Only the part of each line inside the box: with a narrow E range the
    // whole line would run over the axis labels and the frame.
    for (const double e0 : {0.0, kOxygen}) {
      double from = minx;
      double to = maxx;
      if (!waterLineInBox(e0, miny, maxy, from, to)) continue;
      g.drawLine(from == minx ? xw(0) : across(from), at(e0 - kNernst * from),
                 to == maxx ? xw(1) : across(to), at(e0 - kNernst * to));
    }
  }

  axes(g, xTitle(), QStringLiteral("Volts"), minx, maxx, miny, maxy, QString());
}

}  // namespace plot
