#pragma once
// Canvas metrics shared by the screen, the printer and the exports.

namespace plot {

// canvaswidth, canvasheight = width, height; bord = one twentieth of the
// smaller side (truncated); textfontsize from bord, pf and ifont, at least 1.
void setCanvasMetrics(int width, int height);

}  // namespace plot
