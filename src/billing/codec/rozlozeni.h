// The line layouts as tables of fields, and the one engine that splits, joins, formats and parses by them.
#pragma once

#include "billing/codec/kdav.h"

#include <QtCore/QtGlobal>

#include <cstddef>
#include <span>
#include <type_traits>

namespace hx::billing::kdav {

/// How a field is written (internal to text).
enum class Zapis : quint8 {
  Vlevo,          ///< text left-aligned; a text that does not fit refuses the record
  VlevoZkratit,   ///< free text (names, addresses, notes) left-aligned; a longer one keeps its start
  Vpravo,         ///< text right-aligned
  VpravoNula,     ///< text right-aligned, "0" when empty (bank account prefix)
  Cislo,          ///< whole number, patterns "#0" and "0"
  Cislo2,         ///< whole number zero-filled to two digits, "00"
  Cislo4,         ///< whole number zero-filled to four digits, "0000"
  Desetinne2,     ///< number with two decimals, "#0.00"
  Desetinne3,     ///< number with three decimals, "#0.000"
  Datum,          ///< "ddmmyyyy"; a date that is not set refuses the record
  DatumNepovinne, ///< "ddmmyyyy"; a date that is not set leaves the field blank
  Cas,            ///< "HHMM"
  Priznak,        ///< "X" for true, a space for false
  TypAdresy,      ///< address type of a transport header: "0" when empty, else a one-digit number
  Mezery,         ///< always blank, whatever the record holds
  Nula,           ///< always "0", whatever the record holds
  KodPosledni5,   ///< item code of the oldest drug layout: its last five characters, zeros before a short one
  KodNulami7,     ///< item code zero-filled on the left to seven characters
};

/// How a field is read (text to internal).
enum class Cteni : quint8 {
  JakJe,     ///< the characters as they stand, spaces included
  Orizni,    ///< spaces removed at both ends
  Cislo,     ///< whole number, leading spaces and a sign allowed
  Desetinne, ///< number with '.' or ',' as the decimal point; a blank field is 0
  Datum,     ///< "ddmmyyyy"; a blank field is no date
  Cas,       ///< "HHMM"; a blank field is midnight
  Priznak,   ///< "X" is true, a space or nothing false
  TypAdresy, ///< "0" gives an empty type, anything else stays
  Necist,    ///< not read: the internal field stays empty
};

enum class TypHodnoty : quint8 { Text, Int8, Int16, Int32, Int64, Castka, Realne, Datum, Logicka };

template <class T> struct TypHodnotyZ;
template <> struct TypHodnotyZ<QString> { static constexpr TypHodnoty v = TypHodnoty::Text; };
template <> struct TypHodnotyZ<qint8> { static constexpr TypHodnoty v = TypHodnoty::Int8; };
template <> struct TypHodnotyZ<qint16> { static constexpr TypHodnoty v = TypHodnoty::Int16; };
template <> struct TypHodnotyZ<qint32> { static constexpr TypHodnoty v = TypHodnoty::Int32; };
template <> struct TypHodnotyZ<qint64> { static constexpr TypHodnoty v = TypHodnoty::Int64; };
template <> struct TypHodnotyZ<Currency> { static constexpr TypHodnoty v = TypHodnoty::Castka; };
template <> struct TypHodnotyZ<double> { static constexpr TypHodnoty v = TypHodnoty::Realne; };
template <> struct TypHodnotyZ<TDateTime> { static constexpr TypHodnoty v = TypHodnoty::Datum; };
template <> struct TypHodnotyZ<bool> { static constexpr TypHodnoty v = TypHodnoty::Logicka; };

constexpr bool jeCele(TypHodnoty t) {
  return t == TypHodnoty::Int8 || t == TypHodnoty::Int16 || t == TypHodnoty::Int32 || t == TypHodnoty::Int64;
}

/// Whether a write rule and a read rule suit a member of that type.
constexpr bool sediZapis(Zapis z, TypHodnoty t) {
  switch (z) {
  case Zapis::Vlevo:
  case Zapis::VlevoZkratit:
  case Zapis::Vpravo:
  case Zapis::VpravoNula:
  case Zapis::TypAdresy:
  case Zapis::KodPosledni5:
  case Zapis::KodNulami7:
    return t == TypHodnoty::Text;
  case Zapis::Cislo:
  case Zapis::Cislo2:
  case Zapis::Cislo4:
    return jeCele(t);
  case Zapis::Desetinne2:
  case Zapis::Desetinne3:
    return t == TypHodnoty::Castka || t == TypHodnoty::Realne;
  case Zapis::Datum:
  case Zapis::DatumNepovinne:
  case Zapis::Cas:
    return t == TypHodnoty::Datum;
  case Zapis::Priznak:
    return t == TypHodnoty::Logicka;
  case Zapis::Mezery:
  case Zapis::Nula:
    return true;
  }
  return false;
}

constexpr bool sediCteni(Cteni c, TypHodnoty t) {
  switch (c) {
  case Cteni::JakJe:
  case Cteni::Orizni:
  case Cteni::TypAdresy:
    return t == TypHodnoty::Text;
  case Cteni::Cislo:
    return jeCele(t);
  case Cteni::Desetinne:
    return t == TypHodnoty::Castka || t == TypHodnoty::Realne;
  case Cteni::Datum:
  case Cteni::Cas:
    return t == TypHodnoty::Datum;
  case Cteni::Priznak:
    return t == TypHodnoty::Logicka;
  case Cteni::Necist:
    return true;
  }
  return false;
}

/// One field of a layout. The text record's field is found by its offset (text records are plain
/// arrays of TKdavText, so offsetof is exact); the internal record's member by an accessor.
struct Pole {
  const char *nazev;
  std::size_t posun; ///< offset of the TKdavText in the text record
  quint8 sirka;
  Zapis zapis;
  Cteni cteni;
  TypHodnoty typ;
  void *(*clen)(void *interni);
  const void *(*clenC)(const void *interni);
};

template <class> struct Clen;
template <class C, class M> struct Clen<M C::*> {
  using Typ = M;
};

template <class I, auto MI, std::size_t Posun, int Sirka, Zapis Z, Cteni C> constexpr Pole pole(const char *nazev) {
  using TI = typename Clen<decltype(MI)>::Typ;
  constexpr TypHodnoty typ = TypHodnotyZ<TI>::v;
  static_assert(sediZapis(Z, typ), "the write rule does not suit the member's type");
  static_assert(sediCteni(C, typ), "the read rule does not suit the member's type");
  return Pole{nazev, Posun, quint8(Sirka), Z, C, typ,
              [](void *r) -> void * { return &(static_cast<I *>(r)->*MI); },
              [](const void *r) -> const void * { return &(static_cast<const I *>(r)->*MI); }};
}

/// One layout: its name as the procedures spell it, its fields in line order and the nominal length.
struct Rozlozeni {
  const char *nazev;
  std::span<const Pole> pole;
  std::size_t velikostTextu; ///< sizeof the text record, to check that the table covers it
  int delka;
};

template <class T, std::size_t K> Rozlozeni rozlozeni(const char *nazev, const Pole (&pole)[K]) {
  int delka = 0;
  for (const Pole &p : pole)
    delka += p.sirka;
  return Rozlozeni{nazev, std::span<const Pole>(pole, K), sizeof(T), delka};
}

/// Cuts the line into the text record. A line that ends inside or before a field is accepted only
/// where the missing part can be blanks that the file lost at its end (text and flag fields); where it
/// would hide a number or a date, the line is refused with that field named.
void rozloz(const Rozlozeni &r, QByteArrayView veta, void *txt);
/// Concatenates the fields in order.
QByteArray sestav(const Rozlozeni &r, const void *txt);
/// Formats every field into the text record; refuses a value that does not fit.
void preved(const Rozlozeni &r, const void *interni, void *txt);
/// Reads every field into the internal record (which the caller default-initialised).
void prevedZpet(const Rozlozeni &r, const void *txt, void *interni);

/// Every layout of the codec, for the tests that check the tables against the text records.
std::span<const Rozlozeni *const> vsechnaRozlozeni();
// The layouts of each source, in the order of the interface description.
std::span<const Rozlozeni *const> rozlozeniDavky();
std::span<const Rozlozeni *const> rozlozeni01();
std::span<const Rozlozeni *const> rozlozeni03();
std::span<const Rozlozeni *const> rozlozeni05a06();
std::span<const Rozlozeni *const> rozlozeni12a14();
std::span<const Rozlozeni *const> rozlozeni34a36();
std::span<const Rozlozeni *const> rozlozeni80();

} // namespace hx::billing::kdav

