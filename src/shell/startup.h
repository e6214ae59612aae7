#pragma once

namespace shell {
// Registers the class accessors of every window family of this build.
void registerWindows();
// The application's opening event: start values, main-window size, canvas
// metrics, then the about window.
void openingEvent();
}  // namespace shell
