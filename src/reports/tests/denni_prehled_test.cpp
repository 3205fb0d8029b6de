// The daily overview over a hand-computed week: money kept to four decimals, rows summed per day, patient,
// insured number and code, documents without a patient left out, the material line not to be billed, the
// group of documents without a workplace, and the dialog by its control names.
#include "core/session/HX_U_DMOPR.h"
#include "core/session/tests/sezeni_fixture.h"
#include "print/sablona.h"
#include "reports/HX_U_REP59.h"
#include "reports/HX_U_REP60.h"
#include "reports/denni_prehled.h"
#include "reports/vysledky_kodu.h"
#include "testing/pacienti.h"
#include "ui/infra/radiogroup.h"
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
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

using namespace hx::sestavy;

namespace {

// Fills emptied tables with documents of one March week and compares what the overview makes of
// them with sums worked out by hand. SetUp leaves one patient and one rate row; the tests add
// documents with doklad and their procedures with vykon, which meet on the year and the document
// number. Two tests call SkupinyPrehledu for the groups and then RadkyPrehledu for the rows of one
// group. The third works the dialog and catches its output in the tiskSestavy hook, which outlives
// the test and so has to be put back in TearDown.
QString kc(const Currency &c) { return c.toString(4, QLatin1Char('.')); }

class DenniPrehled : public hx::testing::SezeniSuite {
protected:
  void SetUp() override {
    SezeniSuite::SetUp();
    for (const char *t : {"PojLeciva", "PojVykony", "PojDoklady", "CisSazby", "CisPracoviste", "Kartoteka"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    pacId = hx::testing::VlozPacienta(db(), {.prijmeni = QStringLiteral("Veselá"), .jmeno = QStringLiteral("Marie")});
    // The fixture owns the module and HX_F_DMOPR merely points at it, so TearDown clears the
    // pointer before it destroys the object.
    dmopr = std::make_unique<THX_F_DMOPR>();
    dmopr->nekontrolovat = true;
    HX_F_DMOPR = dmopr.get();
    hx::session::RegistrOken::instance().aktivuj();
    // The rate has four decimals on purpose: 3 points give 3.1005, which rounding to two decimals
    // would spoil.
    sql("insert into CisSazby (kod_poj, datz, datu, sazBod, sazBodDoprava) values ('111', '2026-01-01', '2026-12-31', 1.0335, 2)");
  }
  void TearDown() override {
    hx::session::zpracujUdalosti();
    hx::session::RegistrOken::instance().deaktivuj();
    // The dialog test installs lambdas that hold references to its local variables. Both hooks are
    // reset here, or a later call would reach variables that no longer exist.
    hx::ui::odpovedZpravy() = nullptr;
    tiskSestavy() = TiskSestavy;
    HX_F_DMOPR = nullptr;
    dmopr.reset();
    SezeniSuite::TearDown();
  }
  // Every document carries the dates 2 to 6 March, whatever the dates of its lines, so a line
  // outside the week can be dropped only by its own date.
  void doklad(int dokl, QVariant pac, const char *cisPojist, QVariant pracoviste = QStringLiteral("P1")) {
    sql("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, icp, kodpoj, pacId, cisPojist, pracoviste, "
        "neplatny, minDat, maxDat) values (?, 2026, 3, ?, ?, '01', '1111', '111', ?, ?, ?, 0, '2026-03-02', '2026-03-06')",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), dokl, dokl, pac, QString::fromLatin1(cisPojist), pracoviste});
  }
  // The points are those of the whole line, not of one unit: a line with pocet 2 and body 3 adds 2
  // to the quantity and 3 to the points.
  static void vykon(int dokl, const char *kod, double body, int pocet = 1, const char *datum = "2026-03-02") {
    sql("insert into PojVykony (id, rok, dokl, kod, pocet, body, bodyCiste, pma, datVyk) values (?, 2026, ?, ?, ?, ?, ?, 0, ?)",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), dokl, QString::fromLatin1(kod), pocet, body, body,
         QString::fromLatin1(datum)});
  }
  // The range runs from Monday to Friday and takes documents of type 01. Grouping 0 puts
  // everything into a single group.
  static THX_F_REP60_Nastaveni tyden(int trideni = 0) {
    THX_F_REP60_Nastaveni n;
    n.datumOd = QDate(2026, 3, 2);
    n.datumDo = QDate(2026, 3, 6);
    n.dokladyPoj = {QStringLiteral("01")};
    n.trideni = trideni;
    return n;
  }
  qint32 pacId = 0;
  std::unique_ptr<THX_F_DMOPR> dmopr;
};

