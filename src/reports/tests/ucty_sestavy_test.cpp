// The template reports on accounts and fees over a hand-made month: the code types of the selected codes, the
// cash and non-cash totals of the issued accounts with five currencies and an account without a receipt, the
// fees valued from the price list, invalid fee lines left out, and each dialog by its control names with its
// printout rendered from the built-in template.
#include "core/session/HX_U_DMOPR.h"
#include "core/session/tests/sezeni_fixture.h"
#include "print/HX_U_DM_REP.h"
#include "print/HX_U_FastRep.h"
#include "print/katalog_sablon.h"
#include "print/pdf.h"
#include "reports/HX_U_REP107.h"
#include "reports/HX_U_REP108.h"
#include "reports/HX_U_REP111.h"
#include "reports/HX_U_REP112.h"
#include "reports/HX_U_REP97.h"
#include "reports/HX_U_REP98.h"
#include "reports/ucty_sestavy.h"
#include "testing/pacienti.h"
#include "ui/infra/radiogroup.h"
#include "ui/infra/tests/ui_fixture.h"
#include "ui/infra/zprava.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>

#include <gtest/gtest.h>

using namespace hx::sestavy;

namespace {

// Fresh on each call and written without braces. Callers keep the value in a variable when a
// second row has to refer to it.
QString uuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// Each test gets the same March 2026 data, with the report modules installed in their global
// pointers and the preview diverted into a list. A test either runs a query builder directly, or
// opens a dialog, presses its button and reads the texts of the captured printout. Both ways rest
// on the counts and amounts inserted in SetUp, so a new row there can shift expected numbers in
// several tests.
class UctySestavy : public hx::testing::SezeniSuite {
protected:
  void SetUp() override {
    SezeniSuite::SetUp();
    // TearDown here deletes no rows, so leftovers are cleared before inserting. Rows that refer to
    // others go before the rows they refer to: receipt lines, receipts, items, then accounts. The
    // table name is spliced into the text because SQL cannot bind an identifier.
    for (const char *t : {"UctyDokladyPolozky", "UctyDoklady", "UctyPolozky", "Ucty", "CisMeny", "CenikZarazeniPolozek",
                          "Cenik", "PojVykony", "PojDoklady", "CisPojistovny"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    // Only the one patient these tests own is removed; the fixed id would otherwise meet its own
    // row from the previous test.
    sql("delete from Kartoteka where id = 9401");
    dmopr = std::make_unique<THX_F_DMOPR>();
    dmopr->nekontrolovat = true;
    HX_F_DMOPR = dmopr.get();
    hx::session::RegistrOken::instance().aktivuj();
    dmRep = std::make_unique<THX_F_DM_REP>();
    HX_F_DM_REP = dmRep.get();
    host = std::make_unique<THX_F_FastRep>();
    HX_F_FastRep = host.get();
    // A copy of the output settings is kept so that TearDown can put them back after the preview
    // hook is replaced.
    vystup = vystupSestavy();
    // Stands in for the preview: the prepared report is copied into the list that the tests wait
    // on. When HX_TISK_PDF names a directory, the report is also written there as a PDF named
    // after its template, so a later report from the same template overwrites the earlier one. A
    // file that cannot be opened is skipped without failing the test.
    vystupSestavy().nahled = [this](THX_F_FastRep &h) {
      nahledy << h.FR_Report.Pripravena;
      const QString dir = qEnvironmentVariable("HX_TISK_PDF");
      if (!dir.isEmpty()) {
        QFile f(QDir(dir).filePath(QStringLiteral("%1.pdf").arg(h.FR_Report.Sablona.nazev)));
        if (f.open(QIODevice::WriteOnly))
          f.write(h.PdfA());
      }
    };
    NactiTiskoveSablony();
    hx::testing::VlozPacienta(db(), {.id = 9401, .prijmeni = QStringLiteral("Nováková"), .jmeno = QStringLiteral("Jana"),
                                     .titul = QStringLiteral("Ing."), .rodCis = QStringLiteral("7551011234")});
    sql("insert into CisMeny (kodMeny, symbol, nazMeny) values ('CZK', 'Kč', 'koruna'), ('EUR', '€', 'euro'), ('USD', '$', "
        "'dolar'), ('GBP', '£', 'libra'), ('PLN', 'zł', 'zlotý')");
    sql("insert into CisPojistovny (kodpoj, nazev) values ('111', 'Všeobecná')");
    // Issued accounts of one patient in five currencies, paid in cash but the euros without cash.
    int cislo = 1;
    for (const char *m : {"CZK", "EUR", "USD", "GBP", "PLN"}) {
      // The contents are compared with qstrcmp, as == on two char pointers would compare
      // addresses. The receipts get numbers 1 to 5 and only the euro one is marked as non-cash.
      const QString u = ucet(m, cislo++, qstrcmp(m, "EUR") == 0);
      polozka(u, "", "00901", "Potvrzení", "100");
    }
    // The 999 makes a leak visible: counted as cash, it would turn the crown total of 100 into 1
    // 099. Its type V also makes it the one item that the selected codes gain when performed
    // procedures are switched on.
    polozka(ucet("CZK", 0, false, false), "V", "09543", "Výkon bez dokladu", "999"); // no receipt
    polozka(ucet("CZK", 20, false, true, 1), "", "00901", "Neplatný", "999");        // an invalid account
    // Fees: a fee code of 30 crowns, a line of 2 and an invalid line.
    sql("insert into Cenik (id, typ, kod, regPopl, datz, datu, naz, kodVar, cena, kodMeny) values (?, 'V', '09543', 1, "
        "'2026-01-01', '2026-12-31', 'Regulační poplatek', '', 30, 'CZK')",
        {uuid()});
    sql("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, pacId, kodpoj, icp, neplatny) values (?, 2026, 3, 1, 1, "
        "'01', 9401, '111', '1111', 0)",
        {uuid()});
    // Fees of four other codes in the other currencies, one each.
    int kod = 9544;
    for (const char *m : {"EUR", "USD", "GBP", "PLN"}) {
      sql("insert into Cenik (id, typ, kod, regPopl, datz, datu, naz, kodVar, cena, kodMeny) values (?, 'V', ?, 1, "
          "'2026-01-01', '2026-12-31', 'Poplatek', '', 1, ?)",
          {uuid(), QStringLiteral("0%1").arg(kod), QString::fromLatin1(m)});
      // The code moves on only here, after the price row above has used the same value, so each
      // fee line finds its own price: 09544 for euros up to 09547 for zlotys.
      sql("insert into PojVykony (id, rok, dokl, kod, pocet, body, datVyk, neplatny) values (?, 2026, 1, ?, 1, 0, "
          "'2026-03-11', 0)",
          {uuid(), QStringLiteral("0%1").arg(kod++)});
    }
    // The valid line gives 2 × 30 = 60 crowns. If the invalid one were counted too, the result
    // would be 7 × 30 = 210.
    for (auto [pocet, neplatny] : {std::pair{2, 0}, std::pair{5, 1}})
      sql("insert into PojVykony (id, rok, dokl, kod, pocet, body, datVyk, neplatny) values (?, 2026, 1, '09543', ?, 0, "
          "'2026-03-10', ?)",
          {uuid(), pocet, neplatny});
  }
  void TearDown() override {
    // Pending events, such as the closing of windows, are handled while the modules and the
    // message hook still exist.
    hx::session::zpracujUdalosti();
    // The hook installed in SetUp captures this fixture, so it must not outlive it.
    vystupSestavy() = vystup;
    // Each global pointer is cleared before its object is destroyed, so nothing can reach a
    // deleted module through it.
    HX_F_FastRep = nullptr;
    host.reset();
    HX_F_DM_REP = nullptr;
    dmRep.reset();
    hx::session::RegistrOken::instance().deaktivuj();
    // The tests install lambdas that capture their local message lists, so the hook is emptied
    // before another test can call it.
    hx::ui::odpovedZpravy() = nullptr;
    HX_F_DMOPR = nullptr;
    dmopr.reset();
    SezeniSuite::TearDown();
  }
  // Inserts an account for March 2026 and returns its id for adding items. Without a receipt, the
  // receipt number and the non-cash flag are not used, and the account is neither cash nor
  // non-cash.
  static QString ucet(const char *mena, int cisDok, bool bezhotovostni, bool doklad = true, int neplatny = 0) {
    const QString id = uuid();
    sql("insert into Ucty (id, pacId, rok, mesic, typUcet, icp, kodMeny, neplatny, minDat) values (?, 9401, 2026, 3, 'U', "
        "'1111', ?, ?, '2026-03-05')",
        {id, QString::fromLatin1(mena), neplatny});
    if (doklad)
      sql("insert into UctyDoklady (id, ucetId, rok, cisDok, datVys, typRad, kodRad, bezhotovostniDoklad) values (?, ?, 2026, "
          "?, '2026-03-05 10:00', 'P', ?, ?)",
          {uuid(), id, cisDok, QString::fromLatin1(mena), bezhotovostni ? 1 : 0});
    return id;
  }
  // Adds an item of quantity 1 and its receipt line with zero VAT, so the price is also the total.
  // The receipt line refers to the item alone, so it is written even for an account that has no
  // receipt.
  static void polozka(const QString &ucet, const char *typ, const char *kod, const char *text, const char *cena) {
    const QString id = uuid();
    sql("insert into UctyPolozky (id, ucetId, datPol, typPol, kodPol, varPol, textPol, mnoPol, cenaPol) values (?, ?, "
        "'2026-03-05 09:00', ?, ?, '', ?, 1, ?)",
        {id, ucet, QString::fromLatin1(typ), QString::fromLatin1(kod), QString::fromUtf8(text), QString::fromLatin1(cena)});
    sql("insert into UctyDokladyPolozky (id, polozkaId, cenaDphPol, cenaCelkemPol) values (?, ?, 0, ?)",
        {uuid(), id, QString::fromLatin1(cena)});
  }
  // Collects the text objects of all pages in print order. The lines of one object are joined by a
  // space, so wrapped text still compares as one string. Checks with contains on this list match a
  // whole text, not a part of it.
  static QStringList texty(const hx::tisk::TPripravenaSestava &r) {
    QStringList t;
    for (const hx::tisk::TPripravenaStrana &s : r.strany)
      for (const hx::tisk::TPolozka &p : s.polozky)
        if (p.druh == hx::tisk::TPolozka::Text)
          t << p.radky.join(u' ');
    return t;
  }
  // These own the modules; the global pointers set in SetUp only borrow them.
  std::unique_ptr<THX_F_DMOPR> dmopr;
  std::unique_ptr<THX_F_DM_REP> dmRep;
  std::unique_ptr<THX_F_FastRep> host;
  TVystupSestavy vystup;
  QList<hx::tisk::TPripravenaSestava> nahledy;
};

TEST_F(UctySestavy, TheQueriesOfTheThreeReports) {
  THX_F_REP98_Nastaveni k;
  k.datumOd = QDate(2026, 3, 1);
  k.datumDo = QDate(2026, 3, 31);
  // Rows are counted by stepping through the result, because QSqlQuery::size() gives -1 with
  // drivers that do not report a size.
  const auto radku = [this](const TPodminka &q) {
    QSqlQuery d = hx::data::spust(db(), q.sql, q.hodnoty);
    int n = 0;
    while (d.next())
      ++n;
    return n;
  };
  EXPECT_EQ(radku(DotazVybranychKoduUhrad(k)), 5) << "own items of the valid accounts, paid or not";
  k.vykony = true;
  EXPECT_EQ(radku(DotazVybranychKoduUhrad(k)), 6);
  // The settings build on the previous step. The range leaves out 00901 and with it all five own
  // items, so the one row left is the performed procedure.
  k.kodyVlastniCenikovePolozky = QStringLiteral("00902-00910");
  EXPECT_EQ(radku(DotazVybranychKoduUhrad(k)), 1);

  THX_F_REP108_Nastaveni u;
  u.typ_vyberObdobi = 0;
  u.rok = 2026;
  u.mesicOd = u.mesicDo = 3;
  EXPECT_EQ(radku(DotazVystavenychUctu(u)), 6) << "the account without a receipt is listed";
  // With cash receipts off, only the euro account stays. The account without a receipt drops out
  // as well, although it was listed while both kinds were on.
  u.hotovostniDoklady = false;
  EXPECT_EQ(radku(DotazVystavenychUctu(u)), 1);

  THX_F_REP112_Nastaveni r;
  r.datumOd = QDate(2026, 3, 1);
  r.datumDo = QDate(2026, 3, 31);
  EXPECT_EQ(radku(DotazRegulacnichPoplatku(r)), 5) << "the invalid fee line is left out";
}

TEST_F(UctySestavy, IssuedAccountsPrintEveryCurrency) {
  // The working period is set to the month of the test rows before the dialog is created, as the
  // test itself enters no month.
  dm.Rec_Akt_Obdobi = {2026, 3};
  hx::ui::odpovedZpravy() = [](const hx::ui::Zprava &) { return QMessageBox::Ok; };
  Vytvor_HX_F_REP107();
  // A QPointer turns null when the window is destroyed, which is how the end of the test knows
  // that closing has finished.
  QPointer<THX_F_REP107> okno = HX_F_REP107;
  ASSERT_TRUE(okno);
  okno->Spojeni = db();
  okno->PodminkySestavy();
  hx::ui::testing::snimekOkna(okno);
  EXPECT_TRUE(okno->RB_Datum->isChecked());
  // With both receipt kinds off, the dialog must refuse to print, show one message and move the
  // focus to the first of the two boxes.
  okno->CB_HotovostniDoklady->setChecked(false);
  okno->CB_BezhotovostniDoklady->setChecked(false);
  QList<hx::ui::Zprava> zpravy;
  hx::ui::odpovedZpravy() = [&](const hx::ui::Zprava &z) {
    zpravy << z;
    return QMessageBox::Ok;
  };
  okno->B_Vytvorit->click();
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy[0].text, QStringLiteral("Alespoň jeden typ dokladů hotovostní/bezhotovostní musí být vybraný!"));
  EXPECT_EQ(okno->focusWidget(), okno->CB_HotovostniDoklady);
  okno->CB_HotovostniDoklady->setChecked(true);
  okno->CB_BezhotovostniDoklady->setChecked(true);
  okno->RB_Obdobi->setChecked(true);
  okno->RG_Trideni->setItemIndex(0);
  // Cleared so that the later check for an empty list proves the second click passed without a
  // message.
  zpravy.clear();
  okno->B_Vytvorit->click();
  // The printout may arrive after the click returns, so the test waits for it before reading the
  // first entry.
  QTRY_COMPARE(nahledy.size(), 1);
  EXPECT_TRUE(zpravy.isEmpty());
  const QStringList t = texty(nahledy[0]);
  // Cash in four currencies, the euros without cash; the account without a receipt counts as neither.
  for (const char *c : {"100,00 Kč", "100,00 $", "100,00 £", "100,00 zł", "100,00 €"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(c))) << c;
  // 100 + 999 is what the crowns would show if either the account without a receipt or the invalid
  // one were added to the valid cash account.
  EXPECT_FALSE(t.contains(QStringLiteral("1 099,00 Kč")));
  EXPECT_TRUE(t.contains(QStringLiteral("Bezhotovostní platby")));
  EXPECT_EQ(dmRep->Komponenta(QStringLiteral("REP108_MD_MenyHotovostniPlatbyCelkem"))->pocetRadku(), 4);
  EXPECT_EQ(dmRep->Komponenta(QStringLiteral("REP108_MD_MenyBezhotovostniPlatbyCelkem"))->pocetRadku(), 1);
  okno->Zavri();
  QTRY_VERIFY(okno.isNull());
}

TEST_F(UctySestavy, FeesAndSelectedCodesPrint) {
  dm.Rec_Akt_Obdobi = {2026, 3};
  QList<hx::ui::Zprava> zpravy;
  hx::ui::odpovedZpravy() = [&](const hx::ui::Zprava &z) {
    zpravy << z;
    return QMessageBox::Ok;
  };
  Vytvor_HX_F_REP111();
  QPointer<THX_F_REP111> p = HX_F_REP111;
  ASSERT_TRUE(p);
  p->Spojeni = db();
  p->PodminkySestavy();
  hx::ui::testing::snimekOkna(p);
  EXPECT_FALSE(p->CB_SestavaSPolozkami->isChecked());
  // Only the start date is moved; the end date stays as the dialog filled it in. The click must
  // then give one message and put the focus on the end date.
  p->E_DatumOd->setDate(QDate(2026, 4, 1));
  p->B_Vytvorit->click();
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(p->focusWidget(), p->E_DatumDo);
  p->E_DatumOd->setDate(QDate(2026, 3, 1));
  zpravy.clear();
  p->B_Vytvorit->click();
  QTRY_COMPARE(nahledy.size(), 1);
  const QStringList poplatky = texty(nahledy[0]);
  EXPECT_TRUE(poplatky.contains(QStringLiteral("60,00 Kč"))) << "2 times 30";
  // One fee at a price of 1 in each currency, so each total shows that the currency comes from the
  // price list and is not mixed with the crowns.
  for (const char *c : {"1,00 €", "1,00 $", "1,00 £", "1,00 zł"})
    EXPECT_TRUE(poplatky.contains(QString::fromUtf8(c))) << c;

  Vytvor_HX_F_REP97();
  QPointer<THX_F_REP97> k = HX_F_REP97;
  ASSERT_TRUE(k);
  k->Spojeni = db();
  k->PodminkySestavy();
  hx::ui::testing::snimekOkna(k);
  // Leaves no code type selected, so the click must be refused and the dialog must turn to the tab
  // with index 1.
  k->CB_VlastniCenikovePolozky->setChecked(false);
  zpravy.clear();
  k->B_Vytvorit->click();
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy[0].text, QStringLiteral("Pro sestavu musí být vybrán alespoň jeden typ kódů!"));
  EXPECT_EQ(k->PC_Podminky->currentIndex(), 1);
  k->CB_VlastniCenikovePolozky->setChecked(true);
  k->B_Vytvorit->click();
  // The fee report is still in the list, so the second report makes it two and is read at index 1.
  QTRY_COMPARE(nahledy.size(), 2);
  EXPECT_TRUE(texty(nahledy[1]).contains(QStringLiteral("Celkem součet za kód")));
  p->Zavri();
  k->Zavri();
  QTRY_VERIFY(p.isNull() && k.isNull());
}

TEST_F(UctySestavy, SelectedCodesKeepOneGroupPerCurrencyWhenTheirDatesInterleave) {
  dm.Rec_Akt_Obdobi = {2026, 3};
  hx::ui::odpovedZpravy() = [](const hx::ui::Zprava &) { return QMessageBox::Ok; };
  // Crowns on the 10th and the 12th, euros on the 11th between them, all of one code.
  const QString koruny = ucet("CZK", 31, false), eura = ucet("EUR", 32, false);
  // Inserted directly because polozka fixes the date of its items, while this case depends on the
  // dates. Ordered by date alone, the rows would run crowns 30, euros 7, crowns 45, and a group
  // that breaks on a change of currency would open crowns twice.
  for (auto [u, den, cena] : {std::tuple{koruny, "2026-03-10", "30"}, std::tuple{eura, "2026-03-11", "7"},
                              std::tuple{koruny, "2026-03-12", "45"}})
    sql("insert into UctyPolozky (id, ucetId, datPol, typPol, kodPol, varPol, textPol, mnoPol, cenaPol) values (?, ?, ?, "
        "'', '00950', '', 'Výpis', 1, ?)",
        {uuid(), u, QString::fromLatin1(den), QString::fromLatin1(cena)});
  Vytvor_HX_F_REP97();
  QPointer<THX_F_REP97> k = HX_F_REP97;
  ASSERT_TRUE(k);
  k->Spojeni = db();
  k->PodminkySestavy();
  // The button is looked up by its object name, so renaming the control breaks this test at run
  // time and not at compile time.
  k->findChild<QPushButton *>(QStringLiteral("B_Vytvorit"))->click();
  QTRY_COMPARE(nahledy.size(), 1);
  const QStringList t = texty(nahledy[0]);
  // 30 + 45 = 75 appears only if both crown rows fall into the same group; split groups would
  // print 30 and 45 separately.
  EXPECT_TRUE(t.contains(QStringLiteral("75,00"))) << "the crowns of the code in one group: " << t.join(u'|').toStdString();
  // Five groups come from SetUp and two from the rows added here. A split crown group would raise
  // the count to 8.
  EXPECT_EQ(t.count(QStringLiteral("Celkem součet za kód")), 7) << "00901 in five currencies, 00950 in two: no second group of crowns after the euros";
  k->Zavri();
  QTRY_VERIFY(k.isNull());
}

} // namespace
