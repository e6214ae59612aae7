#include "support/fixture.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

#include "platform/application.h"
#include "shell/dialog.h"
#include "state/module1.h"

namespace testing_support {

void TarvoTest::SetUp() {
  closeAllDialogs();
  Module1::reset();
  platform::clearQuitRequest();
  script = std::make_unique<platform::DialogScript>();
  script->onUnexpected = [](const QString& what) { ADD_FAILURE() << what.toStdString(); };
}

void TarvoTest::TearDown() {
  pump();
  closeAllDialogs();
  for (const QString& left : script->leftovers()) ADD_FAILURE() << left.toStdString();
  script.reset();
}

void TarvoTest::pump() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void closeAllDialogs() {
  for (int k = 0; k <= static_cast<int>(shell::DialogKind::Download); ++k)
    if (shell::Dialog* d = shell::Dialog::live(static_cast<shell::DialogKind>(k))) d->Close();
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

QString outputDir() {
  const QString dir = QStringLiteral(TARVO_TEST_OUTPUT);
  QDir().mkpath(dir);
  return dir;
}

}  // namespace testing_support
