// SOAP messages of the online services: the failures of a call, the value forms of XML Schema, and the
// tables that describe a service's types, from which one writer makes the request envelope and one
// reader fills the answer (document/literal, SOAP 1.1, no wrapper element).
//
// A type is a struct with a static `typ()` that returns its table: its element members in schema order,
// the base type's first. A member's C++ form says how it goes on the wire:
//   plain value (QString, qint32, qint64, bool, an enumeration)  required, always written (an empty text
//                                                                is not written);
//   std::optional<value>                                         optional (the presence flag), or a date,
//                                                                time or decimal that may be unassigned;
//   std::optional<struct>                                        a nested object, written when assigned;
//   QList<...>                                                   one element per item, no wrapping element;
//   a wrapped list (`obaleny`)                                   one wrapping element holding the items;
//   an attribute (`atribut`)                                     an attribute of the type's element,
//                                                                unqualified unless given a namespace;
//   the content (`obsah`)                                        the element's own text (a value with
//                                                                attributes beside it).
// A type may name its namespace: its element members are then written in it, whatever the namespace of the
// element that holds them (the members of a base type in the base type's namespace).
// Reading sets exactly what the answer holds, so an absent optional member stays unset.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QTime>

#include <array>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace hx::soap {

/// The envelope namespace of SOAP 1.1.
inline constexpr char kObalkaSoap11[] = "http://schemas.xmlsoap.org/soap/envelope/";
/// The envelope namespace of SOAP 1.2.
inline constexpr char kObalkaSoap12[] = "http://www.w3.org/2003/05/soap-envelope";
/// The namespace of XML signatures.
inline constexpr char kXmlDsig[] = "http://www.w3.org/2000/09/xmldsig#";

/// Any failure of a SOAP call; the text is what the caller shows after its own sentence.
class ESoap : public std::runtime_error {
public:
  explicit ESoap(const QString &zprava) : std::runtime_error(zprava.toStdString()), m_zprava(zprava) {}
  QString zprava() const { return m_zprava; }

private:
  QString m_zprava;
};

/// No connection, a time-out, a refused handshake or a server certificate that fails the checks.
class ESpojeni : public ESoap {
public:
  using ESoap::ESoap;
};

/// An HTTP status other than 200 and 500.
class EHttp : public ESoap {
public:
  EHttp(const QString &zprava, int status) : ESoap(zprava), m_status(status) {}
  int status() const { return m_status; }

private:
  int m_status;
};

/// A SOAP fault of the service; the message is the fault string.
class EVzdalenaChyba : public ESoap {
public:
  EVzdalenaChyba(const QString &faultstring, const QString &faultcode)
      : ESoap(faultstring), m_faultcode(faultcode) {}
  QString faultcode() const { return m_faultcode; }

private:
  QString m_faultcode;
};

/// An answer that is no SOAP envelope of the expected element, or holds a value of the wrong form.
class EOdpoved : public ESoap {
public:
  using ESoap::ESoap;
};

/// An XML Schema decimal held in its text form, so that an amount or a quantity stays exact.
struct TDecimal {
  QString text;
  static TDecimal z(double hodnota, int desetinnychMist);
  double hodnota() const { return text.toDouble(); }
  bool operator==(const TDecimal &o) const { return text == o.text; }
};

/// The text forms of the values, as the writer puts them and the reader takes them.
QByteArray TextData(const QDate &d);
QByteArray TextDataCasu(const QDateTime &d);
QByteArray TextCasu(const QTime &t);
QDate DatumZTextu(const QString &t, bool *ok);
QDateTime DatumCasZTextu(const QString &t, bool *ok);
QTime CasZTextu(const QString &t, bool *ok);

class TZapis;
class TUzel;

/// How a member goes on the wire.
enum class TDruhClenu { Prvek, Atribut, Obsah };

