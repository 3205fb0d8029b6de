// Certificates on OpenSSL: loading, writing, the serial text and the fields the descriptions show.
#include "platform/crypto/certifikat.h"

#include <QtCore/QTimeZone>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstring>
#include <ctime>

namespace hx::crypto {

// Wraps an OpenSSL certificate, its key and its related certificates in one counted object, and
// reads and writes it as DER, PEM and PKCS#12. The loaders parse the input, pass the raw pointers
// to `vysledek`, where the TCertifikat constructor takes references of its own, and then free
// theirs. Failures go through `chyba`, which returns a code and empties OpenSSL's error queue, so
// that a later ChybaOpenSSL does not report an old error. An empty certificate has no Data at all,
// and the accessors answer it with null, empty or zero values.
struct TCertifikat::Data {
  X509 *x509 = nullptr;
  EVP_PKEY *klic = nullptr;
  // Supplies the key on demand when none is held in `klic`; ziskejKlic asks it only then.
  ZdrojKlice zdrojKlice;
  QList<TCertifikat> pripojene;
  // UlozPKCS12 leaves out the first entry and writes the rest as the issuers.
  QList<TCertifikat> retezec;

  // Gives back the references the constructor took; both calls accept null, so a certificate
  // without a key needs no test.
  ~Data() {
    X509_free(x509);
    EVP_PKEY_free(klic);
  }
};

namespace {

// The accessors return references, so an empty certificate needs a list that outlives the call.
const QList<TCertifikat> &prazdnySeznam() {
  static const QList<TCertifikat> s;
  return s;
}

QString nazev(const X509_NAME *jmeno) {
  if (!jmeno)
    return {};
  // Starting at -1 searches from the beginning, so the first common name is taken; a name without
  // one gives an empty text.
  const int i = X509_NAME_get_index_by_NID(jmeno, NID_commonName, -1);
  if (i < 0)
    return {};
  const ASN1_STRING *s = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(jmeno, i));
  unsigned char *utf8 = nullptr;
  // Converts whatever string type the certificate uses and allocates the buffer, which has to be
  // freed after the copy.
  const int n = ASN1_STRING_to_UTF8(&utf8, s);
  if (n < 0)
    return {};
  const QString text = QString::fromUtf8(reinterpret_cast<const char *>(utf8), n);
  OPENSSL_free(utf8);
  return text;
}

QDateTime cas(const ASN1_TIME *t) {
  std::tm tm{};
  // OpenSSL takes a null time to mean the present, so null has to be caught before the call.
  if (!t || ASN1_TIME_to_tm(t, &tm) != 1)
    return {};
  // The tm structure counts years from 1900 and months from 0: 124 and 0 mean January 2024.
  // Certificate times are in UTC and become local only at the end.
  const QDateTime utc(QDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday), QTime(tm.tm_hour, tm.tm_min, tm.tm_sec),
                      Qt::UTC);
  return utc.toLocalTime();
}

struct Bio {
  // The BIO reads the array's memory without copying it, so `data` must outlive the object.
  explicit Bio(const QByteArray &data) : b(BIO_new_mem_buf(data.constData(), int(data.size()))) {}
  Bio() : b(BIO_new(BIO_s_mem())) {}
  ~Bio() { BIO_free(b); }
  QByteArray obsah() const {
    char *p = nullptr;
    const long n = BIO_get_mem_data(b, &p);
    return QByteArray(p, int(n));
  }
  BIO *b;
};

// The PEM key's password, handed to OpenSSL without a copy of its own.
int hesloPEM(char *buf, int size, int, void *u) {
  const auto *heslo = static_cast<const QByteArray *>(u);
  // Limited to OpenSSL's buffer. No terminating zero is needed, because the returned length says
  // how much counts.
  const int n = int(std::min<qsizetype>(heslo->size(), size));
  std::memcpy(buf, heslo->constData(), size_t(n));
  return n;
}

