// The patient look-ups of the travel log's row editor.
#include "economics/pacienti_jizd.h"

#include "core/data/HX_U_DM.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace hx::ekonomika {

namespace {

// An empty text counts as not numeric, so an empty search goes to the name condition. One
// character that is no digit is enough for false.
bool jeCiselny(const QString &t) {
  if (t.isEmpty())
    return false;
  for (QChar c : t)
    if (!c.isDigit())
      return false;
  return true;
}

} // namespace

// Trimming comes after the dashes are gone, so a space that stood beside an outer dash goes too.
// Inner spaces stay.
QString CisloBezPomlcek(const QString &s) {
  QString t = s;
  t.remove(QLatin1Char('-'));
  return t.trimmed();
}

bool NactiPacientaJizdy(const QSqlDatabase &db, const QString &cisPojist, TDateTime den, TPacientJizdy &p) {
  QSqlRecord r;
  // Both ends of the insurance count as covered days, and a null datu leaves it open. On false, p
  // is left as it came.
  if (!hx::data::prvniRadek(
          db,
          QStringLiteral("select p.kodPoj, k.id, k.titul, k.prijmeni, k.jmeno, k.titulZa, k.pUlice, k.pObec, k.pPSC, k.tUlice, "
                         "k.tObec, k.tPSC from KartotekaPojisteni p join Kartoteka k on k.id = p.pacId where p.cispojist = ? "
                         "and p.datz <= ? and (p.datu is null or ? <= p.datu) order by p.datz desc limit 1"),
          {cisPojist, den.toDateTime(), den.toDateTime()}, r))
    return false;
  p.kodPoj = r.value(0).toString();
  p.pacId = r.value(1).toInt();
  p.titul = r.value(2).toString();
  p.prijmeni = r.value(3).toString();
  p.jmeno = r.value(4).toString();
  p.titulZa = r.value(5).toString();
  // Decided once for the whole address, so street, town and postcode are not mixed from two. A
  // contact address with a town alone still wins and leaves the street empty.
  const bool kontakt = !r.value(6).toString().trimmed().isEmpty() || !r.value(7).toString().trimmed().isEmpty();
  p.ulice = r.value(kontakt ? 6 : 9).toString();
  p.obec = r.value(kontakt ? 7 : 10).toString();
  p.psc = r.value(kontakt ? 8 : 11).toString();
  return true;
}

bool NactiCasyDekurzu(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, TDateTime den, QTime &od, QTime &do_) {
  QSqlRecord r;
  if (!hx::data::prvniRadek(db,
                            QStringLiteral("select datDekurs, casDekursDo from Dekursy where pacId = ? and pracoviste = ? and "
                                           "cast(datDekurs as date) = ? order by datDekurs limit 1"),
                            {pacId, pracoviste, den.toDate()}, r))
    return false;
  od = r.value(0).toDateTime().time();
  do_ = r.value(1).toDateTime().time();
  // Midnight stands for no time. datDekurs cannot be null here, since the query compares it, but
  // casDekursDo can. Both outputs are already written when this gives false, so read them after
  // true.
  return od != QTime(0, 0) && do_.isValid() && do_ != QTime(0, 0) && !r.value(1).isNull();
}

QList<TNalezenyPacientJizdy> HledejPacientyJizd(const QSqlDatabase &db, const QString &text) {
  // Just the condition's wording is chosen here; the typed text travels as a bound value.
  // "850101-12" is searched as the number 85010112.
  const QString podminka = jeCiselny(CisloBezPomlcek(text)) ? QStringLiteral("k.rodCis like ? || '%'")
                                                            : QStringLiteral("(trim(k.prijmeni) || ' ' || trim(k.jmeno)) ilike ? || '%'");
  QSqlQuery q = hx::data::spust(
      db,
      QStringLiteral("select k.prijmeni, k.jmeno, k.rodCis, k.kodPoj, k.pUlice, k.pObec, k.pPSC, k.tUlice, k.tObec, k.tPSC from "
                     "Kartoteka k where coalesce(k.archiv, 0) = 0 and ") +
          podminka + QStringLiteral(" order by k.prijmeni, k.jmeno, k.rodCis limit 200"),
      {jeCiselny(CisloBezPomlcek(text)) ? CisloBezPomlcek(text) : text});
  QList<TNalezenyPacientJizdy> nalezeni;
  while (q.next()) {
    const bool kontakt = !q.value(4).toString().trimmed().isEmpty();
    // The two addresses lie in the select as two runs of three columns: 4 to 6 for the contact, 7
    // to 9 for the permanent one.
    const int a = kontakt ? 4 : 7;
    nalezeni.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                     q.value(a).toString(), q.value(a + 1).toString(), q.value(a + 2).toString()});
  }
  return nalezeni;
}

} // namespace hx::ekonomika
