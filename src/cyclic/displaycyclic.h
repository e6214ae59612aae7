#pragma once

namespace platform {
class Graphics;
}

namespace Module1 {
// Plot type 36: the simulated voltammogram, the potential program or the
// concentration profiles, as the voltammetry window chooses.
void displaycyclic(platform::Graphics& g);
}  // namespace Module1