TNacteniCertifikatu chyba(quint16 kod) {
  ERR_clear_error();
  TNacteniCertifikatu v;
  v.kod = kod;
  return v;
}

// Takes no ownership: the caller still frees `x509` and `klic` afterwards.
TNacteniCertifikatu vysledek(X509 *x509, EVP_PKEY *klic, const QList<TCertifikat> &pripojene) {
  TNacteniCertifikatu v;
  v.certifikat = TCertifikat(x509, klic);
  v.certifikat.nastavPripojene(pripojene);
  return v;
}

} // namespace

TCertifikat::TCertifikat(X509 *x509, EVP_PKEY *klic) {
  // With no certificate the key is ignored and the object stays empty. Data therefore never exists
  // without an X509, and the other methods test only `m_d`.
  if (!x509)
    return;
  m_d = std::make_shared<Data>();
  X509_up_ref(x509);
  m_d->x509 = x509;
  if (klic) {
    EVP_PKEY_up_ref(klic);
    m_d->klic = klic;
  }
}

X509 *TCertifikat::x509() const { return m_d ? m_d->x509 : nullptr; }

EVP_PKEY *TCertifikat::klic() const { return m_d ? m_d->klic : nullptr; }

EVP_PKEY *TCertifikat::ziskejKlic() const {
  if (!m_d)
    return nullptr;
  if (m_d->klic) {
    // The caller gets a reference of its own to release, separate from the one kept here; klic()
    // in contrast only lends the pointer.
    EVP_PKEY_up_ref(m_d->klic);
    return m_d->klic;
  }
  return m_d->zdrojKlice ? m_d->zdrojKlice() : nullptr;
}

bool TCertifikat::maPrivatniKlic() const { return m_d && (m_d->klic || m_d->zdrojKlice); }

void TCertifikat::nastavZdrojKlice(ZdrojKlice zdroj) {
  if (m_d)
    m_d->zdrojKlice = std::move(zdroj);
}

QByteArray TCertifikat::serioveCisloBajty() const {
  if (!m_d)
    return {};
  // The content octets of the DER integer, a leading zero byte of a positive number included, as the
  // certificate holds them.
  const ASN1_INTEGER *s = X509_get0_serialNumber(m_d->x509);
  const int n = i2d_ASN1_INTEGER(s, nullptr);
  // Two bytes would be only the tag and the length, and a failed call gives less, so there is no
  // content to return.
  if (n <= 2)
    return {};
  QByteArray der(n, Qt::Uninitialized);
  auto *p = reinterpret_cast<unsigned char *>(der.data());
  i2d_ASN1_INTEGER(s, &p);
  const auto delka = static_cast<unsigned char>(der.at(1));
  // A length byte below 0x80 is the whole length, so the header has 2 bytes; 0x81 announces one
  // more length byte, which makes 3. A serial of 128 is encoded as 02 02 00 80 and yields 00 80.
  const int hlavicka = delka < 0x80 ? 2 : 2 + (delka & 0x7F);
  return der.mid(hlavicka);
}

// Two upper-case digits for each byte, leading zeros kept: the bytes 00 80 become "0080". Serials
// are compared as text, so a shortened form would not match.
QString TCertifikat::serioveCislo() const { return PrevedSerioveCisloNaHex(serioveCisloBajty()); }

QString TCertifikat::nazevSubjektu() const { return m_d ? nazev(X509_get_subject_name(m_d->x509)) : QString(); }

QString TCertifikat::nazevVydavatele() const { return m_d ? nazev(X509_get_issuer_name(m_d->x509)) : QString(); }

QDateTime TCertifikat::platnostOd() const { return m_d ? cas(X509_get0_notBefore(m_d->x509)) : QDateTime(); }

QDateTime TCertifikat::platnostDo() const { return m_d ? cas(X509_get0_notAfter(m_d->x509)) : QDateTime(); }

