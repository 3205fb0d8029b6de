// The overviews of the desk's laboratory page.
#include "comm/lab/prehledy_laboratore.h"

#include "core/data/HX_U_DM.h"

#include <QtSql/QSqlRecord>

#include <set>
#include <tuple>

#include <algorithm>

namespace hx::lab {

namespace {

QString kde(QStringList podminky, const QString &pacient) {
  podminky << pacient;
  podminky.removeAll(QString());
  return QStringLiteral(" where (") + podminky.join(QStringLiteral(" and ")) + QLatin1Char(')');
}

/// The consult reports that the text-report import took from the X-ray provider's files carry "RTG" before
/// their title; a report of any other source is listed by its own title.
QString popisZpravy(const QString &nazev, bool rentgen) {
  if (rentgen)
    return nazev.isEmpty() ? QStringLiteral("RTG") : QStringLiteral("RTG - ") + nazev;
  return nazev.isEmpty() ? QStringLiteral("Konziliární zpráva") : nazev;
}

} // namespace

QList<TRec_VysledkyPrehledu> NactiPrehledVysledku(const QSqlDatabase &db, qint32 pacId, const TPodminkyPrehledu &p,
                                          bool nerozlisovatCas) {
  QList<TRec_VysledkyPrehledu> radky;
  const QString lab = QStringLiteral("Laboratorní vyšetření");
  {
    const QString sql = (nerozlisovatCas ? QStringLiteral("select distinct pacId, datOdberu, icpZad, icpZprac")
                                         : QStringLiteral("select id, pacId, datOdberu, icpZad, icpZprac, pracoviste")) +
                        QStringLiteral(" from LabHlav") + kde(p.labHlav, QStringLiteral("(pacId = ?)")) +
                        QStringLiteral(" order by datOdberu, icpZprac, icpZad");
    QSqlQuery q = hx::data::spust(db, sql, {pacId});
    // One line per patient, day, lab and requester, whichever headers of other labs lie between them in time.
    std::set<std::tuple<qint32, qint64, QString, QString>> dny;
    while (q.next()) {
      TRec_VysledkyPrehledu r;
      r.typVysledku = QStringLiteral("LabHlav");
      r.pacId = q.value(1 - int(nerozlisovatCas)).toInt();
      const QDateTime odber = q.value(2 - int(nerozlisovatCas)).toDateTime();
      r.icpZad = q.value(3 - int(nerozlisovatCas)).toString();
      r.icpZprac = q.value(4 - int(nerozlisovatCas)).toString();
      r.popisVysledku = lab;
      if (nerozlisovatCas) {
        const QDate den = odber.date();
        if (!dny.insert({r.pacId, den.toJulianDay(), r.icpZprac, r.icpZad}).second)
          continue;
        r.datVysledku = TDateTime::fromDate(den);
      } else {
        r.id = QUuid::fromString(q.value(0).toString());
        r.datVysledku = TDateTime::fromDateTime(odber);
        r.pracoviste = q.value(5).toString();
      }
      radky << r;
    }
  }
  {
    const QString sql =
        QStringLiteral("select KonzZpravy.id, KonzZpravy.pacId, KonzZpravy.datZpravy, KonzZpravy.icpZad, "
                       "KonzZpravy.icpZprac, KonzZpravy.pracoviste, KonzZpravy.nazevZpravy, "
                       "coalesce(lower(ElKomIn.jmSoubor) like '%.txt', false) "
                       "from KonzZpravy left join ElKomIn on ElKomIn.id = KonzZpravy.souborId") +
        kde(p.konzZpravy, QStringLiteral("(KonzZpravy.pacId = ?)")) +
        QStringLiteral(" order by KonzZpravy.datZpravy, KonzZpravy.icpZprac, KonzZpravy.icpZad");
    QSqlQuery q = hx::data::spust(db, sql, {pacId});
    while (q.next()) {
      TRec_VysledkyPrehledu r;
      r.typVysledku = QStringLiteral("KonzZpravy");
      r.id = QUuid::fromString(q.value(0).toString());
      r.pacId = q.value(1).toInt();
      r.datVysledku = TDateTime::fromDateTime(q.value(2).toDateTime());
      r.icpZad = q.value(3).toString();
      r.icpZprac = q.value(4).toString();
      r.pracoviste = q.value(5).toString();
      r.popisVysledku = popisZpravy(q.value(6).toString(), q.value(7).toBool()).left(100);
      radky << r;
    }
  }
  std::stable_sort(radky.begin(), radky.end(), [](const TRec_VysledkyPrehledu &a, const TRec_VysledkyPrehledu &b) {
    if (a.pacId != b.pacId)
      return a.pacId < b.pacId;
    if (!(a.datVysledku == b.datVysledku))
      return a.datVysledku < b.datVysledku;
    if (a.icpZad != b.icpZad)
      return a.icpZad < b.icpZad;
    return a.icpZprac < b.icpZprac;
  });
  return radky;
}

QList<TRadekZadanky> NactiPrehledZadanek(const QSqlDatabase &db, qint32 pacId, const TPodminkyPrehledu &p) {
  QSqlQuery q = hx::data::spust(
      db,
      QStringLiteral("select elZad.*, elKomOut.odeslan from ElZadanky as elZad left join ElKomOut as elKomOut "
                     "on elKomOut.id = elZad.idElKomOut") +
          kde(p.elZadanky, QStringLiteral("(elZad.pacId = ?)")) + QStringLiteral(" order by datCas, icp"),
      {pacId});
  QList<TRadekZadanky> radky;
  const hx::data::MapaSloupcu mapa(TRec_ElZadanky::recordInfo(), q);
  const int odeslan = q.record().indexOf(QStringLiteral("odeslan"));
  while (q.next()) {
    TRadekZadanky r;
    if (!mapa.napln(q, &r.zadanka))
      continue;
    r.odeslan = q.value(odeslan).toInt() != 0;
    radky << r;
  }
  return radky;
}

int NajdiRadekVysledku(const QList<TRec_VysledkyPrehledu> &radky, const TRec_Vysledky &hledany) {
  if (radky.isEmpty())
    return -1;
  if (!hledany.id.isNull()) {
    for (int i = 0; i < radky.size(); ++i)
      if (radky.at(i).id == hledany.id)
        return i;
    return 0;
  }
  if (hledany.datVysledku.isNull())
    return int(radky.size()) - 1;
  const QDate den = hledany.datVysledku.toDate();
  for (int i = 0; i < radky.size(); ++i)
    if (radky.at(i).datVysledku.toDate() == den)
      return i;
  return 0;
}

} // namespace hx::lab