/// One member of a type.
struct TClen {
  const char *nazev;
  const char *ns;      ///< null: the type's namespace, else the service's (an attribute: unqualified)
  const char *polozka; ///< a wrapped list: the items' element name
  void (*zapis)(const void *objekt, const TClen &clen, TZapis &z);
  /// An element member reads its element; an attribute or the content reads the element of the type.
  void (*cti)(void *objekt, const TClen &clen, const TUzel &uzel);
  TDruhClenu druh = TDruhClenu::Prvek;
};

/// The table of one complex type or element class.
struct TTyp {
  const char *nazev;
  const TTyp *zaklad = nullptr;
  const void *(*kZakladu)(const void *) = nullptr;
  void *(*kZakladuZapis)(void *) = nullptr;
  std::vector<TClen> cleny;
  /// The namespace of the type's element members; null: the service's.
  const char *ns = nullptr;
};

/// An element of a read answer.
class TUzel {
public:
  explicit TUzel(void *uzel) : m_uzel(uzel) {}
  QString nazev() const;
  QString ns() const;
  /// The text content.
  QString text() const;
  /// The value of the attribute of that local name; false when the element has none.
  bool atribut(const char *nazev, QString &hodnota) const;
  /// The child elements in document order.
  std::vector<TUzel> deti() const;
  /// Names the element and its value for an answer that cannot be read.
  [[noreturn]] void chybnaHodnota(const QString &hodnota) const;

private:
  void *m_uzel;
};

/// The envelope being written.
class TZapis {
public:
  explicit TZapis(const char *ns) : m_ns(ns) {}
  void zacni(const char *nazev, const char *ns);
  void konec(const char *nazev);
  /// A leaf element with its text (escaped here).
  void prvek(const char *nazev, const char *ns, const QByteArray &utf8);
  /// An attribute of the element opened last, in the namespace `ns` when not null.
  void atribut(const char *nazev, const char *ns, const QByteArray &utf8);
  /// Text inside the element opened last (escaped here).
  void text(const QByteArray &utf8);
  QByteArray &data() { return m_data; }

private:
  void otevri(const char *nazev, const char *ns);
  struct Otevreny {
    const char *ns;
    qsizetype konecZnacky;
    std::vector<const char *> nsAtributu;
  };
  const char *m_ns;
  std::vector<Otevreny> m_zasobnik;
  QByteArray m_data;
};

/// The members of the type (the base type's first) written into the open element.
void ZapisClenu(const TTyp &typ, const void *objekt, TZapis &z);
/// The element's children read into the members by name.
void CtiClenu(const TTyp &typ, void *objekt, const TUzel &uzel);

/// A service's fault type: an element of the fault detail that becomes an exception of its own. `vyhod` throws it;
/// should it return, the fault is thrown as EVzdalenaChyba. (An attribute cannot say so of a pointer.)
struct TTypChyby {
  const char *nazev;
  void (*vyhod)(const TUzel &detail, const QString &faultstring, const QString &faultcode);
};

/// What a service's calls share: its namespace and its fault type.
struct TRozhrani {
  const char *ns;
  const TTypChyby *chyba = nullptr;
};

/// The SOAP 1.1 envelope whose Body holds the object as the element of its type, in UTF-8 without a BOM.
QByteArray ZapisObalku(const TTyp &typ, const void *objekt, const TRozhrani &rozhrani);
/// The answer read into the object of the element's type; a fault throws the service's fault type or
/// EVzdalenaChyba, anything else that is not the element throws EOdpoved.
void CtiObalku(const QByteArray &xml, const TTyp &typ, void *objekt, const TRozhrani &rozhrani);

template <class T> QByteArray ZapisObalku(const T &objekt, const TRozhrani &rozhrani) {
  return ZapisObalku(T::typ(), &objekt, rozhrani);
}
template <class T> T CtiObalku(const QByteArray &xml, const TRozhrani &rozhrani) {
  T objekt{};
  CtiObalku(xml, T::typ(), &objekt, rozhrani);
  return objekt;
}

// ---- the tables' members, from the member pointers ----

/// The value names of an enumeration, in the order of its values: specialise with HX_SOAP_VYCET.
template <class E> struct TVycet;

