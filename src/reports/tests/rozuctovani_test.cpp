// The invoice cost allocation: methods A and B over hand-computed units, the remainder to the last unit, the
// half heller, no points, the insurer paying material in full, one unit; over the database the batches of an
// invoice, invalid documents and lines left out, invoices without batches, the invoice list, and the dialog.
#include "core/session/HX_U_DMOPR.h"
#include "core/session/tests/sezeni_fixture.h"
#include "print/sablona.h"
#include "reports/HX_U_REP87.h"
#include "reports/HX_U_REP88.h"
#include "reports/rozuctovani.h"
#include "ui/infra/tests/ui_fixture.h"
#include "ui/infra/zprava.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtTest/QTest>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

#include <gtest/gtest.h>

using namespace hx::sestavy;

namespace {

// Checks how an invoice is divided among units, first on units made up in memory, then over
// documents in the database, and last through the dialog and the report template. Amounts are
// written as literals with a decimal point and compared as text with two decimals, so a difference
// of one heller fails. The literal must be a valid amount, since the parsed result is used
// directly. The database tests share a fixture whose invoice 7 equals its batches, and its centres
// must therefore come out at their own costs.
Currency kc(const char *s) { return *Currency::parse(QString::fromLatin1(s), QLatin1Char('.')); }
QString text(const Currency &c) { return c.toString(2, QLatin1Char('.')); }

// Builds a unit at one crown a point, so jednotka("600", "50", "10") has 600 points and costs
// 660.00 in all. Points are the whole crowns of kcBody; a fraction would be cut off.
TPolozkaRozuctovani jednotka(const char *kcBody, const char *pma = "0", const char *zum = "0") {
  TPolozkaRozuctovani p;
  p.kcBody = kc(kcBody);
  p.body = qint64(p.kcBody.toDouble());
  p.pma = kc(pma);
  p.zum = kc(zum);
  return p;
}

TEST(Rozuctovani, MethodsARemainderHalfHellerAndNoPoints) {
  // Method A first sets aside pma and zum of all units and divides the rest by points. For 950
  // that leaves 850, of which 600 of 900 points get 566.67, and with 50 and 10 added 626.67.
  struct Pripad {
    const char *nazev;
    // Equal amounts lead to method A and different ones to B, which divides the whole invoice by
    // points and then subtracts the unit's own items: 1000 times 600/900 is 666.67, less 60 gives
    // 606.67.
    const char *celkem, *davky;
    // When true, method A is expected although the invoice is below its batches, as with 950
    // against 1000.
    bool zumVPlneVysi;
    QList<TPolozkaRozuctovani> jednotky;
    // The last unit takes what rounding leaves: 0.03 halved is 0.015, rounded to the even 0.02,
    // and 0.01 remains. Without points the methods differ here: A gives the remainder of 70.00 to
    // the last unit's points, B keeps them at 0.00 and raises only its total.
    QList<QPair<const char *, const char *>> ocekavani; // prepocteneKcBody, celkemKc
  } const pripady[] = {
      {"A: 1000.00 equal to the batches", "1000", "1000", false,
       {jednotka("600", "50", "10"), jednotka("300", "0", "40")},
       {{"600.00", "660.00"}, {"300.00", "340.00"}}},
      {"A: three equal units share 100.00", "100", "100", false, {jednotka("100"), jednotka("100"), jednotka("100")},
       {{"33.33", "33.33"}, {"33.33", "33.33"}, {"33.34", "33.34"}}},
      {"A: half a heller to the even heller, up", "0.03", "0.03", false, {jednotka("1"), jednotka("1")},
       {{"0.02", "0.02"}, {"0.01", "0.01"}}},
      {"A: half a heller to the even heller, down", "0.01", "0.01", false, {jednotka("1"), jednotka("1")},
       {{"0.00", "0.00"}, {"0.01", "0.01"}}},
      {"A: no points, the rest to the last unit", "100", "100", false, {jednotka("0", "10"), jednotka("0", "20")},
       {{"0.00", "10.00"}, {"70.00", "90.00"}}},
      {"A: the insurer pays material in full", "950", "1000", true,
       {jednotka("600", "50", "10"), jednotka("300", "0", "40")},
       {{"566.67", "626.67"}, {"283.33", "323.33"}}},
      {"A: one unit", "500", "500", false, {jednotka("450", "20", "5")}, {{"475.00", "500.00"}}},
      {"B: the invoice differs from its batches", "1000", "999", false,
       {jednotka("600", "50", "10"), jednotka("300", "0", "40")},
       {{"606.67", "666.67"}, {"293.33", "333.33"}}},
      {"B: no points", "100", "99", false, {jednotka("0", "10"), jednotka("0", "20")},
       {{"0.00", "10.00"}, {"0.00", "90.00"}}},
      {"B: one unit", "500", "1", false, {jednotka("450", "20", "5")}, {{"475.00", "500.00"}}},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.nazev);
    // The results are written into the units themselves, so the constant table is copied.
    QList<TPolozkaRozuctovani> v = p.jednotky;
    RozdelFakturu(kc(p.celkem), kc(p.davky), p.zumVPlneVysi, v);
    ASSERT_EQ(v.size(), p.ocekavani.size());
    Currency soucet;
    for (int i = 0; i < v.size(); ++i) {
      EXPECT_EQ(text(v[i].prepocteneKcBody), QLatin1String(p.ocekavani[i].first)) << i;
      EXPECT_EQ(text(v[i].celkemKc), QLatin1String(p.ocekavani[i].second)) << i;
      soucet += v[i].celkemKc;
    }
    // Holds for every case, whatever the rounding: 33.33, 33.33 and 33.34 make exactly 100.00.
    EXPECT_EQ(soucet, kc(p.celkem)) << "the units add up to the invoice";
  }
}