// Inside a layout function, with I the internal and T the text record:
//   HX_POLE(vdat, Datum, Datum)
#define HX_POLE(name, zapis, cteni) HX_POLE_N(name, #name, zapis, cteni)
// A member whose interface name is a C++ keyword (`char_` for the field char).
#define HX_POLE_N(member, nazev, zapis, cteni)                                                          \
  ::hx::billing::kdav::pole<I, &I::member, offsetof(T, member), decltype(T::member)::kapacita,           \
                            ::hx::billing::kdav::Zapis::zapis, ::hx::billing::kdav::Cteni::cteni>(nazev)

// One layout X over the internal record TRec_KDAV_<Interni>, its fields in line order:
//   HX_ROZLOZENI(Vykon_06, Vykon_06, HX_POLE(typ, Vlevo, JakJe), HX_POLE(vdat, Datum, Datum), ...)
// defines the table hx_tabulka_X::pole, which the conversions of X are compiled over, and
// rozlozeni_X(), the same table for the messages and the tests.
#define HX_ROZLOZENI(X, Interni, ...)                                                                   \
  namespace hx_tabulka_##X {                                                                             \
  using I = TRec_KDAV_##Interni;                                                                         \
  using T = TRec_KDAVTXT_##X;                                                                            \
  constexpr ::hx::billing::kdav::Pole pole[] = {__VA_ARGS__};                                            \
  }                                                                                                      \
  const ::hx::billing::kdav::Rozlozeni &rozlozeni_##X() {                                               \
    static const ::hx::billing::kdav::Rozlozeni r =                                                      \
        ::hx::billing::kdav::rozlozeni<TRec_KDAVTXT_##X>(#X, hx_tabulka_##X::pole);                      \
    return r;                                                                                            \
  }

