// The Pourbaix diagram: the predominance rule against boundaries a chemist
// can check, the grid, and what the renderer draws (cells, water lines,
// x title, legend) for the iron and sulfur examples.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/graphics.h"
#include "platform/numtext.h"
#include "plot/display30.h"
#include "plot/frame.h"
#include "plot/metrics.h"
#include "plot/pourbaix.h"
#include "state/module1.h"
#include "support/fixture.h"
#include "support/picture.h"
#include "support/renderer.h"
#include "support/trace.h"
#include "windows/pourbaix/pourbaixrows.h"

using namespace Module1;
using platform::DrawKind;
using platform::DrawOp;
using plot::PourbaixCouples;
using plot::pourbaixWinner;

namespace {

// The couples of an example as the window stores them.
PourbaixCouples couplesOf(const pourbaix::Example& e) {
  PourbaixCouples rows{};
  for (size_t k = 0; k < e.rows.size(); ++k)
    rows[k + 1] = {platform::Val(e.rows[k].e0), platform::Val(e.rows[k].electrons), platform::Val(e.rows[k].master)};
  return rows;
}

// Series 1 as the window stores an example.
void storeExample(const pourbaix::Example& e) { pourbaix::storeSeries(1, pourbaix::exampleTexts(e)); }

TEST(PourbaixWinner, IronBoundariesAreTheTextbookOnes) {
  const PourbaixCouples iron = couplesOf(pourbaix::ironExample());
  enum { Fe, Fe2, Fe3, FeOH2, FeOH3, FeO4 };
  struct Case {
    double pH, E;
    int winner;
    const char* what;
  };
  const Case cases[] = {
      {0.5, -0.45, Fe, "metallic iron below -0.44 V"},
      {0.5, -0.43, Fe2, "Fe2+ above -0.44 V"},
      {1.0, 0.765, Fe2, "just below the Fe3+/Fe2+ line at 0.771 V"},
      {1.0, 0.777, Fe3, "just above it"},
      {0.2, 0.777, Fe3, "the Fe3+/Fe2+ line does not move with pH"},
      {1.50, 1.0, Fe3, "Fe3+ below pH 1.54"},
      {1.58, 1.0, FeOH3, "Fe(OH)3(s) above pH 1.54"},
      {12.0, -0.9, Fe, "iron again at high pH, low E"},
      {6.0, 1.8, FeO4, "ferrate at the top"},
  };
  for (const Case& c : cases) EXPECT_EQ(pourbaixWinner(iron, 5, c.pH, c.E), c.winner) << c.what;
}

TEST(PourbaixWinner, SulfurBoundaries) {
  const PourbaixCouples sulfur = couplesOf(pourbaix::sulfurExample());
  enum { S, HSO4, SO4, H2S, HS, S2 };
  // The S/H2S line falls 59.16 mV per pH unit from 0.144 V.
  for (const double pH : {0.0, 2.0, 4.0}) {
    const double line = 0.144 - 0.05916 * pH;
    EXPECT_EQ(pourbaixWinner(sulfur, 5, pH, line - 0.003), H2S) << pH;
    EXPECT_EQ(pourbaixWinner(sulfur, 5, pH, line + 0.003), S) << pH;
  }
  // H2S gives way to HS- at pH 6.96, the first pKa of H2S, at any E below.
  for (const double E : {-0.3, -0.4}) {
    EXPECT_EQ(pourbaixWinner(sulfur, 5, 6.93, E), H2S) << E;
    EXPECT_EQ(pourbaixWinner(sulfur, 5, 6.99, E), HS) << E;
  }
  EXPECT_EQ(pourbaixWinner(sulfur, 5, 1.0, 1.0), HSO4);
  EXPECT_EQ(pourbaixWinner(sulfur, 5, 3.0, 1.0), SO4);
}

TEST(PourbaixWinner, TiesCountsAndValuesWithoutANumber) {
  PourbaixCouples rows{};
  rows[1] = {0.5, 1, 0};
  rows[2] = {0.5, 1, 0};  // the same couple again: the later row takes the tie
  EXPECT_EQ(pourbaixWinner(rows, 2, 7, 0), 2);
  // Where every species is below the element, the element stays.
  EXPECT_EQ(pourbaixWinner(rows, 2, 7, 1.0), 0);
  // Exactly on the line (f = 0) the species takes the cell from the element.
  EXPECT_EQ(pourbaixWinner(rows, 1, 7, 0.5), 1);
  // A count beyond the rows reads only the rows there are.
  EXPECT_EQ(pourbaixWinner(rows, 9, 7, 0), 2);
  rows[2].e0 = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(pourbaixWinner(rows, 2, 7, 0), 1);
}

TEST(PourbaixGrid, CellsFollowResolutionAndRange) {
  struct Case {
    int ires;
    float miny, maxy;
    int nx;
    double ny;
    int columns, rows;
  };
  const Case cases[] = {
      {1, -2, 2, 5, 20, 70, 80},     // the default: 70 by 80 cells
      {4, -2, 2, 14, 50, 196, 200},  // the highest resolution
      {0, -2, 2, 2, 10, 28, 40},
      {1, -1.5f, 1.5f, 5, 26, 70, 78},
      {1, -100, 100, 5, 0, 70, 0},  // wider than a volts: no cell
      {1, 1, 1, 5, 0, 70, 0},
      {1, 2, -2, 5, 0, 70, 0},
  };
  for (const Case& c : cases) {
    const plot::PourbaixGrid g = plot::pourbaixGrid(c.ires, c.miny, c.maxy);
    EXPECT_EQ(g.nx, c.nx) << c.ires << " " << c.maxy;
    EXPECT_EQ(g.ny, c.ny) << c.ires << " " << c.maxy;
    EXPECT_EQ(g.columns, c.columns) << c.ires << " " << c.maxy;
    EXPECT_EQ(g.rows, c.rows) << c.ires << " " << c.maxy;
  }
}

// ---------------------------------------------------------------- drawing

class PourbaixPlot : public testing_support::RendererTest {
 protected:
  void SetUp() override {
    RendererTest::SetUp();
    itype = 39;
    no = 1;
    no2 = 1;
  }
  static std::vector<DrawOp> draw() {
    std::vector<DrawOp> ops = record(displayPourbaix);
    ibord = 5;  // the diagram's box, for the coordinates the tests compute
    return ops;
  }
  // The canvas y of potential E in the drawn range.
  static double yOf(double E) { return yh(static_cast<float>((E - maxy) / (miny - maxy))); }
  // Is a line drawn from the box's left edge at potential e0 to its right
  // edge at e14?
  static bool hasLine(const std::vector<DrawOp>& ops, double e0, double e14) {
    for (const DrawOp& o : ofKind(ops, DrawKind::Line))
      if (std::fabs(o.x1 - xw(0)) < 0.01 && std::fabs(o.x2 - xw(1)) < 0.01 && std::fabs(o.y1 - yOf(e0)) < 0.01 &&
          std::fabs(o.y2 - yOf(e14)) < 0.01)
        return true;
    return false;
  }
  // The colour of the cell fill that covers canvas point (x, y), the last
  // one drawn there.
  static platform::Color cellAt(const std::vector<DrawOp>& ops, double x, double y) {
    platform::Color c{255, 255, 255};
    for (const DrawOp& o : ofKind(ops, DrawKind::Rect))
      if (x >= o.x1 && x < o.x1 + o.x2 && y >= o.y1 && y < o.y1 + o.y2) c = o.color;
    return c;
  }
  static double xOf(double pH) { return xw(static_cast<float>(pH / 14)); }
};

TEST_F(PourbaixPlot, IronDiagramRegionsWaterLinesAndTitle) {
  storeExample(pourbaix::ironExample());
  maxy = 2;
  miny = -2;
  testing_support::TraceLines trace;
  const std::vector<DrawOp> ops = draw();
  // Cells in the colour of the row that predominates at their centre.
  EXPECT_EQ(cellAt(ops, xOf(1), yOf(-0.6)), kolorAt(0));
  EXPECT_EQ(cellAt(ops, xOf(1), yOf(0.0)), kolorAt(1));
  EXPECT_EQ(cellAt(ops, xOf(1), yOf(1.0)), kolorAt(2));
  EXPECT_EQ(cellAt(ops, xOf(4), yOf(1.0)), kolorAt(4));
  EXPECT_EQ(cellAt(ops, xOf(7), yOf(1.9)), kolorAt(5));
  // Water is stable between 1.229 V and 0 V at pH 0, 0.401 V and -0.828 V
  // at pH 14.
  EXPECT_TRUE(hasLine(ops, 1.229, 1.229 - 0.05916 * 14));
  EXPECT_TRUE(hasLine(ops, 0, -0.05916 * 14));
  EXPECT_NEAR(1.229 - 0.05916 * 14, 0.401, 0.001);
  EXPECT_TRUE(trace.lines().contains(QStringLiteral("Tracking on: Module1.axes, pH, Volts, 0, 14, -2, 2, ")))
      << trace.lines().join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(ofKind(ops, DrawKind::NonFinite).empty());
}

TEST_F(PourbaixPlot, OtherMasterIonsDrawNoWaterLinesAndNameTheAxis) {
  struct Case {
    const char* master;
    const char* title;
    bool water;
  };
  const Case cases[] = {{"h+", "ph", true}, {"OH-", "pOH", false}, {"", "pX", false}, {"Cl-", "pCl", false}};
  for (const Case& c : cases) {
    restart();
    storeExample(pourbaix::sulfurExample());
    speciesname(8, 1) = QString::fromLatin1(c.master);
    maxy = 2;
    miny = -2;
    testing_support::TraceLines trace;
    const std::vector<DrawOp> ops = draw();
    EXPECT_EQ(hasLine(ops, 1.229, 1.229 - 0.05916 * 14), c.water) << c.master;
    EXPECT_EQ(hasLine(ops, 0, -0.05916 * 14), c.water) << c.master;
    const QString axesLine = QStringLiteral("Tracking on: Module1.axes, ") + QLatin1String(c.title) +
                             QStringLiteral(", Volts, 0, 14, -2, 2, ");
    EXPECT_TRUE(trace.lines().contains(axesLine)) << c.master;
  }
}

// The water lines E = 1.229 - 0.05916 pH (oxygen) and E = -0.05916 pH
// (hydrogen) only where they pass through the box: with a narrow E range
// they enter and leave it through its top and bottom edges, never running
// over the axis labels and the frame.
TEST_F(PourbaixPlot, WaterLinesStayInsideTheBox) {
  struct Case {
    double miny, maxy;
    // pH where each line enters and leaves the box; from > to: not drawn.
    double oxygenFrom, oxygenTo, hydrogenFrom, hydrogenTo;
  };
  const Case cases[] = {
      // 1.229 - 0.05916 pH = 1.0 at pH 3.871, = 0.5 at pH 12.32; hydrogen below.
      {0.5, 1.0, 3.871, 12.322, 1, 0},
      // -0.05916 pH = -0.5 at pH 8.452; oxygen above at every pH.
      {-0.5, 0.3, 1, 0, 0, 8.452},
      // Both whole, from pH 0 to 14.
      {-2, 2, 0, 14, 0, 14},
  };
  for (const Case& c : cases) {
    storeExample(pourbaix::ironExample());
    miny = static_cast<float>(c.miny);
    maxy = static_cast<float>(c.maxy);
    const std::vector<DrawOp> ops = draw();
    // Every line (frame, ticks, water) within the box.
    for (const DrawOp& o : ofKind(ops, DrawKind::Line)) {
      EXPECT_GE(std::min(o.x1, o.x2), xw(0) - 1e-3) << c.miny << ".." << c.maxy;
      EXPECT_LE(std::max(o.x1, o.x2), xw(1) + 1e-3) << c.miny << ".." << c.maxy;
      EXPECT_GE(std::min(o.y1, o.y2), yh(0) - 1e-3) << c.miny << ".." << c.maxy;
      EXPECT_LE(std::max(o.y1, o.y2), yh(1) + 1e-3) << c.miny << ".." << c.maxy;
    }
    // Each water line from where it enters to where it leaves, on the line.
    auto pHOf = [](double x) { return (x - xw(0)) / (xw(1) - xw(0)) * 14; };
    auto drawn = [&](double e0, double from, double to) {
      for (const DrawOp& o : ofKind(ops, DrawKind::Line)) {
        const double a = pHOf(o.x1), b = pHOf(o.x2);
        if (std::fabs(a - from) < 0.002 && std::fabs(b - to) < 0.002 &&
            std::fabs(o.y1 - yOf(e0 - 0.05916 * a)) < 0.05 && std::fabs(o.y2 - yOf(e0 - 0.05916 * b)) < 0.05)
          return true;
      }
      return false;
    };
    if (c.oxygenFrom < c.oxygenTo) {
      EXPECT_TRUE(drawn(1.229, c.oxygenFrom, c.oxygenTo)) << c.miny << ".." << c.maxy;
    }
    if (c.hydrogenFrom < c.hydrogenTo) {
      EXPECT_TRUE(drawn(0, c.hydrogenFrom, c.hydrogenTo)) << c.miny << ".." << c.maxy;
    }
    // Frame (4 sides) plus the water lines that cross the box.
    const size_t water = (c.oxygenFrom < c.oxygenTo) + (c.hydrogenFrom < c.hydrogenTo);
    size_t longLines = 0;
    for (const DrawOp& o : ofKind(ops, DrawKind::Line))
      longLines += std::hypot(o.x2 - o.x1, o.y2 - o.y1) > 30;
    EXPECT_EQ(longLines, 4 + water) << c.miny << ".." << c.maxy;
  }
}

// A person can look at it: the iron diagram over 0.5..1.0 V, the oxygen
// line crossing the box from its top edge to its bottom edge.
TEST_F(PourbaixPlot, PictureWithANarrowPotentialRange) {
  storeExample(pourbaix::ironExample());
  miny = 0.5f;
  maxy = 1.0f;
  platform::Picture picture(canvaswidth, canvasheight);
  displayPourbaix(picture.graphics());
  ibord = 5;
  picture.finish();
  EXPECT_TRUE(picture.savePng(testing_support::outputDir() + "/pourbaix_iron_narrow_range.png"));
}

TEST_F(PourbaixPlot, EqualAndReversedRangesAreWrittenBack) {
  storeExample(pourbaix::ironExample());
  struct Case {
    float maxy, miny, drawnMax, drawnMin;
  };
  const Case cases[] = {{0, 0, 1.5f, -1.5f}, {0.7f, 0.7f, 1.5f, -1.5f}, {-1, 1, 1, -1}};
  for (const Case& c : cases) {
    maxy = c.maxy;
    miny = c.miny;
    const std::vector<DrawOp> ops = draw();
    EXPECT_EQ(maxy, c.drawnMax);
    EXPECT_EQ(miny, c.drawnMin);
    EXPECT_FALSE(ofKind(ops, DrawKind::Rect).empty()) << "cells drawn for " << c.maxy << " " << c.miny;
    EXPECT_TRUE(ofKind(ops, DrawKind::NonFinite).empty());
  }
}

TEST_F(PourbaixPlot, StaleCountsAndSeriesAreReadSafely) {
  storeExample(pourbaix::ironExample());
  maxy = 2;
  miny = -2;
  // A family that counts to nine left its count in the series.
  nK(1) = 9;
  speciesname(8, 1) = QStringLiteral("H+");
  speciesname(9, 1) = QStringLiteral("H2O");
  std::vector<DrawOp> ops;
  EXPECT_NO_THROW(ops = draw());
  EXPECT_FALSE(ofKind(ops, DrawKind::Rect).empty());
  // Overlay before Apply: series 2 has nothing stored yet but a count.
  no = 2;
  nK(2) = 9;
  EXPECT_NO_THROW(ops = draw());
  // Every row of zeros ties with the element everywhere: the last row that
  // can be read takes every cell.
  EXPECT_EQ(cellAt(ops, xOf(7), yOf(0)), kolorAt(7));
}

TEST_F(PourbaixPlot, LegendNamesTakeTheColourOfTheirOwnRows) {
  storeExample(pourbaix::ironExample());
  // Row 2's name emptied: the legend skips it, and the names after it keep
  // the colours of their rows' cells.
  speciesname(2, 1) = QString();
  // Names of one letter each that nothing else on the plot writes (the
  // legend draws a formula letter by letter).
  speciesname(0, 1) = QStringLiteral("Q");
  speciesname(3, 1) = QStringLiteral("W");
  speciesname(5, 1) = QStringLiteral("Z");
  maxy = 2;
  miny = -2;
  const std::vector<DrawOp> ops = draw();
  const auto colourOf = [&](const QString& text) {
    for (const DrawOp& o : ofKind(ops, DrawKind::Text))
      if (o.text == text) return o.color;
    ADD_FAILURE() << text.toStdString() << " not drawn";
    return platform::Color{};
  };
  EXPECT_EQ(colourOf(QStringLiteral("Q")), kolorAt(0));
  EXPECT_EQ(colourOf(QStringLiteral("W")), kolorAt(3));
  EXPECT_EQ(colourOf(QStringLiteral("Z")), kolorAt(5));
  EXPECT_EQ(cellAt(ops, xOf(7), yOf(1.9)), kolorAt(5));
}

TEST_F(PourbaixPlot, NothingNonFiniteIsDrawn) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float maxy, miny, e0;
  };
  const Case cases[] = {{inf, -2, 0.5f}, {2, -inf, 0.5f}, {nan, 0, 0.5f}, {2, -2, nan}, {3e38f, -3e38f, inf},
                        {1e-30f, 0, 0.5f}};
  for (const Case& c : cases) {
    storeExample(pourbaix::ironExample());
    EH(0, 3, 1) = c.e0;
    maxy = c.maxy;
    miny = c.miny;
    const std::vector<DrawOp> ops = draw();
    EXPECT_TRUE(ofKind(ops, DrawKind::NonFinite).empty()) << c.maxy << " " << c.miny << " " << c.e0;
  }
}

