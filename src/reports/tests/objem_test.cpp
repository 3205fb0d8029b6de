// The volume of requested care over a hand-computed month: doctors only against doctors and centres, the
// requesters' names from both codebooks, the transport, specialty and commission rates, the codes of a
// requester, and the dialog by its control names.
#include "core/session/HX_U_DMOPR.h"
#include "core/session/tests/sezeni_fixture.h"
#include "print/sablona.h"
#include "reports/HX_U_REP55.h"
#include "reports/HX_U_REP56.h"
#include "reports/objem_pece.h"
#include "ui/infra/radiogroup.h"
#include "ui/infra/tests/ui_fixture.h"
#include "ui/infra/zprava.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include <gtest/gtest.h>

using namespace hx::sestavy;

namespace {

// Sets up four documents with one line each and checks who requested the care, for how many points
// and for how much money. ZadateleObjemu lists the requesters, SectiZadatele fills in the sums of
// one of them, and KodyZadatele breaks one down by code. The same documents are read twice, since
// counting centres moves a document from its doctor to its centre. The dialog test goes through
// the same data and catches the report in the tiskSestavy hook.
QString kc(const Currency &c) { return c.toString(2, QLatin1Char('.')); }

class Objem : public hx::testing::SezeniSuite {
protected:
  void SetUp() override {
    SezeniSuite::SetUp();
    for (const char *t : {"PojLeciva", "PojVykony", "PojDoklady", "CisSazby", "CisZadatele", "CisLekari", "CisVZP_Vykony"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    dmopr = std::make_unique<THX_F_DMOPR>();
    dmopr->nekontrolovat = true;
    HX_F_DMOPR = dmopr.get();
    hx::session::RegistrOken::instance().aktivuj();
    // The row without a specialty is the general rate: point 1, transport 3, commission 0.5.
    // Documents of specialty 002 take the second row instead, with point 2 and commission 0.25.
    sql("insert into CisSazby (kod_poj, kod_odb, datz, datu, sazBod, sazBodDoprava, sazBodProvize) values "
        "('111', null, '2026-01-01', '2026-12-31', 1, 3, 0.5), ('111', '002', '2026-01-01', '2026-12-31', 2, 0, 0.25)");
    sql("insert into CisZadatele (kod_icl, kod_var, naz, datz, datu) values ('Z1', null, 'MUDr. Žadatel', '2026-01-01', "
        "'2026-12-31'), (null, 'S1', 'Středisko Sever', '2026-01-01', '2026-12-31')");
    // Z2 is missing from CisZadatele, so its name can come only from the doctors' codebook.
    sql("insert into CisLekari (kod_icl, naz, datz, datu) values ('Z2', 'MUDr. Lékař', '2026-01-01', '2026-12-31')");
    sql("insert into CisVZP_Vykony (kod, datz, datu, naz) values ('01021', '2026-01-01', '2026-12-31', 'Komplexní vyšetření')");
    // Document 1 names both a doctor and a centre, which makes it the one that changes hands
    // between the two modes.
    doklad(1, "01", "001", "Z1", "S1");
    doklad(2, "01", "002", "Z1", nullptr);
    doklad(3, "36", "001", "Z2", nullptr);
    // This document belongs to April by its month, although its maxDat is in March like the
    // others. Z3 must not appear in the results, so the month column decides.
    doklad(4, "01", "001", "Z3", nullptr, 4);
    vykon(1, "01021", 10, 8, 2);
    vykon(2, "01021", 10, 8);
    vykon(3, "10", 10, 10);
    vykon(4, "01021", 10, 10);
  }
  void TearDown() override {
    hx::session::zpracujUdalosti();
    hx::session::RegistrOken::instance().deaktivuj();
    hx::ui::odpovedZpravy() = nullptr;
    // The dialog test's hook refers to its local variables, so the standard print function is put
    // back before the next test.
    tiskSestavy() = TiskSestavy;
    HX_F_DMOPR = nullptr;
    dmopr.reset();
    SezeniSuite::TearDown();
  }
  static void doklad(int dokl, const char *typ, const char *odb, const char *icpZad, const char *stredZad, int mesic = 3) {
    sql("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, icp, odb, kodpoj, icpZad, stredZad, neplatny, "
        "maxDat) values (?, 2026, ?, ?, ?, ?, '1111', ?, '111', ?, ?, 0, '2026-03-10')",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), mesic, dokl, dokl, QString::fromLatin1(typ), QString::fromLatin1(odb),
         QString::fromLatin1(icpZad),
         stredZad ? QVariant(QString::fromLatin1(stredZad)) : QVariant(QMetaType(QMetaType::QString))});
  }
  // Both point values are for the whole line and are not multiplied by the count. The first feeds
  // the price, the second the commission.
  static void vykon(int dokl, const char *kod, double body, double ciste, int pocet = 1) {
    sql("insert into PojVykony (id, rok, dokl, kod, pocet, body, bodyCiste) values (?, 2026, ?, ?, ?, ?, ?)",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), dokl, QString::fromLatin1(kod), pocet, body, ciste});
  }
  // The list comes back without sums, so each requester is completed in place before the list is
  // returned.
  QList<TZadatel> secti(qint8 typZad) {
    TPodminkyObjemu p{2026, 3, QString(), typZad, false};
    QList<TZadatel> v = ZadateleObjemu(db(), p);
    for (TZadatel &z : v)
      SectiZadatele(db(), p, z);
    return v;
  }
  std::unique_ptr<THX_F_DMOPR> dmopr;
};

