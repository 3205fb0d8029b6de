// The insurance repair of unbilled insurer documents: the selection and the rewrite.
#include "patients/register/naprava_pojisteni.h"

#include "core/data/HX_U_DM.h"

#include <QtSql/QSqlQuery>

namespace hx::registr {

namespace {

/// A value the row lacks is written as an empty text, not as NULL.
QString text(const QString &t) { return t.isNull() ? QString::fromLatin1("") : t; }

} // namespace

QList<TOpravaPojisteniDokladu> NactiDokladyKNaprave(const QSqlDatabase &db, qint16 rok, qint16 mesicOd, qint16 mesicDo) {
  // The comparisons are the program's: a row without an insurance code leaves a document's empty code alone.
  QSqlQuery q = hx::data::spust(
      db,
      QStringLiteral("select d.rok, d.dokl, p.cisPojist, p.kodPoj, p.pojisteni, p.druhPojisteni from PojDoklady d "
                     "join lateral (select p.* from KartotekaPojisteni p where p.pacId = d.pacId and p.datz <= d.maxDat "
                     "and p.datu >= d.maxDat order by p.datz, p.id limit 1) p on true "
                     "where coalesce(d.pacId, 0) <> 0 and d.rok = ? and d.mesic >= ? and d.mesic <= ? and "
                     "coalesce(d.davka, 0) = 0 and (d.kodpoj <> p.kodPoj or d.cispojist <> p.cisPojist or "
                     "coalesce(d.kodPojisteni, '') <> p.pojisteni or "
                     "coalesce(d.druhPojisteni, '') <> coalesce(p.druhPojisteni, '')) order by d.dokl"),
      {rok, mesicOd, mesicDo});
  QList<TOpravaPojisteniDokladu> out;
  while (q.next())
    out << TOpravaPojisteniDokladu{qint16(q.value(0).toInt()), q.value(1).toInt(), q.value(2).toString(),
                                   q.value(3).toString(), q.value(4).toString(), q.value(5).toString()};
  return out;
}

qint32 NapravPojisteniDokladu(const QSqlDatabase &db, const QList<TOpravaPojisteniDokladu> &doklady,
                              TOpravaPojisteniDokladu &chybny, const std::function<void(int)> &prubeh) {
  hx::data::Transakce t(db);
  qint32 pocet = 0;
  for (const TOpravaPojisteniDokladu &d : doklady) {
    chybny = d;
    QSqlQuery q = hx::data::spust(db,
                                  QStringLiteral("update PojDoklady set cispojist = ?, kodpoj = ?, kodPojisteni = ?, "
                                                 "druhPojisteni = ? where rok = ? and dokl = ?"),
                                  {text(d.cisPojist), text(d.kodPoj), text(d.pojisteni), text(d.druhPojisteni), d.rok, d.dokl});
    pocet += q.numRowsAffected() > 0 ? 1 : 0;
    if (prubeh)
      prubeh(pocet);
  }
  t.commit();
  chybny = {};
  return pocet;
}

} // namespace hx::registr
