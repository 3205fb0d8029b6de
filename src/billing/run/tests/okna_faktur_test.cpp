// The invoice editor through its window: the run's invoice for batches with its capitation line, saved with its
// lines, batch links and its file in a stream; a manual invoice rounded by the practice's rule and handed to the
// callback; an invoice whose file fails after the save, said so and kept; the export window asking for the folder
// the run left empty.
#include "billing/run/HX_F_FAK03.h"
#include "billing/run/HX_F_VYUC04.h"

#include "vymena_fixture.h"

#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/tests/ui_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QTableWidget>

namespace {

using hx::registr::testing::vModalnimOkne;

// Amounts in the tests are written with a decimal point, while the window's fields use a decimal
// comma. The parse result is dereferenced unchecked, so the literal must be a valid amount.
Currency kc(const char *s) { return *Currency::parse(QString::fromLatin1(s), QLatin1Char('.')); }

// Gives the tests empty invoice and batch tables, one known payer and practice, and helpers that
// build the run's proposals. The proposals are left partly unfilled on purpose, so that the tests
// can check what the window supplies itself.
class OknaFaktur : public hx::billing::testing::OknaVymenySuite {
protected:
  void SetUp() override {
    OknaVymenySuite::SetUp();
    // Only kinds 1 and 2 go into the codebook. The first test also uses a batch of kind 3, which
    // has no row here.
    for (const char *s : {"delete from FakturyPolozky", "delete from Faktury", "delete from PojDavky",
                          "delete from CisDruhUhrady",
                          "insert into CisDruhUhrady (druhUhrady, nazDruhUhrady) values ('1', 'Výkonová'), "
                          "('2', 'Kapitace')"})
      sql(QString::fromLatin1(s));
    // With no where clause, this gives every insurer the same payer data and zero days to the due
    // date. The last test overrides both the addressee line and the days for insurer 111.
    sql("update CisPojistovny set ico = '41197518', adr1 = 'Pojišťovna', mesto = 'Praha', b_ucet = '', b_dnysp = 0");
    TRec_Parametry &p = HX_F_DM->Akt_Parametry->Rec_Parametry;
    p.ic = "87654321";
    p.nazev = "Ordinace";
    p.banka.b_ucet = "19-123456789";
    p.banka.b_dnysp = 14;
    // The values are positional, so a change in the order of the structure's members would shift
    // them without notice.
    p.fakturace = {0, true, false, 4}; // the file's number field has ten digits
  }
  // Stores a batch row for insurer 111, January 2024, and returns a record holding only its year
  // and number. The amount is not in the record, so whatever the window shows for it has to come
  // from the database.
  static TRec_PojDavky davka(int cislo, const char *body, const char *druhUhrady) {
    sql("insert into PojDavky (rok, mesic, davka, kodpoj, charakter, typ, druhpoj, body, katb, sazbod, pma, zum, pau, "
        "pocet, druhUhrady) values (2024, 1, ?, '111', 'P', '98', '1', ?, 0, 1, 0, 0, 0, 1, ?)",
        {cislo, QString::fromLatin1(body), QString::fromLatin1(druhUhrady)});
    TRec_PojDavky b;
    b.rok = 2024;
    b.davka = cislo;
    return b;
  }
  /// The line of a period invoice of 900 for January.
  static TRec_FakturyPolozky obdobi900() {
    TRec_FakturyPolozky p;
    p.rok = 2024;
    p.mesic = 1;
    p.kcBDph = kc("900");
    p.druhUhrady = "1";
    return p;
  }
  // A run's proposal for insurer 111 and January 2024: typ 1 is an invoice for batches, 2 for a
  // period, 0 no kind yet. Number, id, supply date and due date stay unset.
  static TRec_Faktury navrh(qint16 typ) {
    TRec_Faktury f;
    f.typFak = typ;
    f.rok = 2024;
    f.mesic = 1;
    f.platceKodPoj = "111";
    f.druhPojisteni = "1";
    f.datVys = TDateTime::fromDate(2024, 3, 10);
    return f;
  }
};

TEST_F(OknaFaktur, TheRunsInvoiceForBatchesIsSavedWithLinesLinksAndItsFile) {
  const QList<TRec_PojDavky> davky{davka(100, "1000.5", "3"), davka(101, "200", "1")};
  // The capitation line carries no payment kind. The saved line is still expected under kind 2.
  TRec_FakturyPolozky kapitace;
  kapitace.rok = 2024;
  kapitace.mesic = 1;
  kapitace.kcBDph = kc("300");
  THX_F_FAK03_Nastaveni n;
  n.AutomatickyExportovatFaktury = true;
  n.TypVystupuSouboru = VystupSouboruStream;
  TRec_Faktury f = navrh(1);
  QByteArray soubor;
  Vytvor_HX_F_FAK03();
  ASSERT_NE(HX_F_FAK03, nullptr);
  // The checks are handed over before the invoice is opened, because the opening call returns its
  // result only once the window is finished with. Registered after it, they would come too late to
  // save or close the window.
  vModalnimOkne<THX_F_FAK03>(casovace.get(), HX_F_FAK03, [](THX_F_FAK03 *) { return true; }, [](THX_F_FAK03 *o) {
    EXPECT_EQ(o->G_Davky->rowCount(), 2);
    EXPECT_EQ(o->E_KcDavky->text(), "1200,50");
    // The batches give 1000.50 + 200 = 1200.50, and the capitation line of 300 brings the total to
    // 1500.50.
    EXPECT_EQ(o->E_Celkem->text(), "1500,50");
    EXPECT_EQ(o->E_CisFak->text(), "20240001");
    // The proposal has no supply date. The window takes the last day of its period, 31 January.
    EXPECT_EQ(o->E_DatDan->Datum(), TDateTime::fromDate(2024, 1, 31));
    EXPECT_EQ(o->E_PlatceNaz1->text(), "Pojišťovna");
    EXPECT_TRUE(o->E_PlatceKodPoj->isReadOnly());
    EXPECT_FALSE(o->Act_FakturaZaObdobi->isEnabled()) << "batches with a capitation line stay an invoice for batches";
    EXPECT_TRUE(o->P_Kapitace->isVisible());
    o->Act_Ulozeni->trigger();
  });
  // The record and the byte array are both outputs: after a save, f holds the assigned number and
  // id, and soubor the exported file.
  EXPECT_TRUE(HX_F_FAK03->NovaAutomatickaFakturaDavky(f, davky, kapitace, n, soubor));
  Uvolni_HX_F_FAK03();
  EXPECT_EQ(f.cisFak, 20240001);
  EXPECT_FALSE(f.id.isNull());
  EXPECT_TRUE(soubor.startsWith('F')) << soubor.left(40).toStdString();
  EXPECT_EQ(pocet("select count(*) from PojDavky where fakRok = 2024 and fakCisFak = 20240001"), 2);
  // Lines keep the order of the batches, with capitation last. It belongs to no batch, so its null
  // reads as 0. Batch 100 was stored with kind 3 but its line is expected under kind 1.
  EXPECT_EQ(hodnota("select string_agg(coalesce(davka, 0) || '/' || druhUhrady, ',' order by poradi) from "
                    "FakturyPolozky")
                .toString(),
            "100/1,101/1,0/2");
  EXPECT_EQ(hodnota("select prijemceNaz1 || '|' || celkemKUhrade::text from Faktury").toString(), "Pojišťovna|1500.5000");
}

TEST_F(OknaFaktur, AManualInvoiceIsRoundedSavedWithoutLinesAndHandedToTheCallback) {
  // This rule rounds to half crowns: 1234.26 becomes 1234.50, while 1234.25, exactly midway
  // between 1234.00 and 1234.50, goes down to 1234.00.
  HX_F_DM->Akt_Parametry->Rec_Parametry.fakturace.fakZaokrouhlovani = 1;
  HX_F_DM->Rec_Akt_Obdobi = {2024, 2};
  Vytvor_HX_F_FAK03();
  ASSERT_NE(HX_F_FAK03, nullptr);
  QList<TRec_Faktury> hotove;
  // Unlike the run's calls, this one returns while the window is still open, so the test drives
  // the fields directly and gets the result through the callback. The callback holds hotove by
  // reference.
  HX_F_FAK03->NovaFaktura({}, [&](const TRec_Faktury &f) { hotove << f; });
  THX_F_FAK03 *o = HX_F_FAK03;
  EXPECT_EQ(o->E_DatDan->Datum(), TDateTime::fromDate(2024, 2, 29));
  EXPECT_EQ(o->L_TypFaktury->text(), "za dávky");
  o->E_PlatceKodPoj->setText("111");
  EXPECT_EQ(o->E_PlatceIc->text(), "41197518") << "the payer comes from the codebook";
  o->E_Celkem->setText("1234,26");
  EXPECT_EQ(o->E_KUhrade->text(), "1234,50");
  o->E_Celkem->setText("1234,25");
  EXPECT_EQ(o->E_KUhrade->text(), "1234,00");
  // A missing number stops the save with a message and leaves the window usable. The single
  // callback counted below shows that the refused attempt did not report an invoice.
  o->E_CisFak->setText("");
  o->Act_Ulozeni->trigger();
  EXPECT_EQ(texty("Chyba zadaných údajů"), QStringList{"Číslo faktury musí být vyplněné!"});
  o->E_CisFak->setText("77");
  o->Act_Ulozeni->trigger();
  zpracuj();
  ASSERT_EQ(hotove.size(), 1);
  EXPECT_EQ(hotove[0].cisFak, 77);
  EXPECT_EQ(hotove[0].celkemKUhrade, kc("1234"));
  EXPECT_EQ(pocet("select count(*) from FakturyPolozky"), 0);
  // No due date was typed, so a non-null one proves the window filled it in.
  EXPECT_EQ(pocet("select count(*) from Faktury where platceKodPoj = '111' and datSpl is not null"), 1);
}

TEST_F(OknaFaktur, ClosingAnInvoiceWithTypedWorkAsksFirstAndAnUntouchedOneClosesUnasked) {
  HX_F_DM->Rec_Akt_Obdobi = {2024, 2};
  Vytvor_HX_F_FAK03();
  ASSERT_NE(HX_F_FAK03, nullptr);
  // The guarded pointer turns null when the window is destroyed, which is how the test tells a
  // closed window from one that stayed.
  QPointer<THX_F_FAK03> o = HX_F_FAK03;
  o->NovaFaktura({}, {});
  o->E_PlatceKodPoj->setText("111");
  o->E_Celkem->setText("500,00");
  // The reply is queued before the action, since the question is asked while the close is being
  // handled.
  odpovedi.odpovedi = {QMessageBox::No};
  o->Act_Zavrit->trigger();
  zpracuj();
  ASSERT_FALSE(o.isNull());
  EXPECT_TRUE(o->isVisible()) << "No keeps the typed invoice";
  EXPECT_EQ(texty("Faktury - detail").size(), 1);
  EXPECT_EQ(o->E_Celkem->text(), "500,00");
  odpovedi.odpovedi = {QMessageBox::Yes};
  o->Act_Zavrit->trigger();
  // The window is not gone as soon as the action returns, so the event loop has to run until it is
  // destroyed.
  ASSERT_TRUE(QTest::qWaitFor([&] { return o.isNull(); }));
  EXPECT_EQ(pocet("select count(*) from Faktury"), 0);

  // Drops the questions recorded for the first window. The later emptiness checks then cover only
  // the untouched invoice and the run's proposal.
  odpovedi.zpravy.clear();
  Vytvor_HX_F_FAK03();
  ASSERT_NE(HX_F_FAK03, nullptr);
  o = HX_F_FAK03;
  o->NovaFaktura({}, {});
  o->Act_Zavrit->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return o.isNull(); }));
  EXPECT_TRUE(odpovedi.zpravy.empty());

  // The run's proposal closed as proposed asks nothing either.
  TRec_Faktury f = navrh(2);
  QByteArray soubor;
  Vytvor_HX_F_FAK03();
  ASSERT_NE(HX_F_FAK03, nullptr);
  vModalnimOkne<THX_F_FAK03>(casovace.get(), HX_F_FAK03, [](THX_F_FAK03 *) { return true; },
                             [](THX_F_FAK03 *w) { w->Act_Zavrit->trigger(); });
  EXPECT_FALSE(HX_F_FAK03->NovaAutomatickaFakturaObdobi(f, {}, obdobi900(), {}, soubor));
  Uvolni_HX_F_FAK03();
  EXPECT_TRUE(odpovedi.zpravy.empty());
}

