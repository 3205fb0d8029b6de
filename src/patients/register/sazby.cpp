// An insurer's rates without their windows: rows, starting values, checks and writes.
#include "patients/register/sazby.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/data/HX_U_DM.h"
#include "core/data/HX_U_FCE_Platnost.h"
#include "core/data/records_vzp.h"
#include "codebooks/practice/ciselnik_data.h"
#include "patients/register/historie.h"

#include <QtSql/QSqlQuery>

namespace hx::registr {

namespace {

// Loads, prepares, checks and stores the rates of an insurer, each valid for a period and
// optionally bound to a doctor and a specialty. A new or changed row takes its starting values
// from `NovaSazba` or `ZmenaSazby`, passes `KontrolaSazby` and is then written by `UlozSazbu`. The
// check and the write belong together: for a change, the check ignores the overlap with the old
// row because the write ends that row first. Periods are compared and stored as whole days.
QVariant text(const QString &t) { return hodnotaTextu(t); }
// Handed over as text with four decimals and a point, independent of the computer's locale and
// without a detour through a floating-point number.
QVariant castka(Currency c) { return QVariant(c.toString(4, QLatin1Char('.'))); }
/// A point or capitation rate of 0 is no rate: stored empty, so that the readers tell it from a rate.
QVariant sazba(Currency c) { return c == Currency() ? QVariant(QMetaType(QMetaType::QString)) : castka(c); }
QVariant logicka(bool b) { return qint16(b ? 1 : 0); }
QVariant datum(TDateTime d) { return hodnotaData(d.datePart()); }

} // namespace

QList<TRec_CisSaz> NactiSazby(const QSqlDatabase &db, const QString &kodPoj) {
  QList<TRec_CisSaz> out;
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select * from CisSazby where kod_poj = ? order by kod_icl, kod_odb, datz, id"),
                                {kodPoj});
  while (q.next()) {
    TRec_CisSaz r;
    // A row that cannot be turned into a record is left out, and the rest of the list is still
    // returned.
    if (hx::data::NaplnRec(q.record(), r))
      out << r;
  }
  return out;
}

bool NactiSazbu(const QSqlDatabase &db, qint32 id, TRec_CisSaz &rec) {
  return hx::data::nactiRec(db, rec, {hx::data::Podminka::rovno(QStringLiteral("id"), id)});
}

// For the period 3/2024 the row starts on 1 March 2024; a copy ends on 31 December 2024, a fresh
// row stays open. Clearing the copied id matters, as the row must not pass for the one it was
// copied from. The insurer and the start are set for both, over anything copied.
TRec_CisSaz NovaSazba(const TRec_CisSaz &aktualni, const TRec_Obdobi &obdobi, const QString &kodPoj) {
  TRec_CisSaz r;
  if (aktualni.id != 0) {
    r = aktualni;
    r.id = 0;
    r.datu = TDateTime::fromDate(obdobi.rok, 12, 31);
  } else {
    r.datu = TDateTime::openEnd();
    r.typSaz = 1;
    r.fakOprDav = true;
  }
  r.kod_poj = kodPoj;
  r.datz = ZjistiPrvniDenMesice(obdobi.rok, obdobi.mesic);
  return r;
}

// A rate that ended on 30 June 2024 continues from 1 July 2024. An open-ended one changed on 15
// August 2024 gets 1 August 2024; if it started on that day or later itself, `KontrolaSazby`
// refuses the change until the user moves the start.
TRec_CisSaz ZmenaSazby(const TRec_CisSaz &stara, TDateTime dnes) {
  TRec_CisSaz r = stara;
  const QDate d = dnes.toDate();
  r.datz = stara.datu.isOpenEnd() ? ZjistiPrvniDenMesice(d.year(), d.month()) : stara.datu.datePart().addDays(1);
  r.datu = TDateTime::openEnd();
  return r;
}

