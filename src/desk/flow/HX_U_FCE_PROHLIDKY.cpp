// The periodic checks' shared parts: form types, default-values document, reading and writing.
#include "desk/flow/HX_U_FCE_PROHLIDKY.h"

#include "desk/flow/ockovani.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "core/data/record.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>
#include <QtSql/QSqlRecord>

namespace hx::objednavky {

namespace {

// Ids are bound to queries as text in this one spelling, without braces, so writes and lookups
// agree on the form.
QString guid(const QUuid &id) { return id.toString(QUuid::WithoutBraces); }

// Looks a record field up by name and gives null for an unknown one. The document's writer and
// reader both skip a name that has no field.
const hx::data::FieldInfo *pole(const QString &nazev) {
  for (const hx::data::FieldInfo &f : TRec_Prohlidky::recordInfo())
    if (QLatin1String(f.name) == nazev)
      return &f;
  return nullptr;
}

QStringList seznam(const char *pole) { return QString::fromLatin1(pole).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

/// Reals as the document keeps them: a decimal point whatever the workstation's region, so that a document
/// stored on one computer reads the same on another.
QString realTextem(double v) { return QString::number(v, 'g', 15); }

// Accepts a decimal comma as well as a point, so "12,5" gives 12.5. Text such as "1.234,5" becomes
// "1.234.5" and fails. On failure v is overwritten with 0, so callers must test the result before
// using it.
bool realZTextu(QString t, double &v) {
  t = t.trimmed();
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  v = t.toDouble(&ok);
  return ok;
}

} // namespace

// Any id other than the three known form types gives 0, which the functions below treat as "no
// form type".
int CisloTypuFormulare(const QUuid &typ) {
  if (typ == TypFormulareProhlidky_001)
    return 1;
  if (typ == TypFormulareProhlidky_002)
    return 2;
  if (typ == TypFormulareProhlidky_003)
    return 3;
  return 0;
}

// Type 2 gives "HX_F_DESK0F_002"; an unknown type gives an empty string. The two zeros are fixed
// text, so the pattern holds three digits only for numbers up to 9.
QString NazevRamuProhlidky(const QUuid &typ) {
  const int c = CisloTypuFormulare(typ);
  return c ? QStringLiteral("HX_F_DESK0F_00%1").arg(c) : QString();
}

// Names the fields a form type keeps in its default-values document. An empty list means the type
// has none, and both writing and reading stop on it. Each name must match a field of
// TRec_Prohlidky holding a real or a QString, because the writer and reader cast everything that
// is not Double to QString. The lists are static, so the returned reference stays valid.
const QStringList &PoleVychozichHodnot(const QUuid &typ) {
  static const QStringList prazdny;
  static const QStringList t1 = seznam("vyska vaha obvodHlavy obvodHrudniku");
  static const QStringList t2 = seznam(
      "vyska vaha obvodHlavy velkaFontanela skola trida tv kuze zrakOstr zrakStrab sluch rec chrup stitnaZlaza "
      "sliznice nosohltan lymfatickeUzliny vrozeneVady koncetiny kostra svalstvo pater drzeniTela ortopedickeVady "
      "stavVyzivy srdce tlak plice puls bricho ledviny jatra slezina neurologVys PMVyvoj pupecnik cistota lateralita "
      "skolniZralost pohlavniVyvoj moc vazneOnemocneni urazy lecebny rodinneProstredi posudkoveRizeni "
      "specializovanaPece doporuceni zaznam");
  static const QStringList t3 = seznam(
      "vyska vaha skola trida tv kuze zrakOstr zrakStrab sluch rec chrup nosohltan stitnaZlaza sliznice "
      "lymfatickeUzliny vrozeneVady koncetiny kostra svalstvo pater drzeniTela ortopedickeVady srdce tlak plice puls "
      "bricho ledviny jatra slezina neurologVys PMVyvoj cistota prospech lateralita pohlavniVyvoj moc vazneOnemocneni "
      "urazy lecebny rodinneProstredi posudkoveRizeni specializovanaPece doporuceni zaznam");
  switch (CisloTypuFormulare(typ)) {
  case 1:
    return t1;
  case 2:
    return t2;
  case 3:
    return t3;
  default:
    return prazdny;
  }
}

QString VytvorProhlidkuXML(const TRec_Prohlidky &rec) {
  const QStringList &nazvy = PoleVychozichHodnot(rec.typFormulareProhlidky);
  if (nazvy.isEmpty())
    return {};
  QString text;
  QXmlStreamWriter w(&text);
  w.writeStartElement(QStringLiteral("Prohlidka"));
  // Elements follow the order of the type's list. Empty texts are written too, as empty elements,
  // which the reader later passes over.
  for (const QString &n : nazvy) {
    const hx::data::FieldInfo *f = pole(n);
    if (!f)
      continue;
    const void *m = f->constMember(&rec);
    w.writeTextElement(n, f->type == hx::data::FieldType::Double ? realTextem(*static_cast<const double *>(m))
                                                                 : *static_cast<const QString *>(m));
  }
  w.writeEndElement();
  // The declaration is put in front by hand and names Windows-1250 although the text is still
  // Unicode here. It becomes true only once the text is encoded, as VytvorProhlidkuXMLBajty does.
  return QStringLiteral("<?xml version=\"1.0\" encoding=\"Windows-1250\" standalone=\"yes\"?>") + text;
}

QByteArray VytvorProhlidkuXMLBajty(const TRec_Prohlidky &rec) {
  return hx::text::zakoduj(VytvorProhlidkuXML(rec), hx::text::KodovaStranka::Win1250);
}

// Has three outcomes: an unknown form type gives an empty record, an unreadable document gives a
// record with only the form type set, and a well-formed one adds the values found.
TRec_Prohlidky NactiProhlidkuXML(const QUuid &typ, const QString &dokument) {
  TRec_Prohlidky rec;
  const QStringList &nazvy = PoleVychozichHodnot(typ);
  if (nazvy.isEmpty())
    return rec;
  rec.typFormulareProhlidky = typ;
  // The text is read as it is held (already Unicode); the declaration's encoding names the bytes it was written in.
  QString text = dokument;
  // Whitespace before the declaration goes with it, since XML allows a declaration only at the
  // very start.
  text.remove(QRegularExpression(QStringLiteral("^\\s*<\\?xml[^>]*\\?>")));
  QXmlStreamReader r(text);
  if (!r.readNextStartElement() || r.name() != QLatin1String("Prohlidka"))
    return rec;
  // Values are gathered in a copy, so that an error halfway through can drop them all and still
  // return the untouched record.
  TRec_Prohlidky nactene = rec;
  while (r.readNextStartElement()) {
    const QString n = r.name().toString();
    // Reads up to the element's end tag and ignores nested elements, which leaves the reader ready
    // for the next sibling.
    const QString hodnota = r.readElementText(QXmlStreamReader::SkipChildElements);
    // Names outside the type's list are ignored, and an empty element leaves the field at its
    // initial value. If a name occurs twice, the later non-empty value wins.
    if (!nazvy.contains(n) || hodnota.isEmpty())
      continue;
    const hx::data::FieldInfo *f = pole(n);
    if (!f)
      continue;
    void *m = f->member(&nactene);
    if (f->type == hx::data::FieldType::Double) {
      double v = 0;
      // A number that cannot be parsed leaves its field unchanged and does not spoil the rest of
      // the document.
      if (realZTextu(hodnota, v))
        *static_cast<double *>(m) = v;
    } else {
      *static_cast<QString *>(m) = hodnota;
    }
  }
  return r.hasError() ? rec : nactene;
}

TRec_Prohlidky NactiProhlidkuXML(const QUuid &typ, const QByteArray &dokument) {
  // Only the first 100 bytes are searched, where the declaration stands, so the same words further
  // on in a value do not count. Without that name the bytes are read as UTF-8.
  const bool cp1250 = dokument.left(100).toLower().contains("windows-1250");
  return NactiProhlidkuXML(typ, cp1250 ? hx::text::dekoduj(dokument, hx::text::KodovaStranka::Win1250)
                                       : QString::fromUtf8(dokument));
}

QList<TRec_Prohlidky> NactiProhlidkyPacienta(const QSqlDatabase &db, qint32 pacId, const TPodminka &podminka,
                                             const QString &pracoviste) {
  // The order keeps checks of one definition together, newest first.
  QSqlQuery q = DotazZaznamuPacienta(db, QStringLiteral("Prohlidky"), pacId, podminka, pracoviste,
                                     QStringLiteral("cisProhId, datum desc"));
  return hx::data::nactiRadky<TRec_Prohlidky>(q);
}

// Definitions with a null or empty workplace are offered to every workplace. With jenPlanovane, a
// null aktivni counts as not active, while a null neplatna counts as still valid.
QList<TRec_CisProhlidky> NactiDefiniceProhlidek(const QSqlDatabase &db, const QString &pracoviste, bool jenPlanovane) {
  QString sql = QStringLiteral("select * from CisProhlidky where (coalesce(pracoviste, '') = '' or pracoviste = ?)");
  if (jenPlanovane)
    sql += QStringLiteral(" and coalesce(aktivni, 0) = 1 and coalesce(neplatna, 0) = 0");
  sql += QStringLiteral(" order by nazev");
  QSqlQuery q = hx::data::spust(db, sql, {pracoviste});
  return hx::data::nactiRadky<TRec_CisProhlidky>(q);
}

QList<TRec_CisProhlidky> NactiVybraneDefiniceProhlidek(const QSqlDatabase &db, const QList<QUuid> &ids) {
  // An empty list must return here, because "in ()" is not valid SQL.
  if (ids.isEmpty())
    return {};
  QStringList mista;
  QVariantList hodnoty;
  // One placeholder per id: two ids give "in (?, ?)". The result comes sorted by name, not in the
  // order of the ids, and a repeated id still gives its row once.
  for (const QUuid &id : ids) {
    mista << QStringLiteral("?");
    hodnoty << guid(id);
  }
  QSqlQuery q = hx::data::spust(
      db, QStringLiteral("select * from CisProhlidky where id in (") + mista.join(QStringLiteral(", ")) +
              QStringLiteral(") order by nazev"),
      hodnoty);
  return hx::data::nactiRadky<TRec_CisProhlidky>(q);
}

bool NactiProhlidku(const QSqlDatabase &db, const QUuid &id, TRec_Prohlidky &rec) {
  QSqlRecord r;
  // The record is filled only if a row was found; a missing id gives false.
  return hx::data::prvniRadek(db, QStringLiteral("select * from Prohlidky where id = ?"), {guid(id)}, r) &&
         NaplnRec_Prohlidky(r, rec);
}

bool ZamkniProhlidku(const QSqlDatabase &db, const QUuid &id, TRec_Prohlidky &rec) {
  QSqlRecord r;
  // The record is filled from the row the locking call hands back, not from a separate read.
  return hx::desk::ZamkniRadekStrany(db, QStringLiteral("Prohlidky"), id, r) && NaplnRec_Prohlidky(r, rec);
}

// A "P" check looks for the newest check of the same definition, a "T" check for the newest "T"
// check of any definition, both within the same patient and workplace. Any other typ runs no query
// and gives false.
bool PredchoziProhlidka(const QSqlDatabase &db, const TRec_Prohlidky &nova, TRec_Prohlidky &predchozi) {
  QSqlRecord r;
  bool nalezeno = false;
  if (nova.typ == QLatin1String("P"))
    nalezeno = hx::data::prvniRadek(db,
                                    QStringLiteral("select * from Prohlidky where pacId = ? and pracoviste = ? and "
                                                   "cisProhId = ? order by datum desc limit 1"),
                                    {nova.pacId, nova.pracoviste, guid(nova.cisProhId)}, r);
  else if (nova.typ == QLatin1String("T"))
    nalezeno = hx::data::prvniRadek(db,
                                    QStringLiteral("select * from Prohlidky where pacId = ? and pracoviste = ? and "
                                                   "typ = 'T' order by datum desc limit 1"),
                                    {nova.pacId, nova.pracoviste}, r);
  return nalezeno && NaplnRec_Prohlidky(r, predchozi);
}

bool DalsiDefiniceT(const QSqlDatabase &db, const QString &pracoviste, const TRec_Prohlidky &prohlidka,
                    TRec_CisProhlidky &definice) {
  // The age is turned into a date counted from 1 January 1900, the scale posloupnost is compared
  // on. For 1 year, 6 months and 2 weeks the key goes to 1901-01-01, 1901-07-01 and then
  // 1901-07-15. The comparison is strict, so a definition lying exactly on the key is passed over
  // and the next one is taken.
  QDate klic(1900, 1, 1);
  if (prohlidka.roky > 0)
    klic = klic.addMonths(prohlidka.roky * 12);
  if (prohlidka.mesice > 0)
    klic = klic.addMonths(prohlidka.mesice);
  if (prohlidka.tydny > 0)
    klic = klic.addDays(qint64(prohlidka.tydny) * 7);
  QSqlRecord r;
  return hx::data::prvniRadek(db,
                              QStringLiteral("select * from CisProhlidky where (coalesce(pracoviste, '') = '' or "
                                             "pracoviste = ?) and posloupnost > ? order by posloupnost limit 1"),
                              {pracoviste, QDateTime(klic, QTime(0, 0))}, r) &&
         NaplnRec_CisProhlidky(r, definice);
}

// Inserts or updates a check. A new one gets its id here; for an update rec.id must already be
// set, as it selects the row.
void ZapisProhlidku(const QSqlDatabase &db, TRec_Prohlidky &rec, bool novy, const QString &userName) {
  rec.username = userName;
  if (novy)
    rec.id = VytvorGuid();
  QStringList sloupce;
  QVariantList hodnoty;
  for (const hx::data::FieldInfo &f : TRec_Prohlidky::recordInfo()) {
    const QString n = QLatin1String(f.name);
    // The id is bound separately below. An insert sets neplatna to 0 and an update leaves it
    // alone, so saving never changes a check's validity. Nor does saving write infekcniOnemocneni.
    if (!f.column || n == QLatin1String("id") || n == QLatin1String("neplatna") || n == QLatin1String("infekcniOnemocneni"))
      continue;
    const void *m = f.constMember(&rec);
    // A real of 0 is stored as a null of type double, so "not filled in" and zero are the same in
    // the table. The check's date is stored without its time.
    QVariant v;
    if (f.type == hx::data::FieldType::String)
      v = hx::desk::sqlText(*static_cast<const QString *>(m));
    else if (f.type == hx::data::FieldType::Double)
      v = *static_cast<const double *>(m) == 0 ? QVariant(QMetaType::fromType<double>()) : QVariant(*static_cast<const double *>(m));
    else if (n == QLatin1String("datum"))
      v = hx::desk::sqlDatum(rec.datum.datePart());
    else
      v = hx::data::fieldValue(f.type, m);
    sloupce << n;
    hodnoty << v;
  }
  // The id is bound first in the insert and last in the update, matching where its placeholder
  // stands in each statement.
  if (novy) {
    QStringList mista(sloupce.size(), QStringLiteral("?"));
    hx::data::spust(db,
                    QStringLiteral("insert into Prohlidky (id, neplatna, ") + sloupce.join(QStringLiteral(", ")) +
                        QStringLiteral(") values (?, 0, ") + mista.join(QStringLiteral(", ")) + QStringLiteral(")"),
                    QVariantList{guid(rec.id)} + hodnoty);
  } else {
    // The separator supplies " = ?" for all columns but the last, which gets it from the closing
    // text: a and b give "a = ?, b = ? where id = ?".
    hx::data::spust(db,
                    QStringLiteral("update Prohlidky set ") + sloupce.join(QStringLiteral(" = ?, ")) +
                        QStringLiteral(" = ? where id = ?"),
                    hodnoty + QVariantList{guid(rec.id)});
  }
  // Reads the row back, so the caller's record holds what the table holds.
  NactiProhlidku(db, rec.id, rec);
}

// Removes the row for good, unlike ZneplatniProhlidku, which keeps it and only marks it.
void ZrusProhlidku(const QSqlDatabase &db, const QUuid &id) {
  hx::data::spust(db, QStringLiteral("delete from Prohlidky where id = ?"), {guid(id)});
}

void ZneplatniProhlidku(const QSqlDatabase &db, const QUuid &id) {
  hx::data::spust(db, QStringLiteral("update Prohlidky set neplatna = 1 where id = ?"), {guid(id)});
}

} // namespace hx::objednavky
