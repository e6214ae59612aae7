#include "cyclic/displaycyclic.h"

#include "platform/graphics.h"

namespace Module1 {

// Not drawn yet: the voltammetry plots arrive with their windows.
void displaycyclic(platform::Graphics&) {}

}  // namespace Module1
