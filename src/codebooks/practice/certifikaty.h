// The certificates kept in the database (table `CisCertifikaty`) without a window: a file read by its
// extension, the import of a certificate with its chain, the stored certificate opened with its password,
// the export, the rows of the pick list, and the certificate store's services installed for the session.
#pragma once

#include "core/data/records_practice.h"
#include "platform/crypto/certifikat.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtSql/QSqlDatabase>

class QObject;

namespace hx::ciselniky {

/// How a certificate file is read, by its extension in upper case: ".CER", ".DER", ".KEY" as DER,
/// ".PEM" as PEM and ".PFX", ".P12" as PKCS#12, the last two with a password; any other: none.
enum class TFormatSouboru { Zadny, DER, PEM, PKCS12 };
TFormatSouboru FormatSouboruCertifikatu(const QString &soubor);
inline bool FormatSHeslem(TFormatSouboru f) { return f == TFormatSouboru::PEM || f == TFormatSouboru::PKCS12; }
/// The file's bytes read in that format.
hx::crypto::TNacteniCertifikatu NactiSouborCertifikatu(const QByteArray &data, TFormatSouboru format,
                                                      const QByteArray &heslo);

/// Stores the certificate in one transaction: its "PFX" row (the certificate with its key as PKCS#12
/// under the import password, the password scrambled) and a "CER" row for each certificate that came
/// with it. The stored "PFX" row is returned. Server errors are thrown (EHX_Databaze) and leave nothing.
TRec_CisCertifikaty ImportujCertifikat(const QSqlDatabase &db, const hx::crypto::TCertifikat &cert, const QString &heslo);

/// The certificate of a row: a "PFX" row opened with its stored password; anything else, or a file that
/// does not open, gives an empty certificate.
hx::crypto::TCertifikat OtevriCertifikat(const QSqlDatabase &db, const TRec_CisCertifikaty &rec);
/// The newest row of the serial (upper-cased stored serial equal to the text as given), opened.
bool NactiCertifikatZTabulky(const QSqlDatabase &db, const QString &serioveCislo, hx::crypto::TCertifikat &cert);

/// Writes the certificate with its key and chain to the file as PKCS#12 under the password, replacing
/// a file of that name. Throws hx::crypto::ECertifikat naming the file.
void ExportujCertifikat(const hx::crypto::TCertifikat &cert, const QString &heslo, const QString &soubor);

/// One row of the certificate pick: where it is kept and the certificate (empty when its file does not
/// open).
struct TCertifikatVyberu {
  QString uloziste; ///< "Windows" or "Databáze"
  hx::crypto::TCertifikat certifikat;
};
/// Every row of the table, opened.
QList<TCertifikatVyberu> CertifikatyDatabaze(const QSqlDatabase &db);

/// The store of the user who logged in, owned by the main window; the previous one goes.
void VytvorUzivCert(QObject *owner);
void UvolniUzivCert();
/// The check of the practice's and the user's configured certificates after login.
void KontrolaCertifikatuPrihlaseni();

} // namespace hx::ciselniky
