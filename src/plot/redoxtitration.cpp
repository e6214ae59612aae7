#include "platform/graphics.h"
#include "plot/display30.h"

namespace plot {

// Not drawn yet: the redox titration curves arrive with their family.
void redoxTitrationPlot(platform::Graphics&) {}

}  // namespace plot
