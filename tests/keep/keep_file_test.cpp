// The keep-file writer: the proposed name, the dialog, and what happens to
// the file when the user cancels or the file cannot be written.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <optional>

#include "keep/keep_support.h"
#include "keep/textfile.h"
#include "state/module1.h"
#include "support/series.h"

namespace {

using keep_testing::readFile;
using testing_support::storeAcid;

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

class KeepFile : public keep_testing::KeepTest {
 protected:
  void SetUp() override {
    KeepTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    storeAcid(1, "Acetic acid", {-4.76}, 0.1);
    Module1::mytitle(0) = "Acetic acid";
    Module1::itype = 2;
  }
  QStringList filesInDir() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
};

struct NameCase {
  int itype;
  int slot;
  QString note;
  QString expected;
};

TEST_F(KeepFile, DefaultNameComesFromTheNoteOfTheFamily) {
  const NameCase cases[] = {
      {2, 0, "", "Tarvo_keep.txt"},
      {2, 0, "Acetic acid", "Acetic acid_keep.txt"},
      {3, 0, "HCl/NaOH", "HClNaOH_keep.txt"},
      {1, 0, ":Fe+3", "Fe+3_keep.txt"},
      {1, 0, "two\nlines", "twolines_keep.txt"},
      {10, 1, "Copper", "Tarvo_keep.txt"},  // type 10 is acid-base: slot 0, not 10 \ 10
      {10, 0, "Stacked", "Stacked_keep.txt"},
      {13, 1, "Copper", "Copper_keep.txt"},
      {24, 2, "Silver", "Silver_keep.txt"},
      {40, 4, "Iron", "Iron_keep.txt"},
  };
  for (const NameCase& c : cases) {
    Module1::name.fill(QString());
    Module1::name(c.slot) = c.note;
    Module1::itype = c.itype;
    EXPECT_EQ(keep::defaultFileName(), c.expected) << "itype " << c.itype << " note " << c.note.toStdString();
  }
}

TEST_F(KeepFile, SaveDialogAsksForTextUnderTheDefaultName) {
  Module1::name(0).clear();
  keep(2);
  EXPECT_EQ(script->saveRequests(), QStringList({"TEXT|Tarvo_keep.txt"}));
}

TEST_F(KeepFile, RecordHasLineFeedsOnly) {
  const QByteArray bytes = readFile(keep(2));
  EXPECT_FALSE(bytes.contains('\r'));
  EXPECT_TRUE(bytes.startsWith("Acetic acid\nAcid Base Logarithmic Concentration Diagram\n"));
  EXPECT_TRUE(bytes.endsWith("\n \n"));
}

TEST_F(KeepFile, CancelLeavesAnExistingFileAlone) {
  const QString path = pathOf("Acetic acid_keep.txt");
  writeFile(path, "earlier record\n");
  script->queueSaveFile(std::nullopt);
  Module1::textfile(2);
  EXPECT_EQ(readFile(path), QByteArray("earlier record\n"));
  EXPECT_EQ(filesInDir(), QStringList({"Acetic acid_keep.txt"}));
}

TEST_F(KeepFile, KeepingAgainReplacesTheRecord) {
  const QString path = keep(2);
  Module1::C(1) = 0.5f;
  keep(2);
  EXPECT_TRUE(readFile(path).contains("Total acid, mol/L = 0.5\n"));
  EXPECT_FALSE(readFile(path).contains("Total acid, mol/L = 0.1\n"));
  EXPECT_EQ(filesInDir().size(), 1);
}

TEST_F(KeepFile, KindWithoutARecordAsksNothingAndTouchesNoFile) {
  for (int kind : {0, 20, 41, 60, -1}) {
    Module1::itype = kind;
    Module1::textfile(kind);  // an unexpected save dialog would fail the test
  }
  EXPECT_TRUE(script->saveRequests().isEmpty());
  EXPECT_TRUE(filesInDir().isEmpty());
}

TEST_F(KeepFile, UnwritableFileIsReportedByNameAndLeavesNothing) {
  const QString missingFolder = pathOf("no such folder/record.txt");
  const QString folder = pathOf("a folder");
  ASSERT_TRUE(QDir().mkpath(folder));
  for (const QString& path : {missingFolder, folder}) {
    script->queueSaveFile(path);
    Module1::textfile(2);
    const QStringList messages = takeMessages();
    ASSERT_EQ(messages.size(), 1) << path.toStdString();
    EXPECT_TRUE(messages[0].startsWith("The keep file could not be saved as\n" + path + "\n\n"));
    EXPECT_GT(messages[0].size(), ("The keep file could not be saved as\n" + path + "\n\n").size())
        << "the reason is given";
  }
  EXPECT_FALSE(QFile::exists(missingFolder));
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_EQ(filesInDir(), QStringList());
}

TEST_F(KeepFile, RecordThatCannotBeMadeLeavesTheFileAsItWas) {
  const QString path = pathOf("record.txt");
  writeFile(path, "earlier record\n");
  Module1::no = 21;  // beyond the series tables
  keep(1);
  const QStringList messages = takeMessages();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith("The keep file could not be saved as\n" + path + "\n\n"));
  EXPECT_EQ(readFile(path), QByteArray("earlier record\n"));
}

}  // namespace
