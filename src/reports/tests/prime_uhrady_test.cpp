// The direct payments over a hand-made day: lines of one patient and item summed, receipts numbered 0 counted in
// the daily overview and not in the results, accounts without a receipt, price plans and invalid accounts left
// out, five currencies of one day all handed to the report, the price-list group, and the dialogs.
#include "core/session/HX_U_DMOPR.h"
#include "core/session/tests/sezeni_fixture.h"
#include "print/sablona.h"
#include "reports/HX_U_REP83.h"
#include "reports/HX_U_REP84.h"
#include "reports/HX_U_REP85.h"
#include "reports/HX_U_REP86.h"
#include "reports/prime_uhrady.h"
#include "testing/pacienti.h"
#include "ui/infra/tests/ui_fixture.h"
#include "ui/infra/zprava.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

#include <gtest/gtest.h>

using namespace hx::sestavy;

namespace {

QString uuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// Fixture with one patient and accounts of 5 March 2026: five that the daily overview takes, each
// in another currency, and three that it must leave out. The counts and sums in the tests below
// depend on exactly these rows.
class PrimeUhrady : public hx::testing::SezeniSuite {
protected:
  void SetUp() override {
    SezeniSuite::SetUp();
    // Tables that refer to others are emptied first: UctyDokladyPolozky holds a polozkaId,
    // UctyDoklady an ucetId, CenikZarazeniPolozek the ids of both price-list tables. In this order
    // the deletes also pass where foreign keys are enforced.
    for (const char *t : {"UctyDokladyPolozky", "UctyDoklady", "UctyPolozky", "Ucty", "CisMeny", "CenikZarazeniPolozek",
                          "CenikoveSkupiny", "Cenik"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    sql("delete from Kartoteka where id = 9301");
    dmopr = std::make_unique<THX_F_DMOPR>();
    dmopr->nekontrolovat = true;
    // The global only borrows the module that dmopr owns, so TearDown clears the global before it
    // frees the object.
    HX_F_DMOPR = dmopr.get();
    hx::session::RegistrOken::instance().aktivuj();
    hx::testing::VlozPacienta(db(), {.id = 9301, .prijmeni = QStringLiteral("Nováková"), .jmeno = QStringLiteral("Jana"),
                                     .titul = QStringLiteral("Ing."), .rodCis = QStringLiteral("7551011234")});
    sql("insert into CisMeny (kodMeny, symbol) values ('CZK', 'Kč'), ('EUR', '€'), ('USD', '$'), ('GBP', '£'), ('PLN', 'zł')");
    // Two lines of one item paid on one day in crowns, summed into one row.
    const QString a = ucet("CZK", 5);
    // Totals of 121 and 60.5 on one account have to come out as a single row of 181.50 with the
    // quantity 2.
    polozka(a, "001", "100", "121");
    polozka(a, "001", "50", "60.5");
    // A receipt numbered 0: a payment of the day, not of the results.
    polozka(ucet("EUR", 0), "001", "10", "10");
    // Each code has three letters, so all three receipts get the number 10; what tells them apart
    // is the series code made in ucet().
    for (const char *m : {"USD", "GBP", "PLN"})
      polozka(ucet(m, 7 + int(qstrlen(m))), "002", "1", "1");
    // The three accounts to be left out repeat the patient, item, currency and day of the first
    // one. If one slipped through, it would raise the 181.50 or add a sixth row.
    polozka(ucet("CZK", -1), "001", "999", "999");            // no receipt at all
    polozka(ucet("CZK", 9, "P"), "001", "999", "999");        // a price plan
    polozka(ucet("CZK", 10, "U", 1), "001", "999", "999");    // an invalid account
  }
  void TearDown() override {
    // This runs first, while the window registry, the global module and the hooks are still in
    // place.
    hx::session::zpracujUdalosti();
    hx::session::RegistrOken::instance().deaktivuj();
    // The hooks set in a test capture its local variables by reference, so they must not stay set
    // for the next test.
    hx::ui::odpovedZpravy() = nullptr;
    tiskSestavy() = TiskSestavy;
    HX_F_DMOPR = nullptr;
    dmopr.reset();
    SezeniSuite::TearDown();
  }
  /// An account of the patient with a receipt of that number (none for -1).
  static QString ucet(const char *mena, int cisDok, const char *typ = "U", int neplatny = 0) {
    const QString id = uuid();
    sql("insert into Ucty (id, pacId, rok, mesic, typUcet, icp, kodMeny, neplatny, cispojist) values (?, 9301, 2026, 3, ?, "
        "'1111', ?, ?, '7551011234')",
        {id, QString::fromLatin1(typ), QString::fromLatin1(mena), neplatny});
    // Zero is a real receipt number; only a negative one means that no receipt row is written. The
    // series code is the first ten characters of the account's random id, so receipts with equal
    // numbers practically never share a series.
    if (cisDok >= 0)
      sql("insert into UctyDoklady (id, ucetId, rok, cisDok, datVys, kodRad) values (?, ?, 2026, ?, '2026-03-05 10:30', ?)",
          {uuid(), id, cisDok, id.left(10)});
    return id;
  }
  // Adds one line of quantity 1 to the account and its counterpart in UctyDokladyPolozky with the
  // total. The counterpart is written even for an account without a receipt, so only the missing
  // UctyDoklady row sets that account apart.
  static void polozka(const QString &ucet, const char *kod, const char *cena, const char *celkem) {
    const QString id = uuid();
    sql("insert into UctyPolozky (id, ucetId, datPol, typPol, kodPol, varPol, textPol, mnoPol, cenaPol, dphPol) values (?, ?, "
        "'2026-03-05 09:00', 'V', ?, '', 'Ošetření', 1, ?, 21)",
        {id, ucet, QString::fromLatin1(kod), QString::fromLatin1(cena)});
    sql("insert into UctyDokladyPolozky (id, polozkaId, cenaDphPol, cenaCelkemPol) values (?, ?, 0, ?)",
        {uuid(), id, QString::fromLatin1(celkem)});
  }
  std::unique_ptr<THX_F_DMOPR> dmopr;
};

THX_F_REP84_Nastaveni den() {
  THX_F_REP84_Nastaveni n;
  // A period of a single day. The rows carry times such as 09:00 and 10:30, so the selection has
  // to take in the whole of the last day, not just its midnight.
  n.datumOd = n.datumDo = QDate(2026, 3, 5);
  return n;
}

TEST_F(PrimeUhrady, TheDayWithFiveCurrencies) {
  // Eight accounts lead to five rows: CZK with its two lines summed, EUR from the receipt numbered
  // 0, and USD, GBP and PLN.
  const QList<TRadekUhrady> v = RadkyDennichUhrad(db(), den());
  ASSERT_EQ(v.size(), 5);
  EXPECT_EQ(v[0].kodPol, QStringLiteral("001"));
  EXPECT_EQ(v[0].kodMeny, QStringLiteral("CZK"));
  EXPECT_EQ(v[0].cenaCelkemPol.toString(2, QLatin1Char('.')), QStringLiteral("181.50"));
  EXPECT_DOUBLE_EQ(v[0].mnoPol, 2);
  EXPECT_EQ(v[0].priJm, QStringLiteral("Ing. Nováková Jana"));
  // The function given here yields the key of a group. All rows are of one day, so one group
  // results, with one sum for each currency.
  const TSouctyMenSkupin s = SectiMenySkupin(v, [](const TRadekUhrady &r) { return r.datPol.toString(); }, false);
  ASSERT_EQ(s.skupiny.size(), 1);
  ASSERT_EQ(s.skupiny[0].size(), 5) << "every currency of the day is kept";
  EXPECT_EQ(s.skupiny[0][0].kodMeny, QStringLiteral("CZK"));
  EXPECT_EQ(TextSouctu(s.skupiny[0][0]), QStringLiteral("181,50 Kč"));
  hx::tisk::TPametovyDataset d({QStringLiteral("kodMeny"), QStringLiteral("symbolMeny"), QStringLiteral("castka")});
  // The dataset receives all five sums, while the returned list holds just the first four as
  // finished texts. A caller that needs every currency must read the dataset.
  const QStringList ctyri = NaplnSoucty(d, s.skupiny[0]);
  EXPECT_EQ(d.pocetRadku(), 5);
  EXPECT_EQ(ctyri.size(), 4);
  EXPECT_EQ(ctyri[1], QStringLiteral("10,00 €"));
  // Both ends move to the day before, which has no payments and must give an empty list.
  THX_F_REP84_Nastaveni n = den();
  n.datumDo = QDate(2026, 3, 4);
  n.datumOd = QDate(2026, 3, 4);
  EXPECT_TRUE(RadkyDennichUhrad(db(), n).isEmpty());
}

TEST_F(PrimeUhrady, ResultsLeaveReceiptZeroOutAndSortCurrencies) {
  THX_F_REP86_Nastaveni n;
  // With 1 the period is taken from the two dates; with 0, further down, from the year and the
  // range of months.
  n.typ_vyberObdobi = 1;
  n.datumOd = n.datumDo = QDate(2026, 3, 5);
  QList<TRadekUhrady> v = RadkyVysledkuUhrad(db(), n);
  ASSERT_EQ(v.size(), 4) << "no EUR: its receipt is numbered 0";
  // Four rows and four sums in the first group mean that all rows share one kodTri under the
  // default sorting. The true asks for the currencies in order of their codes: CZK, GBP, PLN, USD.
  const TSouctyMenSkupin s = SectiMenySkupin(v, [](const TRadekUhrady &r) { return r.kodTri; }, true);
  ASSERT_EQ(s.skupiny[0].size(), 4);
  EXPECT_EQ(s.skupiny[0][0].kodMeny, QStringLiteral("CZK"));
  EXPECT_EQ(s.skupiny[0][1].kodMeny, QStringLiteral("GBP"));
  EXPECT_EQ(s.skupiny[0][3].kodMeny, QStringLiteral("USD"));
  n.typ_vyberObdobi = 0;
  n.rok = 2026;
  n.mesicOd = n.mesicDo = 3;
  EXPECT_EQ(RadkyVysledkuUhrad(db(), n).size(), 4);
  // A price-list group that holds the item 002 only.
  const QString skupina = uuid(), cenik = uuid();
  sql("insert into CenikoveSkupiny (id, nazev) values (?, 'Nadstandard')", {skupina});
  // The price-list entry agrees with the item lines in type, code and empty variant, and is valid
  // for all of 2026, so it covers 5 March.
  sql("insert into Cenik (id, typ, kod, kodVar, datz, datu, naz, cena) values (?, 'V', '002', '', '2026-01-01', '2026-12-31', "
      "'Potvrzení', 1)",
      {cenik});
  sql("insert into CenikZarazeniPolozek (cenikId, cenikoveSkupinyId) values (?, ?)", {cenik, skupina});
  // The item 002 was paid in USD, GBP and PLN, so three rows remain and the crowns for 001 drop
  // out.
  n.cenikovaSkupina = QUuid(skupina);
  // Under this sorting kodTri is the year and month, hence "2026/03".
  n.trideni = 5;
  v = RadkyVysledkuUhrad(db(), n);
  ASSERT_EQ(v.size(), 3);
  EXPECT_EQ(v[0].kodTri, QStringLiteral("2026/03"));
  EXPECT_TRUE(TextVyberuVysledkuUhrad(db(), n).endsWith(QStringLiteral("Výběr ceníkové skupiny: Nadstandard")));
}

TEST_F(PrimeUhrady, TheDialogsValidateAndGenerate) {
  dm.Rec_Akt_Obdobi = {2026, 3};
  QList<hx::ui::Zprava> zpravy;
  // Answers every message at once and records it, so no message box waits for a user.
  hx::ui::odpovedZpravy() = [&](const hx::ui::Zprava &z) {
    zpravy << z;
    return QMessageBox::Ok;
  };
  QStringList nazvy;
  QList<int> menDne;
  // Stands in for the printing but does the real composing: it loads the template of that name
  // from the resources and fills it from the data the dialog hands over. A report name without a
  // template fails here. The checks are EXPECT because a fatal gtest assertion cannot be used in a
  // function that returns a value.
  tiskSestavy() = [&](QWidget *, const QString &, const QString &nazev, const QMap<QString, QVariant> &par,
                      hx::tisk::IZdrojDat &zdroj) {
    nazvy << nazev;
    QFile f(QStringLiteral(":/sestavy/%1.hxs").arg(nazev));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const hx::tisk::TPripravenaSestava r =
        hx::tisk::TSestavovac(hx::tisk::nactiSablonu(f.readAll()), &zdroj, par).priprav();
    EXPECT_GE(r.strany.size(), 1);
    // Only the first page is collected, one text for each item. The currency check looks for a
    // whole text, so each sum must stand in an item of its own.
    QStringList texty;
    for (const hx::tisk::TPolozka &p : r.strany[0].polozky)
      texty << p.radky.join(u' ');
    if (nazev.startsWith(u"REP84")) {
      // The day's five currencies all stand in the printout.
      for (const char *m : {"181,50 Kč", "10,00 €", "1,00 $", "1,00 £", "1,00 zł"})
        EXPECT_TRUE(texty.contains(QString::fromUtf8(m))) << m;
      menDne << zdroj.dataset(QStringLiteral("DS_REP84_MenyDny"))->pocetRadku();
    }
    return true;
  };
  Vytvor_HX_F_REP83();
  // QPointer turns null once the window is deleted, which the end of the test waits for.
  QPointer<THX_F_REP83> d = HX_F_REP83;
  ASSERT_TRUE(d);
  d->Spojeni = db();
  d->PodminkySestavy();
  hx::ui::testing::snimekOkna(d);
  // The start lies one day after the end: the dialog must refuse, with one message and the focus
  // on the end date.
  d->E_DatumOd->setDate(QDate(2026, 3, 6));
  d->E_DatumDo->setDate(QDate(2026, 3, 5));
  d->B_Vytvorit->click();
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy[0].text, QStringLiteral("Datum do musí být větší nebo roven datumu od!"));
  EXPECT_EQ(d->focusWidget(), d->E_DatumDo);
  d->E_DatumOd->setDate(QDate(2026, 3, 5));
  d->B_Vytvorit->click();
  // The report may be made only after the click has returned, so the check keeps processing events
  // until it arrives.
  QTRY_COMPARE(nazvy.size(), 1);
  EXPECT_EQ(nazvy[0], QStringLiteral("REP84_DenniPrehledUhradSKody"));
  ASSERT_EQ(menDne.size(), 1);

  Vytvor_HX_F_REP85();
  QPointer<THX_F_REP85> v = HX_F_REP85;
  ASSERT_TRUE(v);
  v->Spojeni = db();
  v->PodminkySestavy();
  hx::ui::testing::snimekOkna(v);
  EXPECT_TRUE(v->RB_Datum->isChecked());
  v->RB_Obdobi->setChecked(true);
  // E_MesicDo holds 3, so a start in month 4 is refused and a start in month 3 passes below.
  v->E_MesicOd->setValue(4);
  zpravy.clear();
  v->B_Vytvorit->click();
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy[0].text, QStringLiteral("Měsíc do musí být větší nebo roven měsíci od!"));
  EXPECT_EQ(v->focusWidget(), v->E_MesicDo);
  v->E_MesicOd->setValue(3);
  // Without the items the dialog picks the plain REP86 template.
  v->CB_SestavaSPolozkami->setChecked(false);
  v->B_Vytvorit->click();
  QTRY_COMPARE(nazvy.size(), 2);
  EXPECT_EQ(nazvy[1], QStringLiteral("REP86_VysledkyUhrad"));
  // Both windows have to be gone before TearDown frees the module.
  d->Zavri();
  v->Zavri();
  QTRY_VERIFY(d.isNull() && v.isNull());
}

} // namespace
