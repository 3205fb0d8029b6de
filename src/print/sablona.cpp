// Reading and writing the print template's XML text.
#include "print/sablona.h"

#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>

namespace hx::tisk {

// Turns a print template into XML text and back. Reading only moves forward: nactiSablonu takes
// the root and hands pages to ctiStranku, bands to ctiPas and objects to ctiObjekt, all sharing
// one stream reader whose position is the state between them, so each must leave it on the end tag
// of its own element. Writing descends the same levels from ulozSablonu. Many values at their
// default are not written, so both sides must agree on attribute names and on defaults. Content
// that cannot be accepted ends the reading with ChybaSablony.
ChybaSablony::ChybaSablony(const QString &zprava) : std::runtime_error(zprava.toStdString()), m_zprava(zprava) {}

namespace {

struct JmenoTypu {
  TypPasu typ;
  const char *jmeno;
};
// Serves both directions: ctiPas looks up the type by name and nazevTypuPasu the name by type. A
// type without an entry here would be written with an empty name and refused when read.
const JmenoTypu kPasy[] = {
    {TypPasu::ReportTitle, "ReportTitle"},   {TypPasu::PageHeader, "PageHeader"},
    {TypPasu::PageFooter, "PageFooter"},     {TypPasu::MasterData, "MasterData"},
    {TypPasu::DetailData, "DetailData"},     {TypPasu::GroupHeader, "GroupHeader"},
    {TypPasu::GroupFooter, "GroupFooter"},   {TypPasu::Child, "Child"},
    {TypPasu::ReportSummary, "ReportSummary"}, {TypPasu::Header, "Header"},
};

struct JmenoObjektu {
  TypObjektu typ;
  const char *jmeno;
};
// These names are the XML element names themselves, not attribute values as with the bands.
const JmenoObjektu kObjekty[] = {
    {TypObjektu::Text, "Text"},           {TypObjektu::Obrazek, "Obrazek"}, {TypObjektu::Cara, "Cara"},
    {TypObjektu::Tvar, "Tvar"},           {TypObjektu::CarovyKod, "CarovyKod"},
    {TypObjektu::RichText, "RichText"},
};

QString radek(const QXmlStreamReader &r) {
  return QStringLiteral("řádek %1").arg(r.lineNumber());
}

// A missing and an empty attribute both give the default, while other text that is not a number
// throws. The decimal sign is a dot in every locale: "12.5" is read, "12,5" is refused.
double cislo(const QXmlStreamReader &r, const char *nazev, double vychozi) {
  const QStringView s = r.attributes().value(QLatin1String(nazev));
  if (s.isEmpty())
    return vychozi;
  bool ok = false;
  const double d = s.toDouble(&ok);
  if (!ok)
    throw ChybaSablony(QStringLiteral("Tisková šablona, %1: atribut %2 nemá číselnou hodnotu „%3“.")
                           .arg(radek(r), QLatin1String(nazev), s.toString()));
  return d;
}

// Only "1" and "true" in any letter case mean true. Other non-empty text means false without an
// error, even where the default is true.
bool logicka(const QXmlStreamReader &r, const char *nazev, bool vychozi) {
  const QStringView s = r.attributes().value(QLatin1String(nazev));
  if (s.isEmpty())
    return vychozi;
  return s == u"1" || s.compare(u"true", Qt::CaseInsensitive) == 0;
}

// Unlike cislo and logicka, this tells an empty attribute from a missing one: pismo="" gives an
// empty name, and only a missing pismo gives the default.
QString text(const QXmlStreamReader &r, const char *nazev, const QString &vychozi = {}) {
  const QXmlStreamAttributes a = r.attributes();
  return a.hasAttribute(QLatin1String(nazev)) ? a.value(QLatin1String(nazev)).toString() : vychozi;
}

// Takes the words in any order and passes over unknown ones. An empty text gives left and top, the
// same as the default of TObjekt, so zapisObjekt can leave that alignment out.
Qt::Alignment zarovnani(const QString &s) {
  Qt::Alignment a;
  const QStringList casti = s.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (const QString &c : casti) {
    if (c == u"vlevo")
      a |= Qt::AlignLeft;
    else if (c == u"vpravo")
      a |= Qt::AlignRight;
    else if (c == u"stred")
      a |= Qt::AlignHCenter;
    else if (c == u"dobloku")
      a |= Qt::AlignJustify;
    else if (c == u"nahore")
      a |= Qt::AlignTop;
    else if (c == u"dole")
      a |= Qt::AlignBottom;
    else if (c == u"svisle")
      a |= Qt::AlignVCenter;
  }
  // Each axis is completed on its own: "stred" alone becomes horizontally centred and top, "dole"
  // alone becomes left and bottom.
  if (!(a & Qt::AlignHorizontal_Mask))
    a |= Qt::AlignLeft;
  if (!(a & Qt::AlignVertical_Mask))
    a |= Qt::AlignTop;
  return a;
}

// Gives exactly one word for each axis, the first flag that matches winning, with left and top as
// the fallback. Centred horizontally at the bottom gives "stred dole", which zarovnani turns back
// into the same flags.
QString zarovnaniText(Qt::Alignment a) {
  QStringList s;
  if (a & Qt::AlignRight)
    s << QStringLiteral("vpravo");
  else if (a & Qt::AlignHCenter)
    s << QStringLiteral("stred");
  else if (a & Qt::AlignJustify)
    s << QStringLiteral("dobloku");
  else
    s << QStringLiteral("vlevo");
  if (a & Qt::AlignBottom)
    s << QStringLiteral("dole");
  else if (a & Qt::AlignVCenter)
    s << QStringLiteral("svisle");
  else
    s << QStringLiteral("nahore");
  return s.join(QLatin1Char(' '));
}

// Ten significant digits without trailing zeros, with a decimal dot in every locale as cislo
// expects: 0.2 gives "0.2" and 210.0 gives "210".
QString cisloText(double d) { return QString::number(d, 'g', 10); }

TObjekt ctiObjekt(QXmlStreamReader &r, TypObjektu typ) {
  TObjekt o;
  o.typ = typ;
  o.nazev = text(r, "nazev");
  o.x = cislo(r, "x", 0);
  o.y = cislo(r, "y", 0);
  o.sirka = cislo(r, "sirka", 0);
  o.vyska = cislo(r, "vyska", 0);
  o.viditelnost = text(r, "viditelnost");
  // Passing the field as its own default keeps the initial value from TObjekt when the attribute
  // is missing; the other such calls work the same way.
  o.pismo = text(r, "pismo", o.pismo);
  o.velikost = cislo(r, "velikost", o.velikost);
  o.tucne = logicka(r, "tucne", false);
  o.kurziva = logicka(r, "kurziva", false);
  o.podtrzene = logicka(r, "podtrzene", false);
  o.zarovnani = zarovnani(text(r, "zarovnani"));
  o.zalamovat = logicka(r, "zalamovat", true);
  o.roztahovat = logicka(r, "roztahovat", false);
  // An empty text must not reach QColor: it would make an invalid colour and replace the initial
  // black.
  if (const QString b = text(r, "barva"); !b.isEmpty())
    o.barva = QColor(b);
  if (const QString b = text(r, "pozadi"); !b.isEmpty())
    o.pozadi = QColor(b);
  o.ramecek = text(r, "ramecek");
  o.tloustkaRamecku = cislo(r, "tloustkaRamecku", o.tloustkaRamecku);
  o.zachovatPomer = logicka(r, "zachovatPomer", true);
  o.tvar = text(r, "tvar", o.tvar);
  o.tloustka = cislo(r, "tloustka", o.tloustka);
  o.vyplnit = logicka(r, "vyplnit", false);
  o.kod = text(r, "kod", o.kod);
  o.zobrazitText = logicka(r, "zobrazitText", true);
  o.skupina = text(r, "skupina");
  o.styl = text(r, "styl");
  // Lasts only for pictures; for the other types the element's text replaces it below.
  o.obsah = text(r, "zdroj");
  // Moves the reader on to the object's end tag, so all attributes have to be read before this.
  // Elements nested in the object are skipped, not refused.
  const QString obsah = r.readElementText(QXmlStreamReader::SkipChildElements);
  if (typ == TypObjektu::Obrazek)
    o.obrazek = QByteArray::fromBase64(obsah.trimmed().toLatin1());
  else
    o.obsah = obsah;
  return o;
}

TPas ctiPas(QXmlStreamReader &r) {
  TPas p;
  const QString typ = text(r, "typ");
  bool znamy = false;
  for (const JmenoTypu &t : kPasy)
    if (typ == QLatin1String(t.jmeno)) {
      p.typ = t.typ;
      znamy = true;
    }
  // The check is needed because a new TPas already has the type MasterData: without it a misspelt
  // type would quietly become a data band.
  if (!znamy)
    throw ChybaSablony(QStringLiteral("Tisková šablona, %1: neznámý typ pásu „%2“.").arg(radek(r), typ));
  p.nazev = text(r, "nazev");
  p.vyska = cislo(r, "vyska", p.vyska);
  p.dataset = text(r, "dataset");
  p.vazba = text(r, "vazba");
  p.podminka = text(r, "podminka");
  p.osnova = text(r, "osnova");
  p.viditelnost = text(r, "viditelnost");
  p.roztahovat = logicka(r, "roztahovat", false);
  p.lzeRozdelit = logicka(r, "lzeRozdelit", false);
  p.novaStrana = logicka(r, "novaStrana", false);
  p.naKazdeStrane = logicka(r, "naKazdeStrane", false);
  p.pocetRadku = int(cislo(r, "pocetRadku", 0));
  // The fraction is cut off and the result kept at 1 or more: "2.7" gives 2 columns, "0" and "-3"
  // give 1.
  p.sloupce = std::max(1, int(cislo(r, "sloupce", 1)));
  p.sirkaSloupce = cislo(r, "sirkaSloupce", 0);
  // The loop ends when the reader meets the band's end tag. It relies on ctiObjekt having consumed
  // its whole element; otherwise the object's end tag would be taken for the band's.
  while (r.readNextStartElement()) {
    bool objekt = false;
    for (const JmenoObjektu &t : kObjekty)
      if (r.name() == QLatin1String(t.jmeno)) {
        p.objekty << ctiObjekt(r, t.typ);
        objekt = true;
        break;
      }
    if (!objekt)
      throw ChybaSablony(QStringLiteral("Tisková šablona, %1: neznámý objekt „%2“.").arg(radek(r), r.name().toString()));
  }
  return p;
}

TStranka ctiStranku(QXmlStreamReader &r) {
  TStranka s;
  s.nazev = text(r, "nazev");
  s.sirka = cislo(r, "sirka", s.sirka);
  s.vyska = cislo(r, "vyska", s.vyska);
  s.levy = cislo(r, "levy", s.levy);
  s.horni = cislo(r, "horni", s.horni);
  s.pravy = cislo(r, "pravy", s.pravy);
  s.dolni = cislo(r, "dolni", s.dolni);
  s.viditelna = logicka(r, "viditelna", true);
  s.duplex = logicka(r, "duplex", false);
  s.pocatek = text(r, "pocatek");
  s.osnova = text(r, "osnova");
  // Tested after the defaults are in, so a page without sirka keeps its initial width and passes,
  // while sirka="0" is refused.
  if (s.sirka <= 0 || s.vyska <= 0)
    throw ChybaSablony(QStringLiteral("Tisková šablona, %1: stránka nemá rozměry.").arg(radek(r)));
  while (r.readNextStartElement()) {
    if (r.name() != u"Pas")
      throw ChybaSablony(QStringLiteral("Tisková šablona, %1: na stránce smí být jen pásy.").arg(radek(r)));
    s.pasy << ctiPas(r);
  }
  return s;
}

} // namespace

// Copies the values, so a later change of the style reaches the object only when it is applied
// again. Position, alignment, wrapping and content stay the object's own.
void pouzijStyl(TObjekt &o, const TStyl &s) {
  o.styl = s.nazev;
  o.pismo = s.pismo;
  o.velikost = s.velikost;
  o.tucne = s.tucne;
  o.kurziva = s.kurziva;
  o.podtrzene = s.podtrzene;
  o.barva = s.barva;
  o.pozadi = s.pozadi;
  o.ramecek = s.ramecek;
  o.tloustkaRamecku = s.tloustkaRamecku;
}

// Searches pages, bands and objects in their stored order, ignoring letter case; an empty name
// finds the first unnamed object. The pointer leads into the template's own lists, so it must not
// be used after objects, bands or pages are added or removed.
TObjekt *TSablona::najdiObjekt(const QString &nazev) {
  for (TStranka &s : stranky)
    for (TPas &p : s.pasy)
      for (TObjekt &o : p.objekty)
        if (o.nazev.compare(nazev, Qt::CaseInsensitive) == 0)
          return &o;
  return nullptr;
}

TSablona nactiSablonu(const QByteArray &xml) {
  QXmlStreamReader r(xml);
  TSablona t;
  if (!r.readNextStartElement() || r.name() != u"Sablona")
    throw ChybaSablony(QStringLiteral("Nejde o tiskovou šablonu (chybí kořen Sablona)."));
  t.nazev = text(r, "nazev");
  // Fewer than one copy is raised to 1.
  t.kopie = std::max(1, int(cislo(r, "kopie", 1)));
  t.predPripravou = text(r, "predPripravou");
  t.poPripraveni = text(r, "poPripraveni");
  while (r.readNextStartElement()) {
    if (r.name() == u"Promenna") {
      const QString n = text(r, "nazev");
      t.promenne << n;
      // The name was taken first because readElementText leaves the start tag. A child element
      // inside puts the reader into an error state, which the check after the loop reports. With a
      // repeated name the last value stays in the map, though the name is listed twice.
      t.vychoziHodnoty.insert(n, r.readElementText());
    } else if (r.name() == u"Dataset") {
      t.datasety << text(r, "nazev");
      // Brings the reader to the end tag of this element. Without it the next readNextStartElement
      // would meet that tag, return false and end the loop before the remaining elements were
      // read.
      r.skipCurrentElement();
    } else if (r.name() == u"Styl") {
      TStyl s;
      s.nazev = text(r, "nazev");
      s.pismo = text(r, "pismo", s.pismo);
      s.velikost = cislo(r, "velikost", s.velikost);
      s.tucne = logicka(r, "tucne", false);
      s.kurziva = logicka(r, "kurziva", false);
      s.podtrzene = logicka(r, "podtrzene", false);
      if (const QString b = text(r, "barva"); !b.isEmpty())
        s.barva = QColor(b);
      if (const QString b = text(r, "pozadi"); !b.isEmpty())
        s.pozadi = QColor(b);
      s.ramecek = text(r, "ramecek");
      s.tloustkaRamecku = cislo(r, "tloustkaRamecku", s.tloustkaRamecku);
      t.styly << s;
      r.skipCurrentElement();
    } else if (r.name() == u"Stranka") {
      t.stranky << ctiStranku(r);
    } else {
      throw ChybaSablony(QStringLiteral("Tisková šablona, %1: neznámý prvek „%2“.").arg(radek(r), r.name().toString()));
    }
  }
  // On malformed or truncated XML readNextStartElement just returns false, so the nested loops end
  // as if their element were complete. This check turns that state into an exception; without it a
  // partly read template would be returned.
  if (r.hasError())
    throw ChybaSablony(QStringLiteral("Tisková šablona, %1: %2").arg(radek(r), r.errorString()));
  return t;
}

namespace {

// Writes the attributes of a template element, the empty ones and those at their default left out.
struct Atributy {
  // Only a reference, so the writer must outlive this helper. Attributes have to be written right
  // after the element is opened, before any child or text.
  QXmlStreamWriter &w;
  void attr(const char *n, const QString &v) const {
    if (!v.isEmpty())
      w.writeAttribute(QLatin1String(n), v);
  }
  // The default given here must equal the one logicka gets for the same name. With zalamovat,
  // where it is true on both sides, true writes nothing and false writes "0".
  void flag(const char *n, bool v, bool vychozi) const {
    if (v != vychozi)
      w.writeAttribute(QLatin1String(n), v ? QStringLiteral("1") : QStringLiteral("0"));
  }
  // Has no default to compare with, so it writes even 0; a caller that wants a default left out
  // tests it first.
  void num(const char *n, double v) const { w.writeAttribute(QLatin1String(n), cisloText(v)); }
};

void zapisStyl(QXmlStreamWriter &w, const TStyl &s) {
  const Atributy a{w};
  w.writeEmptyElement(QStringLiteral("Styl"));
  w.writeAttribute(QStringLiteral("nazev"), s.nazev);
  a.attr("pismo", s.pismo);
  a.num("velikost", s.velikost);
  a.flag("tucne", s.tucne, false);
  a.flag("kurziva", s.kurziva, false);
  a.flag("podtrzene", s.podtrzene, false);
  a.attr("barva", s.barva.name());
  // An invalid colour means transparent, but its name() is "#000000"; written without this test it
  // would come back as a black background.
  if (s.pozadi.isValid())
    a.attr("pozadi", s.pozadi.name());
  a.attr("ramecek", s.ramecek);
  a.num("tloustkaRamecku", s.tloustkaRamecku);
}

void zapisObjekt(QXmlStreamWriter &w, const TObjekt &o) {
  const Atributy a{w};
  w.writeStartElement(nazevTypuObjektu(o.typ));
  a.attr("nazev", o.nazev);
  a.num("x", o.x);
  a.num("y", o.y);
  a.num("sirka", o.sirka);
  a.num("vyska", o.vyska);
  a.attr("viditelnost", o.viditelnost);
  a.attr("skupina", o.skupina);
  a.attr("styl", o.styl);
  // A fresh object supplies the defaults to compare with. ctiObjekt starts from the same initial
  // values, so whatever is left out here gets the same value when read.
  const TObjekt v;
  // From here on only the attributes belonging to the object's type are written; a value set in a
  // field of another type does not survive saving.
  if (o.typ == TypObjektu::Text || o.typ == TypObjektu::RichText || o.typ == TypObjektu::CarovyKod) {
    if (o.pismo != v.pismo)
      a.attr("pismo", o.pismo);
    if (o.velikost != v.velikost)
      a.num("velikost", o.velikost);
    a.flag("tucne", o.tucne, false);
    a.flag("kurziva", o.kurziva, false);
    a.flag("podtrzene", o.podtrzene, false);
    if (o.zarovnani != v.zarovnani)
      a.attr("zarovnani", zarovnaniText(o.zarovnani));
    a.flag("zalamovat", o.zalamovat, true);
    a.flag("roztahovat", o.roztahovat, false);
    if (o.barva != v.barva)
      a.attr("barva", o.barva.name());
    if (o.pozadi.isValid())
      a.attr("pozadi", o.pozadi.name());
    a.attr("ramecek", o.ramecek);
    if (o.tloustkaRamecku != v.tloustkaRamecku)
      a.num("tloustkaRamecku", o.tloustkaRamecku);
  }
  if (o.typ == TypObjektu::Obrazek) {
    a.flag("zachovatPomer", o.zachovatPomer, true);
    // The expression goes into an attribute because the element's text is taken by the embedded
    // picture.
    a.attr("zdroj", o.obsah);
  }
  if (o.typ == TypObjektu::Tvar || o.typ == TypObjektu::Cara) {
    if (o.typ == TypObjektu::Tvar)
      a.attr("tvar", o.tvar);
    a.num("tloustka", o.tloustka);
    a.flag("vyplnit", o.vyplnit, false);
    if (o.barva != v.barva)
      a.attr("barva", o.barva.name());
  }
  if (o.typ == TypObjektu::CarovyKod) {
    a.attr("kod", o.kod);
    a.flag("zobrazitText", o.zobrazitText, true);
  }
  // Comes after every attribute, since writing text closes the start tag. A picture's bytes go out
  // as Base64, the form ctiObjekt decodes; lines and shapes have no text.
  if (o.typ == TypObjektu::Obrazek)
    w.writeCharacters(QString::fromLatin1(o.obrazek.toBase64()));
  else if (o.typ != TypObjektu::Cara && o.typ != TypObjektu::Tvar)
    w.writeCharacters(o.obsah);
  w.writeEndElement();
}

void zapisPas(QXmlStreamWriter &w, const TPas &p) {
  const Atributy a{w};
  w.writeStartElement(QStringLiteral("Pas"));
  w.writeAttribute(QStringLiteral("typ"), nazevTypuPasu(p.typ));
  a.attr("nazev", p.nazev);
  a.num("vyska", p.vyska);
  a.attr("dataset", p.dataset);
  a.attr("vazba", p.vazba);
  a.attr("podminka", p.podminka);
  a.attr("osnova", p.osnova);
  a.attr("viditelnost", p.viditelnost);
  a.flag("roztahovat", p.roztahovat, false);
  a.flag("lzeRozdelit", p.lzeRozdelit, false);
  a.flag("novaStrana", p.novaStrana, false);
  a.flag("naKazdeStrane", p.naKazdeStrane, false);
  if (p.pocetRadku)
    w.writeAttribute(QStringLiteral("pocetRadku"), QString::number(p.pocetRadku));
  // The column step is written only together with several columns; for a single column it is
  // dropped and read back as 0.
  if (p.sloupce > 1) {
    w.writeAttribute(QStringLiteral("sloupce"), QString::number(p.sloupce));
    w.writeAttribute(QStringLiteral("sirkaSloupce"), QString::number(p.sirkaSloupce));
  }
  for (const TObjekt &o : p.objekty)
    zapisObjekt(w, o);
  w.writeEndElement();
}

void zapisStranku(QXmlStreamWriter &w, const TStranka &s) {
  const Atributy a{w};
  w.writeStartElement(QStringLiteral("Stranka"));
  a.attr("nazev", s.nazev);
  a.num("sirka", s.sirka);
  a.num("vyska", s.vyska);
  a.num("levy", s.levy);
  a.num("horni", s.horni);
  a.num("pravy", s.pravy);
  a.num("dolni", s.dolni);
  a.flag("viditelna", s.viditelna, true);
  a.flag("duplex", s.duplex, false);
  a.attr("pocatek", s.pocatek);
  a.attr("osnova", s.osnova);
  for (const TPas &p : s.pasy)
    zapisPas(w, p);
  w.writeEndElement();
}

} // namespace

QByteArray ulozSablonu(const TSablona &t) {
  QByteArray out;
  QXmlStreamWriter w(&out);
  // The added line breaks and indents fall between elements, where the reading loops pass over
  // them.
  w.setAutoFormatting(true);
  w.setAutoFormattingIndent(1);
  w.writeStartDocument();
  w.writeStartElement(QStringLiteral("Sablona"));
  w.writeAttribute(QStringLiteral("verze"), QStringLiteral("1"));
  w.writeAttribute(QStringLiteral("nazev"), t.nazev);
  if (t.kopie != 1)
    w.writeAttribute(QStringLiteral("kopie"), QString::number(t.kopie));
  if (!t.predPripravou.isEmpty())
    w.writeAttribute(QStringLiteral("predPripravou"), t.predPripravou);
  if (!t.poPripraveni.isEmpty())
    w.writeAttribute(QStringLiteral("poPripraveni"), t.poPripraveni);
  for (const QString &p : t.promenne) {
    w.writeStartElement(QStringLiteral("Promenna"));
    w.writeAttribute(QStringLiteral("nazev"), p);
    // The list decides what is saved and in which order: a variable without a default gets an
    // empty text, and a default whose name is not in the list is not written.
    w.writeCharacters(t.vychoziHodnoty.value(p));
    w.writeEndElement();
  }
  for (const QString &d : t.datasety) {
    w.writeEmptyElement(QStringLiteral("Dataset"));
    w.writeAttribute(QStringLiteral("nazev"), d);
  }
  for (const TStyl &s : t.styly)
    zapisStyl(w, s);
  for (const TStranka &s : t.stranky)
    zapisStranku(w, s);
  w.writeEndElement();
  w.writeEndDocument();
  return out;
}

// Gives an empty string for a type that the table does not hold.
QString nazevTypuPasu(TypPasu typ) {
  for (const JmenoTypu &t : kPasy)
    if (t.typ == typ)
      return QLatin1String(t.jmeno);
  return {};
}

QString nazevTypuObjektu(TypObjektu typ) {
  for (const JmenoObjektu &t : kObjekty)
    if (t.typ == typ)
      return QLatin1String(t.jmeno);
  return {};
}

bool jeDatovyPas(TypPasu typ) { return typ == TypPasu::MasterData || typ == TypPasu::DetailData; }

} // namespace hx::tisk
