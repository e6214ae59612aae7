#include "support/https_server.h"

#include <QFile>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>
#include <stdexcept>

namespace testing_support {

namespace {

QByteArray readTestFile(const QString& name) {
  QFile file(QStringLiteral(TARVO_TEST_DATA "/tls/") + name);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("missing test file " + name.toStdString());
  return file.readAll();
}

QByteArray reasonPhrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

}  // namespace

HttpsServer::HttpsServer(Issuer issuer) {
  QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
  ssl.setLocalCertificate(QSslCertificate(
      readTestFile(issuer == Issuer::TestAuthority ? QStringLiteral("server.pem")
                                                   : QStringLiteral("untrusted.pem"))));
  ssl.setPrivateKey(QSslKey(readTestFile(QStringLiteral("server.key")), QSsl::Ec));
  ssl.setPeerVerifyMode(QSslSocket::VerifyNone);  // the server asks no client certificate
  server_.setSslConfiguration(ssl);
  QObject::connect(&server_, &QSslServer::startedEncryptionHandshake, this,
                   [this](QSslSocket*) { ++connections_; });
  QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, this, [this] {
    while (server_.hasPendingConnections()) {
      auto* socket = qobject_cast<QSslSocket*>(server_.nextPendingConnection());
      if (socket == nullptr) continue;
      sockets_.append(socket);
      QObject::connect(socket, &QIODevice::readyRead, this, [this, socket] { onReadable(socket); });
      QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QObject::destroyed, this, [this, socket] { pending_.remove(socket); });
      if (socket->bytesAvailable() > 0) onReadable(socket);
    }
  });
  if (!server_.listen(QHostAddress::LocalHost, 0))
    throw std::runtime_error("test server cannot listen: " + server_.errorString().toStdString());
}

HttpsServer::~HttpsServer() {
  server_.close();
  QObject::disconnect(&server_, nullptr, this, nullptr);
  for (const QPointer<QSslSocket>& socket : sockets_) {
    if (socket == nullptr) continue;
    QObject::disconnect(socket, nullptr, this, nullptr);
    socket->abort();
    delete socket;
  }
}

QString HttpsServer::url(const QString& path) const {
  return QStringLiteral("https://127.0.0.1:%1%2").arg(port()).arg(path);
}

QList<QSslCertificate> HttpsServer::testAuthority() {
  return QSslCertificate::fromData(readTestFile(QStringLiteral("ca.pem")));
}

void HttpsServer::onReadable(QSslSocket* socket) {
  QByteArray& buffer = pending_[socket];
  buffer += socket->readAll();
  const int end = buffer.indexOf("\r\n\r\n");
  if (end < 0) return;
  const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
  pending_.remove(socket);
  const QString path = requestLine.size() >= 2 ? QString::fromLatin1(requestLine[1]) : QString();
  requests_.append(path);
  answer(socket, path);
}

void HttpsServer::answer(QSslSocket* socket, const QString& path) {
  HttpsAnswer a;
  if (routes_.contains(path)) {
    a = routes_.value(path);
  } else {
    a.status = 404;
    a.body = "Not Found";
  }
  if (a.silent) return;
  QByteArray head = "HTTP/1.1 " + QByteArray::number(a.status) + ' ' + reasonPhrase(a.status) +
                    "\r\nContent-Type: text/plain\r\nConnection: close\r\n";
  if (a.sendLength) head += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n";
  head += "\r\n";
  socket->write(head);
  if (a.stallAfter >= 0) {
    socket->write(a.body.left(a.stallAfter));
    return;
  }
  if (a.pauseAfter >= 0) {
    socket->write(a.body.left(a.pauseAfter));
    const QByteArray rest = a.body.mid(a.pauseAfter);
    QPointer<QSslSocket> guarded(socket);
    QTimer::singleShot(150, this, [guarded, rest] {
      if (guarded == nullptr) return;
      guarded->write(rest);
      guarded->disconnectFromHost();
    });
    return;
  }
  socket->write(a.cutAfter >= 0 ? a.body.left(a.cutAfter) : a.body);
  socket->disconnectFromHost();
}

}  // namespace testing_support
