// The desk driven by its controls: a patient opened from the search, pages switched, a close vetoed by a page with
// typed work and then done, the menu of the current page, pages not built, what closing does to the patient, and
// the workplace change under an open patient, the one read of a patient's row on each way of opening him.
#include "desk_fixture.h"

#include "desk/HX_U_DESK01G.h"
#include "desk/HX_U_DESK02.h"
#include "desk/HX_U_DESK15.h"
#include "desk/HX_U_DESK18.h"
#include "desk/rozhrani_desky.h"

#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkEdit.h"

#include "ui/infra/sluzby.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QAction>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPlainTextEdit>

#include <functional>

namespace {

using namespace hx::desk::testing;

// Drives the patient desk through its own actions and checks what reaches its pages, its message
// boxes and the database. Tests insert patients, take the window from desk(), and queue answers in
// odpovedi before the step that asks. The ZkusebniStrana pages write their activations,
// deactivations, closes and refreshes into one static log, so a test clears it before the step it
// measures. Patients open through the search, a window's card or the waiting room, and a close can
// be refused by a closing check or by a page. The tests of the workplace change and of the lent
// toolbar buttons also alter state shared through dm and the shell services.
class OknoDesky : public DeskSuite {
protected:
  /// Opens the patient through the desk's search: the surname typed into the search box, the one row chosen.
  void otevriZVyhledani(THX_F_DESK01 *d, const QString &hledani) {
    // The handler has to be set up before the action is triggered: the search is modal, so control
    // does not come back to this method until the window closes.
    vModalnimOkne<THX_F_DESK02>(casovace.get(), HX_F_DESK02, [](THX_F_DESK02 *o) { return o->isVisible(); },
                                [this, hledani](THX_F_DESK02 *o) {
                                  // The second wait is set up from inside the first and ends at
                                  // exactly one row, so the typed surname must match a single
                                  // patient. With Dvořák and Novák stored, a count of 1 also tells
                                  // the filtered list from one that still holds both.
                                  o->E_Vyber->setText(hledani);
                                  // The search runs from its timer once typing pauses; the choice waits for its rows.
                                  vModalnimOkne<THX_F_DESK02>(casovace.get(), HX_F_DESK02,
                                                              [](THX_F_DESK02 *s) { return s->PocetRadku() == 1; },
                                                              [](THX_F_DESK02 *s) { s->Act_Kartoteka_Vyber->trigger(); });
                                });
    d->Act_DeskVyhledani->trigger();
  }
  // Copies the matching entries out of the static log, so a later clear does not touch a list
  // already taken. With an empty filter the whole log comes back in the order it was written.
  QStringList udalosti(const QString &obsahuje = {}) const {
    QStringList out;
    for (const QString &u : ZkusebniStrana::udalosti())
      if (obsahuje.isEmpty() || u.contains(obsahuje))
        out << u;
    return out;
  }
};

// Follows one patient through a whole visit. The queued answer decides each close: No must leave
// the patient, the typed work and the asking page in place, and Yes must then let the same action
// through.
TEST_F(OknoDesky, APatientOpensFromTheSearchThePagesSwitchAPageWithTypedWorkVetoesTheCloseAndTheCloseThenSucceeds) {
  // The second patient is there so that the search has somebody to leave out.
  pacientSKartou(QStringLiteral("Dvořák"), QStringLiteral("Jan"), "800101");
  const qint32 novak = pacientSKartou(QStringLiteral("Novák"), QStringLiteral("Petr"), "750312");
  THX_F_DESK01 *d = desk();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->VybranaStrana(), "Zprávy, nálezy");

  otevriZVyhledani(d, QStringLiteral("Novák"));
  ASSERT_TRUE(d->PacientOtevren);
  EXPECT_EQ(d->Akt_Rec_Kartoteka.id, novak);
  EXPECT_EQ(d->Akt_Rec_KartotekaEvidence.kontakt, "karta PRAK");
  EXPECT_TRUE(d->windowTitle().startsWith("Karta pacienta - ")) << d->windowTitle().toStdString();
  EXPECT_TRUE(d->windowTitle().contains("Novák"));
  // Just the last activation is compared, because the page was already selected before the patient
  // opened. The number at the end is the patient's id as the page received it.
  EXPECT_EQ(udalosti("aktivace").last(), "Zprávy, nálezy: aktivace " + QString::number(novak));

  ZkusebniStrana *nalezy = strana(d, "Zprávy, nálezy");
  ZkusebniStrana *anamneza = strana(d, "Anamnéza");
  // With the log cleared, the exact comparison below also proves the order: the old page is
  // deactivated before the new one is activated, and nothing else happens during the switch.
  ZkusebniStrana::udalosti().clear();
  d->TB_Karta->setCurrentIndex(zalozka(d, "Anamnéza"));
  EXPECT_EQ(udalosti(), (QStringList{"Zprávy, nálezy: deaktivace", "Anamnéza: aktivace " + QString::number(novak)}));
  EXPECT_TRUE(nalezy->isHidden());
  EXPECT_FALSE(anamneza->isHidden());

