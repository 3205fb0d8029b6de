// The wire tables of the types of this binding.
#include "comm/services/HX_U_IkreDpnNotifikace_v1_API_1_14.h"

namespace hx::eneschop {

// Maps the notification structs to the XML elements they travel as and sends the two operations
// through the SOAP client. A table names the struct's element name, namespace and base type (void
// where it has none) and pairs members with their element names; the notification contents use
// kNsZpravy, the request and answer wrappers kNsNotifikace. A call hands the filled request to
// Volej and returns the typed answer. The two operations meet in NotifikaceId: the values read
// from fetched notifications are what the confirmation sends back. A field added to a struct in
// the header needs its entry here as well.
HX_SOAP_TABULKA_NS(ZmenaStavuPodaniType, "ZmenaStavuPodaniType", kNsZpravy, void,
    ::hx::soap::clen<&S::IdPodani>("IdPodani"),
    ::hx::soap::clen<&S::StavPodani>("StavPodani"),
    ::hx::soap::clen<&S::Poznamka>("Poznamka"),
    ::hx::soap::clen<&S::CasZmeny>("CasZmeny"))

HX_SOAP_TABULKA_NS(ZmenaUdajuPripaduType, "ZmenaUdajuPripaduType", kNsZpravy, void,
    ::hx::soap::clen<&S::NazevAtributu>("NazevAtributu"),
    ::hx::soap::clen<&S::HodnotaPuvodni>("HodnotaPuvodni"),
    ::hx::soap::clen<&S::HodnotaNova>("HodnotaNova"),
    ::hx::soap::clen<&S::CasZmeny>("CasZmeny"))

HX_SOAP_TABULKA_NS(ZmenaPrevzetiType, "ZmenaPrevzetiType", kNsZpravy, void,
    ::hx::soap::clen<&S::LekarVystavil>("LekarVystavil"),
    ::hx::soap::clen<&S::CasZmeny>("CasZmeny"))

HX_SOAP_TABULKA_NS(VznikPripaduType, "VznikPripaduType", kNsZpravy, void,
    ::hx::soap::clen<&S::CasVzniku>("CasVzniku"))

HX_SOAP_TABULKA_NS(NotifikaceDpnType, "NotifikaceDpnType", kNsZpravy, void,
    ::hx::soap::clen<&S::NotifikaceId>("NotifikaceId"),
    ::hx::soap::clen<&S::CisloRozhodnuti>("CisloRozhodnuti"),
    ::hx::soap::clen<&S::ZmenaStavuPodani>("ZmenaStavuPodani"),
    ::hx::soap::clen<&S::ZmenaPripadu>("ZmenaPripadu"),
    ::hx::soap::clen<&S::ZmenaPrevzeti>("ZmenaPrevzeti"),
    ::hx::soap::clen<&S::VznikPripadu>("VznikPripadu"))

HX_SOAP_TABULKA_NS(IkrDpnVratNotifikaceVstupDataType, "IkrDpnVratNotifikaceVstupDataType",
    kNsNotifikace, IkrPozadavekDataAbstractType,
    ::hx::soap::clen<&S::Icpe>("Icpe"),
    ::hx::soap::clen<&S::Strankovani>("Strankovani"))

HX_SOAP_TABULKA_NS(IkreDpnVratNotifikaceType, "IkreDpnVratNotifikaceType",
    kNsNotifikace, IkreDpnPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekData>("PozadavekData"))

HX_SOAP_TABULKA_NS(IkreDpnVratNotifikace, "IkreDpnVratNotifikace", kNsNotifikace, IkreDpnVratNotifikaceType)

HX_SOAP_TABULKA_NS(IkrDpnVratNotifikaceVystupDataType, "IkrDpnVratNotifikaceVystupDataType",
    kNsNotifikace, IkrOdpovedDataAbstractType,
    ::hx::soap::clen<&S::CelkovyPocetZaznamu>("CelkovyPocetZaznamu"),
    ::hx::soap::clen<&S::Notifikace>("Notifikace"))

HX_SOAP_TABULKA_NS(IkreDpnVratNotifikaceOdpovedType, "IkreDpnVratNotifikaceOdpovedType",
    kNsNotifikace, IkreDpnOdpovedAbstractType,
    ::hx::soap::clen<&S::OdpovedData>("OdpovedData"))

HX_SOAP_TABULKA_NS(IkreDpnVratNotifikaceOdpoved, "IkreDpnVratNotifikaceOdpoved",
    kNsNotifikace, IkreDpnVratNotifikaceOdpovedType)

HX_SOAP_TABULKA_NS(IkrDpnPotvrdNotifikaceVstupDataType, "IkrDpnPotvrdNotifikaceVstupDataType",
    kNsNotifikace, IkrPozadavekDataAbstractType,
    ::hx::soap::clen<&S::Icpe>("Icpe"),
    ::hx::soap::clen<&S::NotifikaceId>("NotifikaceId"))

HX_SOAP_TABULKA_NS(IkreDpnPotvrdNotifikaceType, "IkreDpnPotvrdNotifikaceType",
    kNsNotifikace, IkreDpnPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekData>("PozadavekData"))

HX_SOAP_TABULKA_NS(IkreDpnPotvrdNotifikace, "IkreDpnPotvrdNotifikace", kNsNotifikace, IkreDpnPotvrdNotifikaceType)

HX_SOAP_TABULKA_NS(IkrDpnPotvrdNotifikaceVystupDataType, "IkrDpnPotvrdNotifikaceVystupDataType",
    kNsNotifikace, IkrOdpovedDataAbstractType)

HX_SOAP_TABULKA_NS(IkreDpnPotvrdNotifikaceOdpovedType, "IkreDpnPotvrdNotifikaceOdpovedType",
    kNsNotifikace, IkreDpnOdpovedAbstractType)

HX_SOAP_TABULKA_NS(IkreDpnPotvrdNotifikaceOdpoved, "IkreDpnPotvrdNotifikaceOdpoved",
    kNsNotifikace, IkreDpnPotvrdNotifikaceOdpovedType)

const ::hx::soap::TRozhrani &IkreDpnNotifikacePortType_v1::rozhrani() {
  // A function-local static is built once, on the first call, and C++ makes that initialisation
  // thread-safe. It takes the schema namespace of the messages, not the service namespace kNs of
  // the class.
  static const ::hx::soap::TRozhrani r{kNsNotifikace};
  // The reference stays valid after the call because the object is static.
  return r;
}

// The parameter type is fully qualified because the method has the same name as the request struct
// and hides it inside the class scope.
IkreDpnVratNotifikaceOdpoved IkreDpnNotifikacePortType_v1::IkreDpnVratNotifikace(
    const ::hx::eneschop::IkreDpnVratNotifikace &Parametry) {
  // The template arguments fix the request and answer types, while the operation name is a plain
  // string the compiler cannot compare with them. Nothing is caught here, so an exception from
  // Volej reaches the caller.
  return m_klient.Volej<::hx::eneschop::IkreDpnVratNotifikace, IkreDpnVratNotifikaceOdpoved>(
      QStringLiteral("IkreDpnVratNotifikace"), Parametry);
}

// Confirms the notifications whose ids the caller put into PozadavekData; fetching them does not
// call this method.
IkreDpnPotvrdNotifikaceOdpoved IkreDpnNotifikacePortType_v1::IkreDpnPotvrdNotifikace(
    const ::hx::eneschop::IkreDpnPotvrdNotifikace &Parametry) {
  // The answer type adds no data part of its own, so the caller reads the outcome from what the
  // common answer base carries.
  return m_klient.Volej<::hx::eneschop::IkreDpnPotvrdNotifikace, IkreDpnPotvrdNotifikaceOdpoved>(
      QStringLiteral("IkreDpnPotvrdNotifikace"), Parametry);
}

} // namespace hx::eneschop
