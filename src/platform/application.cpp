#include "platform/application.h"

#include <exception>

#include "platform/dialogs.h"
#include "platform/system.h"

namespace platform {

namespace {
int g_caught = 0;
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

namespace {
bool g_quit = false;
}

void quitApplication() {
  g_quit = true;
  // quit() ends the running event loop with status 0 and does nothing when
  // none runs; exit() would also mark the thread as quitting, so that every
  // later local event loop (a wait for a network answer, a modal dialog)
  // returned at once.
  QCoreApplication::quit();
}
bool quitRequested() { return g_quit; }
void clearQuitRequest() { g_quit = false; }

int Application::caughtCount() { return g_caught; }

void reportException(const char* what) {
  ++g_caught;
  const QString text = QStringLiteral("An internal error occurred and the command was stopped:\n") +
                       QString::fromUtf8(what) +
                       QStringLiteral("\nYour input is kept; you can go on working.");
  qCWarning(lcTarvo).noquote() << "Exception in event handler:" << what;
  messageBoxLater(text);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    reportException(e.what());
  } catch (...) {
    reportException("unknown error");
  }
  return false;
}

}  // namespace platform
