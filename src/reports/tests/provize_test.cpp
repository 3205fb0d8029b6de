// The commissions from requested care over a hand-computed month: centres before doctors, the facility's
// doctors, the steps and the rounding to whole crowns; the dialog's bank file check, its own right, and the
// file written byte for byte.
#include "core/data/Parametry.h"
#include "core/session/HX_U_DMOPR.h"
#include "core/session/tests/sezeni_fixture.h"
#include "reports/HX_U_REP53.h"
#include "reports/HX_U_REP54.h"
#include "reports/provize.h"
#include "reports/tests/nahled_fixture.h"
#include "ui/infra/VkFilenameEdit.h"
#include "ui/infra/tests/ui_fixture.h"
#include "ui/infra/zprava.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUuid>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include <gtest/gtest.h>

using namespace hx::sestavy;

namespace {

// Fixture with a month that can be checked by hand: three documents, a rate of one crown a point,
// and steps of 10 % up to 1000 and 0 % above. It yields commissions of 12, 0 and 14 crowns, on
// which all three tests rely.
class Provize : public hx::testing::SezeniSuite {
protected:
  void SetUp() override {
    SezeniSuite::SetUp();
    for (const char *t : {"PojVykony", "PojDoklady", "CisSazby", "CisZadatele", "CisProvizniStupne", "UsersOpravneni",
                          "CisOpravneniSkupin"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    // The session's user is set to the name the database itself reports, so the rights that the
    // dialog test inserts for this user belong to the connected account.
    QSqlRecord r;
    hx::data::prvniRadek(db(), "select current_user", {}, r);
    dm.Rec_Akt_Uzivatel.UserName = r.value(0).toString();
    dmopr = std::make_unique<THX_F_DMOPR>();
    dmopr->nekontrolovat = true;
    HX_F_DMOPR = dmopr.get();
    hx::session::RegistrOken::instance().aktivuj();
    // Both rates are 1, so 135 points are 135 crowns and the sums below can be read straight from
    // the points.
    sql("insert into CisSazby (kod_poj, datz, datu, sazBod, sazBodProvize) values ('111', '2026-01-01', '2026-12-31', 1, 1)");
    sql("insert into CisProvizniStupne (kod, castkaOd, castkaDo, procenta) values ('A', 0, 1000, 10), ('A', 1000.01, 99999, 0)");
    // S1 and S2 are centres paid by transfer, and F1 is a facility with a commission but no
    // transfer. The row F1 with L1 only ties the doctor to the facility and has no commission of
    // its own. S9 has its commission switched off and must not be listed.
    const char *zadatele =
        "insert into CisZadatele (kod_var, kod_icz, kod_icl, naz, pro_tab, b_ucet, provize, provizePrikUh, datz, datu) values "
        "('S1', null, null, 'Středisko Sever', 'A', '35-1234567/0300', 1, 1, '2026-01-01', '2026-12-31'), "
        "(null, 'F1', null, 'Laboratoř', 'A', '987654321/0800', 1, 0, '2026-01-01', '2026-12-31'), "
        "(null, 'F1', 'L1', 'MUDr. Lékař', null, null, 0, 0, '2026-01-01', '2026-12-31'), "
        "('S2', null, null, 'Velké středisko', 'A', '1/0300', 1, 1, '2026-01-01', '2026-12-31'), "
        "('S9', null, null, 'Bez provize', 'A', null, 0, 0, '2026-01-01', '2026-12-31')";
    sql(QString::fromUtf8(zadatele));
    // If this document also counted for the doctor's facility, F1 would have 260 crowns and a
    // commission of 26 instead of 14.
    doklad(1, "S1", "L1", 125); // centre and doctor: the centre's only
    doklad(2, nullptr, "L1", 135);
    doklad(3, "S2", nullptr, 2000); // a 0 % step
  }
  void TearDown() override {
    hx::session::zpracujUdalosti();
    hx::session::RegistrOken::instance().deaktivuj();
    hx::ui::odpovedZpravy() = nullptr;
    HX_F_DMOPR = nullptr;
    dmopr.reset();
    // The parameters are a plain pointer filled by parametry(). Deleting it is harmless in tests
    // that never called that method, and the null keeps the next test from meeting a freed object.
    delete dm.Akt_Parametry;
    dm.Akt_Parametry = nullptr;
    SezeniSuite::TearDown();
  }
  // Writes a document of March 2026 with a single procedure; the two rows are linked by year and
  // document number, so dokl must be unique within a test. A null pointer for the centre or the
  // doctor is stored as an SQL NULL and not as an empty text.
  static void doklad(int dokl, const char *stredZad, const char *icpZad, double bodyCiste) {
    sql("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, icp, kodpoj, stredZad, icpZad, neplatny, maxDat) "
        "values (?, 2026, 3, ?, ?, '01', '1111', '111', ?, ?, 0, '2026-03-10')",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), dokl, dokl,
         stredZad ? QVariant(QString::fromLatin1(stredZad)) : QVariant(QMetaType(QMetaType::QString)),
         icpZad ? QVariant(QString::fromLatin1(icpZad)) : QVariant(QMetaType(QMetaType::QString))});
    sql("insert into PojVykony (id, rok, dokl, kod, pocet, body, bodyCiste) values (?, 2026, ?, '01021', 1, ?, ?)",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), dokl, bodyCiste, bodyCiste});
  }
  // Allocates the practice's parameters, which TearDown frees. Call it once in a test and change
  // the fields afterwards, as the dialog test does with the account.
  void parametry(const char *ucet, const char *kod) {
    dm.Akt_Parametry = new TParametry;
    dm.Akt_Parametry->Rec_Parametry.nazev = QStringLiteral("Ambulance");
    dm.Akt_Parametry->Rec_Parametry.banka.b_ucet = QString::fromLatin1(ucet);
    dm.Akt_Parametry->Rec_Parametry.banka.b_kod = QString::fromLatin1(kod);
  }
  std::unique_ptr<THX_F_DMOPR> dmopr;
};