// Documents 1 and 2 merge into one row: quantity 1 + 2 = 3, points 3 + 3 = 6, money 6 × 1.0335 =
// 6.2010. Document 3 differs in the insured number alone and stays apart with 3 × 1.0335 = 3.1005.
TEST_F(DenniPrehled, RowsPerDayPatientAndCodeKeepFourDecimals) {
  doklad(1, pacId, "8555121234");
  vykon(1, "01021", 3, 1);
  doklad(2, pacId, "8555121234");
  vykon(2, "01021", 3, 2); // the same patient, day, insured number and code: one row
  doklad(3, pacId, "8555125678");
  vykon(3, "01021", 3, 1); // another insured number: a row of its own
  doklad(4, 0, "7001011111");
  vykon(4, "01021", 100); // no patient: left out
  doklad(5, pacId, "8555121234");
  vykon(5, "09513", 1, 1, "2026-03-07"); // outside the range
  // Both material lines belong to document 1 and share a code, so they form one row with quantity
  // 1 + 2 = 3. The second has neuctovat set, so its 100 stays out of the sum and 30 remains.
  sql("insert into PojLeciva (id, rok, dokl, typKod, kod, mno, cena, neuctovat, datLec) values "
      "(?, 2026, 1, '1', '0012345', 1, 30, 0, '2026-03-02'), (?, 2026, 1, '1', '0012345', 2, 100, 1, '2026-03-02')",
      {QUuid::createUuid().toString(QUuid::WithoutBraces), QUuid::createUuid().toString(QUuid::WithoutBraces)});
  const THX_F_REP60_Nastaveni n = tyden();
  const QList<TSkupinaPrehledu> g = SkupinyPrehledu(db(), n);
  ASSERT_EQ(g.size(), 1);
  const QList<TRadekPrehledu> r = RadkyPrehledu(db(), n, g[0]);
  ASSERT_EQ(r.size(), 3);
  EXPECT_EQ(r[0].priJm, QStringLiteral("Veselá Marie"));
  EXPECT_EQ(r[0].datNaz, QStringLiteral("pondělí"));
  EXPECT_EQ(r[0].cisPojist, QStringLiteral("8555121234"));
  EXPECT_EQ(r[0].kod, QStringLiteral("01021"));
  EXPECT_EQ(r[0].mno, 3);
  EXPECT_EQ(kc(r[0].kc_body), QStringLiteral("6.2010")) << "6 points at 1.0335";
  EXPECT_EQ(r[1].typKod, QStringLiteral("1")) << "material after the procedures of the same insured number";
  EXPECT_EQ(r[1].mno, 3);
  EXPECT_EQ(kc(r[1].zum), QStringLiteral("30.0000")) << "the line not to be billed adds its quantity only";
  EXPECT_EQ(r[2].cisPojist, QStringLiteral("8555125678"));
  EXPECT_EQ(kc(r[2].kc_body), QStringLiteral("3.1005"));
  // This row has no material, so its total equals the money for its points.
  EXPECT_EQ(kc(r[2].celkemKc), QStringLiteral("3.1005"));
}

