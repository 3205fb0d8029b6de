// The base of the two clients of the state e-prescription repository: the SOAP client object with its
// HTTPS transport and the practice's SSL certificate, the endpoints of a service section, the doctor's
// account in every call, the signature of the requests that must be signed, both messages of a call in
// the log, and the box of a repository fault.
#pragma once

#include "core/data/records_prescriptions.h"
#include "core/types/datetime.h"
#include "desk/prescriptions/HX_U_ERP_Lekar_202501A.h"
#include "platform/crypto/certifikat.h"
#include "platform/soap/klient.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

#include <functional>

namespace hx::recepty {

/// The last path segments of the two services.
inline constexpr char kSekceLekar[] = "Lekar";
inline constexpr char kSekceLekarService[] = "Lekar2";
/// This program's identification in every request header.
inline constexpr char kSW_Klienta[] = "HX WQZ";

/// What the clients read of the practice parameters and the user's settings at the moment of a call.
struct TParametryErp {
  QString eRpURL1;
  QString eRpURL2;
  QString eRpKodAmbulantnihoPracoviste;
  QString eRpSslCertifikatSN;
  bool eRpNeprovadetAutKontroluDostupnostiPortalu = false;
  qint32 eRpTimeout = 0; ///< seconds
  QString ErpUcetLekare;
  /// The doctor's password in plain text: asked for only while a call is prepared.
  std::function<QString()> ErpHesloLekare;
  QString ErpTelefonLekare;
  QString DigPodSerioveCislo;
};
/// The source of the values: the session's data module unless something else is installed.
std::function<TParametryErp()> &ZdrojParametruErp();
TParametryErp ParametryErp();

class TeRp {
public:
  explicit TeRp(const hx::soap::TRozhrani &rozhrani);
  virtual ~TeRp();
  TeRp(const TeRp &) = delete;
  TeRp &operator=(const TeRp &) = delete;

  /// Loads the SSL client certificate of the practice by its serial (stores, then the database); none
  /// when the serial is empty or unknown, and then the server refuses the handshake.
  void SetAktSSLCert();
  virtual void Clear_Akt_Udaje();
  /// The account and the password into the transport when both are set (true); else both cleared.
  bool NastavUcetLekare();
  /// Signs the request in place with the qualified certificate of the serial; a certificate that is not
  /// found leaves the request unsigned after a warning.
  void PodepisSOAPRequestXML(const QString &QuaCertSN, const QString &MethodName, QByteArray &SOAPRequest);
  QString PrimarniUrl(const QString &eRecept_Sekce) const;
  QString SekundarniUrl(const QString &eRecept_Sekce) const;
  /// The endpoint of the section: primary, then secondary; with `STestem` only one the test passes. False,
  /// with the access-point box when `ZobrazitChybu`, when none is left.
  bool UrlSekce(const QString &sekce, QString &Url, bool STestem, const std::function<bool(const QString &)> &test,
                bool ZobrazitChybu);
  /// The box of a repository fault that names the operation.
  void Zobraz_eRpChyba(const QString &operace, const hx::erp::lekar::Chyba &E) const;

  static std::optional<QDate> Dopln_Datum(TDateTime Datum);
  static std::optional<QDateTime> Dopln_DatumCas(TDateTime DatumCas);
  static QString Dopln_SW_Klienta();
  static hx::erp::lekar::identifikace_dokladu_type Dopln_IdentifikatorPredpisu(const QString &eRpIdDokladu);

  hx::soap::TSoapKlient &eRp_HttpRio() { return m_klient; }
  const hx::crypto::TCertifikat &eRp_SSLCert() const { return m_sslCert; }

  QUuid Akt_recId;
  QUuid Akt_idPodani;
  TDateTime Akt_datumCasPodani;

protected:
  void predVolanim(const QString &metoda, QByteArray &pozadavek);
  void poVolani(const QString &metoda, const QByteArray &odpoved);
  /// Both rows of a call carry what the caller set for it.
  TRec_LogErp radekLogu(const QString &metoda, const QByteArray &obsah) const;

  hx::soap::TSoapKlient m_klient;
  hx::crypto::TCertifikat m_sslCert;
  /// The serial number the certificate was looked up by.
  QString m_sslSn;
};

/// The common box of a failed operation: caption "Funkce <op> v úložišti SUKL" and the first sentence,
/// two line breaks and the failure's text.
void ZobrazChybuOperace(const QString &operace, const QString &zprava);

/// The access-point box of both services: the endpoints tried, one per line.
void ZobrazChybuPristupovychBodu(const QStringList &zkousene);

} // namespace hx::recepty
