// The invoices and batches overviews through their windows: the filter's caption, cancelling an invoice against its
// submissions, cancelling a batch file whole, the warnings for a batch never exported, the invoice file window,
// the main toolbar's buttons lent while in front, and typing in the list to find a number.
#include "billing/run/HX_F_DAV01.h"
#include "billing/run/HX_F_FAK01.h"
#include "billing/run/HX_F_VYUC04.h"

#include "vymena_fixture.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/sluzby.h"

#include <QtCore/QScopeGuard>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QProgressBar>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QLabel>
#include <QtCore/QTemporaryDir>

namespace {

// Works the overviews and export windows through their own actions, over a real database and with
// message boxes answered by the fixture. A test puts in its rows, opens a window, triggers an
// action and then checks both the messages shown and the rows left. An answer has to stand in
// `odpovedi.odpovedi` before the action that asks for it, and `odpovedi.zpravy` is cleared where
// only later messages should count. The windows are reached through global pointers, so the tests
// close the overviews they opened.
class Prehledy : public hx::billing::testing::OknaVymenySuite {
protected:
  void SetUp() override {
    OknaVymenySuite::SetUp();
    // The tests count whole tables, so leftovers of an earlier test would spoil their numbers.
    for (const char *s : {"delete from PodaniPolozky", "delete from Podani", "delete from FakturyPolozky",
                          "delete from Faktury", "delete from PojDavky", "delete from PojDoklady"})
      sql(QString::fromLatin1(s));
    // The same month as the rows that the helpers below insert.
    HX_F_DM->Rec_Akt_Obdobi = {2024, 3};
  }
  static void faktura(const char *id, qint64 cislo) {
    sql("insert into Faktury (id, typFak, rok, mesic, cisFak, platceKodPoj, celkemKUhrade, datVys, datSpl, poskytIcz) "
        "values (?, 1, 2024, 3, ?, '111', 1234.5, '2024-04-02', '2024-04-16', '12345000')",
        {QString::fromLatin1(id), cislo});
  }
  // One batch with one document in it. A null `soubor` makes a batch that was never exported, and
  // `fakCisFak` 0 leaves both the invoice year and the invoice number null, that is, not invoiced.
  static void davka(int cislo, const char *soubor, qint64 fakCisFak = 0) {
    sql("insert into PojDavky (rok, mesic, davka, kodpoj, charakter, typ, druhpoj, body, katb, sazbod, pma, zum, pau, "
        "pocet, soubor, fakRok, fakCisFak) values (2024, 3, ?, '111', 'P', '98', '1', 10, 0, 1, 0, 0, 0, 1, ?, ?, ?)",
        {cislo, soubor ? QVariant(QString::fromLatin1(soubor)) : QVariant(QMetaType(QMetaType::QString)),
         fakCisFak ? QVariant(2024) : QVariant(QMetaType(QMetaType::Int)),
         fakCisFak ? QVariant(fakCisFak) : QVariant(QMetaType(QMetaType::LongLong))});
    // Batch 100 gets document 1000, batch 101 gets 1010, so documents of different batches never
    // share a number.
    sql("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, kodpoj, davka, porDav) values "
        "(gen_random_uuid(), 2024, 3, ?, ?, '01', '111', ?, 1)",
        {cislo * 10, cislo * 10, cislo});
  }
  /// The batches overview opened without a filter; null when it did not open.
  static THX_F_DAV01 *prehledDavek() {
    Vytvor_HX_F_DAV01();
    if (!HX_F_DAV01)
      return nullptr;
    HX_F_DAV01->Filtr = {};
    HX_F_DAV01->ZobrazPrehled();
    return HX_F_DAV01;
  }
  // Makes a row current, as the actions work on the current row. `r` is the position in the list,
  // not a batch or invoice number.
  static void radek(hx::billing::TPrehledFakturace *o, int r) {
    o->G_Prehled->setCurrentIndex(o->G_Prehled->model()->index(r, 0));
  }
};

// Invoice 1 has a batch without a file and invoice 2 one with a file, so the two can be cancelled
// with different outcomes for their batches.
TEST_F(Prehledy, InvoicesOverviewFiltersAndCancelsAnInvoiceFreeingItsBatchesUnlessSent) {
  const char *f1 = "00000000-0000-0000-0000-0000000000f1", *f2 = "00000000-0000-0000-0000-0000000000f2";
  const char *soubor = "00000000-0000-0000-0000-0000000000a1";
  faktura(f1, 1);
  faktura(f2, 2);
  davka(100, nullptr, 1);
  davka(101, soubor, 2);
  Vytvor_HX_F_FAK01();
  ASSERT_NE(HX_F_FAK01, nullptr);
  THX_F_FAK01 *o = HX_F_FAK01;
  o->Filtr = {};
  // A single code and a range. Both invoices match through 111, so no row is lost and only the
  // caption shows that a filter is on.
  o->Filtr.Pojistovny = "111,207-217";
  o->ZobrazPrehled();
  EXPECT_EQ(o->FormCaption(), QString::fromUtf8("Přehled faktur (výběr)"));
  ASSERT_EQ(o->G_Prehled->model()->rowCount(), 2);
  EXPECT_EQ(o->hodnota(0, "typFakTxt").toString(), QString::fromUtf8("za dávky"));
  EXPECT_EQ(o->hodnota(0, "celkemKUhrade").toString(), "1 234,50");
  // The invoice file window asks for the folder; a cancelled pick writes nothing and says nothing.
  QTemporaryDir cil;
  const QString fdavka = QDir(cil.path()).filePath("FDAVKA.111");
  // The window is created before the action runs, so that its folder picker can be replaced by one
  // that returns `slozka` at once. An empty text stands for a cancelled pick.
  const auto vyvezt = [&](const QString &slozka) {
    Vytvor_HX_F_VYUC07();
    HX_F_VYUC07->vyberSlozky = [slozka] { return slozka; };
    o->Act_Export->trigger();
  };
  odpovedi.zpravy.clear();
  vyvezt(QString());
  EXPECT_FALSE(QFile::exists(fdavka));
  EXPECT_TRUE(odpovedi.zpravy.empty());
  vyvezt(cil.path());
  ASSERT_TRUE(QFile::exists(fdavka)) << "the invoice file into the folder asked for";
  // Again into the same folder: the existing-file dialog, over the window's progress; interrupted, the file stays.
  hx::registr::testing::vModalnimOkne<THX_F_VYUC08>(
      casovace.get(), HX_F_VYUC08, [](THX_F_VYUC08 *) { return true; }, [this](THX_F_VYUC08 *d) {
        // Checked from inside the modal dialog, while the export is halted at its first and only
        // invoice.
        ASSERT_NE(HX_F_VYUC07, nullptr);
        EXPECT_EQ(HX_F_VYUC07->FormCaption(), QString::fromUtf8("Export dávek faktur"));
        EXPECT_EQ(HX_F_VYUC07->L_Prubeh->text(), "Export faktur... (faktura 1 z 1)");
        EXPECT_EQ(HX_F_VYUC07->PB_Prubeh->value(), 1);
        // Interrupting asks for confirmation, so the answer has to be ready before the trigger.
        odpovedi.odpovedi = {QMessageBox::Yes};
        d->Act_Prerusit->trigger();
      });
  {
    // Different content in the same file makes it visible later whether the export wrote over it.
    QFile jiny(fdavka);
    ASSERT_TRUE(jiny.open(QIODevice::WriteOnly));
    jiny.write("jiny soubor");
  }
  // The step for the dialog was arranged beforehand, because this call does not return until the
  // dialog is closed.
  vyvezt(cil.path());
  EXPECT_EQ(texty("Přerušení uložení souboru dávek/faktur").size(), 1);
  QFile jiny(fdavka);
  ASSERT_TRUE(jiny.open(QIODevice::ReadOnly));
  EXPECT_EQ(jiny.readAll(), "jiny soubor");

  // A sent submission holds the file of the second invoice's batch: the invoice goes, its batch stays invoiced.
  sql("insert into Podani (id, kodPoj, typ, datCasVytvoreni, datCasPodani) values "
      "('00000000-0000-0000-0000-0000000000b1', '111', 'VYU', now(), now())");
  // `idTyp` holds the id of the batch file, and it is through this value that batch 101 is found
  // to be sent.
  sql("insert into PodaniPolozky (id, idPodani, typ, idTyp) values (gen_random_uuid(), "
      "'00000000-0000-0000-0000-0000000000b1', 'KDAVKA', ?)",
      {QString::fromLatin1(soubor)});
  radek(o, 1);
  odpovedi.odpovedi = {QMessageBox::Yes};
  o->Act_ZruseniFaktury->trigger();
  const QStringList z = texty("Zrušení faktury");
  // The question and the note about the sent submission come in a single message.
  ASSERT_EQ(z.size(), 1);
  EXPECT_TRUE(z[0].contains(QString::fromUtf8("již bylo odesláno"))) << z[0].toStdString();
  EXPECT_EQ(pocet("select count(*) from Faktury"), 1);
  // The invoice is gone but the batch keeps its number; clearing it would let a batch already sent
  // be invoiced again.
  EXPECT_EQ(pocet("select count(*) from PojDavky where fakCisFak = 2"), 1);

  // The first one frees its batch; the list then stands on the one left.
  radek(o, 0);
  odpovedi.odpovedi = {QMessageBox::No};
  o->Act_ZruseniFaktury->trigger();
  EXPECT_EQ(pocet("select count(*) from Faktury"), 0 + 1) << "No keeps it";
  odpovedi.odpovedi = {QMessageBox::Yes};
  o->Act_ZruseniFaktury->trigger();
  EXPECT_EQ(pocet("select count(*) from Faktury"), 0);
  // Batch 100 was in no submission, so its invoice number is cleared and the batch itself stays.
  EXPECT_EQ(pocet("select count(*) from PojDavky where davka = 100 and fakCisFak is null"), 1);
  odpovedi.zpravy.clear();
  o->Act_ZruseniFaktury->trigger();
  EXPECT_EQ(texty("Zrušení faktury"), QStringList{QString::fromUtf8("Přehled faktur je prázdný.")});
  o->Zavri();
}

// Batches 100 to 102 share one file and 103 has none. A file is cancelled whole or not at all.
TEST_F(Prehledy, BatchesOverviewCancelsAWholeFileAndRefusesAnInvoicedOne) {
  const char *s = "00000000-0000-0000-0000-0000000000a1";
  davka(100, s);
  davka(101, s);
  davka(102, s, 9); // invoiced: the whole file stays
  davka(103, nullptr);
  THX_F_DAV01 *o = prehledDavek();
  ASSERT_NE(o, nullptr);
  ASSERT_EQ(o->G_Prehled->model()->rowCount(), 4);
  EXPECT_EQ(o->FormCaption(), QString::fromUtf8("Přehled dávek dokladů"));

  // The chosen batch 100 is not invoiced itself; it is refused because of 102, which the message
  // has to name.
  radek(o, 0);
  o->Act_ZruseniDavky->trigger();
  const QStringList z = texty("Zrušení dávek dokladů");
  ASSERT_EQ(z.size(), 1);
  EXPECT_TRUE(z[0].contains("102")) << z[0].toStdString();
  EXPECT_EQ(pocet("select count(*) from PojDavky"), 4);

  // Changed behind the open window, so the next attempt has to go by the stored state and not by
  // what the list has read.
  sql("update PojDavky set fakRok = null, fakCisFak = null");
  odpovedi.zpravy.clear();
  // No answer is queued in this test, and the question then counts as agreed to, as the deleted
  // rows show.
  o->Act_ZruseniDavky->trigger();
  EXPECT_EQ(texty("Zrušení dávek dokladů").size(), 1) << "one question for the whole file";
  EXPECT_EQ(pocet("select count(*) from PojDavky"), 1);
  // The documents of the three cancelled batches stay and only lose their batch, ready to go into
  // another.
  EXPECT_EQ(pocet("select count(*) from PojDoklady where davka is null"), 3);

  // The batch left was never exported.
  radek(o, 0);
  odpovedi.zpravy.clear();
  o->Act_TiskPruvodnihoListu->trigger();
  o->Act_ExportKopie->trigger();
  EXPECT_EQ(texty("Export kopie souboru dávek"), QStringList{QString::fromUtf8("Vybraná dávka nebyla ještě vyexportována!")});
  EXPECT_EQ(texty("Tisk průvodního listu souboru dávek/diskety").size(), 1);
  // A batch without a file is cancelled alone, with a title and question in the singular.
  o->Act_ZruseniDavky->trigger();
  EXPECT_EQ(texty("Zrušení dávky dokladů"),
            QStringList{QString::fromUtf8("Opravdu si přejete zrušit vybranou dávku dokladů?")});
  EXPECT_EQ(pocet("select count(*) from PojDavky"), 0);
  o->Zavri();
}

TEST_F(Prehledy, AnInvoicedBatchIsSubmittedWithTheInvoiceOfItsInvoiceYear) {
  // December's batch invoiced in January of the next year; the earlier year has an invoice of the same number.
  davka(100, "00000000-0000-0000-0000-0000000000a2", 7);
  // Overrides the 2024 that the helper stored. The batch itself stays in March 2024, so its own
  // year and its invoice year now differ.
  sql("update PojDavky set fakRok = 2025");
  sql("insert into Faktury (id, typFak, rok, mesic, cisFak, platceKodPoj) values "
      "('00000000-0000-0000-0000-0000000000f1', 1, 2025, 1, 7, '111'), "
      "('00000000-0000-0000-0000-0000000000f2', 1, 2024, 3, 7, '111')");
  // Both invoices are in a submission already, so that the warning names the invoice the batch leads to.
  sql("insert into Podani (id, kodPoj, typ, datCasVytvoreni) values ('00000000-0000-0000-0000-0000000000d1', '111', "
      "'VYU', now())");
  // Puts an item for each of the two invoices into the one submission.
  sql("insert into PodaniPolozky (id, idPodani, typ, idTyp) select gen_random_uuid(), "
      "'00000000-0000-0000-0000-0000000000d1', 'FDAVKA', id from Faktury");
  THX_F_DAV01 *o = prehledDavek();
  ASSERT_NE(o, nullptr);
  ASSERT_EQ(o->G_Prehled->model()->rowCount(), 1);
  radek(o, 0);
  // Cancel ends the action at the warning, which is all this test needs.
  odpovedi.odpovedi = {QMessageBox::Cancel};
  o->Act_ElPodani->trigger();
  const QStringList z = texty("Vytvoření elektronického podání faktury zdravotní pojišťovně");
  ASSERT_EQ(z.size(), 1);
  // A search by the batch's own year would have found the other number 7 and named 2024/03.
  EXPECT_TRUE(z[0].startsWith("Faktura č. 7 z období 2025/01")) << z[0].toStdString();
  o->Zavri();
}

// Runs the same export twice into a folder where KDAVKA.111 already exists, first saving under
// another name and then interrupting.
TEST_F(Prehledy, TheExportAsksForTheFolderAndAnExistingFileIsSavedElsewhereOrTheExportInterrupted) {
  QTemporaryDir cil;
  const char *s = "00000000-0000-0000-0000-0000000000a1";
  davka(100, s);
  sql("update PojDavky set deldav = 300"); // the size the run counted
  QFile jiny(QDir(cil.path()).filePath("KDAVKA.111"));
  ASSERT_TRUE(jiny.open(QIODevice::WriteOnly));
  jiny.write("jiny soubor");
  // Closed so that the content is on disk before the export meets the file.
  jiny.close();
  QSqlQuery q = sql("select * from PojDavky");
  hx::billing::THX_F_VYUC04_Nastaveni n;
  n.ExportovaneDavky = hx::data::nactiRadky<TRec_PojDavky>(q);
  n.NetisknoutPruvodniList = true;
  const QString jinam = QDir(cil.path()).filePath("jinam.111");
  // One complete export: `krok` is arranged for the dialog first, then the window is created, run
  // and released. The result tells whether the export was carried through.
  const auto export_ = [&](std::function<void(THX_F_VYUC08 *)> krok) {
    hx::registr::testing::vModalnimOkne<THX_F_VYUC08>(casovace.get(), HX_F_VYUC08, [](THX_F_VYUC08 *) { return true; },
                                                      krok);
    Vytvor_HX_F_VYUC04();
    HX_F_VYUC04->vyberSlozky = [&] { return cil.path(); };
    // Each run gets its own copy, so that changes made to the settings in one run cannot reach the
    // next.
    hx::billing::THX_F_VYUC04_Nastaveni m = n;
    const bool ok = HX_F_VYUC04->ExportDavek(m, nullptr);
    Uvolni_HX_F_VYUC04();
    return ok;
  };
  EXPECT_TRUE(export_([&](THX_F_VYUC08 *d) {
    EXPECT_TRUE(d->L_Upozorneni->text().contains("KDAVKA.111"));
    // Stands in for the file picker and must be set before the trigger that calls it. The
    // insurer's code comes as the second argument.
    d->vyberSouboru = [&](const QString &, const QString &kod) {
      EXPECT_EQ(kod, "111");
      return jinam;
    };
    d->Act_UlozitJinam->trigger();
  }));
  EXPECT_TRUE(QFile::exists(jinam));
  ASSERT_TRUE(jiny.open(QIODevice::ReadOnly));
  EXPECT_EQ(jiny.readAll(), "jiny soubor") << "the existing file stays";
  jiny.close();

  // Removed so that its absence at the end proves the interrupted run wrote nothing.
  QFile::remove(jinam);
  odpovedi.odpovedi = {QMessageBox::Yes};
  EXPECT_FALSE(export_([](THX_F_VYUC08 *d) { d->Act_Prerusit->trigger(); }));
  EXPECT_EQ(texty("Přerušení uložení souboru dávek/faktur").size(), 1);
  EXPECT_FALSE(QFile::exists(jinam));
}

TEST_F(Prehledy, EachOverviewInFrontLendsTheToolbarsRefreshDeleteAndFilterAndTypingInTheListFindsANumber) {
  // The action last lent to each toolbar button; a null entry means it was given back.
  QMap<QString, QAction *> pujceno;
  hx::ui::SluzbyShellu &shell = hx::ui::sluzbyShellu();
  const hx::ui::SluzbyShellu puvodni = shell;
  // The shell's services are shared by the whole program, and the replacements refer to locals of
  // this test. The guard puts the old ones back even when an ASSERT leaves early.
  const auto obnov = qScopeGuard([&] { shell = puvodni; });
  shell.nastavButtonAktualizacePrehledu = [&](QAction *a) { pujceno["obnova"] = a; };
  shell.nastavButtonDeleteItem = [&](QAction *a) { pujceno["zruseni"] = a; };
  shell.nastavButtonNastaveniFiltru = [&](QAction *a) { pujceno["filtr"] = a; };
  // Waits in the event loop until all three buttons belong to `o`, since a window's activation may
  // take effect only after the call that caused it.
  const auto pujcil = [&](hx::billing::TPrehledFakturace *o, QAction *zruseni) {
    return QTest::qWaitFor([&] {
      return pujceno.value("obnova") == o->Act_Aktualizovat && pujceno.value("zruseni") == zruseni &&
             pujceno.value("filtr") == o->Act_NastaveniVyberu;
    });
  };
  QMdiArea plocha;
  plocha.resize(1300, 700);
  plocha.show();
  // Gives the overviews an area to open in as subwindows, so the test can choose which of them is
  // in front.
  shell.mdiArea = [&plocha] { return &plocha; };
  faktura("00000000-0000-0000-0000-0000000000f1", 20240001);
  davka(100, nullptr);
  davka(101, nullptr);

  Vytvor_HX_F_FAK01();
  THX_F_FAK01 *f = HX_F_FAK01;
  f->Filtr = {};
  f->ZobrazPrehled();
  EXPECT_TRUE(pujcil(f, f->Act_ZruseniFaktury));
  Vytvor_HX_F_DAV01();
  THX_F_DAV01 *d = HX_F_DAV01;
  d->Filtr = {};
  d->ZobrazPrehled();
  EXPECT_TRUE(pujcil(d, d->Act_ZruseniDavky));
  // Back to the window opened first: the one behind gives its buttons back before they are lent again.
  plocha.setActiveSubWindow(f->mdiSubWindow());
  ASSERT_TRUE(pujcil(f, f->Act_ZruseniFaktury));
  odpovedi.zpravy.clear();
  odpovedi.odpovedi = {QMessageBox::No};
  // Triggered through the lent action and not through the window, as the toolbar would. The
  // question about an invoice shows whose action it is.
  pujceno.value("zruseni")->trigger();
  EXPECT_EQ(texty("Zrušení faktury"), QStringList{QString::fromUtf8("Opravdu si přejete zrušit vybranou fakturu?")});

  // A search character typed in the list starts the number afresh in its field; Ctrl with a letter does not.
  plocha.setActiveSubWindow(d->mdiSubWindow());
  EXPECT_TRUE(pujcil(d, d->Act_ZruseniDavky));
  // An old value in the field tells a fresh start from appending: the key 1 must give "1" and not
  // "9991".
  d->E_Cislo->setText("999");
  d->G_Prehled->setFocus();
  QTest::keyClick(d->G_Prehled, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(d->E_Cislo->text(), "999");
  QTest::keyClick(d->G_Prehled, Qt::Key_1);
  EXPECT_EQ(d->E_Cislo->text(), "1");
  // Asked of the area and not of the application, so the check does not depend on this being the
  // active window.
  ASSERT_EQ(plocha.focusWidget(), d->E_Cislo);
  // The first key moved the focus into the field, so these go on from the 1 to make 101. Return
  // then finds that batch and gives the focus back to the list.
  QTest::keyClicks(d->E_Cislo, "01");
  QTest::keyClick(d->E_Cislo, Qt::Key_Return);
  EXPECT_EQ(d->hodnota(d->aktualniRadek(), "davka").toInt(), 101);
  EXPECT_EQ(plocha.focusWidget(), d->G_Prehled);

  // Closing the one in front hands the buttons to the one left; closing that gives them back.
  d->Zavri();
  EXPECT_TRUE(pujcil(f, f->Act_ZruseniFaktury));
  f->Zavri();
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return !pujceno.value("obnova") && !pujceno.value("zruseni") && !pujceno.value("filtr"); }));
}

} // namespace
