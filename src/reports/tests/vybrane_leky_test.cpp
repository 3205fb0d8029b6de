// The selected prescribed medicines over a hand-made month: the lines of the chosen kinds and codes times the
// dispensings, the names valid on the prescription date, cancelled prescriptions and codebooks of several rows
// of a code, the birth number and the patient's name, and the dialog by its control names.
#include "core/session/HX_U_DMOPR.h"
#include "core/session/tests/sezeni_fixture.h"
#include "print/kresleni.h"
#include "print/sablona.h"
#include "reports/HX_U_REP65.h"
#include "reports/HX_U_REP66.h"
#include "reports/vybrane_leky.h"
#include "reports/vysledky_kodu.h"
#include "testing/pacienti.h"
#include "ui/infra/VkComboEdit.h"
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
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace hx::sestavy;

namespace {

// Fixed two decimals and a point whatever the locale, so that amounts can be compared as texts:
// 12.5 reads 12.50.
QString kc(const Currency &c) { return c.toString(2, QLatin1Char('.')); }

// SetUp builds two counted prescriptions, one with three dispensings for insurer 111 and one
// without an insurer or a number of dispensings, and two that must not be counted. One test reads
// the lines straight from the query function, the other gets to the same data through the dialog
// and a print hook. Prescriptions and their lines are tied by the id that recept returns.
class VybraneLeky : public hx::testing::SezeniSuite {
protected:
  void SetUp() override {
    SezeniSuite::SetUp();
    for (const char *t : {"ReceptyLeky", "Recepty", "CisLekari", "CisPojistovny", "CisVZP_HVLP", "CisVZP_IVLP"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    sql("delete from Kartoteka where id in (9001, 9002)");
    dmopr = std::make_unique<THX_F_DMOPR>();
    // No rights are checked here, so none have to be stored.
    dmopr->nekontrolovat = true;
    HX_F_DMOPR = dmopr.get();
    hx::session::RegistrOken::instance().aktivuj();
    // Both titles are filled in so that the expected name shows their places, before and after:
    // Ing. Jana Nováková CSc.
    hx::testing::VlozPacienta(db(), {.id = 9001, .prijmeni = QStringLiteral("Nováková"), .jmeno = QStringLiteral("Jana"),
                                     .titul = QStringLiteral("Ing."), .titulZa = QStringLiteral("CSc."),
                                     .rodCis = QStringLiteral("7551011234")});
    // A number of six digits has nothing after the dash, and the report shows it as an empty text.
    hx::testing::VlozPacienta(db(), {.id = 9002, .prijmeni = QStringLiteral("Dvořák"), .jmeno = QStringLiteral("Petr"),
                                     .rodCis = QStringLiteral("510101")});
    sql("insert into CisPojistovny (kodpoj, nazev) values ('111', 'Všeobecná')");
    // Two overlapping items of 0000005 name its line once.
    sql("insert into CisVZP_HVLP (kod, naz, datz, datu) values ('0000001', 'Paralen starý', '2026-01-01', '2026-03-09'), "
        "('0000001', 'Paralen', '2026-03-10', '2099-12-31'), ('0000005', 'Ibalgin 200', '2025-01-01', '2099-12-31'), "
        "('0000005', 'Ibalgin', '2026-02-01', '2099-12-31')");
    sql("insert into CisVZP_IVLP (kod, naz, datz, datu) values ('0000009', 'Mast', '2026-01-01', '2099-12-31')");
    // Dated 5 March, while the older name of 0000001 is still valid; prescription b of 20 March
    // falls under the newer one.
    const QString a = recept("111", 9001, "2026-03-05", 3);
    lek(a, "1", "0000001", "B", 2, "10", "12.5");
    lek(a, "1", "0000005", "A", 1, "1", "2");
    lek(a, "2", "0000009", "M", 1, "4", "4");
    lek(a, "3", "5000001", "P", 1, "50", "50"); // a device: no kind of this report
    // No insurer and no number of dispensings, both NULL. The missing number counts as one
    // dispensing, so the amounts of its lines stay as stored.
    const QString b = recept(nullptr, 9002, "2026-03-20");
    lek(b, "1", "0000001", "B", 1, "10", "12.5");
    lek(b, "1", "0000077", "X", 1, "1", "1"); // no codebook item
    lek(recept("111", 9002, "2026-03-06", 1, 1), "1", "0000001", "B", 1, "99", "99"); // cancelled
    lek(recept("111", 9002, "2026-04-01"), "1", "0000001", "B", 1, "99", "99");       // outside the month
  }
  // Events run first, so windows that were closed can be deleted while the session still exists.
  // The hooks are reset because they hold references to variables of the finished test, and the
  // global pointer is cleared before its object is destroyed.
  void TearDown() override {
    hx::session::zpracujUdalosti();
    hx::session::RegistrOken::instance().deaktivuj();
    hx::ui::odpovedZpravy() = nullptr;
    tiskSestavy() = TiskSestavy;
    HX_F_DMOPR = nullptr;
    dmopr.reset();
    SezeniSuite::TearDown();
  }

  // Returns the id that lek needs as recId. The default for pocetVydani is a typed NULL, which is
  // not the same input as 0.
  static QString recept(const char *kodPoj, int pacId, const char *datum, QVariant pocetVydani = QVariant(QMetaType(QMetaType::Int)),
                        int neplatny = 0) {
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    sql("insert into Recepty (id, kodPoj, pacId, icp, datRecept, pocetVydani, neplatny) values (?, ?, ?, '11111111', ?, ?, ?)",
        {id, kodPoj ? QVariant(QString::fromLatin1(kodPoj)) : QVariant(QMetaType(QMetaType::QString)), pacId,
         QString::fromLatin1(datum), pocetVydani, neplatny});
    return id;
  }
  // The name given here is the one stored on the line. The fixture uses single letters, so that
  // sorting by it is easily told from sorting by the codebook name.
  static void lek(const QString &recId, const char *typKod, const char *kod, const char *naz, int poc, const char *maxi,
                  const char *mfc) {
    sql("insert into ReceptyLeky (id, recId, typKod, kod, naz, poc, maxi, mfc) values (?, ?, ?, ?, ?, ?, ?, ?)",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), recId, QString::fromLatin1(typKod), QString::fromLatin1(kod),
         QString::fromLatin1(naz), poc, QString::fromLatin1(maxi), QString::fromLatin1(mfc)});
  }

