// Saving a patient without the window: the history rules, what a save writes for a new and a corrected patient,
// the refusals that keep the stored rows as they were, and two workstations saving one birth number at once.
#include "patients/register/historie.h"
#include "patients/register/ulozeni.h"

#include "registr_fixture.h"

#include <atomic>
#include <thread>

namespace {

using hx::registr::FormularDetailu;
using hx::registr::StavDetailu;
using hx::registr::ZmenaHistorie;
using hx::registr::testing::den;
using hx::registr::testing::rc;

const TDateTime Konec = TDateTime::openEnd();

// The tests follow the path of the window: `nacti` takes the snapshot, `formular` copies it into a
// form, the test changes some fields, and `uloz` saves both. The rules compare the form with the
// snapshot, not with the database, so after a change in the tables the test has to load again.
class Ulozeni : public hx::registr::testing::RegistrSuite {
protected:
  /// What the detail window holds after loading the patient for a correction.
  StavDetailu nacti(qint32 id, const QString &kodReg = QStringLiteral("001")) {
    StavDetailu s;
    s.TypOperace = OperaceOprava;
    EXPECT_TRUE(NactiRec_Kartoteka_Id(id, s.Akt_Rec_Kartoteka));
    // The two flags tell whether a current row was found; the rules look at them before they
    // compare the rows.
    s.StavPojisteni = hx::registr::NactiPosledniPojisteni(db(), id, s.Akt_Rec_KartotekaPojisteni);
    s.StavRegistrace = hx::registr::NactiOtevrenouRegistraci(db(), id, kodReg, s.Akt_Rec_KartotekaRegistrace);
    s.pracoviste = QStringLiteral("PRAK");
    // A fixed day of saving keeps the results independent of the calendar: a row ended on an
    // unchanged start gets 14.8.2024.
    s.dnes = den(15, 8, 2024);
    return s;
  }
  /// The form as the window shows it after that load: saving it changes nothing in the histories.
  static FormularDetailu formular(const StavDetailu &s) {
    FormularDetailu f;
    f.pacient = s.Akt_Rec_Kartoteka;
    // The form carries neither ids nor the patient's insurer. The save takes the ids from the
    // snapshot and derives `kodPoj` from the insurance history, so a test that passes does not
    // lean on values the form brought along.
    f.pacient.id = 0;
    f.pacient.kodPoj.clear();
    // With no current insurance the form's insurance stays empty, which the rule reads as nothing
    // to write.
    if (s.StavPojisteni) {
      f.pojisteni = s.Akt_Rec_KartotekaPojisteni;
      f.pojisteni.id = 0;
    }
    f.NovyStavRegistrace = s.StavRegistrace;
    if (s.StavRegistrace) {
      f.registrace = s.Akt_Rec_KartotekaRegistrace;
      f.registrace.id = 0;
    }
    // The card is not copied, so saving this form as a correction removes the card the patient has
    // at the workplace of the snapshot.
    return f;
  }
  // ZapisPacienta opens no transaction itself, so one is opened around it. The commit is reached
  // only when the save has not thrown.
  TRec_Kartoteka uloz(const StavDetailu &s, const FormularDetailu &f) {
    hx::data::Transakce t(db());
    const TRec_Kartoteka p = hx::registr::ZapisPacienta(db(), s, f);
    t.commit();
    return p;
  }
};

TEST_F(Ulozeni, HistoryRulesPickTheFirstThatAppliesAndRefuseWhatTheyWouldDrop) {
  // The rules need no database: the snapshot is filled by hand and no row is read or written in
  // this test.
  StavDetailu s;
  s.dnes = den(15, 8, 2024);
  s.StavPojisteni = true;
  s.Akt_Rec_KartotekaPojisteni.datz = den(1, 1, 2010);
  s.Akt_Rec_KartotekaPojisteni.datu = Konec;
  s.Akt_Rec_KartotekaPojisteni.cisPojist = "8001011007";
  s.Akt_Rec_KartotekaPojisteni.kodPoj = "111";
  s.Akt_Rec_KartotekaPojisteni.druhPojisteni = "1";
  struct Pripad {
    TDateTime datz;
    const char *cislo, *poj, *druh;
    ZmenaHistorie pravidlo;
    const char *proc;
  };
  // All cases start from an insurance running since 1.1.2010. What decides is the form's start
  // against that day, then whether the number, insurer and kind differ, and whether the number is
  // empty.
  const Pripad pojisteni[] = {
      {den(1, 1, 2010), "8001011007", "111", "1", ZmenaHistorie::Nic, "same insurance"},
      {den(1, 1, 2010), "8001011007", "207", "1", ZmenaHistorie::OpravaNaMiste, "another insurer, same start"},
      {den(1, 1, 2010), "", "", "", ZmenaHistorie::Ukonceni, "cleared with the start unchanged: ended, not deleted"},
      {den(1, 7, 2024), "", "", "", ZmenaHistorie::Ukonceni, "cleared with a later start"},
      {den(1, 7, 2024), "8001011007", "207", "1", ZmenaHistorie::UkonceniANovy, "another insurer from later"},
      {den(1, 7, 2024), "8001011007", "111", "1", ZmenaHistorie::Odmitnuto, "a later start with the same insurance"},
      {den(1, 1, 2005), "8001011007", "207", "1", ZmenaHistorie::Odmitnuto, "a start before the current one"},
  };
  for (const Pripad &p : pojisteni) {
    SCOPED_TRACE(p.proc);
    FormularDetailu f;
    f.pojisteni.datz = p.datz;
    f.pojisteni.cisPojist = p.cislo;
    f.pojisteni.kodPoj = p.poj;
    f.pojisteni.druhPojisteni = p.druh;
    EXPECT_EQ(hx::registr::PravidloPojisteni(s, f), p.pravidlo);
  }
  FormularDetailu f;
  f.pojisteni.cisPojist = "8001011007";
  // With no current insurance a filled number is enough for a new row, whatever the date says.
  s.StavPojisteni = false;
  EXPECT_EQ(hx::registr::PravidloPojisteni(s, f), ZmenaHistorie::Novy);
  s.StavPojisteni = true;
  // The row now starts on the day of saving. Clearing it cannot end it a day earlier, as the end
  // would come before the start, so it is deleted.
  s.Akt_Rec_KartotekaPojisteni.datz = s.dnes;
  f.pojisteni = {};
  f.pojisteni.datz = s.dnes;
  EXPECT_EQ(hx::registr::PravidloPojisteni(s, f), ZmenaHistorie::Zruseni) << "a row of today has no past to keep";

  // Registrations, with the insurance start unchanged.
  StavDetailu r;
  r.dnes = den(15, 8, 2024);
  r.StavRegistrace = true;
  r.Akt_Rec_KartotekaRegistrace.datz = den(1, 1, 2020);
  r.Akt_Rec_KartotekaRegistrace.datu = Konec;
  r.Akt_Rec_KartotekaRegistrace.cisPojist = "8001011007";
  r.Akt_Rec_KartotekaRegistrace.kodPoj = "111";
  r.Akt_Rec_KartotekaRegistrace.kodICL = "12345678";
  r.Akt_Rec_KartotekaRegistrace.stavReg = "2";
  struct PripadReg {
    bool nova;
    TDateTime datz;
    const char *cislo, *poj, *stav;
    ZmenaHistorie pravidlo;
    const char *proc;
  };
  // Neither side sets an insurance start in these cases, so the two compare as the same day. That
  // opens the way to a correction in place, which takes a change of the start or of the data, but
  // not both: moving the start to 1.3.2020 passes, while 1.1.2019 together with insurer 207 is
  // refused.
  const PripadReg registrace[] = {
      {true, den(1, 1, 2020), "8001011007", "111", "2", ZmenaHistorie::Nic, "unchanged"},
      {true, den(1, 1, 2020), "8001011008", "111", "2", ZmenaHistorie::OpravaNaMiste, "the insured number alone"},
      {true, den(1, 1, 2020), "8001011007", "111", "0", ZmenaHistorie::OpravaNaMiste, "another state"},
      {true, den(1, 3, 2020), "8001011007", "111", "2", ZmenaHistorie::OpravaNaMiste, "the start alone moves"},
      {false, den(1, 1, 2020), "8001011007", "111", "2", ZmenaHistorie::Ukonceni, "unchecked on its start: ended"},
      {false, den(1, 7, 2024), "8001011007", "111", "2", ZmenaHistorie::Ukonceni, "unchecked with a later day"},
      {false, den(1, 1, 2019), "8001011007", "111", "2", ZmenaHistorie::Odmitnuto, "ended before it began"},
      {true, den(1, 1, 2019), "8001011007", "207", "2", ZmenaHistorie::Odmitnuto, "changed from an earlier day"},
  };
  for (const PripadReg &p : registrace) {
    SCOPED_TRACE(p.proc);
    FormularDetailu f;
    f.NovyStavRegistrace = p.nova;
    f.registrace.datz = p.datz;
    f.registrace.cisPojist = p.cislo;
    f.registrace.kodPoj = p.poj;
    f.registrace.kodICL = "12345678";
    f.registrace.stavReg = p.stav;
    EXPECT_EQ(hx::registr::PravidloRegistrace(r, f), p.pravidlo);
  }
  // A change of insurer from later moves the registration: it ends the day before and a new one opens.
  FormularDetailu zmena;
  // Here the start of the insurance moves as well, from 1.1.2020 to 1.7.2024, so a correction in
  // place is out. The registration starts later and names another insurer, which leaves ending the
  // old row and opening a new one.
  zmena.pojisteni.datz = den(1, 7, 2024);
  r.Akt_Rec_KartotekaPojisteni.datz = den(1, 1, 2020);
  zmena.NovyStavRegistrace = true;
  zmena.registrace.datz = den(1, 7, 2024);
  zmena.registrace.cisPojist = "8001011007";
  zmena.registrace.kodPoj = "207";
  zmena.registrace.kodICL = "12345678";
  zmena.registrace.stavReg = "0";
  EXPECT_EQ(hx::registr::PravidloRegistrace(r, zmena), ZmenaHistorie::UkonceniANovy);

  // The day before 1.7.2024 is 30.6.2024. It replaces an open end, but not the end of 31.12.2015,
  // which is earlier.
  EXPECT_EQ(hx::registr::KonecPredchozihoRadku(den(1, 7, 2024), Konec), den(30, 6, 2024));
  EXPECT_EQ(hx::registr::KonecPredchozihoRadku(den(1, 7, 2024), den(31, 12, 2015)), den(31, 12, 2015))
      << "an ended row is never lengthened";
}

TEST_F(Ulozeni, ANewPatientGetsHisRowsByTheConventionsAndOnlyTheHistoryHisFormGives) {
  StavDetailu s;
  s.TypOperace = OperaceNovy;
  s.pracoviste = QStringLiteral("PRAK");
  FormularDetailu f;
  f.pacient.prijmeni = "Nováková";
  f.pacient.jmeno = "Eva";
  f.pacient.rodCis = rc("855305");
  f.pacient.tUlice = "Dlouhá 5";
  f.karta.zalKar = TDateTime::today();
  // "Zaregistrován" stays checked in the form, but without an insured number nothing is registered.
  f.registrace.kodReg = "001";
  f.registrace.datz = TDateTime::today();
  const TRec_Kartoteka p = uloz(s, f);
  // Fatal, because the queries below look the rows up by this id and would find nothing to compare
  // without it.
  ASSERT_NE(p.id, 0);
  EXPECT_EQ(pocet("select count(*) from KartotekaPojisteni where pacId = ?", {p.id}), 0);
  EXPECT_EQ(pocet("select count(*) from KartotekaRegistrace where pacId = ?", {p.id}), 0);
  EXPECT_EQ(pocet("select count(*) from KartotekaEvidence where pacId = ?", {p.id}), 0)
      << "a card date alone does not make a card";
  // No insurance row was written, so there is nothing to derive the insurer from and the column
  // stays NULL.
  EXPECT_TRUE(hodnota("select kodPoj from Kartoteka where id = ?", {p.id}).isNull());
  EXPECT_EQ(hodnota("select kontrolaPoj from Kartoteka where id = ?", {p.id}).toInt(), 1);
  EXPECT_TRUE(hodnota("select titul from Kartoteka where id = ?", {p.id}).isNull()) << "an empty text is stored as null";
  // The year was left at 0, which is stored as NULL; `archiv` below is not of that kind and keeps
  // its 0.
  EXPECT_TRUE(hodnota("select matkaRokNar from Kartoteka where id = ?", {p.id}).isNull());
  EXPECT_EQ(hodnota("select archiv from Kartoteka where id = ?", {p.id}).toInt(), 0);

  // The opposite case: no birth number, but a filled card, insurance and registration, so the rows
  // of all three are expected.
  FormularDetailu g;
  g.pacient.prijmeni = "Bezčíselný";
  g.pacient.jmeno = "Adam";
  g.karta.pece = "A";
  g.pojisteni.cisPojist = "9912310001";
  g.pojisteni.kodPoj = "207";
  g.pojisteni.druhPojisteni = "2";
  g.pojisteni.datz = den(1, 1, 2024);
  g.NovyStavRegistrace = true;
  // The braces fill the record by position, so a change in the order of its fields would shift
  // these values. The end date may stay empty, as the save sets the open end itself.
  g.registrace = {0, 0, den(1, 2, 2024), {}, "014", "87654321", "9912310001", "207", "0", {}, 0, 0};
  const TRec_Kartoteka q = uloz(s, g);
  EXPECT_TRUE(hodnota("select kontrolaPoj from Kartoteka where id = ?", {q.id}).isNull()) << "no birth number";
  EXPECT_EQ(q.kodPoj, "207");
  EXPECT_EQ(radkyPojisteni(q.id), QStringList{"1.1.2024-31.12.9999 207 9912310001"});
  EXPECT_EQ(radkyRegistrace(q.id), QStringList{"014 1.2.2024-31.12.9999 207 87654321 0"});
  EXPECT_EQ(hodnota("select pece from KartotekaEvidence where pacId = ? and pracoviste = 'PRAK'", {q.id}).toString(), "A");
}

TEST_F(Ulozeni, ACorrectionWritesTheInsuranceRuleAndTheInsurerItGives) {
  // The number "X" stands for the patient's own birth number, which is computed at run time; an
  // empty one clears the insurance.
  struct Pripad {
    TDateTime od;
    const char *cislo, *poj;
    QStringList radky;
    const char *kodPoj;
    const char *proc;
  };
  const QString cislo = rc("800101");
  // With the save on 15.8.2024, clearing from 1.7.2024 ends the row on 30.6.2024, whereas clearing
  // on the unchanged start ends it on 14.8.2024. A changed insurer on the unchanged start rewrites
  // the one row and adds none.
  const Pripad pripady[] = {
      {den(1, 7, 2024), "", "", {"1.1.2010-30.6.2024 111 " + cislo}, "", "cleared from a later day"},
      {den(1, 7, 2024), "X", "207", {"1.1.2010-30.6.2024 111 " + cislo, "1.7.2024-31.12.9999 207 " + cislo}, "207",
       "another insurer from a later day"},
      {den(1, 1, 2010), "X", "207", {"1.1.2010-31.12.9999 207 " + cislo}, "207", "another insurer from the same day"},
      {den(1, 1, 2010), "", "", {"1.1.2010-14.8.2024 111 " + cislo}, "", "cleared with the same day: ended yesterday"},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.proc);
    sql("delete from KartotekaPojisteni");
    const qint32 id = pacient("Dvořák", "Jan", cislo, "111");
    pojisteni(id, den(1, 1, 2010), Konec, cislo, "111");
    const StavDetailu s = nacti(id);
    FormularDetailu f = formular(s);
    f.pojisteni.datz = p.od;
    f.pojisteni.cisPojist = QString::fromLatin1(p.cislo) == "X" ? cislo : QString();
    f.pojisteni.kodPoj = p.poj;
    // On an unchanged start the rule takes the insurance as cleared only if the number, the
    // insurer and the kind are all empty; a kind left behind would make it write nothing.
    if (f.pojisteni.cisPojist.isEmpty())
      f.pojisteni.druhPojisteni.clear();
    // The check comes before the save as a separate call, because ZapisPacienta writes nothing and
    // raises nothing for a refused history change.
    EXPECT_TRUE(hx::registr::KontrolaZapisu(db(), s, f).ok());
    const TRec_Kartoteka ulozeny = uloz(s, f);
    EXPECT_EQ(radkyPojisteni(id), p.radky);
    EXPECT_EQ(ulozeny.kodPoj, QString::fromLatin1(p.kodPoj));
    EXPECT_EQ(ulozeny.kontrolaPoj, true) << "every save of a patient with a birth number";
    // The next pass inserts the same birth number, which the unique index would refuse while this
    // patient exists.
    sql("delete from Kartoteka where id = ?", {id});
  }
}

