// The capitation payment: registrations, age indexes, load, coefficient and the amount.
#include "patients/register/kapitace.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_RC.h"
#include "core/data/HX_U_DM.h"
#include "core/data/HX_U_FCE_Platnost.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <cmath>

namespace hx::registr {

namespace {

/// The registration conditions C: the doctor and the registrator when given, a patient not archived with a birth
/// number or a birth date, an accepted registration valid on the day. `?` in order: icp twice, registrator twice,
/// the day's end and start.
const char kPodminky[] =
    "(? = '' or r.kodICL = ?) and (? = '' or r.kodReg = ?) and coalesce(k.archiv, 0) = 0 and r.stavReg = '2' "
    "and r.datz <= ? and r.datu >= ? and (coalesce(k.rodCis, '') <> '' or k.datNar is not null)";

// The values follow the placeholders of kPodminky one for one: each "empty or equal" test takes
// its value twice, and the day's end comes before its start because datz is tested before datu.
// Callers append this list after the values of placeholders standing earlier in their own
// statement.
QVariantList hodnotyPodminek(TDateTime den, const QString &icp, const QString &registrator) {
  return {icp, icp, registrator, registrator, hx::data::konecDneSql(den), hx::data::zacatekDneSql(den)};
}

} // namespace

TDateTime DenKapitace(const TRec_Obdobi &obdobi) { return ZjistiPosledniDenMesice(obdobi.rok, obdobi.mesic); }

QList<TRec_CisVekoveIndexy> NactiVekoveIndexy(const QSqlDatabase &db, TDateTime den) {
  QList<TRec_CisVekoveIndexy> out;
  // The order by vekOd matters to VekovyIndex, which lets a later matching row replace an earlier
  // one.
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select * from CisVekoveIndexy where datz <= ? and datu >= ? order by vekOd"),
                                {hx::data::konecDneSql(den), hx::data::zacatekDneSql(den)});
  while (q.next()) {
    TRec_CisVekoveIndexy r;
    hx::data::NaplnRec(q.record(), r);
    out << r;
  }
  return out;
}

double VekovyIndex(const QList<TRec_CisVekoveIndexy> &tabulka, const QString &registrator, qint32 vek) {
  double index = 0;
  // The loop runs on after a match, so where bands share an age the one starting later wins: with
  // bands 0–4 and 4–9, age 4 takes the index of the second.
  for (const TRec_CisVekoveIndexy &r : tabulka)
    if (r.registrator == registrator && r.vekOd <= vek && vek <= r.vekDo)
      index = r.vekIndex;
  return index;
}