  // Leaves the choice of kinds at its default, mass-produced medicines on and the individually
  // made ones off, so tests that want kind 2 must switch it on.
  static THX_F_REP66_Nastaveni brezen(int trideni) {
    THX_F_REP66_Nastaveni n;
    n.datumOd = QDate(2026, 3, 1);
    n.datumDo = QDate(2026, 3, 31);
    n.trideni = trideni;
    return n;
  }

  std::unique_ptr<THX_F_DMOPR> dmopr;
};

TEST_F(VybraneLeky, LinesOfTheChosenKindsTimesTheDispensings) {
  // Each quantity and amount is multiplied by the dispensings, but the amounts are not multiplied
  // by the quantity. Code 0000001 on prescription a has quantity 2, maxi 10 and mfc 12.5 with
  // three dispensings: 6, 30.00 and 37.50. For 0000005 the name expected is Ibalgin, the
  // overlapping item with the later start, and the quantity stays 1 × 3 = 3, so the second item
  // does not double the line.
  const QList<TRadekVybranehoLeku> v = RadkyVybranychLeku(db(), brezen(1));
  struct Radek {
    const char *kodTri, *nazTri, *kod, *naz;
    qint64 poc;
    const char *maxi, *mfc, *pacient, *rodCisTxt;
  } const ocekavani[] = {
      // The group without an insurer first; the name stored on the line orders within the kind.
      {"", "(nevyplněno)", "0000001", "Paralen", 1, "10.00", "12.50", "Petr Dvořák", ""},
      {"", "(nevyplněno)", "0000077", "", 1, "1.00", "1.00", "Petr Dvořák", ""},
      {"111", "Všeobecná", "0000005", "Ibalgin", 3, "3.00", "6.00", "Ing. Jana Nováková CSc.", "755101-1234"},
      {"111", "Všeobecná", "0000001", "Paralen starý", 6, "30.00", "37.50", "Ing. Jana Nováková CSc.", "755101-1234"},
  };
  // Six lines belong to the two counted prescriptions; the device and the kind 2 line drop out,
  // which leaves four.
  ASSERT_EQ(v.size(), 4);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(v[i].kodTri, QLatin1String(ocekavani[i].kodTri));
    EXPECT_EQ(v[i].nazTri, QString::fromUtf8(ocekavani[i].nazTri));
    EXPECT_EQ(v[i].typKod, QStringLiteral("1"));
    // Under insurer 111 the code 0000005 precedes 0000001, as their stored names are A and B.
    EXPECT_EQ(v[i].kod, QLatin1String(ocekavani[i].kod));
    EXPECT_EQ(v[i].naz, QString::fromUtf8(ocekavani[i].naz));
    EXPECT_EQ(v[i].poc, ocekavani[i].poc);
    EXPECT_EQ(kc(v[i].maxi), QLatin1String(ocekavani[i].maxi));
    EXPECT_EQ(kc(v[i].mfc), QLatin1String(ocekavani[i].mfc));
    EXPECT_EQ(v[i].pacient, QString::fromUtf8(ocekavani[i].pacient));
    EXPECT_EQ(v[i].rodCisTxt, QLatin1String(ocekavani[i].rodCisTxt));
  }

