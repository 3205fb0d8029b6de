// The selected billed codes and the billed dental material over a hand-made month: the eight kinds of lines,
// per-patient lines of documents without a patient, invalid documents and lines, product kind "5" under STO
// in both reports, the code lists and the auxiliary symbols, the tooth location, and the dialogs.
#include "core/session/HX_U_DMOPR.h"
#include "core/session/tests/sezeni_fixture.h"
#include "print/sablona.h"
#include "reports/HX_U_REP75.h"
#include "reports/HX_U_REP76.h"
#include "reports/HX_U_REP79.h"
#include "reports/HX_U_REP80.h"
#include "reports/vybrane_kody.h"
#include "testing/pacienti.h"
#include "ui/infra/VkComboEdit.h"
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
#include <QtWidgets/QTabWidget>

#include <gtest/gtest.h>

using namespace hx::sestavy;

namespace {

// Each test starts from the same small month: SetUp empties the tables involved and fills them
// through the helpers doklad, vykon and lecivo, the tests then ask the report functions directly
// or drive the dialogs, and TearDown takes the global hooks down again. A document and its lines
// share the year 2026 and the document number, so the numbers 1 to 6 tie the rows together. The
// expected counts are worked out by hand from these rows, so a row added to SetUp can change the
// counts in several tests at once.
class VybraneKody : public hx::testing::SezeniSuite {
protected:
  void SetUp() override {
    SezeniSuite::SetUp();
    for (const char *t : {"PojVykony05", "PojVykony36", "PojLeciva", "PojVykony", "PojDoklady", "CisPojistovny",
                          "CisVZP_Vykony", "CisVZP_Doprava", "CisVZP_STO", "CisVZP_HVLP"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    sql("delete from Kartoteka where id = 9201");
    dmopr = std::make_unique<THX_F_DMOPR>();
    // With the checks of rights switched off, the tests need no rows of rights for the current
    // user.
    dmopr->nekontrolovat = true;
    // The global is a plain pointer to an object the fixture owns, so TearDown has to clear it
    // before the object goes.
    HX_F_DMOPR = dmopr.get();
    hx::session::RegistrOken::instance().aktivuj();
    hx::testing::VlozPacienta(db(), {.id = 9201, .prijmeni = QStringLiteral("Nováková"), .jmeno = QStringLiteral("Jana"),
                                     .rodCis = QStringLiteral("7551011234")});
    sql("insert into CisPojistovny (kodpoj, nazev) values ('111', 'Všeobecná')");
    sql("insert into CisVZP_Vykony (kod, naz, datz, datu) values ('09513', 'Návštěva', '2020-01-01', '2099-12-31')");
    sql("insert into CisVZP_Doprava (kod, naz, datz, datu) values ('61', 'Sanita', '2020-01-01', '2099-12-31')");
    sql("insert into CisVZP_STO (kod, naz, datz, datu) values ('0081201', 'Výplň', '2020-01-01', '2099-12-31'), "
        "('0081210', 'Korunka', '2020-01-01', '2099-12-31')");
    doklad(1, "01", "7551011234", 9201, "P1");
    vykon(1, "09513", 100, "12.5");
    vykon(1, "09543", 100, "1", 1); // an invalid line
    doklad(2, "01", "7551011234", 9201, "P1", 1); // an invalid document
    vykon(2, "09513", 100, "1");
    // An irregular-care document without a patient: one record names another patient, one the header's number.
    doklad(3, "05", "", 0);
    // The vykon calls inside the list run before this insert, so both procedure lines exist when
    // their ids are stored in idVyk. The second record has an empty number and so has the header
    // of document 3, and the expected list below holds no line for it.
    sql("insert into PojVykony05 (id, rok, dokl, idVyk, cisPojist) values (?, 2026, 3, ?, '9001011234'), "
        "(?, 2026, 3, ?, '')",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), vykon(3, "09513", 50, "2"),
         QUuid::createUuid().toString(QUuid::WithoutBraces), vykon(3, "09513", 50, "2")});
    doklad(4, "34", "7551011234", 9201);
    // The same code 61 stands here on a document of type 34 and below on one of type 01; the pair
    // shows that the type of the document, not the code, decides between DOP and VYK.
    vykon(4, "61", 0, "300");
    doklad(5, "01", "7551011234", 9201);
    vykon(5, "61", 0, "1"); // a transport code on an ambulatory document is a procedure line
    doklad(6, "03", "7551011234", 9201);
    lecivo(6, "1", "0000001", 2, "20");
    lecivo(6, "5", "0081201", 1, "100");
    lecivo(6, "4", "0081210", 1, "400", "1", "6");
    lecivo(6, "4", "0081210", 1, "999", "1", "7", 1); // an invalid line
  }
  // The order matters: pending events run first, while the session objects still exist, so that
  // closed windows can finish being deleted. The message and print hooks are then put back,
  // because the lambdas a test stored there refer to its local variables, which are gone by now.
  void TearDown() override {
    hx::session::zpracujUdalosti();
    hx::session::RegistrOken::instance().deaktivuj();
    hx::ui::odpovedZpravy() = nullptr;
    tiskSestavy() = TiskSestavy;
    HX_F_DMOPR = nullptr;
    dmopr.reset();
    SezeniSuite::TearDown();
  }
  // The document number also goes into ldoklpo, which makes each document its own leading one. A
  // missing psymbol is stored as NULL, not as an empty text.
  static void doklad(int dokl, const char *typ, const char *cisPojist, int pacId, const char *psymbol = nullptr,
                     int neplatny = 0) {
    sql("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, cispojist, pacId, kodpoj, icp, psymbol, neplatny) "
        "values (?, 2026, 3, ?, ?, ?, ?, ?, '111', '1111', ?, ?)",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), dokl, dokl, QString::fromLatin1(typ), QString::fromLatin1(cisPojist),
         pacId, psymbol ? QVariant(QString::fromLatin1(psymbol)) : QVariant(QMetaType(QMetaType::QString)), neplatny});
  }
  // Returns the id of the new row so that a PojVykony05 record can refer to it. Points go to body
  // and the money amount to pma; the count is fixed at 1 and the date at 5 March.
  static QString vykon(int dokl, const char *kod, double body, const char *pma, int neplatny = 0) {
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    sql("insert into PojVykony (id, rok, dokl, kod, pocet, body, pma, datVyk, neplatny) values (?, 2026, ?, ?, 1, ?, ?, "
        "'2026-03-05', ?)",
        {id, dokl, QString::fromLatin1(kod), body, QString::fromLatin1(pma), neplatny});
    return id;
  }
  // All material rows carry the date 6 March, one day after the procedures. The quadrant kva and
  // the tooth zub stay NULL unless given.
  static void lecivo(int dokl, const char *typKod, const char *kod, double mno, const char *cena, const char *kva = nullptr,
                     const char *zub = nullptr, int neplatny = 0) {
    sql("insert into PojLeciva (id, rok, dokl, typKod, kod, mno, cena, kva, zub, datLec, neplatny) values (?, 2026, ?, ?, "
        "?, ?, ?, ?, ?, '2026-03-06', ?)",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), dokl, QString::fromLatin1(typKod), QString::fromLatin1(kod), mno,
         QString::fromLatin1(cena), kva ? QVariant(QString::fromLatin1(kva)) : QVariant(QMetaType(QMetaType::QString)),
         zub ? QVariant(QString::fromLatin1(zub)) : QVariant(QMetaType(QMetaType::QString)), neplatny});
  }
  // Sets the two dates shared by both kinds of settings and leaves the rest at their defaults. The
  // first test relies on those defaults: every kind of code switched on and no grouping.
  template <class N> static N brezen() {
    N n;
    n.datumOd = QDate(2026, 3, 1);
    n.datumDo = QDate(2026, 3, 31);
    return n;
  }
  std::unique_ptr<THX_F_DMOPR> dmopr;
};