// Filling a column's run of one colour as one rectangle gives the picture
// that filling every cell, once per improving row, gives.
TEST_F(PourbaixPlot, RunsCoverThePixelsTheirCellsWould) {
  storeExample(pourbaix::ironExample());
  speciesname(8, 1) = QStringLiteral("OH-");  // no water lines: cells and frame only
  for (const int resolution : {1, 4}) {
    ires = resolution;
    maxy = 1.7f;
    miny = -1.3f;
    const int w = 1000, h = 750;
    platform::Picture fast(w, h), cells(w, h);
    for (platform::Picture* p : {&fast, &cells}) p->graphics().painter()->setRenderHint(QPainter::Antialiasing, false);
    plot::pourbaixPlot(fast.graphics());
    fast.finish();

    platform::Graphics& g = cells.graphics();
    const plot::PourbaixGrid grid = plot::pourbaixGrid(ires, miny, maxy);
    const double range = maxy - miny;
    for (int x = 0; x < grid.columns; ++x) {
      for (int k = 0; k < grid.rows; ++k) {
        const double y = miny * grid.ny + 1 + k;
        const double pX = (x + 0.5) / grid.nx, E = (y - 0.5) / grid.ny;
        const double left = xw(static_cast<float>((static_cast<double>(x) / grid.nx) / 14));
        const double top = yh(static_cast<float>(1 - (y / grid.ny - miny) / range));
        float best = 0;
        for (int j = 0; j <= nK(1); ++j) {
          const auto f = static_cast<float>(EH(1, j, 1) * (EH(0, j, 1) - E) / 0.05916 - EH(2, j, 1) * pX);
          if (f < best) continue;
          best = f;
          g.setDrawingColor(kolorAt(j));
          g.fillRectangle(left, top, (1.0 / grid.nx) / 14 * (canvaswidth - bord * ibord) + 1,
                          (1.0 / grid.ny) / range * (canvasheight - 3.0 * bord) + 1);
        }
      }
    }
    axes(g, QStringLiteral("pOH"), QStringLiteral("Volts"), 0, 14, miny, maxy, QString());
    cells.finish();
    EXPECT_TRUE(fast.image() == cells.image()) << "ires " << resolution;
  }
}

