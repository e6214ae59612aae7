#pragma once
// Helpers for the keep-file tests: series stored as the acid-base window
// stores them, a keep written into a scratch folder, and the record read
// back line by line.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <initializer_list>

#include <gtest/gtest.h>

#include "support/fixture.h"

namespace keep_testing {

// Contents of a file under tests/data/keep.
QByteArray expectedFile(const QString& name);

// The record written to path against the fixture file under tests/data/keep,
// line by line. A failure names each line that differs with both texts, and
// the lines one side lacks. With relative > 0 a line may differ only in its
// numbers, each within that relative distance of the fixture's (records
// whose fractions the fixture's author computed another way); otherwise
// the file must equal the fixture byte for byte, line ends included.
::testing::AssertionResult sameRecord(const QString& path, const QString& fixture, double relative = 0);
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
