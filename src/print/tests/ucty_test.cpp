// The account printouts: the VAT recapitulation and the total in words, and each printout's run over an
// account written to the tables.
#include "doklady_fixture.h"
#include "print/HX_U_REP82.h"
#include "print/tisk_dokladu.h"

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace hx::tisk;
using namespace hx::tisk::testing;

namespace {
// Checks the account printouts at three levels: the VAT recapitulation and the amount in words as
// plain functions, the loading of an account into the report datasets, and whole print runs. The
// fixture's ucet writes one account with three items, and the tests then print it or load it
// through TSpojeniTisku and NactiUcetTisku. Results are read from the prints collected in tisky,
// the preview count in nahledu and the report text that vse() returns. The helper kc takes whole
// units and ten-thousandths, so kc(10, 5000) is 10.50.
Currency kc(qint64 cele, qint64 desetitisiciny = 0) { return Currency::fromUnits(cele, desetitisiciny); }
} // namespace

// The 21 % rate comes twice, so its base is 100 + 10.50 = 110.50, while its tax stays 21 because
// the second item carries an empty tax amount. The zero rate is not dropped: it gets a row of its
// own and sorts first.
TEST(RekapitulaceDph, SumsEachRateAndSortsByRate) {
  // An item without a receipt line adds its price to the base and nothing to the tax.
  const QList<TRadekDph> r = RekapitulaceDph({{21, kc(100), kc(21)}, {12, kc(50), kc(6)}, {21, kc(10, 5000), {}}, {0, kc(5), {}}});
  // The count is asserted, not just expected, because the indexing below would run past the end of
  // a shorter list.
  ASSERT_EQ(r.size(), 3);
  EXPECT_EQ(r[0].dph, 0);
  EXPECT_EQ(r[1].dph, 12);
  EXPECT_EQ(r[1].zakladDph, kc(50));
  EXPECT_EQ(r[2].dph, 21);
  EXPECT_EQ(r[2].zakladDph, kc(110, 5000));
  EXPECT_EQ(r[2].cenaDph, kc(21));
}

// The fraction is never spoken, but it decides between two zero cases: 0.50 has no words yet still
// gives the space and the symbol, while an exact zero gives an empty text. The space before the
// symbol stays even when the symbol is empty, hence the trailing blank after "dvacetjedna".
TEST(CastkaSlovy, WholeUnitsInFeminineWordsThenTheSymbol) {
  const struct {
    Currency castka;
    const char *symbol, *text;
  } pripady[] = {
      {kc(1234, 5000), "Kč", "jedentisícdvěstětřicetčtyři Kč"},
      {kc(1), "Kč", "jedna Kč"},
      {kc(0, 5000), "Kč", " Kč"},
      {kc(0), "Kč", ""},
      {kc(21), "", "dvacetjedna "},
  };
  for (const auto &p : pripady)
    EXPECT_EQ(CastkaSlovy(p.castka, QString::fromUtf8(p.symbol)), QString::fromUtf8(p.text)) << p.text;
}

