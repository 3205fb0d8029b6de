// The registrations overview over a hand-computed register: groups by doctor and insurer with their flags,
// ages and indexes, the age-band summaries, the states and archived patients, an expired doctor, an age
// outside every band, and the dialog by its control names.
#include "core/session/HX_U_DMOPR.h"
#include "core/session/tests/sezeni_fixture.h"
#include "reports/HX_U_REP63.h"
#include "reports/HX_U_REP64.h"
#include "reports/registrace_pac.h"
#include "reports/tests/nahled_fixture.h"
#include "testing/pacienti.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/radiogroup.h"
#include "ui/infra/tests/ui_fixture.h"
#include "ui/infra/zprava.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace hx::sestavy;

namespace {

// Checks the registrations overview against a register small enough to work out by hand, as it
// stands on kDen. The fixture fills the code lists and nine patients, each differing in one
// respect that decides whether they are listed, indexed or counted. The tests turn settings into
// groups, walk the groups in order through the summaries, and compare flags, lists and bands as
// short texts. The same data then goes through the dialog, with messages and printing replaced by
// recorders, and through the finished preview. Expected figures depend on each other across tests,
// so a changed patient or band must be recalculated everywhere.
const QDate kDen(2026, 3, 10);

// Fixture with a freshly filled register and the globals the windows and queries use. It owns the
// object behind HX_F_DMOPR and takes everything down in the reverse direction, so nothing global
// outlives a test.
class Registrace : public hx::testing::SezeniSuite {
protected:
  void SetUp() override {
    SezeniSuite::SetUp();
    // Rows already in these tables would add groups or bands to the exact lists compared below, so
    // they are emptied first, registrations before the cards they refer to by pacId.
    for (const char *t : {"KartotekaRegistrace", "Kartoteka", "CisVekoveIndexy", "CisLekari", "CisPojistovny"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    dmopr = std::make_unique<THX_F_DMOPR>();
    dmopr->nekontrolovat = true;
    HX_F_DMOPR = dmopr.get();
    hx::session::RegistrOken::instance().aktivuj();
    // The three '001' bands of 2026 follow each other without a gap from 0 to 150. The 9.0 of type
    // '002' and the 7.0 of 2025 overlap them on purpose: either value beside a '001' patient would
    // show that the type or the year was ignored.
    sql("insert into CisVekoveIndexy (registrator, datz, datu, vekOd, vekDo, vekIndex) values "
        "('001', '2026-01-01', '2026-12-31', 0, 14, 1.5), ('001', '2026-01-01', '2026-12-31', 15, 64, 1.0), "
        "('001', '2026-01-01', '2026-12-31', 65, 150, 2.0), ('002', '2026-01-01', '2026-12-31', 0, 150, 9.0), "
        "('001', '2025-01-01', '2025-12-31', 0, 150, 7.0)");
    // L2 ends on 28 February, ten days before kDen, so his group is expected under the bare code
    // "L2", without a name.
    sql("insert into CisLekari (kod_icl, naz, registrator, datz, datu) values "
        "('L1', 'MUDr. První', '001', '2026-01-01', '2026-12-31'), ('L2', 'MUDr. Bývalý', '001', '2025-01-01', '2026-02-28')");
    sql("insert into CisPojistovny (kodpoj, nazev) values ('111', 'VZP'), ('201', 'VoZP')");
    // Ages are those reached on kDen: born on 1 May 2020, Adam is still 5 because his sixth
    // birthday is yet to come.
    pacient(1, "Adam", "2020-05-01", nullptr, 0, "L1", "111", "2");  // 5 years: 1.5
    pacient(2, "Bára", "1980-03-10", nullptr, 0, "L1", "111", "2");  // 46 on her birthday: 1.0
    pacient(3, "Cyril", nullptr, "5503101234", 0, "L1", "201", "2"); // 71 from the birth number: 2.0
    pacient(4, "Dana", "1980-01-01", nullptr, 1, "L1", "111", "2");  // archived: listed only with all patients
    pacient(5, "Emil", "1980-01-01", nullptr, 0, "L1", "111", "0");  // not requested: no index
    pacient(6, "Franta", "1870-01-01", nullptr, 0, "L1", "111", "2"); // 156: in no band
    pacient(7, "Gita", "1980-01-01", nullptr, 0, "L1", "111", "2", "2026-03-09"); // ended the day before
    pacient(8, "Hana", "1980-01-01", nullptr, 0, "L2", "111", "2");  // doctor expired: no summaries
    pacient(9, "Ivo", "1980-01-01", nullptr, 0, "L1", "111", "2", "2026-12-31", "002"); // own registering type
  }
  // Pending events are run first, while dmopr still exists for whatever they touch. The global
  // pointer is cleared before its object is destroyed.
  void TearDown() override {
    hx::session::zpracujUdalosti();
    hx::session::RegistrOken::instance().deaktivuj();
    // The handler set by a dialog test captures that test's local variables, which are gone by
    // now, so it must not stay installed.
    hx::ui::odpovedZpravy() = nullptr;
    HX_F_DMOPR = nullptr;
    dmopr.reset();
    SezeniSuite::TearDown();
  }
  // Stores a card and one registration from 1 January 2026 to datu, tied by the same id. The
  // insurer goes into both rows. The default datu covers kDen, so a registration is current unless
  // the caller shortens it.
  static void pacient(int id, const char *jmeno, const char *datNar, const char *rodCis, int archiv, const char *lekar,
                      const char *poj, const char *stav, const char *datu = "2026-12-31", const char *kodReg = "001") {
    hx::testing::FiktivniPacient p{.id = id, .prijmeni = QStringLiteral("Novák"), .jmeno = QString::fromUtf8(jmeno),
                                   .kodPoj = QString::fromLatin1(poj), .archiv = archiv};
    // A null pointer leaves the field at its default. Cyril thus has a birth number and no birth
    // date, and his age of 71 can come only from 5503101234.
    if (rodCis)
      p.rodCis = QString::fromLatin1(rodCis);
    if (datNar)
      p.datNar = QDate::fromString(QString::fromLatin1(datNar), Qt::ISODate);
    hx::testing::VlozPacienta(db(), p);
    // The end date is bound as text and cast to a timestamp, which puts '2026-03-09' before kDen.
    sql("insert into KartotekaRegistrace (pacId, datz, datu, kodReg, kodICL, kodPoj, stavReg) values "
        "(?, '2026-01-01', ?::timestamp, ?, ?, ?, ?)",
        {id, QString::fromLatin1(datu), QString::fromLatin1(kodReg), QString::fromLatin1(lekar), QString::fromLatin1(poj),
         QString::fromLatin1(stav)});
  }
  // Writes bands as "from-to:patients/units", such as "15-64:2/2.000", so one comparison covers
  // their order, counts and units. An empty list gives an empty string, which the tables use for
  // "no summary here".
  static QString pasma(const QList<TPasmoRegistraci> &v) {
    QStringList t;
    for (const TPasmoRegistraci &p : v)
      t << QStringLiteral("%1-%2:%3/%4").arg(p.vekOd).arg(p.vekDo).arg(p.pocPac).arg(p.pocJednic, 0, 'f', 3);
    return t.join(u' ');
  }
  // Writes "name age index". The shared surname is cut out and the rest trimmed, so the result is
  // the same whichever side of the first name it stood on.
  static QString registrace(const QList<TRegistrace> &v) {
    QStringList t;
    for (const TRegistrace &r : v)
      t << QStringLiteral("%1 %2 %3").arg(QString(r.pacient).remove(QStringLiteral("Novák")).trimmed()).arg(r.vek).arg(r.vekIndex, 0, 'f', 1);
    return t.join(QStringLiteral(", "));
  }
  std::unique_ptr<THX_F_DMOPR> dmopr;
};

TEST_F(Registrace, GroupsBandsAndStates) {
  // One expected group row. An empty tiskLekar beside souhrnLekar false means the doctor continues
  // on the next row; beside true it means there was nothing to add up.
  struct Skupina {
    const char *lekar, *pojistovna;
    bool zahlaviLekar, zahlaviPoj, souhrnLekar, souhrnPoj;
    const char *registrace, *tiskLekar, *tiskPoj;
  };
  struct Pripad {
    const char *nazev;
    std::function<void(THX_F_REP64_Nastaveni &)> nastav;
    QList<Skupina> skupiny;
  };
  // In the first case band 15-64 holds Bára and Ivo, both 46. Ivo is listed with 9.0 from his own
  // registering type, yet the summary gives 2 patients and 2.000 units, so he is added at the 1.0
  // of the doctor's band. Franta is listed with 0.0 and enters no band.
  const Pripad pripady[] = {
      {"defaults: current patients, accepted, by insurer",
       [](THX_F_REP64_Nastaveni &) {},
       {{"L1 - MUDr. První", "111 - VZP", true, true, false, true, "Adam 5 1.5, Bára 46 1.0, Franta 156 0.0, Ivo 46 9.0", "",
         "0-14:1/1.500 15-64:2/2.000"},
        {"L1 - MUDr. První", "201 - VoZP", false, true, true, true, "Cyril 71 2.0",
         "0-14:1/1.500 15-64:2/2.000 65-150:1/2.000", "65-150:1/2.000"},
        {"L2", "111 - VZP", true, true, true, true, "Hana 46 1.0", "", ""}}},
      {"all patients, also not requested, without insurers",
       [](THX_F_REP64_Nastaveni &n) {
         // Value 2 brings in Dana, who is archived, and the next line brings in Emil. Both show
         // index 0.0, and the doctor's summary stays the same as in the first case.
         n.vyberPac = 2;
         n.stavNevyzadane = true;
         // Without insurers the group's insurer text is empty. Its heading flag is still expected
         // true, and only its summary flag turns false.
         n.seskupeniPojistovny = false;
       },
       {{"L1 - MUDr. První", "", true, true, true, false,
         "Adam 5 1.5, Bára 46 1.0, Cyril 71 2.0, Dana 46 0.0, Emil 46 0.0, Franta 156 0.0, Ivo 46 9.0",
         "0-14:1/1.500 15-64:2/2.000 65-150:1/2.000", ""},
        {"L2", "", true, true, true, false, "Hana 46 1.0", "", ""}}},
      {"only cancelled patients, insurer 111",
       [](THX_F_REP64_Nastaveni &n) {
         // Value 1 keeps only the archived patients. Dana has no index, so both summary flags are
         // set while both band lists stay empty.
         n.vyberPac = 1;
         n.pojistovny = QStringLiteral("111");
       },
       {{"L1 - MUDr. První", "111 - VZP", true, true, true, true, "Dana 46 0.0", "", ""}}},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.nazev);
    THX_F_REP64_Nastaveni n;
    n.keDni = kDen;
    n.trideni = 1;
    p.nastav(n);
    const QList<TSkupinaRegistraci> s = SkupinyRegistraci(db(), n);
    // Must stop the test on a mismatch, because the loop indexes p.skupiny by the position in s.
    ASSERT_EQ(s.size(), p.skupiny.size());
    // One object serves all rows and has to be fed in order, since a doctor's summary grows over
    // his insurers: the row of 201 prints Cyril's 65-150 band together with the two bands gathered
    // at 111.
    TSouhrnyRegistraci souhrny(db(), n, s);
    for (int i = 0; i < s.size(); ++i) {
      const Skupina &o = p.skupiny[i];
      SCOPED_TRACE(i);
      EXPECT_EQ(s[i].lekar, QString::fromUtf8(o.lekar));
      EXPECT_EQ(s[i].pojistovna, QString::fromUtf8(o.pojistovna));
      EXPECT_EQ(s[i].tiskZahlaviLekar, o.zahlaviLekar);
      EXPECT_EQ(s[i].tiskZahlaviPojistovna, o.zahlaviPoj);
      EXPECT_EQ(s[i].tiskSouhrnLekar, o.souhrnLekar);
      EXPECT_EQ(s[i].tiskSouhrnPojistovna, o.souhrnPoj);
      ASSERT_TRUE(souhrny.radek(i));
      // The lists below are read after this repeated call, so it must leave them as the first call
      // filled them.
      EXPECT_FALSE(souhrny.radek(i)) << "a group row counts once";
      EXPECT_EQ(registrace(souhrny.Registrace), QString::fromUtf8(o.registrace));
      EXPECT_EQ(pasma(souhrny.TiskLekar), QLatin1String(o.tiskLekar));
      EXPECT_EQ(pasma(souhrny.TiskPojistovna), QLatin1String(o.tiskPoj));
    }
  }
}

TEST_F(Registrace, OrderAndSelectionText) {
  THX_F_REP64_Nastaveni n;
  n.keDni = kDen;
  n.seskupeniPojistovny = false;
  // Value 2 sorts by birth number.
  n.trideni = 2;
  n.lekari = QStringLiteral("L1");
  const QList<TSkupinaRegistraci> s = SkupinyRegistraci(db(), n);
  ASSERT_EQ(s.size(), 1);
  const QList<TRegistrace> r = RegistraceSkupiny(db(), n, s[0], VekoveIndexy(db(), kDen));
  // Adam, Bára, Cyril, Franta and Ivo. Dana is archived, Emil is not in an accepted state and
  // Gita's registration has ended.
  ASSERT_EQ(r.size(), 5);
  EXPECT_EQ(QString(r[0].pacient).remove(QStringLiteral("Novák")).trimmed(), QStringLiteral("Cyril")) << "the only birth number comes first";
  EXPECT_EQ(r[0].rodCisTxt, QStringLiteral("55 03 10/1234"));
  EXPECT_EQ(TextVyberuRegistraci(n),
            QStringLiteral("Ke dni: 10.3.2026; Třídění pacientů - rodné číslo; Seskupení pacientů - Lékaři; Výběr pacientů - pouze "
                               "aktuální; Výběr lékařů: L1; Výběr stavů registrací - Přijaté"));
  // An apostrophe in a code list is only a code.
  n.lekari = QStringLiteral("L1' or '1'='1");
  EXPECT_TRUE(SkupinyRegistraci(db(), n).isEmpty());
}

TEST_F(Registrace, TheDialogValidatesAndGenerates) {
  QList<hx::ui::Zprava> zpravy;
  // Answers each message at once and records it, so the click on the button returns without a box
  // waiting for the user.
  hx::ui::odpovedZpravy() = [&](const hx::ui::Zprava &z) {
    zpravy << z;
    return QMessageBox::Ok;
  };
  Vytvor_HX_F_REP63();
  // The pointer turns null when the window is deleted, which the last check of this test waits
  // for.
  QPointer<THX_F_REP63> okno = HX_F_REP63;
  ASSERT_TRUE(okno);
  okno->Spojeni = db();
  QList<int> skupin;
  // Takes the place of printing and records how many groups the report was given.
  okno->tiskRegistraci = [&](THX_F_REP64 &o) { skupin << int(o.Skupiny.size()); };
  okno->PodminkySestavy();
  hx::ui::testing::snimekOkna(okno);
  EXPECT_EQ(okno->E_KeDni->date(), QDate::currentDate());
  EXPECT_TRUE(okno->CB_StavPrijate->isChecked());
  EXPECT_FALSE(okno->CB_StavVyzadane->isEnabled());
  EXPECT_FALSE(okno->CB_SeskupeniLekari->isEnabled());
  EXPECT_TRUE(okno->CB_SeskupeniPojistovny->isChecked());
  // With patients left out their order has no meaning, so its choice is disabled. The box stays
  // ticked for the rest of the test.
  okno->CB_NevypisovatPac->setChecked(true);
  EXPECT_FALSE(okno->RG_TrideniPac->isEnabled());

  struct Chyba {
    std::function<void()> nastav;
    const char *text;
    QWidget *ovladac;
  } const chyby[] = {
      {[&] { okno->E_KeDni->Vyprazdni(); }, "Datum Ke kterému si přejete vytvořit sestavu musí být zadaný!", okno->E_KeDni},
      {[&] {
         // The steps build on each other. The date emptied by the first one is put back, otherwise
         // its message would come up again instead of the one about states.
         okno->E_KeDni->setDate(kDen);
         okno->CB_StavPrijate->setChecked(false);
       },
       "Alespoň jeden stav registrací musí být vybraný!", okno->CB_StavPrijate},
  };
  for (const Chyba &c : chyby) {
    zpravy.clear();
    c.nastav();
    okno->B_Vytvorit->click();
    // Exactly one message means that checking stops at the first error found.
    ASSERT_EQ(zpravy.size(), 1) << c.text;
    EXPECT_EQ(zpravy[0].text, QString::fromUtf8(c.text));
    EXPECT_EQ(zpravy[0].titulek, QStringLiteral("Chyba zadaných údajů"));
    EXPECT_EQ(zpravy[0].ikona, QMessageBox::Critical);
    EXPECT_EQ(okno->focusWidget(), c.ovladac) << c.text;
    EXPECT_TRUE(skupin.isEmpty());
  }
  okno->CB_StavPrijate->setChecked(true);
  zpravy.clear();
  okno->B_Vytvorit->click();
  // Runs the event loop until the report has been handed over, so the test does not depend on that
  // happening within the click.
  QTRY_COMPARE(skupin.size(), 1);
  // L1 with 111, L1 with 201 and L2 with 111: leaving out the patients does not change the groups.
  EXPECT_EQ(skupin[0], 3);
  EXPECT_TRUE(zpravy.isEmpty());
  EXPECT_EQ(okno->HX_F_REP63_Nastaveni.keDni, kDen) << "the dialog keeps its conditions";
  okno->Zavri();
  QTRY_VERIFY(okno.isNull());
}

TEST_F(Registrace, ThePrintoutListsThePatientsAndTheSummaries) {
  struct Pripad {
    const char *nazev;
    std::function<void(THX_F_REP64_Nastaveni &)> nastav;
    QStringList poradi; // the printed texts among those of the groups, patients and summaries, in their order
  };
  // Only texts equal to one of these are followed outside the summaries. Page headings, ages and
  // codes are passed over.
  const QStringList sledovane = {"Lékař:", "Pojišťovna:", "L1 - MUDr. První", "L2", "111 - VZP", "201 - VoZP",
                                 "Adam Novák", "Bára Novák", "Cyril Novák", "Franta Novák", "Ivo Novák", "Hana Novák"};
  // For insurer 111 the figures are index and units of each band: 1,500 and 1,500 for Adam, then
  // 1,000 and 2,000 for Bára and Ivo, in all 3 patients and 3,500. With Cyril's 2,000 the doctor
  // reaches 4 and 5,500.
  const Pripad pripady[] = {
      {"doctors and insurers, each group with its patients, each last row with its summaries",
       [](THX_F_REP64_Nastaveni &) {},
       {"Lékař:", "L1 - MUDr. První", "Pojišťovna:", "111 - VZP", "Adam Novák", "Bára Novák", "Franta Novák", "Ivo Novák",
        "Souhrn za pojišťovnu: 111 - VZP", "1,500", "1,500", "1,000", "2,000", "Celkem za pojišťovnu: 111 - VZP", "3",
        "3,500", "Pojišťovna:", "201 - VoZP", "Cyril Novák", "Souhrn za pojišťovnu: 201 - VoZP", "2,000", "2,000",
        "Celkem za pojišťovnu: 201 - VoZP", "1", "2,000", "Souhrn za lékaře: L1 - MUDr. První", "1,500", "1,500", "1,000",
        "2,000", "2,000", "2,000", "Celkem za lékaře: L1 - MUDr. První", "4", "5,500", "Lékař:", "L2", "Pojišťovna:",
        "111 - VZP", "Hana Novák"}},
      {"no patients and no insurers: the doctors' summaries alone",
       [](THX_F_REP64_Nastaveni &n) {
         // L2 then leaves no text at all, having neither a patient list nor a summary to print.
         n.nevypisovatPac = true;
         n.seskupeniPojistovny = false;
       },
       {"Souhrn za lékaře: L1 - MUDr. První", "1,500", "1,500", "1,000", "2,000", "2,000", "2,000",
        "Celkem za lékaře: L1 - MUDr. První", "4", "5,500"}},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.nazev);
    hx::testing::ZachytNahledu nahled;
    THX_F_REP64_Nastaveni n;
    n.keDni = kDen;
    p.nastav(n);
    nahled.vytvor<THX_F_REP64>(db(), n);
    // A summary's figures with decimals are followed from its title to its total, and the total's two figures.
    QStringList v;
    bool vSouhrnu = false;
    int zbyvaCelkem = 0;
    for (const QString &t : std::as_const(nahled.texty)) {
      // Tested first, because the patient count of a total, such as "3", has no comma and would be
      // dropped by the branches below. Empty texts do not use up the two places.
      if (zbyvaCelkem > 0) {
        if (!t.isEmpty()) {
          v << t;
          --zbyvaCelkem;
        }
      } else if (t.startsWith(QStringLiteral("Souhrn za "))) {
        vSouhrnu = true;
        v << t;
      } else if (t.startsWith(QStringLiteral("Celkem za "))) {
        vSouhrnu = false;
        zbyvaCelkem = 2;
        v << t;
      } else if ((vSouhrnu && t.contains(u',')) || sledovane.contains(t)) {
        // Inside a summary only texts with a decimal comma get here, which leaves out the age
        // limits and patient counts of the bands.
        v << t;
      }
    }
    EXPECT_EQ(v.join(u'|'), p.poradi.join(u'|')) << nahled.texty.join(u'|').toStdString();
  }
}

} // namespace