// A proposal of no kind shows its header alone, neither a panel nor the footer, until a kind is picked.
TEST_F(OknaFaktur, AnInvoiceOfNoKindShowsItsHeaderOnlyUntilAKindIsPicked) {
  TRec_Faktury f = navrh(0);
  // The total is set although no kind is, so that the footer has 900 to show once the period kind
  // is picked.
  f.celkem = kc("900");
  QByteArray soubor;
  Vytvor_HX_F_FAK03();
  ASSERT_NE(HX_F_FAK03, nullptr);
  vModalnimOkne<THX_F_FAK03>(casovace.get(), HX_F_FAK03, [](THX_F_FAK03 *) { return true; }, [this](THX_F_FAK03 *o) {
    EXPECT_TRUE(o->E_CisFak->isVisible()) << "the header";
    for (QWidget *w : {o->P_Davky, o->P_Obdobi, o->P_Kapitace, o->P_Paticka})
      EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    hx::ui::testing::snimekOkna(o);
    o->Act_FakturaZaObdobi->trigger();
    EXPECT_EQ(o->L_TypFaktury->text(), "za období");
    EXPECT_TRUE(o->P_Obdobi->isVisible());
    EXPECT_TRUE(o->P_Paticka->isVisible());
    EXPECT_EQ(o->E_Celkem->text(), "900,00");
    // The window grows to the panel and the footer shown.
    EXPECT_LE(o->P_Paticka->mapTo(o->window(), QPoint(0, o->P_Paticka->height())).y(), o->window()->height());
    hx::ui::testing::snimekOkna(o);
    odpovedi.odpovedi = {QMessageBox::Yes}; // the picked kind is a change: closed without saving
    o->Act_Zavrit->trigger();
  });
  EXPECT_FALSE(HX_F_FAK03->NovaAutomatickaFakturaObdobi(f, {}, obdobi900(), {}, soubor));
  Uvolni_HX_F_FAK03();
  EXPECT_EQ(pocet("select count(*) from Faktury"), 0);
}