  // Typed work on the hidden findings page: the close brings that page forward and asks; No keeps everything.
  nalezy->rozepsano = true;
  // The answer is queued before the action, since the question is asked while trigger() is still
  // running.
  odpovedi.odpovedi = {QMessageBox::No};
  d->Act_DeskUzavreni->trigger();
  EXPECT_TRUE(d->PacientOtevren);
  EXPECT_EQ(d->Akt_Rec_Kartoteka.id, novak);
  EXPECT_TRUE(nalezy->rozepsano) << "the typed work is kept";
  EXPECT_EQ(d->VybranaStrana(), "Zprávy, nálezy") << "the page asking is in front";
  EXPECT_FALSE(nalezy->isHidden());
  // A fatal check, because back() on an empty list is undefined.
  ASSERT_FALSE(odpovedi.zpravy.empty());
  EXPECT_EQ(odpovedi.zpravy.back().text, "Opravdu si přejete uzavřít rozepsanou zprávu bez uložení?");

  odpovedi.odpovedi = {QMessageBox::Yes};
  // Cleared so that the refreshes counted at the end come from this close alone and not from the
  // opening or the page switches.
  ZkusebniStrana::udalosti().clear();
  d->Act_DeskUzavreni->trigger();
  EXPECT_FALSE(d->PacientOtevren);
  EXPECT_EQ(d->Akt_Rec_Kartoteka.id, 0);
  // Read through the getter, which pages use as well, to show that it does not hand out the
  // previous patient's card once the id is 0.
  EXPECT_EQ(d->GetAkt_Rec_KartotekaEvidence().id, 0) << "the closed patient's card does not outlive him";
  EXPECT_EQ(d->windowTitle(), "Karta pacienta");
  EXPECT_FALSE(d->Act_DeskUzavreni->isEnabled());
  EXPECT_EQ(udalosti("aktualizace"), QStringList{"Zprávy, nálezy: aktualizace"}) << "only the selected page is refreshed";
}

// A window elsewhere in the program passes just an id through the session's entry point. The desk
// must fill in the surname and the card itself, and an id with no row must end in a message.
TEST_F(OknoDesky, AWindowsCardOfAPatientOpensHimByHisIdAloneAndAnUnknownOneIsNamed) {
  const qint32 novak = pacientSKartou(QStringLiteral("Novák"), QStringLiteral("Petr"), "750312");
  const auto &karta = hx::session::vstupyOken().kartaPacienta;
  ASSERT_TRUE(karta);
  karta(novak);
  // The entry point returns before the patient is open, so the test polls. The window pointer is
  // tested first because the desk may not exist yet on the first pass.
  QTRY_VERIFY(HX_F_DESK01 && HX_F_DESK01->PacientOtevren);
  EXPECT_EQ(HX_F_DESK01->Akt_Rec_Kartoteka.id, novak);
  EXPECT_EQ(HX_F_DESK01->Akt_Rec_Kartoteka.prijmeni, QStringLiteral("Novák")) << "the desk reads the row itself";
  EXPECT_EQ(HX_F_DESK01->Akt_Rec_KartotekaEvidence.kontakt, "karta PRAK");

  odpovedi.zpravy.clear();
  // The id lies 1000 above the one just inserted, so no patient of this test has it.
  karta(novak + 1000);
  QTRY_VERIFY(texty().contains(QStringLiteral("Vybraný pacient nebyl v kartotéce nalezen.")));
}

// Runs three ways of opening against the server's statement statistics, so an extra read is caught
// wherever in the program it is issued.
TEST_F(OknoDesky, EachWayOfOpeningAPatientReadsHisRowOnce) {
  const qint32 id = pacientSKartou(QStringLiteral("Jedličková"), QStringLiteral("Marie"), "865120");
  THX_F_DESK01 *d = desk();
  ddl(QStringLiteral("create extension if not exists pg_stat_statements"));
  // Every read of a patient's row by his id the server saw in this database, whoever ran it.
  const auto cteniRadku = [] {
    // The statistics keep a statement with its constants replaced by placeholders, hence the open
    // end of the pattern. The counting query does not count itself, as its own text begins
    // differently. With no match sum() gives null, which coalesce turns into 0.
    return pocet(QStringLiteral("select coalesce(sum(calls), 0) from pg_stat_statements where dbid = (select oid from "
                                "pg_database where datname = current_database()) and query ilike "
                                "'select * from Kartoteka where id = %'"));
  };
  // Just the id is filled in, so the surname checked below can come from nowhere but the database.
  // The lambda holds this record by reference, so it has to stay alive through the loop.
  TRec_CekarnaKartoteka cekajici;
  cekajici.pacId = id;
  const std::initializer_list<std::pair<const char *, std::function<void()>>> cesty = {
      {"a window's card, through the splash and its timer", [id] { hx::session::vstupyOken().kartaPacienta(id); }},
      {"the search", [d, id] { d->PacientVyhledan(TRec_Kartoteka{.id = id}, true); }},
      {"the waiting room", [d, &cekajici] { d->PacientZCekarnyVybran(cekajici); }},
  };
  for (const auto &[cesta, otevri] : cesty) {
    // The patient left by the previous way is closed first, otherwise PacientOtevren would already
    // be true and the wait below would prove nothing. On the first pass no patient is open and the
    // close must succeed too.
    ASSERT_TRUE(d->UzavreniKarty()) << cesta;
    // Reset after the close and right before the opening, so neither the reads of the close nor
    // those of the previous way enter the count.
    hodnota(QStringLiteral("select pg_stat_statements_reset()"));
    otevri();
    // The card opens through a timer and needs the polling; a way that opens the patient at once
    // passes on the first look.
    QTRY_VERIFY(d->PacientOtevren);
    EXPECT_EQ(d->Akt_Rec_Kartoteka.prijmeni, QStringLiteral("Jedličková")) << cesta;
    EXPECT_EQ(cteniRadku(), 1) << cesta;
  }
}

