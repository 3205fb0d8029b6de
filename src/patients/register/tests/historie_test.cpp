// The insurance and registration histories without their windows: overlap and cover, the checks of a period in
// their order, and the current insurer that the open row gives.
#include "patients/register/historie.h"

#include "registr_fixture.h"

namespace {

using hx::registr::testing::den;
using hx::registr::testing::rc;

// End date of a row that is still open. Compared with real dates it lies after all those used
// here, so an open row collides with a period that starts at a later day.
const TDateTime Konec = TDateTime::openEnd();

class Historie : public hx::registr::testing::RegistrSuite {};

// The two rows adjoin: 2020 to 2022, then 1.1.2023 without an end. Both ends of a period count as
// its days, so touching a row on one day is already an overlap.
TEST_F(Historie, OverlapRefusesEveryPeriodThatSharesADayAndRegistrationsOnlyWithinTheirFunction) {
  const QString cislo = rc("800101");
  const qint32 id = pacient("Dvořák", "Jan", cislo);
  const qint32 radek = pojisteni(id, den(1, 1, 2020), den(31, 12, 2022), cislo, "111");
  pojisteni(id, den(1, 1, 2023), Konec, cislo, "207");
  // `opravovany` is the id of the row being corrected, or 0 for a new one. The check has to leave
  // that row out of the comparison, or no saved row could be stored again with its own dates.
  struct Pripad {
    TDateTime od, po;
    qint32 opravovany;
    bool prekryva;
    const char *proc;
  };
  // The last two cases differ by one day. With `radek` left out, 1.1.2020 to 31.12.2022 is free,
  // while an end on 1.1.2023 meets the first day of the second row and is refused.
  const Pripad pripady[] = {
      {den(1, 6, 2019), den(31, 12, 2019), 0, false, "wholly before"},
      {den(1, 6, 2019), den(1, 1, 2020), 0, true, "ends on the first day of a row"},
      {den(1, 6, 2019), den(1, 6, 2030), 0, true, "encloses both rows"},
      {den(1, 3, 2021), den(1, 4, 2021), 0, true, "lies inside a row"},
      {den(1, 1, 2020), den(31, 12, 2022), radek, false, "the corrected row itself, dates unchanged"},
      {den(1, 1, 2020), den(1, 1, 2023), radek, true, "the corrected row reaching into the next"},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.proc);
    TRec_KartotekaPojisteni r;
    r.id = p.opravovany;
    r.pacId = id;
    r.datz = p.od;
    r.datu = p.po;
    EXPECT_EQ(hx::registr::PrekryvaPojisteni(db(), r), p.prekryva);
  }

  // Registrations are compared within one `kodReg`: the same dates pass for 014 and fail for 001,
  // although the patient is the same.
  registrace(id, "001", den(1, 1, 2023), Konec, cislo, "207");
  TRec_KartotekaRegistrace zubar;
  zubar.pacId = id;
  zubar.kodReg = "014";
  zubar.datz = den(1, 6, 2023);
  zubar.datu = Konec;
  EXPECT_FALSE(hx::registr::PrekryvaRegistrace(db(), zubar)) << "a dentist beside the general practitioner";
  zubar.kodReg = "001";
  EXPECT_TRUE(hx::registr::PrekryvaRegistrace(db(), zubar));
  // The new start, 2010, lies before the existing row, so testing only whether it falls into that
  // row would miss the collision. The open end of the row also lies after 2030.
  zubar.datz = den(1, 1, 2010);
  zubar.datu = den(1, 1, 2030);
  EXPECT_TRUE(hx::registr::PrekryvaRegistrace(db(), zubar)) << "a period around the other one";
}

