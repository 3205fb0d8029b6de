// The model of one incoming DASTA 3 file and the readers of its values, on libxml2.
#include "comm/lab/HX_U_FCE_DASTA.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <charconv>

#include <cmath>
#include <limits>
#include <utility>

namespace {

void uvolniXml(void *p) {
  xmlFreeFunc uvolni = nullptr;
  xmlMemGet(&uvolni, nullptr, nullptr, nullptr);
  if (uvolni && p)
    uvolni(p);
}

QString zUtf8(const xmlChar *t) { return t ? QString::fromUtf8(reinterpret_cast<const char *>(t)) : QString(); }

// Blanks as the laboratories' systems trim them: every character up to the space, line ends included. The
// start and the length of what stays.
std::pair<qsizetype, qsizetype> bezMezer(QStringView t) {
  qsizetype a = 0, b = t.size();
  while (a < b && t.at(a).unicode() <= ' ')
    ++a;
  while (b > a && t.at(b - 1).unicode() <= ' ')
    --b;
  return {a, b - a};
}
QString orez(const QString &t) {
  const auto [od, delka] = bezMezer(t);
  return t.mid(od, delka);
}
QStringView orezany(QStringView t) {
  const auto [od, delka] = bezMezer(t);
  return t.sliced(od, delka);
}

bool jmenoJe(const xmlNode *n, const char *nazev) {
  return n->name && xmlStrEqual(n->name, reinterpret_cast<const xmlChar *>(nazev));
}

bool maAtribut(xmlNode *node, const char *nazev) {
  return node && node->type == XML_ELEMENT_NODE && xmlHasProp(node, reinterpret_cast<const xmlChar *>(nazev));
}

QString textAtributu(xmlNode *node, const char *nazev, bool &nalezen) {
  nalezen = false;
  if (!node || node->type != XML_ELEMENT_NODE)
    return {};
  const xmlAttrPtr a = xmlHasProp(node, reinterpret_cast<const xmlChar *>(nazev));
  if (!a)
    return {};
  nalezen = true;
  // A value of one text, as nearly every value is, is read where it lies, without a copy from the library.
  if (a->type == XML_ATTRIBUTE_NODE && a->children && !a->children->next && a->children->type == XML_TEXT_NODE)
    return zUtf8(a->children->content);
  xmlChar *h = xmlGetProp(node, reinterpret_cast<const xmlChar *>(nazev));
  const QString t = zUtf8(h);
  uvolniXml(h);
  return t;
}

// The parse options: no network, no DTD loaded or checked, entities left unexpanded, the parser's own
// size limits kept; blank text nodes stay, because the CDATA rule counts them.
constexpr int VolbyCteni = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// What is wrong with the file, in Czech, for the parser's common faults; the element or name the parser
// names, where it names one. Empty for a fault of no common kind.
QString popisChybyXml(const xmlError &e) {
  const QString jmeno = e.str1 ? QString::fromUtf8(e.str1).trimmed() : QString();
  const QString vJmenu = jmeno.isEmpty() ? QString() : QStringLiteral(" „") + jmeno + QStringLiteral("“");
  switch (e.code) {
  case XML_ERR_DOCUMENT_EMPTY:
    return QStringLiteral("soubor je prázdný");
  case XML_ERR_DOCUMENT_START:
  case XML_ERR_DOCUMENT_END:
  case XML_ERR_EXTRA_CONTENT:
    return QStringLiteral("mimo kořenový element dokumentu je další obsah");
  case XML_ERR_TAG_NOT_FINISHED:
    return QStringLiteral("element") + vJmenu + QStringLiteral(" není uzavřen (soubor končí předčasně)");
  case XML_ERR_TAG_NAME_MISMATCH:
    return QStringLiteral("koncová značka neodpovídá počáteční značce elementu") + vJmenu;
  case XML_ERR_GT_REQUIRED:
  case XML_ERR_LTSLASH_REQUIRED:
    return QStringLiteral("značka elementu není správně ukončena");
  case XML_ERR_NAME_REQUIRED:
    return QStringLiteral("chybí název elementu nebo atributu");
  case XML_ERR_LT_IN_ATTRIBUTE:
  case XML_ERR_ATTRIBUTE_NOT_STARTED:
  case XML_ERR_ATTRIBUTE_NOT_FINISHED:
  case XML_ERR_ATTRIBUTE_WITHOUT_VALUE:
    return QStringLiteral("hodnota atributu") + vJmenu + QStringLiteral(" není správně zapsána");
  case XML_ERR_ATTRIBUTE_REDEFINED:
    return QStringLiteral("atribut") + vJmenu + QStringLiteral(" je u elementu uveden dvakrát");
  case XML_ERR_ENTITYREF_SEMICOL_MISSING:
  case XML_ERR_UNDECLARED_ENTITY:
  case XML_WAR_UNDECLARED_ENTITY:
    return QStringLiteral("odkaz na znak nebo entitu (&…;)") + vJmenu + QStringLiteral(" není platný");
  case XML_ERR_INVALID_HEX_CHARREF:
  case XML_ERR_INVALID_DEC_CHARREF:
  case XML_ERR_INVALID_CHARREF:
  case XML_ERR_INVALID_CHAR:
    return QStringLiteral("soubor obsahuje znak, který dokument XML obsahovat nesmí");
  case XML_ERR_INVALID_ENCODING:
    return QStringLiteral("text neodpovídá kódování, které soubor uvádí");
  case XML_ERR_UNKNOWN_ENCODING:
  case XML_ERR_UNSUPPORTED_ENCODING:
    return QStringLiteral("soubor uvádí kódování") + vJmenu + QStringLiteral(", které program nezná");
  case XML_ERR_COMMENT_NOT_FINISHED:
  case XML_ERR_HYPHEN_IN_COMMENT:
    return QStringLiteral("komentář není správně zapsán");
  default:
    return {};
  }
}

} // namespace