// Loses the connection in the middle of an opening. The failed attempt must leave no half-open
// patient and report once, and a plain second attempt must work without the desk being built
// again.
TEST_F(OknoDesky, ACutUnderTheOpeningsReadsNamesTheOpenAndTheNextOpenRunsOnTheConnectionOpenedAgain) {
  const qint32 id = pacientSKartou(QStringLiteral("Přerušená"), QStringLiteral("Anna"), "855101");
  THX_F_DESK01 *d = desk();
  // The card's read ends the desk's session on the server, behind the patient's row and before the bookings and the
  // notes mark that went with them.
  ddl(QStringLiteral("alter table KartotekaEvidence rename to KartotekaEvidencePuvodni"));
  // Creating the view runs nothing. The function is called when rows are filtered in a read, so
  // the card stored by pacientSKartou is what sets it off, and it ends the session that does the
  // reading.
  ddl(QStringLiteral("create view KartotekaEvidence as select * from KartotekaEvidencePuvodni where "
                     "pg_terminate_backend(pg_backend_pid())"));
  // The view has to go before the table can take its name back.
  const auto obnov = [] {
    ddl(QStringLiteral("drop view KartotekaEvidence"));
    ddl(QStringLiteral("alter table KartotekaEvidencePuvodni rename to KartotekaEvidence"));
  };
  // Puts the table back even when a fatal check below leaves the test early; otherwise later tests
  // would read their cards through the view.
  auto hlidac = qScopeGuard(obnov);
  odpovedi.zpravy.clear();
  d->PacientVyhledan(TRec_Kartoteka{.id = id}, false);
  EXPECT_FALSE(d->PacientOtevren);
  // Exactly one message is expected although several reads belong to an opening. The check is
  // fatal because first() must not be called on an empty list.
  ASSERT_EQ(texty().size(), 1);
  EXPECT_TRUE(texty().first().startsWith(QStringLiteral(
      "Při pokusu o otevření karty pacienta došlo k chybě!\nSpojení s databázovým serverem bylo přerušeno.")))
      << texty().first().toStdString();
  // The table is restored by hand here, as the second opening needs it before the scope ends.
  obnov();
  // Without the dismissal the guard would run the same statements again at the end and try to drop
  // a view that is gone.
  hlidac.dismiss();
  odpovedi.zpravy.clear();
  d->PacientVyhledan(TRec_Kartoteka{.id = id}, false);
  EXPECT_TRUE(d->PacientOtevren);
  EXPECT_EQ(d->Akt_Rec_KartotekaEvidence.kontakt, "karta PRAK");
  EXPECT_TRUE(texty().isEmpty()) << texty().join(QLatin1Char('|')).toStdString();
}

