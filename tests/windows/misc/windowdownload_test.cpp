#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "platform/desktop.h"
#include "platform/http.h"
#include "shell/commands.h"
#include "shell/dialog.h"
#include "shell/menus.h"
#include "shell/window1.h"
#include "state/module1.h"
#include "support/environment.h"
#include "support/fixture.h"
#include "support/https_server.h"
#include "windows/misc/windowdownload.h"

using testing_support::HttpsAnswer;
using testing_support::HttpsServer;
using namespace Module1;

namespace {

const char* const kRunning = "6.50 March 7, 2024";
const char* const kVersionPath = "/classes/programs/tarvo_version.txt";
const char* const kArchivePath = "/classes/programs/Tarvo(linux).zip";

class UpdateWindow : public testing_support::TarvoTest {
 protected:
  void SetUp() override {
    TarvoTest::SetUp();
    platform::HttpConnection::setExtraCaCertificates(HttpsServer::testAuthority());
    WindowDownload::setTimeouts(1500, 3000);
    version = QString::fromLatin1(kRunning);
    Window1::instance()->move(60, 40);
    pump();
  }
  void TearDown() override {
    TarvoTest::TearDown();
    WindowDownload::setTimeouts(0, 0);
    platform::HttpConnection::setExtraCaCertificates({});
  }

