// The folders of src/ in layers: a file includes only its own folder and the
// folders below it. platform < state < chem < plot, keep < shell (the type
// table among it) < windows/common < windows/<family>; plot and keep do not
// include each other; a window family includes no other family's folder;
// start-up alone includes every window; only the input-window base and
// start-up reach the main window.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <map>

namespace {

// The layer of a folder of src/ ("windows/redox" for a family).
int layerOf(const QString& folder) {
  static const std::map<QString, int> layers = {
      {QStringLiteral("platform"), 0}, {QStringLiteral("state"), 1}, {QStringLiteral("chem"), 2},
      {QStringLiteral("plot"), 3},     {QStringLiteral("keep"), 3},  {QStringLiteral("shell"), 4},
      {QStringLiteral("windows/common"), 5},
  };
  const auto it = layers.find(folder);
  if (it != layers.end()) return it->second;
  return folder.startsWith(QStringLiteral("windows/")) ? 6 : -1;
}

QString folderOf(const QString& path) {
  const QStringList parts = path.split(QLatin1Char('/'));
  if (parts.size() >= 3 && parts[0] == QLatin1String("windows")) return parts[0] + QLatin1Char('/') + parts[1];
  return parts.size() >= 2 ? parts[0] : QString();
}

struct Include {
  QString file;    // relative to src/
  QString target;  // the included path
};

std::vector<Include> projectIncludes() {
  const QString root = QStringLiteral(TARVO_SOURCE_DIR "/src");
  std::vector<Include> out;
  static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""));
  QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QString file = QDir(root).relativeFilePath(path);
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
      const QRegularExpressionMatch m = include.match(line);
      if (m.hasMatch() && m.captured(1).contains(QLatin1Char('/'))) out.push_back({file, m.captured(1)});
    }
  }
  return out;
}

TEST(SourceLayers, NoFolderIncludesOneAboveIt) {
  const std::vector<Include> includes = projectIncludes();
  ASSERT_FALSE(includes.empty());
  for (const Include& inc : includes) {
    const QString from = folderOf(inc.file);
    const QString to = folderOf(inc.target);
    const int a = layerOf(from);
    const int b = layerOf(to);
    const std::string what = inc.file.toStdString() + " includes " + inc.target.toStdString();
    EXPECT_GE(a, 0) << "a folder without a layer: " << what;
    EXPECT_GE(b, 0) << "a folder without a layer: " << what;
    if (from == to) continue;
    const bool startup = inc.file == QLatin1String("shell/startup.cpp") && to.startsWith(QLatin1String("windows"));
    if (startup) continue;
    EXPECT_LT(b, a) << what;
  }
}

TEST(SourceLayers, OnlyTheBaseAndStartupReachTheMainWindow) {
  for (const Include& inc : projectIncludes()) {
    if (!inc.target.endsWith(QLatin1String("shell/window1.h"))) continue;
    const QString from = folderOf(inc.file);
    EXPECT_TRUE(from == QLatin1String("shell") || from == QLatin1String("windows/common"))
        << inc.file.toStdString();
  }
}

}  // namespace
