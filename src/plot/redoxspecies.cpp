#include "platform/graphics.h"
#include "plot/display30.h"

namespace plot {

// Not drawn yet: the redox species plots arrive with their family.
void redoxSpeciesPlot(platform::Graphics&) {}

}  // namespace plot
