// The wire tables of the types of this binding.
#include "comm/services/HX_U_IkreDpnVratNeukonceneDpn_v1_API_1_14.h"

namespace hx::eneschop {

HX_SOAP_TABULKA_NS(DpnType, "DpnType", kNsZpravy, void,
    ::hx::soap::clen<&S::CisloRozhodnuti>("CisloRozhodnuti"),
    ::hx::soap::clen<&S::SPripadem>("SPripadem"),
    ::hx::soap::clen<&S::AktivniIcpe>("AktivniIcpe"),
    ::hx::soap::clen<&S::PojistenecDpn>("PojistenecDpn"))

HX_SOAP_TABULKA_NS(IkrDpnVratNeukonceneDpnDleRcVstupDataType, "IkrDpnVratNeukonceneDpnDleRcVstupDataType",
    kNsVratNeukonceneDpn, IkrPozadavekDataAbstractType,
    ::hx::soap::clen<&S::Icpe>("Icpe"),
    ::hx::soap::clen<&S::RodneCislo>("RodneCislo"))

HX_SOAP_TABULKA_NS(IkreDpnVratNeukonceneDpnDleRcType, "IkreDpnVratNeukonceneDpnDleRcType",
    kNsVratNeukonceneDpn, IkreDpnPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekData>("PozadavekData"))

HX_SOAP_TABULKA_NS(IkreDpnVratNeukonceneDpnDleRc, "IkreDpnVratNeukonceneDpnDleRc",
    kNsVratNeukonceneDpn, IkreDpnVratNeukonceneDpnDleRcType)

HX_SOAP_TABULKA_NS(IkrDpnVratNeukonceneDpnVystupDataType, "IkrDpnVratNeukonceneDpnVystupDataType",
    kNsVratNeukonceneDpn, IkrOdpovedDataAbstractType,
    ::hx::soap::clen<&S::Dpn>("Dpn"))

HX_SOAP_TABULKA_NS(IkreDpnVratNeukonceneDpnOdpovedType, "IkreDpnVratNeukonceneDpnOdpovedType",
    kNsVratNeukonceneDpn, IkreDpnOdpovedAbstractType,
    ::hx::soap::clen<&S::OdpovedData>("OdpovedData"))

HX_SOAP_TABULKA_NS(IkreDpnVratNeukonceneDpnOdpoved, "IkreDpnVratNeukonceneDpnOdpoved",
    kNsVratNeukonceneDpn, IkreDpnVratNeukonceneDpnOdpovedType)

HX_SOAP_TABULKA_NS(IkrDpnVratNeukonceneDpnDleCislaRozhodnutiVstupDataType, "IkrDpnVratNeukonceneDpnDleCislaRozhodnutiVstupDataType",
    kNsVratNeukonceneDpn, IkrPozadavekDataAbstractType,
    ::hx::soap::clen<&S::Icpe>("Icpe"),
    ::hx::soap::clen<&S::CisloRozhodnuti>("CisloRozhodnuti"))

HX_SOAP_TABULKA_NS(IkreDpnVratNeukonceneDpnDleCislaRozhodnutiType, "IkreDpnVratNeukonceneDpnDleCislaRozhodnutiType",
    kNsVratNeukonceneDpn, IkreDpnPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekData>("PozadavekData"))

HX_SOAP_TABULKA_NS(IkreDpnVratNeukonceneDpnDleCislaRozhodnuti, "IkreDpnVratNeukonceneDpnDleCislaRozhodnuti",
    kNsVratNeukonceneDpn, IkreDpnVratNeukonceneDpnDleCislaRozhodnutiType)

const ::hx::soap::TRozhrani &IkreDpnVratNeukonceneDpnPortType_v1::rozhrani() {
  static const ::hx::soap::TRozhrani r{kNsVratNeukonceneDpn};
  return r;
}

IkreDpnVratNeukonceneDpnOdpoved IkreDpnVratNeukonceneDpnPortType_v1::IkreDpnVratNeukonceneDpnDleRc(
    const ::hx::eneschop::IkreDpnVratNeukonceneDpnDleRc &Parametry) {
  return m_klient.Volej<::hx::eneschop::IkreDpnVratNeukonceneDpnDleRc, IkreDpnVratNeukonceneDpnOdpoved>(
      QStringLiteral("IkreDpnVratNeukonceneDpnDleRc"), Parametry);
}

IkreDpnVratNeukonceneDpnOdpoved IkreDpnVratNeukonceneDpnPortType_v1::IkreDpnVratNeukonceneDpnDleCislaRozhodnuti(
    const ::hx::eneschop::IkreDpnVratNeukonceneDpnDleCislaRozhodnuti &Parametry) {
  return m_klient.Volej<::hx::eneschop::IkreDpnVratNeukonceneDpnDleCislaRozhodnuti, IkreDpnVratNeukonceneDpnOdpoved>(
      QStringLiteral("IkreDpnVratNeukonceneDpnDleCislaRozhodnuti"), Parametry);
}

} // namespace hx::eneschop
