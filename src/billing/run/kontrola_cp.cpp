// The insured-number check files: the numbers sent, the answer read back, the corrections of the documents.
#include "billing/run/kontrola_cp.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/data/HX_U_DM.h"

#include <QtSql/QSqlQuery>

namespace hx::billing {

namespace {

// Runs the exchange of insured numbers with the insurer in three steps: collect the numbers, read
// the answer into groups of periods, correct the documents group by group. This condition is
// shared by the first and last step, so that corrections reach the same kind of documents the
// numbers were taken from. Reading touches no database, and each group is corrected in its own
// transaction.
const QString Ucastni = QStringLiteral("rok = ? and coalesce(pacId, 0) = 0 and coalesce(davka, 0) = 0");

bool pouzitelna(const hx::registr::TRec_Pojisteni &r) {
  return r.kodPoj != QLatin1String("110") && r.kodPoj != QLatin1String("990") &&
         r.pojisten.compare(QLatin1String("0")) > 0;
}

} // namespace

QStringList NactiCislaPojistencuProKontrolu(const QSqlDatabase &db, int rok) {
  QStringList cisla;
  // The "C" collation sorts by byte value, so the order does not depend on the language settings
  // of the database.
  QSqlQuery q = hx::data::spust(
      db, "select distinct cispojist collate \"C\" from PojDoklady where " + Ucastni + " and cispojist is not null "
          "order by 1", {rok});
  while (q.next())
    cisla << q.value(0).toString();
  return cisla;
}

bool NactiOdpovedCP(const QByteArray &obsah, const QString &soubor, TOdpovedCP &odpoved, QString &chyba) {
  odpoved = TOdpovedCP{};
  QList<QByteArray> radky = obsah.split('\n');
  if (!radky.isEmpty() && radky.last().isEmpty())
    radky.removeLast();
  if (radky.isEmpty()) {
    chyba = QStringLiteral("Import kontroly čísel pojištěnců: soubor \"%1\" je prázdný.").arg(soubor);
    return false;
  }
  QString posledni;
  bool prvni = true;
  for (int i = 0; i < radky.size(); ++i) {
    QByteArray bajty = radky.at(i);
    if (bajty.endsWith('\r'))
      bajty.chop(1);
    hx::registr::TRec_Pojisteni r;
    QString od, po;
    hx::registr::RozdelPoleO01(bajty, r, od, po);
    if (!pouzitelna(r)) {
      odpoved.chybnaCisla << r.rodCis;
      continue;
    }
    hx::registr::TObdobiPojisteni obdobi{r.kodPoj, r.druhPojisteni, {}, {}};
    const bool odOk = PrevedDDMMRRRRNaDatum(od, obdobi.platnostOd);
    // The end is parsed only when the start was good, so `odOk` alone tells the message which of
    // the two dates to quote.
    if (!odOk || !PrevedDDMMRRRRNaDatum(po, obdobi.platnostDo)) {
      chyba = QStringLiteral("Import kontroly čísel pojištěnců: soubor \"%1\", řádek %2: chybné datum %3 \"%4\".")
                  .arg(soubor)
                  .arg(i + 1)
                  .arg(odOk ? QStringLiteral("konce pojištění") : QStringLiteral("počátku pojištění"), odOk ? po : od);
      odpoved = TOdpovedCP{};
      return false;
    }
    // The last day of 2099 itself is kept; 1.1.2100 already becomes 31.12.9999.
    if (obdobi.platnostDo > TDateTime::fromDate(2099, 12, 31))
      obdobi.platnostDo = TDateTime::fromDate(9999, 12, 31);
    // `prvni` is needed because `posledni` starts empty: a first line with an empty number would
    // otherwise open no group, and `last()` below would run on an empty list.
    if (prvni || r.rodCis != posledni) {
      odpoved.skupiny.append(TSkupinaCP{r.rodCis.trimmed(), {}});
      posledni = r.rodCis;
      prvni = false;
    }
    odpoved.skupiny.last().pojisteni.append(obdobi);
  }
  return true;
}

int OpravDokladyCP(const QSqlDatabase &db, int rok, const TSkupinaCP &skupina, int *nepokryte) {
  hx::data::Transakce t(db);
  // The number is bound before the year because the shared condition brings its own placeholder
  // after it. With `nowait` a row locked elsewhere raises an error at once instead of waiting.
  QSqlQuery q = hx::data::spust(db,
                                "select id, maxDat, kodpoj, druhPojisteni from PojDoklady where cispojist = ? and " +
                                    Ucastni + " order by id for update nowait",
                                {skupina.cisPojist, rok});
  int zmeny = 0, bezObdobi = 0;
  while (q.next()) {
    const QDate maxDat = q.value(1).toDate();
    bool pokryt = false;
    for (const hx::registr::TObdobiPojisteni &p : skupina.pojisteni) {
      // Both ends of a period count as covered. A document without a latest date matches nothing
      // and ends among the uncovered.
      if (!maxDat.isValid() || maxDat < p.platnostOd.toDate() || maxDat > p.platnostDo.toDate())
        continue;
      pokryt = true;
      if (q.value(2).toString() != p.kodPoj || q.value(3).toString() != p.druhPojisteni) {
        hx::data::spust(db, QStringLiteral("update PojDoklady set kodpoj = ?, druhPojisteni = ? where id = ?"),
                        {p.kodPoj, p.druhPojisteni, q.value(0)});
        ++zmeny;
      }
      break;
    }
    if (!pokryt)
      ++bezObdobi;
  }
  t.commit();
  // The caller's counter grows only after the commit, so a group rolled back leaves it untouched.
  if (nepokryte)
    *nepokryte += bezObdobi;
  return zmeny;
}

} // namespace hx::billing
