// The per-minute cost calculation of a surgery without windows.
#include "economics/kalkulace.h"

#include "core/data/HX_U_DM.h"

#include <QtCore/QUuid>
#include <QtSql/QSqlQuery>

#include <cmath>

namespace hx::kalkulace {

namespace {
// Turns a surgery's yearly costs into a price per minute, checks the calculation and stores it
// with its items. The total from SectiPolozky goes into KontrolaKalkulace, which computes the
// price itself and then checks the record against the stored periods. Checks stop at the first
// failure and return a text with the name of the field concerned; an empty result means success.
// Saving and deleting repeat no checks and open no transaction, so their statements hold together
// only inside one already open on `db`.
TChybaKalkulace chyba(const char *zprava, const char *pole) { return {QString::fromUtf8(zprava), QString::fromLatin1(pole)}; }
QString datum(TDateTime d) { return d.toDate().toString(QStringLiteral("d.M.yyyy")); }
QString guid(const QUuid &u) { return u.toString(QUuid::WithoutBraces); }
QVariant cas(TDateTime d) { return hx::data::fieldValue(hx::data::FieldType::DateTime, &d); }
QVariant penize(Currency c) { return hx::data::fieldValue(hx::data::FieldType::Currency, &c); }
} // namespace

// Working days and holiday are added together, and the hours become minutes: 230 and 20 days of 8
// hours give 250 * 8 * 60 = 120000.
double MinutRok(qint32 pracDny, qint32 dovolena, double pracDoba) { return double(pracDny + dovolena) * pracDoba * 60.0; }

// Rounds twice, first to ten-thousandths and then to haléře. A total of 1000000 over 120000
// minutes is raw 10000000000 / 120000, rounded to 83333, then to 833 haléře, so 8.33. Zero minutes
// give a zero price instead of a division by zero.
Currency VypocitejCenuMinuty(Currency celkem, qint32 pracDny, qint32 dovolena, double pracDoba) {
  const double m = MinutRok(pracDny, dovolena, pracDoba);
  if (m == 0)
    return {};
  // nearbyint rounds to the nearest, a tie to the even value, in the default rounding mode
  const double q = std::nearbyint(double(celkem.raw()) / m); // ten-thousandths
  const double h = std::nearbyint(q / 100.0);                 // haléře
  return Currency::fromRaw(qint64(h) * 100);
}

Currency SectiPolozky(const QList<TRec_KPolozky> &polozky) {
  Currency s;
  for (const TRec_KPolozky &p : polozky)
    s += p.hodnota;
  return s;
}

TChybaKalkulace KontrolaPrekryvuObdobi(const QList<TRec_Kalkulace> &ulozene, const TRec_Kalkulace &rec, bool oprava) {
  const QDate od = rec.platnost_od.toDate(), do_ = rec.platnost_do.toDate();
  for (const TRec_Kalkulace &k : ulozene) {
    const QDate kod = k.platnost_od.toDate(), kdo = k.platnost_do.toDate();
    // In a correction, the stored calculation with the same start day is taken for the record
    // itself; otherwise it would overlap with its own stored version.
    if (oprava && kod == od)
      continue;
    // Both ends belong to the period, so a single shared day is an overlap: one ending on 30 June
    // collides with one starting on 30 June.
    if (kod <= do_ && od <= kdo)
      return {QStringLiteral("Datum se překrývá s kalkulací pro období \n") + datum(k.platnost_od) + u'-' + datum(k.platnost_do),
              QStringLiteral("ED_Do")};
  }
  return {};
}

// The price is written into `rec` before the checks, so it changes even when a check then fails.
// With a zero total the price already in the record is kept, which allows one entered without
// items.
TChybaKalkulace KontrolaKalkulace(TRec_Kalkulace &rec, Currency celkem, const QList<TRec_Kalkulace> &ulozene, bool oprava) {
  if (!celkem.isZero())
    rec.cenaMin = VypocitejCenuMinuty(celkem, rec.prac_dny, rec.dovolena, rec.prac_doba);
  if (rec.platnost_od.isNull() || rec.platnost_od.toDate().year() < 2000)
    return chyba("Chybný datum začátku platnosti!", "ED_Od");
  if (rec.platnost_do.isNull() || rec.platnost_do.toDate() <= rec.platnost_od.toDate())
    return chyba("Datum konce platnosti musí být vyšší, než začátku!", "ED_Do");
  // Runs after the two date checks because the overlap test needs a valid period with its end
  // after its start.
  if (auto c = KontrolaPrekryvuObdobi(ulozene, rec, oprava); !c.ok())
    return c;
  if (rec.prac_dny == 0 || rec.prac_dny > 500)
    return chyba("Chybný počet dní", "EV_Dny");
  if (rec.dovolena > 100)
    return chyba("Chyba dnů dovolené", "EV_Dovolena");
  if (rec.prac_doba == 0 || rec.prac_doba > 24)
    return chyba("Chybná délka pracovní doby", "EV_Doba");
  if (!rec.cenaMin.isZero())
    return {};
  // A zero price has two causes: no total to compute from, or a total so small that the price
  // rounded down to nothing.
  if (celkem.isZero())
    return chyba("Chybí cena za minutu a/nebo seznam kalkulačních položek", "EV_MinCena");
  return chyba("Výsledek výpočtu ceny za minutu je nižší, než jeden haléř", "EV_MinCena");
}

TChybaKalkulace KontrolaPolozky(const QList<TRec_KPolozky> &polozky, const TRec_KPolozky &p, bool nova) {
  if (p.cislo == 0)
    return chyba("Chybí číslo kalk. položky", "EV_KpolCislo");
  if (p.polozka.trimmed().isEmpty())
    return chyba("Chybí název kalk. položky", "E_KpolPolozka");
  if (p.hodnota.isZero())
    return chyba("Chybí hodnota", "EV_KpolHodnota");
  // Only a new item is compared with the list, since an edited one would meet its own number
  // there.
  if (nova)
    for (const TRec_KPolozky &o : polozky)
      if (o.cislo == p.cislo)
        return chyba("Opakuje se číslo kalk. položky", "EV_KpolCislo");
  return {};
}

QList<TRec_Kalkulace> NactiKalkulace(const QSqlDatabase &db, const QString &kodOrd) {
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select * from Kalkulace where kodOrd = ? order by platnost_od"), {kodOrd});
  return hx::data::nactiRadky<TRec_Kalkulace>(q);
}

QList<TRec_KPolozky> NactiPolozky(const QSqlDatabase &db, const QUuid &kalkId, bool podleTextu) {
  // A column name cannot be bound as a value, so it is put into the text, chosen from two fixed
  // names.
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select * from KalkulacePolozky where kalkId = ? order by %1")
                                    .arg(podleTextu ? QStringLiteral("polozka") : QStringLiteral("cislo")),
                                {guid(kalkId)});
  return hx::data::nactiRadky<TRec_KPolozky>(q);
}