// Pages reach the desk through this interface, so it must be found from the desk, refused
// elsewhere, and signal each change of the patient. The list of ids grows by one per signal, which
// makes a surplus signal as visible as a missing one.
TEST_F(OknoDesky, ThePagesFindTheDesksInterfaceOnTheDeskAloneAndItTellsThemOfEachOpenAndClose) {
  const qint32 id = pacientSKartou(QStringLiteral("Dvořák"), QStringLiteral("Jan"), "710405");
  THX_F_DESK01 *d = desk();
  hx::desk::TRozhraniDesky *r = hx::desk::RozhraniDesky(d);
  ASSERT_TRUE(r);
  EXPECT_EQ(r, hx::desk::RozhraniOtevreneDesky());
  // An unrelated widget and a null pointer both give null, so a page placed outside a desk can ask
  // without a check of its own.
  QWidget jineOkno;
  EXPECT_EQ(hx::desk::RozhraniDesky(&jineOkno), nullptr);
  EXPECT_EQ(hx::desk::RozhraniDesky(nullptr), nullptr);
  QList<qint32> zmeny;
  // The ids are collected from the signal's argument, not read back from the interface, so the
  // close shows up as 0.
  QObject::connect(r, &hx::desk::TRozhraniDesky::PacientZmenen, r, [&zmeny](const TRec_Kartoteka &p) { zmeny << p.id; });

  d->KartaPacienta(TRec_Kartoteka{.id = id});
  // KartaPacienta opens the patient later, from the event loop, so the signal is waited for.
  QTRY_COMPARE(zmeny, QList<qint32>{id});
  EXPECT_TRUE(r->PacientOtevren());
  EXPECT_EQ(r->Pacient().prijmeni, QStringLiteral("Dvořák"));
  EXPECT_EQ(r->KartaPacienta().kontakt, "karta PRAK");

  // A re-read tells them only when the row changed.
  d->GetAkt_Rec_Kartoteka_Refresh();
  // The row is the same as before, so the list still holds one id.
  EXPECT_EQ(zmeny, QList<qint32>{id});
  // Written straight to the database behind the desk's back; the desk learns of it through the
  // refresh that follows.
  sql(QStringLiteral("update Kartoteka set jmeno = 'Josef' where id = ?"), {id});
  d->GetAkt_Rec_Kartoteka_Refresh();
  EXPECT_EQ(zmeny, (QList<qint32>{id, id}));
  EXPECT_EQ(r->Pacient().jmeno, QStringLiteral("Josef"));
  // The name goes back to Jan, so the row differs once more from the Josef the desk holds, and the
  // re-read has a change to signal.
  sql(QStringLiteral("update Kartoteka set jmeno = 'Jan' where id = ?"), {id});
  d->AktualizacePacienta(TRec_Kartoteka{.id = id});
  EXPECT_EQ(zmeny, (QList<qint32>{id, id, id})) << "the identity dialog's re-read";
  EXPECT_EQ(r->Pacient().jmeno, QStringLiteral("Jan"));

  ASSERT_TRUE(d->UzavreniKarty());
  // Three signals for the opening and the two changes, and a fourth with id 0 for the close.
  EXPECT_EQ(zmeny, (QList<qint32>{id, id, id, 0}));
  EXPECT_FALSE(r->PacientOtevren());
  EXPECT_EQ(r->Pacient().id, 0);
  EXPECT_TRUE(r->KartaPacienta().kontakt.isEmpty());
}

// The tab bar moves its index before the page can object, so the desk has to move the selection
// back and leave the old page showing.
TEST_F(OknoDesky, ARefusedDeactivationKeepsTheOldPageSelectedAndShown) {
  THX_F_DESK01 *d = desk();
  ZkusebniStrana *nalezy = strana(d, "Zprávy, nálezy");
  nalezy->odmitnoutOdchod = true;
  d->TB_Karta->setCurrentIndex(zalozka(d, "Anamnéza"));
  EXPECT_EQ(d->VybranaStrana(), "Zprávy, nálezy");
  EXPECT_FALSE(nalezy->isHidden()) << "the desk is not left blank";
  EXPECT_TRUE(strana(d, "Anamnéza")->isHidden());
  // The refused switch must stop before the new page is activated, not activate it and then undo
  // it.
  EXPECT_TRUE(udalosti("Anamnéza").isEmpty());
}

// A hidden tab must not make the close skip its page, as the typed work there would be lost
// without a question.
TEST_F(OknoDesky, ATabTheUserHidHoldingTypedWorkIsAskedOnCloseAndShownForTheQuestion) {
  const qint32 id = pacientSKartou(QStringLiteral("Malá"), QStringLiteral("Eva"), "855612");
  THX_F_DESK01 *d = desk();
  // Another page is selected first, so the tab hidden next is not the current one.
  d->TB_Karta->setCurrentIndex(zalozka(d, "Anamnéza"));
  d->TB_Karta->setTabVisible(zalozka(d, "Zprávy, nálezy"), false);
  d->PacientVyhledan(TRec_Kartoteka{.id = id}, true);
  ASSERT_TRUE(d->PacientOtevren);
  strana(d, "Zprávy, nálezy")->rozepsano = true;
  odpovedi.odpovedi = {QMessageBox::No};
  EXPECT_FALSE(d->UzavreniKarty());
  EXPECT_TRUE(d->PacientOtevren);
  EXPECT_TRUE(d->TB_Karta->isTabVisible(zalozka(d, "Zprávy, nálezy")));
  EXPECT_TRUE(strana(d, "Zprávy, nálezy")->rozepsano);
}

