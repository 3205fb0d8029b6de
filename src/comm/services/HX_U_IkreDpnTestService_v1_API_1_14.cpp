// The wire tables of the types of this binding.
#include "comm/services/HX_U_IkreDpnTestService_v1_API_1_14.h"

namespace hx::eneschop {

HX_SOAP_TABULKA_NS(IkrDpnTestServiceVstupDataType, "IkrDpnTestServiceVstupDataType",
    kNsTestService, IkrPozadavekDataAbstractType)

HX_SOAP_TABULKA_NS(IkreDpnTestServiceType, "IkreDpnTestServiceType", kNsTestService, IkreDpnPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekData>("PozadavekData"),
    ::hx::soap::clen<&S::OveritPodpis>("OveritPodpis"),
    ::hx::soap::clen<&S::Signature>("Signature", ::hx::soap::kXmlDsig))

HX_SOAP_TABULKA_NS(IkreDpnTestService, "IkreDpnTestService", kNsTestService, IkreDpnTestServiceType)

HX_SOAP_TABULKA_NS(IkrDpnTestServiceVystupDataType, "IkrDpnTestServiceVystupDataType",
    kNsTestService, IkrOdpovedDataAbstractType,
    ::hx::soap::clen<&S::Vysledek>("Vysledek"))

HX_SOAP_TABULKA_NS(IkreDpnTestServiceOdpovedType, "IkreDpnTestServiceOdpovedType",
    kNsTestService, IkreDpnOdpovedAbstractType,
    ::hx::soap::clen<&S::OdpovedData>("OdpovedData"))

HX_SOAP_TABULKA_NS(IkreDpnTestServiceOdpoved, "IkreDpnTestServiceOdpoved",
    kNsTestService, IkreDpnTestServiceOdpovedType)

const ::hx::soap::TRozhrani &IkreDpnTestServicePortType_v1::rozhrani() {
  static const ::hx::soap::TRozhrani r{kNsTestService};
  return r;
}

IkreDpnTestServiceOdpoved IkreDpnTestServicePortType_v1::IkreDpnTestService(
    const ::hx::eneschop::IkreDpnTestService &Parametry) {
  return m_klient.Volej<::hx::eneschop::IkreDpnTestService, IkreDpnTestServiceOdpoved>(
      QStringLiteral("IkreDpnTestService"), Parametry);
}

} // namespace hx::eneschop
