// The difference document on libxml2 and the value texts of the difference files.
#include "codebooks/import/rozdily.h"

#include "platform/system.h"

#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QUuid>

#include <libxml/parser.h>
#include <libxml/xmlmemory.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>

#include <cmath>

namespace hx::ciselniky {

namespace {

// Wraps libxml2 trees for the difference files and converts single values between database form
// and file text. TXmlDokument owns the tree, while TXmlUzel holds a bare pointer into it, so a
// node handle must not be used once its document is destroyed, reloaded or started anew. Calls on
// an empty handle do nothing or return an empty result, which lets lookups be chained from koren
// without a test at each step. TextHodnotyRozdilu writes values and HodnotaZRozdilu reads them
// back, both returning nullopt for text they cannot convert.
xmlNodePtr uzel(void *u) { return static_cast<xmlNodePtr>(u); }
xmlDocPtr dokument(void *d) { return static_cast<xmlDocPtr>(d); }

// What libxml2 hands out goes back through its own release hook, asked for by a call: the hook is a
// variable of the library, which opens only with the first call into it.
void uvolniXml(void *p) {
  xmlFreeFunc uvolni = nullptr;
  xmlMemGet(&uvolni, nullptr, nullptr, nullptr);
  if (uvolni && p)
    uvolni(p);
}

QString zUtf8(const xmlChar *t) { return t ? QString::fromUtf8(reinterpret_cast<const char *>(t)) : QString(); }

// Keeps the UTF-8 bytes alive while libxml2 reads them. A temporary lasts to the end of the full
// expression, so c() may be passed straight into a call but its pointer must not be kept.
struct Utf8 {
  explicit Utf8(const QString &t) : bajty(t.toUtf8()) {}
  const xmlChar *c() const { return reinterpret_cast<const xmlChar *>(bajty.constData()); }
  QByteArray bajty;
};

void bezHlaseni(void *, const char *, ...) {}
void bezStrukturovanehoHlaseni(void *, xmlErrorPtr) {}

// The parser's messages go to the caller, not to the standard error stream; the handlers are per thread.
void ztisHlaseni() {
  xmlSetGenericErrorFunc(nullptr, &bezHlaseni);
  xmlSetStructuredErrorFunc(nullptr, &bezStrukturovanehoHlaseni);
}

} // namespace

QString TXmlUzel::nazev() const { return m_uzel ? zUtf8(uzel(m_uzel)->name) : QString(); }

// Tells a missing attribute from an empty one, which atribut cannot do because it returns empty
// text for both.
bool TXmlUzel::maAtribut(const QString &nazev) const {
  return m_uzel && xmlHasProp(uzel(m_uzel), Utf8(nazev).c()) != nullptr;
}

// xmlGetProp returns a copy that belongs to the caller, so it is converted first and then
// released.
QString TXmlUzel::atribut(const QString &nazev) const {
  if (!m_uzel)
    return {};
  xmlChar *h = xmlGetProp(uzel(m_uzel), Utf8(nazev).c());
  const QString t = zUtf8(h);
  uvolniXml(h);
  return t;
}

void TXmlUzel::nastavAtribut(const QString &nazev, const QString &hodnota) {
  if (m_uzel)
    xmlSetProp(uzel(m_uzel), Utf8(nazev).c(), Utf8(hodnota).c());
}

// Joins the text of the whole subtree, not just the node's own: <a>1<b>2</b></a> gives "12".
QString TXmlUzel::text() const {
  if (!m_uzel)
    return {};
  xmlChar *t = xmlNodeGetContent(uzel(m_uzel));
  const QString s = zUtf8(t);
  uvolniXml(t);
  return s;
}

// Lists direct child elements in document order and skips text and comments.
QList<TXmlUzel> TXmlUzel::potomci() const {
  QList<TXmlUzel> p;
  if (!m_uzel)
    return p;
  for (xmlNodePtr n = uzel(m_uzel)->children; n; n = n->next)
    if (n->type == XML_ELEMENT_NODE)
      p.append(TXmlUzel(n));
  return p;
}

// Returns the first direct child with exactly this name, case included, or an empty handle when
// there is none.
TXmlUzel TXmlUzel::potomek(const QString &nazev) const {
  if (!m_uzel)
    return {};
  const Utf8 jmeno(nazev);
  for (xmlNodePtr n = uzel(m_uzel)->children; n; n = n->next)
    if (n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, jmeno.c()))
      return TXmlUzel(n);
  return {};
}

