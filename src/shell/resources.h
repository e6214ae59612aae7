#pragma once
// Pictures and the sound of the program, loaded once by name and kept.

#include <QImage>

namespace platform {
class Sound;
}

namespace shell {
// The beep played after a paint when the preference asks for it; null when
// it cannot be loaded.
platform::Sound* beepMP3();
// The program icon (with its sharper variants).
QImage _x_tarvo64();
// Equation pictures of the activity-coefficient calculator.
QImage daviesPNG();
QImage eqnCaPNG();
// The Definitions picture of a type 41-54 (its pages stacked); null otherwise.
QImage definitionPicture(int itype);
}  // namespace shell
