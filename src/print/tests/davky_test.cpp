// The cover sheet of exported batch files and the insurer invoice, over batches and invoices written to
// the tables.
#include "doklady_fixture.h"
#include "print/HX_U_REP114.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace hx::tisk;
using namespace hx::tisk::testing;

// Checks the arithmetic of a batch's total by itself, then prints cover sheets and invoices from
// rows written to the database and searches the text of the prepared pages. The suite empties the
// batch and invoice tables before each test, so a test sees just the rows it inserts. Files and
// invoices are addressed by fresh UUIDs, which the tests pass to the print functions. After
// printing, the shared host holds the last prepared report, and the `nahledu` count is compared to
// tell a print from a refusal.
TEST(CelkemKcDavky, RoundsEachPartToHundredthsAndKeepsTheProductExact) {
  // (1000 + 0.5) * 1.15 is 1150.575 and stays exact; 20.004 is rounded to 20.00; with the 10 that
  // makes 1180.575.
  EXPECT_EQ(CelkemKcDavky(Currency::fromUnits(1, 1500), 1000, 0.5, Currency(10), Currency(), Currency::fromUnits(20, 40)),
            Currency::fromUnits(1180, 5750));
  // A half hundredth goes to the even one.
  EXPECT_EQ(CelkemKcDavky(Currency(1), 0, 0, Currency::fromUnits(0, 1250), Currency::fromUnits(0, 1350), Currency()),
            Currency::fromUnits(0, 2600));
}