// Opening the search must not close the patient beforehand; he is given up just when another one
// is chosen.
TEST_F(OknoDesky, CancellingTheSearchLeavesTheOpenPatientOpen) {
  const qint32 id = pacientSKartou(QStringLiteral("Horák"), QStringLiteral("Karel"), "690720");
  THX_F_DESK01 *d = desk();
  d->PacientVyhledan(TRec_Kartoteka{.id = id}, true);
  ASSERT_TRUE(d->PacientOtevren);
  // Any row count above zero will do here, since nothing is typed and the test is about where the
  // list stands when it opens.
  vModalnimOkne<THX_F_DESK02>(casovace.get(), HX_F_DESK02, [](THX_F_DESK02 *o) { return o->PocetRadku() > 0; },
                              [id](THX_F_DESK02 *o) {
                                EXPECT_EQ(o->AktualniPacient().id, id) << "the search stands on the open patient";
                                o->Act_Kartoteka_Zavrit->trigger();
                              });
  d->Act_DeskVyhledani->trigger();
  EXPECT_TRUE(d->PacientOtevren);
  EXPECT_EQ(d->Akt_Rec_Kartoteka.id, id);
}

// Two things could ask here, the check for reported procedures and the page with typed work. The
// check must come first, so that a No to it leaves the pages untouched.
TEST_F(OknoDesky, TheClosingChecksAskBeforeAnyPageDropsItsWork) {
  const qint32 id = pacientSKartou(QStringLiteral("Černá"), QStringLiteral("Jana"), "905101");
  // Turns on the check for procedures. The patient has none today, so the close has something to
  // ask about.
  dm->Rec_Param_DokPoj.KontrolovatExistenciVykonu = true;
  THX_F_DESK01 *d = desk();
  d->PacientVyhledan(TRec_Kartoteka{.id = id}, true);
  strana(d, "Zprávy, nálezy")->rozepsano = true;
  ZkusebniStrana::udalosti().clear();
  odpovedi.odpovedi = {QMessageBox::No};
  EXPECT_FALSE(d->UzavreniKarty());
  ASSERT_FALSE(odpovedi.zpravy.empty());
  EXPECT_EQ(odpovedi.zpravy.back().titulek, "Kontrola před uzavřením karty pacienta");
  EXPECT_EQ(odpovedi.zpravy.back().text, "K dnešnímu dni nebyl nalezen žádný výkon vykázaný pojišťovně.\n\n"
                                         "Pokračovat uzavřením karty pacienta?");
  // The order is proved by the log: a page that had been asked to close would have left an entry.
  EXPECT_TRUE(udalosti("uzavreni").isEmpty()) << "no page was asked";
  EXPECT_TRUE(strana(d, "Zprávy, nálezy")->rozepsano);
  EXPECT_TRUE(d->PacientOtevren);
}

// The window is created directly, so that the result of ShowDesk can be checked. The workplace is
// cleared before that, and the refusal comes back as false together with a message.
TEST_F(OknoDesky, WithoutAWorkplaceTheDeskRefuses) {
  dm->Rec_Akt_Pracoviste.kod.clear();
  Vytvor_HX_F_DESK01();
  ASSERT_NE(HX_F_DESK01, nullptr);
  EXPECT_FALSE(HX_F_DESK01->ShowDesk());
  ASSERT_FALSE(odpovedi.zpravy.empty());
  EXPECT_EQ(odpovedi.zpravy.back().titulek, "Karta pacienta");
  EXPECT_TRUE(odpovedi.zpravy.back().text.startsWith("Není zvoleno žádné pracoviště!"));
}

// Pages without an implementation keep their tab, visible but disabled. The menu shows the submenu
// of the selected page and drops the one before it.
TEST_F(OknoDesky, PagesNotBuiltAreDisabledTabsAndOnlyTheSelectedPagesSubmenuShows) {
  THX_F_DESK01 *d = desk();
  ASSERT_EQ(d->TB_Karta->count(), 13);
  EXPECT_TRUE(d->TB_Karta->isTabEnabled(zalozka(d, "Anamnéza")));
  EXPECT_FALSE(d->TB_Karta->isTabEnabled(zalozka(d, "Recepty")));
  EXPECT_TRUE(d->TB_Karta->isTabVisible(zalozka(d, "Recepty")));
  // The number stored with a tab is the page's own and not its position: thirteen tabs have
  // positions 0 to 12, so 13 could not be an index.
  EXPECT_EQ(d->TB_Karta->tabData(zalozka(d, "Neschopenky")).toInt(), 13);
  // Looks at the submenus whose object name marks them as belonging to a page. The test for a menu
  // comes first because a plain action has none, and reading its name would go through a null
  // pointer.
  const auto viditelne = [d] {
    QStringList out;
    for (QAction *a : d->MI_Karta->actions())
      if (a->menu() && a->isVisible() && a->menu()->objectName().startsWith("MI_HX_FR_"))
        out << a->text();
    return out;
  };
  EXPECT_EQ(viditelne(), QStringList{"&Zprávy, nálezy"});
  d->TB_Karta->setCurrentIndex(zalozka(d, "Anamnéza"));
  EXPECT_EQ(viditelne(), QStringList{"Ana&mnéza"});
  // Selecting by name must respect the disabled state just as a click does, so the selection stays
  // where it was.
  d->ZobrazeniStrany(QStringLiteral("Účty, cenové plány"));
  EXPECT_EQ(d->VybranaStrana(), "Anamnéza") << "a disabled tab cannot be selected";
}

