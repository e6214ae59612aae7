#pragma once

namespace platform {
class Graphics;
}

namespace Module1 {
// The acid-base renderer: plot types 1-10.
void display(platform::Graphics& g);
}  // namespace Module1
