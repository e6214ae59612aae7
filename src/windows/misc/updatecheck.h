#pragma once
// The update check without its window: the web folder's address, the outcome
// of a version answer as message texts, the version request and the archive
// download. The update window shows what these report.

#include <QObject>
#include <QString>
#include <QUrl>

#include "platform/http.h"

namespace updates {

enum class Outcome { NotConfigured, NotSecure, NotConnected, LinkProblem, NewerOnline, UpToDate, NewerHere };

struct UpdateOutcome {
  Outcome outcome = Outcome::NotConfigured;
  QString message;       // the lines of the outcome, joined with line feeds
  QString closeCaption;  // "Later" when a download is offered, else "Close"
  bool offerDownload = false;
};

// The web folder's address from a configured text: an https:// address with a
// host, a final "/" added when missing; empty when the text is anything else.
QString webFolderFrom(const QString& address);
// The web folder the environment variable TARVO_UPDATE_URL names
// (webFolderFrom), or, where that refuses it, the address as written
// (trimmed), so that the update window shows it and says what is wrong.
QString configuredAddress();

QUrl versionFileUrl(const QString& websource);
QUrl archiveUrl(const QString& websource, const QString& appname);
QString archiveFileName(const QString& appname);

// The outcome of a version answer. connected: the request got an HTTP answer
// (false when there is no network or the request failed or timed out); status
// and body: that answer. The trimmed body is compared with version, ignoring
// letter case, character by character.
UpdateOutcome outcome(bool connected, int status, const QString& body, const QString& version);
// The outcome when no web folder is configured.
UpdateOutcome notConfigured();
// The outcome for a configured address that webFolderFrom refuses.
UpdateOutcome notSecure();

// The version request of one opening of the update window.
class VersionCheck : public QObject {
  Q_OBJECT
 public:
  explicit VersionCheck(QObject* parent = nullptr);

  platform::HttpConnection& connection() { return *connection_; }

  // Asks the version file of the web folder that websource names (see
  // webFolderFrom) and compares it with version. finished() comes once:
  // before start() returns when no request is made (no address, an address
  // that is not https://, no network), otherwise when the answer or the
  // failure arrives.
  void start(const QString& websource, const QString& version);

 signals:
  void finished(const updates::UpdateOutcome& outcome);

 private:
  platform::HttpConnection* connection_;
  QString version_;
};

// The release archive's download to the Desktop folder.
class ArchiveDownload : public QObject {
  Q_OBJECT
 public:
  explicit ArchiveDownload(QObject* parent = nullptr);

  platform::HttpConnection& connection() { return *connection_; }

  // Downloads the web folder websource names (see webFolderFrom) + appname +
  // ".zip" to the Desktop folder under the
  // name appname + ".zip"; a complete archive is then opened with the
  // desktop's default application and succeeded() follows. Any failure comes
  // as failed() with the text for the window: "Download failed:", a line
  // end, and the reason.
  void start(const QString& websource, const QString& appname);
  // Stops a running download; its partial file is removed, no signal follows.
  void abort() { connection_->abort(); }
  bool isRunning() const { return connection_->isRunning(); }

 signals:
  void progress(int percent);  // 0..100, or -1 while the total is unknown
  void succeeded(const QString& file);
  void failed(const QString& message);

 private:
  platform::HttpConnection* connection_;
};

}  // namespace updates