  // The whole facility; both kinds, the mass-produced ones limited to a code and a range compared as texts.
  THX_F_REP66_Nastaveni n = brezen(0);
  // The list lets through 0000005 itself and 0000077, which lies between 0000070 and 0000080;
  // 0000001 is dropped from both prescriptions.
  n.kodyHvlp = QStringLiteral("0000005,0000070-0000080");
  n.ivlp = true;
  const QList<TRadekVybranehoLeku> w = RadkyVybranychLeku(db(), n);
  ASSERT_EQ(w.size(), 3);
  EXPECT_EQ(w[0].nazTri, QStringLiteral("Celé zařízení"));
  EXPECT_EQ(w[0].kod, QStringLiteral("0000005"));
  EXPECT_EQ(w[1].kod, QStringLiteral("0000077"));
  // The code list belongs to kind 1 alone: 0000009 is not in it and is still listed, after the
  // kind 1 lines.
  EXPECT_EQ(w[2].typKod, QStringLiteral("2"));
  EXPECT_EQ(w[2].naz, QStringLiteral("Mast"));
  EXPECT_EQ(TextVyberuVybranychLeku(n), QStringLiteral("Výběr období: Datum - od: 1.3.2026 do: 31.3.2026\n"
                                                       "Výběr HVLP: 0000005,0000070-0000080\nVýběr všech IVLP"));
  // The dash goes after the sixth digit. With exactly six digits the result is empty, from the
  // seventh on there is a part to put behind it.
  EXPECT_EQ(RodneCisloSPomlckou(QStringLiteral("123456")), QString());
  EXPECT_EQ(RodneCisloSPomlckou(QStringLiteral("1234567")), QStringLiteral("123456-7"));
}