// Lists all the doctor's periods, not just those near the rate, so the user can see the gap. A
// missing date and the open end are both shown as 31.12.9999.
QString PlatnostLekareProSazbu(const QSqlDatabase &db, const QString &icl, TDateTime od, TDateTime po) {
  const auto den = [](const QVariant &d) {
    return d.isNull() ? QStringLiteral("31.12.9999") : d.toDate().toString(QStringLiteral("d.M.yyyy"));
  };
  QStringList platnosti;
  QSqlQuery q = hx::data::spust(
      db, QStringLiteral("select datz::date, datu::date from CisLekari where kod_icl = ? order by datz"), {icl});
  while (q.next())
    platnosti << QStringLiteral("od %1 do %2").arg(den(q.value(0)), den(q.value(1)));
  const QString lekar = platnosti.isEmpty()
                            ? QStringLiteral("IČL/IČP %1 v číselníku lékařů není.").arg(icl)
                            : QStringLiteral("IČL/IČP %1 platí v číselníku lékařů %2.").arg(icl, platnosti.join(QStringLiteral(", ")));
  return lekar + QStringLiteral(" Sazba žádá platnost od %1 do %2: upravte platnost sazby, nebo platnost lékaře v číselníku "
                                "lékařů.")
                     .arg(den(od.toDateTime().date()), den(po.isOpenEnd() ? QVariant() : QVariant(po.toDateTime().date())));
}

// The first failed check decides the answer, made of the message and the control it concerns; an
// empty result lets the row through. The comparisons of days come first, as they need no query.
ChybaZadani KontrolaSazby(const QSqlDatabase &db, const TRec_CisSaz &rec, TTypOperace typ, qint32 idAkt,
                          const TRec_CisSaz *stara) {
  const TDateTime od = rec.datz.datePart();
  const TDateTime po = rec.datu.datePart();
  if (po < od)
    return {QStringLiteral("Chybně zadané období platnosti!"), QStringLiteral("E_PlatnostOd")};
  // A change ends the old row on the day before the new start; that day must lie inside the old row.
  if (typ == OperaceZmena && stara && od <= stara->datz.datePart())
    return {QStringLiteral("Platnost nové sazby musí začínat později než platnost měněné sazby!"),
            QStringLiteral("E_PlatnostOd")};
  // An empty code skips the lookup. Otherwise the code and the period are put into the record, and
  // a doctor known by code but not valid for the whole period is refused too.
  if (!rec.kod_icl.isEmpty()) {
    TRec_CisLek l;
    l.kod_icl = rec.kod_icl;
    l.datz = od;
    l.datu = po;
    if (!NactiRec_CisLek(l))
      return {QStringLiteral("Zadaný kód IČL/IČP neexistuje, nebo nepokrývá zadaný rozsah platnosti!") +
                  QStringLiteral("\n\n") + PlatnostLekareProSazbu(db, rec.kod_icl, od, po),
              QStringLiteral("E_Lekar")};
  }
  if (!rec.kod_odb.isEmpty()) {
    TRec_CisODB o;
    o.kod = rec.kod_odb;
    o.datz = od;
    o.datu = po;
    if (!NactiRec_CisODB(o))
      return {QStringLiteral("Zadaný kód odbornosti neexistuje, nebo nepokrývá zadaný rozsah platnosti!"),
              QStringLiteral("E_Odbornost")};
  }
  // Any shared day is a collision, also of a row that lies wholly inside the new period.
  QSqlRecord r;
  // A correction must not collide with itself, nor a change with the row it is about to end. For a
  // new row the 0 excludes nothing that has a real id.
  const qint32 krome = typ == OperaceNovy ? 0 : idAkt;
  // Two periods share a day when each starts no later than the other ends: a new 1 March to 31
  // December meets an old 1 June to 30 June. `coalesce` is needed because `UlozSazbu` stores an
  // empty code as NULL, which equals nothing in SQL.
  if (hx::data::prvniRadek(db,
                           QStringLiteral("select id from CisSazby where kod_poj = ? and coalesce(kod_icl, '') = ? and "
                                          "coalesce(kod_odb, '') = ? and datz <= ? and datu >= ? and id <> ? limit 1"),
                           {rec.kod_poj, rec.kod_icl, rec.kod_odb, hx::data::konecDneSql(po), hx::data::zacatekDneSql(od), krome},
                           r))
    return {QStringLiteral("Zadané hodnoty (kód IČL, Odbornost) již existují!"), QStringLiteral("E_Lekar")};
  if (rec.druhUhrady == QLatin1String("2"))
    return {QStringLiteral("Chybně zadaný druh úhrady!\n\nPovolené hodnoty - 1, 3, 4"), QStringLiteral("CB_DruhUhrady")};
  return {};
}

