#pragma once

namespace platform {
class Graphics;
}

namespace plot {
// Draws the plot of the current itype with its family's renderer, as the
// main window's paint hands the types on; a type whose renderer is not
// built yet draws nothing.
void drawPlot(platform::Graphics& g);
}  // namespace plot
