// The HTTPS transport of every SOAP client: the envelope posted byte for byte with the SOAP 1.1 or 1.2
// headers, TLS 1.2 and 1.3 only, the server checked against the workstation's trusted roots and the
// installation's CA certificates and by its host name, the client certificate of the service offered
// once per handshake, HTTP Basic, one time limit and never a proxy.
#pragma once

#include "platform/crypto/certifikat.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <memory>

namespace hx::soap {

/// The Czech refusal of a service address that is not https (empty when it is): the services are
/// called over HTTPS only, and libcurl's own text would not say which setting to mend.
QString ChybaAdresySluzby(const QString &url, const QString &poleAdresy = {});

class TElHTTPSReqResp {
public:
  TElHTTPSReqResp();
  ~TElHTTPSReqResp();
  TElHTTPSReqResp(const TElHTTPSReqResp &) = delete;
  TElHTTPSReqResp &operator=(const TElHTTPSReqResp &) = delete;

  QString URL;
  /// The caption of the setting the address comes from ("Primární přístupový bod ČSSZ (URL):"), named by
  /// the message that refuses an address other than https; empty: the message names the address alone.
  QString PoleAdresy;
  /// The action of the current call as the client gives it; empty for an operation without one.
  QString SOAPAction;
  /// Whether the action goes out at all: a service that names its operation by the request element alone
  /// wants no SOAPAction header (nor an action parameter under SOAP 1.2).
  bool PosilatSOAPAction = true;
  bool UseSOAP12 = false;
  /// Names the character set in the content type; the system never turns it off.
  bool UseUTF8InHeader = true;
  /// Milliseconds; the only time limit: for the connection, and for a transfer that stands still.
  int SocketTimeout = 60000;
  /// HTTP Basic; no authentication while the user name is empty.
  QString Username;
  QString Password;

  /// The client certificate with its private key (a token's key signs on the token); an empty
  /// certificate offers none.
  void NastavKlientskyCertifikat(const crypto::TCertifikat &cert);
  const crypto::TCertifikat &KlientskyCertifikat() const;

  /// Posts the request and returns the answer body of a 200 or a 500. Throws ESpojeni for a failed
  /// connection, handshake or time-out, EHttp for any other status.
  QByteArray Execute(const QByteArray &pozadavek);

  /// How many handshakes have been made, and how many times a certificate was offered in them.
  int PocetHandshaku() const;
  int PocetNabidekCertifikatu() const;

  struct Stav;

private:
  std::unique_ptr<Stav> d;
};

/// The trusted certificates of the transports as PEM: the "ROOT" store, then the intermediate and the
/// installation's CA certificates that complete a chain.
QByteArray DuveryhodneCertifikatyPEM();

} // namespace hx::soap
