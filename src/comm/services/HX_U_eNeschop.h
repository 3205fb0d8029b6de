// The one client of the administration's e-sick-leave services: the endpoints, the practice's TLS certificate,
// the header and the signature of every request, both messages of a call in the log, the progress window while
// the call runs on a worker thread, and a box for every failure, so that callers only branch on the result.
#pragma once

#include "comm/services/HX_U_eNeschop_Common.h"
#include "core/data/records_flow.h"
#include "platform/crypto/certifikat.h"
#include "platform/soap/klient.h"

#include <QtCore/QUuid>

namespace hx::eneschop {

struct IkreDpnPripravPodaniOdpoved;
struct IkreDpnVratDetailPripaduOdpoved;

/// The endpoint names of the services the practice calls.
inline constexpr char kEndpointTestService[] = "IkreDpnTestService-v1";
inline constexpr char kEndpointSpravaIcpe[] = "IkreDpnSpravaIcpe-v1";
inline constexpr char kEndpointVratAdresuPojistence[] = "IkreDpnVratAdresuPojistence-v1";
inline constexpr char kEndpointVratZamestnavatelePojistence[] = "IkreDpnVratZamestnavatelePojistence-v1";
inline constexpr char kEndpointVratPripady[] = "IkreDpnVratPripady-v1";
inline constexpr char kEndpointVratDetailPripadu[] = "IkreDpnVratDetailPripadu-v1";
inline constexpr char kEndpointPripravPodani[] = "IkreDpnPripravPodani-v1";

/// The base address, one "/" and the endpoint name; the name alone when there is no base.
QString SestavURLSluzby(const QString &zaklad, const QString &endpoint);

/// The error box of a call that failed on the way: the operation and the failure's own text.
void Zobraz_eNeschopChybaKlienta(const QString &Funkce, const QString &zprava);

class TeNeschop {
public:
  TeNeschop();
  ~TeNeschop();
  TeNeschop(const TeNeschop &) = delete;
  TeNeschop &operator=(const TeNeschop &) = delete;

  /// The practice's TLS client certificate by the serial of the parameters; none when unset or unknown.
  void SetAktSSLCert();
  void Clear_Akt_Udaje();
  QString SestavURLSluzby(const QString &endpoint) const;

  bool TestService();
  bool VratIcpe(TRec_eNeschop_RegistraceIcpe &Rec_eNeschop_RegistraceIcpe);
  bool VratAdresuPojistence(const QString &RodneCislo, TRec_eNeschop_AdresaUplna &Rec_eNeschop_AdresaUplna);
  bool VratZamestnavatelePojistence(const QString &RodneCislo,
                                    TRec_eNeschop_ZamestnaniZamestnavatelem &Rec_eNeschop_ZamestnaniZamestnavatelem);
  bool VratCiziPripadyDleRc(const QString &RodneCislo, TRec_eNeschop_PripadDpn &Rec_eNeschop_PripadDpn);
  bool VratCiziPripadDleCislaRozhodnuti(const QString &CisloRozhodnuti);
  bool VratDetailPripadu(const TRec_Neschopenky &Rec_Neschopenky, IkreDpnVratDetailPripaduOdpoved &odpoved);
  bool OdesliRdpn1(const TRec_Neschopenky &Rec_Neschopenky, IkreDpnPripravPodaniOdpoved &odpoved);
  bool OdesliRdpn3(const TRec_Neschopenky &Rec_Neschopenky, IkreDpnPripravPodaniOdpoved &odpoved);
  bool OdesliPtdpn(const TRec_Neschopenky &Rec_Neschopenky, const TRec_NeschopenkyUdalosti &Rec_NeschopenkyUdalosti,
                   IkreDpnPripravPodaniOdpoved &odpoved);
  bool OdesliHol(const TRec_Neschopenky &Rec_Neschopenky, const TRec_NeschopenkyUdalosti &Rec_NeschopenkyUdalosti,
                 IkreDpnPripravPodaniOdpoved &odpoved);

  hx::soap::TSoapKlient &eNeschop_HttpRio() { return m_klient; }
  const hx::crypto::TCertifikat &eNeschop_SSLCert() const { return m_sslCert; }

  QUuid Akt_neschopenkaId;
  QUuid Akt_neschopenkaPohybId;
  TDateTime Akt_datumCasPodani;

private:
  template <class TPort, class TDotaz, class TOdpoved>
  bool volej(const char *endpoint, const QString &operace, TDotaz &dotaz, TOdpoved (TPort::*operaceKlienta)(const TDotaz &),
             TOdpoved &odpoved, bool icoJakoKlient = false);
  void HttpRioBeforeExecute(const QString &MethodName, QByteArray &SOAPRequest);
  void HttpRioAfterExecute(const QString &MethodName, const QByteArray &SOAPResponse);
  TRec_LogENeschop radekLogu(const QString &metoda, const QByteArray &obsah) const;

  hx::soap::TSoapKlient m_klient;
  hx::crypto::TCertifikat m_sslCert;
  QString m_adresa;
};

} // namespace hx::eneschop
