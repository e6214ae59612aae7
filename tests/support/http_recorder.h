#pragma once
// Records what an HTTP connection reports: its finished results and the
// progress it announced.

#include <QObject>
#include <QTest>
#include <vector>

#include "platform/http.h"

namespace testing_support {

class HttpRecorder {
 public:
  explicit HttpRecorder(platform::HttpConnection& connection) {
    QObject::connect(&connection, &platform::HttpConnection::finished, &context_,
                     [this](const platform::HttpResult& r) { results.push_back(r); });
    QObject::connect(&connection, &platform::HttpConnection::progress, &context_,
                     [this](int percent) { percents.push_back(percent); });
  }
  // Runs events until a result arrives or ms pass; true when one arrived.
  bool waitFinished(int ms = 10000) {
    return QTest::qWaitFor([this] { return !results.empty(); }, ms);
  }
  const platform::HttpResult& result() const { return results.back(); }

  std::vector<platform::HttpResult> results;
  std::vector<int> percents;

 private:
  QObject context_;
};

}  // namespace testing_support
