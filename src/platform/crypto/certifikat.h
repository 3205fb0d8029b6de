// An X.509 certificate with its private key and the certificates that came with it, read from and written
// to DER, PEM and PKCS#12; its serial number as text, its names, validity and key usages.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <memory>
#include <stdexcept>

typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;

namespace hx::crypto {

/// A failure of the certificate work, in Czech words the caller may show.
class ECertifikat : public std::runtime_error {
public:
  explicit ECertifikat(const QString &zprava) : std::runtime_error(zprava.toStdString()), m_zprava(zprava) {}
  QString zprava() const { return m_zprava; }

private:
  QString m_zprava;
};

/// The key usages in the order the descriptions list them.
enum TPouzitiKlice : quint32 {
  DigitalSignature = 0x0080,
  NonRepudiation = 0x0040,
  KeyEncipherment = 0x0020,
  DataEncipherment = 0x0010,
  KeyAgreement = 0x0008,
  KeyCertSign = 0x0004,
  CRLSign = 0x0002,
  EncipherOnly = 0x0001,
  DecipherOnly = 0x8000,
};

/// A certificate, shared by its copies. An empty one stands for a row whose file could not be opened.
class TCertifikat {
public:
  /// A key that lives elsewhere (on a token): a new reference on each call, null when it cannot be had.
  using ZdrojKlice = std::function<EVP_PKEY *()>;

  TCertifikat() = default;
  /// Takes its own references to the certificate and the key (either may be null).
  TCertifikat(X509 *x509, EVP_PKEY *klic);

  bool jePrazdny() const { return !m_d; }
  X509 *x509() const;
  /// The private key held here; a key kept elsewhere is asked for by `ziskejKlic`.
  EVP_PKEY *klic() const;
  /// A new reference to the private key, wherever it is kept; null when there is none to be had.
  EVP_PKEY *ziskejKlic() const;
  bool maPrivatniKlic() const;
  void nastavZdrojKlice(ZdrojKlice zdroj);

  /// The bytes of the serial number in the order the certificate holds them.
  QByteArray serioveCisloBajty() const;
  /// The serial number as the settings and the table hold it: upper-case hexadecimal, no separators.
  QString serioveCislo() const;
  QString nazevSubjektu() const;
  QString nazevVydavatele() const;
  /// In local time; invalid for an empty certificate.
  QDateTime platnostOd() const;
  QDateTime platnostDo() const;
  /// The key-usage bits that are set; `maPouzitiKlice` tells whether the certificate names any.
  quint32 pouzitiKlice() const;
  bool maPouzitiKlice() const;
  /// Subject and issuer common names are the same.
  bool jeSamopodepsany() const;
  QByteArray der() const;

  /// The certificates that came with this one in its file (its chain, as the file has it).
  const QList<TCertifikat> &pripojene() const;
  void nastavPripojene(const QList<TCertifikat> &pripojene);
  /// The issuer chain built for it, itself first; empty until one is built.
  const QList<TCertifikat> &retezec() const;
  void nastavRetezec(const QList<TCertifikat> &retezec);

  /// An independent copy with its private key and the certificates that came with it.
  TCertifikat kopie() const;
  /// The same certificate (same DER encoding).
  bool stejny(const TCertifikat &jiny) const;

private:
  struct Data;
  std::shared_ptr<Data> m_d;
};

/// The serial number bytes as upper-case hexadecimal text.
QString PrevedSerioveCisloNaHex(const QByteArray &bajty);

/// What a certificate file gave: the certificate (with its key when the file held one) and 0, or an
/// empty certificate and the error code.
struct TNacteniCertifikatu {
  enum Kod : quint16 {
    OK = 0,
    NeniCertifikat = 0x0001, ///< the bytes are no certificate of the expected encoding
    ChybneHeslo = 0x0002,    ///< the password does not open the file
    ZadnyCertifikat = 0x0003,///< the file opens but holds no certificate
    ChybnyKlic = 0x0004,     ///< the private key does not open or does not belong to the certificate
  };
  TCertifikat certifikat;
  quint16 kod = OK;
  bool ok() const { return kod == OK; }
  /// The code as four hexadecimal digits.
  QString kodText() const;
  /// What the code means, in Czech.
  QString popis() const;
};

TNacteniCertifikatu NactiDER(const QByteArray &data);
/// The certificates of a PEM text; the one the private key belongs to (else the first) is the result and
/// the others came with it. An encrypted key is opened with the password.
TNacteniCertifikatu NactiPEM(const QByteArray &data, const QByteArray &heslo);
TNacteniCertifikatu NactiPKCS12(const QByteArray &data, const QByteArray &heslo);

/// The certificate with its private key and its issuer chain (else the certificates that came with it)
/// as PKCS#12 protected by the password. A key kept on a token does not leave it. Throws ECertifikat.
QByteArray UlozPKCS12(const TCertifikat &cert, const QByteArray &heslo);

/// The local date and time as the descriptions write them: short date, then the long time, no time at
/// midnight ("7.3.2025 9:05:00", "7.3.2025").
QString TextDatumCasu(const QDateTime &cas);

/// Overwrites the bytes before they are let go, so that a password or PIN leaves no copy behind.
void Vymaz(QByteArray &tajne);
void Vymaz(QString &tajne);

/// The newest OpenSSL error as text (and the queue emptied); empty when there is none.
QString ChybaOpenSSL();

} // namespace hx::crypto
