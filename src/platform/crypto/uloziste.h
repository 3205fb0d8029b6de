// The workstation's certificate stores: the user's personal certificates ("MY"), the trusted roots
// ("ROOT": the system's CA bundle and a folder of the practice's own), the intermediate certificates
// ("CA"), the CA certificates of the installation that complete issuer chains, and the certificates kept
// in the database, reached through a service the data layer installs.
#pragma once

#include "platform/crypto/certifikat.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

typedef struct x509_store_st X509_STORE;

namespace hx::crypto {

/// Where the stores live. Each entry of a store is a file or a folder of files: PEM (".pem", ".crt", a
/// private key without a password may go with the certificate), DER (".cer", ".der") or PKCS#12
/// without a password (".p12", ".pfx"); a folder is read in the order of its file names.
struct TKonfiguraceUlozist {
  QStringList osobni;      ///< "MY": the user's own certificates with their keys
  QStringList duveryhodne; ///< "ROOT": the trusted roots
  QStringList mezilehle;   ///< "CA": intermediate certificates
  /// The installation's CA certificates, one file each, named after the issuer's common name with
  /// blanks as "_" ("MZ_CR_ROOT_CA.der"); a practice may replace them.
  QString vestavene;
};

/// The stores of a new installation: the user's data folder for HX (certifikaty/osobni,
/// certifikaty/duveryhodne, certifikaty/mezilehle), the system's CA bundle among the roots, and the
/// "certifikaty" folder beside the program.
TKonfiguraceUlozist VychoziKonfiguraceUlozist();
/// The stores in use; the defaults until someone sets others.
TKonfiguraceUlozist &KonfiguraceUlozist();

/// The store names, in the order the lookups walk them.
enum class TUloziste { MY, ROOT, CA };
/// Every certificate of one store in the store's order, each with its key when it has one.
QList<TCertifikat> CertifikatyUloziste(TUloziste uloziste);

/// The services of the data layer the stores use; empty until it installs them.
struct TZdrojDatabaze {
  /// The newest "PFX" row of the serial (upper-cased stored serial equal to the text as given) opened
  /// with its stored password: true with the certificate.
  std::function<bool(const QString &serioveCislo, TCertifikat &cert)> nactiCertifikat;
};
TZdrojDatabaze &ZdrojDatabaze();

/// "MY", "ROOT", "CA" in this order: the first certificate whose serial text, upper-cased, equals the
/// serial upper-cased; with `retezec` and not self-signed, its issuer chain is built.
bool NajdiCertifikatVeWindowsBySn(const QString &serioveCislo, TCertifikat &cert, bool retezec);
/// The same stores: the first certificate whose subject common name is exactly the text.
bool NajdiCertifikatVeWindowsDleJmena(const QString &nazev, TCertifikat &cert);
/// The installation's CA certificate of the issuer's common name.
bool NactiCertifikatZeZdroju(const QString &nazevVydavatele, TCertifikat &cert);
/// The certificate file of the database (see TZdrojDatabaze); with `retezec` and not self-signed, its
/// chain. Any failure to open it means not found.
bool NactiCertifikatZDatabaze(const QString &serioveCislo, TCertifikat &cert, bool retezec);
/// The stores, then the database. The certificate is the caller's own.
bool NactiCertifikatBySn(const QString &serioveCislo, TCertifikat &cert, bool retezec = false);
/// Every certificate of "MY".
bool NactiCertifikatyWindowsMY(QList<TCertifikat> &certifikaty);

/// Builds and attaches the issuer chain: the certificate itself, then each issuer by common name from
/// the certificates that came with it, the stores and the installation's CA certificates, up to a
/// self-signed one. A missing issuer throws ECertifikat naming it; the chain keeps what was found.
void SestavRetezecCertifikatu(TCertifikat &cert);

/// A store for verifying chains: the trusted roots alone (the caller owns it).
X509_STORE *VytvorDuveryhodneUloziste();
/// The certificates that may stand between a certificate and a root: "CA" and the installation's.
QList<TCertifikat> MezilehleCertifikaty();

} // namespace hx::crypto