// The same close runs twice, first with the mark written and then with the database refusing it. A
// failed mark is reported but must not hold the patient open.
TEST_F(OknoDesky, ClosingMarksTheInsuranceCheckAndReportsWhenTheMarkFails) {
  const qint32 id = pacientSKartou(QStringLiteral("Bílý"), QStringLiteral("Ota"), "620505");
  sql(QStringLiteral("insert into PojDoklady (id, pacId, pracoviste, rok, dokl, davka) values (gen_random_uuid(), ?, "
                     "'PRAK', 2026, 1, 0)"),
      {id});
  THX_F_DESK01 *d = desk();
  d->PacientVyhledan(TRec_Kartoteka{.id = id}, true);
  EXPECT_TRUE(d->UzavreniKarty());
  EXPECT_EQ(pocet(QStringLiteral("select coalesce(kontrolaPoj, 0) from Kartoteka where id = ?"), {id}), 1);

  // The mark is reset before the trigger exists, because the trigger would refuse this update too.
  sql(QStringLiteral("update Kartoteka set kontrolaPoj = 0 where id = ?"), {id});
  ddl(QStringLiteral("create function odmitni_kontrolu() returns trigger language plpgsql as $$ begin raise exception "
                     "'kontrola odmítnuta'; end $$"));
  // The trigger fires just for updates that name kontrolaPoj, so other writes to the patient
  // during the opening and the close go through.
  ddl(QStringLiteral("create trigger odmitni_kontrolu before update of kontrolaPoj on Kartoteka for each row execute "
                     "function odmitni_kontrolu()"));
  d->PacientVyhledan(TRec_Kartoteka{.id = id}, true);
  EXPECT_TRUE(d->UzavreniKarty()) << "the close goes on";
  // Dropped before the checks, so a failed one cannot leave later tests with the trigger. The
  // trigger goes first because it depends on the function.
  ddl(QStringLiteral("drop trigger odmitni_kontrolu on Kartoteka"));
  ddl(QStringLiteral("drop function odmitni_kontrolu()"));
  ASSERT_FALSE(odpovedi.zpravy.empty());
  EXPECT_EQ(odpovedi.zpravy.back().titulek, "Označení kontroly pojištění");
  EXPECT_TRUE(odpovedi.zpravy.back().text.contains("kontrola odmítnuta"));
}

// One Yes must record the departure in all the patient's open rows of the day, with the same time
// in each.
TEST_F(OknoDesky, TheDepartureQuestionClosesEveryOpenWaitingRowOfTheDayWithOneTime) {
  sql(QStringLiteral("insert into CisCekarny (kod, naz, hlidatOdchod) values ('C1', 'Čekárna 1', 1)"));
  const qint32 id = pacientSKartou(QStringLiteral("Veselá"), QStringLiteral("Iva"), "885720");
  // Two arrivals, one minute and two minutes ago, so that closing just the latest row would show.
  for (int i = 0; i < 2; ++i)
    sql(QStringLiteral("insert into Cekarna (id, cekarna, pacId, prichod) values (gen_random_uuid(), 'C1', ?, "
                       "localtimestamp - interval '1 minute' * ?)"),
        {id, i + 1});
  THX_F_DESK01 *d = desk();
  d->PacientVyhledan(TRec_Kartoteka{.id = id}, true);
  odpovedi.odpovedi = {QMessageBox::Yes};
  ASSERT_TRUE(d->UzavreniKarty());
  EXPECT_EQ(odpovedi.zpravy.back().text, "Odchází pacient Iva Veselá ošetřen?\n\nPřejete si zaznamenat datum a čas odchodu?");
  // One distinct time alone would also pass if a single row had been closed; together with the
  // zero open rows below it proves that both rows got the same time.
  EXPECT_EQ(pocet(QStringLiteral("select count(distinct odchod) from Cekarna where pacId = ? and odchod is not null"), {id}), 1);
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from Cekarna where pacId = ? and odchod is null"), {id}), 0);
  // The waiting room that watches departures is removed, so that closes in other tests do not ask
  // this question.
  sql(QStringLiteral("delete from CisCekarny"));
}