TEST_F(Provize, CommissionsOfCentresAndFacilitiesRoundedToEvenCrowns) {
  TPodminkyProvize p;
  p.Rok = 2026;
  p.Mesic = 3;
  // The list holds only who is to be paid; the amounts are filled into each entry by the two calls
  // in the loop. The summing must come first, because the commission is worked out from the sum it
  // leaves in the entry.
  QList<TZadatelProvize> v = ZadateleProvize(db(), p);
  for (TZadatelProvize &z : v) {
    SectiProvizi(db(), p, z);
    VypoctiProviziZadatele(db(), z);
  }
  // S1, S2 and F1 remain; S9 and the doctor's own row are left out. F1 was inserted before S2 but
  // comes last, since centres precede facilities.
  ASSERT_EQ(v.size(), 3);
  EXPECT_EQ(v[0].zadatel, QStringLiteral("S1"));
  EXPECT_EQ(*v[0].provize, Currency(12)) << "12.50 goes to the even crown";
  EXPECT_EQ(v[1].zadatel, QStringLiteral("S2"));
  // 2000 crowns fall into the step of 0 %, so the commission is a known zero and not a missing
  // value.
  EXPECT_EQ(*v[1].provize, Currency(0));
  EXPECT_EQ(v[2].typ, 2);
  EXPECT_EQ(v[2].zadatel, QStringLiteral("F1"));
  EXPECT_EQ(*v[2].kc_bodyCiste, Currency(135)) << "the doctor's document without a centre";
  EXPECT_EQ(*v[2].provize, Currency(14)) << "13.50 goes to the even crown";
  // Only the first centre is paid: the second's step is 0 %, the facility is not paid by transfer.
  TPrikazce prikazce;
  prikazce.nazev = QStringLiteral("Ambulance");
  prikazce.b_ucet = QStringLiteral("19-123457");
  prikazce.b_kod = QStringLiteral("0100");
  // The commission of 12 crowns is written as 001200, both in the only item and in the total. The
  // short name is filled with spaces to 20 characters.
  const QByteArray soubor = SouborPrikazu(prikazce, PlatbyProvize(v), QDate(2026, 3, 10));
  EXPECT_EQ(soubor, QByteArray("UHL1100326Ambulance           0000000000001999\r\n1 1501 009000 0100\r\n2  001200 130326\r\n"
                               "000019-0000123457 000035-0001234567 001200 0 03000308 0 \r\n3 +\r\n5 +\r\n"));
}