class DavkySuite : public DokladySuite {
protected:
  // The base set-up runs first and reads the template catalogue. Invoice items are deleted before
  // the invoices their fakId points to.
  void SetUp() override {
    DokladySuite::SetUp();
    for (const char *t : {"PojDavky", "FakturyPolozky", "Faktury"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    sql("delete from CisPojistovny where kodpoj in ('111', '211')");
    // Insurer 211 has an export code of its own, 213, and 111 has an empty one, so both forms of
    // the heading can be checked.
    sql("insert into CisPojistovny (kodpoj, kodpob, nazev, exportKodpoj, iczico) values ('111', '0101', 'Všeobecná zdravotní pojišťovna', "
        "'', 1), ('211', '0202', 'Zdravotní pojišťovna ministerstva vnitra', '213', 0)");
  }
  // Writes one batch of file `soubor` worth 1180.575. With `fakRok` 0 the invoice number is 0 as
  // well, which stands for a batch not invoiced.
  void davka(const QUuid &soubor, int davka, const char *kodpoj, int fakRok = 0) {
    sql("insert into PojDavky (rok, mesic, davka, charakter, typ, kodpoj, icz, pocet, body, katb, sazbod, pma, pau, zum, datvyt, soubor, "
        "fakRok, fakCisFak) values (2026, 2, ?, '1', '01', ?, '87654321', 3, 1000, 0.5, 1.15, 10, 0, 20.004, '2026-03-05', ?, ?, ?)",
        {davka, QString::fromLatin1(kodpoj), soubor, fakRok, fakRok ? 260007 : 0});
  }
};

TEST_F(DavkySuite, CoverSheetGroupsTheBatchesByFileWithTheirOwnTotals) {
  const QUuid a = QUuid::createUuid(), b = QUuid::createUuid();
  // The rows of the two files alternate (1, 11, 2, 12, 3, 13), so insertion order alone would not
  // give two groups.
  for (int i = 1; i <= 3; ++i) {
    davka(a, i, "111");
    davka(b, 10 + i, "211", 2026);
  }
  // A batch of a third file that is not asked for; its number must not turn up as a line.
  davka(QUuid::createUuid(), 99, "111");
  ASSERT_TRUE(TiskProtokolu({{a, b}}, true));
  ulozPdf(QStringLiteral("REP114"));
  EXPECT_EQ(nahledu, 1);
  const QString t = vse();
  // Two groups of three batches, 1180.575 crowns each.
  EXPECT_EQ(t.count(QStringLiteral("Celkem dávek: 3")), 2) << t.toStdString();
  // 3 * 1180.575 is 3541.725, rounded once at the end. Rounding each batch to 1180.58 first would
  // give 3541.74.
  EXPECT_EQ(t.count(QStringLiteral("3 541,73")), 2);
  EXPECT_FALSE(t.contains(QStringLiteral("\n99\n")));
  EXPECT_TRUE(t.contains(QStringLiteral("111 - Všeobecná zdravotní pojišťovna")));
  EXPECT_TRUE(t.contains(QStringLiteral("213 (211) - Zdravotní pojišťovna ministerstva vnitra")));
  // Only the invoiced file shows its invoice.
  EXPECT_EQ(t.count(QStringLiteral("Faktura:")), 1);
  EXPECT_TRUE(t.contains(QStringLiteral("260007")));
}

TEST_F(DavkySuite, NothingToListIsNotReportedAsPrinted) {
  // An empty list and a file without batches end alike: false, no preview and no message.
  EXPECT_FALSE(TiskProtokolu({}, false));
  EXPECT_FALSE(TiskProtokolu({{QUuid::createUuid()}}, false));
  EXPECT_EQ(nahledu, 0);
  EXPECT_TRUE(zpravy.empty());
}

TEST_F(DavkySuite, InvoicesChooseTheirTemplateByKindAndListTheirItems) {
  const QUuid obdobi = QUuid::createUuid(), davky = QUuid::createUuid(), jina = QUuid::createUuid();
  const char *vloz = "insert into Faktury (id, typFak, rok, cisFak, poskytNaz1, poskytNaz2, platceNaz1, platceNaz2, druhPojisteni, datVys, "
                     "celkemKUhrade, vystavil) values (?, ?, 2026, ?, 'Ordinace Brno s.r.o.', ?, 'VZP ČR', 'Regionální pobočka', 'A', "
                     "'2026-03-10', 3541.73, 'Jana Nováková')";
  sql(vloz, {obdobi, 2, 260001, QString()});
  sql(vloz, {davky, 1, 260002, QStringLiteral("Středisko Tišnov")});
  sql(vloz, {jina, 3, 260003, QString()});
  // The months are inserted out of order, so the order checked below has to come from sorting.
  for (const auto &[rok, mesic] : {std::pair{2026, 2}, {2025, 12}, {2026, 1}})
    sql("insert into FakturyPolozky (id, fakId, rok, mesic, davka, kcBDph) values (gen_random_uuid(), ?, ?, ?, ?, 1000)",
        {obdobi, rok, mesic, rok * 100 + mesic});
  sql("insert into FakturyPolozky (id, fakId, rok, mesic, davka, kcBDph) values (gen_random_uuid(), ?, 2026, 2, 17, 50)", {davky});

  ASSERT_TRUE(TiskFaktury(obdobi, false));
  ulozPdf(QStringLiteral("REP116_obdobi"));
  EXPECT_EQ(host->FR_Report.Name, QStringLiteral("Faktura za období"));
  QString t = vse();
  // A name without its second line ends without a line feed; the items come by year and month.
  EXPECT_TRUE(t.contains(QStringLiteral("Ordinace Brno s.r.o.\n"))) << t.toStdString();
  EXPECT_FALSE(t.contains(QStringLiteral("Ordinace Brno s.r.o. \n")));
  EXPECT_TRUE(t.contains(QStringLiteral("VZP ČR Regionální pobočka")));
  EXPECT_LT(t.indexOf(QStringLiteral("12\nroku:\n2025")), t.indexOf(QStringLiteral("1\nroku:\n2026")));
  EXPECT_LT(t.indexOf(QStringLiteral("1\nroku:\n2026")), t.indexOf(QStringLiteral("2\nroku:\n2026")));
  EXPECT_TRUE(t.contains(QStringLiteral("3 541,73")));

  ASSERT_TRUE(TiskFaktury(davky, false));
  ulozPdf(QStringLiteral("REP116_davky"));
  t = vse();
  EXPECT_TRUE(t.contains(QStringLiteral("Ordinace Brno s.r.o. Středisko Tišnov"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("17\n02/2026")));
  EXPECT_EQ(nahledu, 2);

  // An invoice of type 3 and an unknown id are both refused, and the preview count stays at two.
  EXPECT_FALSE(TiskFaktury(jina, false));
  EXPECT_FALSE(TiskFaktury(QUuid::createUuid(), false));
  EXPECT_EQ(nahledu, 2);
}

TEST_F(DavkySuite, CoverSheetAndInvoiceOpenInThePreviewWithReadableOutlinesAndNoPrintDialogOfTheirOwn) {
  const QUuid a = QUuid::createUuid(), b = QUuid::createUuid();
  davka(a, 1, "111");
  davka(b, 2, "211");
  ASSERT_TRUE(TiskProtokolu({{a, b}}, true));
  QStringList osnova;
  for (const TPolozkaOsnovy &o : host->FR_Report.Pripravena.osnova)
    osnova << o.text;
  osnova.sort(); // the files come in the order of their keys
  EXPECT_EQ(osnova, (QStringList{QStringLiteral("111 - Všeobecná zdravotní pojišťovna"),
                                 QStringLiteral("213 (211) - Zdravotní pojišťovna ministerstva vnitra")}))
      << "the files by their insurers, not by their keys";

  // This invoice has no items, yet its report is expected to have one outline entry, the invoice
  // number.
  const QUuid f = QUuid::createUuid();
  sql("insert into Faktury (id, typFak, rok, cisFak, poskytNaz1, platceNaz1, datVys, celkemKUhrade) values (?, 1, 2026, "
      "260009, 'Ordinace', 'VZP ČR', '2026-03-10', 120)",
      {f});
  ASSERT_TRUE(TiskFaktury(f, true));
  ASSERT_EQ(host->FR_Report.Pripravena.osnova.size(), 1);
  EXPECT_EQ(host->FR_Report.Pripravena.osnova[0].text, QStringLiteral("260009"));
  EXPECT_EQ(nahledu, 2);
  // The timer needs a running event loop. Checking `tisky` before it has stopped and the pending
  // events have run would prove nothing.
  QTRY_VERIFY(!host->TimerShowReport->isActive());
  hx::session::zpracujUdalosti();
  EXPECT_TRUE(tisky.empty()) << "the preview's own print button asks for the printer";
}
