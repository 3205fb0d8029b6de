// A mail server on 127.0.0.1 for the sending tests: speaks SMTP, offers STARTTLS with a certificate made
// by the test, takes a PLAIN login, records every message it was given, and can refuse the recipients.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace labtest {

struct TPrijataPosta {
  bool tls = false;
  QByteArray prihlaseni; ///< the PLAIN login's decoded text ("\0user\0password"); empty without a login
  QByteArray od;
  std::vector<QByteArray> prijemci;
  QByteArray data;
};

// One background thread serves one connection at a time. It shares the message list with the test
// under `m_mutex` and the login count and stop flag as atomics; the certificate, socket and port
// are set before it starts and not changed while it runs.
class TSmtpServer {
public:
  /// `nabizetTls`: STARTTLS is offered; `prihlaseni`: AUTH PLAIN is offered; `odmitat`: every recipient is refused.
  explicit TSmtpServer(bool nabizetTls = true, bool prihlaseni = true, bool odmitat = false)
      : m_tls(nabizetTls), m_auth(prihlaseni), m_odmitat(odmitat) {
    vytvorCertifikat();
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int ano = 1;
    ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &ano, sizeof ano);
    // The port stays zero, so the system picks a free one and getsockname reads it back.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
    ::listen(m_fd, 4);
    socklen_t d = sizeof a;
    ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&a), &d);
    m_port = ntohs(a.sin_port);
    // Started last, because the loop needs the socket and, for STARTTLS, the TLS context.
    m_vlakno = std::thread([this] { smycka(); });
  }
  ~TSmtpServer() {
    m_konec = true;
    // The thread must end before the socket and context are freed. An idle loop sees the flag
    // within about 20 ms; a running session has to finish first.
    m_vlakno.join();
    ::close(m_fd);
    SSL_CTX_free(m_ctx);
  }
  int port() const { return m_port; }
  /// The certificate as PEM, to be trusted by the client.
  QString certifikat() const { return m_dir.filePath(QStringLiteral("server.pem")); }
  std::vector<TPrijataPosta> posta() {
    std::lock_guard<std::mutex> z(m_mutex);
    return m_posta;
  }
  /// The logins the server was offered, including those of failed sessions.
  int pocetPrihlaseni() const { return m_pocetPrihlaseni; }

