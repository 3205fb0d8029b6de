// The billing wizard and run window under the offscreen platform: the steps and their checks, the rate rows of
// the chosen documents, and a run from the button to the stored batch and its file.
#include "billing/run/HX_F_VYUC01.h"
#include "billing/run/HX_F_VYUC02.h"
#include "billing/run/HX_F_VYUC06.h"
#include "billing/run/okna_vyuctovani.h"
#include "billing/run/tests/doklad_k_vyuctovani.h"

#include "billing/run/HX_F_FAK03.h"
#include "billing/run/HX_F_VYUC04.h"

#include "patients/register/tests/registr_fixture.h"

#include "ui/infra/VkSpinEdit.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTreeWidget>

namespace {

using hx::registr::testing::pole;

// Drives the billing wizard and the run window against a real test database, with the message
// boxes answered and recorded by the base suite. SetUp leaves one unbilled document of March 2024
// worth 50 points and the code lists it needs. The tests either walk the wizard from otevri() or
// hand ready settings from behCtvrtleti() or behSPodanim() straight to the run window, then read
// the result from tables, files and recorded messages. The cover sheet hook is shared by the whole
// process, so SetUp replaces it and TearDown has to put it back.
class OknaVyuctovani : public hx::registr::testing::OknaRegistruSuite {
protected:
  // The billing windows are registered once for the suite, after the base suite has set up what it
  // needs.
  static void SetUpTestSuite() {
    OknaRegistruSuite::SetUpTestSuite();
    hx::billing::RegistrujOknaVyuctovani();
  }
  void SetUp() override {
    OknaRegistruSuite::SetUp();
    // The tables are emptied first because tests count whole tables, such as all rows of PojDavky,
    // and a leftover batch or document would change those counts.
    for (const char *s : {"delete from PojDavky", "delete from PojVykony", "delete from PojDoklady", "delete from CisSazby",
                          "delete from CisDokladyPoj", "delete from CisDruhPojisteni"})
      sql(QString::fromUtf8(s));
    for (const char *s : hx::billing::testing::kDokladKVyuctovani)
      sql(QString::fromUtf8(s));
    // The one performance of document 51. Its 50 points at the rate of 1.10 make the 55.00 Kč that
    // the run window's total is checked against, so a change of points or rate here has to be
    // carried over there.
    sql(QStringLiteral("insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, odb, body, pma, porCis) values "
                       "(gen_random_uuid(), 2024, 51, '2024-03-12', '09513', 1, '001', 50, 0, 1)"));
    dm->Rec_Akt_Obdobi = {2024, 3};
    // Batches are numbered from this range; the first batch of a run gets 100, which two tests
    // expect.
    dm->Rec_CisRada_Davky = {100, 999};
    m_tisk = THX_F_VYUC04::TiskPruvodnihoListu();
    // Appending a list to a list adds its elements, so pruvodniListy holds one id per file
    // announced and not one entry per call. Nothing is printed. The lambda captures this fixture,
    // so it must not outlive the test.
    THX_F_VYUC04::TiskPruvodnihoListu() = [this](const QList<QUuid> &s) { pruvodniListy << s; };
  }
  void TearDown() override {
    // The former hook goes back before the fixture is destroyed; otherwise the next caller would
    // write into a list that no longer exists.
    THX_F_VYUC04::TiskPruvodnihoListu() = m_tisk;
    // The wizard is released here for the tests that opened it through otevri(), which leave it
    // open. The call also runs after tests that never created it.
    Uvolni_HX_F_VYUC01();
    OknaRegistruSuite::TearDown();
  }
  QList<QUuid> pruvodniListy;
  std::function<void(const QList<QUuid> &)> m_tisk;
  /// A run of the first quarter's ambulatory documents of the general insurance, with the rates they find.
  hx::billing::THX_F_VYUC01_Nastaveni behCtvrtleti() {
    // Month, year, document type and kind of insurance together select document 51.
    hx::billing::THX_F_VYUC01_Nastaveni n;
    n.obdZprac = {2024, 3};
    n.rok = 2024;
    n.mesicOd = 1;
    n.mesicDo = 3;
    n.dokladyPoj = QStringList{"01"};
    n.druhyPojisteni = QStringList{"1"};
    n.datVyuct = TDateTime::fromDate(2024, 4, 2);
    // The rates are read last, because NactiSazby gets the settings as filled so far. A test that
    // adds documents or changes rates must do so before it calls this helper.
    n.TabSazby = hx::billing::NactiSazby(db(), n);
    return n;
  }
  /// A run of the first quarter's ambulatory documents that exports, invoices and submits electronically.
  hx::billing::THX_F_VYUC01_Nastaveni behSPodanim(const QString &cil) {
    // Invoices and submissions start empty so that their counts belong to this run alone, and
    // insurer 111 is switched to electronic submissions, without which there would be nothing to
    // submit to.
    for (const char *s : {"delete from PodaniPolozky", "delete from Podani", "delete from FakturyPolozky",
                          "delete from Faktury", "update CisPojistovny set elektronickePodani = 1 where kodpoj = '111'"})
      sql(QString::fromUtf8(s));
    dm->Akt_Parametry->Rec_Parametry.fakturace = {0, true, false, 4};
    hx::billing::THX_F_VYUC01_Nastaveni n = behCtvrtleti();
    // Submissions are to be created but the flag for sending them is not set here, so a test can
    // expect a submission without a sending time.
    n.automatickyExportovat = n.automatickyFakturovat = n.automatickyExportovatFaktury = true;
    n.automatickyVytvaretPodani = true;
    n.cilDavek = cil;
    return n;
  }
  // Opens the wizard on its first step and returns the global window, which stays owned by its
  // Vytvor and Uvolni pair. The box for registration documents is unticked so that a run bills the
  // stored documents only, and the year is set to theirs.
  THX_F_VYUC01 *otevri() {
    Vytvor_HX_F_VYUC01();
    HX_F_VYUC01->PodminkyVyuctovani();
    pole<QCheckBox>(HX_F_VYUC01, "CB_ZpracRegDok")->setChecked(false);
    pole<TVkSpinEdit>(HX_F_VYUC01, "E_Rok")->setValue(2024);
    return HX_F_VYUC01;
  }
};

TEST_F(OknaVyuctovani, StepsCheckTheirInputAndOfferTheRatesOfTheChosenDocuments) {
  THX_F_VYUC01 *o = otevri();
  auto *dalsi = pole<QPushButton>(o, "B_Dalsi");
  auto *typy = pole<QTreeWidget>(o, "LV_DokladyPoj");
  EXPECT_FALSE(pole<QPushButton>(o, "B_Vyuctovani")->isEnabled());
  // Every type is unticked whatever the wizard offered as ticked, so the refusal below does not
  // depend on the defaults.
  for (int i = 0; i < typy->topLevelItemCount(); ++i)
    typy->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
  dalsi->click();
  EXPECT_EQ(o->AktZadani, 1);
  // Equality with a list of one text also proves that the refused step gave a single message.
  EXPECT_EQ(texty("Chyba zadaných údajů"), QStringList{"Alespoň jeden typ dokladu musí být vybraný!"});
  typy->topLevelItem(0)->setCheckState(0, Qt::Checked);
  dalsi->click();
  ASSERT_EQ(o->AktZadani, 2);
  auto *sazby = pole<QTreeWidget>(o, "LV_Sazby");
  // One rate row for the one document: insurer in column 1, rate in column 2 and its value,
  // formatted with the currency, in column 6.
  ASSERT_EQ(sazby->topLevelItemCount(), 1);
  EXPECT_EQ(sazby->topLevelItem(0)->text(1), "111");
  EXPECT_EQ(sazby->topLevelItem(0)->text(2), "DP 1");
  EXPECT_EQ(sazby->topLevelItem(0)->text(6), QString::fromUtf8("1,10 Kč"));
  sazby->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
  dalsi->click();
  EXPECT_EQ(o->AktZadani, 2) << "no rate ticked";
  // The recorder keeps the earlier refusal under the same title, so the new text is looked for
  // among the messages and not compared with the whole list.
  EXPECT_TRUE(texty("Chyba zadaných údajů").contains(QString::fromUtf8("Alespoň jedna sazba pro vyúčtování musí být vybrána!")));
  pole<QPushButton>(o, "B_Predchozi")->click();
  EXPECT_EQ(o->AktZadani, 1);
  // Back on the first step, lowering the processing month to 2 has to pull the last billed month
  // down with it, since a run cannot bill months after the one it is processed in.
  auto *mesic = pole<TVkSpinEdit>(o, "E_ObdZpracMesic");
  mesic->setValue(2);
  EXPECT_EQ(pole<TVkSpinEdit>(o, "E_MesicDo")->value(), 2) << "the last month follows a lower processing month";
}

TEST_F(OknaVyuctovani, ARunFromTheWizardStoresTheBatchAndWritesItsFile) {
  QTemporaryDir cil;
  THX_F_VYUC01 *o = otevri();
  // Two clicks lead from step 1 over the rates to step 3, taking the document types and rates as
  // the wizard ticked them.
  pole<QPushButton>(o, "B_Dalsi")->click();
  pole<QPushButton>(o, "B_Dalsi")->click();
  ASSERT_EQ(o->AktZadani, 3);
  EXPECT_EQ(pole<QLineEdit>(o, "E_CilDavek")->text(), QDir::homePath() + "/") << "no floppy drive: the home folder";
  // The subfolder is never created, so the first attempt is refused. The wizard stays on the step,
  // and the same button works once the folder exists.
  pole<QLineEdit>(o, "E_CilDavek")->setText(cil.path() + QStringLiteral("/chybi"));
  pole<QPushButton>(o, "B_Vyuctovani")->click();
  EXPECT_TRUE(texty("Chyba zadaných údajů").contains(QString::fromUtf8("Cílový adresář pro export neexistuje!")));
  pole<QLineEdit>(o, "E_CilDavek")->setText(cil.path());
  pole<QCheckBox>(o, "CB_AutomatickyFakturovat")->setChecked(false); // the invoice has tests of its own
  pole<QPushButton>(o, "B_Vyuctovani")->click();
  // The refused attempt left no message under this title, so exactly one run was completed.
  EXPECT_EQ(texty("Sestavení dávek dokladů"), QStringList{QString::fromUtf8("Sestavení dávek dokladů bylo dokončeno")});
  EXPECT_EQ(o->AktZadani, 1) << "the wizard returns to its first step";
  QSqlQuery q = hx::data::spust(db(), QStringLiteral("select davka, pocet, soubor is not null from PojDavky"));
  ASSERT_TRUE(q.next());
  // The number is the first of the range set in SetUp and the count is the single document 51.
  EXPECT_EQ(q.value(0).toInt(), 100);
  EXPECT_EQ(q.value(1).toInt(), 1);
  EXPECT_TRUE(q.value(2).toBool()) << "the batch names its file";
  EXPECT_TRUE(QFile::exists(QDir(cil.path()).filePath("KDAVKA.111")));
  EXPECT_EQ(pruvodniListy.size(), 1) << "the cover sheet of the file written";
}

TEST_F(OknaVyuctovani, TheRunInvoicesItsFileAndPutsFileAndInvoiceIntoOneSubmission) {
  QTemporaryDir cil;
  const hx::billing::THX_F_VYUC01_Nastaveni n = behSPodanim(cil.path());
  // The handler is armed before the run starts, because ZpracujVyuctovani does not return while
  // the invoice window waits. When that window opens, its save action is triggered and the run
  // goes on.
  hx::registr::testing::vModalnimOkne<THX_F_FAK03>(casovace.get(), HX_F_FAK03, [](THX_F_FAK03 *) { return true; },
                                                   [](THX_F_FAK03 *f) { f->Act_Ulozeni->trigger(); });
  Vytvor_HX_F_VYUC02();
  HX_F_VYUC02->ZpracujVyuctovani(n);
  Uvolni_HX_F_VYUC02();
  EXPECT_EQ(texty("Sestavení dávek dokladů"), QStringList{QString::fromUtf8("Sestavení dávek dokladů bylo dokončeno")});
  EXPECT_EQ(pocet("select count(*) from Faktury where cisFak = 20240001 and typFak = 1"), 1);
  // The link from batch to invoice is the pair of year and number, so both are checked on the
  // batch row.
  EXPECT_EQ(pocet("select count(*) from PojDavky where fakRok = 2024 and fakCisFak = 20240001"), 1);
  EXPECT_EQ(pocet("select count(*) from Podani where kodPoj = '111' and datCasPodani is null"), 1);
  // The item points to the batch by the id of its file and carries the file's content itself,
  // which is why the file can be gone from the target folder below.
  EXPECT_EQ(pocet("select count(*) from PodaniPolozky i join PojDavky d on d.soubor = i.idTyp where i.typ = 'KDAVKA' "
                  "and i.obsah is not null"),
            1);
  // With one submission in the table, one batch item and one invoice item mean that both went into
  // the same submission.
  EXPECT_EQ(pocet("select count(*) from PodaniPolozky i join Faktury f on f.id = i.idTyp where i.typ = 'FDAVKA'"), 1);
  EXPECT_FALSE(QFile::exists(QDir(cil.path()).filePath("KDAVKA.111"))) << "the file went into the submission";
  EXPECT_TRUE(pruvodniListy.isEmpty()) << "no data carrier, no cover sheet";
}

TEST_F(OknaVyuctovani, AFileWhoseInvoiceFailedGoesIntoNoSubmissionWhenTheRunGoesOn) {
  // Document 52 differs from the first in charDok, which is what puts it into a batch of its own.
  QTemporaryDir cil;
  // A corrective document starts a second file, which its insurer's rate does not let be invoiced.
  sql(QStringLiteral("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, charDok, icp, odb, kodpoj, "
                     "cispojist, maxDat, druhPojisteni) values (gen_random_uuid(), 2024, 3, 52, 52, '01', '2', "
                     "'12345678', '001', '111', '7103150005', '2024-03-12', '1')"));
  sql(QStringLiteral("insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, odb, body, pma, porCis) values "
                     "(gen_random_uuid(), 2024, 52, '2024-03-12', '09513', 1, '001', 50, 0, 1)"));
  // Called after the second document is stored, so that the rates are read with both documents in
  // place.
  const hx::billing::THX_F_VYUC01_Nastaveni n = behSPodanim(cil.path());
  // The user leaves the first file's invoice unsaved and goes on with the run.
  hx::registr::testing::vModalnimOkne<THX_F_FAK03>(casovace.get(), HX_F_FAK03, [](THX_F_FAK03 *) { return true; },
                                                   [](THX_F_FAK03 *f) { f->Act_Zavrit->trigger(); });
  // Yes answers the question under the title "Přerušení fakturace" that follows the unsaved
  // invoice, and lets the run continue with the second file.
  odpovedi.odpovedi = {QMessageBox::Yes};
  Vytvor_HX_F_VYUC02();
  HX_F_VYUC02->ZpracujVyuctovani(n);
  Uvolni_HX_F_VYUC02();
  ASSERT_EQ(texty("Přerušení fakturace").size(), 1);
  EXPECT_EQ(pocet("select count(*) from Faktury"), 0);
  EXPECT_EQ(pocet("select count(*) from PojDavky where soubor is not null"), 2) << "both files were written";
  // Character P is the batch of the first document, whose invoice was left unsaved. Its file
  // exists, yet no submission item may point to it.
  EXPECT_EQ(pocet("select count(*) from PodaniPolozky i join PojDavky d on d.soubor = i.idTyp where d.charakter = 'P'"),
            0)
      << "the file goes to the insurer with its invoice or not at all";
  EXPECT_EQ(pocet("select count(*) from PodaniPolozky i join PojDavky d on d.soubor = i.idTyp where d.charakter = 'O'"),
            1)
      << "the next file, which needs no invoice, is submitted";
}

TEST_F(OknaVyuctovani, TheDiskettePromptKeepsAskingUntilTheMediumIsReadyOrTheRunIsInterrupted) {
  QTemporaryDir cil;
  TRec_PojDavky d;
  d.kodpoj = "111";
  // Opens the prompt for a path, triggers one action in it and returns what the prompt returned.
  // The window is created and released on each call, so the two cases share no state except the
  // recorded messages.
  const auto vyzva = [&](const QString &cesta, const char *akce) {
    hx::registr::testing::vModalnimOkne<THX_F_VYUC06>(casovace.get(), HX_F_VYUC06, [](THX_F_VYUC06 *) { return true; },
                                                      [akce](THX_F_VYUC06 *o) {
                                                        hx::registr::testing::spust(o, akce);
                                                        // A window still visible after the action has
                                                        // refused to go on. It is then interrupted, because
                                                        // the modal call would otherwise never return and
                                                        // the test would hang.
                                                        if (o->isVisible())
                                                          hx::registr::testing::spust(o, "Act_Prerusit");
                                                      });
    Vytvor_HX_F_VYUC06();
    const bool v = HX_F_VYUC06->VyzvaVlozeniMedia(d, cesta);
    Uvolni_HX_F_VYUC06();
    return v;
  };
  EXPECT_TRUE(vyzva(cil.path(), "Act_Pokracovat"));
  // Checked before the second call, since the recorder keeps adding to the same list.
  EXPECT_TRUE(texty("Příprava média pro zápis souboru dávek").isEmpty());
  odpovedi.odpovedi = {QMessageBox::Yes};
  // The entry "A:" does not exist in the temporary directory, so the medium is not ready: Continue
  // gives a message, the handler interrupts, and the queued Yes confirms it, which makes the
  // result false.
  EXPECT_FALSE(vyzva(cil.filePath("A:"), "Act_Pokracovat"));
  EXPECT_EQ(texty("Příprava média pro zápis souboru dávek").size(), 1) << "not ready: the window stayed";
  EXPECT_EQ(texty("Přerušení procesu vyúčtování"),
            QStringList{QString::fromUtf8("Opravdu si přejete přerušit proces vyúčtování?")});
}

TEST_F(OknaVyuctovani, TheStepsBoxesFollowTheirRulesAndAnUntickedExportHandsTheRunNoFlags) {
  using hx::registr::testing::den;
  THX_F_VYUC01 *o = otevri();
  auto *reg = pole<QCheckBox>(o, "CB_ZpracRegDok");
  pole<TVkSpinEdit>(o, "E_MesicOd")->setValue(1);
  pole<TVkSpinEdit>(o, "E_MesicDo")->setValue(3);
  EXPECT_FALSE(reg->isEnabled()) << "no registration to make documents of";
  const qint32 p = pacient(QString::fromUtf8("Nováková"), "Jana", hx::registr::testing::rc("855112"));
  // The registration runs from 10 February 2024 without a real end, so it falls into months 1 to 2
  // but not into January alone.
  registrace(p, "001", den(10, 2, 2024), den(31, 12, 9999), "8551120000", "111", "12345678", "0");
  // The row was inserted behind the window's back. Changing the last month from 3 to 2 makes the
  // wizard look again.
  pole<TVkSpinEdit>(o, "E_MesicDo")->setValue(2);
  EXPECT_TRUE(reg->isEnabled());
  pole<TVkSpinEdit>(o, "E_MesicOd")->setValue(1);
  pole<TVkSpinEdit>(o, "E_MesicDo")->setValue(1);
  EXPECT_FALSE(reg->isEnabled()) << "the registration starts after the months";
  EXPECT_FALSE(pole<QCheckBox>(o, "CB_ZpracCestDok")->isEnabled());

  // The months reach the registration again, so the box is unticked after the change; the run is
  // then left with the stored document only.
  pole<TVkSpinEdit>(o, "E_MesicDo")->setValue(3);
  reg->setChecked(false);
  pole<QPushButton>(o, "B_Dalsi")->click();
  pole<QPushButton>(o, "B_Dalsi")->click();
  ASSERT_EQ(o->AktZadani, 3);
  auto *exp = pole<QCheckBox>(o, "CB_AutomatickyExportovat");
  auto *fakt = pole<QCheckBox>(o, "CB_AutomatickyFakturovat");
  auto *fexp = pole<QCheckBox>(o, "CB_AutomatickyExportovatFaktury");
  auto *kap = pole<QCheckBox>(o, "CB_AutomatickyFakturovatKapitaci");
  auto *prip = pole<QCheckBox>(o, "CB_PripocitavatKapitaci");
  auto *pod = pole<QCheckBox>(o, "CB_AutomatickyVytvaretPodani");
  auto *ods = pole<QCheckBox>(o, "CB_PodaniAutomatickyOdesilat");
  // A known start for the chain of boxes: capitation and invoice export hang on invoicing, sending
  // hangs on creating submissions, and invoicing and submissions hang on export.
  exp->setChecked(true);
  fakt->setChecked(false);
  EXPECT_FALSE(kap->isEnabled());
  EXPECT_FALSE(fexp->isEnabled());
  EXPECT_FALSE(ods->isEnabled());
  pod->setChecked(true);
  EXPECT_TRUE(fakt->isChecked() && fexp->isChecked()) << "submissions tick invoicing and invoice export";
  EXPECT_TRUE(ods->isEnabled());
  EXPECT_EQ(pole<QLabel>(o, "L_CilDavek")->text(), QString::fromUtf8("Cíl (alternativní cesta pro soubory mimo el.podání):"));
  kap->setChecked(true);
  EXPECT_TRUE(prip->isEnabled());
  // Export is unticked last, while invoicing, invoice export, capitation and submissions have been
  // ticked above. The run below therefore shows that a tick made earlier does not reach the
  // settings once export is off.
  exp->setChecked(false);
  EXPECT_FALSE(fakt->isEnabled());
  EXPECT_FALSE(pod->isEnabled());
  EXPECT_FALSE(prip->isEnabled());

  pole<QPushButton>(o, "B_Vyuctovani")->click();
  EXPECT_FALSE(o->Nastaveni.automatickyFakturovat || o->Nastaveni.automatickyExportovatFaktury ||
               o->Nastaveni.automatickyFakturovatKapitaci || o->Nastaveni.automatickyVytvaretPodani ||
               o->Nastaveni.podaniAutomatickyOdesilat);
  // Without export there is no target folder either, although the step's edit was filled when it
  // opened.
  EXPECT_TRUE(o->Nastaveni.cilDavek.isEmpty());
  EXPECT_EQ(pocet("select count(*) from PojDavky"), 1) << "the run itself went";
}

TEST_F(OknaVyuctovani, TheRunWindowShowsTheBatchNumberAndTheTotalsOfItsDocuments) {
  hx::billing::THX_F_VYUC01_Nastaveni n = behCtvrtleti();
  // What the window shows while the run's end is announced.
  QStringList videno;
  // This replaces the recording answer function, so texty() sees nothing in this test. The labels
  // have to be read inside the call, as the window is released right after the run.
  hx::ui::odpovedZpravy() = [&](const hx::ui::Zprava &) {
    videno << pole<QLabel>(HX_F_VYUC02, "L_Davka")->text() << pole<QLabel>(HX_F_VYUC02, "L_Celkem")->text();
    return QMessageBox::Ok;
  };
  Vytvor_HX_F_VYUC02();
  HX_F_VYUC02->ZpracujVyuctovani(n);
  Uvolni_HX_F_VYUC02();
  // Two texts are added per message, so a size of 2 means one message; the check also guards the
  // indexing below.
  ASSERT_EQ(videno.size(), 2);
  EXPECT_TRUE(videno[0].startsWith(QString::fromUtf8("Dávka č. 100, typ "))) << videno[0].toStdString();
  EXPECT_TRUE(videno[1].startsWith(QString::fromUtf8("Dokladů: 1, bodů: 50,"))) << videno[1].toStdString();
  // 50 points times 1.10 Kč gives 55.00 Kč. Only the start and end of the line are fixed, which
  // leaves its middle free.
  EXPECT_TRUE(videno[1].endsWith(QString::fromUtf8("celkem: 55,00 Kč"))) << videno[1].toStdString();
}

TEST_F(OknaVyuctovani, TheRateStepSaysWhatTheRatesLackAndARateHoldsFromItsFirstDay) {
  // Only the doctor's rate, from the 17th; the document's last day is the 12th.
  sql(QStringLiteral("delete from CisSazby"));
  sql(QStringLiteral("insert into CisSazby (kod_poj, kod_icl, datz, datu, sazBod, typSaz, icz) values ('111', '12345678', "
                     "'2024-03-17', '9999-12-31', 1.2, 1, '12345000')"));
  THX_F_VYUC01 *o = otevri();
  auto *dalsi = pole<QPushButton>(o, "B_Dalsi");
  dalsi->click();
  ASSERT_EQ(o->AktZadani, 2);
  auto *sazby = pole<QTreeWidget>(o, "LV_Sazby");
  auto *chybi = pole<QLabel>(o, "L_ChybejiciSazby");
  EXPECT_EQ(sazby->topLevelItemCount(), 0) << "no rate holds on the document's last day";
  // isVisibleTo asks whether the label would show if the wizard did, so the check does not depend
  // on the wizard being on screen.
  EXPECT_TRUE(chybi->isVisibleTo(o));
  dalsi->click();
  EXPECT_EQ(o->AktZadani, 2);
  const QStringList t = texty("Chyba zadaných údajů");
  ASSERT_EQ(t.size(), 1);
  EXPECT_TRUE(t[0].startsWith(QString::fromUtf8("Alespoň jedna sazba pro vyúčtování musí být vybrána!\n\n"))) << t[0].toStdString();
  EXPECT_TRUE(t[0].contains(QString::fromUtf8("pojišťovna 111, IČL/IČP 12345678, odbornost 001: dokladů 1, poslední den 12.3.2024")))
      << t[0].toStdString();
  EXPECT_TRUE(t[0].contains(QString::fromUtf8("IČL/IČP 12345678, bez odbornosti platná od 17.3.2024 do 31.12.9999")))
      << t[0].toStdString();
  // The refusal is a heading, two line breaks and the detail. Starting two characters after the
  // position of the first break skips both and leaves the text that the label must repeat.
  EXPECT_EQ(chybi->text(), t[0].mid(t[0].indexOf(u'\n') + 2)) << "the step shows what the refusal says";

  // A rate whose first day was stored with a time of day holds the whole day.
  pole<QPushButton>(o, "B_Predchozi")->click();
  // The document's day is the 12th as well. Compared with its time of day, 10:30 would lie after
  // the start of that day and the rate would be lost; compared by day it holds.
  sql(QStringLiteral("update CisSazby set datz = '2024-03-12 10:30'"));
  // Entering the step again reads the rates anew, which is why the test goes back and forward
  // after changing the table.
  dalsi->click();
  ASSERT_EQ(o->AktZadani, 2);
  ASSERT_EQ(sazby->topLevelItemCount(), 1);
  EXPECT_EQ(sazby->topLevelItem(0)->text(5), "12345678");
  EXPECT_FALSE(chybi->isVisibleTo(o));

  // No document at all: the step says where to look.
  pole<QPushButton>(o, "B_Predchozi")->click();
  // No document is stored for 2023. The step still opens, and its label gives a different text
  // from the one about lacking rates.
  pole<TVkSpinEdit>(o, "E_Rok")->setValue(2023);
  dalsi->click();
  ASSERT_EQ(o->AktZadani, 2);
  EXPECT_TRUE(chybi->text().startsWith(QString::fromUtf8("Vybraným podmínkám neodpovídá žádný nevyúčtovaný doklad.")));
}

// A rate the documents' days fall outside of, or one of another specialty, is named with what keeps it from
// them; the rates offered show their validity.
TEST_F(OknaVyuctovani, TheRateStepNamesEachRatesValidityAgainstTheDocumentsDay) {
  sql(QStringLiteral("delete from CisSazby"));
  // Document 51 is of specialty 001 and 12 March. The first rate fails on both specialty and day,
  // the second, which has no specialty, on the day alone.
  sql(QStringLiteral("insert into CisSazby (kod_poj, kod_odb, datz, datu, sazBod, typSaz) values ('111', '002', "
                     "'2024-03-15', '9999-12-31', 1.1, 1), ('111', null, '2024-03-15', '9999-12-31', 1.0, 1)"));
  THX_F_VYUC01 *o = otevri();
  auto *dalsi = pole<QPushButton>(o, "B_Dalsi");
  dalsi->click();
  ASSERT_EQ(o->AktZadani, 2);
  const QString t = pole<QLabel>(o, "L_ChybejiciSazby")->text();
  hx::registr::testing::snimekOkna(o);
  // Rates for the insurer exist, so the text must not claim that there are none.
  EXPECT_FALSE(t.contains(QString::fromUtf8("nemá"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QString::fromUtf8("bez IČL/IČP, odbornost 002 platná od 15.3.2024 do 31.12.9999 (je jen pro "
                                           "jinou odbornost; platí až od 15.3.2024, doklad je z 12.3.2024)")))
      << t.toStdString();
  EXPECT_TRUE(t.contains(QString::fromUtf8("bez IČL/IČP, bez odbornosti platná od 15.3.2024 do 31.12.9999 (platí až od "
                                           "15.3.2024, doklad je z 12.3.2024)")))
      << t.toStdString();

  // From the document's day on, the rate is offered with its validity.
  pole<QPushButton>(o, "B_Predchozi")->click();
  // Only the rate without specialty is moved, to 1 March, and now covers the 12th. The one for
  // specialty 002 still does not fit, so a single row is offered.
  sql(QStringLiteral("update CisSazby set datz = '2024-03-01' where kod_odb is null"));
  dalsi->click();
  ASSERT_EQ(o->AktZadani, 2);
  auto *sazby = pole<QTreeWidget>(o, "LV_Sazby");
  ASSERT_EQ(sazby->topLevelItemCount(), 1);
  EXPECT_EQ(sazby->headerItem()->text(9), "Platnost");
  EXPECT_EQ(sazby->topLevelItem(0)->text(9), QString::fromUtf8("1.3.2024 – 31.12.9999"));
  hx::registr::testing::snimekOkna(o);
}

} // namespace
