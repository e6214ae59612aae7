// The window folders keep to their layer: a family's folder includes no
// other family's folder (what several share lives in windows/common), and
// only windows/common reaches the main window.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace {

struct SourceFile {
  QString path;    // relative to src/windows, e.g. "acidbase/windowka.cpp"
  QString folder;  // "acidbase"
  QString text;
};

std::vector<SourceFile> windowSources() {
  const QDir root(QStringLiteral(TARVO_SOURCE_DIR "/src/windows"));
  std::vector<SourceFile> out;
  QDirIterator it(root.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = root.relativeFilePath(it.next());
    QFile file(root.filePath(path));
    if (!file.open(QIODevice::ReadOnly)) continue;
    out.push_back({path, path.section(QLatin1Char('/'), 0, 0), QString::fromUtf8(file.readAll())});
  }
  return out;
}

TEST(WindowFolders, NoFamilyIncludesAnotherFamilysFolder) {
  const std::vector<SourceFile> sources = windowSources();
  ASSERT_GT(sources.size(), 20u);
  const QRegularExpression include(QStringLiteral("#include \"windows/([^/\"]+)/"));
  for (const SourceFile& s : sources) {
    for (auto m = include.globalMatch(s.text); m.hasNext();) {
      const QString folder = m.next().captured(1);
      if (s.folder == QLatin1String("common"))
        EXPECT_EQ(folder, "common") << s.path.toStdString() << " includes windows/" << folder.toStdString();
      else
        EXPECT_TRUE(folder == s.folder || folder == QLatin1String("common"))
            << s.path.toStdString() << " includes windows/" << folder.toStdString();
    }
  }
}

TEST(WindowFolders, OnlyTheCommonFolderReachesTheMainWindow) {
  for (const SourceFile& s : windowSources()) {
    if (s.folder == QLatin1String("common")) continue;
    EXPECT_FALSE(s.text.contains(QLatin1String("shell/window1.h"))) << s.path.toStdString();
    EXPECT_FALSE(s.text.contains(QLatin1String("Window1::"))) << s.path.toStdString();
  }
}

}  // namespace