QSqlRecord UlozSazbu(const QSqlDatabase &db, const TRec_CisSaz &rec, TTypOperace typ, const TRec_CisSaz *stara) {
  // The id is not among the values, as it is either the target of the correction or given to the
  // new row. A capitation rate without `kodReg` is turned to zero and so stored as NULL, whereas a
  // zero `mesPau` is kept as zero.
  const hx::ciselniky::HodnotySloupcu hodnoty = {
      {QStringLiteral("kod_poj"), text(rec.kod_poj)},
      {QStringLiteral("datz"), datum(rec.datz)},
      {QStringLiteral("datu"), datum(rec.datu)},
      {QStringLiteral("kod_icl"), text(rec.kod_icl)},
      {QStringLiteral("kod_odb"), text(rec.kod_odb)},
      {QStringLiteral("typSaz"), qint32(rec.typSaz)},
      {QStringLiteral("mesPau"), castka(rec.mesPau)},
      {QStringLiteral("fakOprDav"), logicka(rec.fakOprDav)},
      {QStringLiteral("autFakObdZP"), logicka(rec.autFakObdZP)},
      {QStringLiteral("neexpAutFakObdZP"), logicka(rec.neexpAutFakObdZP)},
      {QStringLiteral("povIcpZadDok36"), logicka(rec.povIcpZadDok36)},
      {QStringLiteral("poradiZprac"), qint32(rec.poradiZprac)},
      {QStringLiteral("kodReg"), text(rec.kodReg)},
      {QStringLiteral("sazBod"), sazba(rec.sazBod)},
      {QStringLiteral("sazBodDoprava"), sazba(rec.sazBodDoprava)},
      {QStringLiteral("sazBodProvize"), sazba(rec.sazBodProvize)},
      {QStringLiteral("sazKap"), sazba(rec.kodReg.isEmpty() ? Currency() : rec.sazKap)},
      {QStringLiteral("vydFond"), text(rec.vydFond)},
      {QStringLiteral("druhPece"), text(rec.druhPece)},
      {QStringLiteral("druhUhrady"), text(rec.druhUhrady)},
      {QStringLiteral("pozn"), text(rec.pozn)},
      {QStringLiteral("icz"), text(rec.icz)},
      {QStringLiteral("pobocka"), text(rec.pobocka)},
  };
  if (typ == OperaceOprava)
    return hx::ciselniky::upravRadek(db, QStringLiteral("CisSazby"), rec.id, hodnoty);
  // The old row is shortened before the new one is inserted: a start on 1 July ends it on 30 June.
  // A row that already ends on that day is not touched.
  if (typ == OperaceZmena && stara) {
    const TDateTime konec = rec.datz.datePart().addDays(-1);
    if (stara->datu.datePart() != konec)
      hx::data::spust(db, QStringLiteral("update CisSazby set datu = ? where id = ?"), {datum(konec), stara->id});
  }
  return hx::ciselniky::vlozRadek(db, QStringLiteral("CisSazby"), hodnoty);
}

void SmazSazbu(const QSqlDatabase &db, qint32 id) {
  hx::data::spust(db, QStringLiteral("delete from CisSazby where id = ?"), {id});
}

} // namespace hx::registr
