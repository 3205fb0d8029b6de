// The e-sick-leave case lists: the doctor's own cases by ICPE or birth number, one case by decision number, and
// other doctors' cases.
#pragma once

#include "comm/services/HX_U_IkreDpnSpolecne_v1_API_1_14.h"
#include "platform/soap/klient.h"

namespace hx::eneschop {

/// The schema namespace of the requests and answers of `IkreDpnVratPripady`.
inline constexpr char kNsVratPripady[] = "urn:cz:isvs:cssz:schemas:IkreDpnVratPripady:v1";


// One case as the answers list it. The std::optional members can be told apart as absent or
// present; the plain QString members cannot, so an element left out and an empty one both read as
// an empty string.
struct PripadDpnType {
  QString CisloRozhodnuti;
  QString Icpe;
  std::optional<QString> NazevPzs;
  QString JmenoLekare;
  std::optional<QString> RodneCislo;
  QString Jmeno;
  QString Prijmeni;
  // The three dates are optional on their own, so code must test each before using it: a case that
  // has not ended can come with no DatumUkonceni.
  std::optional<QDate> DatumVystaveni;
  std::optional<QDate> DatumPotvrzeniTrvani;
  std::optional<QDate> DatumUkonceni;
  QString StavPripadu;
  HX_SOAP_TYP
};
// Request data of the search by workplace. An unset BezPodani is a third state beside true and
// false, so leaving it out is not the same as setting false.
struct IkrDpnVratPripadyDleIcpeVstupDataType : IkrPozadavekDataAbstractType {
  QString Icpe;
  std::optional<bool> BezPodani;
  std::optional<::hx::eneschop::StrankovaniType> Strankovani;
  HX_SOAP_TYP
};
// Wraps the data in the common request type. PozadavekData starts out unset, so a caller has to
// fill it before the call.
struct IkreDpnVratPripadyDleIcpeType : IkreDpnPozadavekAbstractType {
  std::optional<::hx::eneschop::IkrDpnVratPripadyDleIcpeVstupDataType> PozadavekData;
  HX_SOAP_TYP
};
// Adds no member; it exists as a type of its own so that the wire table can give the request
// element its own name.
struct IkreDpnVratPripadyDleIcpe : IkreDpnVratPripadyDleIcpeType {
  HX_SOAP_TYP
};
// Answer data shared by all five operations, which is why one conversion of PripadDpn serves every
// search.
struct IkrDpnVratPripadyVystupDataType : IkrOdpovedDataAbstractType {
  // A separate value from the length of PripadDpn: with paging, the list may hold only one page of
  // the records counted here.
  std::optional<::hx::soap::TDecimal> CelkovyPocetZaznamu;
  QList<::hx::eneschop::PripadDpnType> PripadDpn;
  HX_SOAP_TYP
};
// OdpovedData is optional, so an answer can arrive without any data; check it before reaching for
// the case list.
struct IkreDpnVratPripadyOdpovedType : IkreDpnOdpovedAbstractType {
  std::optional<::hx::eneschop::IkrDpnVratPripadyVystupDataType> OdpovedData;
  HX_SOAP_TYP
};
struct IkreDpnVratPripadyOdpoved : IkreDpnVratPripadyOdpovedType {
  HX_SOAP_TYP
};
struct IkrDpnVratPripadyDleRcVstupDataType : IkrPozadavekDataAbstractType {
  QString Icpe;
  std::optional<bool> BezPodani;
  QString RodneCislo;
  std::optional<::hx::eneschop::StrankovaniType> Strankovani;
  HX_SOAP_TYP
};
struct IkreDpnVratPripadyDleRcType : IkreDpnPozadavekAbstractType {
  std::optional<::hx::eneschop::IkrDpnVratPripadyDleRcVstupDataType> PozadavekData;
  HX_SOAP_TYP
};
struct IkreDpnVratPripadyDleRc : IkreDpnVratPripadyDleRcType {
  HX_SOAP_TYP
};
// Request data for other doctors' cases of one person. It takes NeukoncenyPripad rather than
// BezPodani, and both identifying strings are plain members.
struct IkrDpnVratCiziPripadyDleRcVstupDataType : IkrPozadavekDataAbstractType {
  QString Icpe;
  QString RodneCislo;
  std::optional<bool> NeukoncenyPripad;
  std::optional<::hx::eneschop::StrankovaniType> Strankovani;
  HX_SOAP_TYP
};
struct IkreDpnVratCiziPripadyDleRcType : IkreDpnPozadavekAbstractType {
  std::optional<::hx::eneschop::IkrDpnVratCiziPripadyDleRcVstupDataType> PozadavekData;
  HX_SOAP_TYP
};
struct IkreDpnVratCiziPripadyDleRc : IkreDpnVratCiziPripadyDleRcType {
  HX_SOAP_TYP
};
// Request data for a single decision number, hence no Strankovani member.
struct IkrDpnVratPripadDleCislaRozhodnutiVstupDataType : IkrPozadavekDataAbstractType {
  QString Icpe;
  QString CisloRozhodnuti;
  std::optional<bool> BezPodani;
  HX_SOAP_TYP
};
struct IkreDpnVratPripadDleCislaRozhodnutiType : IkreDpnPozadavekAbstractType {
  std::optional<::hx::eneschop::IkrDpnVratPripadDleCislaRozhodnutiVstupDataType> PozadavekData;
  HX_SOAP_TYP
};
struct IkreDpnVratPripadDleCislaRozhodnuti : IkreDpnVratPripadDleCislaRozhodnutiType {
  HX_SOAP_TYP
};
struct IkrDpnVratCiziPripadDleCislaRozhodnutiVstupDataType : IkrPozadavekDataAbstractType {
  QString Icpe;
  QString CisloRozhodnuti;
  std::optional<bool> NeukoncenyPripad;
  HX_SOAP_TYP
};
struct IkreDpnVratCiziPripadDleCislaRozhodnutiType : IkreDpnPozadavekAbstractType {
  std::optional<::hx::eneschop::IkrDpnVratCiziPripadDleCislaRozhodnutiVstupDataType> PozadavekData;
  HX_SOAP_TYP
};
struct IkreDpnVratCiziPripadDleCislaRozhodnuti : IkreDpnVratCiziPripadDleCislaRozhodnutiType {
  HX_SOAP_TYP
};

/// The port type of `IkreDpnVratPripady`: one operation per request element, each with one argument.
class IkreDpnVratPripadyPortType_v1 {
public:
  // The namespace of the service itself, with "services" in the URN where kNsVratPripady has
  // "schemas"; the two must not be swapped.
  static constexpr char kNs[] = "urn:cz:isvs:cssz:services:IkreDpnVratPripady:v1";
  static constexpr char kExterniNazev[] = "IkreDpnVratPripadyPortType-v1";
  /// The schema namespace of its messages, for the SOAP client of a call.
  static const ::hx::soap::TRozhrani &rozhrani();
  // Keeps a reference to the client and does not own it, so the client has to outlive this object.
  explicit IkreDpnVratPripadyPortType_v1(::hx::soap::TSoapKlient &klient) : m_klient(klient) {}

  ::hx::eneschop::IkreDpnVratPripadyOdpoved IkreDpnVratPripadyDleIcpe(
      const ::hx::eneschop::IkreDpnVratPripadyDleIcpe &Parametry);
  ::hx::eneschop::IkreDpnVratPripadyOdpoved IkreDpnVratPripadyDleRc(
      const ::hx::eneschop::IkreDpnVratPripadyDleRc &Parametry);
  ::hx::eneschop::IkreDpnVratPripadyOdpoved IkreDpnVratCiziPripadyDleRc(
      const ::hx::eneschop::IkreDpnVratCiziPripadyDleRc &Parametry);
  ::hx::eneschop::IkreDpnVratPripadyOdpoved IkreDpnVratPripadDleCislaRozhodnuti(
      const ::hx::eneschop::IkreDpnVratPripadDleCislaRozhodnuti &Parametry);
  ::hx::eneschop::IkreDpnVratPripadyOdpoved IkreDpnVratCiziPripadDleCislaRozhodnuti(
      const ::hx::eneschop::IkreDpnVratCiziPripadDleCislaRozhodnuti &Parametry);

private:
  ::hx::soap::TSoapKlient &m_klient;
};

} // namespace hx::eneschop
