// The prosthetic label: numbering, checks, reading, storing and deleting.
#include "desk/flow/HX_U_FCE_PROTSTITKY.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/data/HX_U_DM.h"
#include "core/data/cisla_dokladu.h"
#include "core/data/records_contract.h"
#include "core/data/records_practice.h"

#include <QtSql/QSqlRecord>

// Builds a label in memory, checks it against the code lists and the price list, and moves it
// between memory and the tables ProtetickeStitky and ProtetickeStitkyProtetika. The header belongs
// in a TProtStitek before its items, and the filled label goes to UlozProtStitek inside an open
// transaction. DalsiCisloProtStitku just proposes a number; UlozProtStitek draws the binding one
// for the year of the order date. The checks return an empty ChybaUdaju for valid data, otherwise
// a message with the name of the field at fault. An empty label has ProtetikaPocet 0 and
// ProtetikaInd -1, the state that Clear restores.
void TProtStitek::Clear() {
  Zahlavi = TRec_ProtetickeStitky{};
  Protetika.clear();
  ProtetikaPocet = 0;
  ProtetikaInd = -1;
}

// Copies the header's id into the item, so the header should be set first. For a new label that id
// is not final yet; UlozProtStitek sets `stitekId` again once it has created the real one.
void TProtStitek::AddProtetika(const TRec_ProtetickeStitkyProtetika &Rec_ProtetickeStitkyProtetika) {
  // The array grows by ten places at a time, as a label rarely has more than a few items.
  if (Protetika.size() == Protetika.capacity())
    Protetika.reserve(Protetika.capacity() + 10);
  Protetika.append(Rec_ProtetickeStitkyProtetika);
  Protetika.last().stitekId = Zahlavi.id;
  // Count and index are derived from the list after the append, so they cannot drift from it: the
  // third item gives ProtetikaPocet 3 and ProtetikaInd 2.
  ProtetikaPocet = qint32(Protetika.size());
  ProtetikaInd = ProtetikaPocet - 1;
}