private:
  struct Spojeni {
    int fd;
    SSL *ssl = nullptr;
    std::string zbytek;
    bool posli(const std::string &s) {
      return ssl ? SSL_write(ssl, s.data(), int(s.size())) > 0 : ::send(fd, s.data(), s.size(), MSG_NOSIGNAL) > 0;
    }
    // Gives one line without its CRLF and keeps the rest in `zbytek`. With NOOP and QUIT received
    // together, the find gives 4, six characters are removed and QUIT waits for the next call
    // without a new read. A closed or failed connection gives false.
    bool radek(std::string &r) {
      for (;;) {
        const auto kde = zbytek.find("\r\n");
        if (kde != std::string::npos) {
          r = zbytek.substr(0, kde);
          zbytek.erase(0, kde + 2);
          return true;
        }
        char b[4096];
        const int n = ssl ? SSL_read(ssl, b, sizeof b) : int(::recv(fd, b, sizeof b, 0));
        if (n <= 0)
          return false;
        zbytek.append(b, size_t(n));
      }
    }
  };

  void vytvorCertifikat() {
    EVP_PKEY *klic = EVP_EC_gen("P-256");
    X509 *x = X509_new();
    // The value 2 stands for X.509 version 3, which extensions need.
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    X509_gmtime_adj(X509_getm_notBefore(x), -60);
    X509_gmtime_adj(X509_getm_notAfter(x), 3600);
    X509_set_pubkey(x, klic);
    X509_NAME *n = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(n, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, so the certificate is self-signed and can serve as its
    // own trust root.
    X509_set_issuer_name(x, n);
    X509V3_CTX v3;
    X509V3_set_ctx_nodb(&v3);
    X509V3_set_ctx(&v3, x, x, nullptr, nullptr, 0);
    // A client that checks the host matches an IP address against this extension; X509_add_ext
    // stores a copy, so the original is freed.
    X509_EXTENSION *san = X509V3_EXT_conf_nid(nullptr, &v3, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(x, san, -1);
    X509_EXTENSION_free(san);
    // Signing comes after all fields are set, as a later change would break the signature.
    X509_sign(x, klic, EVP_sha256());
    if (FILE *f = std::fopen(QFile::encodeName(certifikat()).constData(), "wb")) {
      PEM_write_X509(f, x);
      std::fclose(f);
    }
    m_ctx = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(m_ctx, x);
    SSL_CTX_use_PrivateKey(m_ctx, klic);
    // The context holds its own references to the certificate and key, so the local ones are
    // released.
    X509_free(x);
    EVP_PKEY_free(klic);
  }

  void smycka() {
    while (!m_konec) {
      pollfd p{m_fd, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0)
        continue;
      const int fd = ::accept(m_fd, nullptr, nullptr);
      if (fd < 0)
        continue;
      Spojeni s{fd, nullptr, {}};
      obsluz(s);
      if (s.ssl) {
        SSL_shutdown(s.ssl);
        SSL_free(s.ssl);
      }
      ::close(fd);
    }
  }

  void obsluz(Spojeni &s) {
    TPrijataPosta posta;
    s.posli("220 127.0.0.1 ESMTP test\r\n");
    std::string r;
    while (s.radek(r)) {
      // Without a space find gives npos and substr returns the whole line, so a bare QUIT works
      // too.
      const std::string prikaz = r.substr(0, r.find(' '));
      if (prikaz == "EHLO" || prikaz == "HELO") {
        std::string o = "250-127.0.0.1\r\n";
        if (m_tls && !s.ssl)
          o += "250-STARTTLS\r\n";
        if (m_auth)
          o += "250-AUTH PLAIN\r\n";
        s.posli(o + "250 OK\r\n");
      } else if (prikaz == "STARTTLS" && m_tls && !s.ssl) {
        // This answer must go out in plain text, before `ssl` is set, as posli() and radek()
        // switch to TLS from then on.
        s.posli("220 Ready\r\n");
        s.ssl = SSL_new(m_ctx);
        SSL_set_fd(s.ssl, s.fd);
        if (SSL_accept(s.ssl) <= 0)
          return;
        posta.tls = true;
      } else if (prikaz == "AUTH" && m_auth) {
        ++m_pocetPrihlaseni;
        // "AUTH PLAIN " is 11 characters long; what follows is the login sent along with the
        // command. Without it the server prompts with 334 and takes the next line. Any login is
        // accepted.
        std::string data = r.size() > 11 ? r.substr(11) : std::string();
        if (data.empty()) {
          s.posli("334 \r\n");
          if (!s.radek(data))
            return;
        }
        posta.prihlaseni = QByteArray::fromBase64(QByteArray::fromStdString(data));
        s.posli("235 OK\r\n");
      } else if (prikaz == "MAIL") {
        // Skips the 10 characters of "MAIL FROM:"; for RCPT it is the 8 of "RCPT TO:".
        posta.od = QByteArray::fromStdString(r.substr(10));
        s.posli("250 OK\r\n");
      } else if (prikaz == "RCPT") {
        if (m_odmitat) {
          s.posli("550 5.1.1 Adresat neexistuje\r\n");
        } else {
          posta.prijemci.push_back(QByteArray::fromStdString(r.substr(8)));
          s.posli("250 OK\r\n");
        }
      } else if (prikaz == "DATA") {
        s.posli("354 Go ahead\r\n");
        std::string d;
        while (s.radek(r) && r != ".")
          d += r + "\r\n";
        posta.data = QByteArray::fromStdString(d);
        {
          // Stored before the client is told 250, so a test whose send has succeeded finds the
          // message in posta().
          std::lock_guard<std::mutex> z(m_mutex);
          m_posta.push_back(posta);
        }
        s.posli("250 Queued\r\n");
      } else if (prikaz == "QUIT") {
        s.posli("221 Bye\r\n");
        return;
      } else if (prikaz == "RSET" || prikaz == "NOOP") {
        s.posli("250 OK\r\n");
      } else {
        s.posli("502 Not implemented\r\n");
      }
    }
  }

  QTemporaryDir m_dir;
  bool m_tls, m_auth, m_odmitat;
  SSL_CTX *m_ctx = nullptr;
  int m_fd = -1;
  int m_port = 0;
  std::atomic<bool> m_konec{false};
  std::atomic<int> m_pocetPrihlaseni{0};
  std::mutex m_mutex;
  std::vector<TPrijataPosta> m_posta;
  std::thread m_vlakno;
};

} // namespace labtest
