// A SOAP peer over HTTPS on 127.0.0.1 for the tests: a test PKI (root, the server's certificate for the
// loopback address, the practice's client certificate), a server that demands the client certificate
// and, when set, an account, records every request and answers through the test's handler.
#pragma once

#include "platform/crypto/tests/certifikaty_fixture.h"

#include <httplib.h>
#include <openssl/ssl.h>

#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace hx::soap::testing {

using crypto::TCertifikat;
using crypto::testing::TPopisCertifikatu;
using crypto::testing::vytvorCertifikat;

/// The certificates of the peer and its clients, made once per process.
struct TPkiPeeru {
  TCertifikat koren, server, jinyHost, klient, ciziKoren, ciziKlient;
  TPkiPeeru() {
    const QDateTime ted = QDateTime::currentDateTime();
    koren = vytvorCertifikat({QStringLiteral("HX Test Peer Root"), nullptr, 0, {}, ted.addDays(-10), ted.addDays(3650),
                              crypto::KeyCertSign | crypto::CRLSign, true});
    TPopisCertifikatu s(QStringLiteral("127.0.0.1"), &koren, 1, {}, ted.addDays(-1), ted.addDays(100),
                        crypto::DigitalSignature | crypto::KeyEncipherment);
    s.san = "IP:127.0.0.1,DNS:localhost";
    server = vytvorCertifikat(s);
    TPopisCertifikatu j(QStringLiteral("jiny.example"), &koren, 1, {}, ted.addDays(-1), ted.addDays(100),
                        crypto::DigitalSignature | crypto::KeyEncipherment);
    j.san = "DNS:jiny.example";
    jinyHost = vytvorCertifikat(j);
    klient = vytvorCertifikat({QStringLiteral("Ordinace Test SSL"), &koren, 2, {}, ted.addDays(-1), ted.addDays(100),
                               crypto::DigitalSignature | crypto::KeyEncipherment});
    ciziKoren = vytvorCertifikat({QStringLiteral("Cizí Peer Root"), nullptr, 3, {}, ted.addDays(-10), ted.addDays(3650),
                                  crypto::KeyCertSign | crypto::CRLSign, true});
    TPopisCertifikatu c(QStringLiteral("127.0.0.1"), &ciziKoren, 1, {}, ted.addDays(-1), ted.addDays(100),
                        crypto::DigitalSignature | crypto::KeyEncipherment);
    c.san = "IP:127.0.0.1";
    ciziKlient = vytvorCertifikat(c);
  }
  static const TPkiPeeru &instance() {
    static const TPkiPeeru p;
    return p;
  }
};

/// One request as the peer received it.
struct TPrijaty {
  std::string cesta;
  std::string soapAction;
  bool maSoapAction = false;
  std::string contentType;
  std::string autorizace;
  std::string telo;
  std::string klientskyCertifikat; ///< the client certificate's common name; empty: none
};

/// The peer's answer: status and body.
struct TOdpovedPeeru {
  int status = 200;
  std::string telo;
};

enum class TVariantaPeeru { Standardni, JenTls11, JinyHost, CiziKoren };

class SoapPeer {
public:
  using Obsluha = std::function<TOdpovedPeeru(const TPrijaty &)>;