bool UlozKalkulaci(const QSqlDatabase &db, TRec_Kalkulace &rec, const QList<TRec_KPolozky> &polozky, bool nova) {
  if (nova) {
    // The id is set in the caller's record and also links the items inserted below.
    rec.id = QUuid::createUuid();
    hx::data::spust(db,
                    QStringLiteral("insert into Kalkulace (id, kodOrd, platnost_od, platnost_do, prac_dny, prac_doba, dovolena, "
                                   "platnost, cenaMin) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {guid(rec.id), rec.kodOrd, cas(rec.platnost_od), cas(rec.platnost_do), rec.prac_dny, rec.prac_doba,
                     qint32(rec.dovolena), qint32(rec.platnost), penize(rec.cenaMin)});
  } else {
    const QSqlQuery q = hx::data::spust(
        db,
        QStringLiteral("update Kalkulace set platnost_od = ?, platnost_do = ?, prac_dny = ?, prac_doba = ?, dovolena = ?, "
                       "platnost = ?, cenaMin = ? where id = ?"),
        {cas(rec.platnost_od), cas(rec.platnost_do), rec.prac_dny, rec.prac_doba, qint32(rec.dovolena), qint32(rec.platnost),
         penize(rec.cenaMin), guid(rec.id)});
    // No row means the calculation is no longer stored; leaving here, before the items are
    // touched, avoids inserting items without a calculation.
    if (q.numRowsAffected() < 1)
      return false;
    hx::data::spust(db, QStringLiteral("delete from KalkulacePolozky where kalkId = ?"), {guid(rec.id)});
  }
  // Items are written afresh with new ids on each save, so an item's id does not last from one
  // save to the next. The name is cut to 50 characters.
  for (const TRec_KPolozky &p : polozky)
    hx::data::spust(db,
                    QStringLiteral("insert into KalkulacePolozky (id, kalkId, cislo, polozka, hodnota) values (?, ?, ?, ?, ?)"),
                    {guid(QUuid::createUuid()), guid(rec.id), qint32(p.cislo), p.polozka.left(50), penize(p.hodnota)});
  return true;
}

// Items go first, so none is left pointing to a deleted calculation.
void ZrusKalkulaci(const QSqlDatabase &db, const QUuid &id) {
  hx::data::spust(db, QStringLiteral("delete from KalkulacePolozky where kalkId = ?"), {guid(id)});
  hx::data::spust(db, QStringLiteral("delete from Kalkulace where id = ?"), {guid(id)});
}

} // namespace hx::kalkulace
