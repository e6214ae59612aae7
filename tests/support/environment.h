#pragma once
// What the tests need beyond the build: named fonts, outside tools and a
// comma-decimal locale, each installed by scripts/setup.sh. Tests select
// them from here by name; a missing one fails the test that needs it with
// the name of the package to install, never a silent skip.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

namespace testing_support {

enum class NeedKind { Font, Tool, Locale };

struct Need {
  NeedKind kind;
  const char* name;     // font family, program name or locale name
  const char* package;  // the Debian package that provides it
};

// Every font, tool and locale a test relies on.
const std::vector<Need>& needs();

// The face that all measured text is drawn in, in place of the desktop's
// font (the test main puts it there).
inline constexpr const char* kTextFont = "DejaVu Sans";
// A face whose italic advances differ from its upright ones.
inline constexpr const char* kItalicFont = "Liberation Serif";
// A locale that writes numbers with a decimal comma.
inline constexpr const char* kCommaLocale = "de_DE.UTF-8";

// Success when this machine has the need; otherwise a message naming it and
// its package.
::testing::AssertionResult installed(const Need& need);
// The need of that name (a programming error when the table lacks it).
const Need& need(const char* name);
// Full path of a tool of the table; empty (after a failure naming its
// package) when it is missing.
QString toolPath(const char* name);

// Sets the C library's locale for a scope, the way the toolkit sets it from
// the environment at start-up, and the toolkit's default locale to match.
// ok() tells whether the locale exists.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* name);
  ~ScopedLocale();
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;
  bool ok() const { return ok_; }

 private:
  std::string previous_;
  QLocale previousDefault_;
  bool ok_ = false;
};

// Sets an environment variable for the length of a test.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const QByteArray& value)
      : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), previous_(qgetenv(name)) {
    qputenv(name_, value);
  }
  ~ScopedEnvironment() {
    if (wasSet_) qputenv(name_, previous_);
    else qunsetenv(name_);
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  bool wasSet_;
  QByteArray previous_;
};

}  // namespace testing_support