TDastaXml::~TDastaXml() {
  if (m_doc)
    xmlFreeDoc(m_doc);
}

bool TDastaXml::Nacti(const QByteArray &obsah, QString &chyba, QString *podrobnost) {
  if (m_doc) {
    xmlFreeDoc(m_doc);
    m_doc = nullptr;
  }
  if (obsah.size() > MaxVelikostDasta) {
    chyba = QStringLiteral("Soubor je větší než %1 MiB.").arg(MaxVelikostDasta / (1024 * 1024));
    return false;
  }
  xmlParserCtxtPtr ctx = xmlNewParserCtxt();
  if (!ctx) {
    chyba = QStringLiteral("Nedostatek paměti.");
    return false;
  }
  m_doc = xmlCtxtReadMemory(ctx, obsah.constData(), static_cast<int>(obsah.size()), nullptr, nullptr, VolbyCteni);
  if (!m_doc) {
    // A Czech sentence saying where and what; the library's own words are only the detail for the log.
    const xmlError *e = xmlCtxtGetLastError(ctx);
    chyba = QStringLiteral("Soubor není platný dokument XML");
    if (e && e->line > 0) {
      chyba += QStringLiteral(": chyba zápisu na řádku %1").arg(e->line);
      if (e->int2 > 0)
        chyba += QStringLiteral(", ve sloupci %1").arg(e->int2);
    }
    if (const QString co = e ? popisChybyXml(*e) : QString(); !co.isEmpty())
      chyba += (e->line > 0 ? QStringLiteral(" – ") : QStringLiteral(": ")) + co;
    chyba += QLatin1Char('.');
    if (podrobnost)
      *podrobnost = e && e->message ? QString::fromUtf8(e->message).trimmed() : QString();
    xmlFreeParserCtxt(ctx);
    return false;
  }
  xmlFreeParserCtxt(ctx);
  if (!xmlDocGetRootElement(m_doc)) {
    xmlFreeDoc(m_doc);
    m_doc = nullptr;
    chyba = QStringLiteral("Soubor nemá kořenový element.");
    return false;
  }
  return true;
}

_xmlNode *TDastaXml::Koren() const { return m_doc ? xmlDocGetRootElement(m_doc) : nullptr; }

// ---- the model

TDastaPacient::TDastaPacient(QObject *owner) : QObject(owner) {}

TDastaPacient::~TDastaPacient() { Clear(); }

void TDastaPacient::Clear() {
  Rec_DastaPacient = {};
  if (m_doc) {
    xmlFreeDoc(m_doc);
    m_doc = nullptr;
  }
}

void TDastaPacient::SetData(_xmlNode *ipNode) {
  Clear();
  if (!ipNode)
    return;
  m_doc = xmlNewDoc(reinterpret_cast<const xmlChar *>("1.0"));
  if (!m_doc)
    throw EHX_Dasta(QStringLiteral("Nedostatek paměti."));
  xmlNodePtr kopie = xmlDocCopyNode(ipNode, m_doc, 1);
  if (!kopie)
    throw EHX_Dasta(QStringLiteral("Nedostatek paměti."));
  xmlDocSetRootElement(m_doc, kopie);
  Dasta_NactiPacienta(kopie, Rec_DastaPacient);
}

void Dasta_NactiPacienta(_xmlNode *ipNode, TRec_DastaPacient &p) {
  p = {};
  Dasta_NactiAtribut(ipNode, "id_pac", p.id_pac);
  Dasta_NactiText(ipNode, "rodcis", p.rodcis);
  Dasta_NactiText(ipNode, "prijmeni", p.prijmeni);
  Dasta_NactiText(ipNode, "jmeno", p.jmeno);
  Dasta_NactiText(ipNode, "titul_pred", p.titul_pred);
  Dasta_NactiText(ipNode, "titul_za", p.titul_za);
  Dasta_NactiText(ipNode, "sex", p.sex);
  Dasta_NactiText(ipNode, "rod_prijm", p.rod_prijm);
  Dasta_NactiText(ipNode, "jine_idu", p.jine_idu);
}

_xmlNode *TDastaPacient::XMLPacient() const { return m_doc ? xmlDocGetRootElement(m_doc) : nullptr; }

