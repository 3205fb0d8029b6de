// The travel log editor and its overview: the journeys' order and start chain, the actions each state allows,
// a log created with journeys entered one after another, saved whole, copied to another day, printed, a processed
// log and a log another workstation holds refused; the overview's filter period.
#include "core/data/Parametry.h"
#include "economics/HX_U_JIZDY01.h"
#include "economics/HX_U_JIZDY02.h"
#include "economics/HX_U_JIZDY04.h"
#include "economics/HX_U_VYKAZYJIZD01.h"
#include "economics/HX_U_VYKAZYJIZD02.h"
#include "economics/akce_jizd.h"
#include "economics/jizdy_vykazu.h"
#include "economics/okna_ekonomiky.h"
#include "patients/register/tests/registr_fixture.h"
#include "testing/pacienti.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/maska.h"
#include "ui/infra/styl_ovladacu.h"

#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

using hx::registr::testing::RegistrSuite;
using hx::registr::testing::vModalnimOkne;
using hx::ui::testing::Odpovedi;

namespace {

// Builds a journey in May 2025 at a full hour. The caller's key goes into pomPorPol, the sort key,
// while porPol stays unset for UsporadejJizdy to number.
TJizdaMD md(int den, int hod, qint32 klic, const char *cil, bool zpet = false) {
  TJizdaMD j;
  j.r.id = QUuid::createUuid();
  j.r.datCasPol = TDateTime::fromDateTime(QDate(2025, 5, den), QTime(hod, 0));
  j.r.cilUlice = QString::fromLatin1(cil);
  j.r.cilObec = QStringLiteral("Obec");
  j.r.cilPsc = QStringLiteral("11000");
  j.r.posledniJizda = zpet;
  j.pomPorPol = klic;
  return j;
}

// Turns each journey into "number:destination<start", so one string comparison checks order,
// numbering and start chain together. "2:B<A" is the second journey, going to B from where A
// ended.
QStringList poradi(const QList<TJizdaMD> &j) {
  QStringList v;
  for (const TJizdaMD &x : j)
    v << QString::number(x.r.porPol) + QLatin1Char(':') + x.r.cilUlice + QLatin1Char('<') + x.r.odkudUlice;
  return v;
}

} // namespace

// Pure list functions without window or database. The input is shuffled on purpose: the days 4, 3,
// 3, 4 with keys 10, 20, 10, 20 must come out as A, B, C, D, and B being a returning journey is
// what sends C back to the practice.
TEST(VykazyJizdy, OrderByDayThenTheUsersKeyAndTheChainOfStarts) {
  QList<TJizdaMD> j{md(4, 0, 10, "C"), md(3, 0, 20, "B", true), md(3, 0, 10, "A"), md(4, 0, 20, "D")};
  hx::ekonomika::UsporadejJizdy(j, {QStringLiteral("Praxe"), QStringLiteral("Město"), QStringLiteral("12000")});
  // After a returning journey the next one starts at the practice again.
  EXPECT_EQ(poradi(j), (QStringList{"1:A<Praxe", "2:B<A", "3:C<Praxe", "4:D<C"}));
  // A new journey before the current one lands immediately before it; after it, immediately after.
  TJizdaMD n = md(4, 0, hx::ekonomika::KlicNoveJizdy(j, 3, true), "N");
  // Appended at the end on purpose: its place before D must come from the key alone, not from its
  // position in the list.
  j << n;
  hx::ekonomika::UsporadejJizdy(j, {QStringLiteral("Praxe"), {}, {}});
  // D was fourth and started from C. With N in between it is fifth and starts from N, so both
  // numbers and starts are computed again on each ordering.
  EXPECT_EQ(poradi(j), (QStringList{"1:A<Praxe", "2:B<A", "3:C<Praxe", "4:N<C", "5:D<N"}));
  // Moving up passes only a neighbour of the same day and time: C cannot go above the 3rd.
  j[2].pomPorPol -= 11;
  // C's key is now lower than before, but the day is compared first, so C stays at index 2, behind
  // A and B of the 3rd.
  hx::ekonomika::UsporadejJizdy(j, {QStringLiteral("Praxe"), {}, {}});
  EXPECT_EQ(j[2].r.cilUlice, QStringLiteral("C"));
  // N passes C although C's own key was lowered by the same 11 just before. That works because
  // ordering spaces the keys afresh; with the old keys both would have dropped equally and kept
  // their order.
  j[3].pomPorPol -= 11;
  hx::ekonomika::UsporadejJizdy(j, {QStringLiteral("Praxe"), {}, {}});
  EXPECT_EQ(poradi(j), (QStringList{"1:A<Praxe", "2:B<A", "3:N<Praxe", "4:C<N", "5:D<C"}));
  TDateTime min, max;
  // Two days are covered, the 3rd by A and B and the 4th by N, C and D, so the range runs from the
  // 3rd to the 4th.
  EXPECT_TRUE(hx::ekonomika::RozsahDnuJizd(j, j[0].r.id, min, max));
  EXPECT_EQ(min.toDate(), QDate(2025, 5, 3));
  EXPECT_EQ(max.toDate(), QDate(2025, 5, 4));
  // An empty list has no range: the function reports false, and the caller must not read min and
  // max as a result.
  EXPECT_FALSE(hx::ekonomika::RozsahDnuJizd({}, {}, min, max));
  // Index -1 means that there is no current journey. The first key is 10 rather than 0 or 1.
  EXPECT_EQ(hx::ekonomika::KlicNoveJizdy({}, -1, true), 10);
}

