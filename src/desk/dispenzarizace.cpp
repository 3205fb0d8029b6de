// The patient's dispensary care: list, checks, writing.
#include "desk/dispenzarizace.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_vzp.h"

#include <QtSql/QSqlRecord>

namespace hx::desk {

// Reads, checks and writes a patient's dispensary records at one workplace. A save runs
// KontrolaDispenzarizace first, which ends with the overlap query, and then ZapisDispenzarizace; a
// correction locks its row through ZamkniDispenzarizaci beforehand. The functions keep no state of
// their own: they work on the connection passed in, so lock and write belong to the same
// transaction only when the caller passes the same one.
QList<TRec_Dispenzarizace> NactiSeznamDispenzarizace(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste,
                                                     const QString &filtr) {
  QString sql = QStringLiteral("select * from Dispenzarizace as dis where ");
  // The brackets keep an "or" inside the filter from escaping the patient and workplace conditions
  // that follow.
  if (!filtr.isEmpty())
    sql += QStringLiteral("(") + filtr + QStringLiteral(") and ");
  sql += QStringLiteral("dis.pacId = ? and dis.pracoviste = ? order by disSkup, naz, datz, datu, id");
  QSqlQuery q = hx::data::spust(db, sql, {pacId, pracoviste});
  return hx::data::nactiRadky<TRec_Dispenzarizace>(q);
}

bool JePrekryvDispenzarizace(const QSqlDatabase &db, const TRec_Dispenzarizace &rec, const QUuid &opravovany) {
  // Two periods share a day when each starts no later than the other ends; this also holds for a stored period
  // that lies wholly inside the new one.
  QSqlRecord r;
  // Stored times of day must not matter, hence the added day. For a new period of 10 to 20 March,
  // a stored one starting on 20 March at 08:00 is before 21 March 00:00 and counts; one ending on
  // 9 March does not.
  return hx::data::prvniRadek(
      db,
      QStringLiteral("select id from Dispenzarizace where pacId = ? and pracoviste = ? "
                     "and (disSkup = ? or (coalesce(disSkup, '') = '' and dia = ?)) "
                     "and datz < ?::timestamp + interval '1 day' and datu >= ?::timestamp and id <> ? limit 1"),
      {rec.pacId, rec.pracoviste, rec.disSkup, rec.dia, sqlDatum(rec.datu.datePart()), sqlDatum(rec.datz.datePart()),
       (opravovany.isNull() ? QUuid() : opravovany).toString(QUuid::WithoutBraces)},
      r);
}

ChybaUdaju KontrolaDispenzarizace(const QSqlDatabase &db, const TRec_Dispenzarizace &rec, const QUuid &opravovany) {
  if (rec.disSkup.trimmed().isEmpty())
    return {QStringLiteral("Kód dispenzární skupiny musí být zadán!"), QStringLiteral("E_DisSkup")};
  // The diagnosis is optional; it is looked up in the codebook just when something is entered.
  if (!rec.dia.trimmed().isEmpty()) {
    TRec_CisMKN mkn;
    mkn.kod = rec.dia.trimmed();
    if (!NactiRec_CisMKN(mkn))
      return {QStringLiteral("Zadaná diagnóza neexistuje!"), QStringLiteral("E_Dia")};
  }
  if (rec.datz.isNull())
    return {QStringLiteral("Datum začátku dispenzarizace musí být vyplněn!"), QStringLiteral("E_Datz")};
  if (rec.datu.isNull())
    return {QStringLiteral("Datum ukončení dispenzarizace musí být vyplněn!"), QStringLiteral("E_Datu")};
  // Compares days without times, so a period of a single day passes. Both dates are known to be
  // filled by now.
  if (rec.datz.datePart() > rec.datu.datePart())
    return {QStringLiteral("Chybně zadané období dispenzarizace!"), QStringLiteral("E_Datz")};
  // Comes last because the query needs both dates and a valid period.
  if (JePrekryvDispenzarizace(db, rec, opravovany))
    return {QStringLiteral("Zadaná dispenzarizace pacienta již existuje!"), QStringLiteral("E_DisSkup")};
  return {};
}

void ZapisDispenzarizace(const QSqlDatabase &db, TRec_Dispenzarizace &rec, bool novy) {
  // The order must match the column order of both statements below, since the parameters are bound
  // by position. A period of 0 is written as NULL.
  const QVariantList hodnoty{sqlText(rec.pracoviste), sqlText(rec.disSkup), sqlText(rec.naz), sqlText(rec.dia),
                             sqlText(rec.typDispenzarizace),
                             rec.perioda == 0 ? QVariant(QMetaType::fromType<int>()) : QVariant(int(rec.perioda)),
                             sqlDatum(rec.datz.datePart()), sqlDatum(rec.datu.datePart()), sqlText(rec.poznamka)};
  if (novy) {
    // The new id goes into the caller's record, so the caller can find the row after the insert.
    rec.id = VytvorGuid();
    hx::data::spust(db,
                    QStringLiteral("insert into Dispenzarizace (pracoviste, disSkup, naz, dia, typDispenzarizace, "
                                   "perioda, datz, datu, poznamka, id, pacId) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    hodnoty + QVariantList{rec.id.toString(QUuid::WithoutBraces), rec.pacId});
  } else {
    // The patient is not among the updated columns: a correction cannot move a record to another
    // patient.
    hx::data::spust(db,
                    QStringLiteral("update Dispenzarizace set pracoviste = ?, disSkup = ?, naz = ?, dia = ?, "
                                   "typDispenzarizace = ?, perioda = ?, datz = ?, datu = ?, poznamka = ? where id = ?"),
                    hodnoty + QVariantList{rec.id.toString(QUuid::WithoutBraces)});
  }
}

bool ZamkniRadekStrany(const QSqlDatabase &db, const QString &tabulka, const QUuid &id, QSqlRecord &radek) {
  try {
    return hx::data::zamkniRadek(db, tabulka, QStringLiteral("id"), id.toString(QUuid::WithoutBraces), radek);
  } catch (const EHX_Databaze &e) {
    // A row held by another session is an expected answer and becomes false; other errors go on to
    // the caller.
    if (!e.jeZamceno())
      throw;
    return false;
  }
}

bool ZamkniDispenzarizaci(const QSqlDatabase &db, const QUuid &id, TRec_Dispenzarizace &rec) {
  QSqlRecord r;
  // The record is filled only after the lock succeeds, so it carries the values of the locked row.
  return ZamkniRadekStrany(db, QStringLiteral("Dispenzarizace"), id, r) && NaplnRec_Dispenzarizace(r, rec);
}

} // namespace hx::desk