class UctySuite : public DokladySuite {
protected:
  // Replaces whatever account data the tables hold with one account and returns its id. Since it
  // is the only account and patient left, the tests can change it with updates that have no where
  // clause.
  QUuid ucet(const char *typ = "U") {
    // Tables that refer to others by id are emptied before those they refer to: receipt lines
    // before items, items and receipts before accounts, accounts before patients.
    for (const char *t : {"UctyDokladyPolozky", "UctyPolozky", "UctyDoklady", "Ucty", "Kartoteka", "CisLekari", "CisPracoviste",
                          "CisOrdinace"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    // The last argument is a contact street made of blanks only, so that the address choice has to
    // trim it before testing whether it is filled.
    const qint32 pac = pacient(QStringLiteral("Dvořáková"), QStringLiteral("Marie"), QStringLiteral("7856151006"),
                               QStringLiteral("Cejl 12"), QStringLiteral("   "));
    sql("delete from CisMeny where kodMeny = 'CZK'");
    sql("insert into CisMeny (kodMeny, nazMeny, symbol) values ('CZK', 'Česká koruna', 'Kč')");
    sql("insert into CisPracoviste (kod, naz) values ('PRAK', 'Praktický lékař')");
    sql("insert into CisOrdinace (id, kod, nazev) values (gen_random_uuid(), 'ORD1', 'Ordinace Brno')");
    // Two rows of the doctor: only the one valid on the account's first day is taken.
    sql("insert into CisLekari (kod_icl, datz, datu, naz) values ('12345678', '2020-01-01', '2026-02-28', 'MUDr. Starý'), "
        "('12345678', '2026-03-01', '9999-12-31', 'MUDr. Nový')");
    const QUuid id = QUuid::createUuid();
    sql("insert into Ucty (id, pacId, typUcet, ordinace, pracoviste, icp, kodMeny, minDat, cispojist, poznamka) values "
        "(?, ?, ?, 'ORD1', 'PRAK', '12345678', 'CZK', '2026-03-02', '7856151006', 'K02.1')",
        {id, pac, QString::fromLatin1(typ)});
    sql("insert into UctyDoklady (id, ucetId, typRad, kodRad, rok, cisDok, datVys, poskytNaz1, poskytIc, vystavil) values "
        "(gen_random_uuid(), ?, 'P', 'A', 2026, 42, '2026-03-02', 'Zubní ordinace s.r.o.', '12345678', 'Jana Nováková')",
        {id});
    // An item always gets its UctyPolozky row; the receipt line with its tax and total is written
    // only when celkem is given. Passing null for it makes the case of an item that has no receipt
    // line.
    const auto polozka = [&](const char *kod, const char *text, double dph, const char *cena, bool poplatek, const char *dphPol,
                             const char *celkem) {
      const QUuid p = QUuid::createUuid();
      sql("insert into UctyPolozky (id, ucetId, datPol, typPol, kodPol, textPol, mnoPol, dphPol, cenaPol, regPopl) values "
          "(?, ?, '2026-03-02', 'V', ?, ?, 1, ?, ?, ?)",
          {p, id, QString::fromLatin1(kod), QString::fromUtf8(text), dph, QString::fromLatin1(cena), poplatek ? 1 : 0});
      if (celkem)
        sql("insert into UctyDokladyPolozky (id, polozkaId, cenaDphPol, cenaCelkemPol) values (gen_random_uuid(), ?, ?, ?)",
            {p, QString::fromLatin1(dphPol), QString::fromLatin1(celkem)});
    };
    // The three items give the figures the tests look for. The total is 1210 + 22.96 = 1232.96,
    // since the third item has no receipt line to add. Its price of 1.54 still enters the 21 %
    // base, 1000 + 1.54 = 1001.54, and the tax of that rate stays 210.
    polozka("00901", "Ošetření", 21, "1000", false, "210", "1210");
    polozka("00902", "Materiál", 12, "20.50", true, "2.46", "22.96");
    polozka("00903", "Konzultace", 21, "1.54", false, nullptr, nullptr);
    return id;
  }
};

TEST_F(UctySuite, CashReceiptPrintsTheAccountWithItsRecapitulationOnTheDefaultPrinter) {
  const QUuid id = ucet();
  THX_F_REP82_Nastaveni n;
  n.IdSablony = sablona(QStringLiteral("REP82_TiskUctuZaOsetreniA4.hxs"));
  n.TiskNaVychoziTiskarnu = true;
  n.ZvolenaTiskarna = QStringLiteral("Zebra");
  n.PocetKopii = 3;
  ASSERT_TRUE(TiskPokladnihoDokladu(id, n));
  ulozPdf(QStringLiteral("REP82_A4"));
  ASSERT_EQ(tisky.size(), 1u);
  // The default printer wins although the settings also name "Zebra", because the flag for the
  // default printer decides which name is used. The copy count is passed on unchanged and no
  // dialog is asked for.
  EXPECT_EQ(tisky[0].tiskarna, QStringLiteral("Kancelář"));
  EXPECT_EQ(tisky[0].kopie, 3);
  EXPECT_FALSE(tisky[0].dialog);
  EXPECT_EQ(nahledu, 0);
  EXPECT_EQ(host->FR_Report.Name, QStringLiteral("Účet za ošetření"));
  const QString t = vse();
  // The entries with line breaks check neighbouring texts in their order: rate, base and tax of
  // one recapitulation row must follow each other directly, so a swapped column fails even if each
  // number is printed somewhere.
  for (const char *ocekavano : {"PA 42", "02.03.2026", "Zubní ordinace s.r.o.", "Ing. Marie Dvořáková", "Cejl 12, Brno, 60200",
                                "12345678 - MUDr. Nový", "ORD1 - Ordinace Brno", "PRAK - Praktický lékař", "Č. pojištěnce:",
                                "7856151006", "1 232,96", "jedentisícdvěstětřicetdvě Kč", "Jana Nováková",
                                // The recapitulation: 12 % first; the item without a line adds to the base only.
                                "12,00\n20,50\n2,46", "21,00\n1 001,54\n210,00", "02.03.2026\n00901"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(ocekavano))) << ocekavano << "\n" << t.toStdString();
  // The two rows are each known to be present from the loop above, so comparing their positions
  // tests the order by rate alone.
  EXPECT_LT(t.indexOf(QStringLiteral("12,00\n20,50")), t.indexOf(QStringLiteral("21,00\n1 001,54")));
  // The print's read transaction ended with the run, and the datasets let go of its connection.
  EXPECT_TRUE(HX_F_DM_REP->Komponenta(QStringLiteral("REP82_Q_UctyTisk"))->Connection.isEmpty());
}

TEST_F(UctySuite, TheA5ReceiptKeepsItsTotalAndTheWordsOnTheUpperHalfOfTheSheet) {
  const QUuid id = ucet();
  THX_F_REP82_Nastaveni n;
  n.IdSablony = sablona(QStringLiteral("REP82_TiskUctuZaOsetreniA5.hxs"));
  n.TiskNaVychoziTiskarnu = true;
  ASSERT_TRUE(TiskPokladnihoDokladu(id, n));
  ulozPdf(QStringLiteral("REP82_A5"));
  const TPripravenaSestava &r = HX_F_FastRep->FR_Report.Pripravena;
  ASSERT_EQ(r.strany.size(), 1) << vse().toStdString();
  // Read back from the PDF: the first page holds the total, the words and the issuer.
  QTemporaryDir dir;
  const QString soubor = dir.filePath(QStringLiteral("doklad.pdf"));
  QFile f(soubor);
  // The file is written and closed before the external program starts, so that buffered bytes are
  // on disk when it reads them.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(exportujPdf(r, {QStringLiteral("HX"), QStringLiteral("Účet za ošetření"), {}, {}, {}, {}}, false));
  f.close();
  QProcess pdf;
  // The options limit pdftotext to page one and keep the layout, and the final dash sends the text
  // to standard output. The program has to be installed and on the path: if it cannot start,
  // waitForFinished returns false and the test fails at the assert.
  pdf.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                          QStringLiteral("-layout"), soubor, QStringLiteral("-")});
  ASSERT_TRUE(pdf.waitForFinished(60000));
  const QString strana = QString::fromUtf8(pdf.readAllStandardOutput());
  for (const char *t : {"Celkem Kč:", "jedentisícdvěstětřicetdvě Kč", "Vystavil:", "Jana Nováková"})
    EXPECT_TRUE(strana.contains(QString::fromUtf8(t))) << t << "\n" << strana.toStdString();
  // The sheet's lower half stays empty for the second copy: nothing below 148 mm.
  for (const TPolozka &p : r.strany[0].polozky)
    EXPECT_LE(p.r.bottom(), 148.5) << p.radky.join(u' ').toStdString();
}

