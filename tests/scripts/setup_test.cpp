// scripts/setup.sh installs everything the tests rely on beyond the build,
// so that a fresh machine passes them; and this machine has it.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include "support/environment.h"

namespace {

using testing_support::Need;
using testing_support::NeedKind;

QString setupScript() {
  QFile file(QStringLiteral(TARVO_SOURCE_DIR "/scripts/setup.sh"));
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll());
}

// The words of the script's packages=( ... ) list, comments left out.
QStringList packagesOf(const QString& script) {
  QStringList out;
  bool inList = false;
  for (const QString& raw : script.split(QLatin1Char('\n'))) {
    const QString line = raw.section(QLatin1Char('#'), 0, 0).trimmed();
    if (!inList) {
      inList = line == QLatin1String("packages=(");
      continue;
    }
    if (line == QLatin1String(")")) return out;
    out << line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  }
  return QStringList();  // no closed list
}

TEST(SetupScript, InstallsEveryFontToolAndLocaleTheTestsUse) {
  const QString script = setupScript();
  ASSERT_FALSE(script.isEmpty()) << "scripts/setup.sh not found under " TARVO_SOURCE_DIR;
  const QStringList packages = packagesOf(script);
  ASSERT_TRUE(packages.contains(QStringLiteral("qt6-base-dev"))) << packages.join(' ').toStdString();
  for (const Need& n : testing_support::needs()) {
    EXPECT_TRUE(packages.contains(QString::fromUtf8(n.package)))
        << n.name << ": scripts/setup.sh does not install " << n.package;
    if (n.kind == NeedKind::Locale) {
      const QString assignment = QStringLiteral("comma_locale=\"%1\"").arg(QString::fromUtf8(n.name));
      EXPECT_TRUE(script.contains(assignment)) << "scripts/setup.sh does not generate the locale " << n.name;
    }
    EXPECT_TRUE(testing_support::installed(n));
  }
}

// A second run of the script on this machine must find everything there and
// go to no network: every package it names is one that the package manager
// reports installed (a virtual name never is).
TEST(SetupScript, EveryPackageItNamesIsInstalledHere) {
  const QStringList packages = packagesOf(setupScript());
  ASSERT_FALSE(packages.isEmpty());
  QProcess query;
  query.start(QStringLiteral("dpkg-query"),
              QStringList{QStringLiteral("-W"), QStringLiteral("-f=${Package} ${Status}\\n")} + packages);
  ASSERT_TRUE(query.waitForFinished(30000)) << "dpkg-query did not run";
  const QString out = QString::fromUtf8(query.readAllStandardOutput());
  for (const QString& p : packages)
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("(^|\\n)") + QRegularExpression::escape(p) +
                                                QStringLiteral(" install ok installed\\n"))))
        << p.toStdString() << " is not reported installed";
}

}  // namespace
