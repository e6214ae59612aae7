#pragma once

namespace platform {
class Graphics;
}

namespace Module1 {
// The redox renderers, plot types 31-40, one per plot family. Each sets the
// pen, the font and the canvas copies, then draws its branch; every branch
// leaves `ibord` at 3.
void displayRedoxPotential(platform::Graphics& g);  // 31, 32, 37, 38
void displayRedoxTitration(platform::Graphics& g);  // 33, 34, 40
void displayFrost(platform::Graphics& g);           // 35
void displayVoltammetry(platform::Graphics& g);     // 36
void displayPourbaix(platform::Graphics& g);        // 39
// The same start without a branch: type 30 on a printed page.
void display30(platform::Graphics& g);
}  // namespace Module1

namespace plot {
// The branches of the redox renderer, one per plot family.
void redoxPotentialPlot(platform::Graphics& g);  // 31, 32, 37, 38
void frostPlot(platform::Graphics& g);           // 35
void redoxTitrationPlot(platform::Graphics& g);  // 33, 34, 40
void pourbaixPlot(platform::Graphics& g);        // 39
}  // namespace plot