TDasta::TDasta(QObject *owner) : QObject(owner) {}

TDasta::~TDasta() { Clear(); }

void TDasta::Clear() {
  Rec_DastaZahlavi = {};
  while (!Pacienti.isEmpty()) {
    TDastaPacient *p = Pacienti.takeLast();
    p->Clear();
    delete p;
  }
}

TDastaPacient *TDasta::NovyPacient(_xmlNode *ipNode) {
  auto *p = new TDastaPacient(this);
  Pacienti.append(p);
  p->SetData(ipNode);
  return p;
}

void TDasta::NactiZahlavi(_xmlNode *koren) {
  Rec_DastaZahlavi = {};
  TRec_DastaZahlavi &z = Rec_DastaZahlavi;
  Dasta_NactiAtribut(koren, "id_soubor", z.id_soubor);
  Dasta_NactiAtribut(koren, "verze_ds", z.verze_ds);
  Dasta_NactiAtribut(koren, "verze_nclp", z.verze_nclp);
  Dasta_NactiAtribut(Dasta_PrvniPotomek(koren, "pm"), "icp", z.pm_icp);
  Dasta_NactiAtribut(Dasta_PrvniPotomek(koren, "is"), "icp", z.is_icp);
}

// ---- tree helpers

_xmlNode *Dasta_PrvniPotomek(_xmlNode *node, const char *nazev) {
  if (!node)
    return nullptr;
  for (xmlNodePtr c = node->children; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE && jmenoJe(c, nazev))
      return c;
  return nullptr;
}

QList<_xmlNode *> Dasta_Potomci(_xmlNode *node) {
  QList<_xmlNode *> v;
  if (node)
    for (xmlNodePtr c = node->children; c; c = c->next)
      if (c->type == XML_ELEMENT_NODE)
        v << c;
  return v;
}

QByteArray Dasta_Nazev(_xmlNode *node) {
  return node && node->name ? QByteArray(reinterpret_cast<const char *>(node->name)) : QByteArray();
}

bool Dasta_JeElement(_xmlNode *node, const char *nazev) {
  return node && node->type == XML_ELEMENT_NODE && jmenoJe(node, nazev);
}

// ---- numbers

