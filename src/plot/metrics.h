#pragma once
// Canvas metrics shared by the screen, the printer and the exports.

namespace plot {

// canvaswidth, canvasheight = width, height; bord = one twentieth of the
// smaller side (truncated); textfontsize from bord, pf and ifont, at least 1.
void setCanvasMetrics(int width, int height);

// The plot text size: trunc(Round(bord * 0.5) + pf * ifont), summed in
// double precision, at least 1. The canvas metrics and the font-size
// preference both use it, so a later resize never changes what the
// preference set.
int textFontSize(int bord, float pf, int ifont);

}  // namespace plot
