#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "platform/desktop.h"
#include "platform/http.h"
#include "support/environment.h"
#include "support/fixture.h"
#include "support/https_server.h"
#include "windows/misc/updatecheck.h"

using testing_support::HttpsAnswer;
using testing_support::HttpsServer;
using updates::Outcome;

namespace {

const QString kVersion = QStringLiteral("6.50 March 7, 2024");

class UpdateCheck : public testing_support::TarvoTest {
 protected:
  void SetUp() override {
    TarvoTest::SetUp();
    platform::HttpConnection::setExtraCaCertificates(HttpsServer::testAuthority());
  }
  void TearDown() override {
    platform::HttpConnection::setExtraCaCertificates({});
    TarvoTest::TearDown();
  }
};

// Runs a version check against websource and waits for its outcome.
std::optional<updates::UpdateOutcome> check(const QString& websource, int timeoutMs = 0,
                                            bool* answeredAtOnce = nullptr) {
  updates::VersionCheck checker;
  if (timeoutMs > 0) checker.connection().setTimeout(timeoutMs);
  std::optional<updates::UpdateOutcome> got;
  QObject::connect(&checker, &updates::VersionCheck::finished,
                   [&got](const updates::UpdateOutcome& o) { got = o; });
  checker.start(websource, kVersion);
  if (answeredAtOnce != nullptr) *answeredAtOnce = got.has_value();
  if (!QTest::qWaitFor([&got] { return got.has_value(); }, 10000)) return std::nullopt;
  return got;
}

}  // namespace