TEST_F(Objem, RequestersDoctorsOnlyAndWithCentres) {
  struct Ocekavani {
    qint16 typ;
    const char *zadatel, *naz;
    double body;
    const char *kc_body, *kc_provize;
  };
  // The commission uses the net points: Z1 gets 8 × 0.5 + 8 × 0.25 = 6.00 and Z2 gets 10 × 0.5 =
  // 5.00. Code 10 on the document of type 36 is priced at the transport rate, 10 × 3 = 30.00.
  const Ocekavani lekari[] = {{2, "Z1", "MUDr. Žadatel", 20, "30.00", "6.00"}, // 10 × 1 + 10 × 2 (specialty row)
                              {2, "Z2", "MUDr. Lékař", 10, "30.00", "5.00"}}; // transport rate 3
  // Document 1 now counts for S1 with 10 × 1 = 10.00 and commission 8 × 0.5 = 4.00. Z1 keeps
  // document 2 alone: 10 × 2 = 20.00 and 8 × 0.25 = 2.00. Centres come before doctors.
  const Ocekavani strediska[] = {{1, "S1", "Středisko Sever", 10, "10.00", "4.00"},
                                 {2, "Z1", "MUDr. Žadatel", 10, "20.00", "2.00"},
                                 {2, "Z2", "MUDr. Lékař", 10, "30.00", "5.00"}};
  for (qint8 typZad : {qint8(0), qint8(1)}) {
    const QList<TZadatel> v = secti(typZad);
    const auto &o = typZad == 0 ? QList<Ocekavani>(std::begin(lekari), std::end(lekari))
                                : QList<Ocekavani>(std::begin(strediska), std::end(strediska));
    ASSERT_EQ(v.size(), o.size()) << int(typZad);
    for (int i = 0; i < o.size(); ++i) {
      SCOPED_TRACE(o[i].zadatel);
      EXPECT_EQ(v[i].typ, o[i].typ);
      EXPECT_EQ(v[i].zadatel, QString::fromLatin1(o[i].zadatel));
      EXPECT_EQ(v[i].naz, QString::fromUtf8(o[i].naz));
      EXPECT_EQ(v[i].body, o[i].body);
      EXPECT_EQ(kc(v[i].kc_body), QLatin1String(o[i].kc_body));
      EXPECT_EQ(kc(v[i].kc_bodyCiste), QLatin1String(o[i].kc_provize));
    }
  }
  // The codes of a requester: only codes the codebook knows at the month's end.
  TPodminkyObjemu p{2026, 3, QString(), 0, true};
  const QList<TZadatel> v = ZadateleObjemu(db(), p);
  const QList<TKodZadatele> k = KodyZadatele(db(), p, v[0]);
  ASSERT_EQ(k.size(), 1);
  // The counts of documents 1 and 2 add up, 2 + 1 = 3, across two specialties.
  EXPECT_EQ(k[0].pocet, 3);
  EXPECT_EQ(k[0].naz, QStringLiteral("Komplexní vyšetření"));
  EXPECT_TRUE(KodyZadatele(db(), p, v[1]).isEmpty()) << "transport code 10 is not a procedure";
}

TEST_F(Objem, TheDialogTakesTheCurrentPeriodAndGenerates) {
  // The period has to be set before PodminkySestavy, which copies it into the edits.
  dm.Rec_Akt_Obdobi = {2026, 3};
  QStringList sestavy;
  QString obdobi;
  int kodu = -1;
  tiskSestavy() = [&](QWidget *, const QString &, const QString &nazev, const QMap<QString, QVariant> &par,
                      hx::tisk::IZdrojDat &zdroj) {
    sestavy << nazev;
    obdobi = par.value(QStringLiteral("obdobi")).toString();
    // The codes depend on the current requester, so the requesters are moved to the first row, Z1,
    // before the codes are counted.
    zdroj.dataset(QStringLiteral("DS_REP56_Zadatele"))->presun(0);
    kodu = zdroj.dataset(QStringLiteral("DS_REP56_Vykony"))->pocetRadku();
    // The program's named report lays the data out.
    QFile f(QStringLiteral(":/sestavy/%1.hxs").arg(nazev));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_GE(hx::tisk::TSestavovac(hx::tisk::nactiSablonu(f.readAll()), &zdroj, par).priprav().strany.size(), 1);
    return true;
  };
  Vytvor_HX_F_REP55();
  QPointer<THX_F_REP55> okno = HX_F_REP55;
  ASSERT_TRUE(okno);
  okno->Spojeni = db();
  // A year that differs from the current period shows that PodminkySestavy overwrites what the
  // edit held.
  okno->E_Rok->setValue(2020);
  okno->PodminkySestavy();
  hx::ui::testing::snimekOkna(okno);
  EXPECT_EQ(okno->E_Rok->value(), 2026) << "each entry resets the period";
  EXPECT_EQ(okno->E_Mesic->value(), 3);
  okno->CB_SKody->setChecked(true);
  okno->B_Vytvorit->click();
  QTRY_COMPARE(sestavy.size(), 1);
  EXPECT_EQ(sestavy[0], QStringLiteral("REP56_VyzadanaPeceSKody"));
  EXPECT_EQ(obdobi, QStringLiteral("03/2026"));
  EXPECT_EQ(kodu, 1);
  okno->Zavri();
  QTRY_VERIFY(okno.isNull());
}

} // namespace
