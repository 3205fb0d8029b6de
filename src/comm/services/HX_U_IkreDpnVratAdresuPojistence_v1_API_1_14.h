// The e-sick-leave service of an insured person's addresses: the person as the administration knows them and the
// addresses registered for them.
#pragma once

#include "comm/services/HX_U_IkreDpnSpolecne_v1_API_1_14.h"
#include "platform/soap/klient.h"

namespace hx::eneschop {

/// The schema namespace of the requests and answers of `IkreDpnVratAdresuPojistence`.
inline constexpr char kNsVratAdresuPojistence[] = "urn:cz:isvs:cssz:schemas:IkreDpnVratAdresuPojistence:v1";


struct IkrDpnVratAdresuPojistenceVstupDataType : IkrPozadavekDataAbstractType {
  QString RodneCislo;
  HX_SOAP_TYP
};
struct IkreDpnVratAdresuPojistenceType : IkreDpnPozadavekAbstractType {
  std::optional<::hx::eneschop::IkrDpnVratAdresuPojistenceVstupDataType> PozadavekData;
  HX_SOAP_TYP
};
struct IkreDpnVratAdresuPojistence : IkreDpnVratAdresuPojistenceType {
  HX_SOAP_TYP
};
struct IkrDpnVratAdresuPojistenceVystupDataType : IkrOdpovedDataAbstractType {
  std::optional<::hx::eneschop::InfoOPojistenciDpnType> Pojistenec;
  QList<::hx::eneschop::AdresaUplnaType> Adresa;
  HX_SOAP_TYP
};
struct IkreDpnVratAdresuPojistenceOdpovedType : IkreDpnOdpovedAbstractType {
  std::optional<::hx::eneschop::IkrDpnVratAdresuPojistenceVystupDataType> OdpovedData;
  HX_SOAP_TYP
};
struct IkreDpnVratAdresuPojistenceOdpoved : IkreDpnVratAdresuPojistenceOdpovedType {
  HX_SOAP_TYP
};

/// The port type of `IkreDpnVratAdresuPojistence`: one operation per request element, each with one argument.
class IkreDpnVratAdresuPojistencePortType_v1 {
public:
  static constexpr char kNs[] = "urn:cz:isvs:cssz:services:IkreDpnVratAdresuPojistence:v1";
  static constexpr char kExterniNazev[] = "IkreDpnVratAdresuPojistencePortType-v1";
  /// The schema namespace of its messages, for the SOAP client of a call.
  static const ::hx::soap::TRozhrani &rozhrani();
  explicit IkreDpnVratAdresuPojistencePortType_v1(::hx::soap::TSoapKlient &klient) : m_klient(klient) {}

  ::hx::eneschop::IkreDpnVratAdresuPojistenceOdpoved IkreDpnVratAdresuPojistence(
      const ::hx::eneschop::IkreDpnVratAdresuPojistence &Parametry);

private:
  ::hx::soap::TSoapKlient &m_klient;
};

} // namespace hx::eneschop
