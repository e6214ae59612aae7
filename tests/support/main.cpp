#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <cstdio>

#include "platform/application.h"
#include "platform/graphics.h"
#include "shell/startup.h"
#include "support/environment.h"

int main(int argc, char** argv) {
  // Windows are tested headless.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::Application app(argc, argv);
  QGuiApplication::setQuitOnLastWindowClosed(false);

  // Text is measured in one named face, whatever the desktop's font would be
  // on this machine, so positions and widths are the same everywhere.
  const testing_support::Need& face = testing_support::need(testing_support::kTextFont);
  const ::testing::AssertionResult hasFace = testing_support::installed(face);
  if (!hasFace) {
    std::fprintf(stderr, "tarvo_tests: %s\n", hasFace.message());
    return 1;
  }
  const QString family = QString::fromUtf8(testing_support::kTextFont);
  platform::setSystemFontFamily(family);
  QFont font = QApplication::font();
  font.setFamily(family);
  QApplication::setFont(font);

  shell::registerWindows();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