quint32 TCertifikat::pouzitiKlice() const {
  // Without the extension OpenSSL reports all bits set, which would read as every usage being
  // allowed; 0 is returned instead, and maPouzitiKlice tells the two cases apart.
  if (!maPouzitiKlice())
    return 0;
  return X509_get_key_usage(m_d->x509);
}

bool TCertifikat::maPouzitiKlice() const { return m_d && X509_get_key_usage(m_d->x509) != UINT32_MAX; }

bool TCertifikat::jeSamopodepsany() const { return m_d && nazevSubjektu() == nazevVydavatele(); }

QByteArray TCertifikat::der() const {
  if (!m_d)
    return {};
  unsigned char *p = nullptr;
  // A null pointer makes OpenSSL allocate the output, hence the release after the copy.
  const int n = i2d_X509(m_d->x509, &p);
  if (n <= 0)
    return {};
  const QByteArray out(reinterpret_cast<const char *>(p), n);
  OPENSSL_free(p);
  return out;
}

const QList<TCertifikat> &TCertifikat::pripojene() const { return m_d ? m_d->pripojene : prazdnySeznam(); }

void TCertifikat::nastavPripojene(const QList<TCertifikat> &pripojene) {
  if (m_d)
    m_d->pripojene = pripojene;
}

const QList<TCertifikat> &TCertifikat::retezec() const { return m_d ? m_d->retezec : prazdnySeznam(); }

void TCertifikat::nastavRetezec(const QList<TCertifikat> &retezec) {
  if (m_d)
    m_d->retezec = retezec;
}

// The copy has its own Data, so setting its key source or attached certificates does not touch the
// original. The key object itself is shared by reference.
TCertifikat TCertifikat::kopie() const {
  if (!m_d)
    return {};
  X509 *x = X509_dup(m_d->x509);
  TCertifikat c(x, m_d->klic);
  X509_free(x);
  c.m_d->zdrojKlice = m_d->zdrojKlice;
  c.m_d->pripojene = m_d->pripojene;
  return c;
}

bool TCertifikat::stejny(const TCertifikat &jiny) const {
  // Two empty certificates are equal, an empty and a filled one are not.
  if (!m_d || !jiny.m_d)
    return !m_d && !jiny.m_d;
  return X509_cmp(m_d->x509, jiny.m_d->x509) == 0;
}

QString PrevedSerioveCisloNaHex(const QByteArray &bajty) { return QString::fromLatin1(bajty.toHex().toUpper()); }

// Four hexadecimal digits padded with zeros: a code of 0xAB reads "00AB".
QString TNacteniCertifikatu::kodText() const { return QStringLiteral("%1").arg(kod, 4, 16, QLatin1Char('0')).toUpper(); }

QString TNacteniCertifikatu::popis() const {
  switch (kod) {
  case OK: return {};
  case NeniCertifikat: return QStringLiteral("Soubor neobsahuje certifikát v očekávaném formátu.");
  case ChybneHeslo: return QStringLiteral("Zadané heslo certifikátu není správné.");
  case ZadnyCertifikat: return QStringLiteral("Soubor neobsahuje žádný certifikát.");
  case ChybnyKlic: return QStringLiteral("Privátní klíč souboru nelze otevřít nebo nepatří k certifikátu.");
  default: return {};
  }
}

TNacteniCertifikatu NactiDER(const QByteArray &data) {
  // The decoder moves the pointer it is given, so it works on a separate one.
  const auto *p = reinterpret_cast<const unsigned char *>(data.constData());
  X509 *x = d2i_X509(nullptr, &p, long(data.size()));
  if (!x)
    return chyba(TNacteniCertifikatu::NeniCertifikat);
  TNacteniCertifikatu v = vysledek(x, nullptr, {});
  X509_free(x);
  return v;
}

