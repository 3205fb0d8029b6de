// The e-sick-leave service of an insured person's unfinished incapacities, by birth number or decision number.
#pragma once

#include "comm/services/HX_U_IkreDpnSpolecne_v1_API_1_14.h"
#include "platform/soap/klient.h"

namespace hx::eneschop {

/// The schema namespace of the requests and answers of `IkreDpnVratNeukonceneDpn`.
inline constexpr char kNsVratNeukonceneDpn[] = "urn:cz:isvs:cssz:schemas:IkreDpnVratNeukonceneDpn:v1";


struct DpnType {
  QString CisloRozhodnuti;
  ::hx::eneschop::simpleLSType SPripadem{};
  ::hx::eneschop::simpleLSType AktivniIcpe{};
  std::optional<::hx::eneschop::PojistenecDpnType> PojistenecDpn;
  HX_SOAP_TYP
};
struct IkrDpnVratNeukonceneDpnDleRcVstupDataType : IkrPozadavekDataAbstractType {
  QString Icpe;
  QString RodneCislo;
  HX_SOAP_TYP
};
struct IkreDpnVratNeukonceneDpnDleRcType : IkreDpnPozadavekAbstractType {
  std::optional<::hx::eneschop::IkrDpnVratNeukonceneDpnDleRcVstupDataType> PozadavekData;
  HX_SOAP_TYP
};
struct IkreDpnVratNeukonceneDpnDleRc : IkreDpnVratNeukonceneDpnDleRcType {
  HX_SOAP_TYP
};
struct IkrDpnVratNeukonceneDpnVystupDataType : IkrOdpovedDataAbstractType {
  QList<::hx::eneschop::DpnType> Dpn;
  HX_SOAP_TYP
};
struct IkreDpnVratNeukonceneDpnOdpovedType : IkreDpnOdpovedAbstractType {
  std::optional<::hx::eneschop::IkrDpnVratNeukonceneDpnVystupDataType> OdpovedData;
  HX_SOAP_TYP
};
struct IkreDpnVratNeukonceneDpnOdpoved : IkreDpnVratNeukonceneDpnOdpovedType {
  HX_SOAP_TYP
};
struct IkrDpnVratNeukonceneDpnDleCislaRozhodnutiVstupDataType : IkrPozadavekDataAbstractType {
  QString Icpe;
  QString CisloRozhodnuti;
  HX_SOAP_TYP
};
struct IkreDpnVratNeukonceneDpnDleCislaRozhodnutiType : IkreDpnPozadavekAbstractType {
  std::optional<::hx::eneschop::IkrDpnVratNeukonceneDpnDleCislaRozhodnutiVstupDataType> PozadavekData;
  HX_SOAP_TYP
};
struct IkreDpnVratNeukonceneDpnDleCislaRozhodnuti : IkreDpnVratNeukonceneDpnDleCislaRozhodnutiType {
  HX_SOAP_TYP
};

/// The port type of `IkreDpnVratNeukonceneDpn`: one operation per request element, each with one argument.
class IkreDpnVratNeukonceneDpnPortType_v1 {
public:
  static constexpr char kNs[] = "urn:cz:isvs:cssz:services:IkreDpnVratNeukonceneDpn:v1";
  static constexpr char kExterniNazev[] = "IkreDpnVratNeukonceneDpnPortType-v1";
  /// The schema namespace of its messages, for the SOAP client of a call.
  static const ::hx::soap::TRozhrani &rozhrani();
  explicit IkreDpnVratNeukonceneDpnPortType_v1(::hx::soap::TSoapKlient &klient) : m_klient(klient) {}

  ::hx::eneschop::IkreDpnVratNeukonceneDpnOdpoved IkreDpnVratNeukonceneDpnDleRc(
      const ::hx::eneschop::IkreDpnVratNeukonceneDpnDleRc &Parametry);
  ::hx::eneschop::IkreDpnVratNeukonceneDpnOdpoved IkreDpnVratNeukonceneDpnDleCislaRozhodnuti(
      const ::hx::eneschop::IkreDpnVratNeukonceneDpnDleCislaRozhodnuti &Parametry);

private:
  ::hx::soap::TSoapKlient &m_klient;
};

} // namespace hx::eneschop
