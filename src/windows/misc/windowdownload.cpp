#include "windows/misc/windowdownload.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "platform/application.h"
#include "platform/system.h"
#include "state/module1.h"
#include "windows/common/formcontrols.h"
#include "windows/common/mainwindow.h"
#include "windows/misc/updatecheck.h"

using windows::makeLabel;

namespace {
int g_versionTimeoutMs = 0;
int g_downloadTimeoutMs = 0;

QString downloadingText() {
  return QStringLiteral("Downloading to desktop...") + Module1::CR +
         QStringLiteral("This window will close when finished.");
}
}  // namespace

void WindowDownload::setTimeouts(int versionMs, int downloadMs) {
  g_versionTimeoutMs = versionMs;
  g_downloadTimeoutMs = downloadMs;
}

WindowDownload::WindowDownload() : SingleDialog(kKind, nullptr, QStringLiteral("Update"), kWidth, kHeight) {
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setGeometry(18, 155, 335, 20);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->hide();

  // Two pixels below its first place (124) and taller (35): its short first
  // line stands beside the buttons, which the opening makes 30 high (110 to
  // 139), and its second line starts below them; three lines of a failure's
  // reason fit above the address field, over the bar that a failure hides.
  StaticText2 = makeLabel(this, QStringLiteral("StaticText2"), downloadingText(), 18, 126, 248, 47, false);
  StaticText2->setWordWrap(true);
  StaticText1 = makeLabel(this, QStringLiteral("StaticText1"), QStringLiteral("You are running version"), 17, 43,
                          341, 75, true);
  StaticText1->setWordWrap(true);
  PushButton1 = windows::makeButton(this, QStringLiteral("PushButton1"), QStringLiteral("Close"), 192, 110, 75, 20,
                                    true);
  PushButton2 = windows::makeButton(this, QStringLiteral("PushButton2"), QStringLiteral("Download"), 273, 110, 85,
                                    20, false);
  PushButton2->setDefault(true);
  StaticText3 = makeLabel(this, QStringLiteral("StaticText3"), QStringLiteral("Tarvo"), 17, 13, 100, 20, true);
  windows::setBold(StaticText3);
  EditField1 = windows::makeField(this, QStringLiteral("EditField1"), QString(), 14, 173, 342, 22, true);
  EditField1->setFrame(false);
  EditField1->setFocusPolicy(Qt::StrongFocus);
  Label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Chemical") + Module1::CR + QStringLiteral("equilibria"),
                     280, 4, 88, 38, true);
  Label1->setWordWrap(true);
  shell::setFontPixelSize(Label1, 12);

  Checker = new updates::VersionCheck(this);
  FileDownloader = new updates::ArchiveDownload(this);
  if (g_versionTimeoutMs > 0) Checker->connection().setTimeout(g_versionTimeoutMs);
  if (g_downloadTimeoutMs > 0) FileDownloader->connection().setTimeout(g_downloadTimeoutMs);

  connect(PushButton1, &QPushButton::clicked, this, platform::guarded([this] { PushButton1_Pressed(); }));
  connect(PushButton2, &QPushButton::clicked, this, platform::guarded([this] { PushButton2_Pressed(); }));
  connect(Checker, &updates::VersionCheck::finished, this,
          platform::guarded([this](const updates::UpdateOutcome& outcome) { showOutcome(outcome); }));
  connect(FileDownloader, &updates::ArchiveDownload::progress, this,
      platform::guarded([this](int percent) { showProgress(percent); }));
  connect(FileDownloader, &updates::ArchiveDownload::failed, this,
          platform::guarded([this](const QString& message) { downloadFailed(message); }));
  // The archive is open in its application by now.
  connect(FileDownloader, &updates::ArchiveDownload::succeeded, this,
      platform::guarded([this](const QString&) { Close(); }));
}

void WindowDownload::opening() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowDownload.Opening"));
  PushButton1->resize(PushButton1->width(), 30);
  PushButton2->resize(PushButton2->width(), 30);
  EditField1->setText(websource);
  setLeft(windows::mainWindowRect().left + windowgapside);
  // The answer comes later (at once when no request can be made).
  Checker->start(websource, version);
}

void WindowDownload::closing() {
  Checker->connection().abort();
  FileDownloader->abort();
}

void WindowDownload::showOutcome(const updates::UpdateOutcome& outcome) {
  StaticText1->setText(outcome.message);
  PushButton1->setText(outcome.closeCaption);
  PushButton2->setVisible(outcome.offerDownload);
}

void WindowDownload::PushButton1_Pressed() { Close(); }

void WindowDownload::PushButton2_Pressed() {
  if (FileDownloader->isRunning()) return;
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->show();
  StaticText2->setText(downloadingText());
  StaticText2->show();
  PushButton2->setEnabled(false);
  FileDownloader->start(Module1::websource, Module1::appname);
}

void WindowDownload::showProgress(int percent) {
  if (percent < 0) {
    ProgressBar1->setRange(0, 0);  // busy: the server gave no size
    return;
  }
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(percent);
}

void WindowDownload::downloadFailed(const QString& message) {
  StaticText2->setText(message);
  ProgressBar1->hide();
  PushButton2->setEnabled(true);
}
