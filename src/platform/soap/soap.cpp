// The envelope writer (plain text, so that a request is the same bytes every time) and the answer reader
// on libxml2, which reads no DTD, expands no entity and fetches nothing from the network.
#include "platform/soap/soap.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <memory>

namespace hx::soap {

namespace {

xmlNodePtr uzel(void *u) { return static_cast<xmlNodePtr>(u); }

QString zUtf8(const xmlChar *t) { return t ? QString::fromUtf8(reinterpret_cast<const char *>(t)) : QString(); }

bool jeNazev(xmlNodePtr n, const char *nazev) {
  return n && n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, reinterpret_cast<const xmlChar *>(nazev));
}

const char *nsUzlu(xmlNodePtr n) {
  return n->ns && n->ns->href ? reinterpret_cast<const char *>(n->ns->href) : "";
}

xmlNodePtr prvniPrvek(xmlNodePtr n) {
  for (xmlNodePtr c = n ? n->children : nullptr; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE)
      return c;
  return nullptr;
}

// Compares the local name and ignores the namespace. A null parent gives null, so vyhodChybu can
// chain lookups without testing each step.
xmlNodePtr ditePodleNazvu(xmlNodePtr n, const char *nazev) {
  for (xmlNodePtr c = n ? n->children : nullptr; c; c = c->next)
    if (jeNazev(c, nazev))
      return c;
  return nullptr;
}

// Works on UTF-8 bytes. The test for control characters casts to unsigned char because plain char
// may be signed: the byte 0xC3 of an accented letter would then be negative, count as below 0x20
// and be dropped.
void escapuj(QByteArray &out, const QByteArray &t) {
  out.reserve(out.size() + t.size());
  for (const char ch : t) {
    switch (ch) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    // Written as a reference so that a line end of the text reaches the peer as CR LF: a parser turns a
    // literal CR LF into LF.
    case '\r': out += "&#13;"; break;
    default:
      // Control characters have no place in XML 1.0; a document holding one would be refused whole.
      if (static_cast<unsigned char>(ch) < 0x20 && ch != '\t' && ch != '\n')
        break;
      out += ch;
    }
  }
}

void escapujAtribut(QByteArray &out, const QByteArray &t) {
  for (const char ch : t) {
    switch (ch) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '"': out += "&quot;"; break;
    // Kept as references: a parser turns literal white space of an attribute into spaces.
    case '\r': out += "&#13;"; break;
    case '\n': out += "&#10;"; break;
    case '\t': out += "&#9;"; break;
    default:
      if (static_cast<unsigned char>(ch) < 0x20)
        break;
      out += ch;
    }
  }
}

struct Dokument {
  xmlDocPtr d = nullptr;
  ~Dokument() {
    if (d)
      xmlFreeDoc(d);
  }
};

// Joins the element's direct text and CDATA pieces. Text inside nested elements is left out, and a
// null node gives an empty text.
QString textUzlu(xmlNodePtr n) {
  QString out;
  for (xmlNodePtr c = n ? n->children : nullptr; c; c = c->next)
    if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE)
      out += zUtf8(c->content);
  return out;
}

[[noreturn]] void vyhodChybu(xmlNodePtr fault, bool soap12, const TRozhrani &rozhrani) {
  QString faultcode;
  QString faultstring;
  xmlNodePtr detail = nullptr;
  if (soap12) {
    faultcode = textUzlu(ditePodleNazvu(ditePodleNazvu(fault, "Code"), "Value")).trimmed();
    faultstring = textUzlu(ditePodleNazvu(ditePodleNazvu(fault, "Reason"), "Text"));
    detail = ditePodleNazvu(fault, "Detail");
  } else {
    faultcode = textUzlu(ditePodleNazvu(fault, "faultcode")).trimmed();
    faultstring = textUzlu(ditePodleNazvu(fault, "faultstring"));
    detail = ditePodleNazvu(fault, "detail");
  }
  // A fault without its reason would reach the user as an empty box.
  if (faultstring.trimmed().isEmpty())
    faultstring = faultcode.isEmpty() ? QStringLiteral("Služba ohlásila chybu bez popisu.")
                                      : QStringLiteral("Služba ohlásila chybu „%1“ bez popisu.").arg(faultcode);
  // The typed exception is tried first: a detail child with the fault type's name and the
  // service's namespace goes to vyhod. When none matches, or vyhod returns, control reaches the
  // general EVzdalenaChyba below.
  if (rozhrani.chyba && detail) {
    for (xmlNodePtr c = detail->children; c; c = c->next)
      if (jeNazev(c, rozhrani.chyba->nazev) && qstrcmp(nsUzlu(c), rozhrani.ns) == 0)
        rozhrani.chyba->vyhod(TUzel(c), faultstring, faultcode);
  }
  throw EVzdalenaChyba(faultstring, faultcode);
}

} // namespace