TEST_F(OknaFaktur, AFileThatFailsAfterTheSaveIsReportedAndTheInvoiceKept) {
  QTemporaryDir adresar;
  THX_F_FAK03_Nastaveni n;
  n.AutomatickyExportovatFaktury = true;
  n.TypVystupuSouboru = VystupSouboruNaDisk;
  // The parent folder neni does not exist in the fresh temporary directory, which makes writing
  // the file fail after the database save.
  n.CilDavekFaktur = adresar.filePath("neni/tady");
  TRec_Faktury f = navrh(2);
  f.celkem = kc("900");
  const TRec_FakturyPolozky obdobi = obdobi900();
  QByteArray soubor;
  Vytvor_HX_F_FAK03();
  ASSERT_NE(HX_F_FAK03, nullptr);
  vModalnimOkne<THX_F_FAK03>(casovace.get(), HX_F_FAK03, [](THX_F_FAK03 *) { return true; }, [](THX_F_FAK03 *o) {
    EXPECT_EQ(o->L_TypFaktury->text(), "za období");
    EXPECT_EQ(o->E_Celkem->text(), "900,00");
    o->Act_Ulozeni->trigger();
  });
  // False does not mean that nothing was stored: here the invoice is saved and only its file
  // failed. A proposal closed without saving returns false too.
  EXPECT_FALSE(HX_F_FAK03->NovaAutomatickaFakturaObdobi(f, {}, obdobi, n, soubor));
  Uvolni_HX_F_FAK03();
  const QStringList z = texty("Uložení faktury");
  ASSERT_EQ(z.size(), 1);
  EXPECT_TRUE(z[0].contains("byla uložena")) << z[0].toStdString();
  // The negative wording contains the positive one as a substring, so the previous check alone
  // would also pass for a message saying the invoice was not saved.
  EXPECT_FALSE(z[0].contains("nebyla uložena"));
  EXPECT_EQ(pocet("select count(*) from Faktury"), 1);
  EXPECT_EQ(hodnota("select druhUhrady || ':' || kcBDph::text from FakturyPolozky").toString(), "1:900.0000");
}