// The notes window lives beside the desk and stays open across patients. Closing the patient saves
// a changed note without asking, while closing the window itself asks, and saving an empty text
// removes the row.
TEST_F(OknoDesky, TheNotesWindowFollowsThePatientSavesOnCloseAndAsksWhenItselfClosesWithAChange) {
  const qint32 id = pacientSKartou(QStringLiteral("Král"), QStringLiteral("Jiří"), "571010");
  THX_F_DESK01 *d = desk();
  d->PacientVyhledan(TRec_Kartoteka{.id = id}, true);
  // No note is stored yet, so both the flag and the icon of the action must be empty.
  EXPECT_FALSE(d->ZnackaPoznamek);
  EXPECT_TRUE(d->Act_DeskPoznamky->icon().isNull());
  d->Act_DeskPoznamky->trigger();
  ASSERT_NE(HX_F_DESK01G, nullptr);
  EXPECT_TRUE(HX_F_DESK01G->E_Poznamka->isEnabled());
  HX_F_DESK01G->E_Poznamka->setPlainText(QStringLiteral("alergie na penicilin"));
  EXPECT_TRUE(HX_F_DESK01G->Act_Poznamky_Ulozeni->isEnabled());
  ASSERT_TRUE(d->UzavreniKarty()) << "the changed note is saved with the close";
  EXPECT_EQ(hodnota(QStringLiteral("select poznamka from Poznamky where pacId = ? and pracoviste = 'PRAK'"), {id}).toString(),
            "alergie na penicilin");
  // The window stays, but without a patient there is nobody to write the note for, so the field is
  // locked.
  EXPECT_FALSE(HX_F_DESK01G->E_Poznamka->isEnabled());

  d->PacientVyhledan(TRec_Kartoteka{.id = id}, true);
  EXPECT_TRUE(d->ZnackaPoznamek);
  EXPECT_FALSE(d->Act_DeskPoznamky->icon().isNull()) << "the mark on the notes' action";
  EXPECT_EQ(HX_F_DESK01G->E_Poznamka->toPlainText(), "alergie na penicilin");
  HX_F_DESK01G->E_Poznamka->setPlainText(QStringLiteral("změněno"));
  // The action is triggered again over unsaved text: it must bring the window forward and not load
  // the stored note over it.
  d->Act_DeskPoznamky->trigger();
  EXPECT_EQ(HX_F_DESK01G->E_Poznamka->toPlainText(), "změněno") << "showing the open window again keeps what was typed";
  // Cancel must leave both the window and the typed text, which the next steps go on to use.
  odpovedi.odpovedi = {QMessageBox::Cancel};
  EXPECT_FALSE(HX_F_DESK01G->Zavri()) << "closing the window with a change asks first";
  EXPECT_EQ(odpovedi.zpravy.back().titulek, "Uzavření poznámek");
  HX_F_DESK01G->E_Poznamka->clear();
  HX_F_DESK01G->Act_Poznamky_Ulozeni->trigger();
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from Poznamky where pacId = ?"), {id}), 0) << "an empty note deletes the row";
}

} // namespace

namespace {

using namespace hx::desk::testing;

class ZmenaPracovisteDesky : public DeskSuite {};

// The change runs in two calls with the new code set between them: Priprava_ZmenaPracoviste closes
// the patient and can be refused, ZmenaPracoviste opens him again under the new workplace. The
// second returns true when it had to ask about a missing card.
TEST_F(ZmenaPracovisteDesky, APageVetoKeepsTheWorkplaceAndACardMissingThereIsAskedForEvenAfterASearchThatSkippedIt) {
  const qint32 id = pacientSKartou(QStringLiteral("Veselá"), QStringLiteral("Jana"), "865430");
  THX_F_DESK01 *d = desk();
  ASSERT_NE(d, nullptr);
  d->PacientVyhledan(TRec_Kartoteka{.id = id}, false);
  ASSERT_TRUE(d->PacientOtevren);
  ZkusebniStrana *nalezy = strana(d, "Zprávy, nálezy");
  nalezy->rozepsano = true;
  odpovedi.odpovedi = {QMessageBox::No};
  EXPECT_FALSE(d->Priprava_ZmenaPracoviste()) << "the page keeps its typed work, so the workplace stays";
  EXPECT_TRUE(d->PacientOtevren);

  nalezy->rozepsano = false;
  ASSERT_TRUE(d->Priprava_ZmenaPracoviste());
  EXPECT_FALSE(d->PacientOtevren);
  // Unlike an ordinary close, which sets the id to 0, the preparation keeps it, because the second
  // call needs it to open the same patient.
  EXPECT_EQ(d->Akt_Rec_Kartoteka.id, id) << "the patient waits for the new workplace";
  // The code has to change after the preparation and before the second call, which looks for the
  // card of the current workplace. This patient's card belongs to PRAK, so none is found here.
  dm->Rec_Akt_Pracoviste.kod = QStringLiteral("DRUHE");
  odpovedi.zpravy.clear();
  odpovedi.odpovedi = {QMessageBox::No};
  EXPECT_TRUE(d->ZmenaPracoviste()) << "the desk asked and keeps the focus";
  EXPECT_TRUE(d->PacientOtevren);
  EXPECT_EQ(d->Akt_Rec_KartotekaEvidence.id, 0);
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy.front().text,
            "Vybraný pacient nemá založenou kartu.\n\nPřejete si upravit identifikační údaje pacienta?");

  // Going back to the workplace that has the card shows the other outcome: no question, a false
  // result, and the card loaded again.
  dm->Rec_Akt_Pracoviste.kod = QStringLiteral("PRAK");
  ASSERT_TRUE(d->Priprava_ZmenaPracoviste());
  odpovedi.zpravy.clear();
  EXPECT_FALSE(d->ZmenaPracoviste()) << "with a card there nothing is asked";
  EXPECT_TRUE(odpovedi.zpravy.empty());
  EXPECT_EQ(d->Akt_Rec_KartotekaEvidence.kontakt, "karta PRAK");
}

