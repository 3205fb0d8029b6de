// A local HTTPS portal for the tests: a test authority, a server certificate for 127.0.0.1, and a server on an
// ephemeral port that keeps each request and answers with the status and body it is given.
#pragma once

#include "platform/crypto/tests/certifikaty_fixture.h"

#include <QtCore/QTemporaryDir>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace hx::billing::testing {

using hx::crypto::TCertifikat;

/// A certificate for the address 127.0.0.1 issued by the authority.
inline TCertifikat certifikatServeru(const TCertifikat &autorita) {
  X509 *x = X509_new();
  // Versions are counted from zero, so 2 is X.509 v3, the version that allows the extension added
  // below.
  X509_set_version(x, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(x), 4242);
  X509_gmtime_adj(X509_getm_notBefore(x), -3600);
  X509_gmtime_adj(X509_getm_notAfter(x), 3600 * 24);
  X509_NAME *n = X509_NAME_new();
  X509_NAME_add_entry_by_txt(n, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char *>("127.0.0.1"), -1, -1, 0);
  X509_set_subject_name(x, n);
  // The certificate took a copy of the name, so this one is freed here.
  X509_NAME_free(n);
  // The issuer has to equal the authority's subject, or the client cannot link the two into a
  // chain.
  X509_set_issuer_name(x, X509_get_subject_name(autorita.x509()));
  EVP_PKEY *klic = hx::crypto::testing::testovaciKlic(1);
  X509_set_pubkey(x, klic);
  // The client connects by address, and an address is matched against an IP entry among the
  // alternative names.
  hx::crypto::testing::pridejRozsireni(x, autorita.x509(), NID_subject_alt_name, "IP:127.0.0.1");
  // Signed last, since the signature covers all the fields set above.
  X509_sign(x, autorita.klic(), EVP_sha256());
  TCertifikat c(x, klic);
  X509_free(x);
  return c;
}

/// The server; each accepted connection reads one request and writes one answer.
class PortalServer {
public:
  explicit PortalServer(const TCertifikat &cert) {
    m_ctx = SSL_CTX_new(TLS_server_method());
    SSL_CTX_set_min_proto_version(m_ctx, TLS1_2_VERSION);
    SSL_CTX_use_certificate(m_ctx, cert.x509());
    SSL_CTX_use_PrivateKey(m_ctx, cert.klic());
    m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    // Reachable from this machine only. The port stays zero, so the system picks a free one, and
    // `getsockname` then tells which.
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(m_socket, reinterpret_cast<sockaddr *>(&a), sizeof a);
    socklen_t l = sizeof a;
    ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&a), &l);
    m_port = ntohs(a.sin_port);
    ::listen(m_socket, 4);
    // Started last, because the thread uses the context and the listening socket. A client may
    // connect as soon as the constructor returns; it waits in the listen queue.
    m_vlakno = std::thread([this] { obsluhuj(); });
  }
  ~PortalServer() {
    // The flag is set first, then the shutdown wakes a thread blocked in `accept`. The context is
    // freed only after the join, as a connection still being served uses it.
    m_konec = true;
    ::shutdown(m_socket, SHUT_RDWR);
    ::close(m_socket);
    m_vlakno.join();
    SSL_CTX_free(m_ctx);
  }

  QString adresa() const { return QStringLiteral("https://127.0.0.1:%1/podani").arg(m_port); }

  // Holds for requests read from now on, until the next call. Before the first call the answer is
  // 200 with an empty body.
  void odpovidej(int status, const QByteArray &telo) {
    std::lock_guard<std::mutex> z(m_mutex);
    m_status = status;
    m_telo = telo;
  }
  QList<QByteArray> pozadavky() const {
    std::lock_guard<std::mutex> z(m_mutex);
    return m_pozadavky;
  }

private:
  void obsluhuj() {
    while (!m_konec) {
      const int s = ::accept(m_socket, nullptr, nullptr);
      if (s < 0)
        return;
      SSL *ssl = SSL_new(m_ctx);
      SSL_set_fd(ssl, s);
      // A client that refuses the certificate leaves no request behind, and the loop goes on to
      // the next connection.
      if (SSL_accept(ssl) == 1) {
        const QByteArray pozadavek = cti(ssl);
        int status;
        QByteArray telo;
        {
          std::lock_guard<std::mutex> z(m_mutex);
          // Kept before the answer is written, so a client that has its answer will find its
          // request in `pozadavky`.
          m_pozadavky << pozadavek;
          status = m_status;
          telo = m_telo;
        }
        const QByteArray odpoved = "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: text/xml\r\n"
                                   "Content-Length: " + QByteArray::number(telo.size()) + "\r\nConnection: close\r\n\r\n" + telo;
        SSL_write(ssl, odpoved.constData(), int(odpoved.size()));
        SSL_shutdown(ssl);
      }
      SSL_free(ssl);
      ::close(s);
    }
  }

  /// The headers and the body of the length they announce (curl may wait for "100 Continue" first).
  static QByteArray cti(SSL *ssl) {
    QByteArray d;
    char buf[16384];
    bool pokracuj = false;
    for (;;) {
      const qsizetype konecHlavicek = d.indexOf("\r\n\r\n");
      if (konecHlavicek >= 0) {
        // Header names ignore case, so the search runs on a lowered copy while `d` keeps its
        // bytes.
        const QByteArray hlavicky = d.left(konecHlavicek).toLower();
        // `pokracuj` lets the interim answer go out once, although the headers are examined again
        // after each read.
        if (!pokracuj && hlavicky.contains("expect: 100-continue")) {
          pokracuj = true;
          SSL_write(ssl, "HTTP/1.1 100 Continue\r\n\r\n", 25);
        }
        const qsizetype i = hlavicky.indexOf("content-length:");
        const qsizetype delka = i < 0 ? 0 : hlavicky.mid(i + 15, hlavicky.indexOf("\r\n", i) - i - 15).trimmed().toLongLong();
        // With 120 bytes of headers, the 4 of the blank line and a body of 300, the request is
        // complete at 424 bytes.
        if (d.size() >= konecHlavicek + 4 + delka)
          return d;
      }
      const int n = SSL_read(ssl, buf, sizeof buf);
      // The peer closed or the read failed: what has arrived so far is returned, possibly
      // incomplete.
      if (n <= 0)
        return d;
      d.append(buf, n);
    }
  }

  SSL_CTX *m_ctx = nullptr;
  int m_socket = -1;
  quint16 m_port = 0;
  std::atomic<bool> m_konec{false};
  std::thread m_vlakno;
  // Guards the status, the body and the kept requests, which the test and the server thread share;
  // mutable for the const `pozadavky`.
  mutable std::mutex m_mutex;
  int m_status = 200;
  QByteArray m_telo;
  QList<QByteArray> m_pozadavky;
};

} // namespace hx::billing::testing