TEST_F(OknaFaktur, WithoutATargetTheInvoiceFileWindowAsksForTheFolder) {
  QTemporaryDir adresar;
  THX_F_FAK03_Nastaveni n;
  n.AutomatickyExportovatFaktury = true;
  TRec_Faktury f = navrh(2);
  QByteArray soubor;
  Vytvor_HX_F_VYUC07();
  ASSERT_NE(HX_F_VYUC07, nullptr);
  int dotazu = 0;
  // Stands in for the folder dialog and counts its calls. It is set on the export window, so that
  // window must be created before the invoice is saved.
  HX_F_VYUC07->vyberSlozky = [&] {
    ++dotazu;
    return adresar.path();
  };
  Vytvor_HX_F_FAK03();
  vModalnimOkne<THX_F_FAK03>(casovace.get(), HX_F_FAK03, [](THX_F_FAK03 *) { return true; },
                             [](THX_F_FAK03 *o) { o->Act_Ulozeni->trigger(); });
  EXPECT_TRUE(HX_F_FAK03->NovaAutomatickaFakturaObdobi(f, {}, obdobi900(), n, soubor));
  Uvolni_HX_F_FAK03();
  EXPECT_EQ(dotazu, 1);
  // The extension matches the payer's code 111 from the proposal.
  QFile zapsany(QDir(adresar.path()).filePath("FDAVKA.111"));
  ASSERT_TRUE(zapsany.open(QIODevice::ReadOnly));
  EXPECT_TRUE(zapsany.readAll().startsWith('F'));
}

