#include "plot/display20.h"

#include "platform/graphics.h"

namespace Module1 {

// Not drawn yet: the master-ion plots arrive with their family.
void display20(platform::Graphics&) {}

}  // namespace Module1
