// The e-sick-leave case detail: the case with its incapacity, the administration's requests to the doctor and the
// submissions not yet processed.
#pragma once

#include "comm/services/HX_U_IkreDpnSpolecne_v1_API_1_14.h"
#include "comm/services/HX_U_IkreDpnPripravPodani_v1_API_1_14.h"
#include "platform/soap/klient.h"

namespace hx::eneschop {

/// The schema namespace of the requests and answers of `IkreDpnVratDetailPripadu`.
inline constexpr char kNsVratDetailPripadu[] = "urn:cz:isvs:cssz:schemas:IkreDpnVratDetailPripadu:v1";

enum class TypZadostiOlType { ZOLUSU, ZOLUSOU, ZUSPVY, ZPNPUS };

struct OsszType {
  QString Kod;
  QString Nazev;
  HX_SOAP_TYP
};
struct IdentifikaceZamestnaniDetailPripaduType {
  std::optional<::hx::soap::TDecimal> IdZamestnani;
  QString Nazev;
  std::optional<QString> VariabilniSymbol;
  QString Profese;
  std::optional<::hx::eneschop::AdresaDpnType> Adresa;
  HX_SOAP_TYP
};
struct PracovniNeschopnostAktualniStavType {
  std::optional<QDate> DatumVystaveni;
  std::optional<QDate> DatumVystaveniUkonceni;
  std::optional<QDate> DatumPotvrzeniTrvani;
  std::optional<QDate> DatumNeschopenOd;
  std::optional<QDate> DatumNeschopenDo;
  std::optional<QDate> DatumVystaveniPotvrzeni;
  std::optional<::hx::eneschop::LekarType> LekarVystavil;
  std::optional<::hx::eneschop::LekarType> LekarPotvrdil;
  std::optional<::hx::eneschop::LekarType> LekarRozhodl;
  std::optional<::hx::eneschop::LekarType> LekarAktualni;
  QString KodDiagnozy;
  std::optional<::hx::eneschop::UpresneniNeschopnostiType> UpresneniNeschopnosti;
  std::optional<::hx::eneschop::VychazkyRozsireneType> Vychazky;
  HX_SOAP_TYP
};
struct DetailPripaduDpnType {
  QString CisloRozhodnuti;
  std::optional<::hx::eneschop::OsszType> Ossz;
  std::optional<::hx::eneschop::InfoOPojistenciDpnType> Pojistenec;
  std::optional<::hx::eneschop::AdresaUplnaType> AdresaPobytu;
  std::optional<::hx::eneschop::KontaktType> Kontakt;
  std::optional<::hx::eneschop::IdentifikaceZamestnaniDetailPripaduType> Zamestnani;
  std::optional<::hx::eneschop::PracovniNeschopnostAktualniStavType> PracovniNeschopnost;
  std::optional<QString> StavPripadu;
  HX_SOAP_TYP
};
struct ZadostOlType {
  ::hx::eneschop::TypZadostiOlType Typ{};
  std::optional<QDateTime> Cas;
  QString Stav;
  std::optional<QString> Poznamka;
  HX_SOAP_TYP
};
struct NezpracovanaPodaniType {
  QList<::hx::eneschop::PodaniRdpn1Type> PodaniRdpn1;
  QList<::hx::eneschop::PodaniRdpn3Type> PodaniRdpn3;
  QList<::hx::eneschop::PodaniPtdpnType> PodaniPtdpn;
  QList<::hx::eneschop::PodaniHolType> PodaniHol;
  QList<::hx::eneschop::PodaniZolusuType> PodaniZolusu;
  QList<::hx::eneschop::PodaniZolusouType> PodaniZolusou;
  QList<::hx::eneschop::PodaniZuspvyType> PodaniZuspvy;
  QList<::hx::eneschop::PodaniZpnpusType> PodaniZpnpus;
  HX_SOAP_TYP
};
struct IkrDpnVratDetailPripaduVstupDataType : IkrPozadavekDataAbstractType {
  QString CisloRozhodnuti;
  QString Icpe;
  HX_SOAP_TYP
};
struct IkreDpnVratDetailPripaduType : IkreDpnPozadavekAbstractType {
  std::optional<::hx::eneschop::IkrDpnVratDetailPripaduVstupDataType> PozadavekData;
  HX_SOAP_TYP
};
struct IkreDpnVratDetailPripadu : IkreDpnVratDetailPripaduType {
  HX_SOAP_TYP
};
struct IkrDpnVratDetailPripaduVystupDataType : IkrOdpovedDataAbstractType {
  std::optional<::hx::eneschop::DetailPripaduDpnType> DetailPripaduDpn;
  std::optional<QList<::hx::eneschop::ZadostOlType>> Zadosti;
  std::optional<::hx::eneschop::NezpracovanaPodaniType> NezpracovanaPodani;
  std::optional<::hx::eneschop::simpleLSType> AktivniIcpe;
  HX_SOAP_TYP
};
struct IkreDpnVratDetailPripaduOdpovedType : IkreDpnOdpovedAbstractType {
  std::optional<::hx::eneschop::IkrDpnVratDetailPripaduVystupDataType> OdpovedData;
  HX_SOAP_TYP
};
struct IkreDpnVratDetailPripaduOdpoved : IkreDpnVratDetailPripaduOdpovedType {
  HX_SOAP_TYP
};

/// The port type of `IkreDpnVratDetailPripadu`: one operation per request element, each with one argument.
class IkreDpnVratDetailPripaduPortType_v1 {
public:
  static constexpr char kNs[] = "urn:cz:isvs:cssz:services:IkreDpnVratDetailPripadu:v1";
  static constexpr char kExterniNazev[] = "IkreDpnVratDetailPripaduPortType-v1";
  /// The schema namespace of its messages, for the SOAP client of a call.
  static const ::hx::soap::TRozhrani &rozhrani();
  explicit IkreDpnVratDetailPripaduPortType_v1(::hx::soap::TSoapKlient &klient) : m_klient(klient) {}

  ::hx::eneschop::IkreDpnVratDetailPripaduOdpoved IkreDpnVratDetailPripadu(
      const ::hx::eneschop::IkreDpnVratDetailPripadu &Parametry);

private:
  ::hx::soap::TSoapKlient &m_klient;
};

} // namespace hx::eneschop

HX_SOAP_VYCET(hx::eneschop::TypZadostiOlType, "ZOLUSU", "ZOLUSOU", "ZUSPVY", "ZPNPUS")
