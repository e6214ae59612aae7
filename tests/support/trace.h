#pragma once
// Capturing the debug trace: the lines the program writes to its debug log
// while a capture lives.

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include "state/module1.h"

namespace testing_support {

// Collects the lines written to the debug log while it lives.
class TraceCapture {
 public:
  TraceCapture() {
    lines().clear();
    QLoggingCategory::setFilterRules(QStringLiteral("tarvo.debug=true"));
    previous_ = qInstallMessageHandler(&TraceCapture::handler);
  }
  ~TraceCapture() {
    qInstallMessageHandler(previous_);
    QLoggingCategory::setFilterRules(QString());
  }
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;
  static QStringList& lines() {
    static QStringList captured;
    return captured;
  }

 private:
  static void handler(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (context.category != nullptr && QLatin1String(context.category) == QLatin1String("tarvo"))
      lines() << message;
  }
  QtMessageHandler previous_ = nullptr;
};

// The same with tracking switched on while it lives, so that the routines
// that trace themselves say when they run.
class TraceLines : public TraceCapture {
 public:
  TraceLines() { Module1::track = true; }
  ~TraceLines() { Module1::track = false; }

  // The lines that end with one of the routine names, in order.
  static QStringList only(const QStringList& routines) {
    QStringList out;
    for (const QString& line : lines())
      for (const QString& r : routines)
        if (line == QStringLiteral("Tracking on: ") + r) out << r;
    return out;
  }
};

}  // namespace testing_support
