#include "support/fixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProcessEnvironment>
#include <QScrollBar>
#include <QSlider>
#include <QWidget>
#include <clocale>

#include "platform/application.h"
#include "shell/commands.h"
#include "shell/dialog.h"
#include "shell/window1.h"
#include "state/module1.h"

namespace testing_support {

namespace {

// The main window as the first test found it: hidden, at its first size.
struct MainWindowStart {
  QPoint position;
  int width = 0;
  int height = 0;
};

const MainWindowStart& mainWindowStart() {
  static const MainWindowStart start = [] {
    Window1* w = Window1::instance();
    return MainWindowStart{w->pos(), w->Width(), w->Height()};
  }();
  return start;
}

void restoreMainWindow() {
  const MainWindowStart& start = mainWindowStart();
  Window1* w = Window1::instance();
  w->hide();
  w->hideScrollBar();
  w->Slider1()->hide();
  w->Slider1()->setValue(0);
  w->Label1()->hide();
  if (w->Width() != start.width) w->setWidth(start.width);
  if (w->Height() != start.height) w->setHeight(start.height);
  w->move(start.position);
  shell::resetMenuState();
}

// Every variable as NAME=value, sorted.
QStringList environmentNow() {
  QStringList all = QProcessEnvironment::systemEnvironment().toStringList();
  all.sort();
  return all;
}

void restoreEnvironment(const QStringList& before) {
  const QStringList now = environmentNow();
  const auto nameOf = [](const QString& entry) { return entry.section(QLatin1Char('='), 0, 0); };
  for (const QString& entry : now)
    if (!before.contains(entry)) qunsetenv(nameOf(entry).toLocal8Bit().constData());
  for (const QString& entry : before)
    if (!now.contains(entry))
      qputenv(nameOf(entry).toLocal8Bit().constData(), entry.section(QLatin1Char('='), 1).toLocal8Bit());
}

}  // namespace

void TarvoTest::SetUp() {
  mainWindowStart();
  environment_ = environmentNow();
  locale_ = std::setlocale(LC_ALL, nullptr);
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
  // Windows that are not the program's dialogs (a test's own widgets, the
  // main window) are hidden; the main window goes back to its first state.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) w->hide();
  restoreMainWindow();
  pump();
  script.reset();
  platform::clearQuitRequest();
  restoreEnvironment(environment_);
  std::setlocale(LC_ALL, locale_.c_str());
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
