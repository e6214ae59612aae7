#include "plot/display30.h"

#include "chem/davies.h"
#include "platform/graphics.h"
#include "plot/cyclic.h"
#include "plot/sweep.h"
#include "state/module1.h"

namespace Module1 {

void display30(platform::Graphics& g) {
  plot::startRenderer(g, "Module1.display30");
  plot::ScopeExit resetBorder{[] { ibord = 3; }};
  davies(no);

  switch (itype) {
    case 31:
    case 32:
    case 37:
    case 38:
      plot::redoxPotentialPlot(g);
      break;
    case 33:
    case 34:
    case 40:
      plot::redoxTitrationPlot(g);
      break;
    case 35:
      plot::frostPlot(g);
      break;
    case 36:
      displaycyclic(g);
      break;
    case 39:
      plot::pourbaixPlot(g);
      break;
    default:
      break;
  }
}

}  // namespace Module1
