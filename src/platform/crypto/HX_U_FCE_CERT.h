// The user's certificate store: the qualified certificate of the logged-in user and its token session,
// the descriptions and validity of certificates, the check of the configured certificates at login, and
// the pick and PIN dialogs and message boxes that the windows install.
#pragma once

#include "platform/crypto/certifikat.h"
#include "platform/crypto/token.h"
#include "platform/crypto/uloziste.h"

#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QString>

#include <functional>
#include <memory>

namespace hx::crypto {

/// The user's settings the store reads, as the data module holds them.
struct TNastaveniPodpisu {
  QString SerioveCisloCertifikatu; ///< the qualified certificate's serial
  bool Certifikat_ICA_PKSC11 = false; ///< the qualified certificate is on the token
  QString Cesta_PKCS11_ICA;        ///< folder of the token's library on this workstation
};

/// What the store asks of the windows and the session; the windows and the data module install them.
struct TSluzbyCertifikatu {
  enum class Ikona { Informace, Varovani, Chyba };
  /// The settings of the logged-in user; the empty settings when not installed.
  std::function<TNastaveniPodpisu()> nastaveni;
  /// The pick dialog: true and the chosen serial.
  std::function<bool(const QString &ucel, QString &serioveCislo)> vyberCertifikat;
  /// The PIN dialog: true and the PIN as typed.
  std::function<bool(QString &pin)> zadejPIN;
  /// A message box.
  std::function<void(Ikona ikona, const QString &titulek, const QString &text)> zprava;
};
TSluzbyCertifikatu &SluzbyCertifikatu();

/// The file name of the token's library in the folder of `Cesta_PKCS11_ICA`.
inline constexpr char NazevKnihovnyPKCS11[] = "libICASecureStorePkcs11.so";
/// The token's library: the folder's library, or the setting itself when it names a file.
QString KnihovnaPKCS11(const QString &cesta);

/// The logged-in user's qualified certificate and the token session; one exists from login to logout.
class THX_UzivCert : public QObject {
  Q_OBJECT
public:
  explicit THX_UzivCert(QObject *owner = nullptr);
  ~THX_UzivCert() override;

  /// Forgets the certificate and the PIN and closes the token; errors are ignored.
  void Clear();
  bool VytvorPKCS11CertStorage();
  bool VytvorPKCS11CertSession();
  /// The qualified certificate for signing. `Cert` is set only on success. The certificate stays the
  /// store's: a token certificate signs only while the store lives.
  bool GetCertBySn(const QString &CertSn, TCertifikat &Cert);
  bool NactiCertBySn(const QString &CertSn, TCertifikat &Cert);
  /// The token login: with the PIN of this session, else asking until the token accepts one or the user
  /// closes the dialog.
  bool LoginCert(const QString &CertSn);
  void LogoutCert(const QString &CertSn);

  std::unique_ptr<TTokenPKCS11> ElPKCS11CertStorage_ICA;
  QString SerioveCisloCertifikatu;
  /// In memory only, for this session; overwritten when it is forgotten.
  QString CertifikatPIN;
  bool Certifikat_ICA_PKSC11 = false;
  TCertifikat CertQua;
};

/// The main window's store of the logged-in user; null when nobody is logged in.
extern THX_UzivCert *HX_UzivCert;

/// Signs the SOAP request in place with the user's qualified certificate of the serial (the session's store,
/// else the stores and the database). Returns the warning to show when the request stays unsigned — no serial,
/// no such certificate, a failed signature — naming the operation; empty when it was signed.
QString PodepisPozadavekKvalifikovanym(const QString &serioveCislo, const QString &metoda, QByteArray &pozadavek);

/// The key-usage names that are set, joined by the separator.
QString ZjistiUcelyCertifikatu(const TCertifikat &cert, const QString &oddelovac);
QString PopisCertifikatu(const TCertifikat &cert, bool sUcely);
QString PopisCertifikatuRadek(const TCertifikat &cert);
/// The one-line description of the certificate of the serial (stores, then database); empty when none.
QString PopisCertifikatuBySn(const QString &serioveCislo);
/// Valid now, and the whole days left (0 when not valid).
bool PlatnostCertifikatu(const TCertifikat &cert, int &dny, const QDateTime &ted = QDateTime::currentDateTime());

/// The check of one configured certificate: not found and not valid are errors, at most 30 days left
/// is near expiry; the text says which. False only when the check itself failed.
bool KontrolaCertifikatu(const QString &popis, const QString &serioveCislo, bool &blizkyKonec, QString &text,
                         bool &chyba, const QDateTime &ted = QDateTime::currentDateTime());
/// The configured certificates of the check table, in its order: description and serial.
using TRadkyKontroly = QList<QPair<QString, QString>>;
/// The rows of the login check for the practice's and the user's serials, with the table's conditions.
TRadkyKontroly RadkyKontrolyCertifikatu(const QString &eRpSsl, const QString &eNeschopSsl, const QString &vzpB2B,
                                        const QString &kvalifikovany, const QString &portalVZP,
                                        const QString &portalOstatni);
/// Checks the rows and shows one box of what needs attention; true when a box was shown.
bool KontrolaCertifikatuUzivatele(const TRadkyKontroly &radky);

/// The information box of the certificate of the serial. An empty serial does nothing; true when found.
bool ZobrazInformaceOCertifikatu(const QString &serioveCislo);
/// The same, except that a serial no store has is left to the caller: false and no box.
bool ZobrazInformaceONalezenemCertifikatu(const QString &serioveCislo);
bool VyberCertifikatModal(const QString &ucel, QString &serioveCislo);
bool ZadejPIN(QString &pin);

} // namespace hx::crypto