#define HX_SOAP_VYCET(E, ...)                                                                                \
  template <> struct hx::soap::TVycet<E> {                                                                   \
    static constexpr auto nazvy = std::to_array<const char *>({__VA_ARGS__});                                \
  };

namespace detail {

template <class T> struct JeOptional : std::false_type {};
template <class T> struct JeOptional<std::optional<T>> : std::true_type {};
template <class T> struct JeSeznam : std::false_type {};
template <class T> struct JeSeznam<QList<T>> : std::true_type {};
template <class T>
concept Struktura = requires { T::typ(); };
template <class T>
concept Vycet = std::is_enum_v<T> && requires { TVycet<T>::nazvy; };

// The text of a leaf value; false for a value that is not written (an empty text).
template <class V> bool textHodnoty(const V &v, QByteArray &out) {
  if constexpr (std::is_same_v<V, QString>) {
    if (v.isEmpty())
      return false;
    out = v.toUtf8();
  } else if constexpr (std::is_same_v<V, bool>) {
    out = v ? "true" : "false";
  } else if constexpr (Vycet<V>) {
    out = TVycet<V>::nazvy.at(static_cast<size_t>(v));
  } else if constexpr (std::is_integral_v<V>) {
    out = QByteArray::number(static_cast<qint64>(v));
  } else if constexpr (std::is_same_v<V, QDate>) {
    out = TextData(v);
  } else if constexpr (std::is_same_v<V, QDateTime>) {
    out = TextDataCasu(v);
  } else if constexpr (std::is_same_v<V, QTime>) {
    out = TextCasu(v);
  } else if constexpr (std::is_same_v<V, TDecimal>) {
    if (v.text.isEmpty())
      return false;
    out = v.text.toUtf8();
  } else if constexpr (std::is_same_v<V, QByteArray>) {
    out = v.toBase64();
  } else {
    static_assert(sizeof(V) == 0, "no wire form for this member");
  }
  return true;
}

// The value of a text (an element's content or an attribute's value); `u` names the element in a failure.
template <class V> void hodnotaZTextu(V &v, const QString &surovy, const TUzel &u) {
  const QString t = surovy.trimmed();
  bool ok = true;
  if constexpr (std::is_same_v<V, QString>) {
    v = surovy;
  } else if constexpr (std::is_same_v<V, bool>) {
    const bool ano = t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1");
    ok = ano || t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || t == QLatin1String("0");
    v = ano;
  } else if constexpr (Vycet<V>) {
    ok = false;
    const QByteArray b = t.toUtf8();
    for (size_t i = 0; i < TVycet<V>::nazvy.size(); ++i)
      if (b == TVycet<V>::nazvy[i]) {
        v = static_cast<V>(i);
        ok = true;
      }
  } else if constexpr (std::is_same_v<V, qint32>) {
    v = t.toInt(&ok);
  } else if constexpr (std::is_same_v<V, qint64>) {
    v = t.toLongLong(&ok);
  } else if constexpr (std::is_same_v<V, QDate>) {
    v = DatumZTextu(t, &ok);
  } else if constexpr (std::is_same_v<V, QDateTime>) {
    v = DatumCasZTextu(t, &ok);
  } else if constexpr (std::is_same_v<V, QTime>) {
    v = CasZTextu(t, &ok);
  } else if constexpr (std::is_same_v<V, TDecimal>) {
    t.toDouble(&ok);
    v.text = t;
  } else if constexpr (std::is_same_v<V, QByteArray>) {
    auto r = QByteArray::fromBase64Encoding(t.toLatin1());
    ok = static_cast<bool>(r);
    v = *r;
  }
  if (!ok)
    u.chybnaHodnota(t);
}

template <class V> void hodnotaZTextu(V &v, const TUzel &u) { hodnotaZTextu(v, u.text(), u); }

// A value member (plain or optional) from a text.
template <class V> void ctiHodnotu(V &v, const QString &text, const TUzel &u) {
  if constexpr (JeOptional<V>::value) {
    v.emplace();
    ctiHodnotu(*v, text, u);
  } else {
    hodnotaZTextu(v, text, u);
  }
}

// The text of a value member (plain or optional); false when nothing is written.
template <class V> bool textClenu(const V &v, QByteArray &out) {
  if constexpr (JeOptional<V>::value)
    return v && textClenu(*v, out);
  else
    return textHodnoty(v, out);
}

template <class V> void zapisPolozky(const V &v, const char *nazev, const char *ns, TZapis &z) {
  if constexpr (JeOptional<V>::value) {
    if (v)
      zapisPolozky(*v, nazev, ns, z);
  } else if constexpr (JeSeznam<V>::value) {
    for (const auto &p : v)
      zapisPolozky(p, nazev, ns, z);
  } else if constexpr (Struktura<V>) {
    z.zacni(nazev, ns);
    ZapisClenu(V::typ(), &v, z);
    z.konec(nazev);
  } else {
    QByteArray t;
    if (textHodnoty(v, t))
      z.prvek(nazev, ns, t);
  }
}

template <class V> void ctiPolozku(V &v, const TUzel &u) {
  if constexpr (JeOptional<V>::value) {
    v.emplace();
    ctiPolozku(*v, u);
  } else if constexpr (JeSeznam<V>::value) {
    v.emplaceBack();
    ctiPolozku(v.back(), u);
  } else if constexpr (Struktura<V>) {
    CtiClenu(V::typ(), &v, u);
  } else {
    hodnotaZTextu(v, u);
  }
}

template <class P> struct TridaClenu;
template <class T, class M> struct TridaClenu<M T::*> {
  using Trida = T;
  using Typ = M;
};

} // namespace detail

