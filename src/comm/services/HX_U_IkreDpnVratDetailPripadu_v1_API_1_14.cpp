// The wire tables of the types of this binding.
#include "comm/services/HX_U_IkreDpnVratDetailPripadu_v1_API_1_14.h"

namespace hx::eneschop {

HX_SOAP_TABULKA_NS(OsszType, "OsszType", kNsZpravy, void,
    ::hx::soap::clen<&S::Kod>("Kod"),
    ::hx::soap::clen<&S::Nazev>("Nazev"))

HX_SOAP_TABULKA_NS(IdentifikaceZamestnaniDetailPripaduType, "IdentifikaceZamestnaniDetailPripaduType",
    kNsZpravy, void,
    ::hx::soap::clen<&S::IdZamestnani>("IdZamestnani"),
    ::hx::soap::clen<&S::Nazev>("Nazev"),
    ::hx::soap::clen<&S::VariabilniSymbol>("VariabilniSymbol"),
    ::hx::soap::clen<&S::Profese>("Profese"),
    ::hx::soap::clen<&S::Adresa>("Adresa"))

HX_SOAP_TABULKA_NS(PracovniNeschopnostAktualniStavType, "PracovniNeschopnostAktualniStavType", kNsZpravy, void,
    ::hx::soap::clen<&S::DatumVystaveni>("DatumVystaveni"),
    ::hx::soap::clen<&S::DatumVystaveniUkonceni>("DatumVystaveniUkonceni"),
    ::hx::soap::clen<&S::DatumPotvrzeniTrvani>("DatumPotvrzeniTrvani"),
    ::hx::soap::clen<&S::DatumNeschopenOd>("DatumNeschopenOd"),
    ::hx::soap::clen<&S::DatumNeschopenDo>("DatumNeschopenDo"),
    ::hx::soap::clen<&S::DatumVystaveniPotvrzeni>("DatumVystaveniPotvrzeni"),
    ::hx::soap::clen<&S::LekarVystavil>("LekarVystavil"),
    ::hx::soap::clen<&S::LekarPotvrdil>("LekarPotvrdil"),
    ::hx::soap::clen<&S::LekarRozhodl>("LekarRozhodl"),
    ::hx::soap::clen<&S::LekarAktualni>("LekarAktualni"),
    ::hx::soap::clen<&S::KodDiagnozy>("KodDiagnozy"),
    ::hx::soap::clen<&S::UpresneniNeschopnosti>("UpresneniNeschopnosti"),
    ::hx::soap::clen<&S::Vychazky>("Vychazky"))

HX_SOAP_TABULKA_NS(DetailPripaduDpnType, "DetailPripaduDpnType", kNsZpravy, void,
    ::hx::soap::clen<&S::CisloRozhodnuti>("CisloRozhodnuti"),
    ::hx::soap::clen<&S::Ossz>("Ossz"),
    ::hx::soap::clen<&S::Pojistenec>("Pojistenec"),
    ::hx::soap::clen<&S::AdresaPobytu>("AdresaPobytu"),
    ::hx::soap::clen<&S::Kontakt>("Kontakt"),
    ::hx::soap::clen<&S::Zamestnani>("Zamestnani"),
    ::hx::soap::clen<&S::PracovniNeschopnost>("PracovniNeschopnost"),
    ::hx::soap::clen<&S::StavPripadu>("StavPripadu"))

HX_SOAP_TABULKA_NS(ZadostOlType, "ZadostOlType", kNsZpravy, void,
    ::hx::soap::clen<&S::Typ>("Typ"),
    ::hx::soap::clen<&S::Cas>("Cas"),
    ::hx::soap::clen<&S::Stav>("Stav"),
    ::hx::soap::clen<&S::Poznamka>("Poznamka"))

HX_SOAP_TABULKA_NS(NezpracovanaPodaniType, "NezpracovanaPodaniType", kNsZpravy, void,
    ::hx::soap::clen<&S::PodaniRdpn1>("PodaniRdpn1"),
    ::hx::soap::clen<&S::PodaniRdpn3>("PodaniRdpn3"),
    ::hx::soap::clen<&S::PodaniPtdpn>("PodaniPtdpn"),
    ::hx::soap::clen<&S::PodaniHol>("PodaniHol"),
    ::hx::soap::clen<&S::PodaniZolusu>("PodaniZolusu"),
    ::hx::soap::clen<&S::PodaniZolusou>("PodaniZolusou"),
    ::hx::soap::clen<&S::PodaniZuspvy>("PodaniZuspvy"),
    ::hx::soap::clen<&S::PodaniZpnpus>("PodaniZpnpus"))

HX_SOAP_TABULKA_NS(IkrDpnVratDetailPripaduVstupDataType, "IkrDpnVratDetailPripaduVstupDataType",
    kNsVratDetailPripadu, IkrPozadavekDataAbstractType,
    ::hx::soap::clen<&S::CisloRozhodnuti>("CisloRozhodnuti"),
    ::hx::soap::clen<&S::Icpe>("Icpe"))

HX_SOAP_TABULKA_NS(IkreDpnVratDetailPripaduType, "IkreDpnVratDetailPripaduType",
    kNsVratDetailPripadu, IkreDpnPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekData>("PozadavekData"))

HX_SOAP_TABULKA_NS(IkreDpnVratDetailPripadu, "IkreDpnVratDetailPripadu",
    kNsVratDetailPripadu, IkreDpnVratDetailPripaduType)

HX_SOAP_TABULKA_NS(IkrDpnVratDetailPripaduVystupDataType, "IkrDpnVratDetailPripaduVystupDataType",
    kNsVratDetailPripadu, IkrOdpovedDataAbstractType,
    ::hx::soap::clen<&S::DetailPripaduDpn>("DetailPripaduDpn"),
    ::hx::soap::obaleny<&S::Zadosti>("Zadosti", "Zadost"),
    ::hx::soap::clen<&S::NezpracovanaPodani>("NezpracovanaPodani"),
    ::hx::soap::clen<&S::AktivniIcpe>("AktivniIcpe"))

HX_SOAP_TABULKA_NS(IkreDpnVratDetailPripaduOdpovedType, "IkreDpnVratDetailPripaduOdpovedType",
    kNsVratDetailPripadu, IkreDpnOdpovedAbstractType,
    ::hx::soap::clen<&S::OdpovedData>("OdpovedData"))

HX_SOAP_TABULKA_NS(IkreDpnVratDetailPripaduOdpoved, "IkreDpnVratDetailPripaduOdpoved",
    kNsVratDetailPripadu, IkreDpnVratDetailPripaduOdpovedType)

const ::hx::soap::TRozhrani &IkreDpnVratDetailPripaduPortType_v1::rozhrani() {
  static const ::hx::soap::TRozhrani r{kNsVratDetailPripadu};
  return r;
}

IkreDpnVratDetailPripaduOdpoved IkreDpnVratDetailPripaduPortType_v1::IkreDpnVratDetailPripadu(
    const ::hx::eneschop::IkreDpnVratDetailPripadu &Parametry) {
  return m_klient.Volej<::hx::eneschop::IkreDpnVratDetailPripadu, IkreDpnVratDetailPripaduOdpoved>(
      QStringLiteral("IkreDpnVratDetailPripadu"), Parametry);
}

} // namespace hx::eneschop