QList<TRegistraceKapitace> NactiRegistraceKapitace(const QSqlDatabase &db, TDateTime den, const QString &icp,
                                                   const QString &registrator,
                                                   const QList<TRec_CisVekoveIndexy> &vekoveIndexy) {
  const QString konec = hx::data::konecDneSql(den), zacatek = hx::data::zacatekDneSql(den);
  // Three end/start pairs for the lateral joins: the rate row, the search for the doctor's own
  // rate row, and the doctor's row. They stand before the where clause, so the condition values
  // must come after them.
  QVariantList h{konec, zacatek, konec, zacatek, konec, zacatek};
  h << hodnotyPodminek(den, icp, registrator);
  // One rate row per registration: counting a registration once for every matching row paid it twice.
  QSqlQuery q = hx::data::spust(
      db,
      QStringLiteral(
          "select r.kodPoj, p.nazev, r.kodReg, k.rodCis, k.datNar, s.sazKap, s.vydFond, s.druhPece, s.pozn, s.pobocka, "
          "l.kod_icz from KartotekaRegistrace r join Kartoteka k on k.id = r.pacId "
          "left join CisPojistovny p on p.kodpoj = r.kodPoj "
          "left join lateral (select s.* from CisSazby s where s.kod_poj = r.kodPoj and s.kodReg = r.kodReg and "
          "s.datz <= ? and s.datu >= ? and (s.kod_icl = r.kodICL or (s.kod_icl is null and not exists (select 1 from "
          "CisSazby s2 where s2.kod_poj = r.kodPoj and s2.kod_icl = r.kodICL and s2.datz <= ? and s2.datu >= ?))) "
          "order by s.kod_icl nulls last, s.id limit 1) s on true "
          "left join lateral (select l.kod_icz from CisLekari l where l.kod_icl = r.kodICL and l.datz <= ? and "
          "l.datu >= ? order by l.datz desc limit 1) l on true where %1 order by r.kodPoj, r.id")
          .arg(QLatin1String(kPodminky)),
      h);
  QList<TRegistraceKapitace> out;
  while (q.next()) {
    TRegistraceKapitace r;
    r.kodPoj = q.value(0).toString();
    r.nazevPoj = q.value(1).toString();
    r.kodReg = q.value(2).toString();
    const QString rodCis = q.value(3).toString();
    const QDateTime narozeni = q.value(4).toDateTime();
    // A birth date takes precedence and the birth number is used only without one. The age is
    // counted to the given day, not to today, so recomputing a past month gives the same ages.
    const qint32 vek = narozeni.isValid() ? SpocitejVek(TDateTime::fromDateTime(narozeni).datePart(), den)
                                          : ZjistiVekRC(rodCis, den);
    r.vekIndex = VekovyIndex(vekoveIndexy, r.kodReg, vek);
    // The left join gives NULL when no rate row matches; the rate then stays 0, but the
    // registration is still returned and its age index still counts in the load.
    if (!q.value(5).isNull())
      r.sazKap = Currency::parse(q.value(5).toString(), QLatin1Char('.')).value_or(Currency());
    r.kodovani = {q.value(6).toString(), q.value(7).toString(), q.value(8).toString(), q.value(9).toString(),
                  q.value(10).toString()};
    out << r;
  }
  return out;
}

double UvazekLekaru(const QSqlDatabase &db, TDateTime den, const QString &icp, const QString &registrator) {
  // The doctor's validity is tested before the subquery, so its two values precede those of the
  // conditions.
  QVariantList h{hx::data::konecDneSql(den), hx::data::zacatekDneSql(den)};
  h << hodnotyPodminek(den, icp, registrator);
  QSqlRecord r;
  // The sum without grouping gives one row even when no doctor matches, so the result of the call
  // needs no test. The `in` subquery keeps a doctor's workload from being multiplied by the number
  // of his registrations.
  hx::data::prvniRadek(db,
                       QStringLiteral("select coalesce(sum(l.uvazek), 0) from CisLekari l where l.datz <= ? and l.datu >= ? "
                                      "and l.kod_icl in (select r.kodICL from KartotekaRegistrace r join Kartoteka k on "
                                      "k.id = r.pacId where %1)")
                           .arg(QLatin1String(kPodminky)),
                       h, r);
  return r.value(0).toDouble();
}

double DegresniKoeficient(const QSqlDatabase &db, TDateTime den, const QString &registrator, qint32 procenta) {
  // The highest threshold reached: the lowest one gave too small a reduction.
  QSqlRecord r;
  // A threshold row whose coefficient is NULL is treated like no row at all and leaves the payment
  // unreduced.
  if (hx::data::prvniRadek(db,
                           QStringLiteral("select degKoef from CisDegresniKoeficienty where registrator = ? and procenta <= ? "
                                          "and datz <= ? and datu >= ? order by procenta desc limit 1"),
                           {registrator, procenta, hx::data::konecDneSql(den), hx::data::zacatekDneSql(den)}, r) &&
      !r.value(0).isNull())
    return r.value(0).toDouble();
  return 1.0;
}

qint32 ProcentoZatizeni(double zatizeni, double uvazek) {
  // For a workload of 1.5 the standard is 3093, so a load of 3402.3 gives 110 per cent.
  double standard = uvazek * kStandardUvazku;
  if (standard == 0)
    standard = 1;
  // A small allowance keeps a quotient that is whole in decimals from falling below it in binary.
  return qint32(std::floor(zatizeni / standard * 100.0 + 1e-9));
}

