// The save dialog lists a folder without opening the files in it: in /proc
// reading a file can block (/proc/kmsg), and the program with it.

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <QAbstractFileIconProvider>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "platform/dialogs.h"

namespace {

// Files opened in one folder, as the kernel reports them.
class OpenWatch {
 public:
  explicit OpenWatch(const QString& dir) {
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ >= 0) inotify_add_watch(fd_, QFile::encodeName(dir).constData(), IN_OPEN);
  }
  ~OpenWatch() {
    if (fd_ >= 0) close(fd_);
  }
  OpenWatch(const OpenWatch&) = delete;
  OpenWatch& operator=(const OpenWatch&) = delete;
  bool ok() const { return fd_ >= 0; }

  // Names of the files (not the folder itself) opened since the last call.
  QStringList openedFiles() {
    QStringList out;
    alignas(inotify_event) char buf[4096];
    for (;;) {
      const ssize_t n = read(fd_, buf, sizeof buf);
      if (n <= 0) break;
      for (ssize_t i = 0; i < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(buf + i);
        if (e->len > 0 && (e->mask & IN_ISDIR) == 0) out << QString::fromUtf8(e->name);
        i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      }
    }
    return out;
  }

 private:
  int fd_ = -1;
};

class SaveDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // Files whose names tell nothing of their contents: a reader that looks
    // inside finds a PDF and a PNG.
    write(QStringLiteral("notes"), "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
    write(QStringLiteral("kmsg"), "\x89PNG\r\n\x1a\n");
    write(QStringLiteral("plot.png"), "\x89PNG\r\n\x1a\n");
  }
  void write(const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  // Shows the folder in the dialog, as when the user opens it there, waits
  // until the list is complete with its types, then types a name into the
  // name field, which looks the typed path up at once.
  void listAndType(QFileDialog& dialog) {
    QFileSystemModel* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    dialog.setDirectory(dir.path());
    dialog.show();
    ASSERT_TRUE(loaded.count() > 0 || loaded.wait(5000));
    QTest::qWait(300);
    const QModelIndex root = model->index(dir.path());
    for (int r = 0; r < model->rowCount(root); ++r)
      types << model->index(r, 2, root).data().toString();
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->clear();
    QTest::keyClicks(name, dir.filePath(QStringLiteral("kms")));
    QTest::keyClicks(name, QStringLiteral("g"));
    QTest::qWait(300);
    dialog.hide();
  }

  QTemporaryDir dir;
  QStringList types;
};

TEST_F(SaveDialog, ListsAndLooksUpFilesWithoutOpeningThem) {
  OpenWatch watch(dir.path());
  ASSERT_TRUE(watch.ok());
  const std::unique_ptr<QFileDialog> dialog =
      platform::makeSaveFileDialog(QStringLiteral("image/png"), dir.filePath(QStringLiteral("plot.png")));
  EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
  listAndType(*dialog);
  EXPECT_EQ(watch.openedFiles().join(' ').toStdString(), "");
  // The list holds what the type's filter lets through, typed by name.
  EXPECT_EQ(types.join(", ").toStdString(), "png File");
}

// The watch sees what a reading list does: the toolkit's own file list opens
// files whose names tell nothing, to look at their first bytes.
TEST_F(SaveDialog, TheWatchSeesAListThatReadsFiles) {
  OpenWatch watch(dir.path());
  ASSERT_TRUE(watch.ok());
  QFileDialog dialog(nullptr, QString(), dir.path(), QStringLiteral("png (*.png)"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  listAndType(dialog);
  EXPECT_FALSE(watch.openedFiles().isEmpty());
}

}  // namespace
