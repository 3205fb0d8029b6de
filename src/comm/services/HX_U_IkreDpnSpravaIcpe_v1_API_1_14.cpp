// The wire tables of the types of this binding.
#include "comm/services/HX_U_IkreDpnSpravaIcpe_v1_API_1_14.h"

namespace hx::eneschop {

// Each row ties a member of the struct, S, to its name in the XML, in the struct's order; a new
// member needs a row as well. The argument after the namespace is the base whose members come
// first, or void for none. A row with obaleny has two names, for a list inside a wrapper: two
// phone numbers give one TelefonniKontakt with two Telefon elements. The registration types use
// kNsZpravy, while the requests and answers around them use kNsSpravaIcpe, and hlavniIcpe is an
// attribute with a namespace of its own.
HX_SOAP_TABULKA_NS(RegistraceIcpeType, "RegistraceIcpeType", kNsZpravy, void,
    ::hx::soap::clen<&S::Icpe>("Icpe"),
    ::hx::soap::clen<&S::IcoPzs>("IcoPzs"),
    ::hx::soap::clen<&S::IczPzs>("IczPzs"),
    ::hx::soap::clen<&S::NazevRegistrace>("NazevRegistrace"),
    ::hx::soap::clen<&S::JmenoLekare>("JmenoLekare"),
    ::hx::soap::clen<&S::KodSSZ>("KodSSZ"),
    ::hx::soap::clen<&S::DatumRegistrace>("DatumRegistrace"),
    ::hx::soap::clen<&S::DatumUkonceniRegistrace>("DatumUkonceniRegistrace"),
    ::hx::soap::clen<&S::Adresa>("Adresa"),
    ::hx::soap::obaleny<&S::TelefonniKontakt>("TelefonniKontakt", "Telefon"),
    ::hx::soap::obaleny<&S::EmailovyKontakt>("EmailovyKontakt", "Email"),
    ::hx::soap::obaleny<&S::Odbornosti>("Odbornosti", "TypOdbornosti"))

HX_SOAP_TABULKA_NS(RegistraceIcpeVystupType, "RegistraceIcpeVystupType", kNsZpravy, void,
    ::hx::soap::atribut<&S::hlavniIcpe>("hlavniIcpe", kNsZakladniTypy),
    ::hx::soap::clen<&S::Icpe>("Icpe"),
    ::hx::soap::clen<&S::IcoPzs>("IcoPzs"),
    ::hx::soap::clen<&S::IczPzs>("IczPzs"),
    ::hx::soap::clen<&S::NazevRegistrace>("NazevRegistrace"),
    ::hx::soap::clen<&S::JmenoLekare>("JmenoLekare"),
    ::hx::soap::clen<&S::KodSSZ>("KodSSZ"),
    ::hx::soap::clen<&S::DatumRegistrace>("DatumRegistrace"),
    ::hx::soap::clen<&S::DatumUkonceniRegistrace>("DatumUkonceniRegistrace"),
    ::hx::soap::clen<&S::Adresa>("Adresa"),
    ::hx::soap::obaleny<&S::TelefonniKontakt>("TelefonniKontakt", "Telefon"),
    ::hx::soap::obaleny<&S::EmailovyKontakt>("EmailovyKontakt", "Email"),
    ::hx::soap::obaleny<&S::Odbornosti>("Odbornosti", "TypOdbornosti"))

HX_SOAP_TABULKA_NS(IkrDpnVytvorIcpeVstupDataType, "IkrDpnVytvorIcpeVstupDataType",
    kNsSpravaIcpe, IkrPozadavekDataAbstractType,
    ::hx::soap::clen<&S::RegistraceIcpe>("RegistraceIcpe"))

HX_SOAP_TABULKA_NS(IkrDpnVratIcpeVstupDataType, "IkrDpnVratIcpeVstupDataType",
    kNsSpravaIcpe, IkrPozadavekDataAbstractType,
    ::hx::soap::clen<&S::IcoPzs>("IcoPzs"),
    ::hx::soap::clen<&S::Icpe>("Icpe"))

HX_SOAP_TABULKA_NS(IkrDpnZneplatniIcpeVstupDataType, "IkrDpnZneplatniIcpeVstupDataType",
    kNsSpravaIcpe, IkrPozadavekDataAbstractType,
    ::hx::soap::clen<&S::Icpe>("Icpe"))

HX_SOAP_TABULKA_NS(IkrDpnVytvorIcpeVystupDataType, "IkrDpnVytvorIcpeVystupDataType",
    kNsSpravaIcpe, IkrOdpovedDataAbstractType,
    ::hx::soap::clen<&S::Icpe>("Icpe"),
    ::hx::soap::clen<&S::Vytvoreno>("Vytvoreno"),
    ::hx::soap::clen<&S::Modifikovano>("Modifikovano"))

HX_SOAP_TABULKA_NS(IkrDpnVratIcpeVystupDataType, "IkrDpnVratIcpeVystupDataType",
    kNsSpravaIcpe, IkrOdpovedDataAbstractType,
    ::hx::soap::clen<&S::RegistraceIcpe>("RegistraceIcpe"))

HX_SOAP_TABULKA_NS(IkrDpnZneplatniIcpeVystupDataType, "IkrDpnZneplatniIcpeVystupDataType",
    kNsSpravaIcpe, IkrOdpovedDataAbstractType,
    ::hx::soap::clen<&S::Zneplatneno>("Zneplatneno"))

HX_SOAP_TABULKA_NS(IkreDpnVytvorIcpeType, "IkreDpnVytvorIcpeType", kNsSpravaIcpe, IkreDpnPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekData>("PozadavekData"))

HX_SOAP_TABULKA_NS(IkreDpnVytvorIcpe, "IkreDpnVytvorIcpe", kNsSpravaIcpe, IkreDpnVytvorIcpeType)

HX_SOAP_TABULKA_NS(IkreDpnVytvorIcpeOdpovedType, "IkreDpnVytvorIcpeOdpovedType",
    kNsSpravaIcpe, IkreDpnOdpovedAbstractType,
    ::hx::soap::clen<&S::OdpovedData>("OdpovedData"))

HX_SOAP_TABULKA_NS(IkreDpnVytvorIcpeOdpoved, "IkreDpnVytvorIcpeOdpoved", kNsSpravaIcpe, IkreDpnVytvorIcpeOdpovedType)

HX_SOAP_TABULKA_NS(IkreDpnVratIcpeType, "IkreDpnVratIcpeType", kNsSpravaIcpe, IkreDpnPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekData>("PozadavekData"))

HX_SOAP_TABULKA_NS(IkreDpnVratIcpe, "IkreDpnVratIcpe", kNsSpravaIcpe, IkreDpnVratIcpeType)

HX_SOAP_TABULKA_NS(IkreDpnVratIcpeOdpovedType, "IkreDpnVratIcpeOdpovedType",
    kNsSpravaIcpe, IkreDpnOdpovedAbstractType,
    ::hx::soap::clen<&S::OdpovedData>("OdpovedData"))

HX_SOAP_TABULKA_NS(IkreDpnVratIcpeOdpoved, "IkreDpnVratIcpeOdpoved", kNsSpravaIcpe, IkreDpnVratIcpeOdpovedType)

HX_SOAP_TABULKA_NS(IkreDpnZneplatniIcpeType, "IkreDpnZneplatniIcpeType", kNsSpravaIcpe, IkreDpnPozadavekAbstractType,
    ::hx::soap::clen<&S::PozadavekData>("PozadavekData"))

HX_SOAP_TABULKA_NS(IkreDpnZneplatniIcpe, "IkreDpnZneplatniIcpe", kNsSpravaIcpe, IkreDpnZneplatniIcpeType)

HX_SOAP_TABULKA_NS(IkreDpnZneplatniIcpeOdpovedType, "IkreDpnZneplatniIcpeOdpovedType",
    kNsSpravaIcpe, IkreDpnOdpovedAbstractType,
    ::hx::soap::clen<&S::OdpovedData>("OdpovedData"))

HX_SOAP_TABULKA_NS(IkreDpnZneplatniIcpeOdpoved, "IkreDpnZneplatniIcpeOdpoved",
    kNsSpravaIcpe, IkreDpnZneplatniIcpeOdpovedType)

const ::hx::soap::TRozhrani &IkreDpnSpravaIcpePortType_v1::rozhrani() {
  // A local static is built on the first call, once even if several threads arrive together, and
  // lives until the program ends. That is why the method can return a reference. It takes the
  // schema namespace kNsSpravaIcpe, not the class's kNs, because the messages are written in the
  // former.
  static const ::hx::soap::TRozhrani r{kNsSpravaIcpe};
  return r;
}

// Like the other two operations, it keeps no state and hands the request to the shared client,
// returning the parsed answer by value. The parameter's type needs its full path: within the
// class's scope the bare name IkreDpnVytvorIcpe means this method, not the request struct. The
// answer's name has no such clash and stays short.
IkreDpnVytvorIcpeOdpoved IkreDpnSpravaIcpePortType_v1::IkreDpnVytvorIcpe(
    const ::hx::eneschop::IkreDpnVytvorIcpe &Parametry) {
  // The first template argument is the request type and the second the answer type. The string is
  // the operation's name and equals the request's name in its wire table. The compiler does not
  // check the string against the types, so change them together.
  return m_klient.Volej<::hx::eneschop::IkreDpnVytvorIcpe, IkreDpnVytvorIcpeOdpoved>(
      QStringLiteral("IkreDpnVytvorIcpe"), Parametry);
}

// Takes IcoPzs and, if wanted, one Icpe in PozadavekData. The registrations come back as a list
// inside the optional OdpovedData, so a caller tests OdpovedData first and then allows for an
// empty list.
IkreDpnVratIcpeOdpoved IkreDpnSpravaIcpePortType_v1::IkreDpnVratIcpe(
    const ::hx::eneschop::IkreDpnVratIcpe &Parametry) {
  // The string and both types belong to this operation alone. When a call is copied for a new one,
  // all three have to change; a leftover string would still compile.
  return m_klient.Volej<::hx::eneschop::IkreDpnVratIcpe, IkreDpnVratIcpeOdpoved>(
      QStringLiteral("IkreDpnVratIcpe"), Parametry);
}

// The result is in OdpovedData, then Zneplatneno. Test OdpovedData before reading it, and look at
// the statuses in the answer's frame as well, since an answer can come without data.
IkreDpnZneplatniIcpeOdpoved IkreDpnSpravaIcpePortType_v1::IkreDpnZneplatniIcpe(
    const ::hx::eneschop::IkreDpnZneplatniIcpe &Parametry) {
  // The answer struct is built from the tables above: first the frame's members from its bases,
  // then OdpovedData.
  return m_klient.Volej<::hx::eneschop::IkreDpnZneplatniIcpe, IkreDpnZneplatniIcpeOdpoved>(
      QStringLiteral("IkreDpnZneplatniIcpe"), Parametry);
}

} // namespace hx::eneschop