// The same settings object serves both printouts, with only the template exchanged between them,
// so the second one also runs as a preview. The preview flag takes precedence: the default printer
// is requested as well, yet tisky stays empty.
TEST_F(UctySuite, TaxDocumentAndPricePlanUseTheirOwnDatasetsAndAddresses) {
  const QUuid id = ucet("P");
  THX_F_REP118_Nastaveni n;
  n.IdSablony = sablona(QStringLiteral("REP118_TiskDanovehoDokladuZaOsetreni.hxs"));
  n.ZobrazeniNahledu = true;
  n.TiskNaVychoziTiskarnu = true;
  ASSERT_TRUE(TiskBezhotovostnihoDokladu(id, n));
  EXPECT_EQ(nahledu, 1);
  EXPECT_TRUE(tisky.empty());
  EXPECT_TRUE(vse().contains(QStringLiteral("Daňový doklad číslo:")));
  EXPECT_TRUE(vse().contains(QStringLiteral("1 232,96")));

  // A contact street of blanks counts as none: the price plan shows the permanent address.
  n.IdSablony = sablona(QStringLiteral("REP90_TiskCenovehoPlanuOsetreniA4.hxs"));
  ASSERT_TRUE(TiskCenovehoPlanu(id, n));
  ulozPdf(QStringLiteral("REP90"));
  EXPECT_EQ(host->FR_Report.Name, QStringLiteral("Cenový plán ošetření"));
  for (const char *ocekavano : {"CENOVÝ PLÁN OŠETŘENÍ", "Ing. Marie Dvořáková", "K02.1", "Ošetření", "1 232,96"})
    EXPECT_TRUE(vse().contains(QString::fromUtf8(ocekavano))) << ocekavano;
  // Filling the street alone is enough to switch the whole address, town and postal code included,
  // from the permanent one to the contact one.
  sql("update Kartoteka set pUlice = 'Nádražní 3'");
  // The run object is kept in the test so that the datasets stay open while their fields are read;
  // its destructor closes them. It is created after the update, so its read transaction begins
  // with the new street in place.
  TSpojeniTisku s({QStringLiteral("REP90_Q_UctyTisk"), QStringLiteral("REP90_Q_UctyPolozkyTisk"), QStringLiteral("REP90_MD_UctyDphTisk")});
  EXPECT_EQ(NactiUcetTisku(TDruhTiskuUctu::CenovyPlan, id, s), QStringLiteral("Kč"));
  EXPECT_EQ(s[QStringLiteral("REP90_Q_UctyTisk")].FieldByName(QStringLiteral("bydliste")).toString(),
            QStringLiteral("Nádražní 3, Tišnov, 66601"));
}

