#pragma once
// The help pages of the plot types, drawn into the help window.

namespace platform {
class Graphics;
}

namespace help {
// Draws the page of itype (nothing for types without a page).
void drawPage(platform::Graphics& g, int itype);
}  // namespace help
