// The patient of a document: lookup by insured number, birth date, the insured-person check queue.
#include "billing/documents/pacient_dokladu.h"

#include "billing/documents/ulozeni_dokladu.h"

#include "core/common/HX_U_FCE_RC.h"
#include "core/data/HX_U_DM.h"
#include "core/data/record.h"

#include <QtSql/QSqlQuery>

namespace hx::doklady {

// Finds the patient behind an insured number, works out birth dates and flags a card for the
// insured-person check. The lookup goes from the number to an insurance row, from there to the
// card, and then to the insurance valid at the period's end, which replaces the row found first.
// Birth dates come from a card's stored date or are parsed from a number, and datumNarozeniDokladu
// picks the card or number that applies.
NalezenyPojistenec DohledejPojistence(const QSqlDatabase &db, const QString &cisPojist, TDateTime konecObdobi, bool piseCislo) {
  NalezenyPojistenec n;
  const QString c = cisPojist.trimmed();
  if (c.size() < 9 || (piseCislo && c.size() < 10))
    return n;
  n.hledano = true;
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select * from KartotekaPojisteni where cispojist = ?"), {c});
  if (!q.next())
    return n;
  TRec_KartotekaPojisteni p{};
  NaplnRec_KartotekaPojisteni(q.record(), p);
  q.finish();
  // Set before the card is read, so when the card is missing the result has this insurance filled
  // while pacient keeps id 0.
  n.pojisteni = p;
  TRec_Kartoteka k{};
  if (!hx::data::nactiPrvniRadek(db, QStringLiteral("select * from Kartoteka where id = ?"), {p.pacId},
                                 TRec_Kartoteka::recordInfo(), &k))
    return n;
  n.pacient = k;
  TRec_KartotekaPojisteni platne{};
  if (!PojisteniPacienta(db, k.id, konecObdobi, platne)) {
    n.bezPojisteni = true;
    // Drops the row matched by number, which is not valid at the period's end; pacient stays
    // filled.
    n.pojisteni = {};
  } else {
    n.pojisteni = platne;
  }
  return n;
}

TDateTime datumNarozeniZCisla(const QString &cisPojist) {
  TDateTime d;
  if (!ZjistiDatumNarozeni(cisPojist.trimmed(), d))
    return {};
  return d;
}

TDateTime datumNarozeni(const TRec_Kartoteka &pacient) {
  if (!pacient.datNar.isNull())
    return pacient.datNar;
  return datumNarozeniZCisla(pacient.rodCis);
}

void NastavKontroluPojisteni(const QSqlDatabase &db, qint32 pacId) {
  if (pacId == 0)
    return;
  // A NULL flag counts as 0, and a repeated call matches no row.
  hx::data::spust(db,
                  QStringLiteral("update Kartoteka set kontrolaPoj = 1 where id = ? and coalesce(kontrolaPoj, 0) = 0 "
                                 "and coalesce(rodCis, '') <> ''"),
                  {pacId});
}

TDateTime datumNarozeniDokladu(const TDokladEditoru &d, const QString &typ, const TRec_Kartoteka *pacientKarty,
                               const QString &cisPojistRadku, int aktualni) {
  if (pacientKarty)
    return datumNarozeni(*pacientKarty);
  if (typ == QLatin1String("05") && d.vykony) {
    // One person per line: the line being typed, else the current one.
    if (!cisPojistRadku.isEmpty())
      return datumNarozeniZCisla(cisPojistRadku);
    // A row index outside the table gives a null date; the header's number is not used instead.
    return aktualni >= 0 && aktualni < d.vykony->pocet()
               ? datumNarozeniZCisla(d.vykony->radek(aktualni).value(QStringLiteral("cisPojist")).toString())
               : TDateTime();
  }
  return datumNarozeniZCisla(d.hlavicka.cispojist);
}

} // namespace hx::doklady