  static WindowDownload* live() {
    return static_cast<WindowDownload*>(shell::Dialog::live(shell::DialogKind::Download));
  }
  // Opens the window through Ctrl+U's command and waits for the outcome.
  static WindowDownload* checkNow() {
    OptionCheckforupdates()->trigger();
    WindowDownload* w = live();
    EXPECT_NE(w, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([w] { return w->StaticText1->text() != QStringLiteral("You are running version"); },
                                10000));
    return w;
  }
  static bool shown(const QWidget* w) { return w->isVisibleTo(w->window()); }
};

TEST_F(UpdateWindow, EachAnswerShowsItsOutcome) {
  struct Case {
    const char* what;
    HttpsServer::Issuer issuer;
    std::optional<HttpsAnswer> answer;  // none: the server has no version file
    const char* message;
    bool offered;
  };
  const Case cases[] = {
      {"newer online", HttpsServer::Issuer::TestAuthority, HttpsAnswer{200, "6.51 April 1, 2025"},
       "The newest version is 6.51 April 1, 2025.\nYou are running version 6.50 March 7, 2024.\n\n"
       "Download latest version to desktop?",
       true},
      {"up to date, other letter case, a line end", HttpsServer::Issuer::TestAuthority,
       HttpsAnswer{200, "6.50 MARCH 7, 2024\n"},
       "You are running version 6.50 March 7, 2024.\n\nThis 64 bit version of Tarvo is up to date.", false},
      {"newer here", HttpsServer::Issuer::TestAuthority, HttpsAnswer{200, "6.49 May 2, 2023"},
       "You are running version 6.50 March 7, 2024\nwhich is newer than online 6.49 May 2, 2023.", false},
      {"a web page", HttpsServer::Issuer::TestAuthority, HttpsAnswer{200, "<html>6.51</html>"},
       "There is a problem with the update link.\nPlease use a browser to access link.", false},
      {"404 with a plain body", HttpsServer::Issuer::TestAuthority, std::nullopt,
       "There is a problem with the update link.\nPlease use a browser to access link.", false},
      {"an untrusted certificate", HttpsServer::Issuer::Untrusted, HttpsAnswer{200, "6.51 April 1, 2025"},
       "Web connection was unsuccessful.\nPlease check network or use a browser to access link.", false},
      {"no answer within the time-out", HttpsServer::Issuer::TestAuthority, HttpsAnswer::never(),
       "Web connection was unsuccessful.\nPlease check network or use a browser to access link.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::ScriptedNetwork online(true);
    HttpsServer server(c.issuer);
    if (c.answer) server.route(kVersionPath, *c.answer);
    websource = server.url("/classes/programs/");
    WindowDownload* w = checkNow();
    EXPECT_EQ(w->StaticText1->text().toStdString(), c.message);
    EXPECT_EQ(w->PushButton1->text(), c.offered ? QStringLiteral("Later") : QStringLiteral("Close"));
    EXPECT_EQ(shown(w->PushButton2), c.offered);
    EXPECT_EQ(w->EditField1->text(), websource);
    w->PushButton1->click();
    pump();
    EXPECT_EQ(live(), nullptr);
  }
}

TEST_F(UpdateWindow, NoRequestWithoutAddressOrNetwork) {
  HttpsServer server;
  server.route(kVersionPath, {200, "6.51"});
  struct Case {
    const char* what;
    QString websource;
    bool network;
    const char* message;
  };
  const Case cases[] = {
      {"no address", QString(), true, "No update address is configured."},
      {"not a secure address", QStringLiteral("http://127.0.0.1:%1/classes/programs/").arg(server.port()), true,
       "The update address must begin with https://\nand name a web server."},
      {"no network", server.url("/classes/programs/"), false,
       "Web connection was unsuccessful.\nPlease check network or use a browser to access link."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::ScriptedNetwork network(c.network);
    websource = c.websource;
    WindowDownload* w = WindowDownload::instance();
    EXPECT_EQ(w->StaticText1->text().toStdString(), c.message) << "told at once";
    EXPECT_EQ(w->PushButton1->text(), QStringLiteral("Close"));
    EXPECT_FALSE(shown(w->PushButton2));
    w->Close();
    pump();
  }
  QTest::qWait(50);
  EXPECT_EQ(server.connections(), 0);
}

TEST_F(UpdateWindow, AnAddressThatIsNotHttpsIsNamedAsSuch) {
  // What the user configured reaches the window as written, so that it can
  // say what is wrong with it instead of claiming that nothing is configured.
  platform::ScriptedNetwork online(true);
  testing_support::ScopedEnvironment env("TARVO_UPDATE_URL", " http://example.org/classes/programs/ ");
  Module1::about();
  testing_support::closeAllDialogs();
  WindowDownload* w = checkNow();
  EXPECT_EQ(w->StaticText1->text().toStdString(), "The update address must begin with https://\nand name a web server.");
  EXPECT_EQ(w->EditField1->text(), QStringLiteral("http://example.org/classes/programs/"));
  EXPECT_FALSE(shown(w->PushButton2));
}

TEST_F(UpdateWindow, TheCheckRunsWhileTheWindowIsUsable) {
  platform::ScriptedNetwork online(true);
  HttpsServer server;
  server.route(kVersionPath, HttpsAnswer::never());
  websource = server.url("/classes/programs/");
  WindowDownload* w = WindowDownload::instance();
  EXPECT_EQ(w->StaticText1->text(), QStringLiteral("You are running version")) << "the opening does not wait";
  EXPECT_EQ(w->Left(), Window1::instance()->Left() + 4);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Update"));
  EXPECT_EQ(w->PushButton1->height(), 30);
  EXPECT_EQ(w->PushButton2->height(), 30);
  EXPECT_TRUE(w->PushButton2->isDefault());
  EXPECT_EQ(w->Label1->text(), QStringLiteral("Chemical\nequilibria"));

  // Ctrl+U while it is open brings it to the front and asks nothing new.
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 1; }, 5000));
  OptionCheckforupdates()->trigger();
  EXPECT_EQ(live(), w);
  // Closed before the answer: nothing arrives afterwards.
  w->Close();
  pump();
  QTest::qWait(1700);
  EXPECT_EQ(live(), nullptr);
  EXPECT_EQ(server.requests().size(), 1);
}

class UpdateDownload : public UpdateWindow {
 protected:
  void SetUp() override {
    UpdateWindow::SetUp();
    desktop_ = std::make_unique<platform::ScriptedDesktop>(folder_.filePath("Desktop"));
    server_.route(kVersionPath, {200, "6.51 April 1, 2025"});
    websource = server_.url("/classes/programs/");
  }
  void TearDown() override {
    desktop_.reset();
    UpdateWindow::TearDown();
  }
  QString archive() const { return QDir(folder_.filePath("Desktop")).filePath("Tarvo(linux).zip"); }
  QStringList desktopFiles() const {
    return QDir(folder_.filePath("Desktop")).entryList(QDir::Files | QDir::Hidden);
  }

  platform::ScriptedNetwork online_{true};
  QTemporaryDir folder_;
  HttpsServer server_;
  std::unique_ptr<platform::ScriptedDesktop> desktop_;
};

