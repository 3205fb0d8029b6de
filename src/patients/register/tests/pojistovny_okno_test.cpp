// The insurers codebook and the rates windows driven by their control names: sorts and filters, the pick, an insurer
// created and corrected with its checks, deletion refused while the code is used, and the rates' new, change and
// correction with the insurer held locked while shown.
#include "patients/register/HX_U_POJ01.h"
#include "patients/register/HX_U_POJ02.h"
#include "patients/register/HX_U_POJ03.h"
#include "patients/register/HX_U_POJ04.h"
#include "patients/register/sluzby_registru.h"

#include "registr_fixture.h"

#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkValidateEdit.h"
#include "ui/infra/radiogroup.h"
#include "ui/infra/tests/ui_fixture.h"

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace {

using hx::registr::testing::den;
using hx::registr::testing::edit;
using hx::registr::testing::pole;
using hx::registr::testing::spust;
using hx::registr::testing::rc;
using hx::registr::testing::vModalnimOkne;

// Opens the insurers list, the insurer's detail, the rates list and the rate's detail, and works
// them through their actions and controls as a user would. A detail is modal, so its steps are
// handed to vDetailu first and the action that opens it is started after that. Messages and
// questions are answered from the queue in odpovedi, which also keeps their texts for the checks.
// The results are read from the tables and from the row the list stands on.
const TDateTime Konec = TDateTime::openEnd();

class OknaPojistoven : public hx::registr::testing::OknaRegistruSuite {
protected:
  // Every test starts with the same three insurers and no rates; 207 and 211 have no address,
  // which matters when their detail is saved.
  void SetUp() override {
    OknaRegistruSuite::SetUp();
    sql("delete from CisSazby");
    sql("delete from CisPojistovny");
    sql("insert into CisPojistovny (kodpoj, nazev, adr1, ulice, psc, mesto) values ('111', 'Všeobecná zdravotní "
        "pojišťovna', 'VZP ČR', 'Orlická 4', '13000', 'Praha 3'), ('207', 'Oborová zdravotní pojišťovna', null, null, "
        "null, null), ('211', 'Česká zdravotní pojišťovna MV', null, null, null, null)");
    // The processing month is fixed to May 2024, so a new rate is proposed from 1.5.2024 whatever
    // the day of the run.
    dm->Rec_Akt_Obdobi = {2024, 5};
  }
  void TearDown() override {
    // The rates window follows the list, so it is released first, and both go before the suite
    // cleans up.
    Uvolni_HX_F_POJ03();
    Uvolni_HX_F_POJ01();
    OknaRegistruSuite::TearDown();
  }
  THX_F_POJ01 *seznam() {
    Vytvor_HX_F_POJ01();
    HX_F_POJ01->ZobrazCiselnik();
    return HX_F_POJ01;
  }
  // Reads the codes from the grid's model row by row, so the result shows the current sort and
  // filter and not the table's content.
  static QStringList kody(THX_F_POJ01 *s) {
    QStringList out;
    const QAbstractItemModel *m = s->G_Ciselnik->model();
    for (int r = 0; r < m->rowCount(); ++r)
      out << m->index(r, 0).data().toString();
    return out;
  }
  // Makes the row with this code the current one, as a click would. A code that is not shown
  // leaves the current row where it was.
  static void naKod(THX_F_POJ01 *s, const QString &kod) {
    const QAbstractItemModel *m = s->G_Ciselnik->model();
    for (int r = 0; r < m->rowCount(); ++r)
      if (m->index(r, 0).data().toString() == kod)
        s->G_Ciselnik->setCurrentIndex(m->index(r, 0));
  }
  // Plans the steps for a window that does not exist yet. The pointer is taken by reference
  // because it is filled only when the window is created, and the steps wait until its show timer
  // has stopped, when the fields are ready.
  template <class Detail> void vDetailu(Detail *&okno, std::function<void(Detail *)> krok) {
    vModalnimOkne<Detail>(casovace.get(), okno, [](Detail *o) { return !o->TimerOnShow->isActive(); }, krok);
  }
};

TEST_F(OknaPojistoven, ListSortsByNameOrCodeFiltersByPrefixAndPicks) {
  THX_F_POJ01 *s = seznam();
  ASSERT_NE(s, nullptr);
  // By name the order is Česká, Oborová, Všeobecná, which is the reverse of the order by code.
  EXPECT_EQ(kody(s), (QStringList{"211", "207", "111"})) << "by name when no order is stored";
  EXPECT_EQ(s->G_Ciselnik->model()->index(0, 4).data().toString(), "IČZ");
  spust(s, "Act_CisPoj_TriKod");
  EXPECT_EQ(kody(s), (QStringList{"111", "207", "211"}));
  ASSERT_TRUE(s->E_VyberKod->isVisibleTo(s));
  // The text is a prefix of the code: "2" keeps 207 and 211 and drops 111, and the title says that
  // the list is narrowed.
  s->E_VyberKod->setText("2");
  EXPECT_EQ(kody(s), (QStringList{"207", "211"}));
  EXPECT_EQ(s->windowTitle(), "Číselník zdravotních pojišťoven (výběr)");
  s->E_VyberKod->clear();
  EXPECT_EQ(s->windowTitle(), "Číselník zdravotních pojišťoven");
  EXPECT_EQ(kody(s).size(), 3);
  // The picker works with the same global window, so the list opened above has to go first.
  Uvolni_HX_F_POJ01();
  hx::registr::testing::RegistrSuite::zpracuj();

  // The pick through the shared picker: the code brought in is the first search.
  vModalnimOkne<THX_F_POJ01>(casovace.get(), HX_F_POJ01, [](THX_F_POJ01 *o) { return !o->TimerFormShow->isActive(); },
                             [](THX_F_POJ01 *o) {
                               EXPECT_EQ(kody(o), QStringList{"207"});
                               o->Act_Vyber->trigger();
                             });
  // Both input and output: the code narrows the list when the picker opens and is replaced by the
  // one picked.
  QString kod = "207";
  ASSERT_TRUE(hx::registr::VyberKodCisPoj(kod));
  EXPECT_EQ(kod, "207");
  // This picker adds to a list: "111" with 211 picked becomes "111,211", with a comma and no
  // space. From here on the name hides the helper kody.
  QString kody = "111";
  vModalnimOkne<THX_F_POJ01>(casovace.get(), HX_F_POJ01, [](THX_F_POJ01 *o) { return !o->TimerFormShow->isActive(); },
                             [](THX_F_POJ01 *o) {
                               naKod(o, "211");
                               o->Act_Vyber->trigger();
                             });
  ASSERT_TRUE(hx::registr::PridejKodCisPoj(kody));
  EXPECT_EQ(kody, "111,211");
}

TEST_F(OknaPojistoven, NewInsurerIsCheckedAskedAboutItsAddressAndStored) {
  THX_F_POJ01 *s = seznam();
  vDetailu<THX_F_POJ02>(HX_F_POJ02, [&](THX_F_POJ02 *d) {
    // Left as proposed, so the 10 read from the table later proves that the default is stored and
    // not only shown.
    EXPECT_EQ(d->E_B_DnySp->value(), 10);
    EXPECT_EQ(d->RG_IczIco->itemIndex(), 0) << "Použít IČZ";
    // A code already in the table. The refusal leaves the detail open, so the same window goes on
    // with a free code.
    edit(d, "E_KodPoj")->setText("207");
    edit(d, "E_Nazev")->setText("Česká průmyslová zdravotní pojišťovna");
    d->B_Ulozit->click();
    ASSERT_FALSE(odpovedi.zpravy.empty());
    EXPECT_EQ(odpovedi.zpravy.back().text, "Zadaný kód zdravotní pojišťovny již existuje!");
    edit(d, "E_KodPoj")->setText("205");
    edit(d, "E_Dic")->setText("CZ47672234");
    // The incomplete address: Yes goes back to it, No saves without it.
    odpovedi.odpovedi = {QMessageBox::Yes};
    d->B_Ulozit->click();
    EXPECT_EQ(odpovedi.zpravy.back().titulek, "Chyba adresy zdravotní pojišťovny");
    EXPECT_TRUE(d->isVisible());
    odpovedi.odpovedi = {QMessageBox::No};
    // The address is still empty. The answer No accepts that, stores the insurer and lets the
    // window close.
    d->B_Ulozit->click();
  });
  spust(s, "Act_CisPoj_Novy");
  EXPECT_EQ(hodnota("select dic from CisPojistovny where kodpoj = '205'").toString(), "CZ47672234");
  EXPECT_EQ(hodnota("select b_dnysp from CisPojistovny where kodpoj = '205'").toInt(), 10);
  EXPECT_EQ(s->Rec_CisPoj.kodpoj, "205") << "the list stands on the new insurer";
}

TEST_F(OknaPojistoven, CorrectionMovesRatesWithTheCodeAndDeletionIsRefusedWhileTheCodeIsUsed) {
  // A rate tied to the insurer by his code, to be followed through the change of the code and the
  // deletion.
  sql("insert into CisSazby (kod_poj, datz, datu, typSaz) values ('211', '2024-01-01', '9999-12-31', 1)");
  THX_F_POJ01 *s = seznam();
  naKod(s, "211");
  vDetailu<THX_F_POJ02>(HX_F_POJ02, [&](THX_F_POJ02 *d) {
    EXPECT_EQ(edit(d, "E_Nazev")->text(), "Česká zdravotní pojišťovna MV");
    edit(d, "E_KodPoj")->setText("213");
    // Insurer 211 has no address either, so saving asks the same question as for a new one.
    odpovedi.odpovedi = {QMessageBox::No};
    d->B_Ulozit->click();
  });
  spust(s, "Act_CisPoj_Oprava");
  EXPECT_EQ(pocet("select count(*) from CisSazby where kod_poj = '213'"), 1);

  // A patient's card with code 213 is the dependency named in the refusal.
  const qint32 pac = pacient("Dvořák", "Jan", rc("800101"), "213");
  naKod(s, "213");
  odpovedi.zpravy.clear();
  spust(s, "Act_CisPoj_Zrus");
  // Exactly one message: the refusal comes instead of the question, so the user is not asked about
  // something that cannot be done.
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy.front().text,
            "Vybranou pojišťovnu nelze zrušit z důvodu závislosti dalších záznamů!\n\nKartotéka pacientů");
  EXPECT_EQ(pocet("select count(*) from CisPojistovny where kodpoj = '213'"), 1);

  // With the card gone nothing holds the code, and the same action now gets as far as asking.
  sql("delete from Kartoteka where id = ?", {pac});
  odpovedi.zpravy.clear();
  odpovedi.odpovedi = {QMessageBox::Yes};
  spust(s, "Act_CisPoj_Zrus");
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy.front().titulek, "Zrušení pojišťovny");
  // With No as the default, a careless Enter does not delete the insurer.
  EXPECT_EQ(odpovedi.zpravy.front().vychozi, QMessageBox::No);
  EXPECT_TRUE(odpovedi.zpravy.front().text.endsWith("Opravdu si přejete zrušit pojišťovnu:\n213 - Česká zdravotní pojišťovna MV?"));
  EXPECT_EQ(pocet("select count(*) from CisPojistovny where kodpoj = '213'"), 0);
  EXPECT_EQ(pocet("select count(*) from CisSazby"), 0) << "its rates went with it";
}

