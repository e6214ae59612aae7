// The cyclic-voltammetry keep record: the inputs as typed, and the data
// table of the inputs as they stand when the record is written.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "chem/cyclic_table.h"
#include "keep/keep_support.h"
#include "keep/textfile.h"
#include "platform/graphics.h"
#include "shell/window1.h"
#include "state/module1.h"
#include "windows/cyclic/windowcyclic.h"
#include "windows/cyclic/windowedata.h"

namespace {

using keep_testing::linesOf;
using keep_testing::sameRecord;

const char* const kExample[17] = {"V+2 as bulk solution, rising",
                                  ".337", "1", "-.255", "1", "0.01", "0.0314", "0.00001", "1", "0", "1", "0",
                                  "0.1", "-0.7", "1", "-1", "rising"};

class KeepCyclicRecord : public keep_testing::KeepTest {
 protected:
  void SetUp() override {
    KeepTest::SetUp();
    Module1::itype = 36;
    for (int k = 0; k <= 16; ++k) Module1::cyclic(k, 1) = QString::fromUtf8(kExample[k]);
  }
};

TEST_F(KeepCyclicRecord, OneSeriesWithItsTable) {
  // Not stepped (initial outside the window): its table is the header and
  // the start row, whose current cell is empty.
  Module1::mytitle(6) = QStringLiteral("Cyclic title");
  Module1::cyclic(13, 1) = QStringLiteral("3");
  EXPECT_TRUE(sameRecord(keep(36), QStringLiteral("cv_one_series.txt")));
  EXPECT_FALSE(Module1::WindowEDataisopen) << "the record simulates its table without opening a window";
}

TEST_F(KeepCyclicRecord, ThreeSeriesOfTheProfilePlotEndWithTwoBlankLines) {
  Module1::no = 3;
  Module1::cyclic(16, 3) = QStringLiteral("falling");
  Module1::icyclic = 2;
  EXPECT_TRUE(sameRecord(keep(36), QStringLiteral("cv_three_series_profiles.txt")));
  EXPECT_FALSE(Module1::WindowEDataisopen) << "no table for the profiles";
}

TEST_F(KeepCyclicRecord, SteppedSeriesListEveryStepAfterTheirSections) {
  Module1::no = 2;
  Module1::cyclic(13, 2) = QStringLiteral("9");  // series 2 not stepped
  Module1::icyclic = 1;
  const QStringList lines = linesOf(keep(36));
  const int sections = 1 + 2 * 19;
  ASSERT_EQ(lines.size(), sections + 402 + 2 + 1);
  EXPECT_EQ(lines[sections], "Index1\tSeconds\tApplied volts\tMicroamps");
  EXPECT_EQ(lines[sections + 1], "0\t0\t-0.7\t");
  EXPECT_EQ(lines[sections + 401].section('\t', 0, 2), "400\t40\t-0.7");
  EXPECT_EQ(lines[sections + 402], "Index2\tSeconds\tApplied volts\tMicroamps");
  EXPECT_EQ(lines.back(), " ");
  EXPECT_EQ(lines.mid(sections, 404), cyclic::tableLines(cyclic::simulateTable()));
}

TEST_F(KeepCyclicRecord, KeepFromTheWindowCopiesTheInputsJustTyped) {
  Window1* main = Window1::instance();
  WindowCyclic* w = WindowCyclic::instance();
  ASSERT_FALSE(Module1::WindowEDataisopen);
  // Typed, not applied: keep stores the form before it writes.
  w->EditField5->setText(QStringLiteral("0.02"));
  w->EditField13->setText(QStringLiteral("0.5"));
  w->EditField12->setText(QStringLiteral("0.2"));
  script->queueSaveFile(pathOf("typed.txt"));
  w->BevelButtonKeep->click();
  ASSERT_TRUE(Module1::WindowEDataisopen) << "keep from the window shows the table";
  const QStringList lines = linesOf(pathOf("typed.txt"));
  EXPECT_TRUE(lines.contains("Concentration, mol/L = 0.02"));
  ASSERT_GE(lines.size(), 403);
  const QStringList table = lines.mid(lines.size() - 403, 402);
  EXPECT_EQ(table[0], "Index1\tSeconds\tApplied volts\tMicroamps");
  EXPECT_EQ(table[1], "0\t0\t0.5\t");
  // 0.2 V/s over 2 V and back: 20 s.
  EXPECT_EQ(table[401].section('\t', 1, 1), "20");
  // The screen paint that follows lists the same rows in the data window.
  platform::Graphics g(Module1::canvaswidth, Module1::canvasheight);
  main->paintPlot(g);
  pump();
  EXPECT_EQ(WindowEData::instance()->tableLines(), table);
}

}  // namespace
