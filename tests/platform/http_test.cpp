#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/http.h"
#include "support/fixture.h"
#include "support/http_recorder.h"
#include "support/https_server.h"

using platform::HttpConnection;
using testing_support::HttpRecorder;
using testing_support::HttpsAnswer;
using testing_support::HttpsServer;

namespace {

class Http : public testing_support::TarvoTest {
 protected:
  void SetUp() override {
    TarvoTest::SetUp();
    HttpConnection::setExtraCaCertificates(HttpsServer::testAuthority());
  }
  void TearDown() override {
    HttpConnection::setExtraCaCertificates({});
    TarvoTest::TearDown();
  }
};

QByteArray archiveBytes(int size) {
  QByteArray bytes(size, '\0');
  // Bytes that do not repeat with any short period, so that a misplaced piece shows.
  for (unsigned i = 0; i < static_cast<unsigned>(size); ++i)
    bytes[static_cast<int>(i)] = static_cast<char>((i * 7919u + i / 251u) & 0xffu);
  return bytes;
}

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

TEST_F(Http, TextAnswerCountsOnlyWithStatus200) {
  HttpsServer server;
  server.route("/v.txt", {200, "6.51 April 1, 2025"});
  server.route("/broken", {500, "<html>server error</html>"});
  struct Case {
    const char* path;
    int status;
    QByteArray body;
  };
  const Case cases[] = {
      {"/v.txt", 200, "6.51 April 1, 2025"},
      {"/missing.txt", 404, "Not Found"},  // a plain body does not make it a success
      {"/broken", 500, "<html>server error</html>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    HttpConnection connection;
    HttpRecorder recorder(connection);
    connection.getText(QUrl(server.url(c.path)));
    ASSERT_TRUE(recorder.waitFinished());
    ASSERT_EQ(recorder.results.size(), 1u);
    const platform::HttpResult& r = recorder.result();
    EXPECT_TRUE(r.answered);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.body, c.body);
    EXPECT_EQ(r.ok(), c.status == 200);
    if (c.status != 200) {
      EXPECT_TRUE(r.error.contains(QString::number(c.status))) << r.error.toStdString();
    }
  }
  EXPECT_EQ(server.requests(), QStringList({"/v.txt", "/missing.txt", "/broken"}));
}

TEST_F(Http, ServerCertificateIsAlwaysValidated) {
  struct Case {
    const char* what;
    HttpsServer::Issuer issuer;
    bool trustTestAuthority;
    bool ok;
  };
  const Case cases[] = {
      {"issued by the trusted test authority", HttpsServer::Issuer::TestAuthority, true, true},
      {"test authority not trusted", HttpsServer::Issuer::TestAuthority, false, false},
      {"issued by an unknown authority", HttpsServer::Issuer::Untrusted, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HttpConnection::setExtraCaCertificates(c.trustTestAuthority ? HttpsServer::testAuthority()
                                                                : QList<QSslCertificate>{});
    HttpsServer server(c.issuer);
    server.route("/v.txt", {200, "6.51"});
    HttpConnection connection;
    HttpRecorder recorder(connection);
    connection.getText(QUrl(server.url("/v.txt")));
    ASSERT_TRUE(recorder.waitFinished());
    const platform::HttpResult& r = recorder.result();
    EXPECT_EQ(r.ok(), c.ok) << r.error.toStdString();
    EXPECT_GE(server.connections(), 1);
    if (!c.ok) {
      // The handshake failed: nothing was asked over the unverified link.
      EXPECT_FALSE(r.answered);
      EXPECT_FALSE(r.error.isEmpty());
      EXPECT_TRUE(server.requests().isEmpty());
    }
  }
}

TEST_F(Http, RequestWithoutAnswerTimesOut) {
  HttpsServer server;
  server.route("/v.txt", HttpsAnswer::never());
  HttpConnection connection;
  connection.setTimeout(300);
  HttpRecorder recorder(connection);
  QElapsedTimer clock;
  clock.start();
  connection.getText(QUrl(server.url("/v.txt")));
  ASSERT_TRUE(recorder.waitFinished(10000));
  EXPECT_LT(clock.elapsed(), 5000);
  EXPECT_FALSE(recorder.result().answered);
  EXPECT_TRUE(recorder.result().error.contains("no answer")) << recorder.result().error.toStdString();
  EXPECT_EQ(server.requests(), QStringList({"/v.txt"}));
}

TEST_F(Http, OnlySecureAddressesAreAsked) {
  HttpsServer server;
  for (const QString& address : {QStringLiteral("http://127.0.0.1:%1/v.txt").arg(server.port()),
                                 QString(), QStringLiteral("https:///v.txt")}) {
    SCOPED_TRACE(address.toStdString());
    HttpConnection connection;
    HttpRecorder recorder(connection);
    connection.getText(QUrl(address));
    EXPECT_TRUE(recorder.results.empty());  // reported later, like any outcome
    ASSERT_TRUE(recorder.waitFinished());
    EXPECT_FALSE(recorder.result().ok());
    EXPECT_TRUE(recorder.result().error.startsWith("not a secure web address"));
  }
  QTest::qWait(50);
  EXPECT_EQ(server.connections(), 0);
}

TEST_F(Http, CompleteDownloadReplacesTheFile) {
  const QByteArray archive = archiveBytes(300 * 1024);
  for (bool sendLength : {true, false}) {
    SCOPED_TRACE(sendLength ? "length known" : "length unknown");
    HttpsServer server;
    // The first third arrives, then the rest a moment later.
    server.route("/programs/Tarvo(linux).zip",
                 HttpsAnswer::pausedAt(archive, archive.size() / 3, sendLength));
    QTemporaryDir desktop;
    const QString destination = desktop.filePath("Tarvo(linux).zip");
    writeFile(destination, "an older archive");

    HttpConnection connection;
    HttpRecorder recorder(connection);
    connection.download(QUrl(server.url("/programs/Tarvo(linux).zip")), destination);
    ASSERT_TRUE(recorder.waitFinished());
    const platform::HttpResult& r = recorder.result();
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.file, destination);
    EXPECT_TRUE(readAll(destination) == archive);
    EXPECT_EQ(entries(desktop.path()), QStringList({"Tarvo(linux).zip"}));  // no temporary file left

    const std::vector<int>& p = recorder.percents;
    ASSERT_FALSE(p.empty());
    if (sendLength) {
      EXPECT_NE(std::find(p.begin(), p.end(), 33), p.end());  // the first third
      EXPECT_EQ(p.back(), 100);
      EXPECT_TRUE(std::is_sorted(p.begin(), p.end()));
    } else {
      EXPECT_EQ(p, std::vector<int>({-1}));  // a busy bar to the end
    }
  }
}

TEST_F(Http, FailedOrStoppedDownloadLeavesTheOldFileAlone) {
  const QByteArray archive = archiveBytes(200 * 1024);
  enum class End { Status404, CutShort, TimeOut, Abort, Destroy };
  struct Case {
    const char* what;
    End end;
  };
  const Case cases[] = {
      {"status 404", End::Status404},
      {"connection closed before the end", End::CutShort},
      {"no data for longer than the time-out", End::TimeOut},
      {"aborted halfway", End::Abort},
      {"connection deleted halfway", End::Destroy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HttpsServer server;
    HttpsAnswer answer{200, archive};
    if (c.end == End::CutShort) answer.cutAfter = archive.size() / 2;
    else if (c.end != End::Status404) answer.stallAfter = archive.size() / 2;
    if (c.end != End::Status404) server.route("/Tarvo(linux).zip", answer);
    QTemporaryDir desktop;
    const QString destination = desktop.filePath("Tarvo(linux).zip");
    writeFile(destination, "an older archive");

    auto connection = std::make_unique<HttpConnection>();
    if (c.end == End::TimeOut) connection->setTimeout(300);
    HttpRecorder recorder(*connection);
    connection->download(QUrl(server.url("/Tarvo(linux).zip")), destination);

    if (c.end == End::Abort || c.end == End::Destroy) {
      // Halfway: the first half has been written to a temporary file.
      ASSERT_TRUE(QTest::qWaitFor(
          [&] { return !recorder.percents.empty() && recorder.percents.back() == 50; }, 10000));
      if (c.end == End::Abort) connection->abort();
      else connection.reset();
      QTest::qWait(100);
      EXPECT_TRUE(recorder.results.empty());  // stopping reports nothing
    } else {
      ASSERT_TRUE(recorder.waitFinished());
      const platform::HttpResult& r = recorder.result();
      EXPECT_FALSE(r.ok());
      EXPECT_FALSE(r.error.isEmpty());
      const char* reason = c.end == End::Status404 ? "404" : c.end == End::TimeOut ? "no answer" : "";
      EXPECT_TRUE(r.error.contains(reason)) << r.error.toStdString();
    }
    EXPECT_EQ(entries(desktop.path()), QStringList({"Tarvo(linux).zip"}));
    EXPECT_EQ(readAll(destination), QByteArray("an older archive"));
  }
}

TEST_F(Http, DownloadIntoAMissingFolderAsksNothing) {
  HttpsServer server;
  server.route("/a.zip", {200, "zip"});
  QTemporaryDir root;
  HttpConnection connection;
  HttpRecorder recorder(connection);
  connection.download(QUrl(server.url("/a.zip")), root.filePath("no such folder/a.zip"));
  ASSERT_TRUE(recorder.waitFinished());
  EXPECT_FALSE(recorder.result().ok());
  EXPECT_TRUE(recorder.result().error.startsWith("cannot create a file in")) << recorder.result().error.toStdString();
  EXPECT_EQ(server.connections(), 0);
  EXPECT_TRUE(entries(root.path()).isEmpty());
}
