// The exchange prints: their layouts from the program's resources and the error protocol's rows.
#include "billing/run/tisky_vymeny.h"

#include "core/data/HX_U_DM.h"
#include "print/HX_U_REP01.h"

#include <QtCore/QFile>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace hx::billing {

namespace {
// Both functions below walk this one list, so a layout needs its name here as well as its
// resource: a name not listed yields an empty array even if such a resource exists.
const char *const kSestavy[] = {"R_Chyby", "DOK07_ChybnaCisPojist"};
}

QByteArray SablonaSestavyVymeny(const QString &nazev) {
  for (const char *s : kSestavy)
    if (nazev == QLatin1String(s)) {
      // Only a name that matched the list reaches the path, so "R_Chyby" opens
      // ":/vymena/R_Chyby.hxs".
      QFile f(QStringLiteral(":/vymena/%1.hxs").arg(nazev));
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
  return {};
}

void RegistrujSestavyVymeny() {
  for (const char *s : kSestavy) {
    const QString nazev = QString::fromLatin1(s);
    const QByteArray sablona = SablonaSestavyVymeny(nazev);
    // A resource that did not open comes back empty and is passed over without an error.
    if (!sablona.isEmpty())
      hx::tisk::ZapisSestavu(nazev, sablona);
  }
}

void NactiDataTiskuChyb(const QSqlDatabase &db, TDateTime den, hx::tisk::TPametovyDataset &ds) {
  // The order must follow the columns of the select below, as the cells are read by position.
  const QStringList pole{"icp", "icp_naz", "davka", "doklad", "cisloPojistence", "datum", "kod", "kodChyby", "popisChyby",
                         "vyjadreniLikvidatora"};
  ds.nastavPole(pole);
  ds.vyprazdni();
  // Both placeholders take `den`. A doctor code with no row valid then still prints, with an empty
  // name.
  QSqlQuery q = hx::data::spust(
      db,
      QStringLiteral("select c.icp, (select l.naz from CisLekari l where l.kod_icl = c.icp and (l.datz is null or l.datz <= ?) "
                     "and (l.datu is null or l.datu >= ?) order by l.datz desc limit 1) as icp_naz, c.davka, c.doklad, "
                     "c.cisloPojistence, c.datum, c.kod, c.kodChyby, c.popisChyby, c.vyjadreniLikvidatora from Chyby c "
                     "where c.icp is not null and c.icp <> '' order by c.icp, c.doklad, c.id"),
      {den.toDateTime(), den.toDateTime()});
  while (q.next()) {
    QVariantList radek;
    for (int i = 0; i < pole.size(); ++i) {
      // A null becomes an empty text, so each row keeps its ten cells; 5 March 2024 prints as
      // "5.3.2024".
      const QVariant v = q.value(i);
      if (v.isNull())
        radek << QString();
      else if (pole[i] == QLatin1String("datum"))
        radek << v.toDate().toString(QStringLiteral("d.M.yyyy"));
      else
        radek << v.toString();
    }
    ds.pridej(radek);
  }
}

} // namespace hx::billing
