// The wire tables of the types of this binding.
#include "comm/services/HX_U_IkreDpnVratAdresuPojistence_v1_API_1_14.h"

namespace hx::eneschop {

HX_SOAP_TABULKA_NS(IkrDpnVratAdresuPojistenceVstupDataType, "IkrDpnVratAdresuPojistenceVstupDataType",
    kNsVratAdresuPojistence, IkrPozadavekDataAbstractType,
    ::hx::soap::clen<&S::RodneCislo>("RodneCislo"))

HX_SOAP_TABULKA_NS(IkreDpnVratAdresuPojistenceType, "IkreDpnVratAdresuPojistenceType",
    kNsVratAdresuPojistence, IkreDpnPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekData>("PozadavekData"))

HX_SOAP_TABULKA_NS(IkreDpnVratAdresuPojistence, "IkreDpnVratAdresuPojistence",
    kNsVratAdresuPojistence, IkreDpnVratAdresuPojistenceType)

HX_SOAP_TABULKA_NS(IkrDpnVratAdresuPojistenceVystupDataType, "IkrDpnVratAdresuPojistenceVystupDataType",
    kNsVratAdresuPojistence, IkrOdpovedDataAbstractType,
    ::hx::soap::clen<&S::Pojistenec>("Pojistenec"),
    ::hx::soap::clen<&S::Adresa>("Adresa"))

HX_SOAP_TABULKA_NS(IkreDpnVratAdresuPojistenceOdpovedType, "IkreDpnVratAdresuPojistenceOdpovedType",
    kNsVratAdresuPojistence, IkreDpnOdpovedAbstractType,
    ::hx::soap::clen<&S::OdpovedData>("OdpovedData"))

HX_SOAP_TABULKA_NS(IkreDpnVratAdresuPojistenceOdpoved, "IkreDpnVratAdresuPojistenceOdpoved",
    kNsVratAdresuPojistence, IkreDpnVratAdresuPojistenceOdpovedType)

const ::hx::soap::TRozhrani &IkreDpnVratAdresuPojistencePortType_v1::rozhrani() {
  static const ::hx::soap::TRozhrani r{kNsVratAdresuPojistence};
  return r;
}

IkreDpnVratAdresuPojistenceOdpoved IkreDpnVratAdresuPojistencePortType_v1::IkreDpnVratAdresuPojistence(
    const ::hx::eneschop::IkreDpnVratAdresuPojistence &Parametry) {
  return m_klient.Volej<::hx::eneschop::IkreDpnVratAdresuPojistence, IkreDpnVratAdresuPojistenceOdpoved>(
      QStringLiteral("IkreDpnVratAdresuPojistence"), Parametry);
}

} // namespace hx::eneschop
