#pragma once
#include <QApplication>

namespace platform {

// The application object. It catches an exception that escapes any event
// handler, logs it, tells the user, and lets the program go on: a failure in
// one command must not take the user's typed input down with the process.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

  // Number of exceptions caught so far (tests read it).
  static int caughtCount();
};

// Ends the program with exit status 0 once control returns to the event loop.
void quitApplication();
// True once quitApplication() was called (tests read it).
bool quitRequested();
void clearQuitRequest();

// Reports an exception caught at a boundary: log line and a message after
// the current event has finished.
void reportException(const char* what);

}  // namespace platform
