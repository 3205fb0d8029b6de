// The e-sick-leave service of an insured person's employers: each employment with its employer and address.
#pragma once

#include "comm/services/HX_U_IkreDpnSpolecne_v1_API_1_14.h"
#include "platform/soap/klient.h"

namespace hx::eneschop {

/// The schema namespace of the requests and answers of `IkreDpnVratZamestnavatelePojistence`.
inline constexpr char kNsVratZamestnavatelePojistence[] = "urn:cz:isvs:cssz:schemas:IkreDpnVratZamestnavatelePojistence:v1";


struct ZamestnaniDpnType {
  std::optional<QDate> ZacatekVztahu;
  std::optional<QDate> KonecVztahu;
  QString NazevDruhuCinnosti;
  std::optional<::hx::soap::TDecimal> IdZamestnani;
  HX_SOAP_TYP
};
struct ZamestnavatelDpnType {
  std::optional<QString> IdentifikacniCisloOrganizace;
  QString NazevZamestnavatele;
  QString VariabilniSymbol;
  HX_SOAP_TYP
};
struct ZamestnaniZamestnavatelemDpnType {
  std::optional<::hx::eneschop::ZamestnaniDpnType> Zamestnani;
  std::optional<::hx::eneschop::ZamestnavatelDpnType> Zamestnavatel;
  std::optional<::hx::eneschop::AdresaUplnaType> AdresaUplna;
  HX_SOAP_TYP
};
struct IkrDpnVratZamestnavatelePojistenceVstupDataType : IkrPozadavekDataAbstractType {
  QString RodneCislo;
  HX_SOAP_TYP
};
struct IkreDpnVratZamestnavatelePojistenceType : IkreDpnPozadavekAbstractType {
  std::optional<::hx::eneschop::IkrDpnVratZamestnavatelePojistenceVstupDataType> PozadavekData;
  HX_SOAP_TYP
};
struct IkreDpnVratZamestnavatelePojistence : IkreDpnVratZamestnavatelePojistenceType {
  HX_SOAP_TYP
};
struct IkrDpnVratZamestnavatelePojistenceVystupDataType : IkrOdpovedDataAbstractType {
  QList<::hx::eneschop::ZamestnaniZamestnavatelemDpnType> ZamestnaniZamestnavatelem;
  HX_SOAP_TYP
};
struct IkreDpnVratZamestnavatelePojistenceOdpovedType : IkreDpnOdpovedAbstractType {
  std::optional<::hx::eneschop::IkrDpnVratZamestnavatelePojistenceVystupDataType> OdpovedData;
  HX_SOAP_TYP
};
struct IkreDpnVratZamestnavatelePojistenceOdpoved : IkreDpnVratZamestnavatelePojistenceOdpovedType {
  HX_SOAP_TYP
};

/// The port type of `IkreDpnVratZamestnavatelePojistence`: one operation per request element, each with one argument.
class IkreDpnVratZamestnavatelePojistencePortType_v1 {
public:
  static constexpr char kNs[] = "urn:cz:isvs:cssz:services:IkreDpnVratZamestnavatelePojistence:v1";
  static constexpr char kExterniNazev[] = "IkreDpnVratZamestnavatelePojistencePortType-v1";
  /// The schema namespace of its messages, for the SOAP client of a call.
  static const ::hx::soap::TRozhrani &rozhrani();
  explicit IkreDpnVratZamestnavatelePojistencePortType_v1(::hx::soap::TSoapKlient &klient) : m_klient(klient) {}

  ::hx::eneschop::IkreDpnVratZamestnavatelePojistenceOdpoved IkreDpnVratZamestnavatelePojistence(
      const ::hx::eneschop::IkreDpnVratZamestnavatelePojistence &Parametry);

private:
  ::hx::soap::TSoapKlient &m_klient;
};

} // namespace hx::eneschop
