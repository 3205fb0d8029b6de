// The outgoing message queue `ElKomOut`.
#include "comm/lab/fronta_odeslani.h"

#include "core/data/HX_U_DM.h"
#include "core/data/record.h"

#include <QtSql/QSqlQuery>

namespace hx::lab {

namespace {

// An empty data source is stored as null: batch sending takes exactly the rows without one.
QVariant zdroj(const QString &s) { return s.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s); }

// The values are bound by position: this order must match the column lists of both the insert in
// VlozDoFronty and the update in UlozVetuFronty. The id is not among them, since the insert needs
// it first and the update last.
QVariantList hodnoty(const TRec_ElKomOut &r) {
  return {r.pacId, r.pracoviste, r.typKom, zdroj(r.zdrojDat), r.prijemce, r.predmet, r.idSoubor, r.oznSoubHex,
          r.jmSoubor, r.obsah, r.odpoved, r.UserName, r.odeslan ? 1 : 0};
}

} // namespace

void VlozDoFronty(const QSqlDatabase &db, TRec_ElKomOut &rec) {
  // The new id is kept in the caller's record, so that a later UlozVetuFronty finds the same row.
  if (rec.id.isNull())
    rec.id = QUuid::createUuid();
  QVariantList h{rec.id.toString(QUuid::WithoutBraces)};
  h += hodnoty(rec);
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("insert into ElKomOut (id, pacId, pracoviste, typKom, zdrojDat, prijemce, "
                                               "predmet, idSoubor, oznSoubHex, jmSoubor, obsah, odpoved, UserName, "
                                               "odeslan) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                               "returning oznSoub"),
                                h);
  if (q.next())
    rec.oznSoub = q.value(0).toInt();
}

void UlozVetuFronty(const QSqlDatabase &db, const TRec_ElKomOut &rec) {
  QVariantList h = hodnoty(rec);
  // The id goes last, for the question mark in the where clause.
  h << rec.id.toString(QUuid::WithoutBraces);
  hx::data::spust(db,
                  QStringLiteral("update ElKomOut set pacId = ?, pracoviste = ?, typKom = ?, zdrojDat = ?, prijemce = ?, "
                                 "predmet = ?, idSoubor = ?, oznSoubHex = ?, jmSoubor = ?, obsah = ?, odpoved = ?, "
                                 "UserName = ?, odeslan = ? where id = ?"),
                  h);
}

// Reads into a local record, so `rec` keeps its content when no row is found.
bool NactiVetuFronty(const QSqlDatabase &db, const QUuid &id, TRec_ElKomOut &rec) {
  TRec_ElKomOut r;
  if (!hx::data::nactiPrvniRadek(db, QStringLiteral("select * from ElKomOut where id = ?"),
                                 {id.toString(QUuid::WithoutBraces)}, TRec_ElKomOut::recordInfo(), &r))
    return false;
  rec = r;
  return true;
}

// The row is stored twice because its counter exists only after the insert, while the file columns
// are made from it. `doplnSoubor` must leave `rec.id` alone, as the second write looks the row up
// by it; other fields it changes are stored too, except the counter. An empty function is allowed.
// If the function throws, the second write does not happen, and undoing the insert is up to the
// caller's transaction.
void ZaradDoFronty(const QSqlDatabase &db, TRec_ElKomOut &rec, const std::function<void(TRec_ElKomOut &)> &doplnSoubor) {
  VlozDoFronty(db, rec);
  if (doplnSoubor)
    doplnSoubor(rec);
  UlozVetuFronty(db, rec);
}

QList<TRec_ElKomOut> NeodeslaneZaznamy(const QSqlDatabase &db, const QString &userName) {
  // A null `odeslan` counts as unsent. The null test on `zdrojDat` relies on `zdroj` above, which
  // turns an empty source into null; a row stored with an empty text there would be missed.
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select * from ElKomOut where coalesce(odeslan, 0) = 0 and UserName = ? "
                                               "and zdrojDat is null order by oznSoub"),
                                {userName});
  return hx::data::nactiRadky<TRec_ElKomOut>(q);
}

} // namespace hx::lab
