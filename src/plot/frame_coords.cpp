#include "plot/frame.h"
#include "state/module1.h"

namespace Module1 {

float xw(float u) {
  return static_cast<float>(static_cast<double>(x0) + 2.0 * bord +
                            static_cast<double>(u) * (canvaswidth - static_cast<double>(bord) * ibord));
}

float yh(float v) {
  return static_cast<float>(static_cast<double>(y0) + 1.25 * bord +
                            static_cast<double>(v) * (canvasheight - 3.0 * bord));
}

}  // namespace Module1
