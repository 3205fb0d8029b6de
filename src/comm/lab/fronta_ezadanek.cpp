// The rows that the lab request page puts into the outgoing queue `ElKomOut`.
#include "comm/lab/fronta_ezadanek.h"

#include "core/data/HX_U_DM.h"

namespace hx::lab {

namespace {
// A null string is stored as a typed SQL null, while an empty but non-null one stays an empty
// text.
QVariant text(const QString &s) { return s.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s); }
} // namespace

// Writes `rec.id` as it stands, so the caller sets it beforehand; UlozSouborElKomOut later finds
// the row by it. The file columns are left out because they are written in that second step.
void VlozRadekElKomOut(const QSqlDatabase &db, TRec_ElKomOut &rec) {
  QSqlQuery q = hx::data::spust(
      db,
      QStringLiteral("insert into ElKomOut (id, pacId, pracoviste, typKom, zdrojDat, prijemce, predmet, UserName) "
                     "values (?, ?, ?, ?, ?, ?, ?, ?) returning oznSoub"),
      {rec.id.toString(QUuid::WithoutBraces), rec.pacId, text(rec.pracoviste), rec.typKom, text(rec.zdrojDat),
       text(rec.prijemce), text(rec.predmet), text(rec.UserName)});
  // Without a returned row the counter is unknown, so the call throws and leaves `rec.oznSoub`
  // unchanged.
  if (!q.next())
    throw EHX_Databaze(QStringLiteral("Databáze nevrátila číslo souboru nového záznamu elektronické komunikace."));
  rec.oznSoub = q.value(0).toInt();
}

// Writes `zdrojDat` again along with the file columns, so the record must still carry it: a null
// string here would erase the stored value.
void UlozSouborElKomOut(const QSqlDatabase &db, const TRec_ElKomOut &rec) {
  hx::data::spust(db,
                  QStringLiteral("update ElKomOut set idSoubor = ?, oznSoubHex = ?, jmSoubor = ?, obsah = ?, zdrojDat = ? "
                                 "where id = ?"),
                  {text(rec.idSoubor), text(rec.oznSoubHex), text(rec.jmSoubor), text(rec.obsah), text(rec.zdrojDat),
                   rec.id.toString(QUuid::WithoutBraces)});
}

} // namespace hx::lab
