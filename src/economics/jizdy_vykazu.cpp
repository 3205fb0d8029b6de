// The journeys of a travel log in the editor, and the log's rows.
#include "economics/jizdy_vykazu.h"

#include "core/data/HX_U_DM.h"
#include "ui/infra/HX_U_FCE_Pacient.h"

#include <QtCore/QDate>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>

namespace hx::ekonomika {

namespace {
// Keeps a travel log's journeys in order in memory and moves them between the editor's list and
// the tables. Two numbers carry the order: `porPol` is stored, while `pomPorPol` is a spaced key
// that lets a new journey fall between two others until the next renumbering. After a change,
// UsporadejJizdy sorts, renumbers and chains the start addresses, and ZapisVykazJizd then writes
// the list just as it stands. The functions that write open no transaction of their own and leave
// that to the caller.
QVariant guid(const QUuid &u) { return u.toString(QUuid::WithoutBraces); }
// A null time is bound as a null of the date type, so the column gets NULL and not the zero date.
QVariant cas(TDateTime t) { return t.isNull() ? QVariant(QMetaType::fromType<QDateTime>()) : QVariant(t.toDateTime()); }
QVariant text(const QString &s) { return s.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s); }
} // namespace

// The sort is stable, so journeys equal in both time and key keep the order they had in the list.
void SeradJizdy(QList<TJizdaMD> &jizdy) {
  std::stable_sort(jizdy.begin(), jizdy.end(), [](const TJizdaMD &a, const TJizdaMD &b) {
    if (a.r.datCasPol.days() != b.r.datCasPol.days())
      return a.r.datCasPol.days() < b.r.datCasPol.days();
    return a.pomPorPol < b.pomPorPol;
  });
}

// Numbers by position, so the list must be sorted already. The third journey gets `porPol` 3 and
// key 30; the gaps of ten leave room for the keys from KlicNoveJizdy.
void PrecislujJizdy(QList<TJizdaMD> &jizdy) {
  for (int i = 0; i < jizdy.size(); ++i) {
    jizdy[i].r.porPol = qint16(i + 1);
    jizdy[i].pomPorPol = (i + 1) * 10;
  }
}

// Overwrites every start address, whatever it held, and relies on the final order. With journeys
// A, B and C where B has `posledniJizda` set, A starts at the practice, B at A's destination and C
// at the practice again.
void NastavOdkudJizd(QList<TJizdaMD> &jizdy, const TAdresaPraxe &praxe) {
  for (int i = 0; i < jizdy.size(); ++i) {
    TRec_VykazyJizdJizdy &j = jizdy[i].r;
    if (i == 0 || jizdy[i - 1].r.posledniJizda) {
      j.odkudUlice = praxe.ulice;
      j.odkudObec = praxe.obec;
      j.odkudPsc = praxe.psc;
    } else {
      const TRec_VykazyJizdJizdy &p = jizdy[i - 1].r;
      j.odkudUlice = p.cilUlice;
      j.odkudObec = p.cilObec;
      j.odkudPsc = p.cilPsc;
    }
  }
}

// The order of the steps matters: numbering and chaining both go by position, so run before the
// sort they would fix the old order and link the wrong neighbours.
void UsporadejJizdy(QList<TJizdaMD> &jizdy, const TAdresaPraxe &praxe) {
  SeradJizdy(jizdy);
  PrecislujJizdy(jizdy);
  NastavOdkudJizd(jizdy, praxe);
}

bool RozsahDnuJizd(const QList<TJizdaMD> &jizdy, const QUuid &bezId, TDateTime &min, TDateTime &max) {
  min = max = TDateTime();
  for (const TJizdaMD &j : jizdy) {
    // A null `bezId` leaves nothing out; without the first test it would skip journeys whose own
    // id is still null.
    if (!bezId.isNull() && j.r.id == bezId)
      continue;
    // The time is cut off, so the bounds are whole days and two journeys of one day give the same
    // bound.
    const TDateTime d = j.r.datCasPol.datePart();
    if (min.isNull() || d < min)
      min = d;
    if (max.isNull() || d > max)
      max = d;
  }
  return !min.isNull() && !max.isNull();
}

