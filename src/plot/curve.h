#pragma once
// Collects the segments of one curve and strokes the connected runs as
// polylines: a curve of hundreds of segments costs one stroke instead of
// hundreds.

#include <vector>

#include "platform/color.h"

namespace platform {
class Graphics;
}

namespace plot {

class Curve {
 public:
  explicit Curve(platform::Color colour = platform::Color{1, 1, 1}) : colour_(colour) {}
  void setColour(platform::Color colour) { colour_ = colour; }
  // A segment in canvas pixels; joined to the run when it starts where the
  // last one ended.
  void segment(double x1, double y1, double x2, double y2);
  // Draws what was collected in the curve's colour and empties it.
  void flush(platform::Graphics& g);

 private:
  platform::Color colour_;
  std::vector<double> xs_, ys_;
  std::vector<std::vector<double>> runsX_, runsY_;
};

}  // namespace plot