TDecimal TDecimal::z(double hodnota, int desetinnychMist) {
  return TDecimal{QString::number(hodnota, 'f', desetinnychMist)};
}

QByteArray TextData(const QDate &d) { return d.toString(QStringLiteral("yyyy-MM-dd")).toLatin1(); }

QByteArray TextDataCasu(const QDateTime &d) {
  QByteArray out = d.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toLatin1();
  if (d.timeSpec() == Qt::UTC)
    return out + 'Z';
  // Minutes from UTC, with the sign written apart so that division and remainder work on a
  // positive number: -19800 seconds give -330, then 330 / 60 = 5 and 330 % 60 = 30, written as
  // -05:30.
  const int posun = d.offsetFromUtc() / 60;
  const int a = qAbs(posun);
  out += posun < 0 ? '-' : '+';
  out += QByteArray::number(a / 60).rightJustified(2, '0') + ':' + QByteArray::number(a % 60).rightJustified(2, '0');
  return out;
}

QByteArray TextCasu(const QTime &t) { return t.toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1(); }

// Reads the first ten characters, so a zone after the date is ignored: 2024-05-01+02:00 gives 1
// May 2024.
QDate DatumZTextu(const QString &t, bool *ok) {
  const QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
  *ok = d.isValid();
  return d;
}

QDateTime DatumCasZTextu(const QString &t, bool *ok) {
  const QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
  *ok = d.isValid();
  return d;
}

QTime CasZTextu(const QString &t, bool *ok) {
  QTime c = QTime::fromString(t.left(12), QStringLiteral("HH:mm:ss.zzz"));
  // A text without milliseconds fails the first pattern and is cut to eight characters: 08:30:00Z
  // is read as 08:30:00. A zone is dropped, not converted.
  if (!c.isValid())
    c = QTime::fromString(t.left(8), QStringLiteral("HH:mm:ss"));
  *ok = c.isValid();
  return c;
}

QString TUzel::nazev() const { return zUtf8(uzel(m_uzel)->name); }

QString TUzel::ns() const { return QString::fromUtf8(nsUzlu(uzel(m_uzel))); }

QString TUzel::text() const { return textUzlu(uzel(m_uzel)); }

// Tells a missing attribute from an empty one: the first returns false and leaves hodnota as it
// was, the second returns true with hodnota cleared.
bool TUzel::atribut(const char *nazev, QString &hodnota) const {
  for (xmlAttrPtr a = uzel(m_uzel)->properties; a; a = a->next)
    if (xmlStrEqual(a->name, reinterpret_cast<const xmlChar *>(nazev))) {
      hodnota.clear();
      for (xmlNodePtr t = a->children; t; t = t->next)
        hodnota += zUtf8(t->content);
      return true;
    }
  return false;
}

std::vector<TUzel> TUzel::deti() const {
  std::vector<TUzel> out;
  for (xmlNodePtr c = uzel(m_uzel)->children; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE)
      out.emplace_back(c);
  return out;
}

void TUzel::chybnaHodnota(const QString &hodnota) const {
  throw EOdpoved(QStringLiteral("Odpověď služby má v prvku %1 (řádek %2) hodnotu „%3“, kterou nelze přečíst.")
                     .arg(nazev())
                     .arg(xmlGetLineNo(uzel(m_uzel)))
                     .arg(hodnota.left(60)));
}

// A null ns means the writer's own namespace. It is declared when no element is open or the
// enclosing one has another namespace; otherwise the element inherits it. The size stored last is
// the offset just past the start tag, which atribut and konec rely on.
void TZapis::otevri(const char *nazev, const char *ns) {
  const char *ucinny = ns ? ns : m_ns;
  m_data += '<';
  m_data += nazev;
  if (m_zasobnik.empty() || qstrcmp(m_zasobnik.back().ns, ucinny) != 0) {
    m_data += " xmlns=\"";
    m_data += ucinny;
    m_data += '"';
  }
  m_data += '>';
  m_zasobnik.push_back({ucinny, m_data.size(), {}});
}