TEST_F(DenniPrehled, DocumentsWithoutAWorkplaceFormAGroupWithTheirRows) {
  sql("insert into CisPracoviste (kod, naz) values ('P1', 'Ambulance')");
  doklad(1, pacId, "8555121234");
  vykon(1, "01021", 3);
  // A typed null is passed because leaving the argument out would store the default workplace P1.
  doklad(2, pacId, "8555121234", QVariant(QMetaType(QMetaType::QString)));
  vykon(2, "09513", 3);
  const THX_F_REP60_Nastaveni n = tyden(4);
  const QList<TSkupinaPrehledu> g = SkupinyPrehledu(db(), n);
  ASSERT_EQ(g.size(), 2);
  // The group without a value sorts before the named ones, and its rows must be found by the
  // missing workplace, which an ordinary comparison with null would not match.
  EXPECT_EQ(g[0].nazev, kNevyplneno);
  EXPECT_EQ(g[1].nazev, QStringLiteral("Ambulance"));
  const QList<TRadekPrehledu> r = RadkyPrehledu(db(), n, g[0]);
  ASSERT_EQ(r.size(), 1);
  EXPECT_EQ(r[0].kod, QStringLiteral("09513"));
}

TEST_F(DenniPrehled, TheDialogChecksItsDatesAndGenerates) {
  doklad(1, pacId, "8555121234");
  vykon(1, "01021", 3);
  QList<hx::ui::Zprava> zpravy;
  hx::ui::odpovedZpravy() = [&](const hx::ui::Zprava &z) {
    zpravy << z;
    return QMessageBox::Ok;
  };
  QStringList sestavy;
  int radku = -1;
  // The data source is handed over by reference for the length of this call, so the row count is
  // taken here and not after the click.
  tiskSestavy() = [&](QWidget *, const QString &, const QString &nazev, const QMap<QString, QVariant> &par,
                      hx::tisk::IZdrojDat &zdroj) {
    sestavy << nazev;
    QFile f(QStringLiteral(":/sestavy/%1.hxs").arg(nazev));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const hx::tisk::TSablona sablona = hx::tisk::nactiSablonu(f.readAll());
    EXPECT_GE(hx::tisk::TSestavovac(sablona, &zdroj, par).priprav().strany.size(), 1);
    radku = zdroj.dataset(QStringLiteral("RvDS_REP60_Pacienti"))->pocetRadku();
    return true;
  };
  Vytvor_HX_F_REP59();
  QPointer<THX_F_REP59> okno = HX_F_REP59;
  ASSERT_TRUE(okno);
  okno->Spojeni = db();
  okno->PodminkySestavy();
  hx::ui::testing::snimekOkna(okno);
  EXPECT_EQ(okno->E_DatumOd->date(), QDate::currentDate());
  okno->E_DatumOd->setDate(QDate(2026, 3, 7));
  okno->E_DatumDo->setDate(QDate(2026, 3, 6));
  okno->B_Vytvorit->click();
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy[0].text, QStringLiteral("Datum do musí být větší nebo roven datumu od!"));
  EXPECT_EQ(okno->focusWidget(), okno->E_DatumDo);
  // With the dates in order again, the click gets past the date check and reaches the one for
  // document types.
  okno->E_DatumOd->setDate(QDate(2026, 3, 2));
  for (int i = 0; i < okno->LV_DokladyPoj->topLevelItemCount(); ++i)
    okno->LV_DokladyPoj->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
  zpravy.clear();
  okno->B_Vytvorit->click();
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy[0].text, QStringLiteral("Alespoň jeden typ dokladu musí být vybraný!"));
  for (int i = 0; i < okno->LV_DokladyPoj->topLevelItemCount(); ++i)
    okno->LV_DokladyPoj->topLevelItem(i)->setCheckState(0, Qt::Checked);
  zpravy.clear();
  okno->CB_SestavaSKody->setChecked(true);
  okno->B_Vytvorit->click();
  // The report may be finished after click() has returned, so the events are processed until the
  // hook has run or the wait times out.
  QTRY_COMPARE(sestavy.size(), 1);
  EXPECT_TRUE(zpravy.isEmpty());
  EXPECT_EQ(sestavy[0], QStringLiteral("REP60_DenniPrehledSKody"));
  EXPECT_EQ(radku, 1);
  okno->Zavri();
  QTRY_VERIFY(okno.isNull());
}

} // namespace
