// The e-sick-leave ICPE management service: a care provider's ICPE registrations created, returned and invalidated.
#pragma once

#include "comm/services/HX_U_IkreDpnSpolecne_v1_API_1_14.h"
#include "platform/soap/klient.h"

namespace hx::eneschop {

/// The schema namespace of the requests and answers of `IkreDpnSpravaIcpe`.
inline constexpr char kNsSpravaIcpe[] = "urn:cz:isvs:cssz:schemas:IkreDpnSpravaIcpe:v1";


// Icpe is optional, while IcoPzs and KodSSZ are plain strings that the caller has to fill in. The
// struct itself does not check them, so an omitted one stays an empty string.
struct RegistraceIcpeType {
  std::optional<QString> Icpe;
  QString IcoPzs;
  std::optional<QString> IczPzs;
  std::optional<QString> NazevRegistrace;
  std::optional<QString> JmenoLekare;
  QString KodSSZ;
  std::optional<QDate> DatumRegistrace;
  std::optional<QDate> DatumUkonceniRegistrace;
  std::optional<::hx::eneschop::AdresaDpnType> Adresa;
  // Optional around the list, so an absent contact wrapper differs from an empty one. Odbornosti
  // below is a plain list and cannot make that distinction.
  std::optional<QList<QString>> TelefonniKontakt;
  std::optional<QList<QString>> EmailovyKontakt;
  QList<QString> Odbornosti;
  HX_SOAP_TYP
};
// Repeats the members of RegistraceIcpeType and adds hlavniIcpe, but does not derive from it. A
// field added to one has to be added to the other and to both wire tables, and converting between
// them goes member by member.
struct RegistraceIcpeVystupType {
  // Three states: an absent flag is not the same as false, and testing the optional asks only
  // whether it is present.
  std::optional<bool> hlavniIcpe;
  std::optional<QString> Icpe;
  QString IcoPzs;
  std::optional<QString> IczPzs;
  std::optional<QString> NazevRegistrace;
  std::optional<QString> JmenoLekare;
  QString KodSSZ;
  std::optional<QDate> DatumRegistrace;
  std::optional<QDate> DatumUkonceniRegistrace;
  std::optional<::hx::eneschop::AdresaDpnType> Adresa;
  std::optional<QList<QString>> TelefonniKontakt;
  std::optional<QList<QString>> EmailovyKontakt;
  QList<QString> Odbornosti;
  HX_SOAP_TYP
};
struct IkrDpnVytvorIcpeVstupDataType : IkrPozadavekDataAbstractType {
  std::optional<::hx::eneschop::RegistraceIcpeType> RegistraceIcpe;
  HX_SOAP_TYP
};
// IcoPzs is mandatory and Icpe only narrows the request, the reverse of the invalidation data
// below, which names a registration by Icpe alone.
struct IkrDpnVratIcpeVstupDataType : IkrPozadavekDataAbstractType {
  QString IcoPzs;
  std::optional<QString> Icpe;
  HX_SOAP_TYP
};
struct IkrDpnZneplatniIcpeVstupDataType : IkrPozadavekDataAbstractType {
  QString Icpe;
  HX_SOAP_TYP
};
// Vytvoreno and Modifikovano are separate optionals, so either, both or neither may be set. Read
// the value A or N, not just the presence.
struct IkrDpnVytvorIcpeVystupDataType : IkrOdpovedDataAbstractType {
  std::optional<QString> Icpe;
  std::optional<::hx::eneschop::simpleLSType> Vytvoreno;
  std::optional<::hx::eneschop::simpleLSType> Modifikovano;
  HX_SOAP_TYP
};
struct IkrDpnVratIcpeVystupDataType : IkrOdpovedDataAbstractType {
  QList<::hx::eneschop::RegistraceIcpeVystupType> RegistraceIcpe;
  HX_SOAP_TYP
};
// Not optional, and {} makes it A. A default-built object therefore already reads A, so use the
// value only from an answer whose OdpovedData is present.
struct IkrDpnZneplatniIcpeVystupDataType : IkrOdpovedDataAbstractType {
  ::hx::eneschop::simpleLSType Zneplatneno{};
  HX_SOAP_TYP
};
// Adds the operation's data to the common request frame. PozadavekData is optional and starts
// empty, so the caller has to create it before filling in its fields.
struct IkreDpnVytvorIcpeType : IkreDpnPozadavekAbstractType {
  std::optional<::hx::eneschop::IkrDpnVytvorIcpeVstupDataType> PozadavekData;
  HX_SOAP_TYP
};
// The type to pass to the operation of the same name. It adds no members; its own wire table gives
// the name of the request element.
struct IkreDpnVytvorIcpe : IkreDpnVytvorIcpeType {
  HX_SOAP_TYP
};
struct IkreDpnVytvorIcpeOdpovedType : IkreDpnOdpovedAbstractType {
  std::optional<::hx::eneschop::IkrDpnVytvorIcpeVystupDataType> OdpovedData;
  HX_SOAP_TYP
};
struct IkreDpnVytvorIcpeOdpoved : IkreDpnVytvorIcpeOdpovedType {
  HX_SOAP_TYP
};
struct IkreDpnVratIcpeType : IkreDpnPozadavekAbstractType {
  std::optional<::hx::eneschop::IkrDpnVratIcpeVstupDataType> PozadavekData;
  HX_SOAP_TYP
};
struct IkreDpnVratIcpe : IkreDpnVratIcpeType {
  HX_SOAP_TYP
};
struct IkreDpnVratIcpeOdpovedType : IkreDpnOdpovedAbstractType {
  std::optional<::hx::eneschop::IkrDpnVratIcpeVystupDataType> OdpovedData;
  HX_SOAP_TYP
};
struct IkreDpnVratIcpeOdpoved : IkreDpnVratIcpeOdpovedType {
  HX_SOAP_TYP
};
struct IkreDpnZneplatniIcpeType : IkreDpnPozadavekAbstractType {
  std::optional<::hx::eneschop::IkrDpnZneplatniIcpeVstupDataType> PozadavekData;
  HX_SOAP_TYP
};
struct IkreDpnZneplatniIcpe : IkreDpnZneplatniIcpeType {
  HX_SOAP_TYP
};
struct IkreDpnZneplatniIcpeOdpovedType : IkreDpnOdpovedAbstractType {
  std::optional<::hx::eneschop::IkrDpnZneplatniIcpeVystupDataType> OdpovedData;
  HX_SOAP_TYP
};
struct IkreDpnZneplatniIcpeOdpoved : IkreDpnZneplatniIcpeOdpovedType {
  HX_SOAP_TYP
};

/// The port type of `IkreDpnSpravaIcpe`: one operation per request element, each with one argument.
class IkreDpnSpravaIcpePortType_v1 {
public:
  // This is the service's namespace, with "services" in it, whereas kNsSpravaIcpe has "schemas".
  // Swapping them compiles but puts the messages in the wrong namespace.
  static constexpr char kNs[] = "urn:cz:isvs:cssz:services:IkreDpnSpravaIcpe:v1";
  // Kept as text because the hyphen cannot be part of the class name, which has an underscore
  // there.
  static constexpr char kExterniNazev[] = "IkreDpnSpravaIcpePortType-v1";
  /// The schema namespace of its messages, for the SOAP client of a call.
  static const ::hx::soap::TRozhrani &rozhrani();
  // Only a reference to the client is kept, so the client has to outlive this object. Several port
  // types may share one client.
  explicit IkreDpnSpravaIcpePortType_v1(::hx::soap::TSoapKlient &klient) : m_klient(klient) {}

  ::hx::eneschop::IkreDpnVytvorIcpeOdpoved IkreDpnVytvorIcpe(
      const ::hx::eneschop::IkreDpnVytvorIcpe &Parametry);
  ::hx::eneschop::IkreDpnVratIcpeOdpoved IkreDpnVratIcpe(
      const ::hx::eneschop::IkreDpnVratIcpe &Parametry);
  ::hx::eneschop::IkreDpnZneplatniIcpeOdpoved IkreDpnZneplatniIcpe(
      const ::hx::eneschop::IkreDpnZneplatniIcpe &Parametry);

private:
  ::hx::soap::TSoapKlient &m_klient;
};

} // namespace hx::eneschop