TEST_F(OknaPojistoven, RatesFollowTheListAndAreCreatedChangedAndCorrected) {
  THX_F_POJ01 *s = seznam();
  naKod(s, "111");
  spust(s, "Act_CisPoj_Sazby");
  ASSERT_NE(HX_F_POJ03, nullptr);
  THX_F_POJ03 *z = HX_F_POJ03;
  EXPECT_EQ(z->L_Pojistovna->text(), "Všeobecná zdravotní pojišťovna");

  // The insurer is held while his rates are shown.
  THX_Spojeni jiny(QStringLiteral("jina_stanice"));
  dm->NastavSpojeniForm(jiny);
  {
    hx::data::Transakce t(jiny.db());
    // nowait makes the statement fail at once when the row is held; without it the test would wait
    // for a lock that its own window keeps.
    EXPECT_THROW(hx::data::spust(jiny.db(), "select id from CisPojistovny where kodpoj = '111' for update nowait"),
                 EHX_Databaze);
  }

  // A new row on an empty list: from the processing month, open-ended, invoiced per batch.
  vDetailu<THX_F_POJ04>(HX_F_POJ04, [&](THX_F_POJ04 *d) {
    EXPECT_EQ(d->E_PlatnostOd->Datum(), den(1, 5, 2024));
    EXPECT_TRUE(d->E_PlatnostDo->Datum().isOpenEnd());
    EXPECT_TRUE(d->RB_TypSaz1->isChecked());
    EXPECT_FALSE(d->CB_NefakOprDav->isChecked());
    // The monthly lump sum does not belong to the type of rate chosen by default.
    EXPECT_FALSE(d->E_MesPau->isEnabled());
    EXPECT_FALSE(d->E_SazKap->isEnabled()) << "no registrator chosen";
    d->E_SazBod->setText("1,05");
    // Setting the text from code works on a disabled field too, so a value is there and the save
    // has to leave it out.
    d->E_SazKap->setText("50");
    d->B_Ulozit->click();
  });
  spust(z, "Act_CisSaz_Novy");
  ASSERT_EQ(z->Radky().size(), 1);
  // The second number counts ten-thousandths: 1 and 500 make 1.0500, the "1,05" typed with a
  // decimal comma.
  EXPECT_EQ(z->Radky().first().sazBod, Currency::fromUnits(1, 500));
  EXPECT_TRUE(hodnota("select sazKap from CisSazby").isNull()) << "no capitation rate without a registrator";

  // A change of the open-ended row: from the first day of this month, the old row ending the day before.
  const QDate dnes = QDate::currentDate();
  vDetailu<THX_F_POJ04>(HX_F_POJ04, [&](THX_F_POJ04 *d) {
    EXPECT_EQ(d->E_PlatnostOd->Datum().toDate(), QDate(dnes.year(), dnes.month(), 1));
    d->E_SazBod->setText("1,10");
    d->B_Ulozit->click();
  });
  spust(z, "Act_CisSaz_Zmena");
  ASSERT_EQ(z->Radky().size(), 2);
  // The two rows must not overlap or leave a gap: with a new row from 1 June the old one ends on
  // 31 May.
  EXPECT_EQ(z->Radky().at(0).datu.toDate(), QDate(dnes.year(), dnes.month(), 1).addDays(-1));
  EXPECT_EQ(z->AktualniSazba().sazBod, Currency::fromUnits(1, 1000)) << "the list stands on the new row";

  // A copy of the open-ended row collides with it; the specialty alone makes it another row.
  sql("insert into CisVZP_Odbornosti (kod, datz, datu, naz) values ('001', '2000-01-01', '9999-12-31', 'Praktik')");
  vDetailu<THX_F_POJ04>(HX_F_POJ04, [&](THX_F_POJ04 *d) {
    // Saved without a change, the copy has the same doctor, specialty and validity as the row it
    // came from.
    d->B_Ulozit->click();
    EXPECT_EQ(odpovedi.zpravy.back().text, "Zadané hodnoty (kód IČL, Odbornost) již existují!");
    edit(d, "E_Odbornost")->setText("001");
    d->B_Ulozit->click();
  });
  spust(z, "Act_CisSaz_Novy");
  EXPECT_EQ(z->Radky().size(), 3);

  // Deletion asks, with No as the default.
  odpovedi.odpovedi = {QMessageBox::Yes};
  // The answer Yes was put in the queue above; it removes the current row only, so two of the
  // three remain.
  spust(z, "Act_CisSaz_Zrus");
  EXPECT_EQ(odpovedi.zpravy.back().titulek, "Zrušení sazby za bod/kapitaci");
  EXPECT_EQ(odpovedi.zpravy.back().vychozi, QMessageBox::No);
  EXPECT_EQ(z->Radky().size(), 2);

  // Another insurer in the list moves the rates window along.
  naKod(s, "207");
  EXPECT_EQ(z->L_Pojistovna->text(), "Oborová zdravotní pojišťovna");
  // The rates entered above belong to 111, so 207 shows none.
  EXPECT_TRUE(z->Radky().isEmpty());
  dm->UkonciSpojeniForm(jiny);
}

