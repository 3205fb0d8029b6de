// The statements of dropping a version and of wiping a codebook kind.
#include "codebooks/import/ruseni.h"

#include "codebooks/import/nacteni.h"
#include "core/data/HX_U_DM.h"

#include <QtSql/QSqlQuery>

namespace hx::ciselniky {

namespace {

// Takes one end version, or everything, out of a codebook kind and keeps the item table and the
// register in step. The two outer functions open a transaction, lock the kind's table and only
// then run the statements, so the register is read under the lock. ZrusVerzi places the version
// through RozsahRuseni and uses the dates of its register row to find the item rows to delete,
// shift or reopen.
QDate otevreno() { return TDateTime::openEnd().toDate(); }

// Returns false and leaves `v` untouched when the kind has no register row.
bool krajniVerze(const QSqlDatabase &db, TRodina rodina, const QString &typ, bool nejstarsi, TVerzeRegistru &v) {
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select verze, datz, datu from %1 where typ = ? order by verze %2 limit 1")
                                    .arg(NazevRegistru(rodina), nejstarsi ? QStringLiteral("asc") : QStringLiteral("desc")),
                                {typ});
  if (!q.next())
    return false;
  v.verze = q.value(0).toInt();
  v.datz = TDateTime::fromDateTime(q.value(1).toDateTime());
  v.datu = TDateTime::fromDateTime(q.value(2).toDateTime());
  return true;
}

} // namespace

TRozsahRuseni RozsahRuseni(const QSqlDatabase &db, TRodina rodina, const QString &typ, qint32 verze,
                           TVerzeRegistru *verzeRegistru) {
  TVerzeRegistru nejstarsi, nejnovejsi;
  // With versions 1100, 1110 and 1120, 1100 is the start, 1120 the end and 1110 neither; a lone
  // 1100 is both.
  const bool zacatek = krajniVerze(db, rodina, typ, true, nejstarsi) && nejstarsi.verze == verze;
  const bool konec = krajniVerze(db, rodina, typ, false, nejnovejsi) && nejnovejsi.verze == verze;
  if (verzeRegistru)
    *verzeRegistru = zacatek ? nejstarsi : nejnovejsi;
  if (zacatek && konec)
    return TRozsahRuseni::Cely;
  if (zacatek)
    return TRozsahRuseni::Zacatek;
  return konec ? TRozsahRuseni::Konec : TRozsahRuseni::Zadny;
}

// Needs an open transaction, which holds the lock until it ends; `nowait` makes a held table fail
// at once instead of waiting.
void ZamkniCiselnik(const QSqlDatabase &db, TRodina rodina, const QString &typ) {
  try {
    hx::data::spust(db, QStringLiteral("lock table %1 in exclusive mode nowait").arg(TabulkaDruhu(rodina, typ)));
  } catch (const EHX_Databaze &e) {
    if (!e.jeZamceno())
      throw;
    throw EHX_NacteniCiselniku(QStringLiteral("Číselník %1 - %2 právě upravuje jiná stanice. Operaci opakujte později.")
                                   .arg(OznaceniRodiny(rodina), ZkratkaDruhu(rodina, typ)));
  }
}

TRozsahRuseni ZrusVerzi(const QSqlDatabase &db, TRodina rodina, const QString &typ, qint32 verze) {
  TVerzeRegistru v;
  const TRozsahRuseni rozsah = RozsahRuseni(db, rodina, typ, verze, &v);
  const QString t = TabulkaDruhu(rodina, typ);
  const QString r = NazevRegistru(rodina);
  const QDate datz = v.datz.toDate(), datu = v.datu.toDate();
  switch (rozsah) {
  case TRozsahRuseni::Zadny:
    return rozsah;
  case TRozsahRuseni::Zacatek:
    // For a version valid 1.1. to 31.3., rows with exactly that span go first. Longer rows then
    // start on 1.4.; shifting first would give the short rows a start after their end.
    hx::data::spust(db, QStringLiteral("delete from %1 where datz = ? and datu = ?").arg(t), {datz, datu});
    hx::data::spust(db, QStringLiteral("update %1 set datz = ? where datz = ?").arg(t), {datu.addDays(1), datz});
    break;
  case TRozsahRuseni::Konec:
    hx::data::spust(db, QStringLiteral("delete from %1 where datz = ? and datu = ?").arg(t), {datz, datu});
    // Rows that ended the day before this version began are open again.
    hx::data::spust(db, QStringLiteral("update %1 set datu = ? where datu = ?").arg(t), {otevreno(), datz.addDays(-1)});
    break;
  case TRozsahRuseni::Cely:
    hx::data::spust(db, QStringLiteral("delete from %1 where datz = ?").arg(t), {datz});
    break;
  }
  hx::data::spust(db, QStringLiteral("delete from %1 where typ = ? and verze = ?").arg(r), {typ, verze});
  // The preceding register row is reopened like the items.
  if (rozsah == TRozsahRuseni::Konec)
    hx::data::spust(db, QStringLiteral("update %1 set datu = ? where typ = ? and datu = ?").arg(r),
                    {otevreno(), typ, datz.addDays(-1)});
  return rozsah;
}

void VymazObsah(const QSqlDatabase &db, TRodina rodina, const QString &typ) {
  // The table belongs to one kind, while the register is shared and needs the `typ` filter.
  hx::data::spust(db, QStringLiteral("delete from %1").arg(TabulkaDruhu(rodina, typ)));
  hx::data::spust(db, QStringLiteral("delete from %1 where typ = ?").arg(NazevRegistru(rodina)), {typ});
}

TRozsahRuseni ZrusVerziCiselniku(const QSqlDatabase &db, TRodina rodina, const QString &typ, qint32 verze) {
  hx::data::Transakce transakce(db);
  ZamkniCiselnik(db, rodina, typ);
  const TRozsahRuseni rozsah = ZrusVerzi(db, rodina, typ, verze);
  // Zadny has changed nothing, so the transaction ends uncommitted.
  if (rozsah != TRozsahRuseni::Zadny)
    transakce.commit();
  return rozsah;
}

void VymazCiselnikDB(const QSqlDatabase &db, TRodina rodina, const QString &typ) {
  hx::data::Transakce transakce(db);
  ZamkniCiselnik(db, rodina, typ);
  VymazObsah(db, rodina, typ);
  transakce.commit();
}

} // namespace hx::ciselniky