TXmlUzel TXmlUzel::pridej(const QString &nazev) {
  if (!m_uzel)
    return {};
  return TXmlUzel(xmlNewChild(uzel(m_uzel), nullptr, Utf8(nazev).c(), nullptr));
}

// Empty text creates the element with no text node inside.
TXmlUzel TXmlUzel::pridejText(const QString &nazev, const QString &text) {
  if (!m_uzel)
    return {};
  // xmlNewTextChild escapes the text itself.
  return TXmlUzel(
      xmlNewTextChild(uzel(m_uzel), nullptr, Utf8(nazev).c(), text.isEmpty() ? nullptr : Utf8(text).c()));
}

void TXmlUzel::odeber() {
  if (!m_uzel)
    return;
  // Unlinking comes first, because xmlFreeNode does not repair the links of the parent and
  // siblings. The whole subtree is freed, so other handles into it become invalid; this one is
  // emptied.
  xmlUnlinkNode(uzel(m_uzel));
  xmlFreeNode(uzel(m_uzel));
  m_uzel = nullptr;
}

TXmlDokument::TXmlDokument() = default;

TXmlDokument::~TXmlDokument() {
  if (m_dokument)
    xmlFreeDoc(dokument(m_dokument));
}

void TXmlDokument::novy() {
  if (m_dokument)
    xmlFreeDoc(dokument(m_dokument));
  xmlDocPtr d = xmlNewDoc(reinterpret_cast<const xmlChar *>("1.0"));
  d->standalone = 1;
  // The encoding must be a libxml2 allocation, because xmlFreeDoc releases it together with the
  // document.
  d->encoding = xmlStrdup(reinterpret_cast<const xmlChar *>("Windows-1250"));
  m_dokument = d;
}

// Replaces the held tree only after a successful parse; on failure the former document stays and
// chyba gets the reason.
bool TXmlDokument::nacti(const QString &soubor, QString &chyba) {
  ztisHlaseni();
  xmlParserCtxtPtr ctx = xmlNewParserCtxt();
  if (!ctx) {
    chyba = QStringLiteral("Nedostatek paměti.");
    return false;
  }
  // No network, no DTD loading, no entity substitution, the parser's size limits kept; blanks between
  // elements are dropped.
  const int volby = XML_PARSE_NONET | XML_PARSE_NOBLANKS;
  xmlDocPtr d = xmlCtxtReadFile(ctx, QFile::encodeName(soubor).constData(), nullptr, volby);
  if (!d) {
    // The error record belongs to the parser context, so its message and line are copied out
    // before the context is freed.
    const xmlError *e = xmlCtxtGetLastError(ctx);
    chyba = e && e->message ? QString::fromUtf8(e->message).trimmed() : QStringLiteral("Soubor nelze přečíst.");
    if (e && e->line > 0)
      chyba += QStringLiteral(" (řádek %1)").arg(e->line);
    xmlFreeParserCtxt(ctx);
    return false;
  }
  xmlFreeParserCtxt(ctx);
  if (m_dokument)
    xmlFreeDoc(dokument(m_dokument));
  m_dokument = d;
  return true;
}

TXmlUzel TXmlDokument::koren() const {
  return m_dokument ? TXmlUzel(xmlDocGetRootElement(dokument(m_dokument))) : TXmlUzel();
}

TXmlUzel TXmlDokument::vytvorKoren(const QString &nazev) {
  if (!m_dokument)
    novy();
  xmlNodePtr k = xmlNewDocNode(dokument(m_dokument), nullptr, Utf8(nazev).c(), nullptr);
  // The former root comes back unlinked and no longer belongs to the document, so it has to be
  // freed here.
  xmlNodePtr stary = xmlDocSetRootElement(dokument(m_dokument), k);
  if (stary)
    xmlFreeNode(stary);
  return TXmlUzel(k);
}

