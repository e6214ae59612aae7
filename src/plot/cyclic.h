#pragma once

#include <QString>
#include <array>

#include "chem/cyclic_table.h"
#include "plot/output.h"

namespace platform {
class Graphics;
}

namespace Module1 {
// Plot type 36: the simulated voltammogram, the potential program or the
// concentration profiles, as the voltammetry window chooses. Every series
// is simulated afresh; a series that cannot be simulated draws nothing and
// is reported once ("Error in cyclic ").
void displaycyclic(platform::Graphics& g);
}  // namespace Module1

namespace cyclic {

// What a screen paint of the voltammetry leaves for the widgets around the
// canvas. A paint changes no widget: this is handed to the main-window link
// once the paint has returned, and printing or exporting (pf other than 1)
// leaves none.
struct ScreenState {
  bool table = false;  // the data window was open: its rows
  Table rows;
  bool slider = false;  // the profile kind: the time slider and its label
  plot::TimeSlider timeSlider;
  bool captions = false;  // the species buttons' captions by the starting state
  std::array<QString, 3> caption;
};

// The state the last screen paint left, not yet applied (for tests).
const ScreenState* pendingScreenState();
// Applies it now (the paint has it run from the event loop).
void applyScreenState();

// Species captions of the profile plot's buttons 0..2 for a starting state
// (0..3) and axis convention; empty texts for any other state.
std::array<QString, 3> speciesCaptions(int state, bool iupac);

// The outward rounding of the voltammogram's current range: the value's
// leading digit rounded up (up true) or down at its own decade.
float roundCurrent(float value, bool up);

}  // namespace cyclic