TEST_F(Ulozeni, RefusedSavesLeaveTheStoredPatientAsItWas) {
  const QString cislo = rc("900215");
  const qint32 id = pacient("Svoboda", "Karel", cislo, "111");
  pojisteni(id, den(1, 1, 2010), Konec, cislo, "111");
  const StavDetailu s = nacti(id);
  const QStringList pred = radkyPojisteni(id);

  // The start 1.1.2005 lies before the current 1.1.2010. The message has to name the current
  // start, and the control to return to is the insurance date.
  FormularDetailu drivejsi = formular(s);
  drivejsi.pojisteni.datz = den(1, 1, 2005);
  drivejsi.pojisteni.kodPoj = "207";
  hx::session::ChybaZadani ch = hx::registr::KontrolaZapisu(db(), s, drivejsi);
  EXPECT_TRUE(ch.text.startsWith("Pojištění nelze zapsat od data před počátkem současného pojištění (1.1.2010)!"))
      << ch.text.toStdString();
  EXPECT_EQ(ch.pole, "E_PojistenOd");

  FormularDetailu ulice = formular(s);
  // One character over the width of 50. The form's histories are unchanged, so the check gets past
  // the rules and reaches the widths.
  ulice.pacient.tUlice = QString(51, QLatin1Char('x'));
  ch = hx::registr::KontrolaZapisu(db(), s, ulice);
  EXPECT_EQ(ch.text, "Pole \"Ulice (trvalé bydliště)\" smí obsahovat nejvýše 50 znaků!");
  EXPECT_EQ(ch.pole, "E_TUlice");
  // Without the right to change addresses a correction leaves the street column out, so its length
  // no longer matters.
  StavDetailu bezPrava = s;
  bezPrava.zmenaAdres = false;
  EXPECT_TRUE(hx::registr::KontrolaZapisu(db(), bezPrava, ulice).ok()) << "the stored street is not written";

  EXPECT_EQ(radkyPojisteni(id), pred);
  EXPECT_TRUE(hodnota("select tUlice from Kartoteka where id = ?", {id}).isNull());
}

