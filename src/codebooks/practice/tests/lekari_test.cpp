// The doctors codebook: the sixteen checks of a row in their order, gap-free coverage by the codebooks a row
// names, a new doctor as a copy of the selected one, the registrator and the capitation workload.
#include "codebooks/practice/HX_U_LEK01.h"
#include "codebooks/practice/kontroly.h"

#include "ciselnik_fixture.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/tests/ui_fixture.h"

#include <QtWidgets/QLabel>

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolTip>

namespace {

using namespace hx::ciselniky;
using hx::ciselniky::testing::pis;
using hx::ciselniky::testing::poOtevreni;

// Arguments come as day, month, year and go to fromDate year first, so den(31, 12, 2019) is
// 2019-12-31. With small numbers a swapped day and month would still give a real date and shift a
// case unnoticed.
TDateTime den(int d, int m, int r) { return TDateTime::fromDate(r, m, d); }

// The reference rows are inserted once for the whole suite, not before each test. The tests lean
// on them by value: codes such as 100, 001 or PRAK in the cases must stay in step with the inserts
// below.
class Lekari : public hx::ciselniky::testing::CiselnikSuite {
protected:
  static void SetUpTestSuite() {
    CiselnikSuite::SetUpTestSuite();
    // Centre 100 has two periods that meet, 2023-12-31 and 2024-01-01, so together they cover a
    // doctor valid from 2023 to 2025. Centre 200 resumes on 2024-01-02, and that single uncovered
    // day is what makes the same doctor's check fail.
    sql("insert into CisStrediska (kod, datz, datu, naz) values ('100', '2020-01-01', '2023-12-31', 'Staré'), "
        "('100', '2024-01-01', '9999-12-31', 'Nové'), ('200', '2020-01-01', '2023-12-31', 'Přerušené'), "
        "('200', '2024-01-02', '9999-12-31', 'Přerušené')");
    sql("insert into CisVZP_Odbornosti (kod, datz, datu, naz) values ('001', '2000-01-01', '9999-12-31', 'Praktik')");
    sql("insert into CisVZP_Doprava (kod, datz, datu, naz) values ('01', '2000-01-01', '9999-12-31', 'Sanitka')");
    sql("insert into CisPomocneSymboly (kod, datz, datu, naz) values ('5', '2000-01-01', '9999-12-31', 'Pět')");
    sql("insert into CisPracoviste (kod, naz) values ('PRAK', 'Praktik')");
    sql("insert into CisOrdinace (id, kod, nazev) values (gen_random_uuid(), 'O1', 'Ordinace')");
    sql("delete from CisRegistratori"); // the suite's own in place of those of a new database
    // The order matters to the dialog test, which picks a registrator by its position in the combo
    // box: index 1 is code 2.
    sql("insert into CisRegistratori (kod, hodnota) values ('1', 'Praktický lékař'), ('2', 'Pediatr')");
    // A facility is a row whose kod_icl equals its kod_icz. This one gives pracoviste() the IČZ it
    // needs from 2020 on, and it is also the row that the dialog tests copy and edit.
    sql("insert into CisLekari (kod_icl, kod_icz, datz, datu, naz) values "
        "('11111111', '11111111', '2020-01-01', '9999-12-31', 'Zařízení')");
  }
  // A row that passes every check. Its period crosses the change of centre 100 at the end of 2023,
  // so acceptance depends on joining two codebook rows. Each case then spoils or changes as little
  // as it can.
  static TRec_CisLek pracoviste() {
    TRec_CisLek r;
    r.kod_icl = "22222222";
    r.kod_icz = "11111111";
    r.datz = den(1, 1, 2023);
    r.datu = den(31, 12, 2025);
    r.naz = "MUDr. Nováková";
    r.kod_var = "100";
    r.kod_odb = "001";
    return r;
  }
};

TEST_F(Lekari, ChecksRunInTheirOrderWithTheirMessages) {
  // One case: what to change in a valid row, and the message and field expected. Two empty strings
  // mean that the row is accepted.
  struct Pripad {
    const char *popis;
    std::function<void(TRec_CisLek &)> zmena;
    const char *chyba;
    const char *pole;
  } pripady[] = {
      {"in order", [](TRec_CisLek &) {}, "", ""},
      {"empty code", [](TRec_CisLek &r) { r.kod_icl.clear(); }, "Kód lékaře/pracoviště musí být vyplněn!", "E_Kod"},
      {"seven digits", [](TRec_CisLek &r) { r.kod_icl = "2222222"; }, "Chybně vyplněný kód lékaře/pracoviště!", "E_Kod"},
      {"reversed", [](TRec_CisLek &r) { r.datu = den(1, 1, 2020); }, "Chybně zadané období platnosti!", "E_PlatnostOd"},
      {"overlap", [](TRec_CisLek &r) { r.kod_icl = "11111111"; }, "Zadaný kód IČL/IČP již existuje!", "E_Kod"},
      {"no IČZ", [](TRec_CisLek &r) { r.kod_icz.clear(); }, "Kód IČZ musí být vyplněn!", "E_ICZ"},
      {"before the facility", [](TRec_CisLek &r) { r.datz = den(31, 12, 2019); },
       "Zadaný kód IČZ neexistuje, nebo nepokrývá rozsah zadané platnosti!\n\nNejprve založte řádek zdravotnického "
       "zařízení: nový lékař s IČL/IČP i IČZ 11111111, platný po celé zadané období.", "E_ICZ"},
      {"no name", [](TRec_CisLek &r) { r.naz.clear(); }, "Jméno lékaře/název pracoviště musí být vyplněn!", "E_Naz"},
      {"no centre", [](TRec_CisLek &r) { r.kod_var.clear(); }, "Kód střediska musí být vyplněn!", "E_Stredisko"},
      {"centre with a gap", [](TRec_CisLek &r) { r.kod_var = "200"; },
       "Zadaný kód střediska neexistuje, nebo nepokrývá rozsah zadané platnosti!", "E_Stredisko"},
      {"no specialty", [](TRec_CisLek &r) { r.kod_odb.clear(); }, "Kód odbornosti musí být vyplněn!", "E_Odbornost"},
      {"unknown specialty", [](TRec_CisLek &r) { r.kod_odb = "999"; },
       "Zadaný kód odbornosti neexistuje, nebo nepokrývá rozsah zadané platnosti!", "E_Odbornost"},
      {"unknown workplace", [](TRec_CisLek &r) { r.pracoviste = "XX"; }, "Zadaný kód pracoviště neexistuje!", "E_Pracoviste"},
      {"unknown surgery", [](TRec_CisLek &r) { r.ordinace = "XX"; }, "Zadaný kód ordinace neexistuje!", "E_Ordinace"},
      {"unknown symbol", [](TRec_CisLek &r) { r.psymbol = "9"; }, "Zadaný kód pomocného symbolu neexistuje!", "E_PSymbol"},
      {"no workload", [](TRec_CisLek &r) { r.kapitace = true; }, "Úvazek musí být vyplněn!", "E_Uvazek"},
      {"unknown transport", [](TRec_CisLek &r) { r.vychoziKodDop = "99"; },
       "Zadaný kód dopravy neexistuje, nebo nepokrývá rozsah zadané platnosti!", "E_VychoziKodDop"},
      {"known references", [](TRec_CisLek &r) {
         // Each code matches a row inserted by SetUpTestSuite, and a workload of 0.5 goes with the
         // capitation, so all optional fields are filled and still pass.
         r.pracoviste = "PRAK";
         r.ordinace = "O1";
         r.psymbol = "5";
         r.vychoziKodDop = "01";
         r.kapitace = true;
         r.uvazek = 0.5;
       }, "", ""},
      {"a facility needs neither centre nor specialty", [](TRec_CisLek &r) {
         // Equal codes make the row itself a facility. No stored row has 33333333, yet the check
         // asks for no existing IČZ, centre or specialty.
         r.kod_icl = r.kod_icz = "33333333";
         r.kod_var.clear();
         r.kod_odb.clear();
       }, "", ""},
      {"a facility's centre is still checked", [](TRec_CisLek &r) {
         // A facility may leave the centre empty, but one that is given must still cover the
         // period, and 200 misses 2024-01-01.
         r.kod_icl = r.kod_icz = "33333333";
         r.kod_var = "200";
       }, "Zadaný kód střediska neexistuje, nebo nepokrývá rozsah zadané platnosti!", "E_Stredisko"},
  };
  for (const Pripad &p : pripady) {
    // Each case starts from a fresh valid row, so changes do not add up and the order of the table
    // has no effect.
    TRec_CisLek r = pracoviste();
    p.zmena(r);
    // One error comes back, so a row with two faults shows which check runs first. In "before the
    // facility" the start 2019-12-31 precedes both the facility and centre 100, which begin on
    // 2020-01-01, and the IČZ message is the one expected.
    const ChybaZadani c = KontrolaLekare(db(), r);
    EXPECT_EQ(c.text, QString::fromUtf8(p.chyba)) << p.popis;
    EXPECT_EQ(c.pole, QString::fromLatin1(p.pole)) << p.popis;
  }
}

TEST_F(Lekari, NewDoctorStartsAsACopyAndTheRegistratorAndWorkloadAreStored) {
  THX_F_LEK01 *s = nullptr;
  // The form is reached through the global HX_F_LEK01, so the pointer is read after this call.
  Vytvor_HX_F_LEK01();
  s = HX_F_LEK01;
  s->ZobrazCiselnik();
  ASSERT_EQ(s->Radky().pocet(), 1);
  bool kopie = false;
  // The steps are registered first and run once Act_Novy opens the dialog further down. They
  // report through kopie, which shows after the trigger that they ran and what they found.
  poOtevreni<THX_F_LEK03>(HX_F_LEK03, [&kopie](THX_F_LEK03 *d) {
    EXPECT_GE(d->height(), d->sizeHint().height()) << "a dialog never sized opens at its content's size";
    kopie = d->E_Kod->text() == "11111111" && d->E_Naz->text() == "Zařízení" && d->E_PlatnostOd->Datum() == TDateTime::today() &&
            d->E_PlatnostDo->Datum().isOpenEnd();
    // The validity the copy does not take is told beside its dates.
    EXPECT_TRUE(d->L_PlatnostKopie->isVisible());
    EXPECT_EQ(d->L_PlatnostKopie->text(),
              QString::fromUtf8("Kopie lékaře 11111111, platného od 1.1.2020 do 31.12.9999: platnost nového lékaře začíná dnes."));
    // A picture is written when the variable names a folder; otherwise this step does nothing.
    if (const QString cil = qEnvironmentVariable("HX_SNIMEK_OKEN"); !cil.isEmpty())
      d->window()->grab().save(cil + QStringLiteral("/LEK03-kopie.png"));
    // The copy starts today under code 11111111, whose stored row has no end, so this save is
    // refused. The dialog stays open and the steps go on with it.
    d->Act_Ulozit->trigger();
    // Unchanged, the copy overlaps the selected row.
    d->E_Kod->setText("44444444");
    // The copied facility has neither centre nor specialty. Once the code differs from the IČZ the
    // row is a doctor, and both become required.
    d->E_Stredisko->setText("100");
    d->E_Odbornost->setText("001");
    d->E_Naz->setText("MUDr. Nováková");
    // Delete must empty the choice, index -1. The registrator is then chosen again so that the
    // final save has one to store.
    d->CB_Registrator->setCurrentIndex(1);
    QTest::keyClick(d->CB_Registrator, Qt::Key_Delete);
    EXPECT_EQ(d->CB_Registrator->currentIndex(), -1);
    d->CB_Registrator->setCurrentIndex(1);
    EXPECT_FALSE(d->E_Uvazek->isEnabled());
    d->CB_Kapitace->setChecked(true);
    EXPECT_TRUE(d->E_Uvazek->isEnabled());
    d->E_Uvazek->setValue(0.75);
    // The workload 0.75 is already entered when capitation is switched off. The save must drop it,
    // which the null in the stored row confirms.
    d->CB_Kapitace->setChecked(false);
    d->Act_Ulozit->trigger();
  });
  s->Act_Novy->trigger();
  EXPECT_TRUE(kopie);
  // Exactly one message: the first save was refused and the second passed without another.
  EXPECT_EQ(texty("Chyba zadaných údajů"), QStringList({"Zadaný kód IČL/IČP již existuje!"}));
  QSqlRecord r;
  ASSERT_TRUE(hx::data::prvniRadek(db(), "select registrator, uvazek, kapitace from CisLekari where kod_icl = '44444444'", {}, r));
  EXPECT_EQ(r.value(0).toString(), "2");
  EXPECT_TRUE(r.value(1).isNull()) << "no workload without capitation";
  // After the save the list stands on the new row, not on the one it was copied from.
  EXPECT_EQ(s->AktualniRadek().value("kod_icl").toString(), "44444444");
}

// The copy is the codebook's own way of a new doctor; the IČL/IČP it copies is what the user types over first.
TEST_F(Lekari, TheCopiedCodeOfANewDoctorIsReplacedByWhatIsTypedAndAFullFieldSaysSo) {
  Vytvor_HX_F_LEK01();
  THX_F_LEK01 *s = HX_F_LEK01;
  s->ZobrazCiselnik();
  QString kod, plne, poPlnem, fokus;
  poOtevreni<THX_F_LEK03>(HX_F_LEK03, [&](THX_F_LEK03 *d) {
    fokus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    hx::ui::testing::snimekOkna(d);
    // The keys go to whatever has the focus, as a user's would. The field already holds eight
    // characters, so the typing fits because it replaces the copied code.
    QTest::keyClicks(QApplication::focusWidget(), "44444444");
    kod = d->E_Kod->text();
    hx::ui::testing::snimekOkna(d);
    // A ninth character has no room: the text must stay as it was and a tooltip must say why.
    QTest::keyClicks(d->E_Kod, "5");
    poPlnem = d->E_Kod->text();
    plne = QToolTip::text();
    d->B_Zavrit->click();
  });
  // The answer is queued before the trigger because the question about unsaved changes comes up
  // while the dialog is closing inside it.
  odpovedi = {QMessageBox::No};
  s->Act_Novy->trigger();
  ASSERT_NE(HX_F_LEK01, nullptr);
  EXPECT_EQ(fokus, "E_Kod");
  EXPECT_EQ(kod, "44444444") << "typed over the copied 11111111";
  EXPECT_EQ(poPlnem, "44444444");
  EXPECT_EQ(plne, QString::fromUtf8("Pole je plné (nejvýše 8 znaků), další znak se do něj nevejde. Označte text, který má "
                                    "psaní nahradit."));
}

TEST_F(Lekari, ClosingAfterATypedChangeAsksAlsoWhenASaveWasRefused) {
  Vytvor_HX_F_LEK01();
  THX_F_LEK01 *s = HX_F_LEK01;
  s->ZobrazCiselnik();
  const QString otazka = QStringLiteral("Ve formuláři jsou neuložené změny.\n\nPřejete si je před zavřením uložit?");
  QStringList kroky;
  poOtevreni<THX_F_LEK03>(HX_F_LEK03, [&](THX_F_LEK03 *d) {
    pis(d->E_Naz, QStringLiteral(" ml."));
    // Each closing attempt gets its answer beforehand. Cancel keeps the dialog open, so the next
    // steps can go on in it.
    odpovedi = {QMessageBox::Cancel};
    d->Act_Zavrit->trigger();
    kroky << (d->isVisible() ? "typed: asked and stayed" : "typed: closed");
    // An empty IČZ makes the save fail. The refused save must not mark the changes as stored, or
    // the next close would ask nothing.
    d->E_ICZ->clear();
    d->Act_Ulozit->trigger(); // refused: "Kód IČZ musí být vyplněn!"
    odpovedi = {QMessageBox::Cancel};
    d->Act_Zavrit->trigger();
    kroky << (d->isVisible() ? "refused: asked and stayed" : "refused: closed");
    odpovedi = {QMessageBox::No};
    d->B_Zavrit->click();
  });
  s->Act_Oprava->trigger();
  EXPECT_EQ(kroky, (QStringList{"typed: asked and stayed", "refused: asked and stayed"}));
  // Three questions: two answered Cancel through Act_Zavrit and one answered No through B_Zavrit,
  // so the action and the button both ask.
  EXPECT_EQ(std::count_if(zpravy.begin(), zpravy.end(), [&](const auto &z) { return z.text == otazka; }), 3);
  EXPECT_EQ(hodnota("select naz from CisLekari where kod_icl = '11111111'").toString(), "Zařízení");
}

} // namespace
