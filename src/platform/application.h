#pragma once
#include <QApplication>
#include <concepts>
#include <exception>
#include <functional>
#include <utility>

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

// A paint that fails tells the user once, after the paint (reportException),
// however often the window repaints the same failure (the message box itself
// uncovers the window), until a paint succeeds again.
class PaintFailures {
 public:
  // Runs paint; an exception stops there and is reported by the rule above.
  // Returns false when the paint failed.
  template <class F>
  bool run(F&& paint) {
    try {
      std::forward<F>(paint)();
      failing_ = false;
      return true;
    } catch (const std::exception& e) {
      failed(e.what());
    } catch (...) {
      failed("unknown error");
    }
    return false;
  }

 private:
  void failed(const char* what) {
    if (!failing_) reportException(what);
    failing_ = true;
  }
  bool failing_ = false;
};

// A slot that stops an exception where it is thrown: Qt's signal and event
// delivery must never be unwound through, so a command that fails (an index
// beyond a table's bound, say) is reported as reportException does and the
// control that ran it stays usable. Every slot of the program is connected
// through it: connect(button, &QPushButton::clicked, this, guarded([this] { ... })).
template <class F>
auto guarded(F f) {
  return [f = std::move(f)]<class... A>(A&&... args) mutable -> void
           requires std::invocable<F&, A...>
  {
    try {
      std::invoke(f, std::forward<A>(args)...);
    } catch (const std::exception& e) {
      reportException(e.what());
    } catch (...) {
      reportException("unknown error");
    }
  };
}

}  // namespace platform