void TZapis::atribut(const char *nazev, const char *ns, const QByteArray &utf8) {
  Otevreny &o = m_zasobnik.back();
  QByteArray a = " ";
  if (ns) {
    // A qualified attribute needs a prefix: one per namespace of the element's attributes.
    auto it = std::find_if(o.nsAtributu.begin(), o.nsAtributu.end(), [&](const char *n) { return qstrcmp(n, ns) == 0; });
    // The first namespace gets a1, the next a2. For a new one the search stops at end(), whose
    // index is the current count, so this yields the next free number. Worked out before
    // push_back, which can invalidate the iterator.
    const QByteArray prefix = "a" + QByteArray::number(qsizetype(it - o.nsAtributu.begin()) + 1);
    if (it == o.nsAtributu.end()) {
      o.nsAtributu.push_back(ns);
      a += "xmlns:" + prefix + "=\"" + ns + "\" ";
    }
    a += prefix + ':';
  }
  a += nazev;
  a += "=\"";
  escapujAtribut(a, utf8);
  a += '"';
  // Goes in just before the tag's closing bracket, so an attribute may follow content already
  // written. A tag ending at offset 3 gets a six-byte attribute at offset 2 and then ends at 9;
  // without that shift konec would misjudge emptiness and the next attribute would land in the
  // wrong place.
  m_data.insert(o.konecZnacky - 1, a);
  o.konecZnacky += a.size();
}

void TZapis::text(const QByteArray &utf8) { escapuj(m_data, utf8); }

void TZapis::zacni(const char *nazev, const char *ns) { otevri(nazev, ns); }

void TZapis::konec(const char *nazev) {
  // Nothing has been written since the start tag when its end is still the end of the data. Read
  // before pop_back removes the entry.
  const bool prazdny = m_zasobnik.back().konecZnacky == m_data.size();
  m_zasobnik.pop_back();
  // An element with nothing inside closes itself.
  if (prazdny) {
    m_data.chop(1);
    m_data += "/>";
    return;
  }
  m_data += "</";
  m_data += nazev;
  m_data += '>';
}

// Writes both tags even for an empty text, where konec would close the element in itself. It also
// drops the entry otevri pushed, so konec must not follow.
void TZapis::prvek(const char *nazev, const char *ns, const QByteArray &utf8) {
  otevri(nazev, ns);
  escapuj(m_data, utf8);
  m_zasobnik.pop_back();
  m_data += "</";
  m_data += nazev;
  m_data += '>';
}

// Writes the base's members before the type's own, the order XML Schema gives an extended type.
// kZakladu turns the untyped pointer into one to the base part, which the base's members are then
// written from.
void ZapisClenu(const TTyp &typ, const void *objekt, TZapis &z) {
  // Attributes go into the element's start tag wherever they stand among the members.
  if (typ.zaklad)
    ZapisClenu(*typ.zaklad, typ.kZakladu(objekt), z);
  for (const TClen &c : typ.cleny)
    c.zapis(objekt, c, z);
}

namespace {

// Searches the type's own members first, then its bases, so a derived member hides a base one of
// the same name. vlastnik receives the object part that declares the member, and the member's cti
// must be given that pointer, not the derived one.
const TClen *najdiClen(const TTyp &typ, void *objekt, const QString &nazev, void *&vlastnik) {
  for (const TClen &c : typ.cleny)
    if (c.druh == TDruhClenu::Prvek && nazev == QLatin1String(c.nazev)) {
      vlastnik = objekt;
      return &c;
    }
  if (typ.zaklad)
    return najdiClen(*typ.zaklad, typ.kZakladuZapis(objekt), nazev, vlastnik);
  return nullptr;
}

// The attributes and the content of the element, into the members of the type and of its bases.
void ctiAtributy(const TTyp &typ, void *objekt, const TUzel &uzel) {
  if (typ.zaklad)
    ctiAtributy(*typ.zaklad, typ.kZakladuZapis(objekt), uzel);
  for (const TClen &c : typ.cleny)
    if (c.druh != TDruhClenu::Prvek)
      c.cti(objekt, c, uzel);
}

} // namespace

