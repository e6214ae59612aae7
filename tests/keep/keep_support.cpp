#include "keep/keep_support.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "keep/textfile.h"
#include "state/module1.h"

namespace keep_testing {

QByteArray readFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QByteArray("<cannot read ") + path.toUtf8() + ">";
  return file.readAll();
}

QByteArray expectedFile(const QString& name) {
  return readFile(QStringLiteral(TARVO_TEST_DATA) + QStringLiteral("/keep/") + name);
}

::testing::AssertionResult sameRecord(const QString& path, const QString& fixture, double relative) {
  static const QRegularExpression number(R"([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
  const QByteArray actualBytes = readFile(path);
  const QByteArray expectedBytes = expectedFile(fixture);
  if (relative == 0 && actualBytes == expectedBytes) return ::testing::AssertionSuccess();
  auto split = [](const QByteArray& bytes) {
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
  };
  const QStringList actual = split(actualBytes), expected = split(expectedBytes);
  QStringList report;
  auto close = [&](const QString& a, const QString& e) {
    if (relative == 0) return false;
    QString skeletonA = a, skeletonE = e;
    if (skeletonA.replace(number, "#") != skeletonE.replace(number, "#")) return false;
    QRegularExpressionMatchIterator ia = number.globalMatch(a), ie = number.globalMatch(e);
    while (ia.hasNext() && ie.hasNext()) {
      const double va = ia.next().captured(0).toDouble(), ve = ie.next().captured(0).toDouble();
      if (!(std::abs(va - ve) <= relative * std::max(std::abs(va), std::abs(ve)))) return false;
    }
    return true;
  };
  for (qsizetype k = 0; k < std::max(actual.size(), expected.size()); ++k) {
    const QString a = k < actual.size() ? actual[k] : QStringLiteral("<no line>");
    const QString e = k < expected.size() ? expected[k] : QStringLiteral("<no line>");
    if (a == e || close(a, e)) continue;
    report << QStringLiteral("line %1\n  fixture: %2\n  record:  %3").arg(k + 1).arg(e, a);
  }
  if (report.isEmpty() && relative == 0) report << QStringLiteral("same lines, but the line ends differ");
  if (report.isEmpty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << path.toStdString() << " against " << fixture.toStdString() << ":\n"
                                       << report.join(QLatin1Char('\n')).toStdString();
}

QStringList linesOf(const QString& path) {
  QStringList lines = QString::fromUtf8(readFile(path)).split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

QStringList coefficientsAfter(const QStringList& lines, const QString& strength, int from) {
  const int at = lines.indexOf(QStringLiteral("Chosen ionic strength = ") + strength, from);
  if (at < 0 || at + 5 >= lines.size()) return {};
  return lines.mid(at + 1, 5);
}

QString KeepTest::keep(int kind, const QString& file) {
  const QString path = pathOf(file);
  script->queueSaveFile(path);
  Module1::textfile(kind);
  return path;
}

}  // namespace keep_testing