int KmCelkem(const QList<TJizdaMD> &jizdy) {
  int s = 0;
  for (const TJizdaMD &j : jizdy)
    s += j.r.pocetKm;
  return s;
}

// The key only places the journey until UsporadejJizdy renumbers. Beside a current key of 20 it is
// 19 for before and 21 for after, which sorts between the neighbours 10 and 30 if the times are
// equal. Without a valid current row it is 10, the key of a first journey.
qint32 KlicNoveJizdy(const QList<TJizdaMD> &jizdy, int aktualni, bool pred) {
  if (jizdy.isEmpty() || aktualni < 0 || aktualni >= jizdy.size())
    return 10;
  return jizdy[aktualni].pomPorPol + (pred ? -1 : 1);
}

int IndexJizdy(const QList<TJizdaMD> &jizdy, const QUuid &id) {
  for (int i = 0; i < jizdy.size(); ++i)
    if (jizdy[i].r.id == id)
      return i;
  return -1;
}

// Both variants select a column named `jsouVykony`, so the loop reads them alike; a copy gets a
// constant false and spares the subquery. In the test a null `neplatny` counts as valid, and both
// times are cut to dates so that only the day must agree.
QList<TJizdaMD> NactiJizdyVykazu(const QSqlDatabase &db, const QUuid &vykazId, bool kopie) {
  const QString vykony = kopie ? QStringLiteral("false as jsouVykony")
                               : QStringLiteral(
                                     "exists (select 1 from PojDoklady as dok join PojVykony as vyk on vyk.rok = dok.rok and "
                                     "vyk.dokl = dok.dokl where dok.pacId = jizdy.pacId and dok.pracoviste = vykazy.pracoviste "
                                     "and dok.icp = vykazy.icp and coalesce(dok.neplatny, 0) = 0 and coalesce(vyk.neplatny, 0) "
                                     "= 0 and cast(jizdy.datCasPol as date) = cast(vyk.datVyk as date)) as jsouVykony");
  QSqlQuery q = hx::data::spust(
      db,
      QStringLiteral("select jizdy.*, kar.titul as karTitul, kar.prijmeni as karPrijmeni, kar.jmeno as karJmeno, kar.titulZa "
                     "as karTitulZa, ") +
          vykony +
          QStringLiteral(" from VykazyJizdJizdy as jizdy left join VykazyJizd as vykazy on vykazy.id = jizdy.vykazId left join "
                         "Kartoteka as kar on kar.id = jizdy.pacId where jizdy.vykazId = ? order by jizdy.datCasPol, jizdy.porPol"),
      {guid(vykazId)});
  QList<TJizdaMD> v;
  while (q.next()) {
    TJizdaMD j;
    NaplnRec_VykazyJizdJizdy(q.record(), j.r);
    // The same spacing as in PrecislujJizdy, so journeys can be inserted into a freshly read list
    // at once.
    j.pomPorPol = j.r.porPol * 10;
    if (j.r.pacId != 0)
      j.pacient = SestavJmeno(q.value(QStringLiteral("karTitul")).toString(), q.value(QStringLiteral("karPrijmeni")).toString(),
                              q.value(QStringLiteral("karJmeno")).toString(), q.value(QStringLiteral("karTitulZa")).toString());
    j.jsouVykony = q.value(QStringLiteral("jsouVykony")).toBool();
    // A copy must not share identity with its source: the fresh id allows a separate row, and the
    // link to the old log is dropped because ZapisVykazJizd takes the log's id from the header.
    if (kopie) {
      j.novy = true;
      j.r.id = QUuid::createUuid();
      j.r.vykazJizdId = QUuid();
      j.r.icpZad.clear();
    }
    v << j;
  }
  return v;
}

