// The e-sick-leave notifications about a practice's cases and their confirmation.
#pragma once

#include "comm/services/HX_U_IkreDpnSpolecne_v1_API_1_14.h"
#include "platform/soap/klient.h"

namespace hx::eneschop {

/// The schema namespace of the requests and answers of `IkreDpnNotifikace`.
inline constexpr char kNsNotifikace[] = "urn:cz:isvs:cssz:schemas:IkreDpnNotifikace:v1";


// Tells of a new state of one submission. The two QString fields have no "absent" state, so a
// missing value can't be told from an empty one there, while an empty optional marks Poznamka or
// CasZmeny as not given.
struct ZmenaStavuPodaniType {
  QString IdPodani;
  QString StavPodani;
  std::optional<QString> Poznamka;
  std::optional<QDateTime> CasZmeny;
  HX_SOAP_TYP
};
struct ZmenaUdajuPripaduType {
  QString NazevAtributu;
  // A change may come without an old value, for example when an attribute is filled for the first
  // time; the new value has no such state.
  std::optional<QString> HodnotaPuvodni;
  QString HodnotaNova;
  std::optional<QDateTime> CasZmeny;
  HX_SOAP_TYP
};
struct ZmenaPrevzetiType {
  std::optional<::hx::eneschop::LekarType> LekarVystavil;
  std::optional<QDateTime> CasZmeny;
  HX_SOAP_TYP
};
struct VznikPripaduType {
  std::optional<QDateTime> CasVzniku;
  HX_SOAP_TYP
};
// One notification has a separate slot for each kind of event, so a reader tests which of them are
// filled instead of looking at a type code.
struct NotifikaceDpnType {
  std::optional<::hx::soap::TDecimal> NotifikaceId;
  QString CisloRozhodnuti;
  std::optional<::hx::eneschop::ZmenaStavuPodaniType> ZmenaStavuPodani;
  // The only repeated part: several attribute changes can come in one notification, and no change
  // is an empty list, not an empty optional.
  QList<::hx::eneschop::ZmenaUdajuPripaduType> ZmenaPripadu;
  std::optional<::hx::eneschop::ZmenaPrevzetiType> ZmenaPrevzeti;
  std::optional<::hx::eneschop::VznikPripaduType> VznikPripadu;
  HX_SOAP_TYP
};
struct IkrDpnVratNotifikaceVstupDataType : IkrPozadavekDataAbstractType {
  QString Icpe;
  std::optional<::hx::eneschop::StrankovaniType> Strankovani;
  HX_SOAP_TYP
};
struct IkreDpnVratNotifikaceType : IkreDpnPozadavekAbstractType {
  std::optional<::hx::eneschop::IkrDpnVratNotifikaceVstupDataType> PozadavekData;
  HX_SOAP_TYP
};
struct IkreDpnVratNotifikace : IkreDpnVratNotifikaceType {
  HX_SOAP_TYP
};
struct IkrDpnVratNotifikaceVystupDataType : IkrOdpovedDataAbstractType {
  // Held apart from the list, so it need not equal Notifikace.size() when the request asked for
  // paging through Strankovani.
  std::optional<::hx::soap::TDecimal> CelkovyPocetZaznamu;
  QList<::hx::eneschop::NotifikaceDpnType> Notifikace;
  HX_SOAP_TYP
};
struct IkreDpnVratNotifikaceOdpovedType : IkreDpnOdpovedAbstractType {
  std::optional<::hx::eneschop::IkrDpnVratNotifikaceVystupDataType> OdpovedData;
  HX_SOAP_TYP
};
struct IkreDpnVratNotifikaceOdpoved : IkreDpnVratNotifikaceOdpovedType {
  HX_SOAP_TYP
};
struct IkrDpnPotvrdNotifikaceVstupDataType : IkrPozadavekDataAbstractType {
  QString Icpe;
  // Takes plain decimals, while NotifikaceDpnType holds its id as an optional: check that it is
  // set before adding it here.
  QList<::hx::soap::TDecimal> NotifikaceId;
  HX_SOAP_TYP
};
struct IkreDpnPotvrdNotifikaceType : IkreDpnPozadavekAbstractType {
  std::optional<::hx::eneschop::IkrDpnPotvrdNotifikaceVstupDataType> PozadavekData;
  HX_SOAP_TYP
};
struct IkreDpnPotvrdNotifikace : IkreDpnPotvrdNotifikaceType {
  HX_SOAP_TYP
};
struct IkrDpnPotvrdNotifikaceVystupDataType : IkrOdpovedDataAbstractType {
  HX_SOAP_TYP
};
// Unlike the answer to the fetch, this one has no OdpovedData.
struct IkreDpnPotvrdNotifikaceOdpovedType : IkreDpnOdpovedAbstractType {
  HX_SOAP_TYP
};
struct IkreDpnPotvrdNotifikaceOdpoved : IkreDpnPotvrdNotifikaceOdpovedType {
  HX_SOAP_TYP
};

/// The port type of `IkreDpnNotifikace`: one operation per request element, each with one argument.
class IkreDpnNotifikacePortType_v1 {
public:
  // Differs from kNsNotifikace in the "services" segment; rozhrani() uses the "schemas" one.
  static constexpr char kNs[] = "urn:cz:isvs:cssz:services:IkreDpnNotifikace:v1";
  static constexpr char kExterniNazev[] = "IkreDpnNotifikacePortType-v1";
  /// The schema namespace of its messages, for the SOAP client of a call.
  static const ::hx::soap::TRozhrani &rozhrani();
  // Keeps only a reference, so the client must outlive this object. Making the object sends
  // nothing.
  explicit IkreDpnNotifikacePortType_v1(::hx::soap::TSoapKlient &klient) : m_klient(klient) {}

  ::hx::eneschop::IkreDpnVratNotifikaceOdpoved IkreDpnVratNotifikace(
      const ::hx::eneschop::IkreDpnVratNotifikace &Parametry);
  ::hx::eneschop::IkreDpnPotvrdNotifikaceOdpoved IkreDpnPotvrdNotifikace(
      const ::hx::eneschop::IkreDpnPotvrdNotifikace &Parametry);

private:
  ::hx::soap::TSoapKlient &m_klient;
};

} // namespace hx::eneschop