namespace {

bool jeCislice(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

/// Digits from `i` on, at most `nejvic` of them (0: any number); how many were read.
qsizetype cislice(QStringView t, qsizetype &i, qsizetype nejvic = 0) {
  const qsizetype od = i;
  while (i < t.size() && jeCislice(t.at(i)) && (nejvic == 0 || i - od < nejvic))
    ++i;
  return i - od;
}

} // namespace

// The number grammar is checked by hand, character by character: files of thousands of values read each
// number three times over.
bool Dasta_PrevedCislo(const QString &text, double &hodnota) {
  hodnota = 0;
  const QString t = orez(text);
  // [+-]? (\d+ ([.,]\d*)? | [.,]\d+) ([eE][+-]?\d{1,3})?
  qsizetype i = 0;
  if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
    ++i;
  const qsizetype cela = cislice(t, i);
  if (i < t.size() && (t.at(i) == QLatin1Char('.') || t.at(i) == QLatin1Char(','))) {
    ++i;
    if (cislice(t, i) == 0 && cela == 0)
      return false;
  } else if (cela == 0) {
    return false;
  }
  if (i < t.size() && (t.at(i) == QLatin1Char('e') || t.at(i) == QLatin1Char('E'))) {
    ++i;
    if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
      ++i;
    const qsizetype exponent = cislice(t, i);
    if (exponent == 0 || exponent > 3)
      return false;
  }
  if (i != t.size())
    return false;
  QByteArray latin = t.toLatin1();
  latin.replace(',', '.');
  double d = 0;
  const auto r = std::from_chars(latin.constData() + (latin.startsWith('+') ? 1 : 0), latin.constData() + latin.size(), d);
  if (r.ec != std::errc() || r.ptr != latin.constData() + latin.size() || !std::isfinite(d))
    return false;
  hodnota = d;
  return true;
}

bool Dasta_PrevedCeleCislo(const QString &text, qint32 &hodnota) {
  hodnota = 0;
  const QString t = orez(text);
  qsizetype i = 0;
  if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
    ++i;
  const qsizetype n = cislice(t, i);
  if (n == 0 || n > 10 || i != t.size())
    return false;
  bool ok = false;
  const qlonglong v = t.toLongLong(&ok);
  if (!ok || v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
    return false;
  hodnota = static_cast<qint32>(v);
  return true;
}

// ---- readers

bool Dasta_NactiAtribut(_xmlNode *node, const char *nazev, QString &hodnota) {
  bool nalezen = false;
  hodnota = orez(textAtributu(node, nazev, nalezen));
  return true;
}

bool Dasta_NactiAtributInt(_xmlNode *node, const char *nazev, qint32 &hodnota) {
  bool nalezen = false;
  const QString t = textAtributu(node, nazev, nalezen);
  hodnota = 0;
  if (!nalezen)
    return true;
  return Dasta_PrevedCeleCislo(t, hodnota);
}

bool Dasta_NactiAtributReal(_xmlNode *node, const char *nazev, double &hodnota) {
  bool nalezen = false;
  const QString t = textAtributu(node, nazev, nalezen);
  hodnota = 0;
  if (!nalezen)
    return true;
  return Dasta_PrevedCislo(t, hodnota);
}

bool Dasta_NactiText(_xmlNode *node, const char *nazev, QString &hodnota) {
  hodnota.clear();
  xmlNodePtr e = Dasta_PrvniPotomek(node, nazev);
  if (!e)
    return false;
  xmlNodePtr prvni = e->children;
  if (!prvni)
    return false; // an empty element has no value
  xmlNodePtr druhy = prvni->next;
  if (!druhy) {
    // A lone text (or CDATA) child is the element's value; a lone child element or comment is not.
    if (prvni->type != XML_TEXT_NODE && prvni->type != XML_CDATA_SECTION_NODE)
      return false;
    hodnota = orez(zUtf8(prvni->content));
    return true;
  }
  // Several children: only a CDATA section in second place, as between the line breaks that laboratories
  // put around it, is read, and then exactly as written.
  if (druhy->type != XML_CDATA_SECTION_NODE)
    return false;
  hodnota = zUtf8(druhy->content);
  return true;
}

bool Dasta_NactiTextReal(_xmlNode *node, const char *nazev, double &hodnota) {
  hodnota = 0;
  QString t;
  if (!Dasta_NactiText(node, nazev, t))
    return false;
  return Dasta_PrevedCislo(t, hodnota);
}

namespace {

/// A whole number of 1 to `nejvic` digits at `i`.
bool cast(QStringView t, qsizetype &i, qsizetype nejvic, int &hodnota) {
  const qsizetype od = i;
  if (cislice(t, i, nejvic) == 0)
    return false;
  hodnota = t.mid(od, i - od).toInt();
  return true;
}

bool oddelovac(QStringView t, qsizetype &i, char znak) {
  if (i >= t.size() || t.at(i) != QLatin1Char(znak))
    return false;
  ++i;
  return true;
}

// yyyy-m-d with 1 to 4, 2 and 2 digits.
bool ctiDatum(QStringView text, QDate &d) {
  const QStringView t = orezany(text);
  qsizetype i = 0;
  int r = 0, m = 0, den = 0;
  if (!cast(t, i, 4, r) || !oddelovac(t, i, '-') || !cast(t, i, 2, m) || !oddelovac(t, i, '-') || !cast(t, i, 2, den) ||
      i != t.size())
    return false;
  d = QDate(r, m, den);
  return d.isValid();
}

// h:m with an optional :s and an optional .fraction of 1 to 3 digits (milliseconds, filled up with zeros).
bool ctiCas(QStringView text, QTime &c) {
  const QStringView t = orezany(text);
  qsizetype i = 0;
  int h = 0, m = 0, sek = 0, ms = 0;
  if (!cast(t, i, 2, h) || !oddelovac(t, i, ':') || !cast(t, i, 2, m))
    return false;
  if (oddelovac(t, i, ':')) {
    if (!cast(t, i, 2, sek))
      return false;
    if (oddelovac(t, i, '.')) {
      const qsizetype od = i;
      if (!cast(t, i, 3, ms))
        return false;
      for (qsizetype n = i - od; n < 3; ++n)
        ms *= 10;
    }
  }
  if (i != t.size())
    return false;
  c = QTime(h, m, sek, ms);
  return c.isValid();
}

} // namespace

bool Dasta_NactiDatCas(const QString &format, const QString &text, TDateTime &hodnota) {
  hodnota = TDateTime();
  QString kod = format.toUpper();
  if (kod.isEmpty())
    kod = QStringLiteral("DTS");
  QStringView datum, cas;
  if (kod == QLatin1String("D")) {
    datum = text;
  } else if (kod == QLatin1String("DT") || kod == QLatin1String("DTS")) {
    if (orezany(text).isEmpty())
      return true; // an empty date element says no date
    // The first two parts between the letters T, empty ones skipped; the rest is not read.
    QStringView casti[2];
    int nalezeno = 0;
    for (qsizetype od = 0; od < text.size() && nalezeno < 2;) {
      qsizetype konec = text.indexOf(QLatin1Char('T'), od);
      if (konec < 0)
        konec = text.size();
      if (konec > od)
        casti[nalezeno++] = QStringView(text).sliced(od, konec - od);
      od = konec + 1;
    }
    if (nalezeno < 2)
      throw EHX_Dasta(QStringLiteral("Datum \"%1\" formátu %2 nemá čas oddělený písmenem T.").arg(text, kod));
    datum = casti[0];
    cas = casti[1];
  } else if (kod == QLatin1String("MR") || kod == QLatin1String("R")) {
    // A month or a year alone is a date of the format all the same: its first day, so that results of
    // different months stay apart.
    const QString t = orez(text);
    if (t.isEmpty())
      return true;
    qsizetype i = 0;
    int r = 0, m = 1;
    if (!cast(t, i, 4, r) || (kod == QLatin1String("MR") && (!oddelovac(t, i, '-') || !cast(t, i, 2, m))) ||
        i != t.size())
      return false;
    const QDate d(r, m, 1);
    if (!d.isValid())
      return false;
    hodnota = TDateTime::fromDateTime(d, QTime(0, 0));
    return true;
  } else {
    return true; // a code the definition does not know is no date
  }
  QDate d;
  QTime c(0, 0);
  if (!datum.isEmpty() && !ctiDatum(datum, d))
    return false;
  if (!cas.isEmpty() && !ctiCas(cas, c))
    return false;
  if (!d.isValid())
    return true;
  hodnota = TDateTime::fromDateTime(d, c);
  return true;
}

bool Dasta_CtiDatumElementu(_xmlNode *node, const char *nazev, TDateTime &hodnota, QString &text) {
  hodnota = {};
  text.clear();
  xmlNodePtr e = Dasta_PrvniPotomek(node, nazev);
  if (!e)
    return true;
  QString format;
  Dasta_NactiAtribut(e, "format", format);
  // The date element of the parent is read by its own name through the element reader.
  Dasta_NactiText(node, nazev, text);
  try {
    return Dasta_NactiDatCas(format, text, hodnota);
  } catch (const EHX_Dasta &) {
    return false;
  }
}

TDateTime Dasta_NactiDatum(_xmlNode *node, const char *nazev) {
  TDateTime v;
  QString text;
  if (!Dasta_CtiDatumElementu(node, nazev, v, text))
    return {};
  return v;
}

// ---- one result item

namespace {

// The place is built into a text only for a value that does not read: every item passes here many times.
QString popis(const char *misto, const QString &text) {
  return QStringLiteral("%1 „%2“").arg(QLatin1String(misto), text);
}

// A date element that is there but does not read goes to the list; an absent one and an empty one are no
// date, as the reader has it.
TDateTime datum(xmlNodePtr node, const char *nazev, const char *misto, TDastaPolozka &p) {
  TDateTime v;
  xmlNodePtr e = Dasta_PrvniPotomek(node, nazev);
  if (!e)
    return v;
  QString format, text;
  Dasta_NactiAtribut(e, "format", format);
  Dasta_NactiText(node, nazev, text);
  try {
    if (!Dasta_NactiDatCas(format, text, v))
      p.Nectene << popis(misto, text);
  } catch (const EHX_Dasta &) {
    // A month or a day alone where the form asks for a time as well: that result is not read, the rest are.
    p.Nectene << popis(misto, text) + QStringLiteral(" (formát %1 bez času za písmenem T)").arg(format.isEmpty() ? QStringLiteral("DTS") : format.toUpper());
  }
  return v;
}

// A number element that is there with a text that does not convert.
void cislo(xmlNodePtr node, const char *nazev, double &hodnota, const char *misto, QStringList &nectene) {
  // Most points of a scale are not there: no number and nothing to report, without looking for it three times.
  if (!Dasta_PrvniPotomek(node, nazev)) {
    hodnota = 0;
    return;
  }
  if (Dasta_NactiTextReal(node, nazev, hodnota))
    return;
  QString text;
  Dasta_NactiText(node, nazev, text);
  if (Dasta_PrvniPotomek(node, nazev) && !orez(text).isEmpty())
    nectene << popis(misto, text);
}

void atributReal(xmlNodePtr node, const char *nazev, double &hodnota, const char *misto, QStringList &nectene) {
  if (Dasta_NactiAtributReal(node, nazev, hodnota))
    return;
  bool nalezen = false;
  nectene << popis(misto, textAtributu(node, nazev, nalezen));
}

void atributInt(xmlNodePtr node, const char *nazev, qint32 &hodnota, const char *misto, QStringList &nectene) {
  if (Dasta_NactiAtributInt(node, nazev, hodnota))
    return;
  bool nalezen = false;
  nectene << popis(misto, textAtributu(node, nazev, nalezen));
}

void ctiNum(xmlNodePtr b, TDastaPolozka &p) {
  TRec_DastaLabVyslNum &n = p.Num;
  QStringList &x = p.Nectene;
  xmlNodePtr prepocet = Dasta_PrvniPotomek(b, "prepocet");
  Dasta_NactiAtribut(prepocet, "jednotka_lclp", n.prepocet.jednotka_lclp);
  // The definition names the factor `prepfak`; some peers write it as `prefak`.
  if (maAtribut(prepocet, "prepfak") || !maAtribut(prepocet, "prefak"))
    atributReal(prepocet, "prepfak", n.prepocet.prepfak, "vrn/prepocet/@prepfak", x);
  else
    atributReal(prepocet, "prefak", n.prepocet.prepfak, "vrn/prepocet/@prefak", x);
  Dasta_NactiAtribut(prepocet, "typpol_fh_lclp", n.prepocet.typpol_fh_lclp);
  Dasta_NactiAtribut(b, "priznak_kvant", n.priznak_kvant);
  Dasta_NactiText(b, "jednotka", n.jednotka);
  if (n.jednotka.isEmpty())
    Dasta_NactiAtribut(Dasta_PrvniPotomek(b, "nazvy"), "jednotka", n.jednotka);
  // The value itself: a numeric block without a number that reads would be stored as 0.
  if (!Dasta_PrvniPotomek(b, "hodnota"))
    x << QStringLiteral("vrn/hodnota (chybí)");
  else if (QString t; Dasta_NactiText(b, "hodnota", t), orez(t).isEmpty())
    x << popis("vrn/hodnota", t);
  cislo(b, "hodnota", n.hodnota, "vrn/hodnota", x);
  xmlNodePtr nejistota = Dasta_PrvniPotomek(b, "nejistota");
  xmlNodePtr v1 = Dasta_PrvniPotomek(nejistota, "nejist_var1");
  atributInt(v1, "t_nejist", n.nejistota.nejist_var1.t_nejist, "vrn/nejistota/nejist_var1/@t_nejist", x);
  atributReal(v1, "h_nejist", n.nejistota.nejist_var1.h_nejist, "vrn/nejistota/nejist_var1/@h_nejist", x);
  xmlNodePtr v2 = Dasta_PrvniPotomek(nejistota, "nejist_var2");
  auto &n2 = n.nejistota.nejist_var2;
  atributInt(v2, "t_nejist_n", n2.t_nejist_n, "vrn/nejistota/nejist_var2/@t_nejist_n", x);
  atributInt(v2, "t_nejist_v", n2.t_nejist_v, "vrn/nejistota/nejist_var2/@t_nejist_v", x);
  atributReal(v2, "h_nejist_n", n2.h_nejist_n, "vrn/nejistota/nejist_var2/@h_nejist_n", x);
  atributReal(v2, "k_anal_n", n2.k_anal_n, "vrn/nejistota/nejist_var2/@k_anal_n", x);
  atributReal(v2, "h_nejist_v", n2.h_nejist_v, "vrn/nejistota/nejist_var2/@h_nejist_v", x);
  atributReal(v2, "k_anal_v", n2.k_anal_v, "vrn/nejistota/nejist_var2/@k_anal_v", x);
  xmlNodePtr skala = Dasta_PrvniPotomek(b, "skala");
  double *body[] = {&n.skala.s1, &n.skala.s2, &n.skala.s3, &n.skala.s4,
                    &n.skala.s5, &n.skala.s6, &n.skala.s7, &n.skala.s8};
  static const char *const kBody[][2] = {{"s1", "vrn/skala/s1"}, {"s2", "vrn/skala/s2"}, {"s3", "vrn/skala/s3"},
                                         {"s4", "vrn/skala/s4"}, {"s5", "vrn/skala/s5"}, {"s6", "vrn/skala/s6"},
                                         {"s7", "vrn/skala/s7"}, {"s8", "vrn/skala/s8"}};
  for (int i = 0; i < 8; ++i)
    cislo(skala, kBody[i][0], *body[i], kBody[i][1], x);
  Dasta_NactiText(skala, "interpret_g_z", n.skala.interpret_g_z);
  Dasta_NactiAtribut(skala, "typ", n.skala.typ);
  Dasta_NactiAtribut(skala, "atribut", n.skala.atribut);
  Dasta_NactiAtribut(skala, "s_hodn_o", n.skala.s_hodn_o);
  Dasta_NactiAtribut(skala, "t_hodn_o", n.skala.t_hodn_o);
  Dasta_NactiText(b, "pozn", p.Vysl.pozn);
}

void ctiVrf(xmlNodePtr b, TRec_DastaLabVyslForm &f) {
  Dasta_NactiText(b, "hodnota_kod", f.hodnota_kod);
  Dasta_NactiText(b, "hodnota_text", f.hodnota_text);
  Dasta_NactiText(b, "s_hodn_ko", f.s_hodn_ko);
  Dasta_NactiText(b, "pozn", f.pozn);
}

void ctiVrs(xmlNodePtr b, TRec_DastaLabVyslForm &f, QStringList &nectene) {
  xmlNodePtr h = Dasta_PrvniPotomek(b, "vrs_h");
  Dasta_NactiAtribut(h, "hodnota1_klic", f.hodnota_kod);
  Dasta_NactiAtribut(h, "hodnota1_text", f.hodnota_text);
  Dasta_NactiAtribut(h, "priznak2_kvant", f.priznak2_kvant);
  atributReal(h, "hodnota2_cislo", f.hodnota2_cislo, "vrs/vrs_h/@hodnota2_cislo", nectene);
  Dasta_NactiAtribut(h, "hodnota2_klic", f.hodnota2_klic);
  Dasta_NactiAtribut(h, "hodnota2_text", f.hodnota2_text);
  Dasta_NactiText(b, "pozn", f.pozn);
}

void ctiVrb(xmlNodePtr b, TDastaPolozka &p) {
  TRec_DastaLabVyslText &t = p.Text;
  Dasta_NactiAtribut(b, "typ_vzniku", t.typ_vzniku);
  Dasta_NactiAtribut(b, "misto_vzniku", t.misto_vzniku);
  Dasta_NactiAtribut(b, "autorizace", t.autorizace);
  xmlNodePtr text = Dasta_PrvniPotomek(b, "text");
  Dasta_NactiAtribut(text, "autor", t.text_autor);
  if (t.text_autor.isEmpty())
    t.text_autor = p.Vysl.autor.jmeno;
  Dasta_NactiText(text, "ptext", t.text_ptext);
}

void ctiVrr(xmlNodePtr b, TRec_DastaLabVyslText &t, QStringList &nectene) {
  Dasta_NactiAtribut(b, "autorizace", t.autorizace);
  atributInt(b, "rad_zahlavi", t.rad_zahlavi, "vrr/@rad_zahlavi", nectene);
  atributInt(b, "rad_paty", t.rad_paty, "vrr/@rad_paty", nectene);
  atributInt(b, "poc_stran", t.poc_stran, "vrr/@poc_stran", nectene);
  xmlNodePtr text = Dasta_PrvniPotomek(b, "text");
  Dasta_NactiAtribut(text, "autor", t.text_autor);
  Dasta_NactiText(text, "ptext", t.text_ptext);
}

void ctiVrk(xmlNodePtr b, TDastaPolozka &p) {
  TRec_DastaLabVyslMBio &m = p.MBio;
  Dasta_NactiAtribut(b, "spec_kod", m.spec_kod);
  Dasta_NactiAtribut(b, "spec_text", m.spec_text);
  Dasta_NactiAtribut(b, "subspec_text", m.subspec_text);
  Dasta_NactiAtribut(b, "ziskmat_kod", m.ziskmat_kod);
  Dasta_NactiAtribut(b, "ziskmat_text", m.ziskmat_text);
  Dasta_NactiAtribut(b, "stav_mat", m.stav_mat);
  Dasta_NactiAtribut(b, "stav_zprac", m.stav_zprac);
  Dasta_NactiText(b, "vrmmn", m.vrmmn);
  Dasta_NactiText(b, "vrmahn", m.vrmahn);
  Dasta_NactiText(b, "vrmlpn", m.vrmlpn);
  Dasta_NactiText(b, "vrmzhl", m.vrmzhl);
  for (xmlNodePtr a : Dasta_Potomci(b)) {
    if (!jmenoJe(a, "vrkpa"))
      continue;
    TRec_DastaLabVyslMBioA r;
    Dasta_NactiAtribut(a, "agens_kod", r.agens_kod);
    Dasta_NactiAtribut(a, "agens_text", r.agens_text);
    Dasta_NactiAtribut(a, "dalsi_vys", r.dalsi_vys);
    Dasta_NactiAtribut(a, "pritomnost", r.pritomnost);
    Dasta_NactiAtribut(a, "druh_veliciny", r.druh_veliciny);
    Dasta_NactiAtribut(a, "jednotka", r.jednotka);
    if (xmlNodePtr k = Dasta_PrvniPotomek(a, "kvantita")) {
      // The definition holds the quantity as the element's text; an attribute of the agent stands first.
      Dasta_NactiAtribut(a, "kvantita", r.kvantita);
      if (r.kvantita.isEmpty())
        Dasta_NactiText(a, "kvantita", r.kvantita);
      Dasta_NactiAtribut(k, "priznak", r.priznak);
    }
    Dasta_NactiText(a, "dourceni", r.dourceni);
    Dasta_NactiText(a, "vrmahn", r.vrmahn);
    Dasta_NactiText(a, "vrmlpn", r.vrmlpn);
    Dasta_NactiText(a, "vrmzhl", r.vrmzhl);
    for (xmlNodePtr v : Dasta_Potomci(a)) {
      TRec_DastaLabVyslMBioV w;
      // The definition's `vrav`/`vrac`, and `vprav`/`vprac` as some peers spell them.
      if (jmenoJe(v, "vrav") || jmenoJe(v, "vprav")) {
        Dasta_NactiAtribut(v, "vl_kod", w.vl_kod);
        Dasta_NactiAtribut(v, "vl_text", w.vl_text);
        Dasta_NactiAtribut(v, "pritomnost", w.pritomnost);
        Dasta_NactiAtribut(v, "dodatek", w.dodatek);
      } else if (jmenoJe(v, "vrac") || jmenoJe(v, "vprac")) {
        Dasta_NactiAtribut(v, "latka_kod", w.latka_kod);
        Dasta_NactiAtribut(v, "latka_text", w.latka_text);
        Dasta_NactiAtribut(v, "hod_citlivosti", w.hod_citlivosti);
        Dasta_NactiAtribut(v, "priznak", w.priznak);
        Dasta_NactiAtribut(v, "kvantita", w.kvantita);
        // The definition gives the substance's quantity as a child element with its flag.
        if (xmlNodePtr k = Dasta_PrvniPotomek(v, "kvantita")) {
          if (w.kvantita.isEmpty())
            Dasta_NactiText(v, "kvantita", w.kvantita);
          if (w.priznak.isEmpty())
            Dasta_NactiAtribut(k, "priznak", w.priznak);
        }
      } else {
        continue;
      }
      r.vlastnosti << w;
    }
    p.MBioA << r;
  }
}

} // namespace

bool Dasta_NactiPolozku(_xmlNode *vr, TDastaPolozka &polozka) {
  polozka = {};
  TRec_DastaLabVysl &v = polozka.Vysl;
  QStringList &x = polozka.Nectene;
  v.dat_du.dat_du = datum(vr, "dat_du", "dat_du", polozka);
  Dasta_NactiAtribut(Dasta_PrvniPotomek(vr, "dat_du"), "typ", v.dat_du.typ);
  v.dat_zt = datum(vr, "dat_zt", "dat_zt", polozka);
  v.dat_pl = datum(vr, "dat_pl", "dat_pl", polozka);
  v.dat_vv = datum(vr, "dat_vv", "dat_vv", polozka);
  Dasta_NactiText(vr, "autor", v.autor.jmeno);
  Dasta_NactiAtribut(Dasta_PrvniPotomek(vr, "autor"), "odbornost", v.autor.odbornost);
  Dasta_NactiText(vr, "odeslal", v.odeslal.jmeno);
  Dasta_NactiAtribut(Dasta_PrvniPotomek(vr, "odeslal"), "funkce", v.odeslal.funkce);
  Dasta_NactiText(vr, "pp", v.pp);
  Dasta_NactiAtribut(vr, "klic_nclp", v.klic_nclp);
  Dasta_NactiAtribut(vr, "klic_nclp_o", v.klic_nclp_o);
  Dasta_NactiAtribut(vr, "typ_cispol", v.typ_cispol);
  Dasta_NactiAtribut(vr, "typpol_fh", v.typpol_fh);
  Dasta_NactiAtribut(vr, "stav_vys", v.stav_vys);
  Dasta_NactiAtribut(vr, "urg_info", v.urg_info);
  Dasta_NactiAtribut(vr, "urg_zprac", v.urg_zprac);
  Dasta_NactiAtribut(vr, "typ_sdel_vys", v.typ_sdel_vys);
  Dasta_NactiAtribut(vr, "ind_vazb_fv", v.ind_vazb_fv);
  xmlNodePtr sci = Dasta_PrvniPotomek(vr, "sci");
  Dasta_NactiAtribut(sci, "id_sci_is", v.sci.id_sci_is);
  Dasta_NactiAtribut(sci, "klic_nclp", v.sci.klic_nclp);
  Dasta_NactiAtribut(sci, "prubeh", v.sci.prubeh);
  atributInt(sci, "krok", v.sci.krok, "sci/@krok", x);
  Dasta_NactiAtribut(vr, "ind_oprav_sd", v.ind_oprav_sd);
  Dasta_NactiAtribut(vr, "ind_test_nf", v.ind_test_nf);
  Dasta_NactiText(vr, "nazev_lclp", v.nazev_lclp);
  Dasta_NactiAtribut(vr, "kolize", v.kolize);
  Dasta_NactiAtribut(vr, "akreditace", v.akreditace);
  Dasta_NactiAtribut(vr, "duverne", v.duverne);
  Dasta_NactiAtribut(vr, "id_lis", v.id_lis);
  // The request number: `id_lo_is` by the definition, `id_lo_lis` as some peers spell it.
  Dasta_NactiAtribut(vr, "id_lo_is", v.id_lo_is);
  if (v.id_lo_is.isEmpty())
    Dasta_NactiAtribut(vr, "id_lo_lis", v.id_lo_is);

  // The first value block present decides the kind; the others are not read.
  if (xmlNodePtr b = Dasta_PrvniPotomek(vr, "vrn")) {
    v.typVety = QStringLiteral("num");
    ctiNum(b, polozka);
  } else if ((b = Dasta_PrvniPotomek(vr, "vrf"))) {
    v.typVety = QStringLiteral("form");
    ctiVrf(b, polozka.Form);
  } else if ((b = Dasta_PrvniPotomek(vr, "vrs"))) {
    v.typVety = QStringLiteral("form");
    ctiVrs(b, polozka.Form, polozka.Nectene);
  } else if ((b = Dasta_PrvniPotomek(vr, "vrb"))) {
    v.typVety = QStringLiteral("sest");
    ctiVrb(b, polozka);
  } else if ((b = Dasta_PrvniPotomek(vr, "vrr"))) {
    v.typVety = QStringLiteral("sest");
    ctiVrr(b, polozka.Text, polozka.Nectene);
  } else if ((b = Dasta_PrvniPotomek(vr, "vrx"))) {
    v.typVety = QStringLiteral("pozn");
    Dasta_NactiText(b, "hodnota_nt", v.pozn);
  } else if ((b = Dasta_PrvniPotomek(vr, "vrk"))) {
    v.typVety = QStringLiteral("mbio");
    ctiVrk(b, polozka);
  } else {
    return false;
  }
  return true;
}