// Definitions of the four conversions of layout X with internal record I over its table; used in the
// sources next to the tables.
#define HX_KDAV_DEF_ROZLOZ(X)                                                                           \
  TRec_KDAVTXT_##X RozlozVetuKDAVTXT_##X(QByteArrayView veta) {                                         \
    TRec_KDAVTXT_##X t;                                                                                  \
    ::hx::billing::kdav::detail::rozlozT<hx_tabulka_##X::pole>(rozlozeni_##X(), veta, &t);              \
    return t;                                                                                            \
  }
#define HX_KDAV_DEF_SESTAV(X)                                                                           \
  TRec_KDAVTXT SestavVetuKDAVTXT_##X(const TRec_KDAVTXT_##X &txt) {                                     \
    return TRec_KDAVTXT{::hx::billing::kdav::detail::sestavT<hx_tabulka_##X::pole>(&txt)};              \
  }
#define HX_KDAV_DEF_FORMAT(X, I)                                                                        \
  TRec_KDAVTXT_##X PrevedKDAVNaKDAVTXT_##X(const TRec_KDAV_##I &rec) {                                  \
    TRec_KDAVTXT_##X t;                                                                                  \
    ::hx::billing::kdav::detail::prevedT<hx_tabulka_##X::pole>(rozlozeni_##X(), &rec, &t);              \
    return t;                                                                                            \
  }
#define HX_KDAV_DEF_PARSE(X, I)                                                                         \
  TRec_KDAV_##I PrevedKDAVTXTNaKDAV_##X(const TRec_KDAVTXT_##X &txt) {                                  \
    TRec_KDAV_##I rec;                                                                                   \
    ::hx::billing::kdav::detail::prevedZpetT<hx_tabulka_##X::pole>(rozlozeni_##X(), &txt, &rec);        \
    return rec;                                                                                          \
  }
#define HX_KDAV_DEF_CTE_I_PISE(X, I)                                                                    \
  HX_KDAV_DEF_ROZLOZ(X) HX_KDAV_DEF_SESTAV(X) HX_KDAV_DEF_FORMAT(X, I) HX_KDAV_DEF_PARSE(X, I)
#define HX_KDAV_DEF_PISE_A_PREVADI(X, I) HX_KDAV_DEF_SESTAV(X) HX_KDAV_DEF_FORMAT(X, I) HX_KDAV_DEF_PARSE(X, I)
#define HX_KDAV_DEF_PISE(X, I) HX_KDAV_DEF_SESTAV(X) HX_KDAV_DEF_FORMAT(X, I)

#include "billing/codec/rozlozeni_pole.h"