/// A member written as the element `nazev` (in the namespace `ns` when it is not the service's).
template <auto Clen> TClen clen(const char *nazev, const char *ns = nullptr) {
  using Trida = typename detail::TridaClenu<decltype(Clen)>::Trida;
  return TClen{nazev, ns, nullptr,
               [](const void *o, const TClen &c, TZapis &z) {
                 detail::zapisPolozky(static_cast<const Trida *>(o)->*Clen, c.nazev, c.ns, z);
               },
               [](void *o, const TClen &, const TUzel &u) { detail::ctiPolozku(static_cast<Trida *>(o)->*Clen, u); }};
}

/// A list member written as one element `nazev` that holds an element `polozka` per item; an optional
/// list (std::optional<QList<...>>) leaves the wrapping element out when unset.
template <auto Clen> TClen obaleny(const char *nazev, const char *polozka) {
  using Trida = typename detail::TridaClenu<decltype(Clen)>::Trida;
  return TClen{nazev, nullptr, polozka,
               [](const void *o, const TClen &c, TZapis &z) {
                 const auto &m = static_cast<const Trida *>(o)->*Clen;
                 if constexpr (detail::JeOptional<std::decay_t<decltype(m)>>::value) {
                   if (!m)
                     return;
                   z.zacni(c.nazev, c.ns);
                   detail::zapisPolozky(*m, c.polozka, c.ns, z);
                 } else {
                   z.zacni(c.nazev, c.ns);
                   detail::zapisPolozky(m, c.polozka, c.ns, z);
                 }
                 z.konec(c.nazev);
               },
               [](void *o, const TClen &c, const TUzel &u) {
                 auto &m = static_cast<Trida *>(o)->*Clen;
                 if constexpr (detail::JeOptional<std::decay_t<decltype(m)>>::value)
                   m.emplace();
                 auto &seznam = [&]() -> auto & {
                   if constexpr (detail::JeOptional<std::decay_t<decltype(m)>>::value)
                     return *m;
                   else
                     return m;
                 }();
                 for (const TUzel &p : u.deti())
                   if (p.nazev() == QLatin1String(c.polozka))
                     detail::ctiPolozku(seznam, p);
               }};
}

