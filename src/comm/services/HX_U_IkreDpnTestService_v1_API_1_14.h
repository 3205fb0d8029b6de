// The e-sick-leave service test: whether the interface is reachable and accepts the caller.
#pragma once

#include "comm/services/HX_U_IkreDpnSpolecne_v1_API_1_14.h"
#include "platform/soap/klient.h"

namespace hx::eneschop {

/// The schema namespace of the requests and answers of `IkreDpnTestService`.
inline constexpr char kNsTestService[] = "urn:cz:isvs:cssz:schemas:IkreDpnTestService:v1";


struct IkrDpnTestServiceVstupDataType : IkrPozadavekDataAbstractType {
  HX_SOAP_TYP
};
struct IkreDpnTestServiceType : IkreDpnPozadavekAbstractType {
  std::optional<::hx::eneschop::IkrDpnTestServiceVstupDataType> PozadavekData;
  std::optional<bool> OveritPodpis;
  std::optional<::hx::eneschop::Signature> Signature;
  HX_SOAP_TYP
};
struct IkreDpnTestService : IkreDpnTestServiceType {
  HX_SOAP_TYP
};
struct IkrDpnTestServiceVystupDataType : IkrOdpovedDataAbstractType {
  std::optional<QString> Vysledek;
  HX_SOAP_TYP
};
struct IkreDpnTestServiceOdpovedType : IkreDpnOdpovedAbstractType {
  std::optional<::hx::eneschop::IkrDpnTestServiceVystupDataType> OdpovedData;
  HX_SOAP_TYP
};
struct IkreDpnTestServiceOdpoved : IkreDpnTestServiceOdpovedType {
  HX_SOAP_TYP
};

/// The port type of `IkreDpnTestService`: one operation per request element, each with one argument.
class IkreDpnTestServicePortType_v1 {
public:
  static constexpr char kNs[] = "urn:cz:isvs:cssz:services:IkreDpnTestService:v1";
  static constexpr char kExterniNazev[] = "IkreDpnTestServicePortType-v1";
  /// The schema namespace of its messages, for the SOAP client of a call.
  static const ::hx::soap::TRozhrani &rozhrani();
  explicit IkreDpnTestServicePortType_v1(::hx::soap::TSoapKlient &klient) : m_klient(klient) {}

  ::hx::eneschop::IkreDpnTestServiceOdpoved IkreDpnTestService(
      const ::hx::eneschop::IkreDpnTestService &Parametry);

private:
  ::hx::soap::TSoapKlient &m_klient;
};

} // namespace hx::eneschop
