#pragma once
// Helpers for the keep-file tests: series stored as the acid-base window
// stores them, a keep written into a scratch folder, and the record read
// back line by line.

#include <QByteArray>
#include <QString>
#include <QStringList>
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
// The lines of a text file, without the empty piece after its last line end.
QStringList linesOf(const QString& path);

// The five coefficient lines that follow "Chosen ionic strength = <strength>",
// from line `from` on.
QStringList coefficientsAfter(const QStringList& lines, const QString& strength, int from = 0);

// f1..f5 as the records write them at ionic strengths 0.1 and 0.01.
inline const QStringList kCoefficientsAt0_1 = {"f1 = 0.7806762", "f2 = 0.3714358", "f3 = 0.1077056",
                                               "f4 = 0.01903421", "f5 = 0.002050092"};
inline const QStringList kCoefficientsAt0_01 = {"f1 = 0.9018543", "f2 = 0.6615238", "f3 = 0.3946638",
                                                "f4 = 0.1915058", "f5 = 0.07558039"};

class KeepTest : public testing_support::TarvoTest {
 protected:
  // Answers the save dialog with file `file` in the scratch folder, keeps
  // kind and returns the chosen path.
  QString keep(int kind, const QString& file = QStringLiteral("record.txt"));
  QString pathOf(const QString& file) const { return dir.filePath(file); }

  QTemporaryDir dir;
};

}  // namespace keep_testing
