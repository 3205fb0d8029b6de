// The commissions from requested care.
#include "reports/provize.h"

#include "core/data/HX_U_DM.h"

#include <QtSql/QSqlQuery>

namespace hx::sestavy {

namespace {

// The conditions name the aliases dok and vyk, so they fit only a query that joins both tables
// under those names, as SectiProvizi does.
TPodminka spolecne(const TPodminkyProvize &p) {
  TPodminky c;
  // The null test is needed because in SQL null != 1 gives null, which would drop every row whose
  // flag was never set.
  c.pridej(QStringLiteral("((dok.neplatny is null) or (dok.neplatny != 1))"));
  c.pridej(QStringLiteral("((vyk.neplatny is null) or (vyk.neplatny != 1))"));
  c.pridej(QStringLiteral("(dok.rok = ? and dok.mesic = ?)"), {int(p.Rok), int(p.Mesic)});
  c.pridej(PodminkaRozsahuText(p.Lekari, QStringLiteral("dok.icp")));
  // The signed-in user's view rights narrow the documents, so the same month can give different
  // sums to two users.
  for (const TDatovePravo &d : kDatovaPrava)
    c.pridej(PodminkaDatovehoPrava(QLatin1String(d.kod), QLatin1String(d.sloupec)));
  return c.spoj();
}

} // namespace

// Runs the same query twice, first with the centre code and then with the facility code as key,
// and returns one entry per marked row. The amounts stay empty here; SectiProvizi and then
// VypoctiProviziZadatele fill them.
QList<TZadatelProvize> ZadateleProvize(const QSqlDatabase &db, const TPodminkyProvize &p,
                                       const std::function<void(int, int)> &prubeh) {
  QList<TZadatelProvize> v;
  const QDate den = p.DatumUctovani();
  for (qint16 typ : {qint16(1), qint16(2)}) {
    const QString klic = typ == 1 ? QStringLiteral("kod_var") : QStringLiteral("kod_icz");
    // A column name cannot be a bound value, so %1 is replaced in all three places by one of two
    // fixed names. Both validity bounds are inclusive, and a row with a null datz or datu drops
    // out.
    QSqlQuery q = hx::data::spust(db,
                                  QStringLiteral("select %1, pro_tab, naz, b_ucet, coalesce(provizePrikUh, 0) from CisZadatele "
                                                 "where datz::date <= ? and datu::date >= ? and provize = 1 and "
                                                 "coalesce(%1, '') <> '' order by %1")
                                      .arg(klic),
                                  {den, den});
    // The rows are collected first so that prubeh can be given the total.
    QList<TZadatelProvize> cast;
    while (q.next()) {
      TZadatelProvize z;
      z.typ = typ;
      z.zadatel = q.value(0).toString().left(8);
      z.pro_tab = q.value(1).toString().left(10);
      z.naz = q.value(2).toString().left(40);
      z.b_ucet = q.value(3).toString().left(30);
      z.provizePrikUh = q.value(4).toInt() != 0;
      cast << z;
    }
    for (int i = 0; i < cast.size(); ++i) {
      v << cast[i];
      // The count starts again for each type: three centres and two facilities report 1/3, 2/3,
      // 3/3, 1/2, 2/2.
      if (prubeh)
        prubeh(i + 1, int(cast.size()));
    }
  }
  return v;
}

// A centre matches by the document's stredZad, a facility by its doctors and only where stredZad
// is null. A document that names a centre is therefore never also counted for the facility of its
// doctor.
TPodminka PodminkaZadateleProvize(const QSqlDatabase &db, const TPodminkyProvize &p, const TZadatelProvize &z) {
  if (z.typ == 1)
    return {QStringLiteral("(dok.stredZad = ?)"), {z.zadatel}};
  // A facility's doctors are the requester rows of its code valid at the month's end.
  const QDate den = p.DatumUctovani();
  // This query does not ask for provize = 1, so the facility's unmarked doctor rows count as well.
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select distinct kod_icl from CisZadatele where kod_icz = ? and datz::date <= ? "
                                               "and datu::date >= ? and coalesce(kod_icl, '') <> '' order by 1"),
                                {z.zadatel, den, den});
  QStringList lekari;
  while (q.next())
    lekari << q.value(0).toString();
  // Without doctors the condition must match nothing; leaving it out would give the facility the
  // documents of all requesters.
  if (lekari.isEmpty())
    return {QStringLiteral("(1 = 0)"), {}};
  const TPodminka l = PodminkaSeznamu(lekari, QStringLiteral("dok.icpZad"));
  // The added text holds no placeholder, so the values of the list still line up with their
  // question marks.
  return {QStringLiteral("(dok.stredZad is null and ") + l.sql + QLatin1Char(')'), l.hodnoty};
}