namespace hx::objednavky {

using hx::desk::ChybaUdaju;

namespace {

// The text form without braces in which the statements below bind ids; a comparison with a braced
// text would find no row.
QString guid(const QUuid &id) { return id.toString(QUuid::WithoutBraces); }

TRec_ProtetickeStitky zRadku(const QSqlRecord &r) {
  TRec_ProtetickeStitky rec;
  NaplnRec_ProtetickeStitky(r, rec);
  // The record's filler leaves the series' year to the reader of the row.
  rec.rok = qint16(r.value(QStringLiteral("rok")).toInt());
  return rec;
}

// True when a label other than `krome` holds the number in that year. A stored label passes its
// own id so that it does not collide with itself; a new one passes a null id, which excludes no
// real label.
bool cisloObsazeno(const QSqlDatabase &db, qint16 rok, qint32 cislo, const QUuid &krome) {
  QSqlRecord r;
  return hx::data::prvniRadek(db,
                              QStringLiteral("select 1 from ProtetickeStitky where rok = ? and cisloStitku = ? "
                                             "and id <> ? limit 1"),
                              {rok, cislo, guid(krome)}, r);
}

} // namespace

QString TextVycerpaneRadyProtStitku() {
  return QStringLiteral("Není možné přidělit číslo protetického štítku.\n\n"
                        "Pravděpodobně došlo k překročení nastavené číselné řady protetických štítků!");
}

bool DalsiCisloProtStitku(const QSqlDatabase &db, qint16 rok, qint32 &cislo) {
  // The series' own next number: a label written with a number of its own outside the draw neither takes nor
  // pushes it.
  qint64 c = 0;
  // Preset to one above the range, so on false the caller is left with 10000000, which cannot be
  // taken for a valid number.
  cislo = MaxCisloProtStitku + 1;
  if (!hx::data::NavrhCislaRady(db, QStringLiteral("ProtetickeStitky"), QString::number(rok), 1, MaxCisloProtStitku, c))
    return false;
  // The narrowing loses nothing, as the number was asked for between 1 and MaxCisloProtStitku,
  // which fits a qint32.
  cislo = qint32(c);
  return true;
}

ChybaUdaju KontrolaLekareProtStitku(const TRec_ProtetickeStitky &rec) {
  if (rec.icp.trimmed().isEmpty())
    return {QStringLiteral("Lékař musí být vyplněný!"), QStringLiteral("E_ICP")};
  TRec_CisLek lek;
  lek.kod_icl = rec.icp.trimmed();
  // The doctor is looked up with the order's day, its time of day cut off; without an order date
  // today stands in, so this check can run before the date is filled in.
  lek.datz = rec.datObj.isNull() ? TDateTime::today() : rec.datObj.datePart();
  if (!NactiRec_CisLek(lek))
    return {QStringLiteral("Zadaný lékař neexistuje!"), QStringLiteral("E_ICP")};
  return {};
}

ChybaUdaju KontrolaOrdinaceProtStitku(const TRec_ProtetickeStitky &rec) {
  if (rec.ordinace.trimmed().isEmpty())
    return {QStringLiteral("Ordinace musí být vyplněná!"), QStringLiteral("E_Ordinace")};
  TRec_CisOrd ord;
  ord.kod = rec.ordinace.trimmed();
  if (!NactiRec_CisOrd(ord))
    return {QStringLiteral("Zadaná ordinace neexistuje!"), QStringLiteral("E_Ordinace")};
  return {};
}

ChybaUdaju KontrolaLaboratoreProtStitku(const TRec_ProtetickeStitky &rec) {
  // The laboratory is optional: an empty one passes, while a filled one has to exist in the code
  // list.
  if (rec.laborator.trimmed().isEmpty())
    return {};
  TRec_CisLab lab;
  lab.kod = rec.laborator.trimmed();
  if (!NactiRec_CisLab(lab))
    return {QStringLiteral("Zadaná laboratoř neexistuje!"), QStringLiteral("E_Laborator")};
  return {};
}

ChybaUdaju KontrolaDatumuObjednaniProtStitku(const TRec_ProtetickeStitky &rec, const TRec_CasoveTolerance &tol,
                                             TDateTime dnes) {
  if (rec.datObj.isNull())
    return {QStringLiteral("Datum objednání musí být vyplněný!"), QStringLiteral("E_DatObj")};
  // Whole days are compared and both limits are included. With a forward tolerance of 5 and today
  // the 10th, an order on the 15th passes and one on the 16th is refused.
  const QDate den = rec.datObj.toDate();
  if (den > dnes.toDate().addDays(tol.CasovaToleranceZaznamuVpred))
    return {QStringLiteral("Příliš vysoké datum objednávky!"), QStringLiteral("E_DatObj")};
  if (den < dnes.toDate().addDays(-tol.CasovaToleranceZaznamuVzad))
    return {QStringLiteral("Příliš nízké datum objednávky!"), QStringLiteral("E_DatObj")};
  return {};
}

ChybaUdaju KontrolaZahlaviProtStitku(const TRec_ProtetickeStitky &rec, const TRec_CasoveTolerance &tol,
                                     TDateTime dnes) {
  // The braced list is built before the loop starts, so all four checks run, with their lookups,
  // even when the first one fails. The loop then picks the first failure in list order, which
  // decides the message the user sees.
  for (const ChybaUdaju &ch : {KontrolaLekareProtStitku(rec), KontrolaOrdinaceProtStitku(rec),
                               KontrolaLaboratoreProtStitku(rec), KontrolaDatumuObjednaniProtStitku(rec, tol, dnes)})
    if (!ch.ok())
      return ch;
  return {};
}

ChybaUdaju KontrolaPolozkyProtStitku(const TRec_ProtetickeStitky &rec, const TRec_ProtetickeStitkyProtetika &polozka) {
  if (polozka.kod.trimmed().isEmpty())
    return {QStringLiteral("Kód položky musí být vyplněný!"), QStringLiteral("E_RKod")};
  // The price list is searched for the day of the order, not the day of entry, so an older order
  // is measured against the items valid then. Without an order date today is used.
  const TDateTime den = rec.datObj.isNull() ? TDateTime::today() : rec.datObj.datePart();
  QSqlRecord r;
  // Type, code and variant must all match, with both ends of the validity included. Unlike
  // DohledejCenikovouPolozku this accepts whatever type the item carries and asks just whether a
  // row exists, so several matches are no error.
  if (!hx::data::prvniRadek(hx::data::VypujceneSpojeni().db(),
                            QStringLiteral("select 1 from Cenik where coalesce(typ, '') = ? and kod = ? "
                                           "and coalesce(kodVar, '') = ? and datz <= ? and datu >= ? limit 1"),
                            {polozka.typ.trimmed(), polozka.kod.trimmed(), polozka.varianta.trimmed(),
                             den.toDateTime(), den.toDateTime()},
                            r))
    return {QStringLiteral("Zadaná ceníková položka neexistuje!"), QStringLiteral("E_RKod")};
  return {};
}

bool DohledejCenikovouPolozku(const QSqlDatabase &db, const QString &kod, const QString &varianta, TDateTime den,
                              TRec_Cenik &cenik) {
  // Emptied first, so after a false answer the caller holds a blank record and not the item of an
  // earlier search.
  cenik = TRec_Cenik{};
  if (kod.trimmed().isEmpty())
    return false;
  // Two rows are enough to tell a single match from an ambiguous one, so the query reads no
  // further.
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select * from Cenik where coalesce(typ, '') in ('', '4') and kod = ? "
                                               "and coalesce(kodVar, '') = ? and datz <= ? and datu >= ? limit 2"),
                                {kod.trimmed(), varianta.trimmed(), den.datePart().toDateTime(),
                                 den.datePart().toDateTime()});
  const QList<TRec_Cenik> nalezene = hx::data::nactiRadky<TRec_Cenik>(q);
  // With two matches, say one of an empty type and one of type "4", nothing is chosen; picking the
  // first would depend on the order in which the database returns them.
  if (nalezene.size() != 1)
    return false;
  cenik = nalezene.first();
  return true;
}

