// Care requesters: their codes and overlaps, the name search anywhere in the name, a closed requester entered
// again, the commission switches, the insurer's contract check from the list and on save, and the
// commission group renamed with its requesters.
#include "codebooks/practice/HX_U_ZAD01.h"
#include "codebooks/practice/kontroly.h"
#include "codebooks/practice/sluzby_ciselniku.h"
#include "codebooks/practice/vybery_ciselniku.h"

#include "ciselnik_fixture.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>

namespace {

using namespace hx::ciselniky;
using hx::ciselniky::testing::poOtevreni;

TDateTime den(int d, int m, int r) { return TDateTime::fromDate(r, m, d); }

// Starts each test without care requesters and stands in for the insurer: the contract check goes
// through a replaceable function in the shared services, so a test decides the answer and counts
// the questions.
class Zadatele : public hx::ciselniky::testing::CiselnikSuite {
protected:
  void SetUp() override {
    CiselnikSuite::SetUp();
    sql("delete from CisZadatele");
  }
  // The services outlive the test, while the function put there by odpovidej holds a pointer to
  // this fixture. It is taken out before the fixture goes.
  void TearDown() override {
    sluzbyCiselniku().stavSmlouvyB2B = nullptr;
    CiselnikSuite::TearDown();
  }
  // An empty string is stored as NULL through nullif, so a requester can be made with just a code
  // or just a symbol.
  static void zadatel(const char *icl, const char *var, const char *naz, const char *od = "2020-01-01",
                      const char *do_ = "9999-12-31") {
    sql("insert into CisZadatele (kod_icl, kod_var, naz, datz, datu) values (nullif(?, ''), nullif(?, ''), ?, ?, ?)",
        {icl, var, naz, od, do_});
  }
  THX_F_ZAD01 *seznam() {
    Vytvor_HX_F_ZAD01();
    HX_F_ZAD01->ZobrazCiselnik();
    return HX_F_ZAD01;
  }
  /// The insurer's service answering every question with the state.
  int odpovidej(const QString &stav, const QString &odbornost = QStringLiteral("001")) {
    dotazy = 0;
    // State and specialty are captured by value, since the function is called long after odpovidej
    // has returned. The error argument stays untouched: this insurer always answers.
    sluzbyCiselniku().stavSmlouvyB2B = [this, stav, odbornost](const QString &, const QDate &, TChybaB2B &) {
      ++dotazy;
      TStavSmlouvyB2B s;
      s.stavVyrizeniPozadavku = stav;
      s.odbornost = odbornost;
      return std::optional<TStavSmlouvyB2B>(s);
    };
    return 0;
  }
  int dotazy = 0;
};

TEST_F(Zadatele, CodesAndSymbolsOverlapOnlyAmongTheirKind) {
  zadatel("", "100", "Jen symbol");
  zadatel("12345678", "200", "Lékař");
  // Builds a record that is correct apart from the codes, with id 0 as for a new one, so each
  // expectation below depends on the codes alone.
  const auto r = [](const char *icl, const char *var, const char *icp = "") {
    TRec_CisZad z;
    z.kod_icl = icl;
    z.kod_var = var;
    z.icpZad = icp;
    z.naz = "Nový";
    z.datz = den(1, 1, 2024);
    z.datu = TDateTime::openEnd();
    return z;
  };
  // Symbols are compared only between requesters without an IČL/IČP. Symbol 100 clashes with the
  // stored row that has nothing else, while 200 belongs to a row with a code and may be used
  // again.
  EXPECT_EQ(KontrolaZadatele(db(), r("", "100")).text, "Zadaný var. sym. žadatele péče již existuje!");
  EXPECT_TRUE(KontrolaZadatele(db(), r("87654321", "100")).ok()) << "a requester with an IČL/IČP is not compared";
  EXPECT_TRUE(KontrolaZadatele(db(), r("", "200")).ok()) << "the symbol of a requester with an IČL/IČP is no conflict";
  // Seven digits are refused, where the codes accepted here have eight.
  EXPECT_EQ(KontrolaZadatele(db(), r("1234567", "")).text, "Chybně vyplněné IČL/IČP žadatele péče!");
  EXPECT_EQ(KontrolaZadatele(db(), r("", "")).text, "IČL/IČP nebo Var. sym. žadatele péče musí být vyplněn!");
  EXPECT_EQ(KontrolaZadatele(db(), r("", "300", "1234567")).text, "Chybně vyplněné IČP oprávněného žadatele péče!");
  EXPECT_EQ(KontrolaZadatele(db(), r("12345678", "")).text, "Zadaný kód IČL/IČP žadatele péče již existuje!");

  // The date of the check is passed in, so the border can be tested exactly: for a validity from 2
  // January 2030 the contract is not checked on the 1st and is checked on the 2nd. The requester's
  // own switch turns the check off even then.
  TRec_CisZad z = r("11111111", "");
  z.datz = den(2, 1, 2030);
  EXPECT_FALSE(KontrolovatSmlouvuZadatele(z, true, QDate(2030, 1, 1))) << "valid from tomorrow: no check";
  EXPECT_TRUE(KontrolovatSmlouvuZadatele(z, true, QDate(2030, 1, 2)));
  z.nekontrolovat_VZP_B2B = true;
  EXPECT_FALSE(KontrolovatSmlouvuZadatele(z, true, QDate(2030, 1, 2)));
}

TEST_F(Zadatele, NamesAreFoundAnywhereAndAClosedRequesterIsEnteredAgain) {
  zadatel("12345678", "", "MUDr. Jan Novák", "2020-01-01", "2022-12-31");
  zadatel("12399999", "", "Poliklinika Sever");
  THX_F_ZAD01 *s = seznam();
  hx::ciselniky::testing::pis(s->E_Vyber, "novák");
  EXPECT_EQ(s->Radky().pocet(), 0) << "the closed row is outside today's validity";
  // Changing the filter object alone does not reread the list; clearing and typing the name again
  // runs the search with all validities. The search is not bound to the beginning, as the name
  // starts with a title and a first name.
  s->HX_F_ZAD01_Filtr->TypPlatnosti = 1;
  s->E_Vyber->clear();
  hx::ciselniky::testing::pis(s->E_Vyber, "novák");
  ASSERT_EQ(s->Radky().pocet(), 1);
  s->E_Vyber->clear();
  QTest::keyClicks(s->E_Vyber, "123");
  // Digits search the code from its beginning, and 123 begins both 12345678 and 12399999.
  EXPECT_EQ(s->Radky().pocet(), 2);

  s->E_Vyber->clear();
  s->Obnov(hodnota("select id from CisZadatele where kod_icl = '12345678'"));
  // A new entry made while standing on a closed requester starts as its copy. The first save still
  // has the old validity and overlaps the original, so it is refused. From 1 January 2023 it
  // follows the end on 31 December 2022 without a shared day and is saved as a second row.
  poOtevreni<THX_F_ZAD03>(HX_F_ZAD03, [](THX_F_ZAD03 *d) {
    EXPECT_EQ(d->E_Kod->text(), "12345678");
    EXPECT_EQ(d->E_PlatnostDo->Datum(), den(31, 12, 2022)) << "the copy keeps the closed row's validity";
    d->Act_Ulozit->trigger();
    d->E_PlatnostOd->setDatum(den(1, 1, 2023));
    d->E_PlatnostDo->setDatum(TDateTime::openEnd());
    d->Act_Ulozit->trigger();
  });
  s->Act_Novy->trigger();
  EXPECT_EQ(texty("Chyba zadaných údajů"), QStringList({"Zadaný kód IČL/IČP žadatele péče již existuje!"}));
  EXPECT_EQ(hodnota("select count(*) from CisZadatele where kod_icl = '12345678'").toInt(), 2);
}

TEST_F(Zadatele, CommissionIsOfferedBySymbolAndElectronicMailIsRequired) {
  THX_F_ZAD01 *s = seznam();
  poOtevreni<THX_F_ZAD03>(HX_F_ZAD03, [](THX_F_ZAD03 *d) {
    EXPECT_FALSE(d->CB_Provize->isEnabled());
    // The commission depends on the symbol: filling it enables the switch, and the switch in turn
    // opens the group and the account. Clearing the symbol locks them but erases nothing, so the
    // account typed before it is still saved at the end.
    d->E_Var->setText("123");
    ASSERT_TRUE(d->CB_Provize->isEnabled());
    d->CB_Provize->click();
    EXPECT_TRUE(d->CB_ProvizeTab->isEnabled());
    EXPECT_FALSE(d->E_BUcet->isReadOnly());
    d->E_BUcet->setText("123/0100");
    d->E_Var->clear();
    EXPECT_FALSE(d->CB_Provize->isEnabled());
    EXPECT_TRUE(d->CB_Provize->isChecked()) << "disabled, it keeps its state";
    EXPECT_TRUE(d->E_BUcet->isReadOnly());
    d->E_Var->setText("123");
    d->E_Naz->setText("Symbol");
    d->CB_ElKom->click();
    EXPECT_TRUE(d->E_KomEmail->isEnabled());
    // Refused, because electronic communication was just switched on and its e-mail is still
    // empty. The next save succeeds, so exactly one message is expected.
    d->Act_Ulozit->trigger();
    d->E_KomEmail->setText("lab@example.org");
    d->Act_Ulozit->trigger();
  });
  s->Act_Novy->trigger();
  EXPECT_EQ(texty("Chyba zadaných údajů"), QStringList({"E-mail pro elektronickou komunikaci musí být vyplněn!"}));
  EXPECT_EQ(hodnota("select b_ucet from CisZadatele where kod_var = '123'").toString(), "123/0100");
}

TEST_F(Zadatele, TheSaveAsksTheInsurerWhenTheWorkplaceWantsIt) {
  dm.Rec_Param_Kontroly.VZPB2BKontrolaStavuSmlouvyZadatele = true;
  odpovidej("0");
  THX_F_ZAD01 *s = seznam();
  // State 0 makes the insurer report the code as not found, and the user decides. No comes first
  // and saves nothing, so the code is still free for the second round; in the opposite order the
  // second entry would overlap the saved one.
  for (const QMessageBox::StandardButton o : {QMessageBox::No, QMessageBox::Yes}) {
    zpravy.clear();
    odpovedi = {o};
    bool otevreno = false;
    poOtevreni<THX_F_ZAD03>(HX_F_ZAD03, [&otevreno](THX_F_ZAD03 *d) {
      d->E_Kod->setText("12345678");
      d->E_Naz->setText("Nový žadatel");
      d->Act_Ulozit->trigger();
      // After No the dialog stays open and has to be closed here, or Act_Novy would not return.
      // After Yes it is already closed by the save.
      otevreno = d->isVisible();
      if (otevreno)
        d->Act_Zavrit->trigger();
    });
    s->Act_Novy->trigger();
    ASSERT_EQ(texty("VZP B2B - Kontrola stavu smlouvy IČP").size(), 1);
    EXPECT_TRUE(texty("VZP B2B - Kontrola stavu smlouvy IČP").first().startsWith("IČP nenalezeno v evidenci.\n\nIČP: 12345678"));
    EXPECT_TRUE(texty("VZP B2B - Kontrola stavu smlouvy IČP").first().endsWith("\n\nPokračovat?"));
    EXPECT_EQ(otevreno, o == QMessageBox::No);
  }
  EXPECT_EQ(hodnota("select count(*) from CisZadatele").toInt(), 1);
  // One question to the insurer for each save, whichever way the user answered.
  EXPECT_EQ(dotazy, 2);
}

TEST_F(Zadatele, TheListChecksTheContractOfTheCurrentRequester) {
  zadatel("12345678", "", "Lékař");
  // Matches the specialty that odpovidej gives by default, so the first check finds full
  // agreement. The second answer brings 002, and that difference alone turns the result into a
  // message, although the state is still 1.
  sql("update CisZadatele set kod_odb = '001'");
  THX_F_ZAD01 *s = seznam();
  odpovidej("1");
  s->Act_CisZad_KontrolaStavuSmlouvy->trigger();
  EXPECT_EQ(texty("VZP B2B - Kontrola stavu smlouvy s VZP"), QStringList({"Kontrola stavu smlouvy s VZP - OK."}));
  odpovidej("1", "002");
  s->Act_CisZad_KontrolaStavuSmlouvy->trigger();
  ASSERT_EQ(texty("VZP B2B - Kontrola stavu smlouvy IČP").size(), 1);
  EXPECT_TRUE(texty("VZP B2B - Kontrola stavu smlouvy IČP").first().endsWith("Registr smluv VZP uvádí odbornost: 002"));
  sluzbyCiselniku().stavSmlouvyB2B = nullptr;
  s->Act_CisZad_KontrolaStavuSmlouvy->trigger();
  EXPECT_EQ(texty("VZP B2B - Kontrola stavu smlouvy"),
            QStringList({"Během kontroly stavu smlouvy došlo k chybě, kontrola nebyla provedena."}))
      << "without the insurer's client the check is not made";
}

TEST_F(Zadatele, APickStartsSearchedOnTheEditsDigits) {
  zadatel("12345678", "", "První");
  zadatel("12399999", "", "Druhý");
  zadatel("99999999", "", "Jiný");
  TVkComboEdit edit;
  // The spaces are trimmed and 1234 becomes the search of the picker. It fits only 12345678, so
  // the list opens with one row and Return takes it into the edit, replacing the incomplete code.
  edit.setText(" 1234 ");
  poOtevreni<THX_F_ZAD01>(HX_F_ZAD01, [](THX_F_ZAD01 *v) {
    EXPECT_EQ(v->E_Vyber->text(), "12345678") << "completed to the first IČL/IČP found";
    EXPECT_EQ(v->Radky().pocet(), 1);
    QTest::keyClick(v->G_Ciselnik, Qt::Key_Return);
  });
  EXPECT_TRUE(VyberKodCisZad_ComboEdit(&edit));
  EXPECT_EQ(edit.text(), "12345678");
}

TEST_F(Zadatele, ARenamedCommissionGroupTakesItsRequestersAndStepsAlong) {
  sql("delete from CisProvize");
  sql("insert into CisProvize (kod, nazev) values ('P1', 'Provize')");
  sql("insert into CisProvizniStupne (kod, castkaOd, castkaDo, procenta) values ('P1', 0, 1000, 12.5)");
  zadatel("12345678", "", "Lékař");
  sql("update CisZadatele set provize = 1, pro_tab = 'P1'");
  // Just the group is renamed and no application code runs before the checks, so it is the
  // database itself that carries the new code to the requester and to the commission steps.
  sql("update CisProvize set kod = 'P2'");
  EXPECT_EQ(hodnota("select pro_tab from CisZadatele").toString(), "P2");
  EXPECT_EQ(hodnota("select kod from CisProvizniStupne").toString(), "P2");
  EXPECT_DOUBLE_EQ(hodnota("select procenta from CisProvizniStupne").toDouble(), 12.5) << "10 % and more are kept";
}

} // namespace
