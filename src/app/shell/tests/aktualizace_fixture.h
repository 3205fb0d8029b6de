// Update test fixtures: signing key, local HTTPS update server, ZIP packages, program files, answers.
#pragma once

#include "app/shell/aktualizacesoubory.h"
#include "app/shell/http.h"
#include "app/shell/podpis.h"
#include "platform/registry.h"
#include "ui/infra/zprava.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <zip.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace hx::testing {

/// An Ed25519 key pair; the public half becomes the installation's update key.
class PodpisovyKlic {
public:
  PodpisovyKlic() {
    EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    EVP_PKEY_keygen_init(ctx);
    EVP_PKEY_keygen(ctx, &m_klic);
    EVP_PKEY_CTX_free(ctx);
  }
  ~PodpisovyKlic() { EVP_PKEY_free(m_klic); }
  PodpisovyKlic(const PodpisovyKlic &) = delete;
  PodpisovyKlic &operator=(const PodpisovyKlic &) = delete;

  QByteArray podepis(const QByteArray &data) const {
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    size_t delka = 0;
    EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, m_klic);
    EVP_DigestSign(ctx, nullptr, &delka, reinterpret_cast<const unsigned char *>(data.constData()),
                   size_t(data.size()));
    QByteArray podpis(qsizetype(delka), '\0');
    EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(podpis.data()), &delka,
                   reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()));
    EVP_MD_CTX_free(ctx);
    return podpis;
  }
  QByteArray verejnyPem() const {
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, m_klic);
    char *data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    QByteArray pem(data, n);
    BIO_free(bio);
    return pem;
  }
  /// Makes this key the installation's update key (the registry value under the base key).
  void nastavJakoKlicAktualizace() const {
    hx::platform::Registry registr;
    registr.writeString(QStringLiteral("SOFTWARE\\Tarvin\\HX"),
                        QString::fromLatin1(hx::shell::NazevHodnotyKliceAktualizace),
                        QString::fromLatin1(verejnyPem()));
  }

private:
  EVP_PKEY *m_klic = nullptr;
};

/// A self-signed certificate for 127.0.0.1, written as PEM so that the client can trust it.
struct CertifikatServeru {
  EVP_PKEY *klic = nullptr;
  X509 *cert = nullptr;
  QString soubor;

  explicit CertifikatServeru(const QString &slozka) {
    EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_EC, nullptr);
    EVP_PKEY_keygen_init(ctx);
    EVP_PKEY_CTX_set_ec_paramgen_curve_nid(ctx, NID_X9_62_prime256v1);
    EVP_PKEY_keygen(ctx, &klic);
    EVP_PKEY_CTX_free(ctx);
    cert = X509_new();
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600 * 24);
    X509_set_pubkey(cert, klic);
    X509_NAME *jmeno = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(jmeno, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(cert, jmeno);
    X509V3_CTX v3;
    X509V3_set_ctx_nodb(&v3);
    X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
    for (const auto &[nid, hodnota] :
         {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
      X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, hodnota);
      X509_add_ext(cert, ext, -1);
      X509_EXTENSION_free(ext);
    }
    X509_sign(cert, klic, EVP_sha256());
    soubor = QDir(slozka).filePath(QStringLiteral("server.pem"));
    FILE *f = fopen(QFile::encodeName(soubor).constData(), "w");
    PEM_write_X509(f, cert);
    fclose(f);
  }
  ~CertifikatServeru() {
    X509_free(cert);
    EVP_PKEY_free(klic);
  }
};