bool TXmlDokument::uloz(const QString &soubor, QString &chyba) const {
  if (!m_dokument) {
    chyba = QStringLiteral("Dokument je prázdný.");
    return false;
  }
  ztisHlaseni();
  xmlDocPtr d = dokument(m_dokument);
  // A loaded file keeps its own declaration; what is written is always Windows-1250 and standalone.
  d->standalone = 1;
  xmlChar *text = nullptr;
  int delka = 0;
  // The indent string is a library-wide setting, so it is put back right after the dump to keep
  // other output unaffected.
  const char *stareOdsazeni = xmlTreeIndentString;
  xmlTreeIndentString = " ";
  xmlDocDumpFormatMemoryEnc(d, &text, &delka, "Windows-1250", 1);
  xmlTreeIndentString = stareOdsazeni;
  if (!text) {
    chyba = QStringLiteral("Dokument nelze převést do kódování Windows-1250.");
    return false;
  }
  // QSaveFile writes to a temporary file, so an existing target stays intact if opening or writing
  // fails. A short write counts as a failure too.
  QSaveFile f(soubor);
  bool ok = f.open(QIODevice::WriteOnly) && f.write(reinterpret_cast<const char *>(text), delka) == delka;
  uvolniXml(text);
  ok = ok && hx::platform::potvrdSoubor(f);
  if (!ok)
    chyba = f.errorString();
  return ok;
}

QString KorenRozdilu(TRodina rodina) { return rodina == TRodina::VZP ? QStringLiteral("CisVZP") : QStringLiteral("CisSUKL"); }

QString TextVerzeRozdilu(TRodina rodina, qint32 verze) {
  // Pads to five digits for VZP, so 123 becomes "00123"; the other family gets plain "123". A
  // longer number is not cut.
  return rodina == TRodina::VZP ? QStringLiteral("%1").arg(verze, 5, 10, QLatin1Char('0')) : QString::number(verze);
}

QString TextPlatnosti(const QDate &datum) { return datum.toString(QStringLiteral("d.M.yyyy")); }