// "Nová sazba" copies the current row as its codebook says; the doctor's IČL/IČP it copies is typed over.
TEST_F(OknaPojistoven, ANewRateCopiedFromTheCurrentRowTakesTheDoctorTypedOverTheCopiedOne) {
  sql("delete from CisSazby");
  sql("insert into CisSazby (kod_poj, kod_icl, datz, datu, sazBod, typSaz) values ('111', '12345678', '2024-01-01', "
      "'9999-12-31', 1.05, 1)");
  // The doctor is deleted before the insert and again at the end, so a row left by another test
  // cannot get in the way.
  sql("delete from CisLekari where kod_icl = '55556666'");
  // Valid from 2000 to the open end, so the doctor covers any start the new rate may be given.
  sql("insert into CisLekari (kod_icl, datz, datu, naz) values ('55556666', '2000-01-01', '9999-12-31', 'MUDr. Nový')");
  THX_F_POJ01 *s = seznam();
  naKod(s, "111");
  spust(s, "Act_CisPoj_Sazby");
  ASSERT_NE(HX_F_POJ03, nullptr);
  // Kept outside the steps so that they can be checked after the window has closed.
  QString fokus, lekar;
  vDetailu<THX_F_POJ04>(HX_F_POJ04, [&](THX_F_POJ04 *d) {
    fokus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    // Typed without a click or a selection, as by a user who starts writing as soon as the window
    // opens. The old code must be replaced and not continued.
    QTest::keyClicks(QApplication::focusWidget(), "55556666");
    lekar = edit(d, "E_Lekar")->text();
    d->B_Ulozit->click();
    // A refused save leaves the modal window open and the action would not return, so it is closed
    // here with its question answered No.
    if (d->isVisible()) {
      odpovedi.odpovedi = {QMessageBox::No};
      d->B_Zavrit->click();
    }
  });
  spust(HX_F_POJ03, "Act_CisSaz_Novy");
  EXPECT_EQ(fokus, "E_Lekar");
  EXPECT_EQ(lekar, "55556666");
  // The count holds only if the doctor is the typed one and the rate 1.05 came with the copied
  // row. On failure the messages shown are printed.
  EXPECT_EQ(pocet("select count(*) from CisSazby where kod_icl = '55556666' and sazBod = 1.05"), 1)
      << texty().join(" | ").toStdString();
  sql("delete from CisLekari where kod_icl = '55556666'");
}