TEST(UpdateOutcome, MessagesFollowTheComparedVersion) {
  struct Case {
    const char* what;
    bool connected;
    int status;
    const char* body;
    Outcome outcome;
    const char* message;
  };
  const Case cases[] = {
      {"newer online", true, 200, "6.51 April 1, 2025", Outcome::NewerOnline,
       "The newest version is 6.51 April 1, 2025.\nYou are running version 6.50 March 7, 2024.\n\n"
       "Download latest version to desktop?"},
      {"equal", true, 200, "6.50 March 7, 2024", Outcome::UpToDate,
       "You are running version 6.50 March 7, 2024.\n\nThis 64 bit version of Tarvo is up to date."},
      {"equal but for letter case", true, 200, "6.50 MARCH 7, 2024", Outcome::UpToDate,
       "You are running version 6.50 March 7, 2024.\n\nThis 64 bit version of Tarvo is up to date."},
      {"equal after trimming a line end", true, 200, " 6.50 March 7, 2024\r\n", Outcome::UpToDate,
       "You are running version 6.50 March 7, 2024.\n\nThis 64 bit version of Tarvo is up to date."},
      {"older online", true, 200, "6.49 May 2, 2023", Outcome::NewerHere,
       "You are running version 6.50 March 7, 2024\nwhich is newer than online 6.49 May 2, 2023."},
      {"longer text is greater", true, 200, "6.50 March 7, 2024b", Outcome::NewerOnline, nullptr},
      {"a shorter prefix is smaller", true, 200, "6.50", Outcome::NewerHere, nullptr},
      {"a web page", true, 200, "<html><body>6.51</body></html>", Outcome::LinkProblem,
       "There is a problem with the update link.\nPlease use a browser to access link."},
      {"a < anywhere", true, 200, "6.51 <beta>", Outcome::LinkProblem, nullptr},
      {"empty after trimming", true, 200, " \n", Outcome::LinkProblem, nullptr},
      {"status 404 with a plain body", true, 404, "6.51", Outcome::LinkProblem, nullptr},
      {"status 500", true, 500, "6.51", Outcome::LinkProblem, nullptr},
      {"no answer", false, 0, "", Outcome::NotConnected,
       "Web connection was unsuccessful.\nPlease check network or use a browser to access link."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const updates::UpdateOutcome o =
        updates::outcome(c.connected, c.status, QString::fromUtf8(c.body), kVersion);
    EXPECT_EQ(o.outcome, c.outcome);
    if (c.message != nullptr) {
      EXPECT_EQ(o.message.toStdString(), c.message);
    }
    const bool newer = c.outcome == Outcome::NewerOnline;
    EXPECT_EQ(o.offerDownload, newer);
    EXPECT_EQ(o.closeCaption, newer ? QStringLiteral("Later") : QStringLiteral("Close"));
  }
  const updates::UpdateOutcome none = updates::notConfigured();
  EXPECT_EQ(none.message, QStringLiteral("No update address is configured."));
  EXPECT_FALSE(none.offerDownload);
  EXPECT_EQ(none.closeCaption, QStringLiteral("Close"));
}

TEST(UpdateOutcome, WebFolderComesFromTheConfiguredAddress) {
  struct Case {
    const char* configured;
    const char* folder;
  };
  const Case cases[] = {
      {"https://example.org/classes/programs/", "https://example.org/classes/programs/"},
      {"https://example.org/classes/programs", "https://example.org/classes/programs/"},
      {"  https://example.org/p/\n", "https://example.org/p/"},
      {"", ""},
      {"http://example.org/classes/programs/", ""},
      {"ftp://example.org/", ""},
      {"example.org/classes/programs/", ""},
      {"https://", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.configured);
    EXPECT_EQ(updates::webFolderFrom(QString::fromUtf8(c.configured)).toStdString(), c.folder);
    testing_support::ScopedEnvironment env("TARVO_UPDATE_URL", c.configured);
    // A refused address comes back as written, for the window to name it.
    EXPECT_EQ(updates::configuredAddress().toStdString(),
              *c.folder != '\0' ? std::string(c.folder) : QString::fromUtf8(c.configured).trimmed().toStdString());
  }
  EXPECT_EQ(updates::versionFileUrl("https://example.org/p/").toString(),
            QStringLiteral("https://example.org/p/tarvo_version.txt"));
  EXPECT_EQ(updates::archiveUrl("https://example.org/p/", "Tarvo(linux)").toString(),
            QStringLiteral("https://example.org/p/Tarvo(linux).zip"));
}

TEST_F(UpdateCheck, EachAnswerOfTheServerGivesItsOutcome) {
  struct Case {
    const char* what;
    HttpsAnswer answer;
    bool routed;
    Outcome outcome;
  };
  const Case cases[] = {
      {"newer online", {200, "6.51 April 1, 2025"}, true, Outcome::NewerOnline},
      {"up to date with a line end", {200, "6.50 march 7, 2024\n"}, true, Outcome::UpToDate},
      {"newer here", {200, "6.49 May 2, 2023"}, true, Outcome::NewerHere},
      {"a page instead of the file", {200, "<!DOCTYPE html><p>moved</p>"}, true, Outcome::LinkProblem},
      {"404 with a plain body", {404, "6.51 April 1, 2025"}, true, Outcome::LinkProblem},
      {"no such file", {}, false, Outcome::LinkProblem},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::ScriptedNetwork online(true);
    HttpsServer server;
    if (c.routed) server.route("/classes/programs/tarvo_version.txt", c.answer);
    bool atOnce = true;
    const auto got = check(server.url("/classes/programs/"), 0, &atOnce);
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(atOnce);  // the answer comes later; nothing waits for it
    EXPECT_EQ(got->outcome, c.outcome) << got->message.toStdString();
    EXPECT_EQ(server.requests(), QStringList({"/classes/programs/tarvo_version.txt"}));
  }
}

TEST_F(UpdateCheck, FailedRequestMeansNotConnected) {
  platform::ScriptedNetwork online(true);
  HttpsAnswer cut{200, "6.51 April 1, 2025"};
  cut.cutAfter = 4;  // "6.51" of a longer announced text, then the line drops
  struct Case {
    const char* what;
    HttpsServer::Issuer issuer;
    HttpsAnswer answer;
    bool asked;  // whether the request got through to the server
  };
  const Case cases[] = {
      {"server certificate from an unknown authority", HttpsServer::Issuer::Untrusted,
       {200, "6.51"}, false},
      {"no answer within the time-out", HttpsServer::Issuer::TestAuthority, HttpsAnswer::never(), true},
      {"answer cut short", HttpsServer::Issuer::TestAuthority, cut, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HttpsServer server(c.issuer);
    server.route("/p/tarvo_version.txt", c.answer);
    const auto got = check(server.url("/p/"), 300);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->outcome, Outcome::NotConnected) << got->message.toStdString();
    EXPECT_EQ(server.requests().size(), c.asked ? 1 : 0);
  }
}

TEST_F(UpdateCheck, NoRequestWithoutNetworkOrAddress) {
  HttpsServer server;
  server.route("/p/tarvo_version.txt", {200, "6.51"});
  struct Case {
    const char* what;
    bool network;
    QString websource;
    Outcome outcome;
  };
  const Case cases[] = {
      {"no network", false, server.url("/p/"), Outcome::NotConnected},
      {"no address", true, QString(), Outcome::NotConfigured},
      {"not a secure address", true, QStringLiteral("http://127.0.0.1:%1/p/").arg(server.port()),
       Outcome::NotSecure},
      {"no host", true, QStringLiteral("https://"), Outcome::NotSecure},
      {"blanks only", true, QStringLiteral("  "), Outcome::NotConfigured},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::ScriptedNetwork network(c.network);
    bool atOnce = false;
    const auto got = check(c.websource, 0, &atOnce);
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(atOnce);
    EXPECT_EQ(got->outcome, c.outcome);
  }
  QTest::qWait(50);
  EXPECT_EQ(server.connections(), 0);
}

TEST_F(UpdateCheck, ArchiveGoesToTheDesktopAndIsOpened) {
  const QByteArray archive(64 * 1024, 'z');
  HttpsServer server;
  server.route("/p/Tarvo(linux).zip", {200, archive});
  QTemporaryDir home;
  const QString desktopPath = home.filePath("Desktop");  // made when missing
  platform::ScriptedDesktop desktop(desktopPath);

  updates::ArchiveDownload download;
  QString done;
  QStringList failures;
  QObject::connect(&download, &updates::ArchiveDownload::succeeded, [&](const QString& f) { done = f; });
  QObject::connect(&download, &updates::ArchiveDownload::failed, [&](const QString& m) { failures << m; });
  download.start(server.url("/p/"), "Tarvo(linux)");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !done.isEmpty() || !failures.isEmpty(); }, 10000));
  ASSERT_TRUE(failures.isEmpty()) << failures.join("; ").toStdString();

  const QString expected = QDir(desktopPath).filePath("Tarvo(linux).zip");
  EXPECT_EQ(done, expected);
  EXPECT_EQ(desktop.openedFiles(), QStringList({expected}));
  QFile file(expected);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll() == archive);
}

