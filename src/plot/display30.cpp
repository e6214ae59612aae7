#include "plot/display30.h"

#include "chem/davies.h"
#include "platform/graphics.h"
#include "plot/cyclic.h"
#include "plot/sweep.h"
#include "state/module1.h"

namespace Module1 {

namespace {

// What every redox type's drawing starts with: pen, font and canvas copies,
// the activity coefficients of the current series; every branch leaves
// `ibord` at 3.
void redoxEntry(platform::Graphics& g, void (*branch)(platform::Graphics&)) {
  plot::startRenderer(g, "Module1.display30");
  plot::ScopeExit resetBorder{[] { ibord = 3; }};
  davies(no);
  if (branch != nullptr) branch(g);
}

}  // namespace

void display30(platform::Graphics& g) { redoxEntry(g, nullptr); }
void displayRedoxPotential(platform::Graphics& g) { redoxEntry(g, plot::redoxPotentialPlot); }
void displayRedoxTitration(platform::Graphics& g) { redoxEntry(g, plot::redoxTitrationPlot); }
void displayFrost(platform::Graphics& g) { redoxEntry(g, plot::frostPlot); }
void displayVoltammetry(platform::Graphics& g) { redoxEntry(g, displaycyclic); }
void displayPourbaix(platform::Graphics& g) { redoxEntry(g, plot::pourbaixPlot); }

}  // namespace Module1