// Checks the enabling rules on a bare widget, so neither the overview window nor a database is
// needed.
TEST(VykazyJizdy, TheActionsAllowWhatTheModeTheCurrentJourneyAndTheSearchLet) {
  QWidget okno;
  TAkceVykazuJizd a;
  // The actions are attached to the widget passed in, which is why the lambda below can read them
  // back through okno.actions().
  a.vytvorAkce(&okno);
  // Collects the short names of the enabled actions. The settings action is left out of the
  // comparison in every state.
  const auto povolene = [&okno] {
    QStringList v;
    for (const QAction *x : okno.actions())
      if (x->isEnabled() && x != okno.findChild<QAction *>(QStringLiteral("Act_Vykazy_NastaveniPrehledu")))
        v << x->objectName().remove(QStringLiteral("Act_Vykazy_")).remove(QStringLiteral("Act_"));
    // Sorting makes the comparison independent of the order in which the actions were created, so
    // the expected lists in the table have to be written alphabetically.
    v.sort();
    return v;
  };
  using S = TAkceVykazuJizd::TStav;
  // The states are filled by position, so the order of TStav's fields matters. After the mode come
  // the flags, then the number of journeys, the zero-based index of the current one (-1 for none),
  // whether it has a patient and whether patients are being searched. With 3 and 1 the journey can
  // move both ways; with 3 and 0 only down.
  const struct {
    const char *pripad;
    S stav;
    QStringList ocekavane;
  } pripady[] = {
      {"nothing shown", S{}, {}},
      {"a stored log at the middle of three journeys, with a patient",
       S{RezimProhlizeniVykazuJizd, false, true, false, 3, 1, true, false},
       {"KartaPacienta", "NovyRadek_Pred", "NovyRadek_Za", "OpravaRadku", "OpravaZahlavi", "RadekDolu", "RadekNahoru",
        "TiskVykazu", "ZruseniRadku"}},
      {"a changed log at its first journey, without a patient", S{RezimProhlizeniVykazuJizd, false, true, true, 3, 0, false, false},
       {"NovyRadek_Pred", "NovyRadek_Za", "OpravaRadku", "OpravaZahlavi", "RadekDolu", "TiskVykazu", "UlozeniVykazu",
        "ZpetVykaz", "ZruseniRadku"}},
      {"a new log without journeys", S{RezimProhlizeniVykazuJizd, true, true, true, 0, -1, false, false},
       {"NovyRadek_Pred", "NovyRadek_Za", "OpravaZahlavi", "TiskVykazu", "UlozeniVykazu", "ZpetVykaz"}},
      {"the header edited", S{RezimUpravaZahlaviVykazuJizd, false, true, true, 3, 1, true, false}, {"UlozeniZahlavi", "ZpetZahlavi"}},
      {"a new line of a log with journeys", S{RezimUpravaRadkyVykazuJizd, true, true, true, 2, 0, false, false},
       {"TiskVykazu", "UlozeniRadku", "UlozeniVykazu", "ZpetRadek"}},
      {"a corrected line while the patients are searched", S{RezimUpravaRadkyVykazuJizd, false, true, true, 2, 0, false, true},
       {"KartotekaVyber", "KartotekaZpet", "UlozeniRadku", "ZpetRadek"}},
  };
  // The same object goes through all states in turn, so each call must also switch off what an
  // earlier state had allowed, not merely switch on its own actions.
  for (const auto &p : pripady) {
    a.povolAkce(p.stav);
    EXPECT_EQ(povolene(), p.ocekavane) << p.pripad;
  }
}

