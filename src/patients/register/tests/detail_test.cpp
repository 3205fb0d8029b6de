// The patient detail driven by its control names: a new patient and a correction saved, every check before the
// save refusing with its message while the stored patient stays as it was, the field behaviours, and the lock
// that a second workstation runs into.
#include "patients/register/HX_F_HISPOJ01.h"
#include "patients/register/HX_U_REG03.h"
#include "patients/register/sluzby_registru.h"

#include "registr_fixture.h"

#include "codebooks/practice/sluzby_ciselniku.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/radiogroup.h"

#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

namespace {

using hx::registr::testing::den;
using hx::registr::testing::rc;

// Drives the real patient detail against a test database: each test opens the window, works its
// controls by object name and then reads the stored rows. The window is modal, so the steps are
// handed over beforehand as a function that runs once the window has loaded, and the opening call
// returns after it closes. Message boxes are answered from a prepared queue and recorded for
// comparison. The fixture supplies one patient with insurance, registration and card, and restores
// the shared service slots afterwards.
const TDateTime Konec = TDateTime::openEnd();

// Reports a missing control by its name. `ASSERT_NE` cannot be used here, because it needs a
// function that returns nothing.
template <class T> T *pole(QWidget *okno, const char *nazev) {
  T *w = okno->findChild<T *>(QString::fromLatin1(nazev));
  EXPECT_NE(w, nullptr) << nazev;
  return w;
}
QLineEdit *edit(QWidget *o, const char *nazev) { return pole<QLineEdit>(o, nazev); }
void klikni(QWidget *o, const char *nazev) { pole<QPushButton>(o, nazev)->click(); }
// Chooses by the codebook's code rather than by position, so a test does not depend on the order
// of the list.
void vyber(THX_F_Ciselnik &cis, QWidget *o, const char *nazev, const QString &kod) {
  NastavKod_ComboBox(cis, pole<QComboBox>(o, nazev), kod);
}

// Every test starts with the same man: insured with 111 and registered with 001, both from 1
// January 2010 with an open end, and with a card at the workplace PRAK. Tests change these rows
// freely and compare against these dates.
class Detail : public hx::registr::testing::RegistrSuite {
protected:
  void SetUp() override {
    RegistrSuite::SetUp();
    // The slots are copied before a test can replace them, as they live in one set for the whole
    // process.
    sluzby = hx::registr::sluzbyRegistru();
    cislo = rc("800101", 300);
    id = pacient("Zkušební", "Adam", cislo, "111");
    pojisteni(id, den(1, 1, 2010), Konec, cislo, "111");
    registrace(id, "001", den(1, 1, 2010), Konec, cislo, "111");
    sql("insert into KartotekaEvidence (pacId, pracoviste, zalKar, pece, kontakt) values (?, 'PRAK', '2010-01-01', 'A', "
        "'dcera')",
        {id});
  }
  void TearDown() override {
    // The check parameters and the slots outlive a test, so switches left on would make the next
    // test's save ask unexpected questions.
    dm->Rec_Param_Kontroly = {};
    // Back to the slots the suites before installed (the windows' pickers among them), not to none.
    hx::registr::sluzbyRegistru() = sluzby;
    // This slot belongs to the codebooks' own set, which the copy of the register's slots does not
    // cover.
    hx::ciselniky::sluzbyCiselniku().stavSmlouvyB2B = nullptr;
    Uvolni_HX_F_REG03();
    RegistrSuite::TearDown();
  }

  /// Everything stored about the patient.
  QString otisk(qint32 pacId) {
    // One text from four tables, so a single comparison notices a change in any of them. The order
    // by id keeps it stable. `coalesce` is needed because joining text with NULL gives NULL, and
    // one empty table would blank the whole fingerprint. The numbered placeholder lets the id be
    // bound once for all four uses.
    return hodnota("select (select row_to_json(k)::text from Kartoteka k where id = $1) || "
                   "coalesce((select string_agg(row_to_json(p)::text, ',' order by id) from KartotekaPojisteni p where "
                   "pacId = $1), '') || coalesce((select string_agg(row_to_json(r)::text, ',' order by id) from "
                   "KartotekaRegistrace r where pacId = $1), '') || coalesce((select string_agg(row_to_json(e)::text, "
                   "',' order by id) from KartotekaEvidence e where pacId = $1), '')",
                   {pacId})
        .toString();
  }

  /// Opens the detail by an entry operation and runs `krok` once the window has loaded; the result of the entry.
  bool otevri(TTypOperace operace, TRec_Kartoteka &rec, std::function<void(THX_F_REG03 *)> krok) {
    Vytvor_HX_F_REG03();
    // Must be arranged before the window opens: the calls below do not return until it closes.
    // Waiting for `JeNacteno` keeps the steps from typing into controls that loading would
    // overwrite.
    hx::registr::testing::vModalnimOkne<THX_F_REG03>(casovace.get(), HX_F_REG03,
                                                     [](THX_F_REG03 *o) { return o->JeNacteno(); }, krok);
    // Showing a patient has no outcome to report, so for that operation the result stays false.
    bool vysledek = false;
    if (operace == OperaceNovy)
      vysledek = HX_F_REG03->NovyPacient(rec);
    else if (operace == OperaceOprava)
      vysledek = HX_F_REG03->OpravaPacienta(rec);
    else
      HX_F_REG03->DetailPacienta(rec);
    Uvolni_HX_F_REG03();
    zpracuj();
    return vysledek;
  }
  bool oprav(std::function<void(THX_F_REG03 *)> krok) {
    TRec_Kartoteka rec;
    rec.id = id;
    return otevri(OperaceOprava, rec, krok);
  }