QList<TRec_ProtetickeStitky> NactiSeznamProtStitku(const QSqlDatabase &db, qint32 pacId, const TPodminka &podminka) {
  QString sql = QStringLiteral("select * from ProtetickeStitky as ProtStitky where ");
  // The parentheses keep an "or" inside the extra condition from escaping the patient's
  // restriction: without them "a or b and pacId = ?" would let rows of other patients through on
  // "a". The condition can name columns through the alias ProtStitky.
  if (!podminka.prazdna())
    sql += QStringLiteral("(") + podminka.sql + QStringLiteral(") and ");
  sql += QStringLiteral("ProtStitky.pacId = ? order by rok, cisloStitku");
  // The values follow the order of the placeholders: the extra condition's come first, the
  // patient's id last.
  QSqlQuery q = hx::data::spust(db, sql, podminka.hodnoty + QVariantList{pacId});
  QList<TRec_ProtetickeStitky> out;
  while (q.next())
    out << zRadku(q.record());
  return out;
}

bool NactiProtStitek(const QSqlDatabase &db, const QUuid &id, TRec_ProtetickeStitky &rec) {
  QSqlRecord r;
  if (!hx::data::prvniRadek(db, QStringLiteral("select * from ProtetickeStitky where id = ?"), {guid(id)}, r))
    return false;
  rec = zRadku(r);
  return true;
}

QList<TRec_ProtetickeStitkyProtetika> NactiProtetiku(const QSqlDatabase &db, const QUuid &stitekId) {
  // Ordering by id after the code gives items with the same code a steady order from one reading
  // to the next. It is not the order in which they were added.
  QSqlQuery q = hx::data::spust(
      db, QStringLiteral("select * from ProtetickeStitkyProtetika where stitekId = ? order by kod, id"), {guid(stitekId)});
  return hx::data::nactiRadky<TRec_ProtetickeStitkyProtetika>(q);
}

bool ZamkniProtStitek(const QSqlDatabase &db, const QUuid &id, TRec_ProtetickeStitky &rec) {
  QSqlRecord r;
  // `rec` is left untouched on false; on true it holds the row as read under the lock, which may
  // be newer than what the caller loaded before.
  if (!hx::desk::ZamkniRadekStrany(db, QStringLiteral("ProtetickeStitky"), id, r))
    return false;
  rec = zRadku(r);
  return true;
}