// Asks for one journey what NactiJizdyVykazu asks for a whole log, so the conditions of the two
// queries must be changed together. A server error is answered as no procedure found.
bool ExistujiVykony(const QSqlDatabase &db, const TRec_VykazyJizd &vykaz, const TRec_VykazyJizdJizdy &jizda) {
  try {
    QSqlRecord r;
    return hx::data::prvniRadek(
        db,
        QStringLiteral("select 1 from PojDoklady as dok join PojVykony as vyk on vyk.rok = dok.rok and vyk.dokl = dok.dokl "
                       "where dok.pacId = ? and dok.pracoviste = ? and dok.icp = ? and coalesce(dok.neplatny, 0) = 0 and "
                       "coalesce(vyk.neplatny, 0) = 0 and cast(vyk.datVyk as date) = ? limit 1"),
        {jizda.pacId, vykaz.pracoviste, vykaz.icp, jizda.datCasPol.toDate()}, r);
  } catch (const EHX_Databaze &) {
    return false;
  }
}

// Changes the caller's header too: the period, the year and month and, for a new log, the id. The
// journeys pass through a temporary TVykazJizd just to have the period computed.
void ZapisVykazJizd(const QSqlDatabase &db, TRec_VykazyJizd &z, const QList<TJizdaMD> &jizdy) {
  TVykazJizd v;
  v.SetZahlavi(z);
  for (const TJizdaMD &j : jizdy)
    v.AddPolozka(j.r);
  v.UpdateDatesZahlavi();
  z.minDat = v.Zahlavi.minDat;
  z.maxDat = v.Zahlavi.maxDat;
  const QDate max = z.maxDat.toDate();
  // The latest day decides the month: a log from 30 January to 2 February belongs to February.
  // Without a valid latest day the year and month stay as the caller set them.
  if (max.isValid()) {
    z.rok = qint16(max.year());
    z.mesic = qint8(max.month());
  }
  // Shared by the insert and the update, so both statements must name the columns in this order;
  // the id goes before them in the insert and after them in the update.
  const QVariantList sloupce{z.pracoviste, text(z.ordinace), z.rok, z.mesic, z.icp, z.odb, text(z.stred), cas(z.minDat), cas(z.maxDat)};
  if (z.id.isNull()) {
    z.id = QUuid::createUuid();
    QVariantList h{guid(z.id)};
    h << sloupce;
    hx::data::spust(db,
                    QStringLiteral("insert into VykazyJizd (id, pracoviste, ordinace, rok, mesic, icp, odb, stred, minDat, maxDat) "
                                   "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    h);
  } else {
    // The old rows must go before the loop below, which inserts the journeys again under the ids
    // they already have.
    hx::data::spust(db, QStringLiteral("delete from VykazyJizdJizdy where vykazId = ?"), {guid(z.id)});
    QVariantList h = sloupce;
    h << guid(z.id);
    hx::data::spust(db,
                    QStringLiteral("update VykazyJizd set pracoviste = ?, ordinace = ?, rok = ?, mesic = ?, icp = ?, odb = ?, stred = "
                                   "?, minDat = ?, maxDat = ? where id = ?"),
                    h);
  }
  for (const TJizdaMD &j : jizdy) {
    const TRec_VykazyJizdJizdy &r = j.r;
    hx::data::spust(db,
                    QStringLiteral("insert into VykazyJizdJizdy (id, vykazId, datCasPol, datCasPolDo, porPol, cispojist, kodPoj, "
                                   "pacId, odkudUlice, odkudObec, odkudPsc, cilUlice, cilObec, cilPsc, pocetKm, posledniJizda, "
                                   "laborator, objizdka) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {guid(r.id), guid(z.id), cas(r.datCasPol), cas(r.datCasPolDo), r.porPol, r.cispojist, r.kodPoj, r.pacId,
                     r.odkudUlice, r.odkudObec, r.odkudPsc, r.cilUlice, r.cilObec, r.cilPsc, r.pocetKm, r.posledniJizda ? 1 : 0,
                     r.laborator ? 1 : 0, r.objizdka ? 1 : 0});
  }
}

// The journeys go first, while the log they refer to still exists.
void SmazVykazJizd(const QSqlDatabase &db, const QUuid &id) {
  hx::data::spust(db, QStringLiteral("delete from VykazyJizdJizdy where vykazId = ?"), {guid(id)});
  hx::data::spust(db, QStringLiteral("delete from VykazyJizd where id = ?"), {guid(id)});
}

} // namespace hx::ekonomika
