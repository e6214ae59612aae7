#include "state/palettes.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "state/module1.h"

namespace Module1 {

namespace {

struct Rgb {
  int r, g, b;
};

// The palettes as they are tabled, entries 0..15 each: 0 Default, 1 and 2
// the two colour-blind safe sets, 3 Rainbow, 4 Eight (eight colours, each
// twice), 5 Office. Office entry 1 is tabled with red 266; loading holds every
// component within 0..255, so it is written as 255.
constexpr Rgb kTable[kPaletteCount][kPaletteSize] = {
    {{128, 128, 128}, {0, 128, 0}, {0, 0, 255}, {255, 0, 0},
     {128, 0, 128}, {0, 77, 77}, {0, 230, 0}, {102, 102, 0},
     {0, 0, 128}, {128, 0, 0}, {255, 225, 0}, {255, 165, 0},
     {255, 128, 80}, {128, 128, 255}, {255, 0, 255}, {219, 195, 163}},
    {{51, 34, 136}, {136, 204, 238}, {17, 119, 51}, {68, 170, 153},
     {153, 153, 51}, {221, 204, 119}, {204, 102, 119}, {136, 34, 85},
     {170, 68, 153}, {221, 221, 221}, {20, 119, 187}, {51, 187, 238},
     {0, 153, 136}, {238, 119, 51}, {204, 51, 17}, {238, 51, 119}},
    {{114, 25, 14}, {220, 5, 12}, {232, 96, 28}, {241, 147, 45},
     {246, 193, 65}, {247, 240, 86}, {202, 224, 171}, {144, 201, 135},
     {78, 178, 101}, {123, 175, 222}, {82, 137, 199}, {25, 101, 176},
     {136, 46, 114}, {170, 111, 158}, {186, 141, 180}, {209, 187, 215}},
    {{255, 102, 204}, {254, 58, 129}, {210, 0, 130}, {117, 0, 160},
     {0, 52, 240}, {0, 163, 245}, {0, 210, 255}, {30, 180, 30},
     {38, 225, 0}, {142, 255, 0}, {255, 255, 0}, {255, 216, 0},
     {255, 108, 32}, {255, 0, 0}, {204, 0, 0}, {139, 0, 0}},
    {{201, 90, 163}, {124, 70, 191}, {111, 126, 181}, {86, 138, 101},
     {113, 180, 71}, {188, 144, 72}, {209, 81, 69}, {128, 66, 72},
     {201, 90, 163}, {124, 70, 191}, {111, 126, 181}, {86, 138, 101},
     {113, 180, 71}, {188, 144, 72}, {209, 81, 69}, {128, 66, 72}},
    {{93, 129, 63}, {266, 116, 175}, {184, 146, 48}, {123, 122, 123},
     {184, 95, 40}, {56, 83, 145}, {104, 52, 154}, {9, 31, 92},
     {46, 110, 186}, {79, 173, 234}, {79, 173, 90}, {159, 207, 98},
     {255, 255, 83}, {245, 195, 66}, {234, 50, 35}, {176, 36, 24}},
};

int component(int value) { return std::clamp(value, 0, 255); }

void checkPalette(int palette) {
  if (palette < 0 || palette >= kPaletteCount)
    throw std::out_of_range("palette " + std::to_string(palette) + " outside 0.." +
                            std::to_string(kPaletteCount - 1));
}

}  // namespace

platform::Color paletteEntry(int palette, int k) {
  checkPalette(palette);
  if (k < 0 || k >= kPaletteSize)
    throw std::out_of_range("palette entry " + std::to_string(k) + " outside 0..15");
  const Rgb& c = kTable[palette][k];
  return platform::RGB(component(c.r), component(c.g), component(c.b));
}

PaletteColors paletteColors(int palette, bool tableOrder) {
  checkPalette(palette);
  PaletteColors out;
  for (int k = 0; k < kPaletteSize; ++k)
    out[static_cast<size_t>(k)] = paletteEntry(palette, tableOrder ? k : kPaletteSize - 1 - k);
  // The reversed first colour-blind set keeps its green before its teal at
  // 12 and 13 rather than mirroring them.
  if (!tableOrder && palette == 1) {
    out[12] = paletteEntry(palette, 2);
    out[13] = paletteEntry(palette, 3);
  }
  return out;
}

void loadPalette(int palette) {
  const PaletteColors colors = paletteColors(palette, iflip == 0);  // the order after the toggle
  iflip = 1 - iflip;
  icolor = palette;
  if (kolor.upper() != kPaletteSize - 1) kolor = Array1<Color>("kolor", kPaletteSize - 1);
  for (int k = 0; k < kPaletteSize; ++k) kolor(k) = colors[static_cast<size_t>(k)];
}

}  // namespace Module1
