// The patient's note at a workplace: reading it and saving it under a row lock.
#include "desk/poznamky.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/data/HX_U_DM.h"

#include <QtSql/QSqlRecord>

namespace hx::desk {

// Keeps a patient's note for one workplace, reading it or replacing its text. If several rows
// match, the one with the lowest id is taken, and saving goes through the same read, so both work
// with the same row. Without a match the record is reset and the result is false.
bool NactiPoznamku(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, TRec_Poznamky &rec) {
  TRec_Poznamky p;
  const bool nalezeno = hx::data::nactiPrvniRadek(
      db, QStringLiteral("select * from Poznamky where pacId = ? and pracoviste = ? order by id limit 1"),
      {pacId, pracoviste}, TRec_Poznamky::recordInfo(), &p);
  rec = nalezeno ? p : TRec_Poznamky{};
  return nalezeno;
}

void UlozPoznamku(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, const QString &text) {
  hx::data::Transakce t(db);
  TRec_Poznamky stavajici;
  QSqlRecord zamceny;
  // The lock is tried only on a found row. If either step fails, a non-empty text is inserted
  // under a new id.
  bool existuje = NactiPoznamku(db, pacId, pracoviste, stavajici) &&
                  hx::data::zamkniRadek(db, QStringLiteral("Poznamky"), QStringLiteral("id"),
                                        stavajici.id.toString(QUuid::WithoutBraces), zamceny);
  const QString id = stavajici.id.toString(QUuid::WithoutBraces);
  if (!text.isEmpty()) {
    if (existuje)
      hx::data::spust(db, QStringLiteral("update Poznamky set poznamka = ? where id = ?"), {text, id});
    else
      hx::data::spust(db, QStringLiteral("insert into Poznamky (id, pacId, pracoviste, poznamka) values (?, ?, ?, ?)"),
                      {VytvorGuid().toString(QUuid::WithoutBraces), pacId, pracoviste, text});
  } else if (existuje) {
    // Empty text removes the note; with no row held, nothing is written.
    hx::data::spust(db, QStringLiteral("delete from Poznamky where id = ?"), {id});
  }
  t.commit();
}

} // namespace hx::desk