// The settings are left without a template. The call is still expected to return true, since
// printing nothing does not count as an error, and neither a print nor a preview may be recorded.
TEST_F(UctySuite, AnUnknownTemplatePrintsNothingAndAnUnknownCurrencyNoSymbol) {
  const QUuid id = ucet();
  // Both codes are changed to ones that ucet does not put into the code lists, so the lookups of
  // the currency and of the doctor find no row. The account has to load all the same.
  sql("update Ucty set kodMeny = 'XYZ', icp = '99999999'");
  THX_F_REP82_Nastaveni n;
  ASSERT_TRUE(TiskPokladnihoDokladu(id, n));
  EXPECT_TRUE(tisky.empty());
  EXPECT_EQ(nahledu, 0);
  TSpojeniTisku s({QStringLiteral("REP82_Q_UctyTisk"), QStringLiteral("REP82_Q_UctyPolozkyTisk"), QStringLiteral("REP82_MD_UctyDphTisk")});
  EXPECT_TRUE(NactiUcetTisku(TDruhTiskuUctu::PokladniDoklad, id, s).isEmpty());
  TDatasetSestavy &u = s[QStringLiteral("REP82_Q_UctyTisk")];
  // With no symbol found, the words keep their trailing space, just as CastkaSlovy gives for an
  // empty symbol.
  EXPECT_EQ(u.FieldByName(QStringLiteral("cenaCelkemSlovy")).toString(), QStringLiteral("jedentisícdvěstětřicetdvě "));
  EXPECT_TRUE(u.FieldByName(QStringLiteral("lekarText")).toString().isEmpty());
  EXPECT_TRUE(u.FieldByName(QStringLiteral("tiskCispojist")).toBool());
}
