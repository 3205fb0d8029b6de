// Marking lines for re-billing and invalidating stored lines.
#include "billing/documents/oznaceni_radku.h"

#include <QtSql/QSqlRecord>

namespace hx::doklady {

// Handles two flags of document lines. The mark ozn is changed only in the tables in memory, while
// neplatny is written to the database first and copied to the table after success.
// prepniPlatnostRadku toggles a loaded line through NastavPlatnostRadku, whose result code
// textPlatnosti turns into a title and a message.
QString titulekPrava(const QString &pravo) {
  if (pravo == QLatin1String(kPravoZneplatneni))
    return QStringLiteral("Zneplatňování řádek dokladů");
  return QStringLiteral("Přeúčtování dokladů, řádek dokladů");
}

// A row number outside the table, such as -1 for no selection, changes nothing and returns false.
bool prepniOznaceni(TPametovaTabulka &t, int radek) {
  if (radek < 0 || radek >= t.pocet())
    return false;
  t.nastav(radek, QStringLiteral("ozn"), !t.radek(radek).value(QStringLiteral("ozn")).toBool());
  return true;
}

void oznacVse(TPametovaTabulka &t, bool oznacit) {
  for (int i = 0; i < t.pocet(); ++i)
    t.nastav(i, QStringLiteral("ozn"), oznacit);
}

// Tables that are not bound are skipped, and the search ends at the first marked line.
bool JeOznacenRadek(const TDokladEditoru &d) {
  for (const TPametovaTabulka *t : {d.vykony, d.leciva, d.pomucky})
    if (t)
      for (int i = 0; i < t->pocet(); ++i)
        if (t->radek(i).value(QStringLiteral("ozn")).toBool())
          return true;
  return false;
}

QPair<QString, QString> textPlatnosti(ChybaPlatnosti chyba, const QString &zprava) {
  const QString titulek = QStringLiteral("Zneplatnění řádek individuálního dokladu");
  switch (chyba) {
  case ChybaPlatnosti::Zadna:
    return {};
  case ChybaPlatnosti::Nevyuctovan:
    return {titulek, QStringLiteral("Doklad nebyl ještě vyúčtován, řádky nelze zneplatňovat!")};
  case ChybaPlatnosti::Neplatny:
    return {titulek, QStringLiteral("Doklad je neplatný, nelze provádět žádné jeho změny!")};
  case ChybaPlatnosti::Zamcen:
    return {QStringLiteral("Uzamčený záznam"),
            QStringLiteral("Nelze provést požadovanou operaci! Zvolený záznam má pravděpodobně uzamčen jiný uživatel.")};
  case ChybaPlatnosti::Smazan:
    return {titulek, QStringLiteral("Doklad mezitím smazal jiný uživatel, řádek nelze zneplatnit!")};
  case ChybaPlatnosti::Databaze:
    return {titulek, QStringLiteral("Při pokusu o zneplatnění řádku došlo k chybě!\n") + zprava +
                         QStringLiteral("\n\nPlatnost řádku nebyla změněna!")};
  }
  return {};
}

// The header is locked before its state is tested, so billing or invalidation by another user
// cannot slip in between the test and the update. The commit is reached only when all tests pass.
ChybaPlatnosti NastavPlatnostRadku(const QSqlDatabase &db, const QUuid &dokladId, DruhRadku druh, const QUuid &radekId,
                                   bool neplatny, QString *zprava) {
  try {
    hx::data::Transakce tx(db);
    QSqlRecord h;
    if (!hx::data::zamkniRadek(db, QStringLiteral("PojDoklady"), QStringLiteral("id"), dokladId.toString(QUuid::WithoutBraces), h))
      return ChybaPlatnosti::Smazan;
    if (h.value(QStringLiteral("davka")).toInt() == 0)
      return ChybaPlatnosti::Nevyuctovan;
    if (!jePlatny(h.value(QStringLiteral("neplatny"))))
      return ChybaPlatnosti::Neplatny;
    const QString tabulka = druh == DruhRadku::Vykony ? QStringLiteral("PojVykony") : QStringLiteral("PojLeciva");
    // A valid line is stored with null, not 0, in neplatny; the readers of stored lines treat the
    // two alike through coalesce.
    hx::data::spust(db, QStringLiteral("update %1 set neplatny = ? where id = ?").arg(tabulka),
                    {neplatny ? QVariant(1) : QVariant(QMetaType(QMetaType::Int)), radekId.toString(QUuid::WithoutBraces)});
    tx.commit();
    return ChybaPlatnosti::Zadna;
  } catch (const EHX_Databaze &e) {
    // zprava is filled only for Databaze, the one result whose text includes it; a lock held
    // elsewhere has a fixed message.
    if (e.jeZamceno())
      return ChybaPlatnosti::Zamcen;
    if (zprava)
      *zprava = e.zprava();
    return ChybaPlatnosti::Databaze;
  }
}

TPametovaTabulka *tabulkaDruhu(const TDokladEditoru &d, DruhRadku druh) {
  return druh == DruhRadku::Vykony ? d.vykony : druh == DruhRadku::Leciva ? d.leciva : d.pomucky;
}

ChybaPlatnosti prepniPlatnostRadku(const QSqlDatabase &db, const TDokladEditoru &d, DruhRadku druh, int radek,
                                   QString *zprava) {
  // The loaded header can answer this without the database. NastavPlatnostRadku tests the stored
  // header again, since it may have changed after loading.
  if (d.hlavicka.davka == 0)
    return ChybaPlatnosti::Nevyuctovan;
  TPametovaTabulka *t = tabulkaDruhu(d, druh);
  if (!t || radek < 0 || radek >= t->pocet())
    return ChybaPlatnosti::Zadna;
  const bool neplatny = !t->radek(radek).value(QStringLiteral("neplatny")).toBool();
  const ChybaPlatnosti c =
      NastavPlatnostRadku(db, d.hlavicka.id, druh, t->radek(radek).value(QStringLiteral("id")).toUuid(), neplatny, zprava);
  // The table follows only a successful write, so after an error the grid still shows the stored
  // state.
  if (c == ChybaPlatnosti::Zadna)
    t->nastav(radek, QStringLiteral("neplatny"), neplatny);
  return c;
}

} // namespace hx::doklady