TEST_F(OknaFaktur, TheRunsInvoiceNamesThePayerShowsTheProviderFromItsStartDueByTheInsurersDaysInCzechFigures) {
  // An insurer as a new practice loads it: a name and no addressee line; its own days to the due date.
  sql("update CisPojistovny set adr1 = null, b_dnysp = 30 where kodpoj = '111'");
  TRec_Parametry &p = HX_F_DM->Akt_Parametry->Rec_Parametry;
  p.nazev = "Praktický lékař pro dospělé MUDr. Jana Nováková, Poliklinika Brno-Sever, s.r.o.";
  // With the practice's own days at zero, the 30 days expected below can only come from the
  // insurer.
  p.banka.b_dnysp = 0;
  const QList<TRec_PojDavky> davky{davka(100, "120", "1")};
  THX_F_FAK03_Nastaveni n;
  TRec_Faktury f = navrh(1);
  QByteArray soubor;
  Vytvor_HX_F_FAK03();
  ASSERT_NE(HX_F_FAK03, nullptr);
  vModalnimOkne<THX_F_FAK03>(casovace.get(), HX_F_FAK03, [](THX_F_FAK03 *) { return true; }, [](THX_F_FAK03 *o) {
    // With no addressee line the payer's name falls back to the insurer's own name; the first test
    // shows the addressee line used when present.
    EXPECT_EQ(o->E_PlatceNaz1->text(), QString::fromUtf8("Všeobecná zdravotní pojišťovna"));
    // The due date is counted from today, even though the proposal carries 10 March 2024 as its
    // date.
    EXPECT_EQ(o->E_DatSpl->Datum().toDate(), QDate::currentDate().addDays(30));
    // A line edit puts the cursor at the end when its text is set, so a long name would show only
    // its tail unless the cursor is moved back.
    EXPECT_EQ(o->E_PoskytNaz1->cursorPosition(), 0) << "the name shows its beginning";
    // The row must exist before its cell is read, because item() returns null for a missing one.
    ASSERT_EQ(o->G_Davky->rowCount(), 1);
    EXPECT_EQ(o->G_Davky->item(0, 8)->text(), "120,00");
    EXPECT_EQ(o->E_KcDavky->text(), "120,00");
    o->Act_Zavrit->trigger();
  });
  EXPECT_FALSE(HX_F_FAK03->NovaAutomatickaFakturaDavky(f, davky, {}, n, soubor));
  Uvolni_HX_F_FAK03();
}

} // namespace
