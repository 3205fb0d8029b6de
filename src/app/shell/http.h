// HTTP(S) requests of the update download, over libcurl with the peer's certificate checked.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>

namespace hx::shell {

struct HttpOdpoved {
  bool provedeno = false; ///< the request went through and an answer came (whatever its status)
  bool preruseno = false; ///< the progress callback asked to stop
  long status = 0;        ///< the HTTP status; 0 without an answer
  QByteArray data;
  QString chyba; ///< the transport's error text when not `provedeno`
};

/// One client per transfer. Certificates of HTTPS peers are always checked, against the system's
/// authorities or the bundle of `certifikatyCA`; redirects stay on HTTP(S).
class HttpKlient {
public:
  /// Called while data arrive: bytes received, the announced size (-1 while unknown) and the status of
  /// the answer; false stops the transfer.
  std::function<bool(qint64 prijato, qint64 celkem, long status)> prubeh;

  HttpOdpoved get(const QString &url);
  HttpOdpoved head(const QString &url);

  /// A bundle of certificate authorities (PEM file) to trust instead of the system's; empty for the
  /// system's. An installation with its own update server names its authority here.
  static QString &certifikatyCA();

  /// Only HTTPS, for the request and its redirects (what carries the practice's data).
  bool jenHttps = false;
  long casovyLimitSpojeni = 30;    ///< seconds to connect
  long casovyLimitNecinnosti = 60; ///< seconds a transfer may stall before it fails

private:
  HttpOdpoved proved(const QString &url, bool jenHlavicka);
};

} // namespace hx::shell
