#pragma once

namespace shell {
// Hands the type table to the layers below it, and registers the class
// accessors of every window family of this build.
void registerWindows();
// The application's opening event: start values, main-window size, canvas
// metrics, then the about window.
void openingEvent();
}  // namespace shell