// Replaces the shell's button setters with ones that record the lent action, then switches pages
// and compares the names. Setting a null action counts as giving a button back.
TEST_F(OknoDesky, ThePageInFrontOfADeskInTheMainWindowBorrowsTheMainToolbarsButtonsAndGivesThemBack) {
  // Declared before the guard and so destroyed after it: the setters that refer to this map are
  // gone from the shell before the map is.
  QMap<QString, QAction *> pujceno;
  hx::ui::SluzbyShellu &shell = hx::ui::sluzbyShellu();
  const hx::ui::SluzbyShellu puvodni = shell;
  const auto obnov = qScopeGuard([&] { shell = puvodni; });
  shell.nastavButtonChangeItem = [&](QAction *a) { pujceno["zmena"] = a; };
  shell.nastavButtonNewItem = [&](QAction *a) { pujceno["nova"] = a; };
  shell.nastavButtonDeleteItem = [&](QAction *a) { pujceno["zruseni"] = a; };
  shell.nastavButtonNastaveniPrehledu = [&](QAction *a) { pujceno["prehled"] = a; };
  shell.nastavButtonNastaveniFiltru = [&](QAction *a) { pujceno["filtr"] = a; };
  // Gives the names in a fixed order of correct, new, delete, list settings and filter. A button
  // that is not lent gives an empty string, so positions stay comparable.
  const auto jmena = [&pujceno] {
    QStringList out;
    for (const char *k : {"zmena", "nova", "zruseni", "prehled", "filtr"})
      out << (pujceno.value(k) ? pujceno.value(k)->objectName() : QString());
    return out;
  };
  const qint32 id = pacientSKartou(QStringLiteral("Půjčková"), QStringLiteral("Alena"), "855512");

  // A page hosted by no desk window has no toolbar to borrow.
  const bool otevren = true;
  for (TStranaDesky *s : std::initializer_list<TStranaDesky *>{stranaPacienta<THX_F_DESK15>(id, otevren, {900, 600}),
                                                               stranaPacienta<THX_F_DESK18>(id, otevren, {900, 600})}) {
    s->FrameDestroy();
    delete s;
  }
  // The map must have no entries at all, not even null ones: such a page does not call the
  // setters, not even when it is destroyed.
  EXPECT_TRUE(pujceno.isEmpty());

  QMdiArea plocha;
  plocha.resize(1300, 700);
  plocha.show();
  // The area is supplied before the desk is created, since that is when the window is placed
  // inside it; the check below confirms it was.
  shell.mdiArea = [&plocha] { return &plocha; };
  THX_F_DESK01 *d = desk();
  ASSERT_TRUE(d->JeMDIChild());
  d->PacientVyhledan(TRec_Kartoteka{.id = id}, false);
  d->TB_Karta->setCurrentIndex(zalozka(d, "Statistika"));
  EXPECT_EQ(jmena(), (QStringList{"Act_Statistika_Oprava", "Act_Statistika_Novy", "Act_Statistika_Zrus",
                                  "Act_Statistika_Nastaveni", "Act_Statistika_Filtr"}));
  d->TB_Karta->setCurrentIndex(zalozka(d, "Dispenzarizace"));
  EXPECT_EQ(jmena(), (QStringList{"Act_Dispenzarizace_Oprava", "Act_Dispenzarizace_Novy", "Act_Dispenzarizace_Zrus",
                                  "Act_Dispenzarizace_Nastaveni", "Act_Dispenzarizace_Filtr"}));
  // A lent button runs the page's operation.
  pujceno.value("nova")->trigger();
  auto *dispenzarizace = d->Strana("Dispenzarizace");
  ASSERT_NE(dispenzarizace, nullptr);
  // The new record disables the page's own action, which shows that the lent button and the page
  // share one operation.
  EXPECT_FALSE(dispenzarizace->findChild<QAction *>("Act_Dispenzarizace_Novy")->isEnabled()) << "a new record is edited";
  ASSERT_TRUE(dispenzarizace->findChild<QAction *>("Act_Dispenzarizace_Zpet")->isEnabled());
  // The edit is ended before the next switch, so that the page has no open work to object with.
  dispenzarizace->findChild<QAction *>("Act_Dispenzarizace_Zpet")->trigger();
  d->TB_Karta->setCurrentIndex(zalozka(d, "Anamnéza"));
  // A list of five empty strings, one for each button.
  EXPECT_EQ(jmena(), QStringList(5)) << "a page that lends nothing leaves every button taken back";
  d->TB_Karta->setCurrentIndex(zalozka(d, "Statistika"));
  EXPECT_EQ(jmena().value(1), "Act_Statistika_Novy");
  // Closed while the area and the recording setters still exist, since the page in front gives its
  // buttons back through them.
  d->close();
}

} // namespace