TEST_F(Ulozeni, CardsAndAddressesFollowTheFormAndTheRights) {
  const QString cislo = rc("751224");
  const qint32 id = pacient("Černý", "Tomáš", cislo);
  sql("update Kartoteka set tUlice = 'Krátká 1', tTelefon = '603111222' where id = ?", {id});
  // Two cards of one patient at different workplaces; the save below may touch just the one of the
  // current workplace.
  sql("insert into KartotekaEvidence (pacId, pracoviste, kontakt, pece) values (?, 'PRAK', 'manželka', 'A'), "
      "(?, 'JINE', 'jinde', 'A')",
      {id, id});
  StavDetailu s = nacti(id);
  FormularDetailu f = formular(s);
  // The form brings another street and an emptied phone. Both columns must keep the stored values,
  // which shows that an empty text does not slip through as NULL either.
  s.zmenaAdres = false;
  f.pacient.tUlice = "Podvržená 9";
  f.pacient.tTelefon.clear();
  uloz(s, f);
  EXPECT_EQ(hodnota("select tUlice from Kartoteka where id = ?", {id}).toString(), "Krátká 1");
  EXPECT_EQ(hodnota("select tTelefon from Kartoteka where id = ?", {id}).toString(), "603111222");
  EXPECT_EQ(pocet("select count(*) from KartotekaEvidence where pacId = ? and pracoviste = 'PRAK'", {id}), 0)
      << "an empty card: the patient left the care of the workplace";
  EXPECT_EQ(pocet("select count(*) from KartotekaEvidence where pacId = ? and pracoviste = 'JINE'", {id}), 1);

  // An empty workplace makes the save skip the card step, so the freshly inserted card survives
  // the same empty form that removed the previous one.
  s.pracoviste.clear();
  sql("insert into KartotekaEvidence (pacId, pracoviste, kontakt) values (?, 'PRAK', 'zůstává')", {id});
  uloz(s, f);
  EXPECT_EQ(pocet("select count(*) from KartotekaEvidence where pacId = ? and pracoviste = 'PRAK'", {id}), 1)
      << "without a current workplace no card is touched";
}

