#pragma once
// Setting an environment variable for the length of a test.

#include <QByteArray>
#include <QtGlobal>

namespace testing_support {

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
