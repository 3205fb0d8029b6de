// The procedure times over a hand-computed year end: durations per group, day and code, a code without a
// duration or codebook row, invalid documents and lines, an unchosen document type, the billing months of
// "Období v roce", an expired doctor, the report's parameters, and the dialog by its control names.
#include "core/session/HX_U_DMOPR.h"
#include "core/session/tests/sezeni_fixture.h"
#include "reports/HX_U_REP69.h"
#include "reports/HX_U_REP70.h"
#include "reports/casy_vykonu.h"
#include "reports/tests/nahled_fixture.h"
#include "ui/infra/radiogroup.h"
#include "ui/infra/tests/ui_fixture.h"
#include "ui/infra/zprava.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtTest/QTest>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

using namespace hx::sestavy;

namespace {

// Sums procedure durations over documents on both sides of a year end and checks them as data
// rows, report parameters, dialog settings and printed text. The fixture inserts documents, their
// lines and a codebook in which A takes 10 minutes with a ctn of 5, B has no durations and C is
// missing. rokPrelom() supplies the settings that the data, parameter and printout tests vary. The
// dialog test instead collects the settings the form produces, through a callback that replaces
// the report. A document must be inserted before its lines, because a line takes its year from it.
class Casy : public hx::testing::SezeniSuite {
protected:
  void SetUp() override {
    SezeniSuite::SetUp();
    for (const char *t : {"PojLeciva", "PojVykony", "PojDoklady", "CisLekari", "CisVZP_Vykony"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    dmopr = std::make_unique<THX_F_DMOPR>();
    dmopr->nekontrolovat = true;
    HX_F_DMOPR = dmopr.get();
    hx::session::RegistrOken::instance().aktivuj();
    // Durations are per single procedure: two of A give 20 and 10. B has null in both columns and
    // must come out as 0 rather than drop out.
    sql("insert into CisVZP_Vykony (kod, datz, datu, naz, tvy, ctn) values ('A', '2025-01-01', '2026-12-31', 'Vyšetření', "
        "10, 5), ('B', '2025-01-01', '2026-12-31', 'Kontrola', null, null)");
    // Valid to the last day of 2025, so the December line finds the doctor's name and the January
    // lines do not.
    sql("insert into CisLekari (kod_icl, naz, datz, datu) values ('L1', 'MUDr. První', '2025-01-01', '2025-12-31')");
    doklad(1, 2025, 12, "01", 0);
    vykon(1, "A", 2, "2025-12-31");
    doklad(2, 2026, 1, "01", 0);
    vykon(2, "A", 3, "2026-01-02");
    vykon(2, "B", 1, "2026-01-02"); // no duration
    vykon(2, "C", 4, "2026-01-05"); // no codebook row
    doklad(3, 2026, 1, "01", 1);    // invalid document
    // This line and the two below all fall on 3 January, a day without a valid line of a chosen
    // type, so any of them slipping through would show as an extra day.
    vykon(3, "A", 5, "2026-01-03");
    doklad(4, 2026, 1, "01", 0);
    vykon(4, "A", 7, "2026-01-03", 1); // invalid line
    doklad(5, 2026, 1, "02", 0);       // a type not chosen
    vykon(5, "A", 9, "2026-01-03");
  }
  void TearDown() override {
    // Events left by closing windows run while the registry and the service still exist.
    hx::session::zpracujUdalosti();
    hx::session::RegistrOken::instance().deaktivuj();
    // The handler refers to variables of the finished test.
    hx::ui::odpovedZpravy() = nullptr;
    HX_F_DMOPR = nullptr;
    dmopr.reset();
    SezeniSuite::TearDown();
  }
  static void doklad(int dokl, int rok, int mesic, const char *typ, int neplatny) {
    sql("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, icp, odb, kodpoj, neplatny, maxDat) values "
        "(?, ?, ?, ?, ?, ?, 'L1', '001', '111', ?, '2026-01-31')",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), rok, mesic, dokl, dokl, QString::fromLatin1(typ), neplatny});
  }
  // The year comes from the document with that number, so the number must be unique across both
  // years: a second match would make the subquery fail, and none would leave the year null.
  static void vykon(int dokl, const char *kod, int pocet, const char *datVyk, int neplatny = 0) {
    sql("insert into PojVykony (id, rok, dokl, kod, pocet, body, datVyk, neplatny) values (?, "
        "(select rok from PojDoklady where dokl = ?), ?, ?, ?, 0, ?::timestamp, ?)",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), dokl, dokl, QString::fromLatin1(kod), pocet,
         QString::fromLatin1(datVyk), neplatny});
  }
  // Selects by line dates from December 2025 to January 2026 and by document type 01, leaving the
  // grouping to the caller.
  static THX_F_REP70_Nastaveni rokPrelom(qint32 trideni) {
    THX_F_REP70_Nastaveni n;
    n.typ_vyberObdobi = 1;
    n.datumOd = QDate(2025, 12, 1);
    n.datumDo = QDate(2026, 1, 31);
    n.dokladyPoj = {QStringLiteral("01")};
    n.trideni = trideni;
    return n;
  }
  std::unique_ptr<THX_F_DMOPR> dmopr;
};