void SectiProvizi(const QSqlDatabase &db, const TPodminkyProvize &p, TZadatelProvize &z) {
  TPodminky c;
  c.pridej(spolecne(p));
  c.pridej(PodminkaZadateleProvize(db, p, z));
  const TPodminka w = c.spoj();
  // The rate is looked up for each line's document, so one requester can mix rates: 100 points at
  // 1.10 and 50 at 1.20 give 170. A null rate leaves the line out of the money but not out of the
  // points. The money is read as text so that it does not pass through a double.
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select coalesce(sum(vyk.bodyCiste), 0), coalesce(sum(vyk.bodyCiste::numeric * "
                                               "GetSaz_CisSazby(dok.kodpoj, dok.icp, dok.odb, dok.typdok, dok.maxDat, "
                                               "'sazBodProvize')), 0)::text from PojVykony vyk join PojDoklady dok on "
                                               "dok.rok = vyk.rok and dok.dokl = vyk.dokl where ") +
                                    w.sql,
                                w.hodnoty);
  // The aggregate returns a row even when no line matches, with both sums 0. Zero points leave
  // both fields unset, which tells "nothing requested" from a counted amount.
  if (q.next() && q.value(0).toDouble() != 0) {
    z.bodyCiste = q.value(0).toDouble();
    z.kc_bodyCiste = Currency::parse(q.value(1).toString(), QLatin1Char('.')).value_or(Currency());
  }
}

// Needs the result of SectiProvizi. An unset amount counts as 0, and when no step covers the
// amount, procenta and provize stay unset.
void VypoctiProviziZadatele(const QSqlDatabase &db, TZadatelProvize &z) {
  // Rounding closes the gap between steps that end at 999.99 and start at 1000.00: an amount of
  // 999.996 is looked up as 1000.00.
  const Currency castka = z.kc_bodyCiste.value_or(Currency()).rounded(2);
  // Both bounds are inclusive, so an amount of 1000 fits both 0 to 1000 and 1000 to 5000; the
  // order then picks the step with the lower start.
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select procenta from CisProvizniStupne where kod = ? and castkaOd <= ? and "
                                               "castkaDo >= ? order by castkaOd, id limit 1"),
                                {z.pro_tab, castka.toString(2, QLatin1Char('.')), castka.toString(2, QLatin1Char('.'))});
  if (q.next()) {
    z.procenta = q.value(0).toDouble();
    // The rounded amount only selects the step; the commission is worked out from the unrounded
    // one.
    z.provize = VypoctiProvizi(z.kc_bodyCiste.value_or(Currency()), *z.procenta);
  }
}

// Keeps the order and filters nothing, so requesters with an unset provize are passed on too.
QList<TPlatbaProvize> PlatbyProvize(const QList<TZadatelProvize> &zadatele) {
  QList<TPlatbaProvize> v;
  for (const TZadatelProvize &z : zadatele)
    v << TPlatbaProvize{z.zadatel, z.naz, z.b_ucet, z.provize, z.provizePrikUh};
  return v;
}

} // namespace hx::sestavy
