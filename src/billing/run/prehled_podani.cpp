// The e-submissions overview's statements, answers and cancel.
#include "billing/run/prehled_podani.h"

#include "ui/filtry/HX_F_POD_Filtr.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace hx::billing {

namespace {
// Builds query text for the overview's lists, reads stored answers and deletes an unsent
// submission under a row lock. The invoice and batch statements come back with a `?` placeholder
// for the id, while the filter's values travel beside the list statement's text. Statements run
// here bind the id as text without braces. The cancel makes its sent check, its question and both
// deletes inside one lock, so the state it decided on is the state it deletes.
QString guid(const QUuid &u) { return u.toString(QUuid::WithoutBraces); }
} // namespace

TPodminka DotazPodani(const THX_F_POD_Filtr &filtr, bool &vyber) {
  const TPodminka podminka = filtr.SestavFiltrSQL();
  // An empty condition must add no `where`, since a bare one before `order by` would be invalid
  // SQL.
  vyber = !podminka.prazdna();
  return {QStringLiteral("select Podani.*, to_char(datCasVytvoreni, 'DD.MM.YYYY HH24:MI') as vytvoreni, "
                         "to_char(datCasPodani, 'DD.MM.YYYY HH24:MI') as podani from Podani") +
              (vyber ? QStringLiteral(" where ") + podminka.sql : QString()) +
              QStringLiteral(" order by datCasVytvoreni, kodPoj"),
          podminka.hodnoty};
}

QString DotazFakturPodani() {
  return QStringLiteral("select f.*, case f.typFak when 1 then 'za dávky' when 2 then 'za období' else '' end as typFakText "
                        "from Faktury f where f.id in (select idTyp from PodaniPolozky where typ = 'FDAVKA' and idPodani = "
                        "?) order by f.rok, f.cisFak");
}

QString DotazDavekPodani() {
  // `idTyp` points to different columns by `typ`: a 'KDAVKA' item matches `PojDavky.soubor`, an
  // 'FDAVKA' item `Faktury.id`.
  return QStringLiteral("select * from PojDavky where soubor in (select idTyp from PodaniPolozky where typ = 'KDAVKA' and "
                        "idPodani = ?) order by rok, davka");
}

QList<TRec_PodaniPolozkyOdpoved> OdpovediPodani(const QSqlDatabase &db, const QUuid &idPodani) {
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select * from PodaniPolozkyOdpoved where idPodani = ? order by poradi"),
                                {guid(idPodani)});
  return hx::data::nactiRadky<TRec_PodaniPolozkyOdpoved>(q);
}

TZruseniPodani ZrusPodani(const QSqlDatabase &db, const QUuid &id, const std::function<bool()> &potvrzeni) {
  hx::data::ZamekRadku zamek(db);
  // Starts true and changes only inside the lock's callback, which lets a failed lock on an
  // existing row be told from a missing row.
  bool existuje = true;
  QSqlRecord r;
  if (!zamek.zamkni([&] {
        existuje = hx::data::zamkniRadek(db, QStringLiteral("Podani"), QStringLiteral("id"), guid(id), r);
        return existuje;
      }))
    return existuje ? TZruseniPodani::DrziJiny : TZruseniPodani::Nenalezeno;
  // Read under the lock: the sending workstation may have finished meanwhile.
  if (!r.value(QStringLiteral("datCasPodani")).isNull())
    return TZruseniPodani::Odeslano;
  // An empty function skips the question. The row stays locked while the user is deciding.
  if (potvrzeni && !potvrzeni())
    return TZruseniPodani::Ponechano;
  // Items go before their submission, and neither delete is final until `potvrd`.
  hx::data::spust(db, QStringLiteral("delete from PodaniPolozky where idPodani = ?"), {guid(id)});
  hx::data::spust(db, QStringLiteral("delete from Podani where id = ?"), {guid(id)});
  zamek.potvrd();
  return TZruseniPodani::Zruseno;
}

QString ZpravaZruseniPodani(const QString &chyba) {
  return QStringLiteral("Při pokusu o zrušení elektronického podání došlo k chybě!\n") + chyba +
         QStringLiteral("\n\nElektronické podání nebylo zrušeno!");
}

} // namespace hx::billing
