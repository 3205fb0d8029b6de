// Signatures of clinical records: a detached PKCS#7 SignedData in Base64 over the record's text as
// UTF-16LE with the signing time among the signed attributes, the form stored signatures have; the
// doctor's certificate picked or found among the personal certificates; and the verification of a stored
// signature against the stored text, which also checks the signer's certificate.
#pragma once

#include "platform/crypto/certifikat.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

namespace hx::crypto {

/// What the verification of a signature found.
struct TOvereniPodpisu {
  bool podpis = false;   ///< the signature is readable and matches the text
  bool retezec = false;  ///< the signer's certificate leads to a trusted root
  bool platnost = false; ///< the signer's certificate was valid at the signing time
  bool pouziti = false;  ///< the signer's certificate is meant for signatures
  QString casPodpisu;    ///< the signing time as text; empty without the attribute
  QDateTime cas;
  TCertifikat certifikat; ///< the signer's certificate, when the signature carries it
  QString chyba;          ///< which checks failed, in Czech
  bool platny() const { return podpis && retezec && platnost && pouziti; }
};

/// The signature of the text with the certificate's key, made at the given time. Throws ECertifikat.
QString PodepisText(const QString &text, const TCertifikat &cert, const QDateTime &cas = QDateTime::currentDateTime());
/// The checks of a Base64 signature over the text; the trusted roots and the intermediate certificates
/// are the stores'. The signing time is the signature's own; without one, the present.
TOvereniPodpisu OverPodpis(const QString &text, const QString &podpis);

/// Whether signatures can be made here: false, and with `zobrazitChybu` the box, when not.
bool ZjistiDostupnostCAPICOM(bool zobrazitChybu);
/// The pick of a personal certificate.
bool VyberCertifikatCAPICOM(const QString &titulek, TCertifikat &cert);
/// The personal certificate of the serial, compared exactly: the logged-in user's qualified certificate
/// (on its token when it is there), the user's own folder, then the practice's stored certificates.
bool NajdiCertifikatCAPICOM(const QString &serioveCislo, TCertifikat &cert);
void PopisCertifikatuCAPICOM(const TCertifikat &cert, QString &text);
/// The signature, true; false with the error box.
bool PodepisTextCAPICOM(const QString &text, const TCertifikat &cert, QString &podpis);
/// True when the signature is valid in every respect; false, with the box when asked, saying what is
/// wrong. The signing time and the signer's certificate are handed back whenever they could be read.
bool OverPodpisCAPICOM(const QString &text, const QString &podpis, bool zobrazitChybu, QString &casPodpisu,
                       TCertifikat &cert, TOvereniPodpisu *vysledek = nullptr);

} // namespace hx::crypto
