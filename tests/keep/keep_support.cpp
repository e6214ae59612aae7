#include "keep/keep_support.h"

#include <QFile>

#include "keep/textfile.h"
#include "state/module1.h"
#include "support/acidbase.h"

namespace keep_testing {

void storeAcid(int s, const QString& note, std::initializer_list<double> logKa, double c, double b,
               int chargeH, int counter, double mL) {
  using namespace Module1;
  testing_support::setAcid(s, logKa, c, b, chargeH, mL);
  Module1::counter(s) = counter;
  Kalog(s) = 1;
  name(0) = note;
  Katext(0, s) = note;
  Katext(1, s) = QString::number(c);
  int slot = 2;
  for (double lk : logKa) Katext(slot++, s) = QString::number(lk);
  Katext(8, s) = QString::number(b);
  Katext(9, s) = QString::number(chargeH);
  Katext(10, s) = QString::number(counter);
  Katext(12, s) = QString::number(mL);
  Katext(14, s) = QStringLiteral("0");
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QByteArray("<cannot read ") + path.toUtf8() + ">";
  return file.readAll();
}

QByteArray expectedFile(const QString& name) {
  return readFile(QStringLiteral(TARVO_TEST_DATA) + QStringLiteral("/keep/") + name);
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