  explicit SoapPeer(Obsluha obsluha, TVariantaPeeru varianta = TVariantaPeeru::Standardni)
      : m_obsluha(std::move(obsluha)) {
    const TPkiPeeru &pki = TPkiPeeru::instance();
    const TCertifikat &cert = varianta == TVariantaPeeru::JinyHost    ? pki.jinyHost
                              : varianta == TVariantaPeeru::CiziKoren ? pki.ciziKlient
                                                                       : pki.server;
    m_server = std::make_unique<httplib::SSLServer>([&, varianta](SSL_CTX &ctx) {
      SSL_CTX_use_certificate(&ctx, cert.x509());
      SSL_CTX_use_PrivateKey(&ctx, cert.klic());
      if (varianta == TVariantaPeeru::JenTls11) {
        SSL_CTX_set_security_level(&ctx, 0);
        SSL_CTX_set_min_proto_version(&ctx, TLS1_VERSION);
        SSL_CTX_set_max_proto_version(&ctx, TLS1_1_VERSION);
      }
      // The practice's certificate is demanded: the handshake fails without one of the test root.
      X509_STORE *s = X509_STORE_new();
      X509_STORE_add_cert(s, pki.koren.x509());
      SSL_CTX_set_cert_store(&ctx, s);
      SSL_CTX_set_verify(&ctx, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
      // A client that resumes its session (libcurl does) needs the context of the sessions named.
      static const unsigned char kKontext[] = "hx-peer";
      SSL_CTX_set_session_id_context(&ctx, kKontext, sizeof kKontext - 1);
      return true;
    });
    m_server->Post(".*", [this](const httplib::Request &req, httplib::Response &res) {
      TPrijaty p;
      p.cesta = req.path;
      p.maSoapAction = req.has_header("SOAPAction");
      p.soapAction = req.get_header_value("SOAPAction");
      p.contentType = req.get_header_value("Content-Type");
      p.autorizace = req.get_header_value("Authorization");
      p.telo = req.body;
      if (req.ssl) {
        if (X509 *x = SSL_get1_peer_certificate(req.ssl)) {
          char cn[256] = {};
          X509_NAME_get_text_by_NID(X509_get_subject_name(x), NID_commonName, cn, sizeof cn);
          p.klientskyCertifikat = cn;
          X509_free(x);
        }
      }
      {
        std::lock_guard<std::mutex> z(m_zamek);
        m_prijate.push_back(p);
      }
      if (!m_ucet.empty() && p.autorizace != m_ucet) {
        res.status = 401;
        return;
      }
      const TOdpovedPeeru o = m_obsluha(p);
      res.status = o.status;
      res.set_content(o.telo, "text/xml; charset=utf-8");
    });
    // A kept connection ends soon after the last request, so that stopping the peer does not wait long.
    m_server->set_keep_alive_timeout(1);
    // An answer's header and body go out at once, not held for the client's delayed ACK.
    m_server->set_tcp_nodelay(true);
    m_port = m_server->bind_to_any_port("127.0.0.1");
    m_vlakno = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~SoapPeer() {
    m_server->stop();
    m_vlakno.join();
  }

  /// The base of the peer's URLs, "https://127.0.0.1:<port>".
  QString url(const QString &cesta = QStringLiteral("/")) const {
    return QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(cesta);
  }
  int port() const { return m_port; }
  /// Demands HTTP Basic with this account from now on.
  void vyzadujUcet(const std::string &jmeno, const std::string &heslo) {
    m_ucet = "Basic " + QByteArray::fromStdString(jmeno + ":" + heslo).toBase64().toStdString();
  }
  std::vector<TPrijaty> prijate() const {
    std::lock_guard<std::mutex> z(m_zamek);
    return m_prijate;
  }

private:
  Obsluha m_obsluha;
  std::unique_ptr<httplib::SSLServer> m_server;
  std::thread m_vlakno;
  int m_port = 0;
  std::string m_ucet;
  mutable std::mutex m_zamek;
  std::vector<TPrijaty> m_prijate;
};

/// The peer's root trusted by the workstation for the test's time (and nothing else: the system's
/// bundle is left out, so that a foreign root is refused).
class DuveraPeeru {
public:
  DuveraPeeru() {
    crypto::TKonfiguraceUlozist &k = crypto::KonfiguraceUlozist();
    k.duveryhodne = {m_dir.filePath(QStringLiteral("duveryhodne"))};
    k.mezilehle = {m_dir.filePath(QStringLiteral("mezilehle"))};
    k.osobni = {m_dir.filePath(QStringLiteral("osobni"))};
    k.vestavene = m_dir.filePath(QStringLiteral("vestavene"));
    crypto::testing::zapisSoubor(m_dir.filePath(QStringLiteral("duveryhodne/koren.pem")),
                                 crypto::testing::pemCertifikatu(TPkiPeeru::instance().koren));
  }
  ~DuveraPeeru() { crypto::KonfiguraceUlozist() = m_puvodni; }

private:
  crypto::TKonfiguraceUlozist m_puvodni = crypto::KonfiguraceUlozist();
  QTemporaryDir m_dir;
};

/// A SOAP 1.1 envelope around the body's XML.
inline std::string obalka(const std::string &telo) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
         "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>" +
         telo + "</soap:Body></soap:Envelope>";
}

/// A SOAP 1.1 fault, with the detail's XML when given.
inline std::string fault(const std::string &faultstring, const std::string &detail = {}) {
  return obalka("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>" + faultstring + "</faultstring>" +
                (detail.empty() ? std::string() : "<detail>" + detail + "</detail>") + "</soap:Fault>");
}

} // namespace hx::soap::testing