TEST_F(Ulozeni, RegistrationsEndInsteadOfVanishingAndFollowTheInsuredNumber) {
  const QString cislo = rc("065712");
  const qint32 id = pacient("Malá", "Anna", cislo, "111");
  pojisteni(id, den(1, 1, 2010), Konec, cislo, "111");
  registrace(id, "001", den(1, 1, 2010), Konec, cislo, "111");
  StavDetailu s = nacti(id);
  FormularDetailu f = formular(s);
  // The start stays as it was and lies before the day of saving, so the row is ended on 14.8.2024
  // instead of being deleted.
  f.NovyStavRegistrace = false;
  uloz(s, f);
  EXPECT_EQ(radkyRegistrace(id), QStringList{"001 1.1.2010-14.8.2024 111 12345678 2"});

  // Opens the ended row again, so that the next load finds a current registration to correct.
  sql("update KartotekaRegistrace set datu = '9999-12-31'");
  s = nacti(id);
  f = formular(s);
  const QString nove = rc("065712", 200);
  // The number changes in both parts while both starts stay, so the two rules each give a
  // correction in place and the single rows carry the new number.
  f.pojisteni.cisPojist = nove;
  f.registrace.cisPojist = nove;
  uloz(s, f);
  EXPECT_EQ(hodnota("select cisPojist from KartotekaRegistrace where pacId = ?", {id}).toString(), nove);
  EXPECT_EQ(hodnota("select cisPojist from KartotekaPojisteni where pacId = ?", {id}).toString(), nove);
}

