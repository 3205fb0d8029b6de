// Certificates the tests make for themselves: test CAs, doctors' certificates, expired and foreign ones,
// their files in every encoding, store folders in a temporary folder, and a SoftHSM2 token.
#pragma once

#include "platform/crypto/certifikat.h"
#include "platform/crypto/uloziste.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>
#include <libp11.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <vector>

namespace hx::crypto::testing {

/// RSA keys made once per process (making them is the slow part).
inline EVP_PKEY *testovaciKlic(int i) {
  static std::vector<EVP_PKEY *> klice;
  while (int(klice.size()) <= i)
    klice.push_back(EVP_RSA_gen(2048));
  return klice.at(size_t(i));
}

struct TPopisCertifikatu {
  TPopisCertifikatu(QString cn_, const TCertifikat *vydavatel_ = nullptr, int klic_ = 0, QByteArray serial_ = {},
                    QDateTime od_ = QDateTime::currentDateTime().addDays(-1),
                    QDateTime doKdy_ = QDateTime::currentDateTime().addDays(365),
                    quint32 pouziti_ = DigitalSignature | NonRepudiation, bool ca_ = false)
      : cn(std::move(cn_)), vydavatel(vydavatel_), klic(klic_), serial(std::move(serial_)), od(std::move(od_)),
        doKdy(std::move(doKdy_)), pouziti(pouziti_), ca(ca_) {}
  QString cn;
  const TCertifikat *vydavatel; ///< null: self-signed
  int klic;
  QByteArray serial; ///< the serial's bytes; empty: a fresh one
  QDateTime od;
  QDateTime doKdy;
  quint32 pouziti; ///< 0: no key-usage extension
  bool ca;
  QByteArray san; ///< the subject's alternative names ("DNS:localhost,IP:127.0.0.1"); empty: none
};

inline void pridejRozsireni(X509 *x, X509 *vydavatel, int nid, const QByteArray &hodnota) {
  X509V3_CTX ctx;
  X509V3_set_ctx(&ctx, vydavatel, x, nullptr, nullptr, 0);
  X509_EXTENSION *e = X509V3_EXT_conf_nid(nullptr, &ctx, nid, hodnota.constData());
  ASSERT_NE(e, nullptr) << hodnota.constData();
  X509_add_ext(x, e, -1);
  X509_EXTENSION_free(e);
}

/// A certificate with its private key, signed by the issuer's key (or its own).
inline TCertifikat vytvorCertifikat(const TPopisCertifikatu &p) {
  static quint32 dalsi = 0x5AB00000; // letters in every serial, so that letter case matters
  EVP_PKEY *klic = testovaciKlic(p.klic);
  X509 *x = X509_new();
  X509_set_version(x, 2);
  QByteArray serial = p.serial;
  if (serial.isEmpty()) {
    const quint32 n = ++dalsi;
    serial = QByteArray::fromHex(QByteArray::number(n, 16));
  }
  BIGNUM *bn = BN_bin2bn(reinterpret_cast<const unsigned char *>(serial.constData()), int(serial.size()), nullptr);
  BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(x));
  BN_free(bn);
  X509_NAME *jmeno = X509_NAME_new();
  X509_NAME_add_entry_by_txt(jmeno, "C", MBSTRING_UTF8, reinterpret_cast<const unsigned char *>("CZ"), -1, -1, 0);
  const QByteArray cn = p.cn.toUtf8();
  X509_NAME_add_entry_by_txt(jmeno, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char *>(cn.constData()), -1, -1, 0);
  X509_set_subject_name(x, jmeno);
  X509_set_issuer_name(x, p.vydavatel ? X509_get_subject_name(p.vydavatel->x509()) : jmeno);
  X509_NAME_free(jmeno);
  ASN1_TIME_set(X509_getm_notBefore(x), time_t(p.od.toSecsSinceEpoch()));
  ASN1_TIME_set(X509_getm_notAfter(x), time_t(p.doKdy.toSecsSinceEpoch()));
  X509_set_pubkey(x, klic);
  X509 *vydavatel = p.vydavatel ? p.vydavatel->x509() : x;
  pridejRozsireni(x, vydavatel, NID_basic_constraints, p.ca ? "critical,CA:TRUE" : "critical,CA:FALSE");
  pridejRozsireni(x, vydavatel, NID_subject_key_identifier, "hash");
  if (p.vydavatel)
    pridejRozsireni(x, vydavatel, NID_authority_key_identifier, "keyid:always");
  if (!p.san.isEmpty())
    pridejRozsireni(x, vydavatel, NID_subject_alt_name, p.san);
  if (p.pouziti) {
    static const QPair<quint32, const char *> nazvy[] = {
        {DigitalSignature, "digitalSignature"}, {NonRepudiation, "nonRepudiation"}, {KeyEncipherment, "keyEncipherment"},
        {DataEncipherment, "dataEncipherment"}, {KeyAgreement, "keyAgreement"},     {KeyCertSign, "keyCertSign"},
        {CRLSign, "cRLSign"},                   {EncipherOnly, "encipherOnly"},     {DecipherOnly, "decipherOnly"}};
    QByteArrayList s;
    for (const auto &[bit, nazev] : nazvy)
      if (p.pouziti & bit)
        s << nazev;
    pridejRozsireni(x, vydavatel, NID_key_usage, "critical," + s.join(','));
  }
  X509_sign(x, p.vydavatel ? p.vydavatel->klic() : klic, EVP_sha256());
  TCertifikat c(x, klic);
  X509_free(x);
  return c;
}

