// Saving a patient from the detail window: the patient row, his card at the workplace, and the changes of his
// insurance and registration histories that the form asks for, in one transaction.
#include "patients/register/ulozeni.h"

#include "patients/register/historie.h"

#include "core/data/HX_U_DM.h"
#include "core/data/HX_U_FCE_Platnost.h"

#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QSet>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <functional>

namespace hx::registr {

namespace {

// The address and contact columns, kept as stored for a user who may not change them.
const QSet<QString> &adresy() {
  // Matched against the record's field names with upper and lower case, so the spelling must agree
  // with them. Both the save and the width check consult this set, so an address left out of a
  // correction is not refused for its length either.
  static const QSet<QString> s{QStringLiteral("tUlice"),      QStringLiteral("tObec"),  QStringLiteral("tPSC"),
                               QStringLiteral("tTelefon"),    QStringLiteral("tMobTelefon"),
                               QStringLiteral("tEmail"),      QStringLiteral("pUlice"), QStringLiteral("pObec"),
                               QStringLiteral("pPSC"),        QStringLiteral("pTelefon")};
  return s;
}

// Ties a field of the patient record to its control and caption. The captions hold Czech letters
// and are read as UTF-8; the other two are plain Latin names.
struct Pole {
  const char *pole;
  const char *ovladac;
  const char *popis;
};

// The patient's text fields with their controls and the captions the check names them by.
const Pole kPole[] = {
    {"rodCis", "E_RodCis", "R.Č."},
    {"prijmeni", "E_Prijmeni", "Příjmení"},
    {"jmeno", "E_Jmeno", "Jméno"},
    {"titul", "E_Titul", "Titul před"},
    {"titulZa", "E_TitulZa", "Titul za"},
    {"rodnePrijmeni", "E_Rozeny", "Rozený/á"},
    {"cisOP", "E_CisOP", "Číslo OP"},
    {"pohlavi", "CB_Pohlavi", "Pohlaví"},
    {"stav", "CB_Stav", "Stav"},
    {"narodnost", "CB_Narodnost", "Národnost"},
    {"stPrislusnost", "CB_StPrislusnost", "St. přísl."},
    {"tUlice", "E_TUlice", "Ulice (trvalé bydliště)"},
    {"tObec", "E_TObec", "Obec (trvalé bydliště)"},
    {"tPSC", "E_TPSC", "PSČ (trvalé bydliště)"},
    {"tTelefon", "E_TTelefon", "Tel. (trvalé bydliště)"},
    {"tMobTelefon", "E_TMobTelefon", "Mob.tel."},
    {"tEmail", "E_TEmail", "Email"},
    {"pUlice", "E_PUlice", "Ulice (přechodné bydliště)"},
    {"pObec", "E_PObec", "Obec (přechodné bydliště)"},
    {"pPSC", "E_PPSC", "PSČ (přechodné bydliště)"},
    {"pTelefon", "E_PTelefon", "Telefon (přechodné bydliště)"},
    {"matkaPriJm", "E_MatkaPriJm", "Matka"},
    {"matkaPovolani", "E_MatkaPovolani", "Povolání (matka)"},
    {"otecPriJm", "E_OtecPriJm", "Otec"},
    {"otecPovolani", "E_OtecPovolani", "Povolání (otec)"},
    {"skola", "E_Skola", "Škola"},
    {"trida", "E_Trida", "Třída"},
    {"zamestnani", "CB_Zamestnani", "Zaměst."},
    {"povolani", "E_ZPovolani", "Povolání"},
    {"firma", "E_ZFirma", "Firma"},
    {"stredisko", "E_ZStredisko", "Středisko"},
    {"zUlice", "E_ZUlice", "Ulice (zaměstnavatel)"},
    {"zObec", "E_ZObec", "Obec (zaměstnavatel)"},
    {"zPSC", "E_ZPSC", "PSČ (zaměstnavatel)"},
    {"zTelefon", "E_ZTelefon", "Tel. (zaměstnavatel)"},
    {"komHeslo", "E_KomHeslo", "Heslo pro sdělování výsledků"},
    {"interniPoznamka", "E_InterniPoznamka", "Interní poznámky"},
    {"eRpPruvodka", "CB_ErpPruvodka", "Průvodky eReceptů elektronicky"},
    {"csszEcp", "E_CsszEcp", "ČSSZ EČP"},
};

// Gives null for a field that has no entry, and the callers then fall back to the field's own
// name. The pointer leads into the constant table, so it stays valid.
const Pole *najdiPole(const QString &pole) {
  for (const Pole &p : kPole)
    if (pole == QLatin1String(p.pole))
      return &p;
  return nullptr;
}

// The widths of the patient's text columns, read from the database once.
QHash<QString, int> sirkySloupcu(const QSqlDatabase &db) {
  // The lock covers both the first reading and the copying of the result. Callers get their own
  // copy and read it without the lock.
  static QMutex zamek;
  static QHash<QString, int> sirky;
  const QMutexLocker z(&zamek);
  // An empty map means not read yet, so a query that returned no rows is repeated at the next
  // call. Once filled, it serves the whole process, and a column widened later is noticed after a
  // restart.
  if (sirky.isEmpty()) {
    // Columns without a length limit are left out; the check gets a width of 0 for them and lets
    // them pass.
    QSqlQuery q = hx::data::spust(db, QStringLiteral("select column_name, character_maximum_length from information_schema.columns "
                                                     "where table_name = 'kartoteka' and character_maximum_length is not null"));
    while (q.next())
      sirky.insert(q.value(0).toString(), q.value(1).toInt());
  }
  return sirky;
}

// The patient's fields as the save writes them: an empty text, an unset date and a parent's year of 0 as
// NULL; `kontrolaPoj` true with a birth number and NULL without one. `id`, `kodPoj` (derived afterwards) and,
// without the right, the addresses are left out.
QList<std::pair<QString, QVariant>> hodnotyPacienta(const TRec_Kartoteka &p, bool sAdresami) {
  // The record's description drives the list, so a field added to it takes part in insert and
  // update by itself, as long as the table has a column of that name.
  QList<std::pair<QString, QVariant>> hodnoty;
  for (const hx::data::FieldInfo &f : TRec_Kartoteka::recordInfo()) {
    const QString nazev = QString::fromLatin1(f.name);
    if (nazev == QLatin1String("id") || nazev == QLatin1String("kodPoj") || (!sAdresami && adresy().contains(nazev)))
      continue;
    // Points into `p` at the member described by `f`; the casts below are right because the field
    // type is tested first.
    const void *m = f.constMember(&p);
    QVariant v;
    // Tested by name before the type, because the value follows from the birth number and the
    // form's own flag is ignored. Saving a patient who has a birth number therefore marks him for
    // the next check again. The Int16 branch further down turns 0 into NULL for all fields of that
    // type.
    if (nazev == QLatin1String("kontrolaPoj"))
      v = p.rodCis.isEmpty() ? QVariant(QMetaType(QMetaType::Int)) : QVariant(1);
    else if (f.type == hx::data::FieldType::String)
      v = hodnotaTextu(*static_cast<const QString *>(m));
    else if (f.type == hx::data::FieldType::Int16)
      v = *static_cast<const qint16 *>(m) == 0 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(int(*static_cast<const qint16 *>(m)));
    else
      v = hx::data::fieldValue(f.type, m);
    hodnoty.append({nazev, v});
  }
  return hodnoty;
}

qint32 vlozPacienta(const QSqlDatabase &db, const TRec_Kartoteka &p) {
  QStringList sloupce, otazniky;
  QVariantList hodnoty;
  // A new patient has no stored addresses to keep, so they are written together with the rest.
  for (const auto &[nazev, v] : hodnotyPacienta(p, true)) {
    sloupce << nazev;
    otazniky << QStringLiteral("?");
    hodnoty << v;
  }
  // The insert returns the new id in the same statement, so no second query has to find the row.
  QSqlRecord r;
  hx::data::prvniRadek(db,
                       QStringLiteral("insert into Kartoteka (%1) values (%2) returning id")
                           .arg(sloupce.join(QStringLiteral(", ")), otazniky.join(QStringLiteral(", "))),
                       hodnoty, r);
  return r.value(0).toInt();
}

void opravPacienta(const QSqlDatabase &db, qint32 id, const TRec_Kartoteka &p, bool sAdresami) {
  QStringList prirazeni;
  QVariantList hodnoty;
  for (const auto &[nazev, v] : hodnotyPacienta(p, sAdresami)) {
    prirazeni << nazev + QStringLiteral(" = ?");
    hodnoty << v;
  }
  // The id comes last because its placeholder stands in the where clause, after all the
  // assignments.
  hodnoty << id;
  QSqlQuery q = hx::data::spust(db, QStringLiteral("update Kartoteka set %1 where id = ?").arg(prirazeni.join(QStringLiteral(", "))),
                                hodnoty);
  // No affected row means that the patient was deleted after the window had loaded him. The
  // exception keeps the caller from committing a card and histories that belong to nobody.
  if (q.numRowsAffected() != 1)
    throw EHX_Databaze(QStringLiteral("Pacient byl mezitím z kartotéky odstraněn."));
}

// The card date is left out here on purpose: whether a date alone is enough depends on new or
// corrected, which KartaSeZapise decides.
bool kartaMaUdaje(const TRec_KartotekaEvidence &k) {
  return !k.kontakt.isEmpty() || !k.osLekarICL.isEmpty() || !k.osLekar.isEmpty() || !k.poznamka.isEmpty() ||
         !k.pece.isEmpty() || !k.skupina.isEmpty() || !k.dia.isEmpty();
}

void zapisKartu(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, const TRec_KartotekaEvidence &k, bool novy) {
  QSqlRecord r;
  // The card is found by patient and workplace together, so cards of other workplaces are never
  // touched.
  const bool existuje = hx::data::prvniRadek(
      db, QStringLiteral("select id from KartotekaEvidence where pacId = ? and pracoviste = ?"), {pacId, pracoviste}, r);
  // A card with nothing to keep is deleted if it is stored and otherwise just not created, so
  // emptying the card in the form takes the patient out of the workplace's records.
  if (!KartaSeZapise(k, novy)) {
    if (existuje)
      hx::data::spust(db, QStringLiteral("delete from KartotekaEvidence where id = ?"), {r.value(0)});
    return;
  }
  // The update and the insert below share this list, so both have to name the eight columns in
  // this order, from `zalKar` to `dia`.
  const QVariantList hodnoty{hodnotaData(k.zalKar),     hodnotaTextu(k.kontakt), hodnotaTextu(k.osLekarICL),
                             hodnotaTextu(k.osLekar),   hodnotaTextu(k.poznamka), hodnotaTextu(k.pece),
                             hodnotaTextu(k.skupina),   hodnotaTextu(k.dia)};
  if (existuje) {
    hx::data::spust(db,
                    QStringLiteral("update KartotekaEvidence set zalKar = ?, kontakt = ?, osLekarICL = ?, osLekar = ?, "
                                   "poznamka = ?, pece = ?, skupina = ?, dia = ? where id = ?"),
                    QVariantList(hodnoty) << r.value(0));
    return;
  }
  // Appending the list adds its eight values one by one after the patient and the workplace, which
  // matches the ten placeholders.
  hx::data::spust(db,
                  QStringLiteral("insert into KartotekaEvidence (pacId, pracoviste, zalKar, kontakt, osLekarICL, osLekar, "
                                 "poznamka, pece, skupina, dia) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  QVariantList{pacId, pracoviste} << hodnoty);
}

// Changes one row of a history that the window loaded; a row gone meanwhile fails the save.
void zmenRadek(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty) {
  // The rows are addressed by id alone, so a count other than 1 means that the row is no longer
  // there.
  if (hx::data::spust(db, sql, hodnoty).numRowsAffected() != 1)
    throw EHX_Databaze(QStringLiteral("Záznam historie pacienta byl mezitím změněn jiným uživatelem."));
}

// Changes nothing but the end of the row, so its insurer and number stay on record for the time
// they were valid.
void ukonci(const QSqlDatabase &db, const QString &tabulka, qint32 id, TDateTime konec) {
  zmenRadek(db, QStringLiteral("update %1 set datu = ? where id = ?").arg(tabulka), {hodnotaData(konec), id});
}

// The day as of which a row ends: the form's start, or the save's day when the start was left unchanged.
TDateTime konecRadku(TDateTime formDatz, TDateTime radekDatz, TDateTime radekDatu, TDateTime dnes) {
  // With a row from 1.1.2010 and a save on 15.8.2024, a form still showing 1.1.2010 ends the row
  // on 14.8.2024, while a form showing 1.7.2024 ends it on 30.6.2024. Without this distinction an
  // unchanged start would end the row the day before it began.
  return KonecPredchozihoRadku(formDatz.datePart() == radekDatz.datePart() ? dnes : formDatz, radekDatu);
}

// Carries out what a history rule asks of the current row `akt` of the table: `oprava` corrects it in place,
// `novy` appends the form's row.
template <class Rec>
void zapisHistorii(const QSqlDatabase &db, const QString &tabulka, ZmenaHistorie pravidlo, const Rec &akt, TDateTime formDatz,
                   TDateTime dnes, const std::function<void()> &oprava, const std::function<void()> &novy) {
  // The rule has been chosen by the caller from the loaded row and the form. The callbacks hold
  // what differs between insurance and registration; ending and deleting are the same for both
  // tables.
  switch (pravidlo) {
  case ZmenaHistorie::OpravaNaMiste:
    oprava();
    break;
  case ZmenaHistorie::Zruseni:
    zmenRadek(db, QStringLiteral("delete from %1 where id = ?").arg(tabulka), {akt.id});
    break;
  case ZmenaHistorie::Ukonceni:
    ukonci(db, tabulka, akt.id, konecRadku(formDatz, akt.datz, akt.datu, dnes));
    break;
  case ZmenaHistorie::UkonceniANovy:
    // This rule arises just with a start later than the current row's, so the day before the
    // form's start is a valid end. For an open row the two periods then meet without a shared or a
    // missing day.
    ukonci(db, tabulka, akt.id, KonecPredchozihoRadku(formDatz, akt.datu));
    novy();
    break;
  case ZmenaHistorie::Novy:
    novy();
    break;
  // A refused change is passed over here without an error, and the patient row would still be
  // saved. KontrolaZapisu turns the refusal into a message, so it has to run before the save with
  // the same state and form.
  case ZmenaHistorie::Nic:
  case ZmenaHistorie::Odmitnuto:
    break;
  }
}

void zapisPojisteni(const QSqlDatabase &db, qint32 pacId, const StavDetailu &stav, const FormularDetailu &form) {
  const TRec_KartotekaPojisteni &akt = stav.Akt_Rec_KartotekaPojisteni;
  const TRec_KartotekaPojisteni &f = form.pojisteni;
  zapisHistorii(
      db, QStringLiteral("KartotekaPojisteni"), PravidloPojisteni(stav, form), akt, f.datz, stav.dnes,
      [&] {
        // The dates are not written, as the rule allows a correction in place just when the start
        // is the same day.
        zmenRadek(db, QStringLiteral("update KartotekaPojisteni set cisPojist = ?, kodPoj = ?, druhPojisteni = ? where id = ?"),
                  {hodnotaTextu(f.cisPojist), hodnotaTextu(f.kodPoj), hodnotaTextu(f.druhPojisteni), akt.id});
      },
      [&] {
        // Starts from the form's row and replaces what the form cannot be relied on for: the ids,
        // a time of day in the start, and the end, which is open for a new row.
        TRec_KartotekaPojisteni r = f;
        r.id = 0;
        r.pacId = pacId;
        r.datz = f.datz.datePart();
        r.datu = TDateTime::openEnd();
        r.pojisteni.clear();
        UlozPojisteni(db, r);
      });
}

void zapisRegistraci(const QSqlDatabase &db, qint32 pacId, const StavDetailu &stav, const FormularDetailu &form) {
  const TRec_KartotekaRegistrace &akt = stav.Akt_Rec_KartotekaRegistrace;
  const TRec_KartotekaRegistrace &f = form.registrace;
  zapisHistorii(
      db, QStringLiteral("KartotekaRegistrace"), PravidloRegistrace(stav, form), akt, f.datz, stav.dnes,
      [&] {
        // Unlike the insurance, the start is written too, because the rule lets it move by itself
        // while the other data stay. `kodReg` is not among the columns, so the row keeps the
        // function it was loaded for.
        zmenRadek(db,
                  QStringLiteral("update KartotekaRegistrace set datz = ?, cisPojist = ?, kodPoj = ?, kodICL = ?, stavReg = ? "
                                 "where id = ?"),
                  {hodnotaData(f.datz), hodnotaTextu(f.cisPojist), hodnotaTextu(f.kodPoj), hodnotaTextu(f.kodICL),
                   hodnotaTextu(f.stavReg), akt.id});
      },
      [&] {
        // The registration's function comes from the form here, whereas the patient, the start
        // without time and the open end are set by the save.
        TRec_KartotekaRegistrace r = f;
        r.id = 0;
        r.pacId = pacId;
        r.datz = f.datz.datePart();
        r.datu = TDateTime::openEnd();
        UlozRegistraci(db, r);
      });
}

// Leaves the time of day out, so a form date with a time still counts as the stored day.
bool stejnyDen(TDateTime a, TDateTime b) { return a.datePart() == b.datePart(); }

// A row whose start is the save's day or later has no past to keep: clearing it deletes it.
ZmenaHistorie ukonceniBezZmenyData(TDateTime datz, TDateTime dnes) {
  // A row of 1.1.2010 saved on 15.8.2024 is ended. One that starts on 15.8.2024 would get the end
  // 14.8.2024, before its own start, and is deleted instead.
  return datz.datePart() < dnes.datePart() ? ZmenaHistorie::Ukonceni : ZmenaHistorie::Zruseni;
}

} // namespace

TDateTime KonecPredchozihoRadku(TDateTime od, TDateTime dosavadniKonec) {
  // Counts whole days across months and years: a new row from 1.3.2024 ends the previous one on
  // 29.2.2024.
  const TDateTime den = od.datePart().addDays(-1);
  // A missing end is taken as open and filled in. An end that already lies earlier is kept, so a
  // row can get shorter here but not longer.
  return dosavadniKonec.isNull() || den < dosavadniKonec ? den : dosavadniKonec;
}

// Compares the form with the loaded row and changes nothing, so the check and the save can both
// ask it and get the same answer for the same input. The order matters: no current row, then the
// same start, then a later one, and what remains is refused.
ZmenaHistorie PravidloPojisteni(const StavDetailu &stav, const FormularDetailu &form) {
  const TRec_KartotekaPojisteni &c = stav.Akt_Rec_KartotekaPojisteni;
  const TRec_KartotekaPojisteni &f = form.pojisteni;
  // The insured number decides whether the form holds an insurance at all.
  const bool cislo = !f.cisPojist.isEmpty();
  if (!stav.StavPojisteni)
    return cislo ? ZmenaHistorie::Novy : ZmenaHistorie::Nic;
  const bool stejne = f.cisPojist == c.cisPojist && f.kodPoj == c.kodPoj && f.druhPojisteni == c.druhPojisteni;
  if (stejnyDen(f.datz, c.datz)) {
    if (stejne)
      return ZmenaHistorie::Nic;
    // Reached with at least one of the three values changed, so a different kind of insurance
    // alone is also corrected in place.
    if (cislo && !f.kodPoj.isEmpty())
      return ZmenaHistorie::OpravaNaMiste;
    if (!cislo && f.kodPoj.isEmpty() && f.druhPojisteni.isEmpty())
      return ukonceniBezZmenyData(c.datz, stav.dnes);
    // An incomplete insurance the checks refuse before.
    return ZmenaHistorie::Nic;
  }
  // The same day was dealt with above, so a mere difference in the time of day cannot count as a
  // later start here.
  if (f.datz > c.datz) {
    if (!cislo)
      return ZmenaHistorie::Ukonceni;
    if (!stejne)
      return ZmenaHistorie::UkonceniANovy;
  }
  // An earlier start, or a later one with the same insurance: the history cannot take it from here.
  return ZmenaHistorie::Odmitnuto;
}

// Four situations follow from the current registration and the form's check box: both, just the
// stored one, just the form's, or neither. The insurance start comes in as well, because a
// registration may be rewritten in place only while the insurance under it has not moved.
ZmenaHistorie PravidloRegistrace(const StavDetailu &stav, const FormularDetailu &form) {
  const TRec_KartotekaRegistrace &c = stav.Akt_Rec_KartotekaRegistrace;
  const TRec_KartotekaRegistrace &f = form.registrace;
  const bool otevrena = stav.StavRegistrace;
  const bool nova = form.NovyStavRegistrace;
  // The insured number counts as a change like the others: the registration must name the insurance it
  // stands on.
  const bool stejne = f.cisPojist == c.cisPojist && f.kodPoj == c.kodPoj && f.kodICL == c.kodICL && f.stavReg == c.stavReg;
  const bool stejnyDatz = stejnyDen(f.datz, c.datz);
  const bool pocatekPojisteni = stejnyDen(form.pojisteni.datz, stav.Akt_Rec_KartotekaPojisteni.datz);
  if (otevrena && nova) {
    if (stejnyDatz && stejne)
      return ZmenaHistorie::Nic;
    // True when exactly one side changed: either the start with the same data, or the data on the
    // same start. With both changed the old state was valid for a while and should stay in the
    // history, so the next condition takes over.
    if (pocatekPojisteni && stejnyDatz != stejne)
      return ZmenaHistorie::OpravaNaMiste;
    if (f.datz > c.datz && !stejne)
      return ZmenaHistorie::UkonceniANovy;
    // This also meets a registration left on its start while the insurance start moved and the
    // insurer changed: it may not be rewritten for the past, and there is no later day from which
    // a new row could begin.
    return ZmenaHistorie::Odmitnuto;
  }
  // The box was unchecked: the current registration ends, and the other fields of the form are not
  // looked at.
  if (otevrena) {
    if (stejnyDatz)
      return ukonceniBezZmenyData(c.datz, stav.dnes);
    if (f.datz > c.datz)
      return ZmenaHistorie::Ukonceni;
    return ZmenaHistorie::Odmitnuto;
  }
  return nova ? ZmenaHistorie::Novy : ZmenaHistorie::Nic;
}

// Reads and never writes, and stops at the first problem: insurance, then registration, then text
// widths. The result names the control to return to; an empty one means that the save may go on.
ChybaZadani KontrolaZapisu(const QSqlDatabase &db, const StavDetailu &stav, const FormularDetailu &form) {
  switch (PravidloPojisteni(stav, form)) {
  case ZmenaHistorie::Odmitnuto: {
    const TDateTime od = stav.Akt_Rec_KartotekaPojisteni.datz;
    // The insurance rule refuses for two reasons that need different words: a start before the
    // current one, or a later start with unchanged data.
    if (form.pojisteni.datz < od)
      return {QStringLiteral("Pojištění nelze zapsat od data před počátkem současného pojištění (%1)!\n\n"
                             "Starší pojištění lze upravit v historii pojištění.")
                  .arg(od.toString()),
              QStringLiteral("E_PojistenOd")};
    return {QStringLiteral("Údaje o pojištění se nezměnily, nové pojištění od zadaného data nelze zapsat!\n\n"
                           "Počátek pojištění lze upravit v historii pojištění."),
            QStringLiteral("E_PojistenOd")};
  }
  default:
    break;
  }
  switch (PravidloRegistrace(stav, form)) {
  case ZmenaHistorie::Odmitnuto:
    return {QStringLiteral("Změnu registrace od zadaného data nelze zapsat!\n\nRegistraci lze upravit v historii registrací."),
            QStringLiteral("E_RegDat")};
  case ZmenaHistorie::Novy: {
    // Builds the row as the save would store it, with the open end, so the overlap is tested on
    // the final period. A new patient has the id 0 and no stored registrations to collide with.
    TRec_KartotekaRegistrace r = form.registrace;
    r.id = 0;
    r.pacId = stav.Akt_Rec_Kartoteka.id;
    r.datu = TDateTime::openEnd();
    // An ended registration of the function may still reach past the new start.
    if (r.pacId != 0 && PrekryvaRegistrace(db, r))
      return {QStringLiteral("V zadaném období již registrace existuje!"), QStringLiteral("E_RegDat")};
    break;
  }
  default:
    break;
  }
  const QHash<QString, int> sirky = sirkySloupcu(db);
  const TRec_Kartoteka &p = form.pacient;
  for (const hx::data::FieldInfo &f : TRec_Kartoteka::recordInfo()) {
    if (f.type != hx::data::FieldType::String)
      continue;
    const QString nazev = QString::fromLatin1(f.name);
    // The widths are looked up in lower case, while the record's names have capitals, such as
    // `tUlice`.
    const int sirka = sirky.value(nazev.toLower(), 0);
    const QString &text = *static_cast<const QString *>(f.constMember(&p));
    // A text of exactly the column's width passes: 50 characters fit into 50, and 51 are refused.
    // Without the right an address is skipped, since a correction leaves its column as stored.
    if (sirka <= 0 || text.size() <= sirka || (!stav.zmenaAdres && adresy().contains(nazev)))
      continue;
    // A field without an entry in the table is reported under its own name instead of a caption.
    const Pole *pole = najdiPole(nazev);
    return {QStringLiteral("Pole \"%1\" smí obsahovat nejvýše %2 znaků!")
                .arg(pole ? QString::fromUtf8(pole->popis) : nazev)
                .arg(sirka),
            OvladacPole(nazev)};
  }
  return {};
}

// Opens no transaction, so the caller has to hold one and commit after the return. An exception
// from a later step would otherwise leave the patient row changed without its histories.
TRec_Kartoteka ZapisPacienta(const QSqlDatabase &db, const StavDetailu &stav, const FormularDetailu &form) {
  const bool novy = stav.TypOperace == OperaceNovy;
  qint32 id = stav.Akt_Rec_Kartoteka.id;
  // The patient row comes first because the card and both histories need its id, which a new
  // patient gets from the insert.
  if (novy)
    id = vlozPacienta(db, form.pacient);
  else
    opravPacienta(db, id, form.pacient, stav.zmenaAdres);
  if (!stav.pracoviste.isEmpty())
    zapisKartu(db, id, stav.pracoviste, form.karta, novy);
  zapisPojisteni(db, id, stav, form);
  // Has to follow the insurance step, since the patient's `kodPoj` comes from the insurance rows;
  // run earlier, it would work with the history before this save.
  OdvodPojistovnuPacienta(db, id, false);
  zapisRegistraci(db, id, stav, form);
  // The row is read back instead of returning the form, because `kodPoj` and `kontrolaPoj` were
  // set by the save and a correction may have kept the stored addresses.
  TRec_Kartoteka ulozeny;
  QSqlRecord r;
  if (!hx::data::prvniRadek(db, QStringLiteral("select * from Kartoteka where id = ?"), {id}, r) ||
      !NaplnRec_Kartoteka(r, ulozeny))
    throw EHX_Databaze(QStringLiteral("Uložený pacient nelze přečíst."));
  return ulozeny;
}

bool jeDuplicitniRodneCislo(const EHX_Databaze &chyba) {
  // SQLSTATE 23505 stands for any violated unique constraint, so the message is searched for the
  // index of the birth number as well. Otherwise a clash in another table would be reported as a
  // duplicate patient.
  return chyba.sqlState() == QLatin1String("23505") &&
         chyba.zpravaServeru().contains(QLatin1String("ix_kartoteka_rodcis"), Qt::CaseInsensitive);
}

QString OvladacPole(const QString &pole) {
  const Pole *p = najdiPole(pole);
  return p ? QString::fromLatin1(p->ovladac) : pole;
}

bool KartaSeZapise(const TRec_KartotekaEvidence &karta, bool novy) {
  // A date alone makes no card for a new patient, but keeps the card of a corrected one. With the
  // date and all other fields empty, the card of a corrected patient is removed.
  return novy ? kartaMaUdaje(karta) : (!karta.zalKar.isNull() || kartaMaUdaje(karta));
}

} // namespace hx::registr