TNacteniCertifikatu NactiPEM(const QByteArray &data, const QByteArray &heslo) {
  QList<X509 *> certifikaty;
  {
    Bio bio(data);
    // Reads until no further certificate is found. That end also leaves an error in OpenSSL's
    // queue, which is why the queue is cleared after the loop.
    while (X509 *x = PEM_read_bio_X509(bio.b, nullptr, nullptr, nullptr))
      certifikaty << x;
  }
  ERR_clear_error();
  if (certifikaty.isEmpty())
    return chyba(data.contains("-----BEGIN") ? TNacteniCertifikatu::ZadnyCertifikat : TNacteniCertifikatu::NeniCertifikat);
  EVP_PKEY *klic = nullptr;
  bool chybnyKlic = false;
  // The test matches plain, encrypted and algorithm-specific key headers alike. The key needs a
  // new BIO, since the first one has been read to its end.
  if (data.contains("PRIVATE KEY-----")) {
    Bio bio(data);
    klic = PEM_read_bio_PrivateKey(bio.b, nullptr, &hesloPEM, const_cast<QByteArray *>(&heslo));
    chybnyKlic = !klic;
  }
  // Without a key the first certificate is the main one; with a key it is the first that the key
  // fits, wherever it stands. If the key belongs to the second of three, the first and the third
  // become attached.
  qsizetype hlavni = 0;
  if (klic) {
    hlavni = -1;
    for (qsizetype i = 0; i < certifikaty.size() && hlavni < 0; ++i)
      if (X509_check_private_key(certifikaty.at(i), klic) == 1)
        hlavni = i;
    chybnyKlic = hlavni < 0;
  }
  TNacteniCertifikatu v;
  if (chybnyKlic) {
    v = chyba(data.contains("ENCRYPTED") ? TNacteniCertifikatu::ChybneHeslo : TNacteniCertifikatu::ChybnyKlic);
  } else {
    QList<TCertifikat> pripojene;
    for (qsizetype i = 0; i < certifikaty.size(); ++i)
      if (i != hlavni)
        pripojene << TCertifikat(certifikaty.at(i), nullptr);
    v = vysledek(certifikaty.at(hlavni), klic, pripojene);
  }
  // The results hold references of their own, so everything read here is released on the success
  // and the failure path alike.
  for (X509 *x : std::as_const(certifikaty))
    X509_free(x);
  EVP_PKEY_free(klic);
  ERR_clear_error();
  return v;
}

TNacteniCertifikatu NactiPKCS12(const QByteArray &data, const QByteArray &heslo) {
  const auto *p = reinterpret_cast<const unsigned char *>(data.constData());
  PKCS12 *p12 = d2i_PKCS12(nullptr, &p, long(data.size()));
  if (!p12)
    return chyba(TNacteniCertifikatu::NeniCertifikat);
  // An empty password is either none at all or the empty text; the MAC tells which.
  const char *h = heslo.constData();
  int delka = int(heslo.size());
  // The password is verified separately, so a wrong one is told apart before parsing, and `h`
  // keeps the form that fitted, null or empty, for PKCS12_parse.
  if (PKCS12_mac_present(p12)) {
    bool ok = PKCS12_verify_mac(p12, h, delka) == 1;
    if (!ok && heslo.isEmpty()) {
      h = nullptr;
      delka = 0;
      ok = PKCS12_verify_mac(p12, nullptr, 0) == 1;
    }
    if (!ok) {
      PKCS12_free(p12);
      return chyba(TNacteniCertifikatu::ChybneHeslo);
    }
  }
  EVP_PKEY *klic = nullptr;
  X509 *x = nullptr;
  STACK_OF(X509) *ca = nullptr;
  const int ok = PKCS12_parse(p12, h, &klic, &x, &ca);
  PKCS12_free(p12);
  if (ok != 1) {
    sk_X509_pop_free(ca, X509_free);
    return chyba(TNacteniCertifikatu::ChybneHeslo);
  }
  QList<TCertifikat> pripojene;
  for (int i = 0; i < sk_X509_num(ca); ++i)
    pripojene << TCertifikat(sk_X509_value(ca, i), nullptr);
  TNacteniCertifikatu v;
  if (!x && !pripojene.isEmpty()) {
    // A file of certificates alone: the first is the one imported.
    v = vysledek(pripojene.first().x509(), nullptr, pripojene.mid(1));
  } else if (!x) {
    v = chyba(TNacteniCertifikatu::ZadnyCertifikat);
  } else {
    v = vysledek(x, klic, pripojene);
  }
  // Reached with or without a certificate; these calls accept null.
  X509_free(x);
  EVP_PKEY_free(klic);
  sk_X509_pop_free(ca, X509_free);
  ERR_clear_error();
  return v;
}

