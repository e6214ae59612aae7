#include "windows/misc/updatecheck.h"

#include <QDir>
#include <QStringList>

#include "platform/application.h"
#include "platform/desktop.h"

namespace updates {

namespace {

// What the window shows of a failed download: "Download failed:" alone on
// the first line, short enough to stand beside the window's buttons, and the
// reason, which may be long, on the lines below them.
QString downloadFailure(const QString& reason) {
  return QStringLiteral("Download failed:\n") + reason;
}

UpdateOutcome make(Outcome kind, const QStringList& lines) {
  UpdateOutcome result;
  result.outcome = kind;
  result.message = lines.join(QLatin1Char('\n'));
  result.offerDownload = kind == Outcome::NewerOnline;
  result.closeCaption = result.offerDownload ? QStringLiteral("Later") : QStringLiteral("Close");
  return result;
}

}  // namespace

QString webFolderFrom(const QString& address) {
  QString folder = address.trimmed();
  if (!folder.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive)) return QString();
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  const QUrl url(folder, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return QString();
  return folder;
}

QString configuredAddress() {
  const QString address = qEnvironmentVariable("TARVO_UPDATE_URL").trimmed();
  const QString folder = webFolderFrom(address);
  return folder.isEmpty() ? address : folder;
}

QUrl versionFileUrl(const QString& websource) {
  return QUrl(websource + QStringLiteral("tarvo_version.txt"));
}

QUrl archiveUrl(const QString& websource, const QString& appname) {
  return QUrl(websource + archiveFileName(appname));
}

QString archiveFileName(const QString& appname) { return appname + QStringLiteral(".zip"); }

UpdateOutcome outcome(bool connected, int status, const QString& body, const QString& version) {
  if (!connected)
    return make(Outcome::NotConnected,
                {QStringLiteral("Web connection was unsuccessful."),
                 QStringLiteral("Please check network or use a browser to access link.")});
  const QString online = body.trimmed();
  // Anything but a 200 answer holding one plain line of text is not the
  // version file (an error page, an empty answer).
  if (status != 200 || online.isEmpty() || online.contains(QLatin1Char('<')))
    return make(Outcome::LinkProblem, {QStringLiteral("There is a problem with the update link."),
                                       QStringLiteral("Please use a browser to access link.")});
  const int order = QString::compare(online, version, Qt::CaseInsensitive);
  if (order > 0)
    return make(Outcome::NewerOnline,
                {QStringLiteral("The newest version is ") + online + QStringLiteral("."),
                 QStringLiteral("You are running version ") + version + QStringLiteral("."),
                 QString(), QStringLiteral("Download latest version to desktop?")});
  if (order < 0)
    return make(Outcome::NewerHere,
                {QStringLiteral("You are running version ") + version,
                 QStringLiteral("which is newer than online ") + online + QStringLiteral(".")});
  return make(Outcome::UpToDate,
              {QStringLiteral("You are running version ") + version + QStringLiteral("."), QString(),
               QStringLiteral("This 64 bit version of Tarvo is up to date.")});
}

UpdateOutcome notConfigured() {
  return make(Outcome::NotConfigured, {QStringLiteral("No update address is configured.")});
}

UpdateOutcome notSecure() {
  return make(Outcome::NotSecure, {QStringLiteral("The update address must begin with https://"),
                                   QStringLiteral("and name a web server.")});
}

VersionCheck::VersionCheck(QObject* parent)
    : QObject(parent), connection_(new platform::HttpConnection(this)) {
  connect(connection_, &platform::HttpConnection::finished, this,
          platform::guarded([this](const platform::HttpResult& answer) {
            emit finished(outcome(answer.answered, answer.status, QString::fromUtf8(answer.body),
                                  version_));
          }));
}

void VersionCheck::start(const QString& websource, const QString& version) {
  connection_->abort();
  version_ = version;
  const QString folder = webFolderFrom(websource);
  if (folder.isEmpty()) {
    emit finished(websource.trimmed().isEmpty() ? notConfigured() : notSecure());
    return;
  }
  if (!platform::networkAvailable()) {
    emit finished(outcome(false, 0, QString(), version));
    return;
  }
  connection_->getText(versionFileUrl(folder));
}

ArchiveDownload::ArchiveDownload(QObject* parent)
    : QObject(parent), connection_(new platform::HttpConnection(this)) {
  connect(connection_, &platform::HttpConnection::progress, this, &ArchiveDownload::progress);
  connect(connection_, &platform::HttpConnection::finished, this,
          platform::guarded([this](const platform::HttpResult& result) {
            if (!result.ok()) {
              emit failed(downloadFailure(result.error));
              return;
            }
            platform::openFile(result.file);
            emit succeeded(result.file);
          }));
}

void ArchiveDownload::start(const QString& websource, const QString& appname) {
  connection_->abort();
  const QString folder = platform::desktopFolder();
  if (folder.isEmpty()) {
    emit failed(downloadFailure(QStringLiteral("there is no Desktop folder")));
    return;
  }
  const QString webFolder = webFolderFrom(websource);
  if (webFolder.isEmpty()) {
    emit failed(downloadFailure(QStringLiteral("the update address is not an https:// address")));
    return;
  }
  connection_->download(archiveUrl(webFolder, appname),
                        QDir(folder).filePath(archiveFileName(appname)));
}

}  // namespace updates