TEST_F(VybraneLeky, TheDialogOffersMassProducedMedicinesAndGeneratesTheReport) {
  // Gives the dialog its first dates, the whole of March 2026.
  dm.Rec_Akt_Obdobi = {2026, 3};
  QList<hx::ui::Zprava> zpravy;
  // Records each message and confirms it straight away, so no message box stops the test.
  hx::ui::odpovedZpravy() = [&](const hx::ui::Zprava &z) {
    zpravy << z;
    return QMessageBox::Ok;
  };
  struct Tisk {
    QString nazev;
    QMap<QString, QVariant> parametry;
    int radku = 0;
  };
  QList<Tisk> tisky;
  // Replaces the printing: counts the rows of the dataset and lays out the real template over the
  // same data, which also shows that template and data fit together.
  tiskSestavy() = [&](QWidget *, const QString &, const QString &nazev, const QMap<QString, QVariant> &par,
                      hx::tisk::IZdrojDat &zdroj) {
    Tisk t{nazev, par};
    t.radku = zdroj.dataset(QStringLiteral("REP66_Sestava"))->pocetRadku();
    QFile f(QStringLiteral(":/sestavy/%1.hxs").arg(nazev));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nazev.toStdString();
    const hx::tisk::TSablona sablona = hx::tisk::nactiSablonu(f.readAll());
    const hx::tisk::TPripravenaSestava r = hx::tisk::TSestavovac(sablona, &zdroj, par).priprav();
    EXPECT_GE(r.strany.size(), 1);
    // The page is kept for a look beside the window pictures.
    if (!qEnvironmentVariable("HX_SNIMEK_OKEN").isEmpty() && !r.strany.isEmpty())
      hx::tisk::obrazStrany(r.strany[0], 100).save(
          QStringLiteral("%1/%2-%3.png").arg(qEnvironmentVariable("HX_SNIMEK_OKEN"), nazev).arg(tisky.size()));
    // Reached even when an expectation above has failed, so the waiting test still sees the run
    // and can go on to its own checks.
    tisky << t;
    return true;
  };

  Vytvor_HX_F_REP65();
  QPointer<THX_F_REP65> okno = HX_F_REP65;
  ASSERT_TRUE(okno);
  okno->Spojeni = db();
  okno->PodminkySestavy();
  hx::ui::testing::snimekOkna(okno);
  EXPECT_EQ(okno->E_DatumOd->date(), QDate(2026, 3, 1));
  EXPECT_EQ(okno->E_DatumDo->date(), QDate(2026, 3, 31));
  // The kind is checked and locked, so a user of this dialog cannot switch it off; its code list
  // stays open for input.
  EXPECT_TRUE(okno->CB_HVLP->isChecked());
  EXPECT_FALSE(okno->CB_HVLP->isEnabled());
  EXPECT_TRUE(okno->E_KodyHVLP->isEnabled());
  EXPECT_TRUE(okno->GB_IVLP->isHidden());
  EXPECT_FALSE(okno->E_KodyIVLP->isEnabled());

  // The faults are set one after another on the same window, so every entry first repairs what the
  // one before it broke.
  struct Chyba {
    std::function<void()> nastav;
    const char *text;
    // Null means that the place of the focus is not checked for this fault.
    QWidget *ovladac;
  } const chyby[] = {
      {[&] { okno->E_DatumDo->setDate(QDate(2026, 2, 28)); }, "Datum do musí být větší nebo roven datumu od!", okno->E_DatumDo},
      {[&] {
         okno->E_DatumDo->setDate(QDate(2026, 3, 31));
         // A disabled check box still obeys setChecked, which is how the test gets to a state the
         // user cannot click together.
         okno->CB_HVLP->setChecked(false);
       },
       "Pro sestavu musí být vybrán alespoň jeden typ léčiv!", nullptr},
  };
  for (const Chyba &c : chyby) {
    zpravy.clear();
    c.nastav();
    okno->B_Vytvorit->click();
    ASSERT_EQ(zpravy.size(), 1) << c.text;
    EXPECT_EQ(zpravy[0].text, QString::fromUtf8(c.text));
    EXPECT_EQ(zpravy[0].titulek, QStringLiteral("Chyba zadaných údajů"));
    if (c.ovladac) {
      EXPECT_EQ(okno->focusWidget(), c.ovladac) << c.text;
    }
    // A failed check must stop the run before anything is printed.
    EXPECT_TRUE(tisky.isEmpty());
  }

  zpravy.clear();
  okno->CB_HVLP->setChecked(true);
  okno->RG_Trideni->setItemIndex(1);
  // Limits the run to one code that occurs on both counted prescriptions, hence the two rows
  // expected below.
  okno->E_KodyHVLP->setText(QStringLiteral("0000001"));
  okno->B_Vytvorit->click();
  // Waits while processing events, so the result may arrive after the click has returned.
  QTRY_COMPARE(tisky.size(), 1);
  EXPECT_TRUE(zpravy.isEmpty());
  EXPECT_EQ(tisky[0].nazev, QStringLiteral("REP66_VybraneLeky"));
  EXPECT_EQ(tisky[0].radku, 2);
  // The report receives the caption of the chosen grouping, not its index.
  EXPECT_EQ(tisky[0].parametry.value(QStringLiteral("Trideni")).toString(), QStringLiteral("Pojišťovna"));
  EXPECT_EQ(tisky[0].parametry.value(QStringLiteral("TextTrideni")).toString(), QStringLiteral("Název"));
  EXPECT_EQ(tisky[0].parametry.value(QStringLiteral("TiskVyberu")).toString(), QStringLiteral("true"));
  EXPECT_TRUE(tisky[0].parametry.value(QStringLiteral("TextVybery")).toString().endsWith(QStringLiteral("\nVýběr HVLP: 0000001")));
  EXPECT_FALSE(HX_F_REP66) << "the generation window is released after each run";
  // After a run the focus is back on the first date; the failed date check above had moved it to
  // E_DatumDo.
  EXPECT_EQ(okno->focusWidget(), okno->E_DatumOd);
  okno->Zavri();
  // The window is destroyed through the event loop, so the test waits for the pointer to turn
  // null.
  QTRY_VERIFY(okno.isNull());
}

} // namespace
