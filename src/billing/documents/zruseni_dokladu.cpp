// The edit guard, the document-number allocator and cancelling insurer documents.
#include "billing/documents/zruseni_dokladu.h"

#include <QtSql/QSqlRecord>

namespace hx::doklady {

namespace {

// Guards changes to a stored document, proposes document numbers and deletes a document with its
// dependent rows. ZahajZmenuDokladu leaves the row locked in the caller's ZamekRadku when the
// change is allowed, and ZruseniDokladu deletes in that same lock's transaction and ends it. The
// statements come from prikazyZruseni as a list, so their order can be examined without a
// database. The refusal and failure texts are made separately, and showing them is left to the
// caller.
QVariant guid(const QUuid &u) { return u.toString(QUuid::WithoutBraces); }

} // namespace

QPair<QString, QString> textStavuZmeny(StavZmeny stav) {
  // There is no default branch, so a compiler can warn when a new state has no text; the return
  // after the switch covers values outside the enumeration.
  switch (stav) {
  case StavZmeny::Povolena:
    return {};
  case StavZmeny::Uzavren:
    return {QStringLiteral("Změna uzavřeného dokladu"), QStringLiteral("Doklad je již uzavřen, nelze provádět žádné jeho změny!")};
  case StavZmeny::Neplatny:
    return {QStringLiteral("Změna neplatného dokladu"), QStringLiteral("Doklad je neplatný, nelze provádět žádné jeho změny!")};
  case StavZmeny::Zamcen:
    return {QStringLiteral("Uzamčený záznam"),
            QStringLiteral("Nelze provést požadovanou operaci! Zvolený záznam má pravděpodobně uzamčen jiný uživatel.")};
  case StavZmeny::Smazan:
    return {QStringLiteral("Změna dokladu"),
            QStringLiteral("Doklad mezitím smazal jiný uživatel, nelze provádět žádné jeho změny!")};
  }
  return {};
}

namespace {

StavZmeny stavDokladu(const TRec_PojDoklady &h) {
  // The batch is tested first, so a header both billed and invalid is reported as billed.
  if (h.davka != 0)
    return StavZmeny::Uzavren;
  if (h.neplatny)
    return StavZmeny::Neplatny;
  return StavZmeny::Povolena;
}

} // namespace

StavZmeny ZahajZmenuDokladu(const QSqlDatabase &db, const TRec_PojDoklady &h, hx::data::ZamekRadku &zamek) {
  // The shown header is judged first, which refuses an evident case without asking the database.
  if (const StavZmeny s = stavDokladu(h); s != StavZmeny::Povolena)
    return s;
  QSqlRecord r;
  const QString id = h.id.toString(QUuid::WithoutBraces);
  if (zamek.zamkni([&] { return hx::data::zamkniRadek(db, QStringLiteral("PojDoklady"), QStringLiteral("id"), id, r); })) {
    // The header shown may be older than the row: one billed or invalidated elsewhere meanwhile is refused as stored.
    TRec_PojDoklady ulozeny{};
    NaplnRec_PojDoklady(r, ulozeny);
    const StavZmeny s = stavDokladu(ulozeny);
    // The lock is kept only for an allowed change; a refusal gives it up here, so the caller has
    // nothing to release.
    if (s != StavZmeny::Povolena)
      zamek.uvolni();
    return s;
  }
  // Nothing is held now; a row that is still there is one another session holds.
  QSqlRecord jeste;
  // This query only tests that the row exists and asks for no lock itself.
  return hx::data::prvniRadek(db, QStringLiteral("select 1 from PojDoklady where id = ?"), {id}, jeste) ? StavZmeny::Zamcen
                                                                                                       : StavZmeny::Smazan;
}

bool PridelCisloDokladu(const QSqlDatabase &db, qint16 rok, const TRec_CisRada &rada, qint32 &dokl, qint32 aktDokl,
                        const TPametovaTabulka *leciva) {
  dokl = 0;
  // The series' own last number: a document written with a number of its own outside the program's draw takes no
  // part in it.
  QSqlRecord r;
  hx::data::prvniRadek(db, QStringLiteral("select PosledniCisloDokladu(?, ?, ?)"),
                       {qint32(rok), rada.hranice_od, rada.hranice_do}, r);
  // A null result means the series has no number yet. For a range of 1000 to 1999 that gives 1000,
  // and a last number of 1004 gives 1005. The 64-bit type keeps the addition from overflowing at
  // the top of the 32-bit range.
  qint64 kandidat = r.value(0).isNull() ? rada.hranice_od : r.value(0).toLongLong() + 1;
  // Numbers held in memory may not be stored yet, so the candidate is lifted above them. From
  // 1005, with aktDokl 1007 and drug rows 1008 and 1010, it goes to 1008, 1009 and then 1011. With
  // aktDokl 0 the drug rows are not looked at either.
  if (aktDokl != 0) {
    if (aktDokl >= kandidat)
      kandidat = qint64(aktDokl) + 1;
    if (leciva)
      for (int i = 0; i < leciva->pocet(); ++i) {
        const qint64 c = leciva->radek(i).value(QStringLiteral("dokl")).toLongLong();
        if (c >= kandidat)
          kandidat = c + 1;
      }
  }
  // Tested after the raising, because that can push the candidate past the end: 1999 in memory
  // gives 2000 and the series is refused as full.
  if (kandidat < rada.hranice_od || kandidat > rada.hranice_do)
    return false;
  dokl = qint32(kandidat);
  return true;
}

QList<PrikazZruseni> prikazyZruseni(const TRec_PojDoklady &h) {
  // The order of the values matches the placeholders, rok before dokl, in each statement that
  // shares this list.
  const QVariantList rd = {h.rok, h.dokl};
  const PrikazZruseni nahrady{QStringLiteral("delete from PojNahrady where rok = ? and dokl = ?"), rd};
  const PrikazZruseni diagnozy{QStringLiteral("delete from PojDiagnozy where rok = ? and dokl = ?"), rd};
  const PrikazZruseni vykony{QStringLiteral("delete from PojVykony where rok = ? and dokl = ?"), rd};
  const auto detail = [&](const char *tabulka) {
    return PrikazZruseni{QStringLiteral("delete from %1 where rok = ? and dokl = ?").arg(QLatin1String(tabulka)), rd};
  };
  const auto rozsireni = [&](const char *tabulka) {
    return PrikazZruseni{QStringLiteral("delete from %1 where dokId = ?").arg(QLatin1String(tabulka)), {guid(h.id)}};
  };
  const PrikazZruseni pomucky{QStringLiteral("delete from PojLeciva where rok = ? and dokl = ?"), rd};
  const QString t = h.typdok;
  // The diagnoses of the drug documents are found through their headers, so they must go before
  // those headers do. For document 5 with drug documents 6 and 7, the condition dokl <> ldoklpo
  // picks 6 and 7 and leaves header 5 to ZruseniDokladu.
  if (t == QLatin1String("01") || t == QLatin1String("01s") || t == QLatin1String("06"))
    // A drug line's diagnosis is stored under its drug document's own number, which a later document may get.
    return {nahrady,
            diagnozy,
            vykony,
            {QStringLiteral("delete from PojDiagnozy where rok = ? and dokl in (select dokl from PojDoklady where rok = ? "
                            "and ldoklpo = ? and dokl <> ldoklpo)"),
             {h.rok, h.rok, h.dokl}},
            {QStringLiteral("delete from PojLeciva where rok = ? and ldoklpo = ?"), rd},
            {QStringLiteral("delete from PojDoklady where rok = ? and ldoklpo = ? and dokl <> ldoklpo"), rd}};
  if (t == QLatin1String("05"))
    return {nahrady, diagnozy, detail("PojVykony05"), vykony};
  if (t == QLatin1String("12"))
    return {diagnozy, pomucky, rozsireni("PojDoklady12")};
  if (t == QLatin1String("14"))
    return {diagnozy, pomucky, rozsireni("PojDoklady14")};
  if (t == QLatin1String("34"))
    return {nahrady, diagnozy, vykony, rozsireni("PojDoklady34")};
  if (t == QLatin1String("36"))
    return {nahrady, diagnozy, detail("PojVykony36"), vykony, rozsireni("PojDoklady36")};
  if (t == QLatin1String("80"))
    return {detail("PojVykony80"), vykony};
  // The empty list tells ZruseniDokladu to leave the document alone, header included.
  return {};
}

void ZruseniDokladu(const QSqlDatabase &db, const TRec_PojDoklady &h, hx::data::ZamekRadku &zamek) {
  const QList<PrikazZruseni> prikazy = prikazyZruseni(h);
  // A type without statements ends the lock and returns with nothing deleted and no error thrown,
  // so the caller cannot tell this from a finished cancellation.
  if (prikazy.isEmpty()) {
    zamek.uvolni();
    return;
  }
  // The deletes always run in the lock's transaction, whatever the user's transaction setting says: a
  // cancellation that stops halfway must leave the document whole.
  if (!zamek.aktivni())
    zamek.zahaj();
  // The commit is inside the block too, so a failure there takes the same way out as a failed
  // delete.
  try {
    zamek.obnov();
    for (const PrikazZruseni &p : prikazy)
      hx::data::spust(db, p.sql, p.hodnoty);
    // The header goes last, after the rows that refer to it by number or id.
    hx::data::spust(db, QStringLiteral("delete from PojDoklady where id = ?"), {guid(h.id)});
    zamek.potvrd();
  } catch (...) {
    zamek.uvolni();
    // Rethrows the original exception with its type intact, after the lock has ended.
    throw;
  }
}

QString textChybyZruseni(const QString &zprava) {
  return QStringLiteral("Při pokusu o zrušení dokladu došlo k chybě!\n") + zprava + QStringLiteral("\n\nDoklad nebyl zrušen!");
}

} // namespace hx::doklady
