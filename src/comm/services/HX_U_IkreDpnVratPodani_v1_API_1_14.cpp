// The wire tables of the types of this binding.
#include "comm/services/HX_U_IkreDpnVratPodani_v1_API_1_14.h"

namespace hx::eneschop {

HX_SOAP_TABULKA_NS(PodaniDpnType, "PodaniDpnType", kNsZpravy, void,
    ::hx::soap::clen<&S::IdPodani>("IdPodani"),
    ::hx::soap::clen<&S::TypPodani>("TypPodani"),
    ::hx::soap::clen<&S::CisloRozhodnuti>("CisloRozhodnuti"),
    ::hx::soap::clen<&S::RodneCislo>("RodneCislo"),
    ::hx::soap::clen<&S::Jmeno>("Jmeno"),
    ::hx::soap::clen<&S::Prijmeni>("Prijmeni"),
    ::hx::soap::clen<&S::StavPodani>("StavPodani"),
    ::hx::soap::clen<&S::DatumVystaveni>("DatumVystaveni"),
    ::hx::soap::clen<&S::DatumPrijeti>("DatumPrijeti"),
    ::hx::soap::clen<&S::OpravnePodani>("OpravnePodani"))

HX_SOAP_TABULKA_NS(StavZpracovaniType, "StavZpracovaniType", kNsZpravy, void,
    ::hx::soap::clen<&S::StavPodani>("StavPodani"),
    ::hx::soap::clen<&S::Poznamka>("Poznamka"),
    ::hx::soap::clen<&S::CasZmeny>("CasZmeny"))

HX_SOAP_TABULKA_NS(SpravcePojisteniHistorieType, "SpravcePojisteniHistorieType", kNsZpravy, void,
    ::hx::soap::clen<&S::CasZmeny>("CasZmeny"),
    ::hx::soap::clen<&S::SpravcePojisteni>("SpravcePojisteni"),
    ::hx::soap::clen<&S::Referent>("Referent"),
    ::hx::soap::clen<&S::System_>("System"),
    ::hx::soap::clen<&S::Poznamka>("Poznamka"))

HX_SOAP_TABULKA_NS(IkrDpnVratPodaniDleIcpeVstupDataType, "IkrDpnVratPodaniDleIcpeVstupDataType",
    kNsVratPodani, IkrPozadavekDataAbstractType,
    ::hx::soap::clen<&S::Icpe>("Icpe"),
    ::hx::soap::clen<&S::BezPripadu>("BezPripadu"),
    ::hx::soap::clen<&S::TypPodani>("TypPodani"),
    ::hx::soap::clen<&S::Strankovani>("Strankovani"),
    ::hx::soap::clen<&S::SpravcePojisteni>("SpravcePojisteni"))

HX_SOAP_TABULKA_NS(IkreDpnVratPodaniDleIcpeType, "IkreDpnVratPodaniDleIcpeType",
    kNsVratPodani, IkreDpnPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekData>("PozadavekData"))

HX_SOAP_TABULKA_NS(IkreDpnVratPodaniDleIcpe, "IkreDpnVratPodaniDleIcpe", kNsVratPodani, IkreDpnVratPodaniDleIcpeType)

HX_SOAP_TABULKA_NS(IkrDpnVratPodaniVystupDataType, "IkrDpnVratPodaniVystupDataType",
    kNsVratPodani, IkrOdpovedDataAbstractType,
    ::hx::soap::clen<&S::CelkovyPocetZaznamu>("CelkovyPocetZaznamu"),
    ::hx::soap::clen<&S::PodaniDpn>("PodaniDpn"))

HX_SOAP_TABULKA_NS(IkreDpnVratPodaniOdpovedType, "IkreDpnVratPodaniOdpovedType",
    kNsVratPodani, IkreDpnOdpovedAbstractType,
    ::hx::soap::clen<&S::OdpovedData>("OdpovedData"))

HX_SOAP_TABULKA_NS(IkreDpnVratPodaniOdpoved, "IkreDpnVratPodaniOdpoved", kNsVratPodani, IkreDpnVratPodaniOdpovedType)

HX_SOAP_TABULKA_NS(IkrDpnVratPodaniDleRcVstupDataType, "IkrDpnVratPodaniDleRcVstupDataType",
    kNsVratPodani, IkrPozadavekDataAbstractType,
    ::hx::soap::clen<&S::Icpe>("Icpe"),
    ::hx::soap::clen<&S::RodneCislo>("RodneCislo"),
    ::hx::soap::clen<&S::BezPripadu>("BezPripadu"),
    ::hx::soap::clen<&S::TypPodani>("TypPodani"),
    ::hx::soap::clen<&S::Strankovani>("Strankovani"),
    ::hx::soap::clen<&S::SpravcePojisteni>("SpravcePojisteni"))

HX_SOAP_TABULKA_NS(IkreDpnVratPodaniDleRcType, "IkreDpnVratPodaniDleRcType",
    kNsVratPodani, IkreDpnPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekData>("PozadavekData"))

HX_SOAP_TABULKA_NS(IkreDpnVratPodaniDleRc, "IkreDpnVratPodaniDleRc", kNsVratPodani, IkreDpnVratPodaniDleRcType)

HX_SOAP_TABULKA_NS(IkrDpnVratPodaniPripaduVstupDataType, "IkrDpnVratPodaniPripaduVstupDataType",
    kNsVratPodani, IkrPozadavekDataAbstractType,
    ::hx::soap::clen<&S::CisloRozhodnuti>("CisloRozhodnuti"),
    ::hx::soap::clen<&S::Icpe>("Icpe"),
    ::hx::soap::clen<&S::TypPodani>("TypPodani"),
    ::hx::soap::clen<&S::SpravcePojisteni>("SpravcePojisteni"),
    ::hx::soap::clen<&S::Strankovani>("Strankovani"))

HX_SOAP_TABULKA_NS(IkreDpnVratPodaniPripaduType, "IkreDpnVratPodaniPripaduType",
    kNsVratPodani, IkreDpnPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekData>("PozadavekData"))

HX_SOAP_TABULKA_NS(IkreDpnVratPodaniPripadu, "IkreDpnVratPodaniPripadu", kNsVratPodani, IkreDpnVratPodaniPripaduType)

HX_SOAP_TABULKA_NS(IkrDpnVratDetailPodaniVstupDataType, "IkrDpnVratDetailPodaniVstupDataType",
    kNsVratPodani, IkrPozadavekDataAbstractType,
    ::hx::soap::clen<&S::IdPodani>("IdPodani"),
    ::hx::soap::clen<&S::Icpe>("Icpe"))

HX_SOAP_TABULKA_NS(IkreDpnVratDetailPodaniType, "IkreDpnVratDetailPodaniType",
    kNsVratPodani, IkreDpnPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekData>("PozadavekData"))

HX_SOAP_TABULKA_NS(IkreDpnVratDetailPodani, "IkreDpnVratDetailPodani", kNsVratPodani, IkreDpnVratDetailPodaniType)

HX_SOAP_TABULKA_NS(IkrDpnVratDetailPodaniVystupDataType, "IkrDpnVratDetailPodaniVystupDataType",
    kNsVratPodani, IkrOdpovedDataAbstractType,
    ::hx::soap::clen<&S::PodaniRdpn1>("PodaniRdpn1"),
    ::hx::soap::clen<&S::PodaniRdpn3>("PodaniRdpn3"),
    ::hx::soap::clen<&S::PodaniPtdpn>("PodaniPtdpn"),
    ::hx::soap::clen<&S::PodaniHol>("PodaniHol"),
    ::hx::soap::clen<&S::PodaniZolusu>("PodaniZolusu"),
    ::hx::soap::clen<&S::PodaniZolusou>("PodaniZolusou"),
    ::hx::soap::clen<&S::PodaniZuspvy>("PodaniZuspvy"),
    ::hx::soap::clen<&S::PodaniZpnpus>("PodaniZpnpus"),
    ::hx::soap::clen<&S::AktivniIcpe>("AktivniIcpe"),
    ::hx::soap::clen<&S::DatumPrijeti>("DatumPrijeti"),
    ::hx::soap::clen<&S::StavZpracovani>("StavZpracovani"))

HX_SOAP_TABULKA_NS(IkreDpnVratDetailPodaniOdpovedType, "IkreDpnVratDetailPodaniOdpovedType",
    kNsVratPodani, IkreDpnOdpovedAbstractType,
    ::hx::soap::clen<&S::OdpovedData>("OdpovedData"))

HX_SOAP_TABULKA_NS(IkreDpnVratDetailPodaniOdpoved, "IkreDpnVratDetailPodaniOdpoved",
    kNsVratPodani, IkreDpnVratDetailPodaniOdpovedType)

HX_SOAP_TABULKA_NS(IkrDpnVratDetailPodaniDleIdVstupDataType, "IkrDpnVratDetailPodaniDleIdVstupDataType",
    kNsVratPodani, IkrPozadavekDataAbstractType,
    ::hx::soap::clen<&S::IdPodani>("IdPodani"))

HX_SOAP_TABULKA_NS(IkreDpnVratDetailPodaniDleIdType, "IkreDpnVratDetailPodaniDleIdType",
    kNsVratPodani, IkreDpnPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekData>("PozadavekData"))

HX_SOAP_TABULKA_NS(IkreDpnVratDetailPodaniDleId, "IkreDpnVratDetailPodaniDleId",
    kNsVratPodani, IkreDpnVratDetailPodaniDleIdType)

HX_SOAP_TABULKA_NS(IkrDpnVratDetailPodaniDleIdVystupDataType, "IkrDpnVratDetailPodaniDleIdVystupDataType",
    kNsVratPodani, IkrDpnVratDetailPodaniVystupDataType,
    ::hx::soap::clen<&S::PredchoziSpravciPojisteni>("PredchoziSpravciPojisteni"))

HX_SOAP_TABULKA_NS(IkreDpnVratDetailPodaniDleIdOdpovedType, "IkreDpnVratDetailPodaniDleIdOdpovedType",
    kNsVratPodani, IkreDpnOdpovedAbstractType,
    ::hx::soap::clen<&S::OdpovedData>("OdpovedData"))

HX_SOAP_TABULKA_NS(IkreDpnVratDetailPodaniDleIdOdpoved, "IkreDpnVratDetailPodaniDleIdOdpoved",
    kNsVratPodani, IkreDpnVratDetailPodaniDleIdOdpovedType)

const ::hx::soap::TRozhrani &IkreDpnVratPodaniPortType_v1::rozhrani() {
  static const ::hx::soap::TRozhrani r{kNsVratPodani};
  return r;
}

IkreDpnVratPodaniOdpoved IkreDpnVratPodaniPortType_v1::IkreDpnVratPodaniDleIcpe(
    const ::hx::eneschop::IkreDpnVratPodaniDleIcpe &Parametry) {
  return m_klient.Volej<::hx::eneschop::IkreDpnVratPodaniDleIcpe, IkreDpnVratPodaniOdpoved>(
      QStringLiteral("IkreDpnVratPodaniDleIcpe"), Parametry);
}

IkreDpnVratPodaniOdpoved IkreDpnVratPodaniPortType_v1::IkreDpnVratPodaniDleRc(
    const ::hx::eneschop::IkreDpnVratPodaniDleRc &Parametry) {
  return m_klient.Volej<::hx::eneschop::IkreDpnVratPodaniDleRc, IkreDpnVratPodaniOdpoved>(
      QStringLiteral("IkreDpnVratPodaniDleRc"), Parametry);
}

IkreDpnVratPodaniOdpoved IkreDpnVratPodaniPortType_v1::IkreDpnVratPodaniPripadu(
    const ::hx::eneschop::IkreDpnVratPodaniPripadu &Parametry) {
  return m_klient.Volej<::hx::eneschop::IkreDpnVratPodaniPripadu, IkreDpnVratPodaniOdpoved>(
      QStringLiteral("IkreDpnVratPodaniPripadu"), Parametry);
}

IkreDpnVratDetailPodaniOdpoved IkreDpnVratPodaniPortType_v1::IkreDpnVratDetailPodani(
    const ::hx::eneschop::IkreDpnVratDetailPodani &Parametry) {
  return m_klient.Volej<::hx::eneschop::IkreDpnVratDetailPodani, IkreDpnVratDetailPodaniOdpoved>(
      QStringLiteral("IkreDpnVratDetailPodani"), Parametry);
}

} // namespace hx::eneschop