TEST_F(VybraneKody, TheKindsOfLinesEachOnce) {
  // The rows come by kind in the order VYK, DOP, HVL, STO, then by code text, so 09513 precedes
  // 61. The price is the stored amount, not multiplied by the quantity: the medicine with quantity
  // 2 and price 20 gives 20.00. Names come from the codebook of the kind, hence code 61 has a name
  // as DOP but none as VYK, and the medicine has none because CisVZP_HVLP was emptied.
  const QList<TRadekUctovanehoKodu> v = RadkyVybranychKodu(db(), brezen<THX_F_REP76_Nastaveni>());
  struct Radek {
    const char *typKod, *kod, *naz, *cisPojistTxt, *pacient, *cena;
  } const ocekavani[] = {
      {"VYK", "09513", "Návštěva", "755101-1234", "Jana Nováková", "12.50"},
      {"VYK", "09513", "Návštěva", "900101-1234", "", "2.00"},
      {"VYK", "61", "", "755101-1234", "Jana Nováková", "1.00"},
      {"DOP", "61", "Sanita", "755101-1234", "Jana Nováková", "300.00"},
      {"HVL", "0000001", "", "755101-1234", "Jana Nováková", "20.00"},
      {"STO", "0081201", "Výplň", "755101-1234", "Jana Nováková", "100.00"},
      {"STO", "0081210", "Korunka", "755101-1234", "Jana Nováková", "400.00"},
  };
  ASSERT_EQ(v.size(), 7);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(v[i].nazTri, QStringLiteral("Celé zařízení"));
    EXPECT_EQ(v[i].typKod, QLatin1String(ocekavani[i].typKod));
    EXPECT_EQ(v[i].kod, QLatin1String(ocekavani[i].kod));
    EXPECT_EQ(v[i].naz, QString::fromUtf8(ocekavani[i].naz));
    EXPECT_EQ(v[i].cisPojistTxt, QLatin1String(ocekavani[i].cisPojistTxt));
    EXPECT_EQ(v[i].pacient, QString::fromUtf8(ocekavani[i].pacient));
    EXPECT_EQ(v[i].cena.toString(2, QLatin1Char('.')), QLatin1String(ocekavani[i].cena));
  }
  // The 100 points of the first line stay apart from its price, which is the 12.5 of pma.
  EXPECT_DOUBLE_EQ(v[0].body, 100);

  // The counts follow from SetUp. The symbol P1 stands on documents 1 and 2, but 2 is invalid, so
  // one line is left. The range 09543-09600 meets just the invalid 09543, so no procedure remains
  // and the four lines are one DOP, one HVL and two STO. Until 4 March there is nothing, as the
  // earliest line is of 5 March.
  struct Pripad {
    const char *nazev;
    std::function<void(THX_F_REP76_Nastaveni &)> nastav;
    int radku;
  } const pripady[] = {
      {"auxiliary symbol", [](THX_F_REP76_Nastaveni &n) { n.psymboly = QStringLiteral("P1"); }, 1},
      {"procedures of a code range, the other kinds all",
       [](THX_F_REP76_Nastaveni &n) { n.kodyVykony = QStringLiteral("09543-09600"); }, 4},
      {"only STO", [](THX_F_REP76_Nastaveni &n) { n.vykony = n.doprava = n.hvlp = n.ivlp = n.pzt = false; }, 2},
      {"one day before the lines", [](THX_F_REP76_Nastaveni &n) { n.datumDo = QDate(2026, 3, 4); }, 0},
  };
  for (const Pripad &p : pripady) {
    // Every case starts from fresh settings, so a limit set by one case does not leak into the
    // next.
    THX_F_REP76_Nastaveni n = brezen<THX_F_REP76_Nastaveni>();
    p.nastav(n);
    EXPECT_EQ(RadkyVybranychKodu(db(), n).size(), p.radku) << p.nazev;
  }
  THX_F_REP76_Nastaveni n = brezen<THX_F_REP76_Nastaveni>();
  // Grouping 1 is by insurer and shows the name that the codebook gives for 111, in place of the
  // whole facility.
  n.trideni = 1;
  EXPECT_EQ(RadkyVybranychKodu(db(), n).first().nazTri, QStringLiteral("Všeobecná"));
  // Kinds that are switched off vanish from the text, a kind with a code list shows the list, and
  // the others read as all codes.
  n.hvlp = n.ivlp = false;
  n.kodyPzt = QStringLiteral("1-2");
  EXPECT_EQ(TextVyberuVybranychKodu(n), QStringLiteral("Výběr období: Datum - od: 1.3.2026 do: 31.3.2026\nVýběr všech "
                                                       "kódů výkonů; Výběr všech kódů dopravy; Výběr kódů PZT: 1-2; "
                                                       "Výběr všech kódů STO"));
}

