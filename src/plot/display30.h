#pragma once

namespace platform {
class Graphics;
}

namespace Module1 {
// The redox renderer: plot types 31-40. Its entry sets the pen, the font and
// the canvas copies, then hands each type to its branch; every branch leaves
// `ibord` at 3.
void display30(platform::Graphics& g);
}  // namespace Module1

namespace plot {
// The branches of the redox renderer, one per plot family.
void redoxPotentialPlot(platform::Graphics& g);  // 31, 32, 37, 38
void frostPlot(platform::Graphics& g);           // 35
void redoxTitrationPlot(platform::Graphics& g);  // 33, 34, 40
void pourbaixPlot(platform::Graphics& g);        // 39
}  // namespace plot
