// Rows of the multimedia documentation (`MultimDok`): reading, locking, and the writes of the picture
// window and of the attachment dialog.
#include "core/data/multimdok.h"

#include "core/data/HX_U_DM.h"

#include <QtSql/QSqlRecord>

namespace hx::ui {

namespace {

// Moves rows of `MultimDok` between the database and `TRec_MultimDok`. Both reads fetch a whole
// row and share the step that turns it into a record; they differ in whether the row gets locked.
// The writes bind values by position, so a value list must keep the order of the columns in its
// statement. No transaction is begun or committed here; that is left to the caller.
QVariant guid(const QUuid &id) { return hx::data::fieldValue(hx::data::FieldType::Guid, &id); }
QVariant datum(const TDateTime &d) { return hx::data::fieldValue(hx::data::FieldType::DateTime, &d); }
// A QVariant made from a type alone is null but still carries the type, unlike a default one,
// which is invalid.
QVariant nullText() { return QVariant(QMetaType(QMetaType::QString)); }
QVariant nullBytes() { return QVariant(QMetaType(QMetaType::QByteArray)); }
// The RTF columns are blobs of the RTF's bytes (RTF itself is ASCII).
QVariant rtf(const QString &text) { return text.isEmpty() ? nullBytes() : QVariant(text.toUtf8()); }
QVariant textNeboNull(const QString &text) { return text.isEmpty() ? nullText() : QVariant(text); }

// Fills a fresh record first, so `rec` keeps its old content when the row cannot be read. Failure
// is an exception; the constant true lets both readers return the call directly.
bool naplnZRadku(const QSqlRecord &radek, TRec_MultimDok &rec) {
  TRec_MultimDok novy;
  if (!NaplnRec_MultimDok(radek, novy))
    throw EHX_Databaze(QStringLiteral("Řádek multimediální dokumentace nelze přečíst."));
  rec = novy;
  return true;
}

} // namespace

bool nactiMultimDok(const QSqlDatabase &db, const QUuid &id, TRec_MultimDok &rec) {
  QSqlRecord radek;
  if (!hx::data::prvniRadek(db, QStringLiteral("select * from MultimDok where id = ? limit 1"), {guid(id)}, radek))
    return false;
  return naplnZRadku(radek, rec);
}

// The record comes from the row the locking call hands back, with no second query.
bool zamkniMultimDok(const QSqlDatabase &db, const QUuid &id, TRec_MultimDok &rec) {
  QSqlRecord radek;
  if (!hx::data::zamkniRadek(db, QStringLiteral("MultimDok"), QStringLiteral("id"), guid(id), radek))
    return false;
  return naplnZRadku(radek, rec);
}

// The first version is bound from `rec.puvodniObjekt`, not copied from `rec.objekt`, so the caller
// fills both.
void vlozObrazekMultimDok(const QSqlDatabase &db, const TRec_MultimDok &rec) {
  hx::data::spust(db,
                  QStringLiteral("insert into MultimDok (id, pacId, pracoviste, datum, objekt, puvodniObjekt, poznamka, "
                                 "poznamkaRTF) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                  {guid(rec.id), rec.pacId, textNeboNull(rec.pracoviste), datum(rec.datum), rec.objekt, rec.puvodniObjekt,
                   nullText(), rtf(rec.poznamkaRTF)});
}

bool opravObrazekMultimDok(const QSqlDatabase &db, const TRec_MultimDok &rec) {
  QSqlQuery q = hx::data::spust(
      db, QStringLiteral("update MultimDok set objekt = ?, poznamka = ?, poznamkaRTF = ?, datum = ? where id = ?"),
      {rec.objekt, nullText(), rtf(rec.poznamkaRTF), datum(rec.datum), guid(rec.id)});
  // PostgreSQL counts a matched row even when its values do not change, so 0 means that no row has
  // this id.
  return q.numRowsAffected() > 0;
}

// The note is bound as it stands, without the change of empty text to NULL that the workplace and
// the binding kind get.
void vlozPrilohuMultimDok(const QSqlDatabase &db, const TRec_MultimDok &rec) {
  hx::data::spust(db,
                  QStringLiteral("insert into MultimDok (id, pacId, pracoviste, datum, typObjektu, objekt, puvodniObjekt, "
                                 "poznamka, typVazby, idVazbyInt, idVazbyGuid) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {guid(rec.id), rec.pacId == 0 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(rec.pacId),
                   textNeboNull(rec.pracoviste), datum(rec.datum), rec.typObjektu, rec.objekt, nullBytes(), rec.poznamka,
                   textNeboNull(rec.typVazby),
                   rec.idVazbyInt == 0 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(rec.idVazbyInt),
                   guid(rec.idVazbyGuid)});
}

} // namespace hx::ui