/// An attribute member of the type's element, unqualified unless given a namespace.
template <auto Clen> TClen atribut(const char *nazev, const char *ns = nullptr) {
  using Trida = typename detail::TridaClenu<decltype(Clen)>::Trida;
  return TClen{nazev, ns, nullptr,
               [](const void *o, const TClen &c, TZapis &z) {
                 QByteArray t;
                 if (detail::textClenu(static_cast<const Trida *>(o)->*Clen, t))
                   z.atribut(c.nazev, c.ns, t);
               },
               [](void *o, const TClen &c, const TUzel &u) {
                 QString t;
                 if (u.atribut(c.nazev, t))
                   detail::ctiHodnotu(static_cast<Trida *>(o)->*Clen, t, u);
               },
               TDruhClenu::Atribut};
}

/// The member that is the element's own text.
template <auto Clen> TClen obsah(const char *nazev) {
  using Trida = typename detail::TridaClenu<decltype(Clen)>::Trida;
  return TClen{nazev, nullptr, nullptr,
               [](const void *o, const TClen &, TZapis &z) {
                 QByteArray t;
                 if (detail::textClenu(static_cast<const Trida *>(o)->*Clen, t))
                   z.text(t);
               },
               [](void *o, const TClen &, const TUzel &u) { detail::ctiHodnotu(static_cast<Trida *>(o)->*Clen, u.text(), u); },
               TDruhClenu::Obsah};
}

/// The table of a type; with `Z` not void, the type extends `Z` and the base's members come first. With
/// `ns`, the type's element members without a namespace of their own are in `ns`.
template <class T, class Z = void> TTyp typ(const char *nazev, std::vector<TClen> cleny, const char *ns = nullptr) {
  if (ns)
    for (TClen &c : cleny)
      if (c.druh == TDruhClenu::Prvek && !c.ns)
        c.ns = ns;
  if constexpr (std::is_void_v<Z>) {
    return TTyp{nazev, nullptr, nullptr, nullptr, std::move(cleny), ns};
  } else {
    static_assert(std::is_base_of_v<Z, T>);
    return TTyp{nazev, &Z::typ(),
                [](const void *o) -> const void * { return static_cast<const Z *>(static_cast<const T *>(o)); },
                [](void *o) -> void * { return static_cast<Z *>(static_cast<T *>(o)); }, std::move(cleny), ns};
  }
}

/// Declares the table of a type in its struct.
#define HX_SOAP_TYP static const ::hx::soap::TTyp &typ();
/// Defines the table of type T (XML name NAZEV, base ZAKLAD or void) from its members, written with
/// HX_CLEN, HX_CLEN_NS and HX_OBALENY.
#define HX_SOAP_TABULKA(T, NAZEV, ZAKLAD, ...)                                                                \
  const ::hx::soap::TTyp &T::typ() {                                                                         \
    using S [[maybe_unused]] = T;                                                                            \
    static const ::hx::soap::TTyp t = ::hx::soap::typ<T, ZAKLAD>(NAZEV, {__VA_ARGS__});                      \
    return t;                                                                                                \
  }
/// The same, for a type of the namespace NS.
#define HX_SOAP_TABULKA_NS(T, NAZEV, NS, ZAKLAD, ...)                                                         \
  const ::hx::soap::TTyp &T::typ() {                                                                         \
    using S [[maybe_unused]] = T;                                                                            \
    static const ::hx::soap::TTyp t = ::hx::soap::typ<T, ZAKLAD>(NAZEV, {__VA_ARGS__}, NS);                  \
    return t;                                                                                                \
  }
#define HX_CLEN(m) ::hx::soap::clen<&S::m>(#m)
#define HX_CLEN_NS(m, ns) ::hx::soap::clen<&S::m>(#m, ns)
#define HX_OBALENY(m, polozka) ::hx::soap::obaleny<&S::m>(#m, polozka)
#define HX_ATRIBUT(m) ::hx::soap::atribut<&S::m>(#m)
#define HX_ATRIBUT_NS(m, ns) ::hx::soap::atribut<&S::m>(#m, ns)
#define HX_OBSAH(m) ::hx::soap::obsah<&S::m>(#m)

} // namespace hx::soap
