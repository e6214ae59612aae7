#pragma once
// A small HTTPS server on 127.0.0.1 for the network tests. It answers GET
// requests from a table of routes, records what was asked, and can hold back
// its answer (never answer, or stop halfway through a body) so that
// time-outs and aborts can be tested. Its certificate is one of the test
// certificates in tests/data/tls: issued by the test authority, or by an
// authority nobody trusts.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslServer>
#include <QString>
#include <QStringList>

class QSslSocket;

namespace testing_support {

struct HttpsAnswer {
  int status = 200;
  QByteArray body;
  bool silent = false;      // read the request, never answer
  bool sendLength = true;   // without it the body ends when the connection closes
  int stallAfter = -1;      // send the head and this many body bytes, then hold
  int cutAfter = -1;        // send the head and this many body bytes, then close
  int pauseAfter = -1;      // send this many body bytes, wait a moment, then the rest

  static HttpsAnswer never() {
    HttpsAnswer a;
    a.silent = true;
    return a;
  }
  static HttpsAnswer pausedAt(const QByteArray& body, int bytes, bool sendLength) {
    HttpsAnswer a{200, body, false, sendLength};
    a.pauseAfter = bytes;
    return a;
  }
  static HttpsAnswer heldAfter(const QByteArray& body, int bytes) {
    HttpsAnswer a{200, body};
    a.stallAfter = bytes;
    return a;
  }
};

class HttpsServer : public QObject {
 public:
  enum class Issuer { TestAuthority, Untrusted };

  explicit HttpsServer(Issuer issuer = Issuer::TestAuthority);
  ~HttpsServer() override;

  quint16 port() const { return server_.serverPort(); }
  // "https://127.0.0.1:<port>" followed by path (which starts with "/").
  QString url(const QString& path) const;

  // The answer for a path; any other path gets 404 with a plain-text body.
  void route(const QString& path, HttpsAnswer answer) { routes_.insert(path, std::move(answer)); }
  // Paths requested so far, oldest first.
  const QStringList& requests() const { return requests_; }
  // Connections opened so far, including those whose handshake failed.
  int connections() const { return connections_; }

  // The test authority's certificate, which the tests trust.
  static QList<QSslCertificate> testAuthority();

 private:
  void onReadable(QSslSocket* socket);
  void answer(QSslSocket* socket, const QString& path);

  QSslServer server_;
  QHash<QString, HttpsAnswer> routes_;
  QHash<QSslSocket*, QByteArray> pending_;
  QList<QPointer<QSslSocket>> sockets_;
  QStringList requests_;
  int connections_ = 0;
};

}  // namespace testing_support