/// The update server: fixed answers by path, every request recorded with its query.
class AktualizacniServer {
public:
  AktualizacniServer(bool https, const QString &slozka) {
    if (https) {
      m_cert = std::make_unique<CertifikatServeru>(slozka);
      m_server = std::make_unique<httplib::SSLServer>(m_cert->cert, m_cert->klic);
      hx::shell::HttpKlient::certifikatyCA() = m_cert->soubor;
    } else {
      m_server = std::make_unique<httplib::Server>();
    }
    m_server->Get(".*", [this](const httplib::Request &req, httplib::Response &res) {
      std::lock_guard<std::mutex> z(m_zamek);
      m_pozadavky.push_back(req.path + (req.params.empty() ? std::string() : "?" + dotaz(req)));
      const auto it = m_soubory.find(req.path);
      if (it == m_soubory.end()) {
        res.status = 404;
        return;
      }
      if (m_pomalu.count(req.path)) {
        // Sent in pieces with a pause between them, so that a transfer can be watched and stopped.
        const std::string data = it->second;
        const int pauza = m_pomalu[req.path];
        res.set_content_provider(data.size(), "application/octet-stream",
                                 [data, pauza](size_t od, size_t delka, httplib::DataSink &sink) {
                                   std::this_thread::sleep_for(std::chrono::milliseconds(pauza));
                                   sink.write(data.data() + od, std::min<size_t>(delka, 16384));
                                   return true;
                                 });
        return;
      }
      res.set_content(it->second, "application/octet-stream");
    });
    m_port = m_server->bind_to_any_port("127.0.0.1");
    m_vlakno = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m_url = QStringLiteral("%1://127.0.0.1:%2/hx/")
                .arg(https ? QStringLiteral("https") : QStringLiteral("http"))
                .arg(m_port);
  }
  ~AktualizacniServer() {
    m_server->stop();
    m_vlakno.join();
    hx::shell::HttpKlient::certifikatyCA().clear();
  }

  QString url() const { return m_url; }
  void nastav(const QString &nazev, const QByteArray &obsah) {
    std::lock_guard<std::mutex> z(m_zamek);
    m_soubory["/hx/" + nazev.toStdString()] = obsah.toStdString();
  }
  /// Serves the file in pieces of 16 KiB with a pause of `ms` between them.
  void nastavPomalu(const QString &nazev, const QByteArray &obsah, int ms) {
    nastav(nazev, obsah);
    std::lock_guard<std::mutex> z(m_zamek);
    m_pomalu["/hx/" + nazev.toStdString()] = ms;
  }
  std::vector<std::string> pozadavky() {
    std::lock_guard<std::mutex> z(m_zamek);
    return m_pozadavky;
  }
  bool bylPozadavek(const std::string &predpona) {
    for (const std::string &p : pozadavky())
      if (p.rfind(predpona, 0) == 0)
        return true;
    return false;
  }
  /// The raw query of the first request on the path ("" when none).
  std::string surovyDotaz(const std::string &cesta) {
    std::lock_guard<std::mutex> z(m_zamek);
    for (const std::string &d : m_surove)
      if (d.rfind(cesta + "?", 0) == 0)
        return d.substr(cesta.size() + 1);
    return {};
  }

private:
  std::string dotaz(const httplib::Request &req) {
    m_surove.push_back(req.target);
    std::string q;
    for (const auto &[k, v] : req.params)
      q += (q.empty() ? "" : "&") + k + "=" + v;
    return q;
  }

  std::unique_ptr<CertifikatServeru> m_cert;
  std::unique_ptr<httplib::Server> m_server;
  std::thread m_vlakno;
  int m_port = 0;
  QString m_url;
  std::mutex m_zamek;
  std::map<std::string, std::string> m_soubory;
  std::map<std::string, int> m_pomalu;
  std::vector<std::string> m_pozadavky;
  std::vector<std::string> m_surove;
};