// Looks each child up by name, so the order of elements in the answer does not matter and a
// repeated element calls its reader once per occurrence. Members without an element are not
// touched by the loop.
void CtiClenu(const TTyp &typ, void *objekt, const TUzel &uzel) {
  ctiAtributy(typ, objekt, uzel);
  // Elements the table does not know (a later release of the service) are passed over.
  for (const TUzel &d : uzel.deti()) {
    void *vlastnik = nullptr;
    if (const TClen *c = najdiClen(typ, objekt, d.nazev(), vlastnik))
      c->cti(vlastnik, *c, d);
  }
}

QByteArray ZapisObalku(const TTyp &typ, const void *objekt, const TRozhrani &rozhrani) {
  TZapis z(rozhrani.ns);
  z.data() = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<soap:Envelope xmlns:soap=\"") + kObalkaSoap11 +
             QByteArrayLiteral("\"><soap:Body>");
  // The envelope was put in as plain text, so the writer has no open element yet and this one
  // declares the service's namespace as the default.
  z.zacni(typ.nazev, nullptr);
  ZapisClenu(typ, objekt, z);
  z.konec(typ.nazev);
  z.data() += "</soap:Body></soap:Envelope>";
  return z.data();
}

void CtiObalku(const QByteArray &xml, const TTyp &typ, void *objekt, const TRozhrani &rozhrani) {
  std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxtPtr)> ctx(xmlNewParserCtxt(), xmlFreeParserCtxt);
  if (!ctx)
    throw EOdpoved(QStringLiteral("Odpověď služby nelze přečíst: nedostatek paměti."));
  // Frees the tree when an exception leaves, too. TUzel points into it, so readers and vyhod must
  // copy what they keep.
  Dokument doc;
  doc.d = xmlCtxtReadMemory(ctx.get(), xml.constData(), static_cast<int>(xml.size()), nullptr, nullptr,
                            XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc.d) {
    const xmlError *e = xmlCtxtGetLastError(ctx.get());
    throw EOdpoved(QStringLiteral("Odpověď služby není platné XML (řádek %1): %2")
                       .arg(e ? e->line : 0)
                       .arg(e && e->message ? QString::fromUtf8(e->message).trimmed() : QString()));
  }
  // A SOAP message may hold no document type declaration (and so no entities).
  if (doc.d->intSubset || doc.d->extSubset)
    throw EOdpoved(QStringLiteral("Odpověď služby obsahuje deklaraci typu dokumentu, kterou zpráva SOAP mít nesmí."));
  xmlNodePtr obalka = xmlDocGetRootElement(doc.d);
  // The version comes from the envelope's own namespace, whatever was sent; Body and Fault must
  // then be in that same namespace.
  const bool soap12 = obalka && qstrcmp(nsUzlu(obalka), kObalkaSoap12) == 0;
  if (!jeNazev(obalka, "Envelope") || (!soap12 && qstrcmp(nsUzlu(obalka), kObalkaSoap11) != 0))
    throw EOdpoved(QStringLiteral("Odpověď služby není obálka SOAP."));
  xmlNodePtr telo = nullptr;
  for (xmlNodePtr c = obalka->children; c; c = c->next)
    if (jeNazev(c, "Body") && qstrcmp(nsUzlu(c), nsUzlu(obalka)) == 0)
      telo = c;
  xmlNodePtr prvek = prvniPrvek(telo);
  if (!prvek)
    throw EOdpoved(QStringLiteral("Odpověď služby nemá tělo se zprávou."));
  // Tested before the expected name, or a fault would be reported as an unexpected element and
  // lose its reason.
  if (jeNazev(prvek, "Fault") && qstrcmp(nsUzlu(prvek), nsUzlu(obalka)) == 0)
    vyhodChybu(prvek, soap12, rozhrani);
  if (!jeNazev(prvek, typ.nazev) || qstrcmp(nsUzlu(prvek), rozhrani.ns) != 0)
    throw EOdpoved(QStringLiteral("Odpověď služby obsahuje prvek %1 místo očekávaného %2.")
                       .arg(zUtf8(prvek->name), QString::fromUtf8(typ.nazev)));
  CtiClenu(typ, objekt, TUzel(prvek));
}

} // namespace hx::soap
