#pragma once
// The six plot palettes and the routine that loads one into kolor. Each
// palette can be loaded in its table order or reversed: every load flips
// iflip, and the new iflip names the order.

#include <array>

#include "platform/color.h"

namespace Module1 {

constexpr int kPaletteCount = 6;
constexpr int kPaletteSize = 16;

using PaletteColors = std::array<platform::Color, kPaletteSize>;

// Entry k of palette p in table order, as written into kolor (each component
// held within 0..255). Throws std::out_of_range for p outside 0..5 or k
// outside 0..15.
platform::Color paletteEntry(int p, int k);

// The sixteen colours palette p gives kolor: table order when tableOrder is
// true, otherwise the reversed order (entry 15 - k at k; palette 1 puts its
// entries 2 and 3 at 12 and 13).
PaletteColors paletteColors(int p, bool tableOrder);

// Loads palette p: toggles iflip, sets icolor = p and fills kolor 0..15, in
// table order when iflip is now 1 and reversed when it is 0. The caller
// repaints. Throws std::out_of_range for p outside 0..5 (nothing changed).
void loadPalette(int p);

}  // namespace Module1