// Fixture with one invoice over two batches and two centres, plus rows that must be ignored. The
// globals are set and released as the windows need them.
class RozuctovaniDb : public hx::testing::SezeniSuite {
protected:
  void SetUp() override {
    SezeniSuite::SetUp();
    // The tables are emptied from the lines up through documents and batches to the invoices, so
    // no row is left pointing to a deleted one.
    for (const char *t : {"PojLeciva", "PojVykony", "PojDoklady", "PojDavky", "Faktury", "CisStrediska", "CisPojistovny"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    dmopr = std::make_unique<THX_F_DMOPR>();
    dmopr->nekontrolovat = true;
    HX_F_DMOPR = dmopr.get();
    hx::session::RegistrOken::instance().aktivuj();
    sql("insert into CisPojistovny (kodpoj, nazev, ZumVPlneVysi) values ('111', 'Všeobecná', 0)");
    // Only S1 gets a codebook row; S2 is used by documents without one, to show that a centre
    // lacking a name is still listed.
    sql("insert into CisStrediska (kod, naz, datz, datu) values ('S1', 'Interna', '2020-01-01', '2099-12-31')");
    // Invoice 7 of 1 000.00 covers batches 1 and 2 at one crown a point: 600 + 300 points, 50 + 0 separately
    // billed procedures, 10 + 40 material: 1 000.00 in all.
    faktura(7, "1000", "2026-04-05");
    faktura(8, "10", "2026-04-06"); // without batches
    // Both batches point to the invoice by fakRok and fakCisFak. Their sum equals the invoice's
    // 1000, which selects method A.
    sql("insert into PojDavky (rok, davka, body, katb, pma, zum, pau, sazbod, fakRok, fakCisFak) values "
        "(2026, 1, 600, 0, 50, 10, 0, 1, 2026, 7), (2026, 2, 300, 0, 0, 40, 0, 1, 2026, 7)");
    doklad(1, 1, "S1");
    vykon(1, 600, "50");
    lecivo(1, "10");
    doklad(2, 2, "S2");
    vykon(2, 300, "0");
    lecivo(2, "40");
    // The 999 points and crowns of the ignored rows are large enough to shift the shares visibly
    // if either were counted.
    doklad(3, 2, "S2", 1); // an invalid document
    vykon(3, 999, "999");
    vykon(2, 999, "999", 1); // an invalid line
  }
  void TearDown() override {
    hx::session::zpracujUdalosti();
    hx::session::RegistrOken::instance().deaktivuj();
    hx::ui::odpovedZpravy() = nullptr;
    // Puts the real printing back, because the replacement captures local variables of the
    // finished test.
    tiskSestavy() = TiskSestavy;
    HX_F_DMOPR = nullptr;
    dmopr.reset();
    SezeniSuite::TearDown();
  }
  // The payer's name is stored in two parts, which the invoice list is expected to join behind the
  // insurer's code.
  static void faktura(qint64 cislo, const char *celkem, const char *datVys) {
    sql("insert into Faktury (id, rok, mesic, cisFak, datVys, platceKodPoj, platceNaz1, platceNaz2, celkem) values (?, "
        "2026, 3, ?, ?, '111', 'Všeobecná', 'zdravotní pojišťovna', ?)",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), cislo, QString::fromLatin1(datVys), QString::fromLatin1(celkem)});
  }
  // The document is linked to itself through ldoklpo and to its batch through davka; stred is the
  // centre its costs fall to.
  static void doklad(int dokl, int davka, const char *stred, int neplatny = 0) {
    sql("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, stred, davka, neplatny, maxDat) values (?, 2026, 3, "
        "?, ?, '01', ?, ?, ?, '2026-03-20')",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), dokl, dokl, QString::fromLatin1(stred), davka, neplatny});
  }
  static void vykon(int dokl, double body, const char *pma, int neplatny = 0) {
    sql("insert into PojVykony (id, rok, dokl, kod, pocet, body, pma, datVyk, neplatny) values (?, 2026, ?, '09513', 1, ?, "
        "?, '2026-03-05', ?)",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), dokl, body, QString::fromLatin1(pma), neplatny});
  }
  // These lines are the material part: document 1 adds the 10 that brings S1 from 650 to 660.00.
  static void lecivo(int dokl, const char *cena) {
    sql("insert into PojLeciva (id, rok, dokl, typKod, kod, mno, cena, datLec) values (?, 2026, ?, '3', '0000001', 1, ?, "
        "'2026-03-05')",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), dokl, QString::fromLatin1(cena)});
  }
  std::unique_ptr<THX_F_DMOPR> dmopr;
};

