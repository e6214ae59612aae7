#include "support/environment.h"

#include <QFontDatabase>
#include <QStandardPaths>
#include <clocale>
#include <cstring>
#include <stdexcept>

namespace testing_support {

const std::vector<Need>& needs() {
  static const std::vector<Need> table = {
      {NeedKind::Font, kTextFont, "fonts-dejavu-core"},
      {NeedKind::Font, kItalicFont, "fonts-liberation2"},
      {NeedKind::Tool, "pdfinfo", "poppler-utils"},
      {NeedKind::Tool, "pdftoppm", "poppler-utils"},
      {NeedKind::Tool, "pdftotext", "poppler-utils"},
      {NeedKind::Locale, kCommaLocale, "locales"},
  };
  return table;
}

const Need& need(const char* name) {
  for (const Need& n : needs())
    if (std::strcmp(n.name, name) == 0) return n;
  throw std::logic_error(std::string("not in the table of test needs: ") + name);
}

namespace {

bool localeExists(const char* name) {
  const char* current = std::setlocale(LC_ALL, nullptr);
  const std::string previous = current != nullptr ? current : "C";
  const bool exists = std::setlocale(LC_ALL, name) != nullptr;
  std::setlocale(LC_ALL, previous.c_str());
  return exists;
}

}  // namespace

::testing::AssertionResult installed(const Need& n) {
  bool present = false;
  const char* what = "";
  switch (n.kind) {
    case NeedKind::Font:
      // hasFamily, not what a font request resolves to: fontconfig quietly
      // substitutes another face for a missing one.
      present = QFontDatabase::hasFamily(QString::fromUtf8(n.name));
      what = "font";
      break;
    case NeedKind::Tool:
      present = !QStandardPaths::findExecutable(QString::fromUtf8(n.name)).isEmpty();
      what = "program";
      break;
    case NeedKind::Locale:
      present = localeExists(n.name);
      what = "locale";
      break;
  }
  if (present) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the " << what << " \"" << n.name
                                       << "\" is missing: install package " << n.package
                                       << " (scripts/setup.sh does)";
}

QString toolPath(const char* name) {
  const Need& n = need(name);
  const ::testing::AssertionResult ok = installed(n);
  if (!ok) {
    ADD_FAILURE() << ok.message();
    return QString();
  }
  return QStandardPaths::findExecutable(QString::fromUtf8(name));
}

ScopedLocale::ScopedLocale(const char* name) {
  const char* current = std::setlocale(LC_ALL, nullptr);
  previous_ = current != nullptr ? current : "C";
  ok_ = std::setlocale(LC_ALL, name) != nullptr;
  if (ok_) QLocale::setDefault(QLocale(QString::fromUtf8(name).section(QLatin1Char('.'), 0, 0)));
}

ScopedLocale::~ScopedLocale() {
  std::setlocale(LC_ALL, previous_.c_str());
  QLocale::setDefault(previousDefault_);
}

}  // namespace testing_support