TEST_F(Casy, DurationsPerGroupDayAndCodeOverTheYearEnd) {
  struct Pripad {
    const char *nazev;
    THX_F_REP70_Nastaveni n;
    QStringList radky; // group code|name|day|code|name|count|duration|ctn
  };
  // Switches to the billing period January 2026. The dates from rokPrelom() stay set but no longer
  // select, so the December document drops out.
  THX_F_REP70_Nastaveni leden = rokPrelom(0);
  leden.typ_vyberObdobi = 0;
  leden.rok = 2026;
  leden.mesicOd = leden.mesicDo = 1;
  leden.tiskPoDnech = false;
  // Grouping 5 makes a group of each billing month and has no group name. Grouping 2 uses the
  // doctor, whose name depends on the day of the procedure. Grouping 0 puts everything in one
  // group with a fixed name and no code. The line of C keeps its quantity of 4 with an empty name
  // and zero times.
  const Pripad pripady[] = {
      {"billing months across the year end",
       rokPrelom(5),
       {"2025/12||2025-12-31|A|Vyšetření|2|20.0|10.0", "2026/01||2026-01-02|A|Vyšetření|3|30.0|15.0",
        "2026/01||2026-01-02|B|Kontrola|1|0.0|0.0", "2026/01||2026-01-05|C||4|0.0|0.0"}},
      {"a doctor expired before the procedure has no name",
       rokPrelom(2),
       {"L1|MUDr. První|2025-12-31|A|Vyšetření|2|20.0|10.0", "L1||2026-01-02|A|Vyšetření|3|30.0|15.0",
        "L1||2026-01-02|B|Kontrola|1|0.0|0.0", "L1||2026-01-05|C||4|0.0|0.0"}},
      {"the facility in January, by code",
       leden,
       {"|Celé zařízení|2026-01-02|A|Vyšetření|3|30.0|15.0", "|Celé zařízení|2026-01-02|B|Kontrola|1|0.0|0.0",
        "|Celé zařízení|2026-01-05|C||4|0.0|0.0"}},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.nazev);
    QStringList v;
    // Each row becomes one text, so a failed comparison shows whole rows and their order.
    for (const TCasVykonu &r : CasyVykonu(db(), p.n))
      v << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
               .arg(r.triKod, r.triNaz, r.datVyk.toString(Qt::ISODate), r.kod, r.naz)
               .arg(r.pocet)
               .arg(r.tvy, 0, 'f', 1)
               .arg(r.ctn, 0, 'f', 1);
    EXPECT_EQ(v, p.radky);
  }
}

TEST_F(Casy, ReportParameters) {
  THX_F_REP70_Nastaveni n = rokPrelom(2);
  n.lekari = QStringLiteral("L1");
  n.sestavaSKody = false;
  const QMap<QString, QVariant> p = ParametryCasuVykonu(n);
  EXPECT_EQ(p.value(QStringLiteral("KodTrideni")).toString(), QStringLiteral("2"));
  EXPECT_EQ(p.value(QStringLiteral("Trideni")).toString(), QStringLiteral("IČL/IČP"));
  EXPECT_EQ(p.value(QStringLiteral("TextTrideni")).toString(), QStringLiteral("Jméno/Název"));
  // The switches reach the report as the texts "true" and "false".
  EXPECT_EQ(p.value(QStringLiteral("tiskPoDnech")).toString(), QStringLiteral("true"));
  EXPECT_EQ(p.value(QStringLiteral("sestavaSKody")).toString(), QStringLiteral("false"));
  // The Czech short form whatever the workstation's locale.
  EXPECT_EQ(p.value(QStringLiteral("TextVybery")).toString(),
            QStringLiteral("Výběr období: Datum - od: 1.12.2025 do: 31.1.2026\nVýběr typů dokladů: 01\nVýběr lékařů: L1"));
  n.trideni = 5;
  // Billing months have no name column, so its label is empty.
  EXPECT_EQ(ParametryCasuVykonu(n).value(QStringLiteral("TextTrideni")).toString(), QString());
}