// Cover is built from adjoining rows. Neither row alone holds the period from 1.6.2023 without an
// end, but the first ends on 31.12.2023 and the second starts the next day with the same number
// and insurer. The later steps break one condition at a time.
TEST_F(Historie, ARegistrationIsCoveredOnlyByAChainOfTheSameInsuranceFromItsFirstDayToItsLast) {
  const QString cislo = rc("855305");
  const qint32 id = pacient("Nováková", "Eva", cislo);
  pojisteni(id, den(1, 1, 2023), den(31, 12, 2023), cislo, "111");
  const qint32 druhy = pojisteni(id, den(1, 1, 2024), Konec, cislo, "111");
  TRec_KartotekaRegistrace r;
  r.pacId = id;
  r.kodReg = "001";
  r.datz = den(1, 6, 2023);
  r.datu = Konec;
  r.cisPojist = cislo;
  r.kodPoj = "111";
  EXPECT_TRUE(hx::registr::JeRegistraceKryta(db(), r));
  r.kodPoj = "207";
  EXPECT_FALSE(hx::registr::JeRegistraceKryta(db(), r)) << "another insurer";
  r.kodPoj = "111";
  r.datz = den(1, 6, 2022);
  EXPECT_FALSE(hx::registr::JeRegistraceKryta(db(), r)) << "the insurance starts after the registration";
  r.datz = den(1, 6, 2023);
  // Starting the second row on 2.1.2024 leaves 1.1.2024 uninsured. One missing day is enough to
  // break the chain.
  sql("update KartotekaPojisteni set datz = '2024-01-02' where id = ?", {druhy});
  EXPECT_FALSE(hx::registr::JeRegistraceKryta(db(), r)) << "a day without insurance in between";
  // The gap is closed again, so the refusal can come only from the end: the insurance stops on
  // 30.6.2025 while the registration is still open.
  sql("update KartotekaPojisteni set datz = '2024-01-01', datu = '2025-06-30' where id = ?", {druhy});
  EXPECT_FALSE(hx::registr::JeRegistraceKryta(db(), r)) << "the insurance ends before the registration";
  // Ending both on the same day is enough, as the last insured day counts as covered.
  r.datu = den(30, 6, 2025);
  EXPECT_TRUE(hx::registr::JeRegistraceKryta(db(), r));
}