QByteArray UlozPKCS12(const TCertifikat &cert, const QByteArray &heslo) {
  if (cert.jePrazdny())
    throw ECertifikat(QStringLiteral("Není zadán certifikát pro uložení."));
  // The issuer chain when one was built, else what came with the certificate.
  STACK_OF(X509) *ca = sk_X509_new_null();
  // The certificate is passed to PKCS12_create by itself, so the chain goes in without its first
  // entry to avoid writing it twice.
  const QList<TCertifikat> retezec = cert.retezec().isEmpty() ? cert.pripojene() : cert.retezec().mid(1);
  for (const TCertifikat &c : retezec)
    sk_X509_push(ca, c.x509());
  const QByteArray jmeno = cert.nazevSubjektu().toUtf8();
  // The zeros choose OpenSSL's default algorithms and iteration counts. The key is the one held in
  // the object; a key source is not asked.
  PKCS12 *p12 = PKCS12_create(heslo.constData(), jmeno.constData(), cert.klic(), cert.x509(), ca, 0, 0, 0, 0, 0);
  // Frees only the stack: pushing took no references, and the certificates still belong to their
  // TCertifikat objects.
  sk_X509_free(ca);
  if (!p12)
    throw ECertifikat(QStringLiteral("Certifikát nelze uložit ve formátu PKCS#12: ") + ChybaOpenSSL());
  unsigned char *p = nullptr;
  const int n = i2d_PKCS12(p12, &p);
  PKCS12_free(p12);
  if (n <= 0)
    throw ECertifikat(QStringLiteral("Certifikát nelze uložit ve formátu PKCS#12: ") + ChybaOpenSSL());
  const QByteArray out(reinterpret_cast<const char *>(p), n);
  OPENSSL_free(p);
  return out;
}

QString TextDatumCasu(const QDateTime &cas) {
  if (!cas.isValid())
    return {};
  const QDateTime mistni = cas.toLocalTime();
  const QDate d = mistni.date();
  QString s = QStringLiteral("%1.%2.%3").arg(d.day()).arg(d.month()).arg(d.year(), 4, 10, QLatin1Char('0'));
  // The time is left out within the first second of the day: midnight on 5 March 2024 gives
  // "5.3.2024", and 7:04:09 gives "5.3.2024 7:04:09".
  if (mistni.time().msecsSinceStartOfDay() >= 1000)
    s += QLatin1Char(' ') + mistni.time().toString(QStringLiteral("H:mm:ss"));
  return s;
}

void Vymaz(QByteArray &tajne) {
  // A buffer other copies share is theirs too; only one's own is overwritten.
  if (!tajne.isEmpty() && tajne.isDetached())
    OPENSSL_cleanse(tajne.data(), size_t(tajne.size()));
  tajne.clear();
}

// Filling a shared text would first detach it and overwrite only the new copy, hence the same test
// as for bytes.
void Vymaz(QString &tajne) {
  if (!tajne.isEmpty() && tajne.isDetached())
    tajne.fill(QChar(0));
  tajne.clear();
}

QString ChybaOpenSSL() {
  // Takes the oldest error in the queue, usually the nearest to the cause, and drops the rest so
  // they do not turn up in a later message.
  const unsigned long e = ERR_get_error();
  ERR_clear_error();
  if (!e)
    return {};
  char buf[256];
  ERR_error_string_n(e, buf, sizeof buf);
  return QString::fromLatin1(buf);
}

} // namespace hx::crypto
