// The message of an e-submission to an insurer's portal: the request document built from a stored submission,
// its detached signature in PEM, the readable preview, and the portal's answer with its files.
#pragma once

#include "core/data/records_invoices.h"
#include "core/data/records_practice.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace hx::crypto {
class TCertifikat;
}

namespace hx::billing {

/// The service of a batch type: "ORL" for registrations, "VYU" for billing types, else empty.
QString TypSluzbyDavky(const QString &typDavky);
/// The built-in short name of an insurer; empty for other codes.
QString ZkratkaPojistovny(const QString &kodPoj);
/// The text of a service.
QString PopisSluzby(const QString &typ);

/// The unsigned request document (UTF-8, no byte-order mark): the login text for the insurer (none when its row
/// is missing) and one Base64 file per item in the given order, stamped with `cas`.
QByteArray VytvorPozadavek(const TRec_Podani &podani, const QList<TRec_PodaniPolozky> &polozky,
                           const std::optional<TRec_CisPoj> &pojistovna, const QDateTime &cas);

/// The serialized `Data` element of a request as it stands in the document; empty when there is none.
QByteArray NajdiData(const QByteArray &dokument);

/// The detached PKCS#7 signature of the content with the certificate's key, SHA-256 digest, the signer's
/// certificate carried, in PEM ("PKCS7"); empty when the key cannot sign.
QByteArray PodepisPKCS7(const QByteArray &obsah, const hx::crypto::TCertifikat &cert);

/// The signed request: the unsigned one with `Podpis` after `Data`, `Data` byte for byte as signed. Empty when
/// the request has no `Data` or the signature fails.
QByteArray PodepisKomunikaci(const QByteArray &pozadavek, const hx::crypto::TCertifikat &cert);

/// The readable form of a request: every Base64 file decoded (the batch files' DOS Latin-2 letters kept).
QString RozbalSouboryProNahled(const QByteArray &pozadavek);

/// The portal's answer to a request.
struct TOdpovedPortalu {
  bool prijato = false;  ///< the portal accepted the submission ("PZP_Chyba" is "0")
  QString chyba;         ///< the value of "PZP_Chyba"; empty when the answer has none
  QList<TRec_PodaniPolozkyOdpoved> soubory; ///< in the answer's order; texts in Windows-1250
};

/// Reads an answer body of status 200; an answer that does not parse or lacks `Data` or "PZP_Chyba" is not
/// accepted.
TOdpovedPortalu ZpracujOdpoved(const QByteArray &telo);

} // namespace hx::billing