bool UlozProtStitek(const QSqlDatabase &db, TProtStitek &stitek, bool novy) {
  TRec_ProtetickeStitky &z = stitek.Zahlavi;
  // The year is derived from the order date at each save, whatever the header held. Moving an
  // order from 30 December to 2 January therefore changes `rok` and leads to a new number below.
  z.rok = qint16(z.datObj.toDate().year());
  // Two workstations may have proposed the same number; drawn under the series' lock, a taken number moves on
  // to the year's next one, and a stored label moved to another year takes a number of that year.
  QString drzitele;
  if (!hx::data::zamkniRaduTabulky(db, QStringLiteral("ProtetickeStitky"), drzitele))
    throw EHX_Databaze(QStringLiteral("Číselnou řadu protetických štítků právě používá jiný uživatel") + drzitele +
                       QStringLiteral("."));
  // If the stored row cannot be read the year stays 0, which differs from the year of a real order
  // date, so a number is drawn as for a moved label.
  qint16 puvodniRok = 0;
  if (!novy) {
    TRec_ProtetickeStitky ulozeny;
    if (NactiProtStitek(db, z.id, ulozeny))
      puvodniRok = ulozeny.rok;
  }
  // A stored label that stays in its year skips this block and keeps its number.
  if (novy || puvodniRok != z.rok) {
    const QUuid krome = novy ? QUuid() : z.id;
    // The label's own number is kept if it lies in range and no other label of the year has it.
    // With 15 proposed and still free, 15 is passed on as the wanted number; if another
    // workstation has stored 15 meanwhile, 0 is passed and the series gives its next one.
    const bool volne =
        z.cisloStitku >= 1 && z.cisloStitku <= MaxCisloProtStitku && !cisloObsazeno(db, z.rok, z.cisloStitku, krome);
    qint64 cislo = 0;
    if (!hx::data::VydejCisloRady(db, QStringLiteral("ProtetickeStitky"), QString::number(z.rok), 1, MaxCisloProtStitku,
                                  cislo, volne ? z.cisloStitku : 0))
      return false;
    z.cisloStitku = qint32(cislo);
  }
  // These sixteen values serve both the insert and the update, whose column lists must keep this
  // order. What differs is appended at the end: id and `pacId` for the insert, id alone for the
  // update, so an update never moves a label to another patient.
  const QVariantList hodnoty{hx::desk::sqlText(z.icp),       hx::desk::sqlText(z.pracoviste),
                             hx::desk::sqlText(z.ordinace),  hx::desk::sqlText(z.laborator),
                             z.rok,                          z.cisloStitku,
                             hx::desk::sqlText(z.barva),     hx::desk::sqlText(z.slitina),
                             hx::desk::sqlDatum(z.datObj),   hx::desk::sqlDatum(z.datNas),
                             hx::desk::sqlDatum(z.datZk1),   hx::desk::sqlDatum(z.datZk2),
                             hx::desk::sqlDatum(z.datZk3),   hx::desk::sqlDatum(z.datZk4),
                             hx::desk::sqlDatum(z.datZk5),   hx::desk::sqlText(z.popis)};
  if (novy) {
    z.id = VytvorGuid();
    hx::data::spust(db,
                    QStringLiteral("insert into ProtetickeStitky (icp, pracoviste, ordinace, laborator, rok, "
                                   "cisloStitku, barva, slitina, datObj, datNas, datZk1, datZk2, datZk3, datZk4, "
                                   "datZk5, popis, id, pacId) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    hodnoty + QVariantList{guid(z.id), z.pacId});
  } else {
    // The stored items are removed and the current list is inserted below, so items the user
    // deleted disappear without being tracked one by one.
    hx::data::spust(db, QStringLiteral("delete from ProtetickeStitkyProtetika where stitekId = ?"), {guid(z.id)});
    hx::data::spust(db,
                    QStringLiteral("update ProtetickeStitky set icp = ?, pracoviste = ?, ordinace = ?, laborator = ?, "
                                   "rok = ?, cisloStitku = ?, barva = ?, slitina = ?, datObj = ?, datNas = ?, "
                                   "datZk1 = ?, datZk2 = ?, datZk3 = ?, datZk4 = ?, datZk5 = ?, popis = ? where id = ?"),
                    hodnoty + QVariantList{guid(z.id)});
  }
  // The items are changed in place, so the caller's label carries the ids that were stored. An
  // item that already has an id goes back under the same one, which relies on the delete above
  // having run first.
  for (TRec_ProtetickeStitkyProtetika &p : stitek.Protetika) {
    if (p.id.isNull())
      p.id = VytvorGuid();
    p.stitekId = z.id;
    hx::data::spust(db,
                    QStringLiteral("insert into ProtetickeStitkyProtetika (id, stitekId, typ, kod, varianta, zuby, mnoz, "
                                   "mjd, popis) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {guid(p.id), guid(z.id), hx::desk::sqlText(p.typ), hx::desk::sqlText(p.kod),
                     hx::desk::sqlText(p.varianta), hx::desk::sqlText(p.zuby), p.mnoz, hx::desk::sqlText(p.mjd),
                     hx::desk::sqlText(p.popis)});
  }
  // The header in memory is replaced by what the database really holds, including values it may
  // have shortened or converted on writing.
  NactiProtStitek(db, z.id, z);
  return true;
}

// Items go first, so none is left pointing to a label that is gone. Both statements need the same
// transaction, otherwise a failure of the second would leave a label stripped of its items.
void ZrusProtStitek(const QSqlDatabase &db, const QUuid &id) {
  hx::data::spust(db, QStringLiteral("delete from ProtetickeStitkyProtetika where stitekId = ?"), {guid(id)});
  hx::data::spust(db, QStringLiteral("delete from ProtetickeStitky where id = ?"), {guid(id)});
}

} // namespace hx::objednavky
