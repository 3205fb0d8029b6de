// The wire tables of the types of this binding.
#include "comm/services/HX_U_IkreDpnVratZamestnavatelePojistence_v1_API_1_14.h"

namespace hx::eneschop {

// Maps the structures of the insured person's employers service to XML and implements its single
// operation. The three structures describing an employment lie in the common message namespace and
// have no base, while the request and answer types lie in the service's own schema namespace. A
// request carries just a birth number; the answer holds a list whose entries join an employment,
// an employer and an address, each optional.
HX_SOAP_TABULKA_NS(ZamestnaniDpnType, "ZamestnaniDpnType", kNsZpravy, void,
    ::hx::soap::clen<&S::ZacatekVztahu>("ZacatekVztahu"),
    ::hx::soap::clen<&S::KonecVztahu>("KonecVztahu"),
    ::hx::soap::clen<&S::NazevDruhuCinnosti>("NazevDruhuCinnosti"),
    ::hx::soap::clen<&S::IdZamestnani>("IdZamestnani"))

HX_SOAP_TABULKA_NS(ZamestnavatelDpnType, "ZamestnavatelDpnType", kNsZpravy, void,
    ::hx::soap::clen<&S::IdentifikacniCisloOrganizace>("IdentifikacniCisloOrganizace"),
    ::hx::soap::clen<&S::NazevZamestnavatele>("NazevZamestnavatele"),
    ::hx::soap::clen<&S::VariabilniSymbol>("VariabilniSymbol"))

HX_SOAP_TABULKA_NS(ZamestnaniZamestnavatelemDpnType, "ZamestnaniZamestnavatelemDpnType", kNsZpravy, void,
    ::hx::soap::clen<&S::Zamestnani>("Zamestnani"),
    ::hx::soap::clen<&S::Zamestnavatel>("Zamestnavatel"),
    ::hx::soap::clen<&S::AdresaUplna>("AdresaUplna"))

HX_SOAP_TABULKA_NS(IkrDpnVratZamestnavatelePojistenceVstupDataType, "IkrDpnVratZamestnavatelePojistenceVstupDataType",
    kNsVratZamestnavatelePojistence, IkrPozadavekDataAbstractType,
    ::hx::soap::clen<&S::RodneCislo>("RodneCislo"))

HX_SOAP_TABULKA_NS(IkreDpnVratZamestnavatelePojistenceType, "IkreDpnVratZamestnavatelePojistenceType",
    kNsVratZamestnavatelePojistence, IkreDpnPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekData>("PozadavekData"))

HX_SOAP_TABULKA_NS(IkreDpnVratZamestnavatelePojistence, "IkreDpnVratZamestnavatelePojistence",
    kNsVratZamestnavatelePojistence, IkreDpnVratZamestnavatelePojistenceType)

HX_SOAP_TABULKA_NS(IkrDpnVratZamestnavatelePojistenceVystupDataType, "IkrDpnVratZamestnavatelePojistenceVystupDataType",
    kNsVratZamestnavatelePojistence, IkrOdpovedDataAbstractType,
    ::hx::soap::clen<&S::ZamestnaniZamestnavatelem>("ZamestnaniZamestnavatelem"))

HX_SOAP_TABULKA_NS(IkreDpnVratZamestnavatelePojistenceOdpovedType, "IkreDpnVratZamestnavatelePojistenceOdpovedType",
    kNsVratZamestnavatelePojistence, IkreDpnOdpovedAbstractType,
    ::hx::soap::clen<&S::OdpovedData>("OdpovedData"))

HX_SOAP_TABULKA_NS(IkreDpnVratZamestnavatelePojistenceOdpoved, "IkreDpnVratZamestnavatelePojistenceOdpoved",
    kNsVratZamestnavatelePojistence, IkreDpnVratZamestnavatelePojistenceOdpovedType)

const ::hx::soap::TRozhrani &IkreDpnVratZamestnavatelePojistencePortType_v1::rozhrani() {
  // Built once on the first call and kept until the program ends, so the reference stays valid for
  // every caller.
  static const ::hx::soap::TRozhrani r{kNsVratZamestnavatelePojistence};
  return r;
}

// The result and parameter types differ only in the Odpoved suffix. The parameter needs its full
// namespace because the method has the same name as the request structure and hides it inside the
// class.
IkreDpnVratZamestnavatelePojistenceOdpoved IkreDpnVratZamestnavatelePojistencePortType_v1::IkreDpnVratZamestnavatelePojistence(
    const ::hx::eneschop::IkreDpnVratZamestnavatelePojistence &Parametry) {
  // The answer type cannot be deduced from the argument, so both types are given; the text names
  // the same request element as the table does.
  return m_klient.Volej<::hx::eneschop::IkreDpnVratZamestnavatelePojistence, IkreDpnVratZamestnavatelePojistenceOdpoved>(
      QStringLiteral("IkreDpnVratZamestnavatelePojistence"), Parametry);
}

} // namespace hx::eneschop