// A check stops at its first failure and returns the message with the name of the field to focus.
// Both are empty when the period is accepted.
TEST_F(Historie, ChecksOfAPeriodAnswerInTheirOrderWithTheFieldToFocus) {
  const QString cislo = rc("900215");
  const qint32 id = pacient("Svoboda", "Karel", cislo);
  pojisteni(id, den(1, 1, 2020), den(31, 12, 2023), cislo, "111");
  // No id is set, so the period is checked as a new row and the stored one counts against it. The
  // calls run while the table of cases is being filled, before the loop compares anything.
  const auto pojist = [&](TDateTime od, TDateTime po, const QString &cp, const QString &poj, const QString &druh) {
    TRec_KartotekaPojisteni r;
    r.pacId = id;
    r.datz = od;
    r.datu = po;
    r.cisPojist = cp;
    r.kodPoj = poj;
    r.druhPojisteni = druh;
    return hx::registr::KontrolaPojisteni(db(), r);
  };
  struct Pripad {
    hx::session::ChybaZadani chyba;
    const char *text;
    const char *pole;
  };
  // A period of one day is refused: the end must be later than the start, not equal to it. The
  // stored row ends on 31.12.2023, so the cases after the overlap start on 1.1.2024 to get past
  // that check. An empty kind of insurance is accepted, an unknown one such as 5 is not.
  const Pripad pojisteniPripady[] = {
      {pojist({}, Konec, cislo, "111", "1"), "Datum pojištění musí být vyplněn!", "E_Datz"},
      {pojist(den(1, 1, 2024), {}, cislo, "111", "1"), "Datum ukončení pojištění musí být vyplněn!", "E_Datu"},
      {pojist(den(1, 3, 2024), den(1, 3, 2024), cislo, "111", "1"),
       "Datum ukončení pojištění musí větší než datum začátku pojištění!", "E_Datu"},
      {pojist(den(1, 1, 2023), Konec, cislo, "111", "1"), "V zadaném období již pojištění existuje!", "E_Datz"},
      {pojist(den(1, 1, 2024), Konec, "", "111", "1"), "Číslo pojištěnce musí být vyplněné!", "E_CisPojist"},
      {pojist(den(1, 1, 2024), Konec, cislo, "", "1"), "Kód pojišťovny musí být vyplněný!", "E_KodPoj"},
      {pojist(den(1, 1, 2024), Konec, cislo, "207", "5"), "Chybný kód druhu pojištění!", "E_DruhPojisteni"},
      {pojist(den(1, 1, 2024), Konec, cislo, "207", ""), "", ""},
  };
  for (const Pripad &p : pojisteniPripady) {
    SCOPED_TRACE(p.text);
    EXPECT_EQ(p.chyba.text, QString::fromUtf8(p.text));
    EXPECT_EQ(p.chyba.pole, QString::fromLatin1(p.pole));
  }

  const auto registruj = [&](TDateTime od, TDateTime po, const QString &poj, const QString &icl) {
    TRec_KartotekaRegistrace r;
    r.pacId = id;
    r.kodReg = "001";
    r.datz = od;
    r.datu = po;
    r.cisPojist = cislo;
    r.kodPoj = poj;
    r.kodICL = icl;
    r.stavReg = "0";
    return hx::registr::KontrolaRegistrace(db(), r);
  };
  // This row has to be stored before the table below is filled, because the case starting on
  // 1.6.2020 must find it. The others start on 1.1.2021 or later, or have no start.
  registrace(id, "001", den(1, 1, 2020), den(31, 12, 2020), cislo, "111");
  // The missing insurer must be reported before cover is tested, since no insurance matches an
  // empty code and the user would get the wrong message. The uncovered period has an open end
  // against insurance that stops on 31.12.2023, and it names no field to focus.
  const Pripad registracePripady[] = {
      {registruj({}, den(31, 12, 2023), "111", "12345678"), "Datum registrace musí být vyplněn!", "E_Datz"},
      {registruj(den(1, 1, 2021), den(1, 1, 2021), "111", "12345678"),
       "Datum ukončení registrace musí větší než datum začátku registrace!", "E_Datu"},
      {registruj(den(1, 6, 2020), den(31, 12, 2023), "111", "12345678"), "V zadaném období již registrace existuje!",
       "E_Datz"},
      {registruj(den(1, 1, 2021), den(31, 12, 2023), "", "12345678"), "Kód pojišťovny musí být vyplněný!", "E_KodPoj"},
      {registruj(den(1, 1, 2021), Konec, "111", "12345678"), "Zadaná platnost registrace není kryta příslušným pojištěním!",
       ""},
      {registruj(den(1, 1, 2021), den(31, 12, 2023), "111", ""),
       "Identifikační číslo registrujícího lékaře musí být vyplněné!", "E_RegICL"},
      {registruj(den(1, 1, 2021), den(31, 12, 2023), "111", "12345678"), "", ""},
  };
  for (const Pripad &p : registracePripady) {
    SCOPED_TRACE(p.text);
    EXPECT_EQ(p.chyba.text, QString::fromUtf8(p.text));
    EXPECT_EQ(p.chyba.pole, QString::fromLatin1(p.pole));
  }
}

TEST_F(Historie, ThePatientsInsurerFollowsHisOpenRowAndIsMarkedForTheInsurersCheck) {
  const QString cislo = rc("751224");
  const qint32 id = pacient("Černý", "Tomáš", cislo, "111");
  // Cleared first, so that the 1 read below must have been written by the steps in between.
  sql("update Kartoteka set kontrolaPoj = null where id = ?", {id});
  const qint32 stary = pojisteni(id, den(1, 1, 2010), Konec, cislo, "111");

  // The old row is closed before the new one is added, which leaves a single open row to take the
  // insurer from.
  sql("update KartotekaPojisteni set datu = '2023-12-31' where id = ?", {stary});
  pojisteni(id, den(1, 1, 2024), Konec, cislo, "207");
  hx::registr::OdvodPojistovnuPacienta(db(), id, true);
  EXPECT_EQ(hodnota("select kodPoj from Kartoteka where id = ?", {id}).toString(), "207");
  EXPECT_EQ(hodnota("select kontrolaPoj from Kartoteka where id = ?", {id}).toInt(), 1);

  // What remains is the row closed on 31.12.2023. The insurer must become null and not fall back
  // to the latest closed row.
  sql("delete from KartotekaPojisteni where datz = '2024-01-01' and pacId = ?", {id});
  hx::registr::OdvodPojistovnuPacienta(db(), id, false);
  EXPECT_TRUE(hodnota("select kodPoj from Kartoteka where id = ?", {id}).isNull())
      << "he still has an insurance row, but none is open";
}

} // namespace
