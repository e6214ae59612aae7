#include "platform/graphics.h"
#include "plot/display30.h"

namespace plot {

// Not drawn yet: the Frost diagram arrives with the redox family.
void frostPlot(platform::Graphics&) {}

}  // namespace plot
