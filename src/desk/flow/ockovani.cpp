// A patient's vaccinations: reading, checks, writing.
#include "desk/flow/ockovani.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_practice.h"
#include "core/data/records_vzp.h"

#include <QtSql/QSqlRecord>

namespace hx::objednavky {

using hx::desk::ChybaUdaju;
using hx::desk::sqlDatum;
using hx::desk::sqlText;

namespace {
// Ids are bound as 36-character text without braces, so a lookup finds only rows whose id is
// stored in that same form.
QString guid(const QUuid &id) { return id.toString(QUuid::WithoutBraces); }
// A null id becomes a null string variant and is written as SQL NULL; guid() would turn it into
// the text of the all-zero id, which reads as a real value.
QVariant sqlGuid(const QUuid &id) { return id.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(guid(id)); }
} // namespace

// Stops at the first failure and returns its message with the name of the field concerned; the
// empty result at the end means every check passed. Each code is tested for blank before its
// codebook lookup, which keeps "not filled" and "does not exist" apart. Trimming serves the
// lookups only: `h` is const, so the caller's values keep their spaces.
ChybaUdaju KontrolaHlavickyZaznamu(const THlavickaZaznamu &h, const TRec_CasoveTolerance &tol, const QString &zaznam,
                                   TDateTime dnes) {
  // The doctor, the specialty and the cost centre must be valid today, whatever the record's day: a doctor whose
  // validity has ended signs no more records, not even of the days he worked.
  const TDateTime den = dnes.datePart();
  if (h.pracoviste.trimmed().isEmpty())
    return {QStringLiteral("Pracoviště musí být vyplněné!"), QStringLiteral("E_Pracoviste")};
  TRec_CisPrac prac;
  prac.kod = h.pracoviste.trimmed();
  if (!NactiRec_CisPrac(prac))
    return {QStringLiteral("Zadané pracoviště neexistuje"), QStringLiteral("E_Pracoviste")};
  if (h.ordinace.trimmed().isEmpty())
    return {QStringLiteral("Ordinace musí být vyplněná!"), QStringLiteral("E_Ordinace")};
  TRec_CisOrd ord;
  ord.kod = h.ordinace.trimmed();
  if (!NactiRec_CisOrd(ord))
    return {QStringLiteral("Zadaná ordinace neexistuje"), QStringLiteral("E_Ordinace")};
  if (h.icp.trimmed().isEmpty())
    return {QStringLiteral("Lékař musí být vyplněný!"), QStringLiteral("E_Icp")};
  // The record is both the key and the result of the lookup, so its key fields are set before the
  // call. `datz` carries the day; the workplace and surgery lookups above go by code alone.
  TRec_CisLek lek;
  lek.kod_icl = h.icp.trimmed();
  lek.datz = den;
  if (!NactiRec_CisLek(lek))
    return {QStringLiteral("Zadaný lékař neexistuje!"), QStringLiteral("E_Icp")};
  if (h.odb.trimmed().isEmpty())
    return {QStringLiteral("Odbornost musí být vyplněná!"), QStringLiteral("E_Odb")};
  TRec_CisODB odb;
  odb.kod = h.odb.trimmed();
  odb.datz = den;
  if (!NactiRec_CisODB(odb))
    return {QStringLiteral("Zadaná odbornost neexistuje!"), QStringLiteral("E_Odb")};
  if (h.stred.trimmed().isEmpty())
    return {QStringLiteral("Středisko musí být vyplněné!"), QStringLiteral("E_Stred")};
  TRec_CisVar var;
  var.kod = h.stred.trimmed();
  var.datz = den;
  if (!NactiRec_CisVar(var))
    return {QStringLiteral("Zadané středisko neexistuje!"), QStringLiteral("E_Stred")};
  // Must come before the two range tests, which need a real day to compare.
  if (h.datum.isNull())
    return {QStringLiteral("Datum %1 musí být vyplněné!").arg(zaznam), QStringLiteral("E_Datum")};
  // Whole days are compared, so the time of day plays no part, and the limit itself is allowed:
  // with today 10 March and a tolerance of 3 days ahead, 13 March passes and 14 March is refused.
  if (h.datum.toDate() > dnes.toDate().addDays(tol.CasovaToleranceZaznamuVpred))
    return {QStringLiteral("Příliš vysoké datum %1!").arg(zaznam), QStringLiteral("E_Datum")};
  // The past limit is inclusive too: with today 31 March and a tolerance of 30 days back, 1 March
  // passes and the last day of February is refused.
  if (h.datum.toDate() < dnes.toDate().addDays(-tol.CasovaToleranceZaznamuVzad))
    return {QStringLiteral("Příliš nízké datum %1!").arg(zaznam), QStringLiteral("E_Datum")};
  return {};
}

// Placeholders are positional, so `hodnoty` must grow in the order the question marks appear in
// the text: the condition's values, then the workplace, then the patient. A condition with two
// values plus a workplace binds four. The text of the condition is joined in as it is, like the
// table and the order; only its values are bound.
QSqlQuery DotazZaznamuPacienta(const QSqlDatabase &db, const QString &tabulka, qint32 pacId, const TPodminka &podminka,
                               const QString &pracoviste, const QString &poradi) {
  QString sql = QStringLiteral("select * from ") + tabulka + QStringLiteral(" where ");
  QVariantList hodnoty = podminka.hodnoty;
  // The parentheses keep an "or" inside the condition from reaching past it: "a or b and pacId =
  // ?" would let every row matching a through, whoever the patient is.
  if (!podminka.prazdna())
    sql += QStringLiteral("(") + podminka.sql + QStringLiteral(") and ");
  if (!pracoviste.isEmpty()) {
    sql += QStringLiteral("pracoviste = ? and ");
    hodnoty << pracoviste;
  }
  // The patient test is always present and always last, which is why each earlier part may end in
  // "and".
  sql += QStringLiteral("pacId = ? order by ") + poradi;
  hodnoty << pacId;
  return hx::data::spust(db, sql, hodnoty);
}

// Records marked invalid are returned as well unless `podminka` excludes them; the plan skips them
// by itself.
QList<TRec_Ockovani> NactiOckovaniPacienta(const QSqlDatabase &db, qint32 pacId, const TPodminka &podminka,
                                           const QString &pracoviste) {
  QSqlQuery q = DotazZaznamuPacienta(db, QStringLiteral("Ockovani"), pacId, podminka, pracoviste,
                                     QStringLiteral("cisDefId, cisTermId, datum desc"));
  return hx::data::nactiRadky<TRec_Ockovani>(q);
}

// `vybrane` alone chooses the branch, and without it `jen` is ignored. A separate flag lets an
// empty selection mean "no terms" instead of falling back to the workplace's whole plan.
QList<TTerminOckovani> NactiTerminyPlanu(const QSqlDatabase &db, const QString &pracoviste, const QList<QUuid> &jen,
                                         bool vybrane) {
  // Both tables have columns such as id and nazev, so each gets a prefix that must match the one
  // passed to the Napln functions below. A column added to either record has to be added here
  // under its prefix.
  QString sql = QStringLiteral(
      "select def.id as def_id, def.nazev as def_nazev, def.typ as def_typ, def.pracoviste as def_pracoviste, "
      "def.aktivni as def_aktivni, def.dobrovolne as def_dobrovolne, def.neplatne as def_neplatne, "
      "term.id as term_id, term.defId as term_defId, term.nazev as term_nazev, term.roky as term_roky, "
      "term.mesice as term_mesice, term.tydny as term_tydny, term.odRoku as term_odRoku, term.doRoku as term_doRoku, "
      "term.dobaOsetreni as term_dobaOsetreni, term.typOckoMZ as term_typOckoMZ "
      "from CisOckoTerm as term join CisOckoDef as def on def.id = term.defId where ");
  QVariantList hodnoty;
  if (vybrane) {
    QStringList ids;
    for (const QUuid &id : jen) {
      ids << QStringLiteral("?");
      hodnoty << guid(id);
    }
    // An empty "in ()" list is not standard SQL, so the function returns before any query is run.
    if (ids.isEmpty())
      return {};
    sql += QStringLiteral("term.id in (") + ids.join(QStringLiteral(", ")) + QStringLiteral(")");
  } else {
    // The coalesce defaults decide what NULL means: no workplace is common to all, an unset
    // aktivni keeps the definition out, while unset dobrovolne and neplatne let it in.
    sql += QStringLiteral("(coalesce(def.pracoviste, '') = '' or def.pracoviste = ?) and coalesce(def.aktivni, 0) = 1 "
                          "and coalesce(def.dobrovolne, 0) = 0 and coalesce(def.neplatne, 0) = 0");
    hodnoty << pracoviste;
  }
  // The id settles ties between equal names, so the order stays the same from one read to the
  // next.
  sql += QStringLiteral(" order by def.nazev, term.nazev, term.id");
  QSqlQuery q = hx::data::spust(db, sql, hodnoty);
  QList<TTerminOckovani> out;
  while (q.next()) {
    TTerminOckovani t;
    NaplnRec_CisOckoDef(q.record(), t.first, QStringLiteral("def_"));
    NaplnRec_CisOckoTerm(q.record(), t.second, QStringLiteral("term_"));
    out << t;
  }
  return out;
}

// Unlike NactiTerminyPlanu, this does not filter on aktivni, dobrovolne or neplatne, so inactive
// and invalid definitions are in the list too.
QList<TRec_CisOckoDef> NactiDefiniceOckovani(const QSqlDatabase &db, const QString &pracoviste) {
  QSqlQuery q = hx::data::spust(
      db, QStringLiteral("select * from CisOckoDef where coalesce(pracoviste, '') = '' or pracoviste = ? order by nazev"),
      {pracoviste});
  QList<TRec_CisOckoDef> out;
  while (q.next()) {
    TRec_CisOckoDef d;
    NaplnRec_CisOckoDef(q.record(), d);
    out << d;
  }
  return out;
}

// Terms come by posloupnost, and the name only settles ties.
QList<TRec_CisOckoTerm> NactiTerminyDefinice(const QSqlDatabase &db, const QUuid &defId) {
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select * from CisOckoTerm where defId = ? order by posloupnost, nazev"),
                                {guid(defId)});
  QList<TRec_CisOckoTerm> out;
  while (q.next()) {
    TRec_CisOckoTerm t;
    NaplnRec_CisOckoTerm(q.record(), t);
    out << t;
  }
  return out;
}