TEST_F(RozuctovaniDb, AnInvoiceDividedAmongItsCentres) {
  THX_F_REP88_Nastaveni n;
  // April covers invoices 7 and 8 alike, so only the absence of batches can keep 8 out.
  n.datVysOd = QDate(2026, 4, 1);
  n.datVysDo = QDate(2026, 4, 30);
  const QList<TFakturaRozuctovani> f = FakturyRozuctovani(db(), n);
  ASSERT_EQ(f.size(), 1) << "an invoice without batches is not listed";
  EXPECT_EQ(f[0].cisFak, 7);
  EXPECT_EQ(f[0].platceNazev, QStringLiteral("111 - Všeobecná zdravotní pojišťovna"));
  // S1 has 600 + 50 + 10 and S2 has 300 + 0 + 40, together the 1000 of the invoice.
  const QList<TPolozkaRozuctovani> v = RozuctujFakturu(db(), n, f[0]);
  ASSERT_EQ(v.size(), 2);
  EXPECT_EQ(v[0].kodTri, QStringLiteral("S1"));
  EXPECT_EQ(v[0].nazTri, QStringLiteral("Interna"));
  EXPECT_EQ(v[0].body, 600);
  EXPECT_EQ(text(v[0].celkemKc), QStringLiteral("660.00"));
  EXPECT_EQ(v[1].kodTri, QStringLiteral("S2"));
  EXPECT_EQ(v[1].nazTri, QString()) << "no codebook row";
  EXPECT_EQ(text(v[1].prepocteneKcBody), QStringLiteral("300.00"));
  EXPECT_EQ(text(v[1].celkemKc), QStringLiteral("340.00"));

  // From here invoices are chosen by year and number, and the dates set above no longer decide.
  n.typ_vyber = 1;
  n.rok = 2026;
  // Neither 1, the range 2 to 6 nor 50 contains 7. Widening the range to 10 takes in 7 and also 8,
  // which still stays out without batches.
  n.faktury = QStringLiteral("1,2-6,50");
  EXPECT_TRUE(FakturyRozuctovani(db(), n).isEmpty());
  n.faktury = QStringLiteral("1,2-10,50");
  EXPECT_EQ(FakturyRozuctovani(db(), n).size(), 1);
  EXPECT_EQ(TextVyberuRozuctovani(n), QStringLiteral("Výběr jednotlivých faktur: Rok: 2026 Faktury: 1,2-10,50"));
}

