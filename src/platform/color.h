#pragma once
#include <cstdint>

namespace platform {

// An RGB colour as the program's palette and drawing code use it.
struct Color {
  int r = 0;
  int g = 0;
  int b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

constexpr Color RGB(int r, int g, int b) { return Color{r, g, b}; }

}  // namespace platform
