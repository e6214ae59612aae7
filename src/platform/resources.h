#pragma once
// Pictures and sounds compiled into the program and loaded by file name.

#include <QImage>
#include <QString>

namespace platform {

// Loads "name.png" with its "@2x"/"@3x" variants: the sharpest variant is
// returned with its device pixel ratio set, so its logical size is that of
// the plain picture. A null image when the picture does not exist.
QImage loadPicture(const QString& fileName);
// Path of a resource file, for APIs that load by URL or path.
QString resourcePath(const QString& fileName);

// A short sound played once per play(); silent when it cannot be loaded or
// no audio output exists.
class Sound {
 public:
  static Sound* load(const QString& fileName);
  void play();
  // How often play() was called in this run, whether or not a sound was
  // heard; tests compare it before and after an action.
  static int playCount();
  ~Sound();

 private:
  Sound() = default;
  struct Impl;
  Impl* impl_ = nullptr;
};

}  // namespace platform
