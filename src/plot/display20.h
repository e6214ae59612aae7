#pragma once

namespace platform {
class Graphics;
}

namespace Module1 {
// The master-ion renderer: plot types 21-28 (fractions and log
// concentrations against pX, precipitation titrations, the stacked family,
// the Solve types with their chosen pX).
void display20(platform::Graphics& g);
}  // namespace Module1
