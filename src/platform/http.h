#pragma once
// HTTPS requests for the update check: a small text, or a file download.
// The server's certificate is always validated (a TLS error is a failed
// request) and only status 200 counts as success. Requests are asynchronous:
// they start and return, and their outcome arrives later as a signal on the
// thread of the connection; no event loop is nested.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;
class QTimer;

namespace platform {

// What a finished request brought.
struct HttpResult {
  bool answered = false;  // a complete HTTP answer arrived (of any status)
  int status = 0;         // the answer's status, as far as it came; 0 when none
  QByteArray body;        // the body of a text request's answer
  QString file;           // the written file of a successful download
  QString error;          // why the request failed; empty on success

  bool ok() const { return answered && status == 200 && error.isEmpty(); }
};

class HttpConnection : public QObject {
  Q_OBJECT
 public:
  static constexpr int kTextTimeoutMs = 30000;
  static constexpr int kDownloadTimeoutMs = 60000;

  explicit HttpConnection(QObject* parent = nullptr);
  // Ends a running request as abort() does.
  ~HttpConnection() override;

  // How long the connection waits for the server: for a text request the
  // whole answer, for a download the next piece of data (a slow download that
  // keeps arriving is not cut off). 0 keeps the default of the request kind.
  void setTimeout(int milliseconds) { timeoutMs_ = milliseconds; }

  // GET of a small text (the whole body is kept). finished() follows once.
  void getText(const QUrl& url);
  // GET into the file `destination`. The body goes to a temporary file in the
  // destination's folder, which replaces `destination` only when the answer is
  // complete with status 200; on any failure the temporary file is removed
  // and an existing `destination` stays as it was. progress() reports while
  // data arrives; finished() follows once.
  void download(const QUrl& url, const QString& destination);
  // Stops the running request, if any, without a finished() signal; a partial
  // download is removed.
  void abort();
  bool isRunning() const { return reply_ != nullptr; }

  // Extra certificate authorities trusted besides the system's, for every
  // connection made afterwards. Meant for tests against a local server; it
  // never turns validation off.
  static void setExtraCaCertificates(const QList<QSslCertificate>& certificates);

 signals:
  // Download progress in percent (0..100), or -1 while the total is unknown.
  void progress(int percent);
  void finished(const platform::HttpResult& result);

 private:
  void start(const QUrl& url, int defaultTimeoutMs);
  void onReadyRead();
  void onFinished();
  void onTimeout();
  void fail(const QString& reason);
  void finish(HttpResult result);
  void failLater(const QString& reason);
  void cleanUp();
  int statusOf() const;

  QNetworkAccessManager* manager_ = nullptr;
  QNetworkReply* reply_ = nullptr;
  QTimer* timer_ = nullptr;
  std::unique_ptr<QSaveFile> file_;
  QString destination_;
  QString writeError_;
  QByteArray body_;
  int timeoutMs_ = 0;
  int activeTimeoutMs_ = 0;
  bool downloading_ = false;
  qint64 received_ = 0;
  int lastPercent_ = -2;
  quint64 generation_ = 0;
};

// True when the system reports a network connection. When no reachability
// backend is available (or it cannot tell), a connection is assumed and the
// request itself decides.
bool networkAvailable();

// Tests script the reachability answer while one of these lives.
class ScriptedNetwork {
 public:
  explicit ScriptedNetwork(bool available);
  ~ScriptedNetwork();
  ScriptedNetwork(const ScriptedNetwork&) = delete;
  ScriptedNetwork& operator=(const ScriptedNetwork&) = delete;

 private:
  std::optional<bool> previous_;
};

}  // namespace platform