TEST_F(UpdateDownload, CompleteArchiveIsOpenedAndTheWindowCloses) {
  const QByteArray zip(200 * 1024, 'z');
  // Held halfway, so that the running download can be looked at.
  server_.route(kArchivePath, HttpsAnswer::pausedAt(zip, 100 * 1024, true));
  WindowDownload* w = checkNow();
  ASSERT_TRUE(shown(w->PushButton2));
  // Pictures a person can open: the offer, then the running download.
  w->grab().save(QDir(testing_support::outputDir()).filePath("update_newer_online.png"));
  w->PushButton2->click();
  EXPECT_TRUE(shown(w->ProgressBar1));
  EXPECT_TRUE(shown(w->StaticText2));
  EXPECT_EQ(w->StaticText2->text(), QStringLiteral("Downloading to desktop...\nThis window will close when finished."));
  EXPECT_FALSE(w->PushButton2->isEnabled()) << "no second download while one runs";
  EXPECT_EQ(w->ProgressBar1->maximum(), 100) << "percent";
  const QPointer<WindowDownload> guard(w);
  ASSERT_TRUE(QTest::qWaitFor([guard] { return guard && guard->ProgressBar1->value() >= 50; }, 10000));
  w->grab().save(QDir(testing_support::outputDir()).filePath("update_downloading.png"));

  ASSERT_TRUE(QTest::qWaitFor([] { return live() == nullptr; }, 10000));
  EXPECT_EQ(desktop_->openedFiles(), QStringList({archive()}));
  QFile file(archive());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll() == zip);
  EXPECT_EQ(desktopFiles(), QStringList({"Tarvo(linux).zip"}));
}

TEST_F(UpdateDownload, ArchiveOfUnknownSizeShowsABusyBar) {
  server_.route(kArchivePath, HttpsAnswer::pausedAt(QByteArray(50000, 'z'), 20000, false));
  WindowDownload* w = checkNow();
  w->PushButton2->click();
  const QPointer<WindowDownload> guard(w);
  ASSERT_TRUE(QTest::qWaitFor([guard] { return guard && guard->ProgressBar1->maximum() == 0; }, 10000));
  EXPECT_TRUE(shown(w->ProgressBar1));
  ASSERT_TRUE(QTest::qWaitFor([] { return live() == nullptr; }, 10000));
  EXPECT_EQ(desktop_->openedFiles(), QStringList({archive()}));
}

TEST_F(UpdateDownload, MissingArchiveIsReportedAndNothingIsLeft) {
  WindowDownload* w = checkNow();  // the server has no archive: 404
  w->PushButton2->click();
  ASSERT_TRUE(QTest::qWaitFor([w] { return w->PushButton2->isEnabled(); }, 10000));
  EXPECT_EQ(w->StaticText2->text(), QStringLiteral("Download failed:\nthe server answered with status 404"));
  EXPECT_TRUE(shown(w->StaticText2));
  EXPECT_FALSE(shown(w->ProgressBar1));
  EXPECT_EQ(live(), w) << "the window stays for another try";
  EXPECT_TRUE(desktop_->openedFiles().isEmpty());
  EXPECT_TRUE(desktopFiles().isEmpty());
}

TEST_F(UpdateDownload, ClosingMidDownloadAbortsItAndKeepsTheOldArchive) {
  // An archive from an earlier download is replaced only by a complete one.
  QDir().mkpath(folder_.filePath("Desktop"));
  QFile old(archive());
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old archive");
  old.close();
  server_.route(kArchivePath, HttpsAnswer::heldAfter(QByteArray(100000, 'z'), 50000));
  WindowDownload* w = checkNow();
  w->PushButton2->click();
  ASSERT_TRUE(QTest::qWaitFor([w] { return w->ProgressBar1->value() >= 50; }, 10000));
  w->close();
  pump();
  QTest::qWait(100);
  EXPECT_EQ(live(), nullptr);
  EXPECT_TRUE(desktop_->openedFiles().isEmpty());
  EXPECT_EQ(desktopFiles(), QStringList({"Tarvo(linux).zip"})) << "no partial file left behind";
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("old archive"));
}

}  // namespace