TEST_F(Provize, TheDialogChecksTheBankDataAndItsRightAndWritesTheFile) {
  QList<hx::ui::Zprava> zpravy;
  QMessageBox::StandardButton odpoved = QMessageBox::No;
  // A question that offers Yes gets the answer held in odpoved, which is No throughout this test;
  // anything else is confirmed with Ok.
  hx::ui::odpovedZpravy() = [&](const hx::ui::Zprava &z) {
    zpravy << z;
    return z.tlacitka & QMessageBox::Yes ? odpoved : QMessageBox::Ok;
  };
  dm.Rec_Akt_Obdobi = {2026, 3};
  // The bank code alone is enough for the suggested file name with .kpc, but not for ticking the
  // box: the account is still empty.
  parametry("", "0100");
  int tisku = 0;
  QString textVybery;
  Vytvor_HX_F_REP53();
  QPointer<THX_F_REP53> okno = HX_F_REP53;
  ASSERT_TRUE(okno);
  okno->Spojeni = db();
  // A fixed day makes the file repeatable: 100326 in the header and 130326 as the due date.
  okno->Dnes = QDate(2026, 3, 10);
  // Takes the place of the printout, counts the calls and keeps the text of the selection.
  okno->tiskProvizi = [&](THX_F_REP54 &o) {
    ++tisku;
    textVybery = o.TextVybery();
  };
  okno->PodminkySestavy();
  hx::ui::testing::snimekOkna(okno);
  EXPECT_EQ(okno->E_SouborProBanku->text(), QStringLiteral("prikaz_03_2026.kpc"));
  // The file name can be edited only while the box is ticked.
  EXPECT_FALSE(okno->E_SouborProBanku->isEnabled());
  // Without the practice's account the box does not stay ticked.
  okno->CB_VygenerovatSouborProBanku->setChecked(true);
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy[0].titulek, QStringLiteral("Soubor pro banku"));
  EXPECT_FALSE(okno->CB_VygenerovatSouborProBanku->isChecked());
  dm.Akt_Parametry->Rec_Parametry.banka.b_ucet = QStringLiteral("19-123457");

  // The payment order has a right of its own.
  QStringList chyby;
  // A refused right is reported through this hook and not through the message hook, so it lands in
  // a list of its own.
  dmopr->zobrazChybu = [&](const QString &, const QString &t) { chyby << t; };
  // The group may use REP53 with actP alone. That opens the report but does not cover the payment
  // order, so ticking the box is refused although the account is now filled in.
  sql("insert into CisOpravneniSkupin (skupina, opravneni, hodnoty, actP, actA, actN, actZ) values "
      "('SESTRA', 'REP53', '*', 1, 0, 0, 0)");
  sql("insert into UsersOpravneni (username, skupina) values (?, 'SESTRA')", {dm.Rec_Akt_Uzivatel.UserName});
  // The checking is turned on by both flags together, and both are put back below so that the rest
  // of the test runs without it.
  dmopr->nekontrolovat = false;
  dm.Rec_Akt_Uzivatel.kontrolaOpravneni = true;
  okno->CB_VygenerovatSouborProBanku->setChecked(true);
  EXPECT_EQ(chyby, QStringList{QStringLiteral("K této operaci nemáte oprávnění.")});
  EXPECT_FALSE(okno->CB_VygenerovatSouborProBanku->isChecked());
  dmopr->nekontrolovat = true;
  dm.Rec_Akt_Uzivatel.kontrolaOpravneni = false;

  QTemporaryDir slozka;
  const QString cil = slozka.filePath(QStringLiteral("prikaz.kpc"));
  okno->CB_VygenerovatSouborProBanku->setChecked(true);
  ASSERT_TRUE(okno->E_SouborProBanku->isEnabled());
  // The folder "neni" does not exist, so the file cannot be created. The dialog must report this
  // and must not go on to print.
  okno->E_SouborProBanku->setText(slozka.filePath(QStringLiteral("neni/prikaz.kpc")));
  zpravy.clear();
  okno->B_Vytvorit->click();
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy[0].text, QStringLiteral("Chybně zadaný výstupní soubor!"));
  EXPECT_EQ(tisku, 0);

  okno->E_SouborProBanku->setText(cil);
  zpravy.clear();
  okno->B_Vytvorit->click();
  // The printout may start only after the click has returned, hence the waiting comparison; the
  // file is read after it.
  QTRY_COMPARE(tisku, 1);
  EXPECT_TRUE(zpravy.isEmpty());
  EXPECT_EQ(textVybery, QStringLiteral("Období: 03/2026"));
  QFile f(cil);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("UHL1100326Ambulance           0000000000001999\r\n1 1501 009000 0100\r\n2  001200 130326\r\n"
                                    "000019-0000123457 000035-0001234567 001200 0 03000308 0 \r\n3 +\r\n5 +\r\n"));
  // Closed before the next click, so that the test holds no handle on the file the dialog asks
  // about.
  f.close();
  // An existing file is kept on No.
  zpravy.clear();
  // The file written above now exists, so the dialog asks. The answer No stops the printout as
  // well: the count stays at 1.
  okno->B_Vytvorit->click();
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy[0].text, QStringLiteral("Pozor, zadaný soubor existuje. Přejete si jej přepsat?"));
  EXPECT_EQ(tisku, 1);
  okno->Zavri();
  QTRY_VERIFY(okno.isNull());
}