// The record is filled only after a row was found; otherwise `rec` keeps what the caller had in
// it.
bool NactiOckovani(const QSqlDatabase &db, const QUuid &id, TRec_Ockovani &rec) {
  QSqlRecord r;
  return hx::data::prvniRadek(db, QStringLiteral("select * from Ockovani where id = ?"), {guid(id)}, r) &&
         NaplnRec_Ockovani(r, rec);
}

// Fills `rec` from the row handed over by the lock, so the caller goes on with the values as
// locked and not with those it read earlier.
bool ZamkniOckovani(const QSqlDatabase &db, const QUuid &id, TRec_Ockovani &rec) {
  QSqlRecord r;
  return hx::desk::ZamkniRadekStrany(db, QStringLiteral("Ockovani"), id, r) && NaplnRec_Ockovani(r, rec);
}

// One list of 21 values serves both statements, so their columns must stand in the same order. The
// id is appended last: in the insert it fills the column after username, in the update it answers
// "where id = ?". A new column therefore means a change in the list and in both texts.
void ZapisOckovani(const QSqlDatabase &db, TRec_Ockovani &rec, bool novy, const QString &userName) {
  const QVariantList hodnoty{rec.pacId,           sqlText(rec.pracoviste), sqlText(rec.ordinace), sqlText(rec.icp),
                             sqlText(rec.odb),    sqlText(rec.stred),      sqlGuid(rec.cisDefId), sqlGuid(rec.cisTermId),
                             sqlDatum(rec.datum.datePart()), sqlText(rec.nazev), sqlText(rec.typ), rec.roky,
                             rec.mesice,          rec.tydny,               sqlText(rec.kodOL),    sqlText(rec.nazOL),
                             sqlText(rec.sarze),  sqlText(rec.davka),      sqlText(rec.reakce),   sqlText(rec.poznamka),
                             sqlText(userName)};
  if (novy) {
    // The id is made here, replacing any the record carried, and is set before the insert so that
    // the read-back below finds the new row. The literal 0 makes a new record valid.
    rec.id = VytvorGuid();
    hx::data::spust(db,
                    QStringLiteral("insert into Ockovani (pacId, pracoviste, ordinace, icp, odb, stred, cisDefId, "
                                   "cisTermId, datum, nazev, typ, roky, mesice, tydny, kodOL, nazOL, sarze, davka, "
                                   "reakce, poznamka, username, id, neplatne) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                   "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
                    hodnoty + QVariantList{guid(rec.id)});
  } else {
    // neplatne is not among the columns, so an edit leaves an invalidated record invalid, and a
    // value changed in `rec.neplatne` is not written.
    hx::data::spust(db,
                    QStringLiteral("update Ockovani set pacId = ?, pracoviste = ?, ordinace = ?, icp = ?, odb = ?, "
                                   "stred = ?, cisDefId = ?, cisTermId = ?, datum = ?, nazev = ?, typ = ?, roky = ?, "
                                   "mesice = ?, tydny = ?, kodOL = ?, nazOL = ?, sarze = ?, davka = ?, reakce = ?, "
                                   "poznamka = ?, username = ? where id = ?"),
                    hodnoty + QVariantList{guid(rec.id)});
  }
  // Brings `rec` in line with the stored row, for example a `datum` whose time part was cut off on
  // writing.
  NactiOckovani(db, rec.id, rec);
}

// Removes the row itself; ZneplatniOckovani keeps it and only marks it.
void ZrusOckovani(const QSqlDatabase &db, const QUuid &id) {
  hx::data::spust(db, QStringLiteral("delete from Ockovani where id = ?"), {guid(id)});
}

// The row stays readable, but ProjdiPlan passes over it, so a term whose only record is
// invalidated becomes due again.
void ZneplatniOckovani(const QSqlDatabase &db, const QUuid &id) {
  hx::data::spust(db, QStringLiteral("update Ockovani set neplatne = 1 where id = ?"), {guid(id)});
}

} // namespace hx::objednavky