TEST_F(OknaPojistoven, ARatesValidityTypedWhereTheClickPutTheCursorIsTheOneStored) {
  THX_F_POJ01 *s = seznam();
  naKod(s, "111");
  spust(s, "Act_CisPoj_Sazby");
  ASSERT_NE(HX_F_POJ03, nullptr);
  // Each part of the date clicked before the whole date is typed; the day once became 11.12.2026.
  for (int cast : {0, 1, 2}) {
    SCOPED_TRACE(cast);
    sql("delete from CisSazby");
    // The table was emptied behind the window's back. Without reading it again, the new rate would
    // be copied from a row already deleted.
    HX_F_POJ03->CisSazShow({});
    TDateTime videno;
    vDetailu<THX_F_POJ04>(HX_F_POJ04, [&](THX_F_POJ04 *d) {
      // The click puts the cursor into one part of the date; the typing after it must give the
      // same date whichever part that was.
      hx::ui::testing::klikniNaCastData(d->E_PlatnostOd, cast);
      QTest::keyClicks(QApplication::focusWidget(), "17.12.2026");
      // Leaves the field, so the date is taken over the way it is when a user moves on.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      // Read before saving, so a wrong date can be told apart as the field's fault or the save's.
      videno = d->E_PlatnostOd->Datum();
      d->E_SazBod->setText("1,05");
      d->B_Ulozit->click();
    });
    spust(HX_F_POJ03, "Act_CisSaz_Novy");
    EXPECT_EQ(videno, den(17, 12, 2026));
    EXPECT_EQ(hodnota("select datz from CisSazby").toDate(), QDate(2026, 12, 17)) << texty().join(" | ").toStdString();
  }
}

