// Moving insurer document chains and refreshing their insurance data.
#include "billing/documents/presun_dokladu.h"

#include "billing/documents/ulozeni_dokladu.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/data/HX_U_DM.h"

namespace hx::doklady {

namespace {

using hx::data::spust;

/// The billed state as stored now, not as the list read it.
bool jeVyuctovan(const QSqlDatabase &db, const TRec_PojDoklady &d) {
  // One row of the chain with a batch number is enough to count the whole chain as billed; a null
  // batch counts as 0, that is not billed.
  QSqlRecord r;
  return hx::data::prvniRadek(db, QStringLiteral("select 1 from PojDoklady where rok = ? and ldoklpo = ? and coalesce(davka, 0) <> 0 "
                                                 "limit 1"),
                              {d.rok, d.ldoklpo}, r);
}

// Runs inside the caller's transaction and commits nothing itself. The patient is passed
// separately because d still holds the state before the move, including the old patient and the
// old insured number.
void prepisPojisteni(const QSqlDatabase &db, const TRec_PojDoklady &d, qint32 pacId, const TRec_KartotekaPojisteni &p) {
  // Empty texts are stored as typed NULLs, not as empty strings.
  const auto text = [](const QString &s) { return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s); };
  spust(db, QStringLiteral("update PojDoklady set cispojist = ?, kodpoj = ?, kodPojisteni = ?, druhPojisteni = ? where rok = ? and "
                           "ldoklpo = ?"),
        {text(p.cisPojist), text(p.kodPoj), text(p.pojisteni), text(p.druhPojisteni), d.rok, d.ldoklpo});
  spust(db, QStringLiteral("update Kartoteka set kontrolaPoj = 1 where id = ?"), {pacId});
  const QString rozsireni = d.typdok == QLatin1String("05")   ? QStringLiteral("PojVykony05")
                            : d.typdok == QLatin1String("36") ? QStringLiteral("PojVykony36")
                            : d.typdok == QLatin1String("80") ? QStringLiteral("PojVykony80")
                                                              : QString();
  // The extension lines are rewritten only when the insured number differs from the one in d. They
  // are found through the lines of the main document, whose number equals ldoklpo.
  if (!rozsireni.isEmpty() && p.cisPojist != d.cispojist)
    spust(db, QStringLiteral("update %1 set cisPojist = ? where idVyk in (select id from PojVykony where rok = ? and dokl = ?)")
                  .arg(rozsireni),
          {text(p.cisPojist), d.rok, d.ldoklpo});
}

// The insurance is looked up at the last day of the document's month, so a change of insurer
// during the month counts with its final state.
TDateTime konecMesice(const TRec_PojDoklady &d) { return ZjistiPosledniDenMesice(d.rok, d.mesic); }

} // namespace

QString textChybyPresunu(ChybaPresunu chyba) {
  switch (chyba) {
  case ChybaPresunu::Vyuctovan:
    return QStringLiteral("Doklad byl již vyúčtován zdravotní pojišťovně, nelze jej měnit!");
  case ChybaPresunu::BezPojisteni:
    return QStringLiteral("Pacient nemá nastavené pojištění pro dané období!");
  case ChybaPresunu::Zadna:
    break;
  }
  return {};
}

// Both refusals return before the first write, and the commit comes after the last one, so patient
// and insurance change together or not at all.
ChybaPresunu PresunDokladuPacientovi(const QSqlDatabase &db, const TRec_PojDoklady &d, qint32 pacId) {
  hx::data::Transakce tx(db);
  if (jeVyuctovan(db, d))
    return ChybaPresunu::Vyuctovan;
  TRec_KartotekaPojisteni p{};
  if (!PojisteniPacienta(db, pacId, konecMesice(d), p))
    return ChybaPresunu::BezPojisteni;
  spust(db, QStringLiteral("update PojDoklady set pacId = ? where rok = ? and ldoklpo = ?"), {pacId, d.rok, d.ldoklpo});
  prepisPojisteni(db, d, pacId, p);
  tx.commit();
  return ChybaPresunu::Zadna;
}

// Insurance data are left alone, as the patient stays the same.
ChybaPresunu PresunDokladuNaPracoviste(const QSqlDatabase &db, const TRec_PojDoklady &d, const QString &pracoviste) {
  hx::data::Transakce tx(db);
  if (jeVyuctovan(db, d))
    return ChybaPresunu::Vyuctovan;
  spust(db, QStringLiteral("update PojDoklady set pracoviste = ? where rok = ? and ldoklpo = ?"), {pracoviste, d.rok, d.ldoklpo});
  tx.commit();
  return ChybaPresunu::Zadna;
}

// Insurance is tested before billing here, the reverse of the move to a patient: a billed chain
// whose patient has no insurance answers BezPojisteni.
ChybaPresunu AktualizujPojisteniDokladu(const QSqlDatabase &db, const TRec_PojDoklady &d) {
  hx::data::Transakce tx(db);
  TRec_KartotekaPojisteni p{};
  if (!PojisteniPacienta(db, d.pacId, konecMesice(d), p))
    return ChybaPresunu::BezPojisteni;
  if (jeVyuctovan(db, d))
    return ChybaPresunu::Vyuctovan;
  prepisPojisteni(db, d, d.pacId, p);
  tx.commit();
  return ChybaPresunu::Zadna;
}

} // namespace hx::doklady
