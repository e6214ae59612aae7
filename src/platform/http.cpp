#include "platform/http.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QTimer>
#include <algorithm>

namespace platform {

namespace {

QList<QSslCertificate>& extraCaCertificates() {
  static QList<QSslCertificate> certificates;
  return certificates;
}

std::optional<bool>& scriptedNetwork() {
  static std::optional<bool> available;
  return available;
}

QString statusReason(int status) {
  return QStringLiteral("the server answered with status %1").arg(status);
}

}  // namespace

HttpConnection::HttpConnection(QObject* parent)
    : QObject(parent), manager_(new QNetworkAccessManager(this)), timer_(new QTimer(this)) {
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, &HttpConnection::onTimeout);
}

HttpConnection::~HttpConnection() { cleanUp(); }

void HttpConnection::setExtraCaCertificates(const QList<QSslCertificate>& certificates) {
  extraCaCertificates() = certificates;
}

void HttpConnection::getText(const QUrl& url) {
  abort();
  downloading_ = false;
  start(url, kTextTimeoutMs);
}

void HttpConnection::download(const QUrl& url, const QString& destination) {
  abort();
  downloading_ = true;
  destination_ = destination;
  file_ = std::make_unique<QSaveFile>(destination);
  // Never write straight into the destination: a broken download must not
  // leave a damaged archive where a good one was.
  file_->setDirectWriteFallback(false);
  if (!file_->open(QIODevice::WriteOnly)) {
    const QString reason = QStringLiteral("cannot create a file in %1: %2")
                               .arg(QFileInfo(destination).absolutePath(), file_->errorString());
    file_.reset();
    failLater(reason);
    return;
  }
  start(url, kDownloadTimeoutMs);
}

void HttpConnection::start(const QUrl& url, int defaultTimeoutMs) {
  if (!url.isValid() || url.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) != 0 ||
      url.host().isEmpty()) {
    file_.reset();
    failLater(QStringLiteral("not a secure web address: %1").arg(url.toString()));
    return;
  }

  QNetworkRequest request(url);
  QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
  ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
  if (!extraCaCertificates().isEmpty()) ssl.addCaCertificates(extraCaCertificates());
  request.setSslConfiguration(ssl);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  // The archive as stored, so that its length is the length announced.
  if (downloading_) request.setRawHeader("Accept-Encoding", "identity");

  activeTimeoutMs_ = timeoutMs_ > 0 ? timeoutMs_ : defaultTimeoutMs;
  reply_ = manager_->get(request);
  // A TLS error is not handled here on purpose: left alone, it fails the
  // request, which is what an unverified server must do.
  connect(reply_, &QNetworkReply::readyRead, this, &HttpConnection::onReadyRead);
  connect(reply_, &QNetworkReply::finished, this, &HttpConnection::onFinished);
  timer_->start(activeTimeoutMs_);
}

void HttpConnection::abort() { cleanUp(); }

int HttpConnection::statusOf() const {
  if (reply_ == nullptr) return 0;
  const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  return status.isValid() ? status.toInt() : 0;
}

void HttpConnection::onReadyRead() {
  if (reply_ == nullptr) return;
  const QByteArray data = reply_->readAll();
  if (!downloading_) {
    body_ += data;
    return;
  }
  timer_->start(activeTimeoutMs_);
  // Only a 200 answer is the archive; any other body is dropped.
  if (statusOf() != 200 || file_ == nullptr || data.isEmpty()) return;
  if (file_->write(data) != data.size()) {
    fail(QStringLiteral("cannot write %1: %2").arg(destination_, file_->errorString()));
    return;
  }
  received_ += data.size();
  bool known = false;
  const qint64 total = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
  const int percent =
      known && total > 0 ? static_cast<int>(std::min<qint64>(received_ * 100 / total, 100)) : -1;
  if (percent == lastPercent_) return;
  lastPercent_ = percent;
  emit progress(percent);
}

void HttpConnection::onTimeout() {
  if (reply_ == nullptr) return;
  fail(QStringLiteral("no answer from the server within %1 seconds")
           .arg(QString::number(activeTimeoutMs_ / 1000.0, 'g', 3)));
}

void HttpConnection::onFinished() {
  if (reply_ == nullptr) return;
  timer_->stop();
  const QPointer<HttpConnection> alive(this);
  onReadyRead();
  if (alive == nullptr || reply_ == nullptr) return;  // a write error ended it

  HttpResult result;
  result.status = statusOf();
  result.answered = result.status > 0;
  if (!result.answered) {
    fail(reply_->errorString());
    return;
  }
  if (result.status != 200) {
    // A complete answer, but not the one asked for; a download's temporary
    // file goes with cleanUp().
    result.error = statusReason(result.status);
  } else if (reply_->error() != QNetworkReply::NoError) {
    fail(reply_->errorString());
    return;
  } else if (downloading_) {
    if (!file_->commit()) {
      fail(QStringLiteral("cannot write %1: %2").arg(destination_, file_->errorString()));
      return;
    }
    result.file = destination_;
  }
  finish(result);
}

void HttpConnection::fail(const QString& reason) {
  HttpResult result;
  result.status = statusOf();
  result.error = reason;
  finish(result);
}

void HttpConnection::finish(HttpResult result) {
  if (!downloading_) result.body = body_;
  cleanUp();
  emit finished(result);
}

void HttpConnection::failLater(const QString& reason) {
  HttpResult result;
  result.error = reason;
  const quint64 generation = generation_;
  // Asynchronous like every other outcome, and dropped when abort() or a new
  // request comes first.
  QTimer::singleShot(0, this, [this, generation, result] {
    if (generation == generation_) emit finished(result);
  });
}

void HttpConnection::cleanUp() {
  ++generation_;
  if (timer_ != nullptr) timer_->stop();
  if (reply_ != nullptr) {
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
  }
  // Destroyed without commit(), the save file removes its temporary file.
  file_.reset();
  body_.clear();
  lastPercent_ = -2;
  received_ = 0;
}

bool networkAvailable() {
  if (scriptedNetwork().has_value()) return *scriptedNetwork();
  static const bool loaded =
      QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
  const QNetworkInformation* info = loaded ? QNetworkInformation::instance() : nullptr;
  if (info == nullptr) return true;
  return info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

ScriptedNetwork::ScriptedNetwork(bool available) : previous_(scriptedNetwork()) {
  scriptedNetwork() = available;
}

ScriptedNetwork::~ScriptedNetwork() { scriptedNetwork() = previous_; }

}  // namespace platform