TEST_F(RozuctovaniDb, TheDialogValidatesAndGenerates) {
  // Set before the window is opened, as the first error case relies on a preset end date earlier
  // than 1 May 2026.
  dm.Rec_Akt_Obdobi = {2026, 4};
  QList<hx::ui::Zprava> zpravy;
  hx::ui::odpovedZpravy() = [&](const hx::ui::Zprava &z) {
    zpravy << z;
    return QMessageBox::Ok;
  };
  QList<int> polozek;
  // Stands in for printing: it lays out the real template over the report's data, which shows that
  // the two fit together, and records the number of items.
  tiskSestavy() = [&](QWidget *, const QString &, const QString &nazev, const QMap<QString, QVariant> &par,
                      hx::tisk::IZdrojDat &zdroj) {
    EXPECT_EQ(nazev, QStringLiteral("REP88_RozuctovaniFaktur"));
    QFile f(QStringLiteral(":/sestavy/%1.hxs").arg(nazev));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const hx::tisk::TPripravenaSestava r =
        hx::tisk::TSestavovac(hx::tisk::nactiSablonu(f.readAll()), &zdroj, par).priprav();
    EXPECT_GE(r.strany.size(), 1);
    polozek << zdroj.dataset(QStringLiteral("DS_REP88_Polozky"))->pocetRadku();
    return true;
  };
  Vytvor_HX_F_REP87();
  QPointer<THX_F_REP87> okno = HX_F_REP87;
  ASSERT_TRUE(okno);
  okno->Spojeni = db();
  okno->PodminkySestavy();
  hx::ui::testing::snimekOkna(okno);
  // The cases follow on from one another in the same window. The wrong dates of the first remain,
  // but no longer matter once selection by invoice is switched on.
  struct Chyba {
    std::function<void()> nastav;
    const char *text;
    QWidget *ovladac;
  } const chyby[] = {
      {[&] { okno->E_DatumOd->setDate(QDate(2026, 5, 1)); },
       "Datum vystavení do musí být větší nebo roven datumu vystavení od!", okno->E_DatumDo},
      {[&] {
         okno->RB_Faktury->setChecked(true);
         // The lowest value of the field stands for a year not entered.
         okno->E_Rok->setValue(okno->E_Rok->minimum());
       },
       "Zadejte rok!", okno->E_Rok},
      {[&] { okno->E_Rok->setValue(2026); }, "Zadejte alespoň jednu fakturu!", okno->E_Faktury},
  };
  for (const Chyba &c : chyby) {
    zpravy.clear();
    c.nastav();
    okno->B_Vytvorit->click();
    ASSERT_EQ(zpravy.size(), 1) << c.text;
    EXPECT_EQ(zpravy[0].text, QString::fromUtf8(c.text));
    EXPECT_EQ(okno->focusWidget(), c.ovladac) << c.text;
  }
  okno->E_Faktury->setText(QStringLiteral("7"));
  zpravy.clear();
  okno->B_Vytvorit->click();
  QTRY_COMPARE(polozek.size(), 1);
  EXPECT_TRUE(zpravy.isEmpty());
  // The two centres of invoice 7.
  EXPECT_EQ(polozek[0], 2);
  okno->Zavri();
  QTRY_VERIFY(okno.isNull());
}

} // namespace
