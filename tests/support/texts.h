#pragma once
// Expected texts written as string literals (UTF-8).

#include <QString>
#include <QStringList>
#include <initializer_list>

namespace testing_support {

inline QStringList texts(std::initializer_list<const char*> list) {
  QStringList out;
  for (const char* t : list) out << QString::fromUtf8(t);
  return out;
}

}  // namespace testing_support
