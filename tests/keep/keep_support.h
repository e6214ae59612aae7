#pragma once
// Helpers for the keep-file tests: series stored as the acid-base window
// stores them, and a keep written into a scratch folder.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <initializer_list>

#include "support/fixture.h"

namespace keep_testing {

// Series s as the acid-base window's store leaves it after the user typed
// these values with "Log K" ticked: the numbers, and the typed texts in the
// series' text record (slot 0 the window's note at the time).
void storeAcid(int s, const QString& note, std::initializer_list<double> logKa, double c,
               double b = 0.1, int chargeH = 0, int counter = 0, double mL = 25);

// Contents of a file under tests/data/keep.
QByteArray expectedFile(const QString& name);
QByteArray readFile(const QString& path);

class KeepTest : public testing_support::TarvoTest {
 protected:
  // Answers the save dialog with file `file` in the scratch folder, keeps
  // kind and returns the chosen path.
  QString keep(int kind, const QString& file = QStringLiteral("record.txt"));
  QString pathOf(const QString& file) const { return dir.filePath(file); }

  QTemporaryDir dir;
};

}  // namespace keep_testing