TEST_F(Casy, TheDialogValidatesAndGenerates) {
  // The dialog takes its defaults from the current period: the year, the month and 31 January as
  // the last day.
  dm.Rec_Akt_Obdobi = {2026, 1};
  QList<hx::ui::Zprava> zpravy;
  hx::ui::odpovedZpravy() = [&](const hx::ui::Zprava &z) {
    zpravy << z;
    return QMessageBox::Ok;
  };
  QList<THX_F_REP70_Nastaveni> behy;
  Vytvor_HX_F_REP69();
  QPointer<THX_F_REP69> okno = HX_F_REP69;
  ASSERT_TRUE(okno);
  okno->Spojeni = db();
  // Takes the settings of the report window instead of printing, so each accepted run leaves one
  // entry.
  okno->tiskCasu = [&](THX_F_REP70 &o) { behy << o.Nastaveni; };
  okno->PodminkySestavy();
  hx::ui::testing::snimekOkna(okno);
  EXPECT_EQ(okno->E_Rok->value(), 2026);
  EXPECT_EQ(okno->E_MesicOd->value(), 1);
  EXPECT_EQ(okno->E_DatumDo->date(), QDate(2026, 1, 31));
  // The billing period is chosen at first, so the date fields are locked until RB_Datum is
  // checked.
  EXPECT_FALSE(okno->E_DatumOd->isEnabled());
  // Without a listed type the unchecking below would do nothing and topLevelItem(0) would be null.
  ASSERT_GT(okno->LV_DokladyPoj->topLevelItemCount(), 0);

  // The steps build on each other: each first repairs the previous mistake and then makes its own,
  // so their order matters. Month 5 exceeds the end month 1, then 1 February exceeds 31 January,
  // and finally no document type is left checked.
  struct Chyba {
    std::function<void()> nastav;
    const char *text;
    QWidget *ovladac;
  } const chyby[] = {
      {[&] { okno->E_MesicOd->setValue(5); }, "Měsíc do musí být větší nebo roven měsíci od!", okno->E_MesicDo},
      {[&] {
         okno->E_MesicOd->setValue(1);
         okno->RB_Datum->setChecked(true);
         okno->E_DatumOd->setDate(QDate(2026, 2, 1));
       },
       "Datum do musí být větší nebo roven datumu od!", okno->E_DatumDo},
      {[&] {
         okno->E_DatumOd->setDate(QDate(2025, 12, 1));
         for (int i = 0; i < okno->LV_DokladyPoj->topLevelItemCount(); ++i)
           okno->LV_DokladyPoj->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
       },
       "Alespoň jeden typ dokladu musí být vybraný!", okno->LV_DokladyPoj},
  };
  for (const Chyba &c : chyby) {
    // Cleared for each step, so exactly one message must come from this click.
    zpravy.clear();
    c.nastav();
    okno->B_Vytvorit->click();
    ASSERT_EQ(zpravy.size(), 1) << c.text;
    EXPECT_EQ(zpravy[0].text, QString::fromUtf8(c.text));
    EXPECT_EQ(zpravy[0].titulek, QStringLiteral("Chyba zadaných údajů"));
    EXPECT_EQ(zpravy[0].ikona, QMessageBox::Critical);
    EXPECT_EQ(okno->focusWidget(), c.ovladac) << c.text;
    EXPECT_TRUE(behy.isEmpty());
  }
  // The last mistake is repaired with a single type, which is why the run below holds one.
  okno->LV_DokladyPoj->topLevelItem(0)->setCheckState(0, Qt::Checked);
  okno->RG_Trideni->setItemIndex(5);
  zpravy.clear();
  okno->B_Vytvorit->click();
  // The run is waited for, since it need not start within the click itself.
  QTRY_COMPARE(behy.size(), 1);
  EXPECT_TRUE(zpravy.isEmpty());
  EXPECT_EQ(behy[0].typ_vyberObdobi, 1);
  EXPECT_EQ(behy[0].datumOd, QDate(2025, 12, 1));
  EXPECT_EQ(behy[0].trideni, 5);
  EXPECT_EQ(behy[0].dokladyPoj.size(), 1);
  okno->Zavri();
  QTRY_VERIFY(okno.isNull());
}

TEST_F(Casy, ThePrintoutGivesTheHoursAndMinutesOfEachGroup) {
  struct Pripad {
    const char *nazev;
    bool poDnech, sKody;
    QStringList texty, chybi; // texts the printout begins an item with, and texts it must not hold
  };
  // Minutes are also printed as hours with two decimals: 20 / 60 gives 0,33, 30 / 60 gives 0,50
  // and the total 50 / 60 gives 0,83. In the detailed form January counts two days, the 2nd and
  // the 5th, and December one, and the total of the whole report is left out.
  const Pripad pripady[] = {
      {"one line per group",
       false,
       false,
       {"Přehled časů výkonů", "Období", "2025/12", "0,33", "20", "2026/01", "0,50", "30", "Celkový součet za sestavu:",
        "0,83", "50"},
       {"Počet odpracovaných dnů v daném období:", "Vyšetření"}},
      {"days and codes: each day opens and closes with its date, each code with its line, each group counts its days",
       true,
       true,
       {"Období: 2025/12", "Období: 2026/01", "Počet provedení", "2.1.2026 - ", "5.1.2026 - ", "Vyšetření", "Kontrola",
        "Počet odpracovaných dnů v daném období:", "2", "1"},
       {"Celkový součet za sestavu:"}},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.nazev);
    // Created anew for each case, so texts of the first printout cannot satisfy the second.
    hx::testing::ZachytNahledu nahled;
    THX_F_REP70_Nastaveni n = rokPrelom(5);
    n.tiskPoDnech = p.poDnech;
    n.sestavaSKody = p.sKody;
    nahled.vytvor<THX_F_REP70>(db(), n);
    nahled.over(p.texty, p.chybi);
  }
}

} // namespace