TEST_F(OknaPojistoven, ARateRefusedForItsDoctorSaysBothValiditiesAndACorrectionMovesItToAnotherDoctor) {
  sql("delete from CisLekari where kod_icl = '55556666'");
  // A doctor entered on the 17th, as the doctors' codebook proposes today.
  sql("insert into CisLekari (kod_icl, datz, datu, naz) values ('55556666', '2024-05-17', '9999-12-31', 'MUDr. Nový')");
  THX_F_POJ01 *s = seznam();
  naKod(s, "111");
  spust(s, "Act_CisPoj_Sazby");
  ASSERT_NE(HX_F_POJ03, nullptr);
  THX_F_POJ03 *z = HX_F_POJ03;
  QString odmitnuti;
  vDetailu<THX_F_POJ04>(HX_F_POJ04, [&](THX_F_POJ04 *d) {
    QLineEdit *lekar = edit(d, "E_Lekar");
    QTest::mouseClick(lekar, Qt::LeftButton);
    QTest::keyClicks(lekar, "55556666");
    d->E_SazBod->setText("1,05");
    d->B_Ulozit->click();
    // Kept at once, because later messages would take its place at the end of the queue.
    odmitnuti = odpovedi.zpravy.empty() ? QString() : odpovedi.zpravy.back().text;
    // With the start moved to the doctor's first day the two ranges agree, and the same window can
    // be saved.
    d->E_PlatnostOd->setDatum(den(17, 5, 2024));
    d->B_Ulozit->click();
  });
  spust(z, "Act_CisSaz_Novy");
  EXPECT_TRUE(odmitnuti.startsWith("Zadaný kód IČL/IČP neexistuje, nebo nepokrývá zadaný rozsah platnosti!")) << odmitnuti.toStdString();
  EXPECT_TRUE(odmitnuti.contains(QString::fromUtf8("IČL/IČP 55556666 platí v číselníku lékařů od 17.5.2024 do 31.12.9999")))
      << odmitnuti.toStdString();
  EXPECT_TRUE(odmitnuti.contains(QString::fromUtf8("Sazba žádá platnost od 1.5.2024 do 31.12.9999"))) << odmitnuti.toStdString();
  // Exactly one row: the refused attempt must not have stored anything.
  ASSERT_EQ(z->Radky().size(), 1) << "saved once its validity starts with the doctor's";
  EXPECT_EQ(z->Radky().first().kod_icl, "55556666");

  // A correction moves the row to another doctor.
  vDetailu<THX_F_POJ04>(HX_F_POJ04, [&](THX_F_POJ04 *d) {
    QLineEdit *lekar = edit(d, "E_Lekar");
    EXPECT_FALSE(lekar->isReadOnly());
    // Selecting everything makes the typed code replace the old one.
    lekar->selectAll();
    QTest::keyClicks(lekar, "12345678");
    d->B_Ulozit->click();
  });
  spust(z, "Act_CisSaz_Oprava");
  // Still one row, so the correction changed the rate in place and did not add another.
  ASSERT_EQ(z->Radky().size(), 1);
  EXPECT_EQ(z->Radky().first().kod_icl, "12345678");
  sql("delete from CisLekari where kod_icl = '55556666'");
}

} // namespace
