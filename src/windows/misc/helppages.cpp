#include "windows/misc/helppages.h"

#include "platform/graphics.h"

namespace help {
void drawPage(platform::Graphics& g, int itype) {
  (void)g;
  (void)itype;
}
}  // namespace help
