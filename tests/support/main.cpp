#include <gtest/gtest.h>

#include "platform/application.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  // Windows are tested headless.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::Application app(argc, argv);
  QGuiApplication::setQuitOnLastWindowClosed(false);
  shell::registerWindows();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