TEST_F(Ulozeni, TwoWorkstationsSavingOneBirthNumberStoreOnePatient) {
  const QString cislo = rc("010101");
  // Both threads count into these, so they have to be atomic.
  std::atomic<int> ulozeno{0}, duplicita{0}, jinaChyba{0};
  const auto stanice = [&](int n) {
    // Qt allows a connection to be used just in the thread that made it, so each thread opens its
    // own under a name of its own.
    const QString nazev = QStringLiteral("stanice%1").arg(n);
    {
      // The inner block destroys the connection handle and what was built on it before
      // removeDatabase is called, as Qt requires for removing a connection.
      QSqlDatabase spojeni = database().open(nazev);
      StavDetailu s;
      s.TypOperace = OperaceNovy;
      FormularDetailu f;
      f.pacient.prijmeni = QStringLiteral("Souběžný");
      f.pacient.jmeno = QStringLiteral("Petr %1").arg(n);
      f.pacient.rodCis = cislo;
      try {
        hx::data::Transakce t(spojeni);
        hx::registr::ZapisPacienta(spojeni, s, f);
        t.commit();
        // Counted after the commit, so a save that fails at any point lands in the catch branch
        // instead.
        ++ulozeno;
      } catch (const EHX_Databaze &e) {
        (hx::registr::jeDuplicitniRodneCislo(e) ? duplicita : jinaChyba)++;
      }
    }
    QSqlDatabase::removeDatabase(nazev);
  };
  std::thread a(stanice, 1), b(stanice, 2);
  // Both threads have to finish before the counters are read. Which of them wins is open; the test
  // asks just for one success and one duplicate.
  a.join();
  b.join();
  EXPECT_EQ(ulozeno, 1);
  EXPECT_EQ(duplicita, 1);
  EXPECT_EQ(jinaChyba, 0);
  EXPECT_EQ(pocet("select count(*) from Kartoteka where rodCis = ?", {cislo}), 1);
}

} // namespace