TEST_F(Provize, ThePrintoutListsTheRequestersAndTheTotal) {
  // SetUp does not empty this table, so the test does it itself to be sure which name stands
  // beside the code 01021.
  sql("delete from CisVZP_Vykony");
  sql("insert into CisVZP_Vykony (kod, datz, datu, naz) values ('01021', '2026-01-01', '2026-12-31', 'Komplexní vyšetření')");
  // S3 is entitled to a commission but has no documents: it must appear in the plain list and be
  // missing from the one with codes.
  sql("insert into CisZadatele (kod_var, naz, pro_tab, provize, datz, datu) values ('S3', 'Středisko bez výkonů', 'A', 1, "
      "'2026-01-01', '2026-12-31')");
  // One layout of the report with its expected texts. The total is 12 + 0 + 14 = 26 crowns, and
  // the amount it comes from is 125 + 2000 + 135 = 2260, which includes the centre whose step is 0
  // %. The space inside 2 260 is a non-breaking one.
  struct Pripad {
    const char *nazev;
    bool sKody;
    // Texts are matched by their beginning, so the title with codes also satisfies the plain
    // title. That is why the plain layout lists the longer title among the texts it must not hold.
    QStringList texty, chybi; // texts the printout begins an item with, and texts it must not hold
  };
  // 12.50 rounds to 12 and 13.50 to 14; the 0 % step adds nothing.
  const Pripad pripady[] = {
      {"every requester with its sums, the total and the amount it comes from",
       false,
       {"Provize z vyžádané péče", "Žadatel", "Název/Jméno", "Body bez režie", "Kč bez režie", "Procenta", "S1",
        "Středisko Sever", "12,00", "F1", "14,00", "10,00 %", "S2", "0,00 %", "S3", "Středisko bez výkonů",
        "Provize celkem: 26,00", "Z částky: 2\u00A0260,00"},
       {"Žadatel:", "Provize z vyžádané péče - s kódy"}},
      {"with codes: each requester with its codes, one without any left out, no totals",
       true,
       {"Provize z vyžádané péče - s kódy", "Žadatel:", "S1", "Body bez režie:", "Kč bez režie:", "Provize:", "12,00",
        "Kód", "01021", "Komplexní vyšetření", "F1", "14,00", "S2"},
       {"S3", "Provize celkem:", "Název/Jméno"}},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.nazev);
    // A new capture for each case keeps the count of previews at one. It is declared before the
    // window and therefore outlives it.
    hx::testing::ZachytNahledu nahled;
    THX_F_REP54 okno;
    okno.Spojeni = db();
    okno.VytvorSestavu(2026, 3, QString(), false, p.sKody, QString());
    EXPECT_TRUE(okno.Dokonceno);
    EXPECT_TRUE(nahled.zpravy.isEmpty()) << nahled.zpravy.join(u'\n').toStdString();
    ASSERT_EQ(nahled.nahledu, 1);
    nahled.over(p.texty, p.chybi);
  }
}

} // namespace