  QString cislo;
  qint32 id = 0;
  hx::registr::SluzbyRegistru sluzby;
};

TEST_F(Detail, ANewPatientIsSavedFromTheFormWithHisInsuranceRegistrationAndCard) {
  TRec_Kartoteka rec;
  // Text left in the record before the call must not reach the form; the check of the empty
  // surname below proves it.
  rec.prijmeni = "nic z toho";
  // The first six digits carry the birth date and sex: 85 is the year, 53 is March plus 50 for a
  // woman, 05 the day. That is where the expected 5 March 1985 and "F" come from.
  const QString nove = rc("855305", 400);
  const bool ulozeno = otevri(OperaceNovy, rec, [&](THX_F_REG03 *o) {
    EXPECT_EQ(o->windowTitle(), "Identifikační údaje pacienta - nový pacient");
    EXPECT_TRUE(edit(o, "E_Prijmeni")->text().isEmpty()) << "a new patient starts empty";
    EXPECT_EQ(edit(o, "E_KodPoj")->text(), "111") << "the default insurer";
    EXPECT_EQ(pole<TVkDateEdit>(o, "E_PojistenOd")->Datum(), den(1, 1, 1992));
    EXPECT_EQ(edit(o, "E_RegICL")->text(), "12345678") << "the document parameters' doctor";
    // Typed key by key because capitalising is a reaction to typing; the full surname is then set
    // at once.
    QTest::keyClicks(edit(o, "E_Prijmeni"), "novak");
    EXPECT_EQ(edit(o, "E_Prijmeni")->text(), "Novak") << "capitalised while typing";
    edit(o, "E_Prijmeni")->setText("Nováková");
    edit(o, "E_Jmeno")->setText("Eva");
    edit(o, "E_RodCis")->setText(nove);
    EXPECT_EQ(edit(o, "E_CisPojist")->text().remove('-'), nove) << "the insured number follows the birth number";
    // The date and the sex are filled in when the date field is entered. Sending the event
    // directly makes this independent of whether the test window really has the focus.
    QFocusEvent naDatum(QEvent::FocusIn);
    QApplication::sendEvent(pole<QWidget>(o, "E_DatNar"), &naDatum);
    EXPECT_EQ(pole<TVkDateEdit>(o, "E_DatNar")->Datum(), den(5, 3, 1985)) << "the birth date from the birth number";
    EXPECT_EQ(ZjistiKod_ComboBox(o->Ciselniky.CisPohlavi, pole<TVkComboBox>(o, "CB_Pohlavi")), "F") << "and the sex";
    // Entering the field may offer the surname as birth surname. This woman was born in 1985, so
    // it must stay empty; the test with the girl of seventeen covers the other case.
    QFocusEvent vstup(QEvent::FocusIn);
    QApplication::sendEvent(pole<QWidget>(o, "E_Rozeny"), &vstup);
    EXPECT_TRUE(edit(o, "E_Rozeny")->text().isEmpty()) << "a woman of full age keeps her own birth surname";
    // The registration fields become usable through this box, and without it no registration would
    // be expected below.
    pole<QCheckBox>(o, "CB_Zaregistrovan")->click();
    EXPECT_TRUE(pole<QWidget>(o, "E_RegICL")->isEnabled());
    edit(o, "E_TPSC")->setText("11000");
    edit(o, "E_TObec")->setText("praha");
    klikni(o, "B_Uloz");
  });
  // Stops here when the save was refused, with the recorded messages as the explanation; the
  // checks below need the id of the stored patient.
  ASSERT_TRUE(ulozeno) << texty().join(" | ").toStdString();
  ASSERT_NE(rec.id, 0);
  EXPECT_EQ(rec.prijmeni, "Nováková");
  EXPECT_EQ(rec.kodPoj, "111");
  EXPECT_EQ(rec.tPSC, "11000");
  EXPECT_EQ(radkyPojisteni(rec.id), QStringList{"1.1.1992-31.12.9999 111 " + nove});
  // The registration starts today, while the insurance keeps the offered start of 1992: the two
  // dates are independent for a new patient.
  EXPECT_EQ(radkyRegistrace(rec.id),
            QStringList{"001 " + TDateTime::today().toString() + "-31.12.9999 111 12345678 0"});
  // The care was never chosen in the form, so this is the default.
  EXPECT_EQ(hodnota("select pece from KartotekaEvidence where pacId = ?", {rec.id}).toString(), "A");
}

TEST_F(Detail, EveryCheckRefusesWithItsMessageAndTheStoredPatientStaysAsItWas) {
  const QString jiny = rc("855305", 500);
  // A second stored patient, needed by the cases that enter a number belonging to someone else.
  pacient("Jiná", "Marie", jiny);
  // One way to spoil a valid form. `zmena` does it, `odpovedi` holds the answers to the questions
  // the save then asks, and is empty where the save refuses with a plain message.
  struct Pripad {
    const char *zprava; ///< the beginning of the message or question
    const char *titulek;
    std::function<void(THX_F_REG03 *)> zmena;
    std::vector<QMessageBox::StandardButton> odpovedi;
  };
  // Raises the last digit by one, with 9 becoming 0. The number thus shifts by 1 or by -9, neither
  // a multiple of 11, so a number that passed the modulo 11 check is sure to fail it, while its
  // date part and length stay right.
  const QString vadne = QString(cislo).replace(9, 1, QString::number((cislo.right(1).toInt() + 1) % 10));
  const Pripad pripady[] = {
      {"Jméno pacienta musí být vyplněné!", "Chyba zadaných údajů", [](auto *o) { edit(o, "E_Jmeno")->setText("  "); }, {}},
      {"Příjmení pacienta musí být vyplněné!", "Chyba zadaných údajů", [](auto *o) { edit(o, "E_Prijmeni")->clear(); }, {}},
      {"Chybně zadané datum narození!", "Chyba zadaných údajů",
       [](auto *o) { pole<TVkDateEdit>(o, "E_DatNar")->setDatum(TDateTime::today().addDays(1)); }, {}},
      {"Chybně vyplněné rodné číslo!", "Chyba zadaných údajů", [](auto *o) { edit(o, "E_RodCis")->setText("80010"); }, {}},
      {"Při kontrole rodného čísla byly zjištěny chyby.\n\nChyba při kontrole modulo 11\n\nPřejete si jej přesto ponechat?",
       "Chyba v rodném čísle", [&](auto *o) { edit(o, "E_RodCis")->setText(vadne); }, {QMessageBox::No}},
      {"Pacient se zadaným rodným číslem již existuje!", "Chyba zadaných údajů",
       [&](auto *o) { edit(o, "E_RodCis")->setText(jiny); }, {}},
      {"Neúplně vyplněné údaje o pojištění!", "Chyba zadaných údajů", [](auto *o) { edit(o, "E_KodPoj")->clear(); }, {}},
      {"Chybně vyplněné číslo pojištěnce!", "Chyba zadaných údajů", [](auto *o) { edit(o, "E_CisPojist")->setText("80010"); },
       {}},
      {"Při kontrole čísla pojištěnce byly zjištěny chyby.\n\nČíslo pojištěnce je odlišné od rodného čísla", "Chyba v čísle pojištěnce",
       [&](auto *o) { edit(o, "E_CisPojist")->setText(jiny); }, {QMessageBox::No}},
      {"Chybně vyplněný kód zdravotní pojišťovny!", "Chyba zadaných údajů", [](auto *o) { edit(o, "E_KodPoj")->setText("999"); },
       {}},
      {"Chybně vyplněný kód druhu pojištění!", "Chyba zadaných údajů",
       [](auto *o) {
         // The kind is chosen while it still exists and then deleted, since the list offers no
         // unknown code. The save so meets a code the database no longer has.
         vyber(o->Ciselniky.CisDruhPojisteni, o, "CB_DruhPojisteni", "4");
         sql("delete from CisDruhPojisteni where druhPojisteni = '4'");
       },
       {}},
      {"Neúplně vyplněné údaje o registraci!", "Chyba zadaných údajů", [](auto *o) { edit(o, "E_RegICL")->clear(); }, {}},
      {"Chybně zadané IČL registrujícího lékaře!", "Chyba zadaných údajů",
       [](auto *o) { edit(o, "E_RegICL")->setText("11111111"); }, {}},
      {"Zadaný lékař nemůže registrovat pacienty jako zvolený registrátor!", "Chyba zadaných údajů",
       [](auto *o) { edit(o, "E_RegICL")->setText("87654321"); }, {}},
      {"Chybně zadané PSČ trvalého bydliště!", "Chyba zadaných údajů", [](auto *o) { edit(o, "E_TPSC")->setText("123"); }, {}},
      {"Chybně zadané PSČ přechodného bydliště!", "Chyba zadaných údajů", [](auto *o) { edit(o, "E_PPSC")->setText("1"); },
       {}},
      {"Chybně zadané PSČ zaměstnavatele!", "Chyba zadaných údajů", [](auto *o) { edit(o, "E_ZPSC")->setText("1234"); }, {}},
      {"Zadaná skupina pacientů neexistuje!", "Chyba zadaných údajů", [](auto *o) { edit(o, "E_Skupina")->setText("XYZ"); },
       {}},
      {"Pacient v péči musí mít zvolenou péči!", "Chyba zadaných údajů",
       [](auto *o) {
         // Ticked with nothing the card keeps: no care, no contact, no card date.
         NastavKod_RadioGroup(o->Ciselniky.CisPece, pole<hx::ui::RadioGroup>(o, "RG_Pece"), QString());
         edit(o, "E_Kontakt")->clear();
         pole<TVkDateEdit>(o, "E_ZalKar")->setDatum(TDateTime());
       },
       {}},
      {"IČL/IČP ošetřujícího lékaře nebylo nalezeno v číselníku žadatelů péče!\n\nPřejete si jej založit?",
       "Kontrola ošetřujícího lékaře", [](auto *o) { edit(o, "E_OsLekarICL")->setText("99998888"); }, {QMessageBox::Yes}},
      {"Pozor, pokoušíte se zapsat pacienta bez rodného čísla!", "Pacient bez rodného čísla",
       [&](auto *o) {
         edit(o, "E_RodCis")->clear();
         // Set after the birth number is cleared, because the insured number follows that field.
         // With the insurance complete, the missing birth number is what the save asks about.
         edit(o, "E_CisPojist")->setText(cislo);
       },
       {QMessageBox::No}},
      {"Pojištění nelze zapsat od data před počátkem současného pojištění (1.1.2010)!", "Chyba zadaných údajů",
       [](auto *o) {
         // A start in 2005 lies before the stored insurance of 2010, and the other insurer makes
         // it a new insurance rather than the same one.
         pole<TVkDateEdit>(o, "E_PojistenOd")->setDatum(den(1, 1, 2005));
         edit(o, "E_KodPoj")->setText("207");
       },
       {}},
  };
  // Taken once for the whole table: every case must leave the patient unchanged, so the same
  // fingerprint stays valid for the next one.
  const QString pred = otisk(id);
  for (const Pripad &p : pripady) {
    // Names the case in any failure inside the loop, as all cases share the same lines.
    SCOPED_TRACE(p.zprava);
    odpovedi.zpravy.clear();
    odpovedi.odpovedi = p.odpovedi;
    const bool ulozeno = oprav([&](THX_F_REG03 *o) {
      p.zmena(o);
      klikni(o, "B_Uloz");
      // Checked before closing, since a refused save must leave the user's input on the screen.
      EXPECT_TRUE(o->isVisible()) << "the window stays with the user's input";
      klikni(o, "B_Zavrit");
    });
    EXPECT_FALSE(ulozeno);
    ASSERT_FALSE(odpovedi.zpravy.empty());
    // The first message is the one the save gave; closing the changed form may add another behind
    // it.
    const hx::ui::Zprava &z = odpovedi.zpravy.front();
    // Compares the beginning, because some messages go on with details of the doctor or further
    // findings.
    EXPECT_TRUE(z.text.startsWith(QString::fromUtf8(p.zprava))) << z.text.toStdString();
    EXPECT_EQ(z.titulek, QString::fromUtf8(p.titulek));
    EXPECT_EQ(otisk(id), pred);
    // Puts back the insurance kind one of the cases deletes. For the others the row is still
    // there, and the conflict clause makes the insert do nothing.
    sql("insert into CisDruhPojisteni (druhPojisteni, nazDruhPojisteni) values ('4', 'Ostatní') on conflict do nothing");
  }
}

// Escape in the open nationality list closes the list; the detail with its typed change stays and asks nothing.
TEST_F(Detail, EscapeInAnOpenListClosesOnlyTheList) {
  // Remembered inside the steps, because the window no longer exists when the result is checked.
  bool otevreno = false;
  oprav([&](THX_F_REG03 *o) {
    // Leaves unsaved work in the form. If Escape got through to the detail, closing would have to
    // ask about it, and the check for no messages would fail.
    QTest::keyClicks(edit(o, "E_Titul"), "Ing.");
    auto *narodnost = pole<TVkComboBox>(o, "CB_Narodnost");
    narodnost->setFocus();
    narodnost->showPopup();
    // The list opens with a delay on some platforms, and the key must not be sent before there is
    // a list to receive it.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    hx::registr::testing::snimekOkna(QApplication::activePopupWidget());
    // Sent to the list's window rather than to a widget, so that the key takes the usual path
    // through the application.
    QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    otevreno = o->isVisible();
    hx::registr::testing::snimekOkna(o);
    EXPECT_TRUE(texty().isEmpty()) << texty().join(" | ").toStdString();
    // Prepared for the regular close, which does ask about the typed title; No closes without
    // saving.
    odpovedi.odpovedi = {QMessageBox::No};
    klikni(o, "B_Zavrit");
  });
  EXPECT_TRUE(otevreno);
  EXPECT_TRUE(hodnota("select titul from Kartoteka where id = ?", {id}).toString().isEmpty());
}

// The detail is modal and cannot reach the doctors' codebook: the refusal names the doctor, his registrator and
// where it is set.
TEST_F(Detail, ARegistrarTheDoctorDoesNotHaveSaysWhichDoctorAndWhereItIsSet) {
  // Takes away the registrar of the doctor a new patient is offered. It is written back at the end
  // of the test, since other tests rely on this doctor registering as 001.
  sql("update CisLekari set registrator = null where kod_icl = '12345678'");
  TRec_Kartoteka rec;
  const QString nove = rc("855305", 400);
  QStringList zpravy;
  otevri(OperaceNovy, rec, [&](THX_F_REG03 *o) {
    edit(o, "E_Prijmeni")->setText("Nováková");
    edit(o, "E_Jmeno")->setText("Eva");
    edit(o, "E_RodCis")->setText(nove);
    pole<QCheckBox>(o, "CB_Zaregistrovan")->click();
    EXPECT_EQ(edit(o, "E_RegICL")->text(), "12345678");
    klikni(o, "B_Uloz");
    // The second attempt uses a doctor who has a registrar, but a different one. The two saves
    // thus give the two wordings of the refusal, compared below in this order.
    edit(o, "E_RegICL")->setText("87654321");
    klikni(o, "B_Uloz");
    EXPECT_EQ(o->focusWidget(), pole<QWidget>(o, "E_RegICL"));
    // Copied before closing, which can add a question of its own.
    zpravy = texty();
    // Runs just when the environment variable for window pictures is set; the box shown is a copy
    // of the first refusal and has no effect on the stored data.
    if (!qEnvironmentVariableIsEmpty("HX_SNIMEK_OKEN") && !zpravy.isEmpty()) {
      QMessageBox box(QMessageBox::Critical, "Chyba zadaných údajů", zpravy.front(), QMessageBox::Ok, o);
      box.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
      hx::registr::testing::snimekOkna(&box);
    }
    odpovedi.odpovedi = {QMessageBox::No};
    klikni(o, "B_Zavrit");
    // The steps must end with the window closed, otherwise the modal call that opened it would not
    // return.
    if (o->isVisible())
      o->Zavri();
  });
  // Guards the indexing below: with fewer messages the test stops here instead of reading past the
  // end.
  ASSERT_GE(zpravy.size(), 2);
  EXPECT_EQ(zpravy[0], "Zadaný lékař nemůže registrovat pacienty jako zvolený registrátor!\n\nLékař „MUDr. Petr Lékař“ "
                       "(IČL 12345678) nemá v číselníku lékařů vyplněného registrátora, v detailu pacienta je zvolen "
                       "registrátor „001 - Praktický lékař“.\n\nRegistrátora lékaře nastavíte v Číselníky → Lékaři "
                       "(Oprava lékaře, pole „Registrátor:“), nebo zde zvolte jiného registrátora či IČL jiného lékaře.");
  EXPECT_TRUE(zpravy[1].startsWith("Zadaný lékař nemůže registrovat pacienty jako zvolený registrátor!\n\nLékař "
                                   "„MDDr. Zubař“ (IČL 87654321) má v číselníku lékařů registrátora „014 - Zubní lékař“"))
      << zpravy[1].toStdString();
  EXPECT_EQ(pocet("select count(*) from Kartoteka where rodCis = ?", {nove}), 0);
  sql("update CisLekari set registrator = '001' where kod_icl = '12345678'");
}

// Replaces the outside services by functions that note each call in `volani`, so the test can tell
// which checks ran, with which values and in which order.
TEST_F(Detail, TheOnlineAndPrescriptionChecksAskAndTheirNoStopsTheSave) {
  dm->Rec_Param_Kontroly.VZPB2BKontrolaPojisteniPriEditaciPacienta = true;
  dm->Rec_Param_Kontroly.VZPB2BKontrolaStavuSmlouvyZadatele = true;
  dm->Rec_Param_Kontroly.eReceptKontrolaUdajuPacienta = true;
  hx::registr::SluzbyRegistru &s = hx::registr::sluzbyRegistru();
  QStringList volani;
  bool odmitnoutPojisteni = true;
  s.jeKontrolaB2BPovolenaNaPC = [] { return true; };
  s.kontrolaStavuPojisteniB2B = [&](const QString &cp, const QString &poj, const QString &druh, bool otazka, TDateTime den,
                                    const QString &prijmeni, bool &odmitnuto) {
    // The flag is written as a number: in the expected "111 1 1", the first 1 is the kind of
    // insurance and the second says that the service may ask whether to continue.
    volani << QStringLiteral("pojištění %1 %2 %3 %4 %5 %6").arg(cp, poj, druh).arg(otazka).arg(den.toString(), prijmeni);
    odmitnuto = odmitnoutPojisteni;
    // Refusal and confirmation come from one switch, so the later parts of the test can let the
    // insurance pass and reach the checks behind it.
    return !odmitnoutPojisteni;
  };
  hx::ciselniky::sluzbyCiselniku().stavSmlouvyB2B = [&](const QString &icp, const QDate &, hx::ciselniky::TChybaB2B &) {
    volani << "smlouva " + icp;
    hx::ciselniky::TStavSmlouvyB2B stav;
    // With this state the window asks about the contract, and the test answers that question.
    stav.stavVyrizeniPozadavku = "0";
    return std::optional<hx::ciselniky::TStavSmlouvyB2B>(stav);
  };
  s.zkontrolujUdajePacienta_eRp = [&](const TRec_Kartoteka &p, QStringList &zpravy) {
    volani << "eRecept " + p.prijmeni;
    zpravy = {"Ulice - nevyplněný údaj"};
    return false;
  };
  const QString pred = otisk(id);
  const auto uloz = [&](std::function<void(THX_F_REG03 *)> zmena) {
    return oprav([&](THX_F_REG03 *o) {
      zmena(o);
      klikni(o, "B_Uloz");
      // A successful save closes the window itself, so the button is pressed only when the window
      // is still there.
      if (o->isVisible())
        klikni(o, "B_Zavrit");
    });
  };

  EXPECT_FALSE(uloz([](THX_F_REG03 *) {}));
  // A single call: the No to the insurance check ends the save before the prescription check is
  // reached.
  EXPECT_EQ(volani, QStringList{"pojištění " + cislo + " 111 1 1 " + TDateTime::today().toString() + " Zkušební"});

  // The contract's No refuses the save, yet the checks after it still ask: the missing birth number and the
  // e-prescription findings, each answered Yes; the focus goes back to the own doctor's number.
  odmitnoutPojisteni = false;
  volani.clear();
  odpovedi.zpravy.clear();
  // The answers are used in the order of the questions: No to the contract, Yes to the missing
  // birth number, Yes to the prescription findings.
  odpovedi.odpovedi = {QMessageBox::No, QMessageBox::Yes, QMessageBox::Yes};
  QString poSmlouve;
  EXPECT_FALSE(oprav([&](THX_F_REG03 *o) {
    edit(o, "E_OsLekarICL")->setText("11112222");
    edit(o, "E_RodCis")->clear();
    edit(o, "E_CisPojist")->setText(cislo);
    klikni(o, "B_Uloz");
    // Read right after the save, because closing the window would lose the focus it chose.
    poSmlouve = o->focusWidget() ? o->focusWidget()->objectName() : QString();
    EXPECT_TRUE(o->isVisible()) << "the refused save keeps the window";
    odpovedi.odpovedi = {QMessageBox::Yes, QMessageBox::No};
    klikni(o, "B_Zavrit");
  }));
  // The last two calls are compared, so the insurance check that may run before them does not
  // matter here.
  EXPECT_EQ(volani.mid(volani.size() - 2), QStringList({"smlouva 11112222", "eRecept Zkušební"}));
  QStringList titulky;
  for (const hx::ui::Zprava &z : odpovedi.zpravy)
    titulky << z.titulek;
  // Limited to the first three titles, as closing the changed form can add further questions.
  EXPECT_EQ(titulky.mid(0, 3), QStringList({"VZP B2B - Kontrola stavu smlouvy IČP", "Pacient bez rodného čísla",
                                             "eRecept - kontrola identifikačních údajů pacienta"}));
  EXPECT_EQ(poSmlouve, "E_OsLekarICL");
  EXPECT_EQ(otisk(id), pred) << "nothing saved";

  // The e-prescription findings, asked about; No keeps the patient as he was.
  dm->Rec_Param_Kontroly.VZPB2BKontrolaStavuSmlouvyZadatele = false;
  // The insurance service stays on but now confirms, so the prescription findings are the first
  // thing the user is asked about.
  volani.clear();
  odpovedi.zpravy.clear();
  odpovedi.odpovedi = {QMessageBox::No};
  QString fokus;
  EXPECT_FALSE(oprav([&](THX_F_REG03 *o) {
    klikni(o, "B_Uloz");
    fokus = o->focusWidget() ? o->focusWidget()->objectName() : QString();
    klikni(o, "B_Zavrit");
  }));
  EXPECT_EQ(volani.last(), "eRecept Zkušební");
  ASSERT_FALSE(odpovedi.zpravy.empty());
  EXPECT_EQ(odpovedi.zpravy.front().titulek, "eRecept - kontrola identifikačních údajů pacienta");
  EXPECT_TRUE(odpovedi.zpravy.front().text.contains("Ulice - nevyplněný údaj\n\nUvedené chyby"));
  EXPECT_EQ(fokus, "E_Prijmeni") << "the surname comes first in the tab order";
  EXPECT_EQ(otisk(id), pred);
}

// The desk's "no card here" question leads to a correction: the box ticked there gives the patient his card at
// the workplace with the default care.
TEST_F(Detail, APatientWithoutACardTickedInCareGetsHisCardWithTheDefaultCare) {
  // The patient keeps his insurance and registration; just the card is missing, which the unticked
  // box and the disabled care choice must show.
  sql("delete from KartotekaEvidence where pacId = ?", {id});
  TRec_Kartoteka rec;
  rec.id = id;
  const bool ulozeno = otevri(OperaceOprava, rec, [&](THX_F_REG03 *o) {
    auto *vPeci = pole<QCheckBox>(o, "CB_PacientVPeci");
    EXPECT_FALSE(vPeci->isChecked());
    EXPECT_FALSE(pole<QWidget>(o, "RG_Pece")->isEnabled());
    // Nothing but the box is touched, so the care stored below can come only from the default.
    vPeci->click();
    EXPECT_TRUE(pole<QWidget>(o, "RG_Pece")->isEnabled());
    klikni(o, "B_Uloz");
  });
  ASSERT_TRUE(ulozeno) << texty().join(" | ").toStdString();
  EXPECT_EQ(hodnota("select pece from KartotekaEvidence where pacId = ? and pracoviste = 'PRAK'", {id}).toString(), "A");
}

TEST_F(Detail, ACorrectionSavesWhatChangedAndKeepsACardWithoutCareCode) {
  // Makes a card that exists without a care code. The box must follow the existence of the card,
  // not the code, or the correction would treat the patient as having none.
  sql("update KartotekaEvidence set pece = null where pacId = ?", {id});
  TRec_Kartoteka rec;
  rec.id = id;
  const bool ulozeno = otevri(OperaceOprava, rec, [&](THX_F_REG03 *o) {
    EXPECT_EQ(o->windowTitle(), "Identifikační údaje pacienta - oprava");
    EXPECT_TRUE(pole<QCheckBox>(o, "CB_PacientVPeci")->isChecked()) << "the card exists, though without care code";
    EXPECT_TRUE(pole<QCheckBox>(o, "CB_Zaregistrovan")->isChecked());
    // Another insurer from a later day: insurance and the registration that began with it move together.
    pole<TVkDateEdit>(o, "E_PojistenOd")->setDatum(den(1, 7, 2024));
    // Both the insurance and the registration started on 1 January 2010, which is why the
    // registration's date follows the new start.
    EXPECT_EQ(pole<TVkDateEdit>(o, "E_RegDat")->Datum(), den(1, 7, 2024));
    edit(o, "E_KodPoj")->setText("207");
    klikni(o, "B_Uloz");
  });
  ASSERT_TRUE(ulozeno) << texty().join(" | ").toStdString();
  EXPECT_EQ(rec.kodPoj, "207");
  // The old rows are ended, not rewritten: with the new insurer from 1 July 2024 they close on 30
  // June 2024, so the two periods neither overlap nor leave a gap. The registration is split on
  // the same day.
  EXPECT_EQ(radkyPojisteni(id), QStringList({"1.1.2010-30.6.2024 111 " + cislo, "1.7.2024-31.12.9999 207 " + cislo}));
  EXPECT_EQ(radkyRegistrace(id),
            QStringList({"001 1.1.2010-30.6.2024 111 12345678 2", "001 1.7.2024-31.12.9999 207 12345678 0"}));
  // Exactly one card with the old contact shows that the save updated the card and neither
  // replaced nor doubled it.
  EXPECT_EQ(pocet("select count(*) from KartotekaEvidence where pacId = ? and kontakt = 'dcera'", {id}), 1);
}

TEST_F(Detail, ABirthNumberOfAnotherPatientAsksAndAGirlTakesHerSurnameAsBirthSurname) {
  // A girl of seventeen: her birth surname is her surname.
  const QDate sedmnact = QDate::currentDate().addYears(-17);
  // Builds the date part of a girl's birth number, with 50 added to the month: 7 April 2008 gives
  // "085407". The month needs no padding, as 51 to 62 always has two digits. The age is computed
  // from today, so the test does not grow out of date.
  const QString divka = rc(qPrintable(sedmnact.toString("yy") + QString::number(sedmnact.month() + 50) +
                                      sedmnact.toString("dd")));
  TRec_Kartoteka rec;
  otevri(OperaceNovy, rec, [&](THX_F_REG03 *o) {
    edit(o, "E_Prijmeni")->setText("Malá");
    edit(o, "E_RodCis")->setText(divka);
    QFocusEvent vstup(QEvent::FocusIn);
    QApplication::sendEvent(pole<QWidget>(o, "E_Rozeny"), &vstup);
    EXPECT_EQ(edit(o, "E_Rozeny")->text(), "Malá");

    // No to the question leaves the input, and the save refuses the number.
    odpovedi.odpovedi = {QMessageBox::No};
    // Entering the number is enough to bring up the question; no save is needed for it.
    edit(o, "E_RodCis")->setText(cislo);
    ASSERT_FALSE(odpovedi.zpravy.empty());
    EXPECT_EQ(odpovedi.zpravy.back().titulek, "Duplicitní rodné číslo");
    EXPECT_EQ(odpovedi.zpravy.back().text, "Pod uvedeným rodným číslem je v registru zapsán jiný pacient.\n\n"
                                           "Adam Zkušební\n\n\nPřejete si upravit jeho údaje?");
    EXPECT_EQ(odpovedi.zpravy.back().vychozi, QMessageBox::No);
    // Without a first name the save would stop at that check and never get to the duplicate
    // number.
    edit(o, "E_Jmeno")->setText("Eva");
    odpovedi.zpravy.clear();
    pole<QPushButton>(o, "B_Uloz")->click();
    EXPECT_EQ(texty().value(0), "Pacient se zadaným rodným číslem již existuje!");
    // Yes turns the window to correcting the patient found.
    odpovedi.odpovedi = {QMessageBox::Yes};
    // Cleared first because a line edit reports no change when it is given the text it already
    // holds, and the question would not come again.
    edit(o, "E_RodCis")->clear();
    edit(o, "E_RodCis")->setText(cislo);
    // The switch to the other patient loads him anew, so both the operation and the loaded state
    // must be awaited before the fields are read.
    ASSERT_TRUE(QTest::qWaitFor([o] { return o->TypOperace == OperaceOprava && o->JeNacteno(); }));
    EXPECT_EQ(o->windowTitle(), "Identifikační údaje pacienta - oprava");
    EXPECT_EQ(edit(o, "E_Prijmeni")->text(), "Zkušební");
    klikni(o, "B_Zavrit");
  });
}

// Follows one window through three modes and collects its title in each. The save of a correction
// begun from the detail leads back to the detail instead of closing.
TEST_F(Detail, ShowingTurnsToCorrectingAndBackAfterTheSave) {
  TRec_Kartoteka rec;
  rec.id = id;
  QStringList titulky;
  otevri(OperaceDetail, rec, [&](THX_F_REG03 *o) {
    titulky << o->windowTitle();
    EXPECT_TRUE(edit(o, "E_Prijmeni")->isReadOnly());
    EXPECT_FALSE(pole<QPushButton>(o, "B_Uloz")->isVisible());
    klikni(o, "B_Oprava");
    ASSERT_TRUE(QTest::qWaitFor([o] { return o->TypOperace == OperaceOprava && o->JeNacteno(); }));
    titulky << o->windowTitle();
    EXPECT_TRUE(pole<QPushButton>(o, "B_Zpet")->isVisible()) << "Zpět instead of Zavřít";
    edit(o, "E_Titul")->setText("MUDr.");
    klikni(o, "B_Uloz");
    // After the save the window reads the patient again; the title checked below is thus the
    // stored one, not text left in the field.
    ASSERT_TRUE(QTest::qWaitFor([o] { return o->TypOperace == OperaceDetail && o->JeNacteno(); }));
    titulky << o->windowTitle();
    EXPECT_EQ(edit(o, "E_Titul")->text(), "MUDr.");
    klikni(o, "B_Zavrit");
  });
  EXPECT_EQ(titulky, QStringList({"Identifikační údaje pacienta - detail pacienta", "Identifikační údaje pacienta - oprava",
                                  "Identifikační údaje pacienta - detail pacienta"}));
  // The caller's record was filled when the patient was shown, so it must be refreshed by the save
  // as well.
  EXPECT_EQ(rec.titul, "MUDr.") << "the record holds the row as last saved";
  EXPECT_EQ(hodnota("select titul from Kartoteka where id = ?", {id}).toString(), "MUDr.");
}

TEST_F(Detail, BackFromCorrectingAsksBeforeItDropsTypedWork) {
  TRec_Kartoteka rec;
  rec.id = id;
  otevri(OperaceDetail, rec, [&](THX_F_REG03 *o) {
    klikni(o, "B_Oprava");
    ASSERT_TRUE(QTest::qWaitFor([o] { return o->TypOperace == OperaceOprava && o->JeNacteno(); }));
    // Nothing typed: back at once.
    klikni(o, "B_Zpet");
    ASSERT_TRUE(QTest::qWaitFor([o] { return o->TypOperace == OperaceDetail && o->JeNacteno(); }));
    // An untouched correction goes back without a question, so any message recorded up to here
    // would be a fault.
    EXPECT_TRUE(texty().isEmpty());
    klikni(o, "B_Oprava");
    ASSERT_TRUE(QTest::qWaitFor([o] { return o->TypOperace == OperaceOprava && o->JeNacteno(); }));
    edit(o, "E_Titul")->setText("Ing.");
    odpovedi.odpovedi = {QMessageBox::No};
    klikni(o, "B_Zpet");
    EXPECT_EQ(texty().value(0), "Změny identifikačních údajů pacienta nebyly uloženy.\n\nPřejete si okno přesto zavřít?");
    // The operation and the typed text are checked separately, since No must keep the mode and
    // also the input.
    EXPECT_EQ(o->TypOperace, OperaceOprava) << "No keeps the correction";
    EXPECT_EQ(edit(o, "E_Titul")->text(), "Ing.");
    odpovedi.odpovedi = {QMessageBox::Yes};
    klikni(o, "B_Zpet");
    // Yes makes the window load the patient again for showing, and the field then holds the stored
    // empty title.
    ASSERT_TRUE(QTest::qWaitFor([o] { return o->TypOperace == OperaceDetail && o->JeNacteno(); }));
    EXPECT_TRUE(edit(o, "E_Titul")->text().isEmpty()) << "Yes drops the typed title";
    klikni(o, "B_Zavrit");
  });
  EXPECT_TRUE(hodnota("select titul from Kartoteka where id = ?", {id}).toString().isEmpty());
}

TEST_F(Detail, ClosingWithTypedWorkAsksOnce) {
  // The two answers differ in what happens to the window: Cancel keeps it open with the input, No
  // closes it and drops the input.
  for (const QMessageBox::StandardButton odpoved : {QMessageBox::Cancel, QMessageBox::No}) {
    odpovedi.zpravy.clear();
    odpovedi.odpovedi = {odpoved};
    bool otevreno = false;
    oprav([&](THX_F_REG03 *o) {
      // The keys go to whichever widget has the focus, and a window that is not active has none to
      // receive them.
      ASSERT_TRUE(QTest::qWaitForWindowActive(o->window()));
      // A real click and typed keys, not `setText`, so that the form notices the change the way it
      // does with a user.
      QTest::mouseClick(edit(o, "E_Titul"), Qt::LeftButton);
      QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ing."));
      ASSERT_EQ(edit(o, "E_Titul")->text(), "Ing.");
      if (const QString cil = qEnvironmentVariable("HX_SNIMEK_OKEN"); !cil.isEmpty())
        o->window()->grab().save(cil + QStringLiteral("/REG03-oprava.png"));
      klikni(o, "B_Zavrit");
      otevreno = o->isVisible();
      // After Cancel the window is still open and has to be closed a second time, which brings the
      // second question counted below.
      if (otevreno) {
        odpovedi.odpovedi = {QMessageBox::No};
        klikni(o, "B_Zavrit");
      }
    });
    EXPECT_EQ(otevreno, odpoved == QMessageBox::Cancel);
    EXPECT_EQ(odpovedi.zpravy.size(), odpoved == QMessageBox::Cancel ? 2U : 1U) << "one question to each close";
    EXPECT_TRUE(hodnota("select titul from Kartoteka where id = ?", {id}).toString().isEmpty());
  }
}

TEST_F(Detail, ASecondWorkstationGetsTheLockedRowMessage) {
  // A second connection to the same database stands for another workstation; row locks work
  // between connections, not within one.
  QSqlDatabase druha = database().open("druha_stanice");
  {
    // The block limits the life of this transaction, so its lock is released before the second
    // half of the test, where the detail itself must get the row.
    hx::data::Transakce t(druha);
    QSqlRecord r;
    ASSERT_TRUE(hx::data::zamkniRadek(druha, "Kartoteka", "id", id, r));
    // The steps should not run at all. If the window does open, they record the failure and close
    // it, so the test does not hang in the modal window.
    EXPECT_FALSE(oprav([](THX_F_REG03 *o) { ADD_FAILURE() << "the window opened on a locked patient"; o->Zavri(); }));
    EXPECT_EQ(zamceno, QStringList{"Nelze provést požadovanou operaci! Zvolený záznam má pravděpodobně uzamčen jiný uživatel."});
  }
  // While the detail corrects the patient, the other workstation cannot lock him.
  zamceno.clear();
  bool odmitnut = false;
  oprav([&](THX_F_REG03 *o) {
    try {
      hx::data::Transakce t(druha);
      QSqlRecord r;
      hx::data::zamkniRadek(druha, "Kartoteka", "id", id, r);
    } catch (const EHX_Databaze &e) {
      // Checks the kind of the error, since any other database failure would not prove that the
      // row was locked.
      odmitnut = e.jeZamceno();
    }
    klikni(o, "B_Zavrit");
  });
  EXPECT_TRUE(odmitnut);
  // The handle has to be let go before the connection is removed, because Qt complains about a
  // connection still in use.
  druha = QSqlDatabase();
  QSqlDatabase::removeDatabase("druha_stanice");
}

// Opens the history as a second modal window over the detail and changes the current insurer
// there. Afterwards the detail must show the new insurer and hold the patient's row locked as
// before.
TEST_F(Detail, TheInsuranceHistoryFromTheDetailHandsTheInsurerToItsLockedRow) {
  QSqlDatabase druha = database().open("druha_stanice");
  bool zamcenPo = false;
  QString pojistovna;
  TRec_Kartoteka rec;
  rec.id = id;
  otevri(OperaceOprava, rec, [&](THX_F_REG03 *o) {
    // Arranged before the button is clicked, because the click does not return until the history
    // window closes.
    hx::registr::testing::vModalnimOkne<THX_F_HISPOJ01>(
        casovace.get(), HX_F_HISPOJ01, [](auto *) { return true; }, [&](THX_F_HISPOJ01 *h) {
          ASSERT_EQ(h->Radky.size(), 1);
          pole<QAction>(h, "Act_HisPoj_Oprava")->trigger();
          // The old row is ended on 31 December 2023 and saved first, so that the new one from 1
          // January 2024 joins it without a shared day.
          pole<TVkDateEdit>(h, "E_Datu")->setDatum(den(31, 12, 2023));
          pole<QAction>(h, "Act_HisPoj_Ulozit")->trigger();
          pole<QAction>(h, "Act_HisPoj_Novy")->trigger();
          EXPECT_EQ(edit(h, "E_CisPojist")->text().remove('-'), cislo) << "a new row takes the birth number";
          pole<TVkDateEdit>(h, "E_Datz")->setDatum(den(1, 1, 2024));
          edit(h, "E_KodPoj")->setText("207");
          pole<QAction>(h, "Act_HisPoj_Ulozit")->trigger();
          EXPECT_EQ(h->Radky.size(), 2) << texty().join(" | ").toStdString();
          pole<QAction>(h, "Act_HisPoj_Zavrit")->trigger();
        });
    klikni(o, "B_HistoriePoj");
    // Read after the history has closed, without reopening the detail, so it shows whether the
    // detail took over the change by itself.
    pojistovna = edit(o, "E_KodPoj")->text();
    // The other connection tries to lock the patient while the detail is still open; a refusal
    // proves that the detail holds him.
    try {
      hx::data::Transakce t(druha);
      QSqlRecord r;
      hx::data::zamkniRadek(druha, "Kartoteka", "id", id, r);
    } catch (const EHX_Databaze &e) {
      zamcenPo = e.jeZamceno();
    }
    klikni(o, "B_Zavrit");
  });
  EXPECT_EQ(pojistovna, "207") << "the detail shows the new current insurance";
  EXPECT_EQ(hodnota("select kodPoj from Kartoteka where id = ?", {id}).toString(), "207");
  EXPECT_TRUE(zamcenPo) << "the detail holds the patient's row again";
  druha = QSqlDatabase();
  QSqlDatabase::removeDatabase("druha_stanice");
}

} // namespace

TEST_F(Detail, TheDetailWithItsCodebooksFitsA1366By768ScreenWithoutScrolling) {
  TRec_Kartoteka rec;
  rec.id = id;
  otevri(OperaceDetail, rec, [&](THX_F_REG03 *o) {
    // The test screen may be smaller, and then the contents move into a scrolled area; what they ask is the same.
    auto *obsah = o->findChild<QWidget *>(QStringLiteral("HX_F_REG03_Obsah"));
    // The contents are measured where they have their own area, else the window itself. It is the
    // least size they need that counts, not the size they happen to have on the test screen.
    const QSize potreba = obsah ? obsah->minimumSizeHint() : o->minimumSizeHint();
    // Some room is kept back from the full screen, so the contents may take at most 1350 by 728.
    EXPECT_LE(potreba.width(), 1366 - 16) << "the card beside the addresses";
    EXPECT_LE(potreba.height(), 768 - 40);
    klikni(o, "B_Zavrit");
  });
}