TEST_F(VybraneKody, DentalMaterialOfKindFourOnly) {
  THX_F_REP80_Nastaveni n = brezen<THX_F_REP80_Nastaveni>();
  n.trideni = 1;
  // Document 6 has two valid dental rows, kind 5 with 0081201 and kind 4 with 0081210, and an
  // invalid one of kind 4 priced 999. One row passes both conditions.
  const QList<TRadekUctovanehoKodu> v = RadkyStomZUM(db(), n);
  ASSERT_EQ(v.size(), 1) << "a line of kind 5 is not listed";
  EXPECT_EQ(v[0].kod, QStringLiteral("0081210"));
  EXPECT_EQ(v[0].naz, QStringLiteral("Korunka"));
  // The location is the quadrant followed by the tooth: kva 1 and zub 6 give 16.
  EXPECT_EQ(v[0].lok, QStringLiteral("16"));
  EXPECT_EQ(v[0].nazTri, QStringLiteral("Všeobecná"));
  EXPECT_EQ(v[0].rodCisTxt, QStringLiteral("755101-1234"));
  EXPECT_EQ(v[0].kodPoj, QStringLiteral("111"));
  // Here typKod is the kind stored on the row, whereas the report of selected codes shows STO for
  // the same row.
  EXPECT_EQ(v[0].typKod, QStringLiteral("4"));
  // All documents belong to insurer 111, so a filter on another insurer must leave an empty list,
  // not an error.
  n.pojistovny = QStringLiteral("201");
  EXPECT_TRUE(RadkyStomZUM(db(), n).isEmpty());
}

