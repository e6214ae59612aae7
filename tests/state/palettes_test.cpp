#include <gtest/gtest.h>

#include <stdexcept>

#include "state/module1.h"
#include "state/palettes.h"
#include "support/fixture.h"

using namespace Module1;
using platform::Color;
using platform::RGB;

namespace {

class Palettes : public testing_support::TarvoTest {};

PaletteColors kolorNow() {
  PaletteColors out;
  for (int k = 0; k < kPaletteSize; ++k) out[static_cast<size_t>(k)] = kolor(k);
  return out;
}

// Loads palette p starting from the given order state; returns kolor.
PaletteColors loadFrom(int flipBefore, int p) {
  iflip = flipBefore;
  loadPalette(p);
  return kolorNow();
}

}  // namespace

TEST_F(Palettes, LoadTogglesTheOrderAndRecordsThePalette) {
  // From start-up: the Default palette in table order is what kolor held.
  const PaletteColors startUp = kolorNow();
  loadPalette(0);
  EXPECT_EQ(iflip, 1);
  EXPECT_EQ(icolor, 0);
  EXPECT_EQ(kolorNow(), startUp);

  // The same button again gives the reversed order, a third time the table's.
  loadPalette(0);
  EXPECT_EQ(iflip, 0);
  EXPECT_EQ(kolor(0), RGB(219, 195, 163));
  EXPECT_EQ(kolor(5), RGB(255, 225, 0));
  EXPECT_EQ(kolor(10), RGB(0, 77, 77));
  EXPECT_EQ(kolor(15), RGB(128, 128, 128));
  loadPalette(3);
  EXPECT_EQ(iflip, 1);
  EXPECT_EQ(icolor, 3);
  EXPECT_EQ(kolor(0), RGB(255, 102, 204));
  EXPECT_EQ(kolor(15), RGB(139, 0, 0));
}

TEST_F(Palettes, KnownColoursInBothOrders) {
  struct Case {
    int palette;
    int flipBefore;  // 0: loads in table order, 1: reversed
    int k;
    Color expected;
  };
  const Case cases[] = {
      {1, 1, 0, RGB(238, 51, 119)},  {1, 1, 1, RGB(204, 51, 17)},
      {1, 1, 12, RGB(17, 119, 51)},  {1, 1, 13, RGB(68, 170, 153)},
      {1, 1, 15, RGB(51, 34, 136)},  {2, 1, 0, RGB(209, 187, 215)},
      {3, 1, 0, RGB(139, 0, 0)},     {5, 1, 0, RGB(176, 36, 24)},
      {2, 0, 7, RGB(144, 201, 135)}, {4, 0, 3, RGB(86, 138, 101)},
      {5, 0, 12, RGB(255, 255, 83)},
      // Office entry 1 is tabled with red 266: held at 255, in either order.
      {5, 0, 1, RGB(255, 116, 175)}, {5, 1, 14, RGB(255, 116, 175)},
  };
  for (const Case& c : cases) {
    const PaletteColors colors = loadFrom(c.flipBefore, c.palette);
    const Color& got = colors[static_cast<size_t>(c.k)];
    EXPECT_EQ(got, c.expected) << "palette " << c.palette << " flip " << c.flipBefore << " entry "
                               << c.k << ": " << got.r << "," << got.g << "," << got.b;
  }
}

TEST_F(Palettes, ReversedOrderMirrorsTheTableButForPaletteOnesGreenAndTeal) {
  for (int palette = 0; palette < kPaletteCount; ++palette) {
    const PaletteColors forward = loadFrom(0, palette);
    const PaletteColors reversed = loadFrom(1, palette);
    for (int k = 0; k < kPaletteSize; ++k) {
      if (palette == 1 && (k == 12 || k == 13)) continue;
      EXPECT_EQ(reversed[static_cast<size_t>(k)], forward[static_cast<size_t>(15 - k)])
          << "palette " << palette << " entry " << k;
    }
  }
  // Palette 1: entries 2 and 3 of the table land at 12 and 13 in that order.
  const PaletteColors forward = loadFrom(0, 1);
  const PaletteColors reversed = loadFrom(1, 1);
  EXPECT_EQ(reversed[12], forward[2]);
  EXPECT_EQ(reversed[13], forward[3]);
  EXPECT_NE(reversed[12], reversed[13]);
}

TEST_F(Palettes, EightRepeatsItsColoursAndEveryComponentIsInRange) {
  for (int flip : {0, 1}) {
    const PaletteColors eight = loadFrom(flip, 4);
    for (int k = 0; k < 8; ++k)
      EXPECT_EQ(eight[static_cast<size_t>(k)], eight[static_cast<size_t>(k + 8)])
          << "flip " << flip << " entry " << k;
    for (int palette = 0; palette < kPaletteCount; ++palette)
      for (const Color& c : loadFrom(flip, palette))
        for (int v : {c.r, c.g, c.b}) {
          EXPECT_GE(v, 0) << "palette " << palette;
          EXPECT_LE(v, 255) << "palette " << palette;
        }
  }
}

TEST_F(Palettes, UnknownPaletteChangesNothing) {
  iflip = 1;
  icolor = 2;
  loadPalette(2);
  const PaletteColors before = kolorNow();
  for (int palette : {-1, 6}) {
    EXPECT_THROW(loadPalette(palette), std::out_of_range);
    EXPECT_EQ(iflip, 0);
    EXPECT_EQ(icolor, 2);
    EXPECT_EQ(kolorNow(), before);
  }
}
