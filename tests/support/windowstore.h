#pragma once
// A series stored as a person stores it: the input window opened on series
// s (the navigator paged to it), its form filled, its own store run. Then
// the navigator goes back to the series it showed, and the window closes
// again when it was not open before.

#include <algorithm>

#include "state/module1.h"
#include "windows/common/inputwindow.h"

namespace testing_support {

template <class Window, class Fill>
void storeThroughWindow(int s, Fill fill) {
  const int shown = Module1::no2;
  Module1::no = std::max(Module1::no, s);
  Module1::no2 = s;
  const bool wasOpen = Window::ifOpen() != nullptr;
  Window* w = Window::instance();
  {
    const windows::FormFill typing;
    fill(*w);
  }
  w->store(s);
  Module1::no2 = shown;
  if (wasOpen) w->retrieve(shown);
  else w->Close();
}

}  // namespace testing_support
