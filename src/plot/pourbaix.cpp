#include "platform/graphics.h"
#include "plot/display30.h"

namespace plot {

// Not drawn yet: the Pourbaix diagram arrives with its family.
void pourbaixPlot(platform::Graphics&) {}

}  // namespace plot