inline QByteArray pemCertifikatu(const TCertifikat &c) {
  BIO *b = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(b, c.x509());
  char *p = nullptr;
  const long n = BIO_get_mem_data(b, &p);
  const QByteArray out(p, int(n));
  BIO_free(b);
  return out;
}

/// The private key in PEM, encrypted with the password when one is given.
inline QByteArray pemKlice(const TCertifikat &c, const QByteArray &heslo = {}) {
  BIO *b = BIO_new(BIO_s_mem());
  if (heslo.isEmpty())
    PEM_write_bio_PrivateKey(b, c.klic(), nullptr, nullptr, 0, nullptr, nullptr);
  else
    PEM_write_bio_PKCS8PrivateKey(b, c.klic(), EVP_aes_256_cbc(), heslo.constData(), int(heslo.size()), nullptr, nullptr);
  char *p = nullptr;
  const long n = BIO_get_mem_data(b, &p);
  const QByteArray out(p, int(n));
  BIO_free(b);
  return out;
}

inline void zapisSoubor(const QString &cesta, const QByteArray &data) {
  QDir().mkpath(QFileInfo(cesta).absolutePath());
  QFile f(cesta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << cesta.toStdString();
  f.write(data);
}

/// A small PKI: a trusted root with an intermediate CA, a doctor's certificate under it, an expired one,
/// one without a signing usage, and a foreign root with its own doctor.
struct TTestovaciPKI {
  TCertifikat koren, mezi, lekar, proslyLekar, sifrovaci, ciziKoren, ciziLekar;

  TTestovaciPKI() {
    const QDateTime ted = QDateTime::currentDateTime();
    koren = vytvorCertifikat({QStringLiteral("HX Test Root CA"), nullptr, 0, {}, ted.addDays(-400), ted.addDays(3650),
                              KeyCertSign | CRLSign, true});
    mezi = vytvorCertifikat({QStringLiteral("HX Test Issuing CA"), &koren, 1, {}, ted.addDays(-300), ted.addDays(3000),
                             KeyCertSign | CRLSign, true});
    lekar = vytvorCertifikat({QStringLiteral("MUDr. Jana Nováková"), &mezi, 2});
    proslyLekar = vytvorCertifikat({QStringLiteral("MUDr. Petr Starý"), &mezi, 2, {}, ted.addDays(-200), ted.addDays(-10)});
    sifrovaci = vytvorCertifikat({QStringLiteral("Šifrovací server"), &mezi, 2, {}, ted.addDays(-1), ted.addDays(100),
                                  KeyEncipherment});
    ciziKoren = vytvorCertifikat({QStringLiteral("Cizí Root CA"), nullptr, 3, {}, ted.addDays(-10), ted.addDays(1000),
                                  KeyCertSign | CRLSign, true});
    ciziLekar = vytvorCertifikat({QStringLiteral("MUDr. Cizí Lékař"), &ciziKoren, 2});
    mezi.nastavPripojene({});
    lekar.nastavPripojene({mezi});
    proslyLekar.nastavPripojene({mezi});
    sifrovaci.nastavPripojene({mezi});
  }
};

/// Store folders of a test of their own in place of the user's: personal, trusted (the test root),
/// intermediate and the installation's; restored afterwards.
class SlozkyUlozist {
public:
  SlozkyUlozist() : m_puvodni(KonfiguraceUlozist()) {
    TKonfiguraceUlozist &k = KonfiguraceUlozist();
    k.osobni = {cesta(QStringLiteral("osobni"))};
    k.duveryhodne = {cesta(QStringLiteral("duveryhodne"))};
    k.mezilehle = {cesta(QStringLiteral("mezilehle"))};
    k.vestavene = cesta(QStringLiteral("vestavene"));
    for (const QString &s : {QStringLiteral("osobni"), QStringLiteral("duveryhodne"), QStringLiteral("mezilehle"),
                             QStringLiteral("vestavene")})
      QDir().mkpath(cesta(s));
  }
  ~SlozkyUlozist() { KonfiguraceUlozist() = m_puvodni; }
  QString cesta(const QString &slozka) const { return m_dir.filePath(slozka); }
  QString soubor(const QString &slozka, const QString &nazev) const { return cesta(slozka) + QLatin1Char('/') + nazev; }
  /// The certificate as a PEM file of the store, with its key when asked.
  void pridej(const QString &slozka, const QString &nazev, const TCertifikat &c, bool sKlicem = false) const {
    zapisSoubor(soubor(slozka, nazev), pemCertifikatu(c) + (sKlicem ? pemKlice(c) : QByteArray()));
  }

private:
  QTemporaryDir m_dir;
  TKonfiguraceUlozist m_puvodni;
};

/// A suite over one test PKI, made once, and store folders of each test's own.
class PKISuite : public ::testing::Test {
protected:
  static void SetUpTestSuite() { pki = new TTestovaciPKI; }
  static void TearDownTestSuite() {
    delete pki;
    pki = nullptr;
  }
  static inline const TTestovaciPKI *pki = nullptr;
  SlozkyUlozist slozky;
};

/// The SoftHSM2 library of the test token; empty when it is not installed.
inline QString knihovnaSoftHSM() {
  for (const char *c : {"/usr/lib/softhsm/libsofthsm2.so", "/usr/lib/x86_64-linux-gnu/softhsm/libsofthsm2.so"})
    if (QFileInfo(QString::fromLatin1(c)).isFile())
      return QString::fromLatin1(c);
  return {};
}

/// A SoftHSM2 token in a folder of its own, initialised with the PIN, holding the certificate and its
/// key under one id. SOFTHSM2_CONF points to it while the object lives.
class TestovaciToken {
public:
  TestovaciToken(const TCertifikat &cert, const QByteArray &pin) { priprav(cert, pin); }
  ~TestovaciToken() {
    if (m_puvodni.isNull())
      qunsetenv("SOFTHSM2_CONF");
    else
      qputenv("SOFTHSM2_CONF", m_puvodni);
  }
  bool ok() const { return m_ok; }

private:
  void priprav(const TCertifikat &cert, const QByteArray &pin) {
    QDir().mkpath(m_dir.filePath(QStringLiteral("tokens")));
    const QString conf = m_dir.filePath(QStringLiteral("softhsm2.conf"));
    zapisSoubor(conf, "directories.tokendir = " + QFile::encodeName(m_dir.filePath(QStringLiteral("tokens"))) +
                          "\nobjectstore.backend = file\nlog.level = ERROR\n");
    m_puvodni = qgetenv("SOFTHSM2_CONF");
    qputenv("SOFTHSM2_CONF", QFile::encodeName(conf));
    PKCS11_CTX *ctx = PKCS11_CTX_new();
    ASSERT_EQ(PKCS11_CTX_load(ctx, QFile::encodeName(knihovnaSoftHSM()).constData()), 0);
    PKCS11_SLOT *sloty = nullptr;
    unsigned int n = 0;
    ASSERT_EQ(PKCS11_enumerate_slots(ctx, &sloty, &n), 0);
    PKCS11_SLOT *slot = PKCS11_find_token(ctx, sloty, n);
    ASSERT_NE(slot, nullptr);
    ASSERT_EQ(PKCS11_init_token(slot->token, "87654321", "HX test"), 0);
    PKCS11_release_all_slots(ctx, sloty, n);
    // The initialised token moves to a slot of its own.
    ASSERT_EQ(PKCS11_enumerate_slots(ctx, &sloty, &n), 0);
    slot = PKCS11_find_token(ctx, sloty, n);
    ASSERT_NE(slot, nullptr);
    ASSERT_EQ(PKCS11_open_session(slot, 1), 0);
    ASSERT_EQ(PKCS11_login(slot, 1, "87654321"), 0);
    ASSERT_EQ(PKCS11_init_pin(slot->token, pin.constData()), 0);
    PKCS11_logout(slot);
    ASSERT_EQ(PKCS11_login(slot, 0, pin.constData()), 0);
    unsigned char id[] = {0x01};
    ASSERT_EQ(PKCS11_store_private_key(slot->token, cert.klic(), const_cast<char *>("lekar"), id, sizeof id), 0);
    ASSERT_EQ(PKCS11_store_certificate(slot->token, cert.x509(), const_cast<char *>("lekar"), id, sizeof id, nullptr), 0);
    PKCS11_logout(slot);
    PKCS11_release_all_slots(ctx, sloty, n);
    PKCS11_CTX_unload(ctx);
    PKCS11_CTX_free(ctx);
    m_ok = true;
  }

  QTemporaryDir m_dir;
  QByteArray m_puvodni;
  bool m_ok = false;
};

} // namespace hx::crypto::testing