// What one call of the print hook received, kept so that the test can check it after the run.
struct Tisk {
  QString nazev;
  QMap<QString, QVariant> parametry;
  int radku = 0;
};

TEST_F(VybraneKody, TheDialogsValidateAndGenerate) {
  // The dialogs take their first dates from this period, so March 2026 becomes 1 to 31 March.
  dm.Rec_Akt_Obdobi = {2026, 3};
  QList<hx::ui::Zprava> zpravy;
  // Answers each message at once and records it; without this the test would wait at a message box
  // for a user.
  hx::ui::odpovedZpravy() = [&](const hx::ui::Zprava &z) {
    zpravy << z;
    return QMessageBox::Ok;
  };
  QList<Tisk> tisky;
  // Stands in for printing but still lays out the real template from the resources, so a template
  // that does not fit the data fails here.
  tiskSestavy() = [&](QWidget *, const QString &, const QString &nazev, const QMap<QString, QVariant> &par,
                      hx::tisk::IZdrojDat &zdroj) {
    Tisk t{nazev, par};
    // The first five letters of the report name select the dataset: REP76_VybraneKody leads to
    // DS_REP76_Sestava, REP80_UctovaneStomZUM to DS_REP80_Sestava.
    t.radku = zdroj.dataset(QStringLiteral("DS_%1_Sestava").arg(nazev.left(5)))->pocetRadku();
    QFile f(QStringLiteral(":/sestavy/%1.hxs").arg(nazev));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const hx::tisk::TPripravenaSestava r =
        hx::tisk::TSestavovac(hx::tisk::nactiSablonu(f.readAll()), &zdroj, par).priprav();
    EXPECT_GE(r.strany.size(), 1);
    tisky << t;
    return true;
  };
  Vytvor_HX_F_REP75();
  // A QPointer turns null when the window is destroyed, which the last check of this test waits
  // for.
  QPointer<THX_F_REP75> okno = HX_F_REP75;
  ASSERT_TRUE(okno);
  okno->Spojeni = db();
  okno->PodminkySestavy();
  hx::ui::testing::snimekOkna(okno);
  okno->PC_Podminky->setCurrentIndex(1);
  hx::ui::testing::snimekOkna(okno);
  EXPECT_EQ(okno->E_DatumDo->date(), QDate(2026, 3, 31));
  for (QCheckBox *b : {okno->CB_Vykony, okno->CB_Doprava, okno->CB_HVLP, okno->CB_IVLP, okno->CB_PZT, okno->CB_STO})
    b->setChecked(false);
  // The code field is enabled and disabled together with the check box of its kind.
  EXPECT_FALSE(okno->E_KodySTO->isEnabled());
  // Starts from the first page so that the failed check has to switch to the page with the check
  // boxes by itself.
  okno->PC_Podminky->setCurrentIndex(0);
  okno->B_Vytvorit->click();
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy[0].text, QStringLiteral("Pro sestavu musí být vybrán alespoň jeden typ kódů!"));
  EXPECT_EQ(okno->PC_Podminky->currentIndex(), 1);
  // focusWidget reports the child that last asked for the focus, so this holds even when the
  // window is not the active one.
  EXPECT_EQ(okno->focusWidget(), okno->CB_Vykony);
  okno->CB_STO->setChecked(true);
  // The end stays at 31 March, so a start of 1 April makes the range run backwards.
  okno->E_DatumOd->setDate(QDate(2026, 4, 1));
  zpravy.clear();
  okno->B_Vytvorit->click();
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy[0].text, QStringLiteral("Datum do musí být větší nebo roven datumu od!"));
  EXPECT_EQ(okno->PC_Podminky->currentIndex(), 0);
  okno->E_DatumOd->setDate(QDate(2026, 3, 1));
  okno->B_Vytvorit->click();
  // Processes events while it waits, so the report may also be produced after the click has
  // returned.
  QTRY_COMPARE(tisky.size(), 1);
  EXPECT_EQ(tisky[0].nazev, QStringLiteral("REP76_VybraneKody"));
  // STO is the one kind checked, and SetUp has two valid rows of it, of kinds 5 and 4.
  EXPECT_EQ(tisky[0].radku, 2);

  Vytvor_HX_F_REP79();
  QPointer<THX_F_REP79> zum = HX_F_REP79;
  ASSERT_TRUE(zum);
  zum->Spojeni = db();
  zum->PodminkySestavy();
  hx::ui::testing::snimekOkna(zum);
  zum->E_DatumOd->setDate(QDate(2026, 4, 1));
  zpravy.clear();
  zum->B_Vytvorit->click();
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zum->focusWidget(), zum->E_DatumDo);
  zum->E_DatumOd->setDate(QDate(2026, 3, 1));
  zum->B_Vytvorit->click();
  // The list still holds the report of the first dialog, so this one is the second entry.
  QTRY_COMPARE(tisky.size(), 2);
  EXPECT_EQ(tisky[1].nazev, QStringLiteral("REP80_UctovaneStomZUM"));
  EXPECT_EQ(tisky[1].radku, 1) << "kind 4 only";
  okno->Zavri();
  zum->Zavri();
  // Both windows have to be gone before the test ends; they are deleted while events are
  // processed, not necessarily inside Zavri.
  QTRY_VERIFY(okno.isNull() && zum.isNull());
}

} // namespace