namespace {

// "12.5000" as "12,5"; "-0.0000" as "0"; a text that is no decimal number gives nothing.
std::optional<QString> desetinneCislo(const QString &text) {
  bool ok = false;
  text.toDouble(&ok);
  if (!ok)
    return std::nullopt;
  QString t = text;
  // Zeros are stripped only behind a decimal point: "100.00" shrinks to "100", while "100" stays
  // whole. Text with an exponent is left out, since its last zeros may belong to the exponent, as
  // in "1.5e10".
  if (t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
    while (t.endsWith(QLatin1Char('0')))
      t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
      t.chop(1);
  }
  if (t == QLatin1String("-0"))
    t = QStringLiteral("0");
  return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

std::optional<QString> TextHodnotyRozdilu(TRodina rodina, TSloupecTabulky::Druh druh, const QString &t) {
  switch (druh) {
  case TSloupecTabulky::Numeric:
    return desetinneCislo(t);
  case TSloupecTabulky::Float: {
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
      return std::nullopt;
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 is written as "0,3".
    return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
  }
  case TSloupecTabulky::Datum: {
    // Only the first ten characters count, so a time part is ignored: "2024-03-05T10:00:00" gives
    // "05.03.2024" for VZP and "5.3.2024" otherwise.
    const QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
      return std::nullopt;
    return d.toString(rodina == TRodina::VZP ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("d.M.yyyy"));
  }
  case TSloupecTabulky::Bool:
    // Only the exact lower-case "true" counts as true; any other text is written as False.
    return t == QLatin1String("true") ? QStringLiteral("True") : QStringLiteral("False");
  default:
    return t;
  }
}

// Takes day, month and year with or without leading zeros, so it reads both forms that
// TextHodnotyRozdilu writes. A two-digit year such as "5.3.24" is refused.
QDate CtiDatumRozdilu(const QString &text) {
  const QStringList c = text.trimmed().split(QLatin1Char('.'));
  if (c.size() != 3)
    return {};
  bool d = false, m = false, r = false;
  const int den = c.at(0).toInt(&d), mesic = c.at(1).toInt(&m), rok = c.at(2).toInt(&r);
  if (!d || !m || !r || c.at(2).size() != 4)
    return {};
  // A day that does not exist, such as 31.2.2024, yields an invalid QDate, so callers have to test
  // isValid.
  return QDate(rok, mesic, den);
}

std::optional<qint64> CtiCeleRozdilu(const QString &text) {
  const QString t = text.trimmed();
  if (t.isEmpty())
    return std::nullopt;
  // Allows digits and one leading minus, which rules out "+5" and "1 000". A lone "-" gets through
  // the loop but fails in toLongLong, as does a number beyond 64 bits.
  for (qsizetype i = 0; i < t.size(); ++i)
    if (!t.at(i).isDigit() && !(i == 0 && t.at(i) == QLatin1Char('-')))
      return std::nullopt;
  bool ok = false;
  const qint64 v = t.toLongLong(&ok);
  return ok ? std::optional<qint64>(v) : std::nullopt;
}

std::optional<QVariant> HodnotaZRozdilu(const TSloupecTabulky &s, const QString &text) {
  // Empty text is a valid null, typed by the column, and differs from nullopt, which means
  // unreadable text. Blanks alone are not empty, so in a number column they are refused.
  if (text.isEmpty()) {
    switch (s.druh) {
    case TSloupecTabulky::Float:
      return QVariant(QMetaType::fromType<double>());
    case TSloupecTabulky::Cele:
      return QVariant(QMetaType::fromType<qint64>());
    case TSloupecTabulky::Datum:
      return QVariant(QMetaType::fromType<QDate>());
    default:
      return QVariant(QMetaType::fromType<QString>());
    }
  }
  switch (s.druh) {
  case TSloupecTabulky::Text:
    return QVariant(text);
  case TSloupecTabulky::Numeric:
  case TSloupecTabulky::Float: {
    // A decimal comma or point, never a thousands separator.
    QString t = text.trimmed();
    // With every comma turned into a point, "12,5" reads as 12.5, while "1.234,5" ends up with two
    // points and fails to convert.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
      return std::nullopt;
    // A money or exact decimal keeps its digits; the column rounds to its scale.
    return s.druh == TSloupecTabulky::Numeric ? QVariant(t) : QVariant(v);
  }
  case TSloupecTabulky::Cele: {
    const std::optional<qint64> v = CtiCeleRozdilu(text);
    // Both limits belong to the range: with 0 and 9, "9" passes and "10" is refused.
    if (!v || *v < s.minimum || *v > s.maximum)
      return std::nullopt;
    return QVariant(*v);
  }
  case TSloupecTabulky::Datum: {
    const QDate d = CtiDatumRozdilu(text);
    return d.isValid() ? std::optional<QVariant>(QVariant(d)) : std::nullopt;
  }
  case TSloupecTabulky::Bool: {
    // Lower-casing lets the "True" and "False" written by the export be read back.
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("true") || t == QLatin1String("-1") || t == QLatin1String("1"))
      return QVariant(true);
    if (t == QLatin1String("false") || t == QLatin1String("0"))
      return QVariant(false);
    return std::nullopt;
  }
  case TSloupecTabulky::Uuid: {
    const QUuid u = QUuid::fromString(text.trimmed());
    // Braces are removed, so the value has one form however the file wrote it.
    return u.isNull() ? std::nullopt : std::optional<QVariant>(QVariant(u.toString(QUuid::WithoutBraces)));
  }
  default:
    return QVariant(text);
  }
}

QString NavrhSouboruExportu(TRodina rodina, const QString &typ, const QString &slozka) {
  QString zaklad = PrenosovySouborDruhu(rodina, typ);
  zaklad.remove(QStringLiteral("#VERZE#"));
  // The folder is joined without a separator and must bring its own: "/x/" and a base of
  // "A#VERZE#" give "/x/CisVZP_A.xml" for VZP.
  return slozka + KorenRozdilu(rodina) + QLatin1Char('_') + zaklad + QStringLiteral(".xml");
}

QString NavrhSouboruImportu(TRodina rodina, const QString &slozka) {
  return slozka + KorenRozdilu(rodina) + QStringLiteral(".xml");
}

} // namespace hx::ciselniky