TEST_F(UpdateCheck, FailedOrAbortedArchiveLeavesNothing) {
  HttpsServer server;
  server.route("/held/Tarvo(linux).zip", HttpsAnswer::heldAfter(QByteArray(100000, 'z'), 50000));
  QTemporaryDir desktopDir;
  platform::ScriptedDesktop desktop(desktopDir.path());

  updates::ArchiveDownload download;
  QStringList failures;
  bool succeeded = false;
  QObject::connect(&download, &updates::ArchiveDownload::succeeded, [&](const QString&) { succeeded = true; });
  QObject::connect(&download, &updates::ArchiveDownload::failed, [&](const QString& m) { failures << m; });

  download.start(server.url("/gone/"), "Tarvo(linux)");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !failures.isEmpty(); }, 10000));
  EXPECT_EQ(failures, QStringList({"Download failed:\nthe server answered with status 404"}));

  int percent = -2;
  QObject::connect(&download, &updates::ArchiveDownload::progress, [&](int p) { percent = p; });
  download.start(server.url("/held/"), "Tarvo(linux)");
  ASSERT_TRUE(QTest::qWaitFor([&] { return percent >= 50; }, 10000));
  EXPECT_TRUE(download.isRunning());
  download.abort();
  QTest::qWait(100);

  EXPECT_EQ(failures.size(), 1);
  EXPECT_FALSE(succeeded);
  EXPECT_TRUE(desktop.openedFiles().isEmpty());
  EXPECT_TRUE(QDir(desktopDir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}
