#pragma once

namespace platform {
class Graphics;
}

namespace plot {
// Draws the plot of the current itype (1-40) with the family's renderer.
// Families whose renderer is not part of this build draw nothing.
void drawPlot(platform::Graphics& g);
}  // namespace plot
