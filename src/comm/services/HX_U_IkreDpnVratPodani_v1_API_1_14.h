// The e-sick-leave read-back of submissions: lists by ICPE, by birth number and of one case, and one submission's detail.
#pragma once

#include "comm/services/HX_U_IkreDpnSpolecne_v1_API_1_14.h"
#include "comm/services/HX_U_IkreDpnPripravPodani_v1_API_1_14.h"
#include "platform/soap/klient.h"

namespace hx::eneschop {

/// The schema namespace of the requests and answers of `IkreDpnVratPodani`.
inline constexpr char kNsVratPodani[] = "urn:cz:isvs:cssz:schemas:IkreDpnVratPodani:v1";

enum class TypPodaniDpnType { RDPN1, RDPN3, PTDPN, HOL, ZOLUSU, ZOLUSOU, ZUSPVY, ZPNPUS };

struct PodaniDpnType {
  QString IdPodani;
  ::hx::eneschop::TypPodaniDpnType TypPodani{};
  QString CisloRozhodnuti;
  std::optional<QString> RodneCislo;
  QString Jmeno;
  QString Prijmeni;
  QString StavPodani;
  std::optional<QDate> DatumVystaveni;
  std::optional<QDateTime> DatumPrijeti;
  std::optional<::hx::eneschop::simpleLSType> OpravnePodani;
  HX_SOAP_TYP
};
struct StavZpracovaniType {
  QString StavPodani;
  std::optional<QString> Poznamka;
  std::optional<QDateTime> CasZmeny;
  HX_SOAP_TYP
};
struct SpravcePojisteniHistorieType {
  std::optional<QDateTime> CasZmeny;
  ::hx::eneschop::SpravcePojisteniType SpravcePojisteni{};
  std::optional<QString> Referent;
  std::optional<QString> System_;
  std::optional<QString> Poznamka;
  HX_SOAP_TYP
};
struct IkrDpnVratPodaniDleIcpeVstupDataType : IkrPozadavekDataAbstractType {
  QString Icpe;
  std::optional<bool> BezPripadu;
  QList<::hx::eneschop::TypPodaniDpnType> TypPodani;
  std::optional<::hx::eneschop::StrankovaniType> Strankovani;
  QList<::hx::eneschop::SpravcePojisteniType> SpravcePojisteni;
  HX_SOAP_TYP
};
struct IkreDpnVratPodaniDleIcpeType : IkreDpnPozadavekAbstractType {
  std::optional<::hx::eneschop::IkrDpnVratPodaniDleIcpeVstupDataType> PozadavekData;
  HX_SOAP_TYP
};
struct IkreDpnVratPodaniDleIcpe : IkreDpnVratPodaniDleIcpeType {
  HX_SOAP_TYP
};
struct IkrDpnVratPodaniVystupDataType : IkrOdpovedDataAbstractType {
  std::optional<::hx::soap::TDecimal> CelkovyPocetZaznamu;
  QList<::hx::eneschop::PodaniDpnType> PodaniDpn;
  HX_SOAP_TYP
};
struct IkreDpnVratPodaniOdpovedType : IkreDpnOdpovedAbstractType {
  std::optional<::hx::eneschop::IkrDpnVratPodaniVystupDataType> OdpovedData;
  HX_SOAP_TYP
};
struct IkreDpnVratPodaniOdpoved : IkreDpnVratPodaniOdpovedType {
  HX_SOAP_TYP
};
struct IkrDpnVratPodaniDleRcVstupDataType : IkrPozadavekDataAbstractType {
  QString Icpe;
  QString RodneCislo;
  std::optional<bool> BezPripadu;
  QList<::hx::eneschop::TypPodaniDpnType> TypPodani;
  std::optional<::hx::eneschop::StrankovaniType> Strankovani;
  QList<::hx::eneschop::SpravcePojisteniType> SpravcePojisteni;
  HX_SOAP_TYP
};
struct IkreDpnVratPodaniDleRcType : IkreDpnPozadavekAbstractType {
  std::optional<::hx::eneschop::IkrDpnVratPodaniDleRcVstupDataType> PozadavekData;
  HX_SOAP_TYP
};
struct IkreDpnVratPodaniDleRc : IkreDpnVratPodaniDleRcType {
  HX_SOAP_TYP
};
struct IkrDpnVratPodaniPripaduVstupDataType : IkrPozadavekDataAbstractType {
  QString CisloRozhodnuti;
  QString Icpe;
  QList<::hx::eneschop::TypPodaniDpnType> TypPodani;
  QList<::hx::eneschop::SpravcePojisteniType> SpravcePojisteni;
  std::optional<::hx::eneschop::StrankovaniType> Strankovani;
  HX_SOAP_TYP
};
struct IkreDpnVratPodaniPripaduType : IkreDpnPozadavekAbstractType {
  std::optional<::hx::eneschop::IkrDpnVratPodaniPripaduVstupDataType> PozadavekData;
  HX_SOAP_TYP
};
struct IkreDpnVratPodaniPripadu : IkreDpnVratPodaniPripaduType {
  HX_SOAP_TYP
};
struct IkrDpnVratDetailPodaniVstupDataType : IkrPozadavekDataAbstractType {
  QString IdPodani;
  QString Icpe;
  HX_SOAP_TYP
};
struct IkreDpnVratDetailPodaniType : IkreDpnPozadavekAbstractType {
  std::optional<::hx::eneschop::IkrDpnVratDetailPodaniVstupDataType> PozadavekData;
  HX_SOAP_TYP
};
struct IkreDpnVratDetailPodani : IkreDpnVratDetailPodaniType {
  HX_SOAP_TYP
};
struct IkrDpnVratDetailPodaniVystupDataType : IkrOdpovedDataAbstractType {
  std::optional<::hx::eneschop::PodaniRdpn1Type> PodaniRdpn1;
  std::optional<::hx::eneschop::PodaniRdpn3Type> PodaniRdpn3;
  std::optional<::hx::eneschop::PodaniPtdpnType> PodaniPtdpn;
  std::optional<::hx::eneschop::PodaniHolType> PodaniHol;
  std::optional<::hx::eneschop::PodaniZolusuType> PodaniZolusu;
  std::optional<::hx::eneschop::PodaniZolusouType> PodaniZolusou;
  std::optional<::hx::eneschop::PodaniZuspvyType> PodaniZuspvy;
  std::optional<::hx::eneschop::PodaniZpnpusType> PodaniZpnpus;
  std::optional<::hx::eneschop::simpleLSType> AktivniIcpe;
  std::optional<QDateTime> DatumPrijeti;
  std::optional<::hx::eneschop::StavZpracovaniType> StavZpracovani;
  HX_SOAP_TYP
};
struct IkreDpnVratDetailPodaniOdpovedType : IkreDpnOdpovedAbstractType {
  std::optional<::hx::eneschop::IkrDpnVratDetailPodaniVystupDataType> OdpovedData;
  HX_SOAP_TYP
};
struct IkreDpnVratDetailPodaniOdpoved : IkreDpnVratDetailPodaniOdpovedType {
  HX_SOAP_TYP
};
struct IkrDpnVratDetailPodaniDleIdVstupDataType : IkrPozadavekDataAbstractType {
  QString IdPodani;
  HX_SOAP_TYP
};
struct IkreDpnVratDetailPodaniDleIdType : IkreDpnPozadavekAbstractType {
  std::optional<::hx::eneschop::IkrDpnVratDetailPodaniDleIdVstupDataType> PozadavekData;
  HX_SOAP_TYP
};
struct IkreDpnVratDetailPodaniDleId : IkreDpnVratDetailPodaniDleIdType {
  HX_SOAP_TYP
};
struct IkrDpnVratDetailPodaniDleIdVystupDataType : IkrDpnVratDetailPodaniVystupDataType {
  QList<::hx::eneschop::SpravcePojisteniHistorieType> PredchoziSpravciPojisteni;
  HX_SOAP_TYP
};
struct IkreDpnVratDetailPodaniDleIdOdpovedType : IkreDpnOdpovedAbstractType {
  std::optional<::hx::eneschop::IkrDpnVratDetailPodaniDleIdVystupDataType> OdpovedData;
  HX_SOAP_TYP
};
struct IkreDpnVratDetailPodaniDleIdOdpoved : IkreDpnVratDetailPodaniDleIdOdpovedType {
  HX_SOAP_TYP
};

/// The port type of `IkreDpnVratPodani`: one operation per request element, each with one argument.
class IkreDpnVratPodaniPortType_v1 {
public:
  static constexpr char kNs[] = "urn:cz:isvs:cssz:services:IkreDpnVratPodani:v1";
  static constexpr char kExterniNazev[] = "IkreDpnVratPodaniPortType-v1";
  /// The schema namespace of its messages, for the SOAP client of a call.
  static const ::hx::soap::TRozhrani &rozhrani();
  explicit IkreDpnVratPodaniPortType_v1(::hx::soap::TSoapKlient &klient) : m_klient(klient) {}

  ::hx::eneschop::IkreDpnVratPodaniOdpoved IkreDpnVratPodaniDleIcpe(
      const ::hx::eneschop::IkreDpnVratPodaniDleIcpe &Parametry);
  ::hx::eneschop::IkreDpnVratPodaniOdpoved IkreDpnVratPodaniDleRc(
      const ::hx::eneschop::IkreDpnVratPodaniDleRc &Parametry);
  ::hx::eneschop::IkreDpnVratPodaniOdpoved IkreDpnVratPodaniPripadu(
      const ::hx::eneschop::IkreDpnVratPodaniPripadu &Parametry);
  ::hx::eneschop::IkreDpnVratDetailPodaniOdpoved IkreDpnVratDetailPodani(
      const ::hx::eneschop::IkreDpnVratDetailPodani &Parametry);

private:
  ::hx::soap::TSoapKlient &m_klient;
};

} // namespace hx::eneschop

HX_SOAP_VYCET(hx::eneschop::TypPodaniDpnType,
              "RDPN1", "RDPN3", "PTDPN", "HOL", "ZOLUSU", "ZOLUSOU", "ZUSPVY", "ZPNPUS")