namespace {

// Adds to the patient register's suite what a travel log needs: a practice with an address, a
// doctor with specialty and centre, and one insured patient living elsewhere. The window itself is
// opened by each test through otevri().
class EvidenceJizd : public RegistrSuite {
protected:
  // A fatal failure in the base SetUp returns from that function alone, so it has to be checked
  // here before the database is used.
  void SetUp() override {
    RegistrSuite::SetUp();
    if (HasFatalFailure())
      return;
    // The journeys go before the logs, since they refer to their log through vykazId.
    for (const char *t : {"VykazyJizdJizdy", "VykazyJizd", "CisStrediska", "CisVZP_Odbornosti", "CisPracoviste"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    // A new log takes its header from this doctor: the tests expect the specialty 001 to be filled
    // in without typing.
    sql("update CisLekari set kod_odb = '001', kod_var = 'S1' where kod_icl = '12345678'");
    sql("insert into CisPracoviste (kod, naz) values ('PRAK', 'Praktik')");
    // The validity spans 2000 to 2099, so the centre is valid both for today's journeys and for
    // those dated 2025.
    sql("insert into CisStrediska (kod, datz, datu) values ('S1', '2000-01-01', '2099-12-31')");
    sql("insert into CisVZP_Odbornosti (kod, datz, datu, naz) values ('001', '2000-01-01', '2099-12-31', 'Všeobecné lékařství')");
    // A new log is stored under this period, so it has to follow the real date, against which the
    // tests compare year and month.
    HX_F_DM->Rec_Akt_Obdobi = {qint16(QDate::currentDate().year()), qint8(QDate::currentDate().month())};
    HX_F_DM->Rec_CasoveTolerance = {0, 30};
    // The practice's address is the start of the first journey and of each one that follows a
    // return.
    TRec_Parametry &p = HX_F_DM->Akt_Parametry->Rec_Parametry;
    p.ulice = QStringLiteral("Náměstí 1");
    p.obec = QStringLiteral("Praha");
    p.psc = QStringLiteral("11000");
    rcPacienta = hx::registr::testing::rc("750101");
    // The patient's address differs from the practice's in every part, so a start and a
    // destination filled in from the wrong source would show.
    pacId = hx::testing::VlozPacienta(db(), {.prijmeni = QStringLiteral("Dvořák"), .jmeno = QStringLiteral("Jan"),
                                             .rodCis = rcPacienta, .tUlice = QStringLiteral("Polní 7"),
                                             .tObec = QStringLiteral("Říčany"), .tPSC = QStringLiteral("25101")});
    // Without a valid insurance row the number typed into a journey could not bring the insurer
    // 111 that the tests expect.
    sql("insert into KartotekaPojisteni (pacId, cispojist, kodPoj, datz, datu) values (?, ?, '111', '2000-01-01', '2099-12-31')",
        {pacId, rcPacienta});
    hx::ekonomika::RegistrujOknaEkonomiky();
  }
  // Runs also after a test ended early by a fatal check, possibly with a change still open. The
  // flag is cleared first so that the release does not meet unfinished work.
  void TearDown() override {
    if (HX_F_JIZDY01) {
      HX_F_JIZDY01->FR_VykazyJizd->ZmenaVykazuJizd_InProgress = false;
      Uvolni_HX_F_JIZDY01();
    }
    RegistrSuite::TearDown();
  }
  // Opens the window, loads the list and returns the editor frame. The frame belongs to the
  // window, so the pointer is good until TearDown releases it.
  THX_F_VYKAZYJIZD01 *otevri() {
    Vytvor_HX_F_JIZDY01();
    HX_F_JIZDY01->ZobrazPrehled();
    return HX_F_JIZDY01->FR_VykazyJizd;
  }
  // Enters one journey to the fixture's patient and accepts it; the line editor must already be
  // open. Accepting opens the next line at once, so a caller who has finished must cancel that one
  // with Act_Vykazy_ZpetRadek.
  void jizda(THX_F_VYKAZYJIZD01 *f, int km, bool zpet) {
    f->E_RCispojist->setText(rcPacienta);
    // Qt sends textEdited for typing, not for setText, so it is emitted by hand to start the
    // lookup that fills in patient, insurer and destination.
    Q_EMIT f->E_RCispojist->textEdited(rcPacienta);
    f->E_RPocetKm->setValue(km);
    f->CB_RPosledniJizda->setChecked(zpet);
    f->Act_Vykazy_UlozeniRadku->trigger();
  }
  QString rcPacienta;
  qint32 pacId = 0;
  // Filled by the print callback that a test puts in place of real printing.
  QList<QUuid> vytistene;
};

} // namespace

TEST_F(EvidenceJizd, ALogIsEnteredJourneyAfterJourneySavedWholeCopiedToAnotherDayAndPrinted) {
  Odpovedi o;
  THX_F_VYKAZYJIZD01 *f = otevri();
  ASSERT_NE(f, nullptr);
  // Stands in for the printing: it keeps the ids it was handed and reports success.
  f->tiskVykazu = [this](const QList<QUuid> &id) {
    vytistene = id;
    return true;
  };
  // A new log starts in its header. The list is disabled meanwhile, so another log cannot be
  // selected under the unfinished one.
  HX_F_JIZDY01->Act_Vykazy_NovyVykaz->trigger();
  ASSERT_EQ(f->AktRezim, RezimUpravaZahlaviVykazuJizd);
  EXPECT_EQ(f->E_ICPVykaz->text(), QStringLiteral("12345678"));
  EXPECT_EQ(f->E_OdbVykaz->text(), QStringLiteral("001"));
  EXPECT_FALSE(HX_F_JIZDY01->G_VykazyJizd->isEnabled());
  // Accepting the header of a log without journeys goes straight to the first line, whose start is
  // already the practice.
  f->Act_Vykazy_UlozeniZahlavi->trigger();
  ASSERT_EQ(f->AktRezim, RezimUpravaRadkyVykazuJizd);
  EXPECT_EQ(f->E_ROdkudUlice->text(), QString::fromUtf8("Náměstí 1"));
  jizda(f, 12, false);
  // The patient's insurance filled insurer and destination; the next journey opened after it at once.
  ASSERT_EQ(f->MD_JizdyVykaz.size(), 1);
  EXPECT_EQ(f->MD_JizdyVykaz[0].r.kodPoj, QStringLiteral("111"));
  EXPECT_EQ(f->MD_JizdyVykaz[0].r.cilObec, QString::fromUtf8("Říčany"));
  EXPECT_EQ(f->MD_JizdyVykaz[0].r.pacId, pacId);
  EXPECT_EQ(f->AktRezim, RezimUpravaRadkyVykazuJizd);
  // The line opened by the save starts where the previous journey ended, at the patient's street.
  EXPECT_EQ(f->E_ROdkudUlice->text(), QStringLiteral("Polní 7"));
  // The same patient again, so this journey both starts and ends in Polní 7; the stored chain
  // below shows it as "2:Polní 7>Polní 7".
  jizda(f, 8, true);
  // Drops the third line, which the second save had opened; the two accepted journeys stay.
  f->Act_Vykazy_ZpetRadek->trigger();
  ASSERT_EQ(f->MD_JizdyVykaz.size(), 2);
  // 12 + 8 = 20 km, shown with two decimals and a decimal comma.
  EXPECT_EQ(f->E_KmCelkem->text(), QStringLiteral("20,00"));
  // A journey with a bad postcode keeps the editor open with the message.
  f->Act_Vykazy_NovyRadek_Za->trigger();
  f->E_RCilUlice->setText(QStringLiteral("Lesní 3"));
  f->E_RCilObec->setText(QStringLiteral("Jevany"));
  // Four digits where a postcode has five. All the other fields are filled, so the message can
  // concern nothing else.
  f->E_RCilPsc->setText(QStringLiteral("2510"));
  // Set without textEdited, unlike in jizda(), so no lookup replaces the destination typed above.
  f->E_RCispojist->setText(rcPacienta);
  f->E_RKodPoj->setText(QStringLiteral("111"));
  o.zpravy.clear();
  f->Act_Vykazy_UlozeniRadku->trigger();
  ASSERT_FALSE(o.zpravy.empty());
  EXPECT_EQ(o.zpravy.back().text, QString::fromUtf8("Chybně zadaný údaj cíl - psč!"));
  EXPECT_EQ(f->E_RCilPsc->text(), QStringLiteral("2510"));
  // The refused line is still open and has to be abandoned before the whole log is saved, or it
  // would be part of the work.
  f->Act_Vykazy_ZpetRadek->trigger();
  ASSERT_TRUE(f->UlozeniVykazuJizd());
  EXPECT_EQ(hodnota("select count(*) from VykazyJizd").toInt(), 1);
  EXPECT_EQ(hodnota("select string_agg(porPol || ':' || odkudUlice || '>' || cilUlice, '|' order by porPol) from VykazyJizdJizdy")
                .toString(),
            QString::fromUtf8("1:Náměstí 1>Polní 7|2:Polní 7>Polní 7"));
  // Year and month are joined into one number, so May 2025 would be 202505, and a single
  // comparison covers both.
  EXPECT_EQ(hodnota("select rok * 100 + mesic from VykazyJizd").toInt(), QDate::currentDate().year() * 100 + QDate::currentDate().month());
  // The list stands on the stored log and the frame shows it.
  ASSERT_EQ(HX_F_JIZDY01->Vykazy.size(), 1);
  EXPECT_EQ(f->MD_JizdyVykaz.size(), 2);
  // Remembered by value, because the list is loaded again once the copy is saved and the position
  // of this log may change.
  const QUuid prvni = HX_F_JIZDY01->Vykazy[0].id;

  // A copy moved to another day keeps its times and gets new journeys.
  const QDate novyDen = QDate::currentDate().addDays(-3);
  // Has to be arranged before the action is triggered, since the trigger does not return until the
  // modal dialog closes. The first function tells when the dialog is ready, here once a date is
  // filled in, and the second one operates it.
  vModalnimOkne<THX_F_VYKAZYJIZD02>(
      HX_F_JIZDY01, HX_F_VYKAZYJIZD02, [](THX_F_VYKAZYJIZD02 *d) { return !d->E_Datum->Datum().isNull(); },
      [novyDen](THX_F_VYKAZYJIZD02 *d) {
        EXPECT_EQ(d->E_Datum->Datum().toDate(), QDate::currentDate());
        d->E_Datum->setDatum(TDateTime::fromDate(novyDen));
        d->B_ZmenitDatum->click();
      });
  HX_F_JIZDY01->Act_Vykazy_NovyVykaz_Kopie->trigger();
  ASSERT_EQ(f->MD_JizdyVykaz.size(), 2);
  EXPECT_TRUE(f->NovyVykazJizd_InProgress);
  EXPECT_EQ(f->MD_JizdyVykaz[0].r.datCasPol.toDate(), novyDen);
  // The copied journeys must have ids before the save; the count of distinct ids below then proves
  // that they are new ones.
  EXPECT_NE(f->MD_JizdyVykaz[0].r.id, QUuid());
  ASSERT_TRUE(f->UlozeniVykazuJizd());
  // The cast drops the time of day, so journeys at any hour of the chosen day are counted.
  EXPECT_EQ(hodnota("select count(*) from VykazyJizdJizdy where cast(datCasPol as date) = ?", {novyDen}).toInt(), 2);
  // Two journeys in the original and two in the copy make four. A copy that kept the old ids would
  // give fewer or overwrite the original.
  EXPECT_EQ(hodnota("select count(distinct id) from VykazyJizdJizdy").toInt(), 4);

  // Printing the selected logs.
  HX_F_JIZDY01->G_VykazyJizd->selectAll();
  f->Act_Vykazy_TiskVykazu->trigger();
  EXPECT_EQ(vytistene.size(), 2);
  EXPECT_TRUE(vytistene.contains(prvni));
}

// A new log whose header was accepted is typed work: "Zpět" on its first journey, "Zpět výkaz", its save without
// journeys and the window's close ask before they drop it, and "No" keeps it; only a log nothing was put into ends
// unasked.
TEST_F(EvidenceJizd, ANewLogsAcceptedHeaderIsNeverDroppedUnasked) {
  // Collects the messages shown in zpravy and answers questions from odpovedi, so nothing waits
  // for a user.
  Odpovedi o;
  THX_F_VYKAZYJIZD01 *f = otevri();
  HX_F_JIZDY01->Act_Vykazy_NovyVykaz->trigger();
  ASSERT_EQ(f->AktRezim, RezimUpravaZahlaviVykazuJizd);
  f->Act_Vykazy_ZpetZahlavi->trigger();
  EXPECT_TRUE(o.zpravy.empty());
  EXPECT_FALSE(f->NovyVykazJizd_InProgress) << "a header never accepted ends with its Esc";

  HX_F_JIZDY01->Act_Vykazy_NovyVykaz->trigger();
  // A value of its own in the header, so that each path below can prove the accepted header
  // survived and was not merely filled in again.
  f->E_StredVykaz->setText(QStringLiteral("S1"));
  f->Act_Vykazy_UlozeniZahlavi->trigger();
  ASSERT_EQ(f->AktRezim, RezimUpravaRadkyVykazuJizd);
  const QString otazka = QString::fromUtf8("Opravdu si přejete uzavřít rozepsaný výkaz jízd bez uložení?");
  const QString prazdny = QString::fromUtf8("Výkaz jízd neobsahuje žádné položky.\n\nPřejete si jej smazat?");
  // The order matters: cancelling a line is possible just while the line editor is open, and its
  // "No" leaves the log in browsing mode, from which the other two paths start.
  const struct {
    const char *pripad;
    QAction *akce;
    QString text;
  } cesty[] = {{"Zpět on the first journey", f->Act_Vykazy_ZpetRadek, otazka},
               {"Zpět výkaz", f->Act_Vykazy_ZpetVykaz, otazka},
               {"the save of a log without journeys", f->Act_Vykazy_UlozeniVykazu, prazdny}};
  for (const auto &c : cesty) {
    SCOPED_TRACE(c.pripad);
    o.zpravy.clear();
    // The messages are cleared and the answer given anew in each round, so exactly one question
    // must come from each path.
    o.odpovedi = {QMessageBox::No};
    ASSERT_TRUE(c.akce->isEnabled());
    c.akce->trigger();
    ASSERT_EQ(o.zpravy.size(), 1u);
    EXPECT_EQ(o.zpravy.back().text, c.text);
    EXPECT_TRUE(f->NovyVykazJizd_InProgress);
    EXPECT_EQ(f->AktRezim, RezimProhlizeniVykazuJizd);
    EXPECT_EQ(f->E_ICPVykaz->text(), QStringLiteral("12345678"));
    EXPECT_EQ(f->Akt_Rec_VykazyJizd.stred, QStringLiteral("S1"));
  }
  // Saves a picture of the window when the variable names a directory; otherwise nothing happens
  // and no check depends on it.
  if (const QString cil = qEnvironmentVariable("HX_SNIMEK_OKEN"); !cil.isEmpty())
    f->window()->grab().save(cil + QStringLiteral("/VYKAZYJIZD01-novy-bez-jizd.png"));
  // A correction of the accepted header cancelled puts it back and keeps the log, unasked.
  o.zpravy.clear();
  f->Act_Vykazy_OpravaZahlavi->trigger();
  f->E_StredVykaz->setText(QStringLiteral("999999"));
  f->Act_Vykazy_ZpetZahlavi->trigger();
  EXPECT_TRUE(o.zpravy.empty());
  EXPECT_TRUE(f->NovyVykazJizd_InProgress);
  EXPECT_EQ(f->E_StredVykaz->text(), QStringLiteral("S1"));
  // The window's close asks as well; "Yes" ends the log, nothing stored.
  o.odpovedi = {QMessageBox::No};
  HX_F_JIZDY01->Act_Vykazy_Konec->trigger();
  // Lets queued events run first, so that the pointer check below proves the window stayed and was
  // not just waiting to close.
  QApplication::processEvents();
  ASSERT_EQ(o.zpravy.size(), 1u);
  ASSERT_NE(HX_F_JIZDY01, nullptr);
  EXPECT_TRUE(f->NovyVykazJizd_InProgress);
  o.odpovedi = {QMessageBox::Yes};
  f->Act_Vykazy_ZpetVykaz->trigger();
  EXPECT_FALSE(f->NovyVykazJizd_InProgress);
  EXPECT_FALSE(f->ZmenaVykazuJizd_InProgress);
  // The log was never saved, so after "Yes" the table must be as empty as SetUp left it.
  EXPECT_EQ(hodnota("select count(*) from VykazyJizd").toInt(), 0);
}

TEST_F(EvidenceJizd, AProcessedLogAndOneAnotherWorkstationHoldsRefuseChanges) {
  Odpovedi o;
  // Two logs that differ in what matters here: the first has a processing time and is closed, the
  // second has none and may be changed.
  sql("insert into VykazyJizd (id, rok, mesic, pracoviste, icp, odb, stred, minDat, maxDat, datCasZpracovani) values "
      "('a1000000-0000-0000-0000-000000000001', 2025, 5, 'PRAK', '12345678', '001', 'S1', '2025-05-03', '2025-05-03', "
      "localtimestamp), ('a1000000-0000-0000-0000-000000000002', 2025, 6, 'PRAK', '12345678', '001', 'S1', '2025-06-03', "
      "'2025-06-03', null)");
  THX_F_VYKAZYJIZD01 *f = otevri();
  // A default filter replaces the one the window opened with, so the logs of 2025 are listed
  // whatever the current period is.
  HX_F_JIZDY01->Filtr = THX_F_JIZDY_Filtr{};
  HX_F_JIZDY01->Act_Vykazy_Aktualizovat->trigger();
  ASSERT_EQ(HX_F_JIZDY01->Vykazy.size(), 2);
  // The refresh leaves the first log current, which is the processed one. The change is refused
  // before it begins, so no flag stays set.
  f->Act_Vykazy_OpravaZahlavi->trigger();
  ASSERT_FALSE(o.zpravy.empty());
  EXPECT_EQ(o.zpravy.back().text, QString::fromUtf8("Výkaz jízd je již uzavřen, nelze provádět žádné jeho změny!"));
  EXPECT_FALSE(f->ZmenaVykazuJizd_InProgress);

  // Selecting the second row makes the frame load that log, which the check on its id confirms
  // before the lock is tried.
  HX_F_JIZDY01->G_VykazyJizd->setCurrentIndex(HX_F_JIZDY01->G_VykazyJizd->model()->index(1, 2));
  ASSERT_EQ(f->Akt_Rec_VykazyJizd.id, QUuid(QStringLiteral("a1000000-0000-0000-0000-000000000002")));
  {
    // A lock is held against other connections, so a second one plays the other workstation. Its
    // transaction stays open, and the row locked, until the rollback.
    QSqlDatabase jina = QSqlDatabase::cloneDatabase(db(), QStringLiteral("druha_stanice"));
    ASSERT_TRUE(jina.open());
    hx::data::spust(jina, QStringLiteral("begin"));
    hx::data::spust(jina, QStringLiteral("select * from VykazyJizd where id = 'a1000000-0000-0000-0000-000000000002' for update"));
    // Emptied first, so that a later entry can come from this attempt alone.
    zamceno.clear();
    f->Act_Vykazy_OpravaZahlavi->trigger();
    EXPECT_FALSE(f->ZmenaVykazuJizd_InProgress);
    EXPECT_FALSE(zamceno.isEmpty());
    hx::data::spust(jina, QStringLiteral("rollback"));
    jina.close();
  }
  // Qt requires that no QSqlDatabase object uses the connection when it is removed; the block
  // above ends the life of jina before this line.
  QSqlDatabase::removeDatabase(QStringLiteral("druha_stanice"));
  // The same action on the same log now succeeds, so it was the lock that refused it and not the
  // log's state.
  f->Act_Vykazy_OpravaZahlavi->trigger();
  EXPECT_TRUE(f->ZmenaVykazuJizd_InProgress);
  // Cancelling the change asks; "No" keeps it.
  o.odpovedi = {QMessageBox::No};
  // The return value tells whether the change was really ended: false after "No", true after
  // "Yes".
  EXPECT_FALSE(HX_F_JIZDY01->FR_VykazyJizd->ZpetVykazJizd());
  EXPECT_TRUE(f->ZmenaVykazuJizd_InProgress);
  o.odpovedi = {QMessageBox::Yes};
  EXPECT_TRUE(f->ZpetVykazJizd());
}

TEST_F(EvidenceJizd, TheFilterRefusesAWrongPeriodAndMarksTheList) {
  Odpovedi o;
  otevri();
  // Prepared ahead of the filter action at the end of the test; the checks inside run while that
  // action is still waiting for the dialog.
  vModalnimOkne<THX_F_JIZDY02>(
      HX_F_JIZDY01, HX_F_JIZDY02, [](THX_F_JIZDY02 *) { return true; },
      [&o](THX_F_JIZDY02 *d) {
        // Choosing by dates switches off the choice by year, so the two ways of giving a period
        // cannot be mixed.
        d->CB_VyberDleData->setChecked(true);
        EXPECT_FALSE(d->E_Roky->isEnabled());
        // Each wrong period keeps the dialog open with the message and the focus on the date to mend.
        const struct {
          const char *nazev;
          TDateTime od, do_;
          QWidget *fokus;
        } pripady[] = {{"end before start", TDateTime::fromDate(2025, 5, 10), TDateTime::fromDate(2025, 5, 1), d->E_DatumOd},
                       {"no start", TDateTime(), TDateTime::fromDate(2025, 5, 1), d->E_DatumOd},
                       {"no end", TDateTime::fromDate(2025, 5, 10), TDateTime(), d->E_DatumDo}};
        // All three cases use the one open dialog, which works because a refused OK does not close
        // it.
        for (const auto &p : pripady) {
          o.zpravy.clear();
          d->E_DatumOd->setDatum(p.od);
          d->E_DatumDo->setDatum(p.do_);
          d->B_OK->click();
          ASSERT_EQ(o.zpravy.size(), 1u) << p.nazev;
          EXPECT_EQ(o.zpravy.back().text, QString::fromUtf8("Chybně zadané období jízd!")) << p.nazev;
          EXPECT_TRUE(d->isVisible()) << p.nazev;
          // The focus may be in the date box itself or in a widget inside it. No focus at all is
          // accepted too, as the window may not be active where the tests run.
          EXPECT_TRUE(p.fokus->hasFocus() || QApplication::focusWidget() == nullptr ||
                      p.fokus->isAncestorOf(QApplication::focusWidget()))
              << p.nazev;
        }
        // A valid period, the whole of May, so this OK closes the dialog and lets the triggering
        // action finish.
        d->E_DatumOd->setDatum(TDateTime::fromDate(2025, 5, 1));
        d->E_DatumDo->setDatum(TDateTime::fromDate(2025, 5, 31));
        d->B_OK->click();
      });
  HX_F_JIZDY01->Act_Vykazy_Filtr->trigger();
  EXPECT_TRUE(HX_F_JIZDY01->Filtr.VyberDleData);
  // The label carries "(výběr)", so the user can see that the list is restricted.
  EXPECT_EQ(HX_F_JIZDY01->L_PrehledVykazu->text(), QString::fromUtf8("Přehled výkazů jízd (výběr)"));
}

namespace {

const char *const kUlozeny = "a2000000-0000-0000-0000-000000000001";

} // namespace

// One stored log with one journey of 12 km goes through a cancelled header, a refused save and
// refused rights; after each step the database or the editor is compared with what was stored.
TEST_F(EvidenceJizd, CancelledHeaderEditsAFailedSaveAndMissingRightsLeaveTheStoredLogAsItWas) {
  Odpovedi o;
  sql("insert into VykazyJizd (id, rok, mesic, pracoviste, icp, odb, stred, minDat, maxDat) values (?, 2025, 5, 'PRAK', "
      "'12345678', '001', 'S1', '2025-05-03', '2025-05-03')",
      {QString::fromLatin1(kUlozeny)});
  // The requester is left out, so icpZad is null and the queries below show it as "-".
  sql("insert into VykazyJizdJizdy (id, vykazId, datCasPol, datCasPolDo, porPol, pacId, cispojist, kodPoj, odkudUlice, "
      "odkudObec, odkudPsc, cilUlice, cilObec, cilPsc, pocetKm, posledniJizda, laborator, objizdka) values "
      "(gen_random_uuid(), ?, '2025-05-03', '2025-05-03', 1, ?, ?, '111', 'Náměstí 1', 'Praha', '11000', 'Polní 7', "
      "'Říčany', '25101', 12, 0, 0, 0)",
      {QString::fromLatin1(kUlozeny), pacId, rcPacienta});
  THX_F_VYKAZYJIZD01 *f = otevri();
  HX_F_JIZDY01->Filtr = THX_F_JIZDY_Filtr{};
  HX_F_JIZDY01->Act_Vykazy_Aktualizovat->trigger();
  ASSERT_EQ(f->Akt_Rec_VykazyJizd.id, QUuid(QString::fromLatin1(kUlozeny)));

  // "Zpět" puts the stored header back, so that the next header save cannot take what was typed before it.
  f->Act_Vykazy_OpravaZahlavi->trigger();
  ASSERT_EQ(f->AktRezim, RezimUpravaZahlaviVykazuJizd);
  // Typed and then cancelled. If the box kept 999, the header save after the next opening would
  // store it although nobody typed it there.
  f->E_OdbVykaz->setText(QStringLiteral("999"));
  f->Act_Vykazy_ZpetZahlavi->trigger();
  EXPECT_EQ(f->E_OdbVykaz->text(), QStringLiteral("001"));
  f->Act_Vykazy_OpravaZahlavi->trigger();
  o.zpravy.clear();
  f->Act_Vykazy_UlozeniZahlavi->trigger();
  EXPECT_TRUE(o.zpravy.empty());
  EXPECT_EQ(f->Akt_Rec_VykazyJizd.odb, QStringLiteral("001"));

  // The requester the journey's edit shows is the trip run's and is not read back; the header's doctor stays.
  f->Act_Vykazy_OpravaRadku->trigger();
  ASSERT_EQ(f->AktRezim, RezimUpravaRadkyVykazuJizd);
  EXPECT_TRUE(f->E_RICPZad->isReadOnly());
  // Read-only stops the user, not setText, so a foreign value can be put in the box to prove that
  // accepting the line does not read it back.
  f->E_RICPZad->setText(QStringLiteral("11112222"));
  f->Act_Vykazy_UlozeniRadku->trigger();
  ASSERT_EQ(f->MD_JizdyVykaz.size(), 1);
  EXPECT_TRUE(f->MD_JizdyVykaz[0].r.icpZad.isEmpty());
  EXPECT_EQ(f->E_ICPVykaz->text(), QStringLiteral("12345678"));

  // A save the server refuses is undone whole: the stored journey stays, the change stays open to save again.
  hx::data::spust(db(), QStringLiteral("alter table VykazyJizdJizdy add constraint hx_test_odmitni check (pocetKm <> 13)"));
  f->Act_Vykazy_OpravaRadku->trigger();
  // The constraint refuses 13 alone and the stored 12 passes it. The line is therefore accepted in
  // the editor and the save fails on the server.
  f->E_RPocetKm->setValue(13);
  f->Act_Vykazy_UlozeniRadku->trigger();
  o.zpravy.clear();
  EXPECT_FALSE(f->UlozeniVykazuJizd());
  // Dropped before the checks, because a failed fatal check leaves the test and the constraint
  // would stay in the table for the others.
  hx::data::spust(db(), QStringLiteral("alter table VykazyJizdJizdy drop constraint hx_test_odmitni"));
  ASSERT_FALSE(o.zpravy.empty());
  EXPECT_TRUE(o.zpravy.back().text.startsWith(QString::fromUtf8("Při pokusu o uložení výkazu jízd došlo k chybě!")));
  EXPECT_TRUE(o.zpravy.back().text.endsWith(QString::fromUtf8("Výkaz jízd nebyl uložen!")));
  // Still 12 km and still one row: whatever the failed save had done to the journeys before the
  // error was rolled back.
  EXPECT_EQ(hodnota("select string_agg(pocetKm || ':' || coalesce(icpZad, '-'), ',') from VykazyJizdJizdy").toString(),
            QStringLiteral("12:-"));
  EXPECT_TRUE(f->ZmenaVykazuJizd_InProgress);
  // The second save needs no new typing: the 13 km were kept in the editor through the failure.
  ASSERT_TRUE(f->UlozeniVykazuJizd());
  EXPECT_EQ(hodnota("select string_agg(pocetKm || ':' || coalesce(icpZad, '-'), ',') from VykazyJizdJizdy").toString(),
            QStringLiteral("13:-"));

  // Logs become insurer documents: without the new and update rights of travel logs none is created or changed.
  dm->Rec_Akt_Uzivatel.kontrolaOpravneni = true;
  dmopr = std::make_unique<THX_F_DMOPR>();
  // The global pointer has to follow each replacement, since assigning the new object destroys the
  // one it pointed to.
  HX_F_DMOPR = dmopr.get();
  QStringList odmitnuto;
  dmopr->zobrazChybu = [&odmitnuto](const QString &titulek, const QString &) { odmitnuto << titulek; };
  HX_F_JIZDY01->Act_Vykazy_NovyVykaz->trigger();
  EXPECT_FALSE(f->NovyVykazJizd_InProgress);
  f->Act_Vykazy_OpravaZahlavi->trigger();
  EXPECT_FALSE(f->ZmenaVykazuJizd_InProgress);
  // Two refusals in the order of the two actions, each titled by what was refused.
  EXPECT_EQ(odmitnuto, (QStringList{QString::fromUtf8("Nový výkaz jízd"), QString::fromUtf8("Změna výkazu jízd")}));
  dm->Rec_Akt_Uzivatel.kontrolaOpravneni = false;
  // A fresh object also gets rid of the callback, which refers to the local list odmitnuto and
  // must not outlive this test.
  dmopr = std::make_unique<THX_F_DMOPR>();
  HX_F_DMOPR = dmopr.get();
}

// First the editor: the requester cannot be typed and is stored as null. Then the trip run: it
// must replace even a requester already stored on the journey with the one on the patient's
// document.
TEST_F(EvidenceJizd, TheRequesterIsShownNotTypedAndEveryTripRunTakesItAfreshFromTheDocumentOfTheDay) {
  Odpovedi o;
  THX_F_VYKAZYJIZD01 *f = otevri();
  HX_F_JIZDY01->Act_Vykazy_NovyVykaz->trigger();
  f->Act_Vykazy_UlozeniZahlavi->trigger();
  ASSERT_EQ(f->AktRezim, RezimUpravaRadkyVykazuJizd);
  // The requester's and the patient's boxes only show, and look so; a click on one takes the focus, so that the
  // keys typed then change nothing, neither the box nor the destination that had the focus before.
  QWidget *okno = f->window();
  // Real clicks and keys depend on the focus, which Qt gives to an active window, so the window is
  // shown and waited for.
  okno->show();
  QApplication::setActiveWindow(okno);
  ASSERT_TRUE(QTest::qWaitForWindowActive(okno));
  // The cast gives both pointers the same type, which a braced list in a range loop needs.
  for (QLineEdit *box : {static_cast<QLineEdit *>(f->E_RICPZad), f->E_RPacient}) {
    SCOPED_TRACE(box->objectName().toStdString());
    EXPECT_TRUE(hx::ui::JeBoxJenProCteni(box));
    f->E_RCilUlice->setFocus();
    f->E_RCilUlice->clear();
    // If the click left the focus here, the keys typed afterwards would turn this into "Nerudova
    // 1211112222".
    QTest::keyClicks(f->E_RCilUlice, QStringLiteral("Nerudova 12"));
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // The keys go to whatever has the focus after the click, as a user's would, and not directly
    // to the box under test.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("11112222"));
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(f->E_RCilUlice->text(), QStringLiteral("Nerudova 12"));
    EXPECT_TRUE(box->text().isEmpty());
  }
  f->E_RCilUlice->clear();
  if (const QString cil = qEnvironmentVariable("HX_SNIMEK_OKEN"); !cil.isEmpty())
    f->window()->grab().save(cil + QStringLiteral("/VYKAZYJIZD01-jizda.png"));
  jizda(f, 12, false);
  f->Act_Vykazy_ZpetRadek->trigger();
  ASSERT_TRUE(f->UlozeniVykazuJizd());
  EXPECT_EQ(hodnota("select coalesce(icpZad, '-') from VykazyJizdJizdy").toString(), QStringLiteral("-"));
  // A run that stopped left the requester of the document as it then stood; the document is corrected since.
  sql("update VykazyJizdJizdy set icpZad = '11112222'");
  // Workplace and doctor are copied from the stored log, and patient and day agree with the
  // journey, so the run can match this document to it. Its requester differs from the 11112222 put
  // on the journey just before.
  sql("insert into PojDoklady (id, rok, dokl, pacId, pracoviste, icp, icpZad, typdok, maxDat) select gen_random_uuid(), "
      "?, 10, ?, pracoviste, icp, '99998888', '01', current_date from VykazyJizd",
      {QDate::currentDate().year(), pacId});
  // The document gets one service on the day of the journey.
  sql("insert into PojVykony (id, rok, dokl, kod, datVyk) values (gen_random_uuid(), ?, 10, '01021', current_date)",
      {QDate::currentDate().year()});
  THX_F_JIZDY04_Nastaveni n;
  n.rok = qint16(QDate::currentDate().year());
  // The run covers the current month alone, the one the log was stored under.
  n.mesicOd = n.mesicDo = qint8(QDate::currentDate().month());
  n.tichyRezim = true;
  THX_F_JIZDY04 beh;
  const hx::billing::TVysledekDokladuCest v = beh.VytvorDokladyCest(n);
  // On failure the last message shown is added to the output, since the result itself is silent
  // about the reason.
  ASSERT_TRUE(v.ok) << (o.zpravy.empty() ? std::string() : o.zpravy.back().text.toStdString());
  EXPECT_EQ(v.vykazu, 1);
  EXPECT_EQ(hodnota("select icpZad from VykazyJizdJizdy").toString(), QStringLiteral("99998888"));
  // SetUp of this fixture does not empty these tables, so the test removes its own documents and
  // those of the run, services before the documents they belong to.
  for (const char *t : {"PojVykony36", "PojDoklady36", "PojVykony", "PojDoklady"})
    sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
}

TEST_F(EvidenceJizd, TheInsuredNumberIsTypedUnderItsMaskAndALetterTypedSearchesByName) {
  Odpovedi o;
  THX_F_VYKAZYJIZD01 *f = otevri();
  HX_F_JIZDY01->Act_Vykazy_NovyVykaz->trigger();
  f->Act_Vykazy_UlozeniZahlavi->trigger();
  ASSERT_EQ(f->AktRezim, RezimUpravaRadkyVykazuJizd);
  QWidget *okno = f->window();
  okno->show();
  QApplication::setActiveWindow(okno);
  ASSERT_TRUE(QTest::qWaitForWindowActive(okno));

  // Digits go into the places of the mask, the dash is shown and not stored.
  f->E_RCispojist->setFocus();
  // Typed key by key, because the mask reacts to typing; the other tests set the text directly.
  QTest::keyClicks(f->E_RCispojist, rcPacienta);
  ASSERT_TRUE(hx::ui::MaskaPole(f->E_RCispojist).has_value());
  // The dash after the sixth digit belongs to the display. The journey saved below holds the
  // number without it.
  EXPECT_EQ(f->E_RCispojist->text(), rcPacienta.left(6) + u'-' + rcPacienta.mid(6));
  EXPECT_EQ(f->E_RPacient->property("pacId").toInt(), pacId);
  f->E_RPocetKm->setValue(5);
  f->Act_Vykazy_UlozeniRadku->trigger();
  ASSERT_EQ(f->MD_JizdyVykaz.size(), 1);
  EXPECT_EQ(f->MD_JizdyVykaz[0].r.cispojist, rcPacienta);

  // A letter takes the mask off and searches by name; the patient picked brings his number back under the mask.
  ASSERT_EQ(f->AktRezim, RezimUpravaRadkyVykazuJizd);
  f->E_RCispojist->setFocus();
  QTest::keyClicks(f->E_RCispojist, QString::fromUtf8("Dvo"));
  EXPECT_FALSE(hx::ui::MaskaPole(f->E_RCispojist).has_value());
  EXPECT_EQ(f->E_RCispojist->text(), QStringLiteral("Dvo"));
  // The search fills the list some time after the typing, so the test waits for rows instead of
  // reading them at once.
  ASSERT_TRUE(QTest::qWaitFor([f] { return f->P_Kartoteka->isVisible() && f->M_Kartoteka->rowCount() > 0; }));
  QTest::keyClick(f->E_RCispojist, Qt::Key_Down);
  f->Act_KartotekaVyber->trigger();
  ASSERT_TRUE(hx::ui::MaskaPole(f->E_RCispojist).has_value());
  EXPECT_EQ(hx::ui::HodnotaMasky(f->E_RCispojist), rcPacienta);
  EXPECT_EQ(f->E_RPacient->property("pacId").toInt(), pacId);

  // The name typed and taken back: the digits typed after it are under the mask again.
  f->E_RCispojist->clear();
  // One letter is enough to take the mask off. Once it is deleted and the box is empty, the next
  // digits have to bring the mask back.
  QTest::keyClicks(f->E_RCispojist, QStringLiteral("x"));
  EXPECT_FALSE(hx::ui::MaskaPole(f->E_RCispojist).has_value());
  QTest::keyClick(f->E_RCispojist, Qt::Key_Backspace);
  QTest::keyClicks(f->E_RCispojist, QStringLiteral("75"));
  ASSERT_TRUE(hx::ui::MaskaPole(f->E_RCispojist).has_value());
  EXPECT_EQ(hx::ui::HodnotaMasky(f->E_RCispojist), QStringLiteral("75"));
  f->Act_Vykazy_ZpetRadek->trigger();
  f->Act_Vykazy_ZpetRadek->trigger();
}

// The stored log is never saved over here, so each round copies the same three journeys and any
// shift in their days comes from the dialog.
TEST_F(EvidenceJizd, ACopyMovesEveryJourneyToTheChosenDayWithItsTimesOrStaysWhereItWas) {
  Odpovedi o;
  sql("insert into VykazyJizd (id, rok, mesic, pracoviste, icp, odb, stred, minDat, maxDat) values (?, 2025, 5, 'PRAK', "
      "'12345678', '001', 'S1', '2025-05-03 08:00', '2025-05-07 10:15'), ('a2000000-0000-0000-0000-000000000002', "
      "2025, 6, 'PRAK', '12345678', '001', 'S1', '2025-06-01', '2025-06-01')",
      {QString::fromLatin1(kUlozeny)});
  // Three different cases: a journey with times, one at midnight, that is without a time, and one
  // four days after the first, so that moving every journey to one day differs from shifting them
  // all by the same number of days.
  const struct {
    const char *od, *do_;
  } jizdy[] = {{"2025-05-03 08:00", "2025-05-03 08:30"}, {"2025-05-04", "2025-05-04"}, {"2025-05-07 10:15", "2025-05-07 11:00"}};
  int por = 0;
  for (const auto &j : jizdy)
    sql("insert into VykazyJizdJizdy (id, vykazId, datCasPol, datCasPolDo, porPol, pacId, cispojist, kodPoj, odkudUlice, "
        "odkudObec, odkudPsc, cilUlice, cilObec, cilPsc, pocetKm, posledniJizda, laborator, objizdka) values "
        "(gen_random_uuid(), ?, ?, ?, ?, 0, ?, '111', 'Náměstí 1', 'Praha', '11000', 'Polní 7', 'Říčany', '25101', 5, 0, 0, 0)",
        {QString::fromLatin1(kUlozeny), QString::fromLatin1(j.od), QString::fromLatin1(j.do_), ++por, rcPacienta});
  THX_F_VYKAZYJIZD01 *f = otevri();
  HX_F_JIZDY01->Filtr = THX_F_JIZDY_Filtr{};
  HX_F_JIZDY01->Act_Vykazy_Aktualizovat->trigger();
  ASSERT_EQ(f->Akt_Rec_VykazyJizd.id, QUuid(QString::fromLatin1(kUlozeny)));
  // Shows day, start and end of each journey in the order of the list, so one comparison covers
  // dates, times and order.
  const auto casy = [f] {
    QStringList v;
    for (const TJizdaMD &j : f->MD_JizdyVykaz)
      v << j.r.datCasPol.toDateTime().toString(QStringLiteral("d.M. hh:mm")) + QLatin1Char('-') +
               j.r.datCasPolDo.toDateTime().toString(QStringLiteral("hh:mm"));
    return v;
  };
  const QStringList puvodni{"3.5. 08:00-08:30", "4.5. 00:00-00:00", "7.5. 10:15-11:00"};

  // The dialog offers the first journey's day; confirmed, every journey moves there keeping its times.
  vModalnimOkne<THX_F_VYKAZYJIZD02>(
      HX_F_JIZDY01, HX_F_VYKAZYJIZD02, [](THX_F_VYKAZYJIZD02 *d) { return !d->E_Datum->Datum().isNull(); },
      [](THX_F_VYKAZYJIZD02 *d) {
        EXPECT_EQ(d->E_Datum->Datum().toDate(), QDate(2025, 5, 3));
        d->E_Datum->setDatum(TDateTime::fromDate(2025, 6, 12));
        d->B_ZmenitDatum->click();
      });
  HX_F_JIZDY01->Act_Vykazy_NovyVykaz_Kopie->trigger();
  // The midnight journey stays second although it is now the earliest of its day: the move changes
  // the days and leaves the order as it was.
  EXPECT_EQ(casy(), (QStringList{"12.6. 08:00-08:30", "12.6. 00:00-00:00", "12.6. 10:15-11:00"}));
  // Drops the unsaved copy without preparing an answer to a question, so the next round starts
  // from the stored log.
  ASSERT_TRUE(f->ZpetVykazJizd(true));

  // An empty date, "Zavřít" and Esc leave the copied journeys on their days.
  const std::function<void(THX_F_VYKAZYJIZD02 *)> zavreni[] = {
      [](THX_F_VYKAZYJIZD02 *d) {
        // An empty date is confirmed with the button that otherwise moves the journeys, and must
        // move nothing.
        d->E_Datum->setDatum(TDateTime());
        d->B_ZmenitDatum->click();
      },
      [](THX_F_VYKAZYJIZD02 *d) { d->B_Zavrit->click(); },
      [](THX_F_VYKAZYJIZD02 *d) { QTest::keyClick(d, Qt::Key_Escape); }};
  for (const auto &z : zavreni) {
    // Puts the list back on the log with journeys, as the copy is made from the current row.
    HX_F_JIZDY01->G_VykazyJizd->setCurrentIndex(HX_F_JIZDY01->G_VykazyJizd->model()->index(0, 2));
    vModalnimOkne<THX_F_VYKAZYJIZD02>(
        HX_F_JIZDY01, HX_F_VYKAZYJIZD02, [](THX_F_VYKAZYJIZD02 *d) { return !d->E_Datum->Datum().isNull(); }, z);
    HX_F_JIZDY01->Act_Vykazy_NovyVykaz_Kopie->trigger();
    EXPECT_EQ(casy(), puvodni);
    ASSERT_TRUE(f->ZpetVykazJizd(true));
  }

  // A copy of a log without journeys asks for no day and opens in header editing.
  HX_F_JIZDY01->G_VykazyJizd->setCurrentIndex(HX_F_JIZDY01->G_VykazyJizd->model()->index(1, 2));
  ASSERT_EQ(f->Akt_Rec_VykazyJizd.id, QUuid(QStringLiteral("a2000000-0000-0000-0000-000000000002")));
  // Stays false when no dialog appears. Should one appear, the function below records it and
  // closes it, so the test fails instead of waiting forever.
  bool zeptal = false;
  vModalnimOkne<THX_F_VYKAZYJIZD02>(
      HX_F_JIZDY01, HX_F_VYKAZYJIZD02, [](THX_F_VYKAZYJIZD02 *) { return true; },
      [&zeptal](THX_F_VYKAZYJIZD02 *d) {
        zeptal = true;
        d->B_Zavrit->click();
      });
  HX_F_JIZDY01->Act_Vykazy_NovyVykaz_Kopie->trigger();
  EXPECT_FALSE(zeptal);
  EXPECT_TRUE(f->MD_JizdyVykaz.isEmpty());
  EXPECT_EQ(f->AktRezim, RezimUpravaZahlaviVykazuJizd);
  // The header is still taken over from the copied log; it is just the journeys that are missing.
  EXPECT_EQ(f->E_StredVykaz->text(), QStringLiteral("S1"));
}