// The family's picture a person opens, drawn as the PNG export draws it:
// the iron example. Each region is filled in its species' colour on its
// side of a boundary a chemist can check (Fe2+/Fe at -0.44 V, Fe3+/Fe2+ at
// 0.771 V, Fe3+ giving way to Fe(OH)3 at pH 1.54), and the water lines
// cross pH 7 at 1.229 - 7 x 0.05916 = 0.815 V and -0.414 V.
TEST_F(PourbaixPlot, PictureOfTheIronDiagram) {
  storeExample(pourbaix::ironExample());
  maxy = 2;
  miny = -2;
  const QString title = QStringLiteral("Iron in water");
  mytitle(7) = title;
  const QImage image = testing_support::exportedPicture(39, QStringLiteral("pourbaix_iron.png"));
  ASSERT_FALSE(image.isNull());
  ibord = 5;
  EXPECT_TRUE(testing_support::inkIn(image, testing_support::titleArea(title, 5)));
  enum { Fe, Fe2, Fe3, FeOH2, FeOH3 };
  struct Region {
    double pH, E;
    int species;
    const char* what;
  } regions[] = {{1, -0.5, Fe, "below -0.44 V"},        {1, -0.38, Fe2, "above -0.44 V"},
                 {1, 0.70, Fe2, "below 0.771 V"},        {1, 0.85, Fe3, "above 0.771 V"},
                 {1.2, 1.2, Fe3, "left of pH 1.54"},     {1.9, 1.2, FeOH3, "right of pH 1.54"}};
  for (const Region& r : regions)
    EXPECT_TRUE(testing_support::colourNear(image, kolorAt(r.species), xOf(r.pH), yOf(r.E), 0, 0)) << r.what;
  const platform::Color ink = platform::RGB(1, 1, 1);
  EXPECT_TRUE(testing_support::colourNear(image, ink, xOf(7), yOf(1.229 - 7 * 0.05916), 2, 60)) << "oxygen line";
  EXPECT_TRUE(testing_support::colourNear(image, ink, xOf(7), yOf(-7 * 0.05916), 2, 60)) << "hydrogen line";
  EXPECT_FALSE(testing_support::colourNear(image, ink, xOf(7), yOf(0.2), 2, 60)) << "nothing between them";
}

}  // namespace