/// A ZIP archive in memory from (name, content) pairs; a name ending in "@" becomes a symbolic link.
inline QByteArray vytvorZip(const QList<std::pair<QString, QByteArray>> &polozky) {
  zip_error_t chyba;
  zip_error_init(&chyba);
  zip_source_t *zdroj = zip_source_buffer_create(nullptr, 0, 0, &chyba);
  zip_source_keep(zdroj);
  zip_t *z = zip_open_from_source(zdroj, ZIP_TRUNCATE, &chyba);
  for (const auto &[nazev, obsah] : polozky) {
    const bool odkaz = nazev.endsWith(QLatin1Char('@'));
    const QByteArray jmeno = (odkaz ? nazev.chopped(1) : nazev).toUtf8();
    void *kopie = malloc(size_t(std::max<qsizetype>(1, obsah.size())));
    memcpy(kopie, obsah.constData(), size_t(obsah.size()));
    zip_source_t *s = zip_source_buffer(z, kopie, zip_uint64_t(obsah.size()), 1);
    const zip_int64_t i = zip_file_add(z, jmeno.constData(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    const zip_uint32_t mod = odkaz ? (0120777u << 16) : (jmeno == "hx" ? (0100755u << 16) : (0100644u << 16));
    zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, mod);
  }
  zip_close(z);
  zip_source_open(zdroj);
  zip_source_seek(zdroj, 0, SEEK_END);
  const zip_int64_t velikost = zip_source_tell(zdroj);
  zip_source_seek(zdroj, 0, SEEK_SET);
  QByteArray data(qsizetype(velikost), '\0');
  zip_source_read(zdroj, data.data(), zip_uint64_t(velikost));
  zip_source_close(zdroj);
  zip_source_free(zdroj);
  return data;
}

/// A program file that carries the version mark as the real program does.
inline QByteArray programSVerzi(const QString &verze, const QByteArray &vypln = "ELF") {
  return vypln + QByteArray(64, '\x01') + "@(#)HX FileVersion " + verze.toLatin1() + QByteArray(1, '\0') + vypln;
}

inline bool zapis(const QString &soubor, const QByteArray &obsah) {
  QDir().mkpath(QFileInfo(soubor).absolutePath());
  QFile f(soubor);
  return f.open(QIODevice::WriteOnly) && f.write(obsah) == obsah.size();
}

inline QByteArray precti(const QString &soubor) {
  QFile f(soubor);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// Every message box the code under test asks, answered by a rule of the test (OK, or Yes/No by caption).
struct ZaznamZprav {
  QList<hx::ui::Zprava> zpravy;
  std::function<QMessageBox::StandardButton(const hx::ui::Zprava &)> odpoved;

  ZaznamZprav() {
    hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
      zpravy.append(z);
      if (odpoved)
        return odpoved(z);
      return (z.tlacitka & QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    };
  }
  ~ZaznamZprav() { hx::ui::odpovedZpravy() = nullptr; }

  bool obsahuje(const QString &text) const {
    for (const hx::ui::Zprava &z : zpravy)
      if (z.text.contains(text))
        return true;
    return false;
  }
  QStringList titulky() const {
    QStringList t;
    for (const hx::ui::Zprava &z : zpravy)
      t.append(z.titulek);
    return t;
  }
};

struct Spusteni {
  QString program;
  QStringList argumenty;
  QString slozka;
};

/// The update context of one test: the program in a temporary installation folder, the test's own
/// signing key, no pauses, program starts recorded instead of run; the process's context comes back after.
class KontextAktualizaceTestu {
public:
  explicit KontextAktualizaceTestu(const QString &instalace, const QString &verze) : inst(instalace) {
    klic.nastavJakoKlicAktualizace();
    ulozeny = hx::shell::KontextAktualizace();
    auto &k = hx::shell::KontextAktualizace();
    k.programSoubor = inst + QStringLiteral("hx");
    k.verzeProgramu = verze;
    k.argumenty = {QStringLiteral("/session:Ordinace")};
    k.prodlevaMs = 0;
    k.spustProgram = [this](const QString &p, const QStringList &a, const QString &s) {
      spusteni.append({p, a, s});
      return true;
    };
    k.maPravoAktualizace = [this](const QString &pravo) { return !bezPrava.contains(pravo); };
    k.jeSpravceDatabaze = [] { return true; };
  }
  ~KontextAktualizaceTestu() {
    hx::shell::KontextAktualizace() = ulozeny;
    hx::platform::Registry().deleteValue(QStringLiteral("SOFTWARE\\Tarvin\\HX"),
                                         QString::fromLatin1(hx::shell::NazevHodnotyKliceAktualizace));
  }
  KontextAktualizaceTestu(const KontextAktualizaceTestu &) = delete;
  KontextAktualizaceTestu &operator=(const KontextAktualizaceTestu &) = delete;

  QString slozkaAktualizace() const { return inst + QStringLiteral("update.tmp/"); }

  QString inst;
  PodpisovyKlic klic;
  QList<Spusteni> spusteni;
  /// Right codes whose update right the user lacks.
  QStringList bezPrava;

private:
  hx::shell::TKontextAktualizace ulozeny;
};

} // namespace hx::testing
