#include <QIcon>
#include <QPixmap>
#include <QTimer>

#include "platform/application.h"
#include "shell/resources.h"
#include "shell/startup.h"
#include "shell/window1.h"
#include "state/module1.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Tarvo"));
  QCoreApplication::setApplicationVersion(QStringLiteral("6.5.0"));
  QGuiApplication::setDesktopFileName(QStringLiteral("tarvo"));
  // Dialogs float over a hidden main window at start; the program decides
  // itself when it ends.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  const QImage icon = shell::_x_tarvo64();
  if (!icon.isNull()) QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));

  Module1::reset();
  shell::registerWindows();
  Window1::instance();  // created hidden
  QTimer::singleShot(0, [] { shell::openingEvent(); });
  return app.exec();
}
