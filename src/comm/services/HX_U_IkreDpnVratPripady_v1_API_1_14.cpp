// The wire tables of the types of this binding.
#include "comm/services/HX_U_IkreDpnVratPripady_v1_API_1_14.h"

namespace hx::eneschop {

// Maps the structures of the sick-leave case service to XML and implements its five operations.
// Each table gives a structure its wire name, a schema namespace and the structure it derives from
// (void where there is none), followed by the members that structure adds itself. Requests and
// answers are built in three layers: a data structure, a type that wraps it as PozadavekData or
// OdpovedData, and an element type that adds nothing but its own name. The operations hand such an
// element to the shared SOAP client, and all five return the same answer element. A field added to
// a structure in the header needs its clen entry here too, and the entries follow the declaration
// order.
HX_SOAP_TABULKA_NS(PripadDpnType, "PripadDpnType", kNsZpravy, void,
    ::hx::soap::clen<&S::CisloRozhodnuti>("CisloRozhodnuti"),
    ::hx::soap::clen<&S::Icpe>("Icpe"),
    ::hx::soap::clen<&S::NazevPzs>("NazevPzs"),
    ::hx::soap::clen<&S::JmenoLekare>("JmenoLekare"),
    ::hx::soap::clen<&S::RodneCislo>("RodneCislo"),
    ::hx::soap::clen<&S::Jmeno>("Jmeno"),
    ::hx::soap::clen<&S::Prijmeni>("Prijmeni"),
    ::hx::soap::clen<&S::DatumVystaveni>("DatumVystaveni"),
    ::hx::soap::clen<&S::DatumPotvrzeniTrvani>("DatumPotvrzeniTrvani"),
    ::hx::soap::clen<&S::DatumUkonceni>("DatumUkonceni"),
    ::hx::soap::clen<&S::StavPripadu>("StavPripadu"))

HX_SOAP_TABULKA_NS(IkrDpnVratPripadyDleIcpeVstupDataType, "IkrDpnVratPripadyDleIcpeVstupDataType",
    kNsVratPripady, IkrPozadavekDataAbstractType,
    ::hx::soap::clen<&S::Icpe>("Icpe"),
    ::hx::soap::clen<&S::BezPodani>("BezPodani"),
    ::hx::soap::clen<&S::Strankovani>("Strankovani"))

HX_SOAP_TABULKA_NS(IkreDpnVratPripadyDleIcpeType, "IkreDpnVratPripadyDleIcpeType",
    kNsVratPripady, IkreDpnPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekData>("PozadavekData"))

HX_SOAP_TABULKA_NS(IkreDpnVratPripadyDleIcpe, "IkreDpnVratPripadyDleIcpe",
    kNsVratPripady, IkreDpnVratPripadyDleIcpeType)

HX_SOAP_TABULKA_NS(IkrDpnVratPripadyVystupDataType, "IkrDpnVratPripadyVystupDataType",
    kNsVratPripady, IkrOdpovedDataAbstractType,
    ::hx::soap::clen<&S::CelkovyPocetZaznamu>("CelkovyPocetZaznamu"),
    ::hx::soap::clen<&S::PripadDpn>("PripadDpn"))

HX_SOAP_TABULKA_NS(IkreDpnVratPripadyOdpovedType, "IkreDpnVratPripadyOdpovedType",
    kNsVratPripady, IkreDpnOdpovedAbstractType,
    ::hx::soap::clen<&S::OdpovedData>("OdpovedData"))

HX_SOAP_TABULKA_NS(IkreDpnVratPripadyOdpoved, "IkreDpnVratPripadyOdpoved",
    kNsVratPripady, IkreDpnVratPripadyOdpovedType)

HX_SOAP_TABULKA_NS(IkrDpnVratPripadyDleRcVstupDataType, "IkrDpnVratPripadyDleRcVstupDataType",
    kNsVratPripady, IkrPozadavekDataAbstractType,
    ::hx::soap::clen<&S::Icpe>("Icpe"),
    ::hx::soap::clen<&S::BezPodani>("BezPodani"),
    ::hx::soap::clen<&S::RodneCislo>("RodneCislo"),
    ::hx::soap::clen<&S::Strankovani>("Strankovani"))

HX_SOAP_TABULKA_NS(IkreDpnVratPripadyDleRcType, "IkreDpnVratPripadyDleRcType",
    kNsVratPripady, IkreDpnPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekData>("PozadavekData"))

HX_SOAP_TABULKA_NS(IkreDpnVratPripadyDleRc, "IkreDpnVratPripadyDleRc", kNsVratPripady, IkreDpnVratPripadyDleRcType)

HX_SOAP_TABULKA_NS(IkrDpnVratCiziPripadyDleRcVstupDataType, "IkrDpnVratCiziPripadyDleRcVstupDataType",
    kNsVratPripady, IkrPozadavekDataAbstractType,
    ::hx::soap::clen<&S::Icpe>("Icpe"),
    ::hx::soap::clen<&S::RodneCislo>("RodneCislo"),
    ::hx::soap::clen<&S::NeukoncenyPripad>("NeukoncenyPripad"),
    ::hx::soap::clen<&S::Strankovani>("Strankovani"))

HX_SOAP_TABULKA_NS(IkreDpnVratCiziPripadyDleRcType, "IkreDpnVratCiziPripadyDleRcType",
    kNsVratPripady, IkreDpnPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekData>("PozadavekData"))

HX_SOAP_TABULKA_NS(IkreDpnVratCiziPripadyDleRc, "IkreDpnVratCiziPripadyDleRc",
    kNsVratPripady, IkreDpnVratCiziPripadyDleRcType)

HX_SOAP_TABULKA_NS(IkrDpnVratPripadDleCislaRozhodnutiVstupDataType, "IkrDpnVratPripadDleCislaRozhodnutiVstupDataType",
    kNsVratPripady, IkrPozadavekDataAbstractType,
    ::hx::soap::clen<&S::Icpe>("Icpe"),
    ::hx::soap::clen<&S::CisloRozhodnuti>("CisloRozhodnuti"),
    ::hx::soap::clen<&S::BezPodani>("BezPodani"))

HX_SOAP_TABULKA_NS(IkreDpnVratPripadDleCislaRozhodnutiType, "IkreDpnVratPripadDleCislaRozhodnutiType",
    kNsVratPripady, IkreDpnPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekData>("PozadavekData"))

HX_SOAP_TABULKA_NS(IkreDpnVratPripadDleCislaRozhodnuti, "IkreDpnVratPripadDleCislaRozhodnuti",
    kNsVratPripady, IkreDpnVratPripadDleCislaRozhodnutiType)

HX_SOAP_TABULKA_NS(IkrDpnVratCiziPripadDleCislaRozhodnutiVstupDataType, "IkrDpnVratCiziPripadDleCislaRozhodnutiVstupDataType",
    kNsVratPripady, IkrPozadavekDataAbstractType,
    ::hx::soap::clen<&S::Icpe>("Icpe"),
    ::hx::soap::clen<&S::CisloRozhodnuti>("CisloRozhodnuti"),
    ::hx::soap::clen<&S::NeukoncenyPripad>("NeukoncenyPripad"))

HX_SOAP_TABULKA_NS(IkreDpnVratCiziPripadDleCislaRozhodnutiType, "IkreDpnVratCiziPripadDleCislaRozhodnutiType",
    kNsVratPripady, IkreDpnPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekData>("PozadavekData"))

HX_SOAP_TABULKA_NS(IkreDpnVratCiziPripadDleCislaRozhodnuti, "IkreDpnVratCiziPripadDleCislaRozhodnuti",
    kNsVratPripady, IkreDpnVratCiziPripadDleCislaRozhodnutiType)

const ::hx::soap::TRozhrani &IkreDpnVratPripadyPortType_v1::rozhrani() {
  // A function-local static is built on the first call, with thread-safe initialisation, and lives
  // until the program ends, so the returned reference can be kept. It carries the schema namespace
  // of the messages, kNsVratPripady, which differs from the service namespace kNs of the class.
  static const ::hx::soap::TRozhrani r{kNsVratPripady};
  return r;
}

// Lists cases by workplace alone: the request holds Icpe, an optional BezPodani and optional
// paging. The parameter type is written with its full namespace because inside the class the plain
// name means this method, which hides the structure of the same name.
IkreDpnVratPripadyOdpoved IkreDpnVratPripadyPortType_v1::IkreDpnVratPripadyDleIcpe(
    const ::hx::eneschop::IkreDpnVratPripadyDleIcpe &Parametry) {
  // Both template arguments are spelled out because the answer type appears only in the result and
  // cannot be deduced from Parametry. The name passed as text has to stay equal to the request
  // element's wire name in its table.
  return m_klient.Volej<::hx::eneschop::IkreDpnVratPripadyDleIcpe, IkreDpnVratPripadyOdpoved>(
      QStringLiteral("IkreDpnVratPripadyDleIcpe"), Parametry);
}

// Narrows the list to one person: the request adds RodneCislo, a plain QString that, unlike the
// optional fields beside it, has no unset state and can only be empty.
IkreDpnVratPripadyOdpoved IkreDpnVratPripadyPortType_v1::IkreDpnVratPripadyDleRc(
    const ::hx::eneschop::IkreDpnVratPripadyDleRc &Parametry) {
  return m_klient.Volej<::hx::eneschop::IkreDpnVratPripadyDleRc, IkreDpnVratPripadyOdpoved>(
      QStringLiteral("IkreDpnVratPripadyDleRc"), Parametry);
}

// Asks for other doctors' cases of one person. The request has NeukoncenyPripad where the search
// in the doctor's own cases has BezPodani, so the two request types are not interchangeable
// although the answer is the same.
IkreDpnVratPripadyOdpoved IkreDpnVratPripadyPortType_v1::IkreDpnVratCiziPripadyDleRc(
    const ::hx::eneschop::IkreDpnVratCiziPripadyDleRc &Parametry) {
  return m_klient.Volej<::hx::eneschop::IkreDpnVratCiziPripadyDleRc, IkreDpnVratPripadyOdpoved>(
      QStringLiteral("IkreDpnVratCiziPripadyDleRc"), Parametry);
}

// Looks up one case by its decision number. The request has no paging, yet the answer is the
// common list type, so a caller still has to deal with an empty PripadDpn list.
IkreDpnVratPripadyOdpoved IkreDpnVratPripadyPortType_v1::IkreDpnVratPripadDleCislaRozhodnuti(
    const ::hx::eneschop::IkreDpnVratPripadDleCislaRozhodnuti &Parametry) {
  return m_klient.Volej<::hx::eneschop::IkreDpnVratPripadDleCislaRozhodnuti, IkreDpnVratPripadyOdpoved>(
      QStringLiteral("IkreDpnVratPripadDleCislaRozhodnuti"), Parametry);
}

// The decision-number lookup among other doctors' cases, again with NeukoncenyPripad in place of
// BezPodani and without paging.
IkreDpnVratPripadyOdpoved IkreDpnVratPripadyPortType_v1::IkreDpnVratCiziPripadDleCislaRozhodnuti(
    const ::hx::eneschop::IkreDpnVratCiziPripadDleCislaRozhodnuti &Parametry) {
  return m_klient.Volej<::hx::eneschop::IkreDpnVratCiziPripadDleCislaRozhodnuti, IkreDpnVratPripadyOdpoved>(
      QStringLiteral("IkreDpnVratCiziPripadDleCislaRozhodnuti"), Parametry);
}

} // namespace hx::eneschop
