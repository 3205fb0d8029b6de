// The windows of the contract codebooks, driven by their control names: opened from the main menu's entry,
// their sorts, selections and row limit, the detail's start values and saves, and their deletions.
#include "codebooks/prices/HX_U_OFR01.h"
#include "codebooks/prices/HX_U_SAZDOP01.h"
#include "codebooks/prices/HX_U_SML01.h"
#include "codebooks/prices/HX_U_SMLVYK01.h"
#include "codebooks/prices/sluzby_cen.h"

#include "ceny_fixture.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

namespace {

using namespace hx::ceny;
using hx::ceny::testing::den;
using hx::ciselniky::testing::poOtevreni;

// Drives the list windows of contract codes, transport rates, frequency limits and procedure
// values, together with their selection and detail windows, and compares the listed rows, the
// messages and the stored tables. A list is opened by name from the window catalogue. Work inside
// a selection or detail window is handed to poOtevreni as a function, which has to happen before
// the action that opens that window is triggered. These functions close a detail that a save has
// left open, so nothing stays in the way of the checks that follow. The chosen selection stays
// with the list and also applies to rows saved later in the same test.
class SmlouvyOkna : public hx::ceny::testing::CenySuite {
protected:
  // The services are shared by the whole program. Putting back a default object keeps a chooser
  // installed by one test from answering in the next.
  void TearDown() override {
    sluzbyCen() = SluzbyCen{};
    CenySuite::TearDown();
  }
  // The window pointer comes in by reference because opening the window is what sets it; a copy
  // taken at the call would still hold the old value.
  template <class Okno> static Okno *otevri(const char *nazev, Okno *&okno) {
    hx::session::KatalogOken::instance().najdi(QString::fromLatin1(nazev))->otevri({});
    return okno;
  }
  // Gives one column in the order of the list, so a single comparison covers both which rows are
  // shown and how they are sorted. A NULL comes out as an empty text.
  static QStringList sloupec(const hx::ciselniky::TSeznamCiselniku *s, const char *pole) {
    QStringList out;
    for (int i = 0; i < s->Radky().pocet(); ++i)
      out << s->Radky().hodnota(i, QString::fromLatin1(pole)).toString();
    return out;
  }
};

TEST_F(SmlouvyOkna, ContractCodesSortSelectAndStartNewRowsFromTheCurrentOne) {
  // The transport row has no centre and the procedure row has one, so the two sorts give opposite
  // orders. The kind XXX is there to be left out.
  sql("insert into CisSmluvniKody (datz, datu, kodPoj, icp, odb, stred, typkod, kod) values "
      "('2020-01-01', '9999-12-31', '111', '22222222', '001', '140010', 'VYK', '01021'), "
      "('2020-01-01', '9999-12-31', '111', '12345678', '001', null, 'DOP', '12'), "
      "('2020-01-01', '9999-12-31', '111', '12345678', '001', '140010', 'XXX', '1')");
  THX_F_SML01 *s = otevri("HX_F_SML01", HX_F_SML01);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(sloupec(s, "kod"), QStringList({"12", "01021"})) << "by provider number; a kind of its own is never listed";
  EXPECT_EQ(sloupec(s, "naz"), QStringList({"Sanitka", "Komplexní vyšetření"})) << "the name valid on the first day";
  // Sorting by centre puts 140010 first and the row without a centre last.
  s->Act_CisSmluvniKody_TriStred->trigger();
  EXPECT_EQ(sloupec(s, "kod"), QStringList({"01021", "12"}));
  EXPECT_TRUE(s->Act_CisSmluvniKody_TriStred->isChecked());
  EXPECT_FALSE(s->Act_CisSmluvniKody_TriICP->isChecked());

  poOtevreni<THX_F_SML02>(HX_F_SML02, [this](THX_F_SML02 *d) {
    EXPECT_TRUE(d->CB_VYK->isChecked()) << "every kind for a new user";
    // With no box left checked, OK must refuse and keep the window open, so the same function can
    // go on and choose properly.
    for (QCheckBox *c : {d->CB_VYK, d->CB_HVL, d->CB_IVL, d->CB_PZT, d->CB_STO, d->CB_DOP})
      c->setChecked(false);
    d->B_OK->click();
    EXPECT_TRUE(d->isVisible()) << "no kind chosen";
    EXPECT_EQ(texty("Chyba zadaných údajů"), QStringList({"Označte alespoň jeden z typů kódů!"}));
    d->CB_DOP->setChecked(true);
    // The field takes a range of provider numbers: 12345678 lies within it, 22222222 does not.
    d->E_Lekari->setText("12345000-12345999");
    d->B_OK->click();
  });
  s->Act_Filtr->trigger();
  EXPECT_EQ(sloupec(s, "kod"), QStringList({"12"}));

  // A new row starts from the current one without its code; an empty list gives today to the open end.
  poOtevreni<THX_F_SML03>(HX_F_SML03, [](THX_F_SML03 *d) {
    EXPECT_EQ(d->E_ICP->text(), "12345678");
    EXPECT_EQ(d->CB_TypKodu->currentText(), "Doprava");
    EXPECT_TRUE(d->E_Kod->text().isEmpty());
    EXPECT_EQ(d->E_Kod->maxLength(), 2) << "transport codes have two digits";
    // The kind is changed before the code is typed, since the field allows two characters for
    // transport and 01021 needs five.
    d->CB_TypKodu->setCurrentText("Zdravotní výkony");
    EXPECT_EQ(d->E_Kod->maxLength(), 5);
    d->E_Kod->setText("01021");
    d->Act_Ulozit->trigger();
    if (d->isVisible())
      d->Act_Zavrit->trigger();
  });
  s->Act_Novy->trigger();
  // The seeded procedure belongs to 22222222, so a count of one for 12345678 can only be the row
  // just saved.
  EXPECT_EQ(pocet("select count(*) from CisSmluvniKody where icp = '12345678' and typkod = 'VYK'"), 1);
  EXPECT_EQ(sloupec(s, "kod"), QStringList({"12"})) << "the new procedure is outside the selection of transport codes";

  sql("delete from CisSmluvniKody");
  // A null id reloads the list without asking for a particular row.
  s->Obnov(QVariant());
  poOtevreni<THX_F_SML03>(HX_F_SML03, [](THX_F_SML03 *d) {
    EXPECT_EQ(d->E_PlatnostOd->Datum(), TDateTime::today());
    EXPECT_TRUE(d->E_PlatnostDo->Datum().isOpenEnd());
    d->Act_Zavrit->trigger();
  });
  s->Act_Novy->trigger();
  // On an empty list the edit action gives a message and opens no detail, so no function is
  // prepared for one.
  s->Act_Oprava->trigger();
  EXPECT_EQ(texty("Oprava položky číselníku smluvních kódů"), QStringList({"Číselník smluvních kódů je prázdný."}));
}

TEST_F(SmlouvyOkna, TransportRatesListTheirLimitAndDeleteAfterTheQuestion) {
  // Two rates share code 12 and differ in insurer, the third has code 55; this is what the default
  // order by code and then insurer is tested on.
  sql("insert into CisSazbyDop (id, datz, datu, kodPoj, icp, stred, kodDop, smBody, smCena) values "
      "(gen_random_uuid(), '2020-01-01', '9999-12-31', '111', '12345678', '', '12', 10, 50), "
      "(gen_random_uuid(), '2020-01-01', '9999-12-31', '207', null, null, '12', null, 40), "
      "(gen_random_uuid(), '2020-01-01', '9999-12-31', '111', null, null, '55', null, 30)");
  THX_F_SAZDOP01 *s = otevri("HX_F_SAZDOP01", HX_F_SAZDOP01);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(sloupec(s, "kodPoj"), QStringList({"111", "207", "111"})) << "by code, then insurer";
  EXPECT_EQ(sloupec(s, "naz").first(), "Sanitka");
  poOtevreni<THX_F_SAZDOP02>(HX_F_SAZDOP02, [](THX_F_SAZDOP02 *d) {
    EXPECT_FALSE(d->E_PocetVet->isEnabled());
    EXPECT_EQ(d->E_PocetVet->value(), 1000);
    // The limit field is preset to 1000 but stays disabled until the box is checked. A limit of 2
    // then cuts the three rates to two and marks the title as a selection.
    d->CB_OmezenyPocetVet->setChecked(true);
    d->E_PocetVet->setValue(2);
    d->RB_Platnosti1->setChecked(true);
    d->B_OK->click();
  });
  s->Act_Filtr->trigger();
  EXPECT_EQ(s->Radky().pocet(), 2);
  EXPECT_EQ(s->windowTitle(), "Číselník smluvních sazeb za dopravu (výběr)") << "a row limit is a selection";

  // A new rate starts from the current one's binding and goes to the code.
  poOtevreni<THX_F_SAZDOP03>(HX_F_SAZDOP03, [](THX_F_SAZDOP03 *d) {
    EXPECT_EQ(d->E_KodPoj->text(), "111");
    EXPECT_TRUE(d->E_KodDop->hasFocus());
    // The binding is copied from the current row, 111 with 12345678, so typing 12 repeats that row
    // exactly. The save is refused, and the detail has to be closed by hand.
    d->E_KodDop->setText("12");
    d->E_SmBody->setValue(12.6);
    d->Act_Ulozit->trigger();
    if (d->isVisible())
      d->Act_Zavrit->trigger();
  });
  s->Act_Novy->trigger();
  EXPECT_EQ(texty("Chyba zadaných údajů"),
            QStringList({"Zadaný kód v kombinaci s uvedenými údaji (pojišťovna, IČP/IČL, středisko) již existuje!"}))
      << "the same binding and code over the same days";

  // The answers are used up in order: No for the first deletion, Yes for the second. The count of
  // three in between also shows that the refused rate was not written.
  odpovedi = {QMessageBox::No, QMessageBox::Yes};
  s->Act_Zrus->trigger();
  EXPECT_EQ(pocet("select count(*) from CisSazbyDop"), 3);
  s->Act_Zrus->trigger();
  EXPECT_EQ(pocet("select count(*) from CisSazbyDop"), 2);
  EXPECT_EQ(texty("Zrušení smluvního kódu"), QStringList(2, "Opravdu si přejete zrušit vybraný smluvní kód?"));
}

TEST_F(SmlouvyOkna, FrequencyLimitsKeepCalendarPeriodsAndListOnlyTheirFiveKinds) {
  THX_F_OFR01 *s = otevri("HX_F_OFR01", HX_F_OFR01);
  ASSERT_NE(s, nullptr);
  poOtevreni<THX_F_OFR03>(HX_F_OFR03, [](THX_F_OFR03 *d) {
    EXPECT_TRUE(d->E_PocRoky->hasFocus()) << "no kind given";
    d->CB_TypKodu->setCurrentText("VYK - Zdravotní výkony");
    d->E_Kod->setText("01021");
    // Three years are typed before the calendar box is checked. The box disables the field and the
    // save stores 1 instead of 3, since a calendar year is a period of one year.
    d->E_PocRoky->setValue(2);
    d->E_Roky->setValue(3);
    d->CB_KalendarniRoky->setChecked(true);
    EXPECT_FALSE(d->E_Roky->isEnabled());
    d->Act_Ulozit->trigger();
    if (d->isVisible())
      d->Act_Zavrit->trigger();
  });
  s->Act_Novy->trigger();
  EXPECT_EQ(hodnota("select roky from CisOmezeniFrekvence where kod = '01021'").toInt(), 1);
  ASSERT_EQ(s->Radky().pocet(), 1);
  EXPECT_EQ(s->Radky().hodnota(0, "naz").toString(), "Komplexní vyšetření");

  // A transport limit can be saved, but the list knows only the five other kinds.
  poOtevreni<THX_F_OFR03>(HX_F_OFR03, [](THX_F_OFR03 *d) {
    EXPECT_EQ(d->CB_TypKodu->currentText(), "VYK - Zdravotní výkony") << "the kind of the current row";
    EXPECT_TRUE(d->E_Kod->hasFocus());
    // The new limit starts with the kind of the current row and is switched to transport. It
    // reaches the table, making two rows, while the list still shows one.
    d->CB_TypKodu->setCurrentText("DOP - Doprava");
    d->E_Kod->setText("12");
    d->E_PocDny->setValue(1);
    d->E_Dny->setValue(1);
    d->Act_Ulozit->trigger();
    if (d->isVisible())
      d->Act_Zavrit->trigger();
  });
  s->Act_Novy->trigger();
  EXPECT_EQ(pocet("select count(*) from CisOmezeniFrekvence"), 2);
  EXPECT_EQ(s->Radky().pocet(), 1);

  poOtevreni<THX_F_OFR02>(HX_F_OFR02, [this](THX_F_OFR02 *d) {
    EXPECT_FALSE(d->GB_Platnost->isVisible());
    // All five kinds offered here are cleared to provoke the refusal. HVL alone is then chosen,
    // and as the stored limits are of kinds VYK and DOP, the list ends up empty.
    for (QCheckBox *c : {d->CB_VYK, d->CB_HVL, d->CB_IVL, d->CB_PZT, d->CB_STO})
      c->setChecked(false);
    d->B_OK->click();
    // Reading with value(0) gives an empty text if no message came, so the comparison fails
    // without reaching past the end of the list.
    EXPECT_EQ(texty("Chyba zadaných údajů").value(0), "Označte alespoň jeden z typů kódů!");
    d->CB_HVL->setChecked(true);
    d->B_OK->click();
  });
  s->Act_Filtr->trigger();
  EXPECT_EQ(s->Radky().pocet(), 0);
}

TEST_F(SmlouvyOkna, AProcedureValueCopiesTheInsurersProcedureAndKeepsItsInsurer) {
  // Stands in for the window that picks a procedure: it fills the record and returns true for a
  // choice made. It sets no insurer, which lets the test see whether the detail keeps its own.
  sluzbyCen().vyberCisVYK = [](TRec_CisVYK &v) {
    v.kod = "01021";
    v.datz = den(1, 1, 2021);
    v.datu = TDateTime::openEnd();
    v.naz = "Komplexní vyšetření";
    v.ctn = 40;
    v.bod = 500;
    v.ome = "A";
    return true;
  };
  THX_F_SMLVYK01 *s = otevri("HX_F_SMLVYK01", HX_F_SMLVYK01);
  ASSERT_NE(s, nullptr);
  poOtevreni<THX_F_SMLVYK03>(HX_F_SMLVYK03, [](THX_F_SMLVYK03 *d) {
    // The insurer is typed before the button is pressed; taking over the chosen procedure must not
    // wipe it.
    d->E_KodPoj->setText("111");
    d->E_Kod->StiskniTlacitko();
    EXPECT_EQ(d->E_KodPoj->text(), "111");
    EXPECT_EQ(d->E_Naz->text(), "Komplexní vyšetření");
    EXPECT_EQ(d->E_PlatnostOd->Datum(), den(1, 1, 2021)) << "the chosen version's validity";
    EXPECT_EQ(d->CB_Ome->currentIndex(), 0);
    EXPECT_EQ(d->E_Bod->value(), 500);
    d->E_Pma->setValue(12.5);
    d->Act_Ulozit->trigger();
    if (d->isVisible())
      d->Act_Zavrit->trigger();
  });
  s->Act_Novy->trigger();
  // Joining with a NULL gives NULL in SQL, so zum, which the chooser never set, goes through
  // coalesce and shows as a dash. The other columns must hold a value for the text to come out at
  // all.
  EXPECT_EQ(hodnota("select kodPoj || ' ' || kod || ' ' || bod || ' ' || pma || ' ' || ome || coalesce(zum, '-') "
                    "from CisSmluvniVykony")
                .toString(),
            "111 01021 500 12.5000 A-");
  odpovedi = {QMessageBox::Yes};
  s->Act_Zrus->trigger();
  EXPECT_EQ(texty("Zrušení smluvního zdravotního výkonu"),
            QStringList({"Opravdu si přejete zrušit vybraný smluvní zdravotní výkon?"}));
  EXPECT_EQ(pocet("select count(*) from CisSmluvniVykony"), 0);
}

} // namespace