Currency ZaokrouhliKapitaci(double castka) {
  // Halves show the rule: 0.125 becomes 12 hundredths, 0.375 becomes 38.
  const double halere = std::nearbyint(castka * 100.0); // the default rounding mode: halves to even
  // The raw value counts units of 1/Scale, so hundredths are multiplied by Scale / 100; this
  // integer division is exact only while Scale is a multiple of 100.
  return Currency::fromRaw(qint64(halere) * (Currency::Scale / 100));
}

THX_F_KAP02_Vysledek SpocitejKapitaci(const QSqlDatabase &db, const THX_F_KAP02_Nastaveni &n,
                                      const std::function<void(int, int)> &prubeh) {
  const TDateTime den = DenKapitace(n.obdobi);
  const QList<TRec_CisVekoveIndexy> indexy = NactiVekoveIndexy(db, den);
  const double uvazek = UvazekLekaru(db, den, n.icp, n.registrator);
  const QList<TRegistraceKapitace> radky = NactiRegistraceKapitace(db, den, n.icp, n.registrator, indexy);
  THX_F_KAP02_Vysledek v;
  double castka = 0, zatizeni = 0;
  bool prvni = true;
  for (int i = 0; i < radky.size(); ++i) {
    const TRegistraceKapitace &r = radky.at(i);
    // The load takes in the registrations of every insurer, so this stands before the insurer
    // test. Moved inside it, the percentage would fall and could select a different coefficient.
    zatizeni += r.vekIndex;
    if (r.kodPoj == n.kodPoj && (!n.kodovani || r.kodovani == *n.kodovani)) {
      ++v.pacientuPojistovna;
      v.jednicPojistovna += r.vekIndex;
      // The sum stays unrounded; rounding happens once, after the coefficient is applied.
      castka += r.sazKap.toDouble() * r.vekIndex;
      // Rates 50, 50, 52 leave 50, 50 and then 0. Once it is 0 it stays so, since a further
      // nonzero rate differs from it again; the flag keeps that 0 from being mistaken for the
      // start.
      if (prvni)
        v.sazKap = r.sazKap;
      else if (r.sazKap != v.sazKap)
        v.sazKap = Currency();
      prvni = false;
    }
    // Progress counts all rows read, including those of other insurers, so it ends at the full
    // count.
    if (prubeh)
      prubeh(i + 1, int(radky.size()));
  }
  // The percentage needs the complete load, so the coefficient can be looked up only after the
  // loop.
  const qint32 procenta = ProcentoZatizeni(zatizeni, uvazek);
  v.vyseKapitace = ZaokrouhliKapitaci(castka * DegresniKoeficient(db, den, n.registrator, procenta));
  return v;
}

QList<TRadekKapitace> NactiRadkyKapitace(const QSqlDatabase &db, const TRec_Obdobi &obdobi, const QString &icp,
                                         const QString &registrator) {
  const TDateTime den = DenKapitace(obdobi);
  QList<TRadekKapitace> out;
  // The empty index table makes every age index 0, which does no harm here: only the codes, the
  // insurer's name and the rate are used.
  for (const TRegistraceKapitace &r : NactiRegistraceKapitace(db, den, icp, registrator, {})) {
    if (r.sazKap <= Currency())
      continue;
    // These are the keys by which SpocitejKapitaci later picks registrations, the registrator
    // through its query and the other two in its loop. Leaving one out would merge rows that are
    // computed separately.
    bool je = false;
    for (const TRadekKapitace &o : std::as_const(out))
      je = je || (o.kodPoj == r.kodPoj && o.registrator == r.kodReg && o.kodovani == r.kodovani);
    if (!je)
      out << TRadekKapitace{r.kodPoj, r.nazevPoj, false, r.kodReg, {}, r.kodovani};
  }
  return out;
}

} // namespace hx::registr
