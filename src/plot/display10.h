#pragma once

namespace platform {
class Graphics;
}

namespace Module1 {
// The metal-ligand renderer: plot types 11-19 (fractions and log
// concentrations against pL, pM titration curves, the stacked family).
void display10(platform::Graphics& g);
}  // namespace Module1
