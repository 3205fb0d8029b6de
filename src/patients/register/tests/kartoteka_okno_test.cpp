// The patient register, its filter dialog and the history windows driven by their control names: patients created,
// corrected, archived, restored and deleted, the type-ahead search with completion, the stored options, the rights
// on addresses, and the histories with their checks and lock.
#include "patients/register/HX_F_HISPOJ01.h"
#include "patients/register/HX_F_HISREG01.h"
#include "patients/register/HX_U_REG01.h"
#include "patients/register/HX_U_REG02.h"
#include "patients/register/HX_U_REG03.h"
#include "patients/register/okna_registru.h"

#include "registr_fixture.h"

#include "core/data/parametry_formularu.h"

#include "ui/infra/VkDBGrid.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/radiogroup.h"

#include "ui/infra/sluzby.h"

#include "ui/infra/tests/ui_fixture.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace {

using hx::registr::testing::den;
using hx::registr::testing::rc;
using hx::registr::testing::vModalnimOkne;

// The open end of a period; the history tests below read it back as 31.12.9999.
const TDateTime Konec = TDateTime::openEnd();

// Finds a control by its object name at any depth under the window. A gtest ASSERT cannot stand in
// a function that returns a value, so a missing name is reported with EXPECT, which prints the
// name before the caller uses the pointer. A renamed control in the window therefore shows up here
// first.
template <class T> T *pole(QObject *okno, const char *nazev) {
  T *w = okno->findChild<T *>(QString::fromLatin1(nazev));
  EXPECT_NE(w, nullptr) << nazev;
  return w;
}
QLineEdit *edit(QObject *o, const char *nazev) { return pole<QLineEdit>(o, nazev); }
// Triggering runs the action's slots before it returns. An action that opens a modal window comes
// back only once that window has closed, so whatever is to drive the window has to be prepared
// beforehand. A disabled action does nothing.
void spust(QObject *o, const char *akce) { pole<QAction>(o, akce)->trigger(); }

// Fixture for the windows of the register. The windows are reached through global pointers such as
// HX_F_REG01, so a test first opens the register with kartoteka() and then works on that one
// instance; modal windows are driven by steps armed ahead of the action that opens them.
class OknaKartoteky : public hx::registr::testing::RegistrSuite {
protected:
  // The register window is freed before the base fixture's own teardown runs.
  void TearDown() override {
    Uvolni_HX_F_REG01();
    RegistrSuite::TearDown();
  }
  // Creates the global register window and loads its list. The pointer returned is the global
  // itself: the caller does not own it, and it is valid only until Uvolni_HX_F_REG01() or the
  // teardown. After releasing the window a test may call this again to get a new one.
  THX_F_REG01 *kartoteka() {
    Vytvor_HX_F_REG01();
    hx::ui::testing::hlidejModelyOkna(HX_F_REG01);
    HX_F_REG01->ZobrazKartoteku();
    // With HX_SNIMEK_OKEN set to a non-empty text the window gets a fixed size of 1366 by 768;
    // otherwise it keeps the size it opened with.
    if (!qEnvironmentVariableIsEmpty("HX_SNIMEK_OKEN"))
      HX_F_REG01->window()->resize(1366, 768);
    return HX_F_REG01;
  }
  // Surnames are read from column 2 of the grid's own model, row by row, so a comparison checks
  // the order shown as well as the content.
  static QStringList prijmeni(THX_F_REG01 *k) {
    QStringList out;
    const QAbstractItemModel *m = k->G_Kartoteka->model();
    for (int r = 0; r < m->rowCount(); ++r)
      out << m->index(r, 2).data().toString();
    return out;
  }
  static void naRadek(THX_F_REG01 *k, const QString &prijmeni) {
    const QAbstractItemModel *m = k->G_Kartoteka->model();
    for (int r = 0; r < m->rowCount(); ++r)
      if (m->index(r, 2).data().toString() == prijmeni)
        k->G_Kartoteka->setCurrentIndex(m->index(r, 2));
  }
  /// The detail that an action opens, driven by `krok` once it has loaded.
  void vDetailu(std::function<void(THX_F_REG03 *)> krok) {
    // Call this before the action that opens the detail. The step waits until JeNacteno() holds,
    // since a text set earlier could be overwritten by the load. It has to end by closing the
    // window, or the action never returns to the test.
    vModalnimOkne<THX_F_REG03>(casovace.get(), HX_F_REG03, [](THX_F_REG03 *o) { return o->JeNacteno(); }, krok);
  }
};

// Follows one patient through his whole life, each step relying on the state the last one left:
// created, corrected, archived, restored, refused deletion because of dependent rows, and deleted
// once archived. The list must keep standing on him throughout, as the actions work on its current
// row.
TEST_F(OknaKartoteky, PatientsAreCreatedCorrectedArchivedRestoredAndDeletedThroughTheWindows) {
  pacient("Adámek", "Petr", rc("700101"));
  THX_F_REG01 *k = kartoteka();
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(prijmeni(k), QStringList{"Adámek"});
  EXPECT_EQ(k->windowTitle(), "Kartotéka pacientů (výběr)") << "the row limit is on";
  EXPECT_EQ(pole<QLabel>(k, "L_PocetZaznamu")->text(), "1 řádek");

  const QString cislo = rc("900215", 300);
  vDetailu([&](THX_F_REG03 *o) {
    edit(o, "E_Prijmeni")->setText("Veselý");
    edit(o, "E_Jmeno")->setText("Ondřej");
    edit(o, "E_RodCis")->setText(cislo);
    pole<QPushButton>(o, "B_Uloz")->click();
  });
  spust(k, "Act_Kartoteka_Novy");
  EXPECT_EQ(prijmeni(k), QStringList({"Adámek", "Veselý"}));
  EXPECT_EQ(k->AktualniPacient().prijmeni, "Veselý") << "the list stands on the new patient";
  hx::registr::testing::snimekOkna(k);
  const qint32 id = k->AktualniPacient().id;
  // No insurer was typed in the detail, so 111 was filled in by the window or its save.
  EXPECT_EQ(hodnota("select kodPoj from Kartoteka where id = ?", {id}).toString(), "111");

  vDetailu([&](THX_F_REG03 *o) {
    edit(o, "E_Titul")->setText("Ing.");
    pole<QPushButton>(o, "B_Uloz")->click();
  });
  spust(k, "Act_Kartoteka_Oprava");
  // The title is read from the current row, not from a fixed one, which also shows that the reload
  // after the save did not move the cursor off the patient.
  EXPECT_EQ(k->G_Kartoteka->model()->index(k->G_Kartoteka->currentIndex().row(), 1).data().toString(), "Ing.");

  // The answer is queued before the action, because the question is asked and answered while the
  // action runs.
  odpovedi.odpovedi = {QMessageBox::Yes};
  spust(k, "Act_Kartoteka_Zrus");
  // ASSERT rather than EXPECT: back() on an empty list would be undefined.
  ASSERT_FALSE(odpovedi.zpravy.empty());
  EXPECT_EQ(odpovedi.zpravy.back().titulek, "Přesunutí pacienta do archivu");
  EXPECT_EQ(odpovedi.zpravy.back().text, "Opravdu si přejete přesunout do archivu pacienta:\rIng. Ondřej Veselý?");
  // No is the default button, so a bare Enter does not archive anybody.
  EXPECT_EQ(odpovedi.zpravy.back().vychozi, QMessageBox::No);
  EXPECT_EQ(hodnota("select archiv from Kartoteka where id = ?", {id}).toInt(), 1);

  odpovedi.odpovedi = {QMessageBox::Yes};
  spust(k, "Act_Kartoteka_Obnova");
  EXPECT_EQ(odpovedi.zpravy.back().titulek, "Obnova pacienta z archivu");
  EXPECT_EQ(hodnota("select archiv from Kartoteka where id = ?", {id}).toInt(), 0);

  // One row in each of two tables makes the patient undeletable. The refusal is a single message
  // that names both places, and no answer is queued because nothing is asked.
  sql("insert into Dekursy (pacId) values (?)", {id});
  sql("insert into Cekarna (id, pacId) values (gen_random_uuid(), ?)", {id});
  odpovedi.zpravy.clear();
  spust(k, "Act_Kartoteka_Odstran");
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy.front().text,
            "Vybraný pacient nelze zrušit z důvodu závislosti dalších záznamů!\n\nDekursy\nČekárna");
  EXPECT_EQ(pocet("select count(*) from Kartoteka where id = ?", {id}), 1);

  sql("delete from Dekursy");
  sql("delete from Cekarna");
  // The flag is written past the window, so the list has to be loaded again with the cursor on
  // this patient. The same action that archived him before now sees an archived patient and asks
  // about deleting him.
  sql("update Kartoteka set archiv = 1 where id = ?", {id});
  k->KartotekaShow(id);
  odpovedi.zpravy.clear();
  odpovedi.odpovedi = {QMessageBox::Yes};
  spust(k, "Act_Kartoteka_Zrus");
  ASSERT_FALSE(odpovedi.zpravy.empty());
  EXPECT_EQ(odpovedi.zpravy.back().text, "Opravdu si přejete zrušit pacienta:\rIng. Ondřej Veselý?")
      << "an archived patient is deleted, not archived";
  EXPECT_EQ(pocet("select count(*) from Kartoteka where id = ?", {id}), 0);
  // His insurance rows go together with him; a row left here would belong to no patient.
  EXPECT_EQ(pocet("select count(*) from KartotekaPojisteni where pacId = ?", {id}), 0);
  EXPECT_EQ(prijmeni(k), QStringList{"Adámek"});
}

/// Keys typed at the window's cursor, as the keyboard sends them to the window that has them.
void napisDoOkna(QWidget *o, const char *text) {
  // The keys go to the top-level window's handle, so the focus decides which box receives them.
  // Sent straight to a box, they would arrive whatever had the focus, and the test would prove
  // nothing about it. The text must be plain ASCII, as one char is sent as one key.
  for (const char *c = text; *c; ++c)
    QTest::keyClick(o->window()->windowHandle(), *c);
}

/// Types into the window the moment its load is due, before the load runs: the keys a user typed right after
/// the action while the workstation was still opening the window.
class PsaniPredNactenim : public QObject {
public:
  // The timer is the parent, so the filter lives exactly as long as the timer it watches. The text
  // is not copied: the caller's buffer must last until the keys have been typed.
  PsaniPredNactenim(QTimer *nacteni, QWidget *okno, const char *text) : QObject(nacteni), m_okno(okno), m_text(text) {
    nacteni->installEventFilter(this);
  }
  // A filter sees the Timer event before the timer itself does, so the keys are typed ahead of the
  // timeout that starts the load. The event is then passed on and the load runs as usual.
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::Timer && !m_hotovo) {
      // Set before typing, so that another Timer event delivered while the keys are being handled
      // does not type the text twice.
      m_hotovo = true;
      napisDoOkna(m_okno, m_text);
    }
    return QObject::eventFilter(o, e);
  }

private:
  QWidget *m_okno;
  const char *m_text;
  bool m_hotovo = false;
};

// Runs the same entry at two moments: with the keys arriving before the load and after it. In
// both, the load must neither wipe the number nor move the focus away. The birth dates differ, so
// the second patient does not collide with the first.
TEST_F(OknaKartoteky, ABirthNumberTypedRightAfterNewPatientLandsInItsBoxAndIsStored) {
  THX_F_REG01 *k = kartoteka();
  ASSERT_NE(k, nullptr);
  const struct {
    const char *kdy, *datum;
    bool predNactenim;
  } pripady[] = {{"while the window opens", "900215", true}, {"once the window stands", "900216", false}};
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.kdy);
    const QString cislo = rc(p.datum, 300);
    const QByteArray klavesy = cislo.toLatin1();
    // Filled inside the modal window and checked after it has closed, when its controls can no
    // longer be asked.
    QString fokus, napsano, pojistenec;
    // The window is created by the action; the keys follow it at once.
    auto *hlidka = new QTimer(casovace.get());
    // A zero interval fires on every pass of the event loop, which catches the window as soon as
    // the action has created it. The timer has to run before the action starts, because the action
    // blocks.
    hlidka->setInterval(0);
    QObject::connect(hlidka, &QTimer::timeout, hlidka, [hlidka, p, klavesy] {
      if (!HX_F_REG03)
        return;
      hlidka->stop();
      // The timer is deleted later, not at once, since this code runs inside its own timeout.
      hlidka->deleteLater();
      // The filter is hung on the window's load timer, so it has to be installed before that timer
      // first fires.
      if (p.predNactenim)
        new PsaniPredNactenim(HX_F_REG03->TimerOnShow, HX_F_REG03, klavesy.constData());
    });
    hlidka->start();
    vDetailu([&](THX_F_REG03 *o) {
      // In the second case the step itself types, and it runs only after the load has finished.
      if (!p.predNactenim)
        napisDoOkna(o, klavesy.constData());
      // The focus is noted before the other boxes are filled. With nothing focused the name stays
      // empty, and the test fails instead of using a null pointer.
      fokus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
      // The box may show the number with a dash, while the number to compare with has none.
      napsano = edit(o, "E_RodCis")->text().remove('-');
      pojistenec = edit(o, "E_CisPojist")->text().remove('-');
      edit(o, "E_Prijmeni")->setText("Veselý");
      edit(o, "E_Jmeno")->setText("Ondřej");
      pole<QPushButton>(o, "B_Uloz")->click();
    });
    spust(k, "Act_Kartoteka_Novy");
    EXPECT_EQ(fokus, "E_RodCis") << "a new patient starts at his birth number";
    EXPECT_EQ(napsano, cislo);
    EXPECT_EQ(pojistenec, cislo) << "the insured number follows it";
    // The messages shown are printed on failure, because a refused save would explain itself
    // there.
    EXPECT_EQ(hodnota("select count(*) from Kartoteka where rodCis = ? and prijmeni = 'Veselý'", {cislo}).toInt(), 1)
        << texty().join(" | ").toStdString();
  }
}

// Opens the window through its catalogue entry, not through the fixture, so the registration and
// its two callbacks are what is tested.
TEST_F(OknaKartoteky, TheMainMenuOpensTheRegisterAndAWorkplaceChangeBringsTheOtherCards) {
  const qint32 id = pacient("Karetní", "Jan", rc("700101"));
  // One patient with a card at each of two workplaces. Only the note differs, so it tells whose
  // card the list has joined.
  sql("insert into KartotekaEvidence (pacId, pracoviste, poznamka) values (?, 'PRAK', 'tady'), (?, 'JINE', 'jinde')",
      {id, id});
  hx::registr::RegistrujOknaRegistru();
  hx::session::TOknoKatalogu *r = hx::session::KatalogOken::instance().najdi("HX_F_REG01");
  ASSERT_TRUE(r && r->otevri && r->zmenaPracoviste);
  r->otevri({});
  ASSERT_NE(HX_F_REG01, nullptr);
  EXPECT_TRUE(JeOtevrenyFormular("HX_F_REG01"));
  const int poznamka = 15;
  EXPECT_EQ(HX_F_REG01->G_Kartoteka->model()->index(0, poznamka).data().toString(), "tady");
  dm->Rec_Akt_Pracoviste.kod = "JINE";
  // The workplace is changed first and the callback called after it. It returns false, yet by then
  // the list shows the other card and still stands on the same patient.
  EXPECT_FALSE(r->zmenaPracoviste());
  EXPECT_EQ(HX_F_REG01->G_Kartoteka->model()->index(0, poznamka).data().toString(), "jinde");
  EXPECT_EQ(HX_F_REG01->AktualniPacient().id, id);
  // The catalogue is reached through one shared instance, so the windows' entries are taken out
  // again at the end.
  for (const char *okno : {"HX_F_REG01", "HX_F_REG02", "HX_F_REG03", "HX_F_HISPOJ01", "HX_F_HISREG01"})
    hx::session::KatalogOken::instance().vymaz(QString::fromLatin1(okno));
}

// Replaces the shell's toolbar services with recorders: each notes the action it was handed, and a
// null means that the button was given back.
TEST_F(OknaKartoteky, InFrontTheRegisterLendsTheToolbarsFiveButtonsTheFilterAmongThemAndTakesThemBack) {
  QMap<QString, QAction *> pujceno;
  hx::ui::SluzbyShellu &shell = hx::ui::sluzbyShellu();
  const hx::ui::SluzbyShellu puvodni = shell;
  // Puts the services back even when an ASSERT leaves the test early. The callbacks refer to
  // locals here; as the guard is declared after the map, it runs before the map is destroyed.
  const auto obnov = qScopeGuard([&] { shell = puvodni; });
  shell.nastavButtonNastaveniPrehledu = [&](QAction *a) { pujceno["prehled"] = a; };
  shell.nastavButtonNastaveniFiltru = [&](QAction *a) { pujceno["filtr"] = a; };
  shell.nastavButtonChangeItem = [&](QAction *a) { pujceno["zmena"] = a; };
  shell.nastavButtonNewItem = [&](QAction *a) { pujceno["nova"] = a; };
  shell.nastavButtonDeleteItem = [&](QAction *a) { pujceno["zruseni"] = a; };
  QMdiArea plocha;
  plocha.resize(1300, 700);
  plocha.show();
  // The area has to be in place before the register is opened, so that the window finds it when it
  // is created.
  shell.mdiArea = [&plocha] { return &plocha; };
  THX_F_REG01 *k = kartoteka();
  // The buttons are lent while events are processed, not within the opening call, hence the wait.
  // A key not yet in the map also reads as null, so the condition holds only after a real action
  // has arrived.
  ASSERT_TRUE(QTest::qWaitFor([&] { return pujceno.value("filtr") != nullptr; }));
  EXPECT_EQ(pujceno.value("prehled"), k->Act_Kartoteka_Nastaveni);
  EXPECT_EQ(pujceno.value("filtr"), k->Act_Kartoteka_Filtr);
  EXPECT_EQ(pujceno.value("zmena"), k->Act_Kartoteka_Oprava);
  EXPECT_EQ(pujceno.value("nova"), k->Act_Kartoteka_Novy);
  EXPECT_EQ(pujceno.value("zruseni"), k->Act_Kartoteka_Zrus);
  hx::ui::testing::snimekOkna(k);
  k->Zavri();
  // Only an explicit null can end this wait, since the map already holds the filter action.
  ASSERT_TRUE(QTest::qWaitFor([&] { return pujceno.value("filtr") == nullptr; }));
  for (const char *b : {"prehled", "zmena", "nova", "zruseni"})
    EXPECT_EQ(pujceno.value(b), nullptr) << b;
}

// Follows the type-ahead box through four searches. The waits look at the filter the window has
// taken over, not at the text in the box, because the search starts only after a pause in typing.
TEST_F(OknaKartoteky, TypingSearchesOnceItPausesAndCompletesOnlyAfterASearchCharacter) {
  // A full fixed number, so that both the prefix 7501 and the completed text are known.
  pacient("Novák", "Jan", "7501011234");
  pacient("Nováková", "Eva", rc("755101"));
  pacient("Dvořák", "Petr", rc("800101"));
  THX_F_REG01 *k = kartoteka();
  TVkEdit *e = pole<TVkEdit>(k, "E_Vyber");
  e->setFocus();
  QTest::keyClicks(e, "nov");
  ASSERT_TRUE(QTest::qWaitFor([&] { return k->FiltrPriJm == "nov"; }));
  EXPECT_EQ(prijmeni(k), QStringList({"Novák", "Nováková"}));
  EXPECT_EQ(e->text(), "Novák Jan");
  // Three letters were typed, so the completion keeps "Nov" and selects the remaining "ák Jan".
  // The next key typed replaces the selection.
  EXPECT_EQ(e->selectedText(), "ák Jan");
  EXPECT_EQ(k->windowTitle(), "Kartotéka pacientů (výběr)");

  // The completion gave the typed letters the stored letter case; Backspace takes the completed rest away.
  QTest::keyClick(e, Qt::Key_Backspace);
  // The filter goes from "nov" to "Nov". The changed letter case is what lets this wait tell the
  // new search from the previous one.
  ASSERT_TRUE(QTest::qWaitFor([&] { return k->FiltrPriJm == "Nov"; }));
  EXPECT_EQ(e->text(), "Nov") << "deleting never completes";

  e->clear();
  QTest::keyClicks(e, "7501");
  // Digits switch the search to birth numbers. Only the beginning is compared, since the filter
  // may already hold the completed number.
  ASSERT_TRUE(QTest::qWaitFor([&] { return k->TypFiltr == hx::registr::TypFiltrRC && k->FiltrRC.startsWith("7501"); }));
  EXPECT_EQ(prijmeni(k), QStringList{"Novák"});
  EXPECT_EQ(e->text(), "7501011234");

  // A typed underscore stands for any one letter.
  e->clear();
  QTest::keyClicks(e, "d_o");
  // Both the kind of search and its text are awaited, as letters have to switch it back from birth
  // numbers. "d_o" finds "Dvo" in Dvořák.
  ASSERT_TRUE(QTest::qWaitFor([&] { return k->TypFiltr == hx::registr::TypFiltrPriJm && k->FiltrPriJm == "d_o"; }));
  EXPECT_EQ(prijmeni(k), QStringList{"Dvořák"});
}

TEST_F(OknaKartoteky, TheSortAndTheSearchOptionsAreKeptPerUserEachOnItsOwn) {
  // The two orders disagree on purpose: Bílá precedes Černá by name, but 755101 precedes 855305 by
  // number.
  pacient("Bílá", "Jana", rc("855305"));
  pacient("Černá", "Eva", rc("755101"));
  THX_F_REG01 *k = kartoteka();
  EXPECT_TRUE(pole<QAction>(k, "Act_Kartoteka_TriPriJm")->isChecked()) << "no stored order: by name";
  EXPECT_EQ(prijmeni(k), QStringList({"Bílá", "Černá"}));
  spust(k, "Act_Kartoteka_TriRC");
  EXPECT_EQ(prijmeni(k), QStringList({"Černá", "Bílá"}));
  spust(k, "Act_Kartoteka_HledatDleOsLekare");
  // The window is released and the pending events processed, so the next window can know the
  // choices only from storage.
  Uvolni_HX_F_REG01();
  zpracuj();

  // Stores a value that is no valid switch for the phone option alone. It must fall back to off
  // without touching the doctor option or the order, which shows that each one is read separately.
  TRec_Params p{"HX_F_REG01", "hledatDleTelefonu", "nečitelné"};
  UlozParametr(p);
  k = kartoteka();
  EXPECT_TRUE(pole<QAction>(k, "Act_Kartoteka_TriRC")->isChecked());
  EXPECT_FALSE(pole<QAction>(k, "Act_Kartoteka_TriPriJm")->isChecked());
  EXPECT_TRUE(k->HledatDleOsLekare) << "an unreadable phone option leaves the doctor option alone";
  EXPECT_FALSE(k->HledatDleTelefonu);
}

// Checks the missing right in three places: the list, the search option and the detail, including
// what a save does with fields the user was not shown.
TEST_F(OknaKartoteky, WithoutTheAddressRightContactsAreEmptyAndThePhoneSearchIsOff) {
  const qint32 id = pacient("Tichá", "Hana", rc("855305"));
  sql("update Kartoteka set tUlice = 'Tajná 1', tTelefon = '603123456' where id = ?", {id});
  sql("insert into CisOpravneniSkupin (skupina, opravneni, hodnoty, actP, actA, actN, actZ) values ('SESTRA', 'REG', '*', "
      "1, 1, 1, 1)");
  sql("insert into UsersOpravneni (username, skupina) values (?, 'SESTRA')", {uzivatel()});
  // The rows are written and the checking switched on before the rights object is created anew.
  // The global pointer has to follow the new object, since the assignment destroys one held
  // before.
  dm->Rec_Akt_Uzivatel.kontrolaOpravneni = true;
  dmopr = std::make_unique<THX_F_DMOPR>();
  HX_F_DMOPR = dmopr.get();
  THX_F_REG01 *k = kartoteka();
  ASSERT_EQ(prijmeni(k), QStringList{"Tichá"});
  EXPECT_TRUE(k->G_Kartoteka->model()->index(0, 8).data().toString().isEmpty());
  EXPECT_TRUE(k->G_Kartoteka->model()->index(0, 11).data().toString().isEmpty());
  EXPECT_FALSE(pole<QAction>(k, "Act_Kartoteka_HledatDleTelefonu")->isEnabled());

  QString ulice;
  bool upravitelne = true;
  vDetailu([&](THX_F_REG03 *o) {
    ulice = edit(o, "E_TUlice")->text();
    upravitelne = edit(o, "E_TUlice")->isEnabled();
    edit(o, "E_Titul")->setText("Bc.");
    pole<QPushButton>(o, "B_Uloz")->click();
  });
  spust(k, "Act_Kartoteka_Oprava");
  EXPECT_TRUE(ulice.isEmpty());
  EXPECT_FALSE(upravitelne);
  // The street box was empty and disabled during the save. Writing it back would have wiped an
  // address the user never saw, so the save has to leave the stored one alone while it still
  // writes the title.
  EXPECT_EQ(hodnota("select tUlice from Kartoteka where id = ?", {id}).toString(), "Tajná 1") << "kept by the save";
  EXPECT_EQ(hodnota("select titul from Kartoteka where id = ?", {id}).toString(), "Bc.");
  sql("delete from UsersOpravneni");
  sql("delete from CisOpravneniSkupin where skupina = 'SESTRA'");
}

// Both actions must try the lock before they ask anything, so a user is never asked about a change
// that cannot be made.
TEST_F(OknaKartoteky, ALockedPatientIsNeitherArchivedNorDeleted) {
  const qint32 id = pacient("Zamčený", "Karel", rc("800101"));
  THX_F_REG01 *k = kartoteka();
  // A separate connection plays the other user, because a session does not conflict with its own
  // row locks.
  QSqlDatabase druha = database().open("druha_stanice");
  {
    // The transaction holds the lock to the end of this block, so both actions have to run inside
    // it.
    hx::data::Transakce t(druha);
    QSqlRecord r;
    ASSERT_TRUE(hx::data::zamkniRadek(druha, "Kartoteka", "id", id, r));
    spust(k, "Act_Kartoteka_Zrus");
    spust(k, "Act_Kartoteka_Odstran");
  }
  // One report of a locked row for each of the two actions.
  EXPECT_EQ(zamceno.size(), 2);
  EXPECT_TRUE(odpovedi.zpravy.empty()) << "no question about a row held by another user";
  EXPECT_EQ(hodnota("select archiv from Kartoteka where id = ?", {id}).toInt(), 0);
  // Qt wants no handle left on a connection when it is removed, so the local one is emptied first.
  druha = QSqlDatabase();
  QSqlDatabase::removeDatabase("druha_stanice");
}

// Drives the dialog twice: once through a refused and then a corrected period to OK, and once to a
// change that is thrown away.
TEST_F(OknaKartoteky, TheFilterDialogChecksItsPeriodAndChangesTheFilterOnlyOnOk) {
  pacient("Archivní", "Olga", rc("755101"));
  // Without a condition this touches only Olga, as Pavel is added after it.
  sql("update Kartoteka set archiv = 1");
  pacient("Současný", "Pavel", rc("800101"));
  THX_F_REG01 *k = kartoteka();
  ASSERT_EQ(prijmeni(k).size(), 2);
  vModalnimOkne<THX_F_REG02>(casovace.get(), HX_F_REG02, [](auto *) { return true; }, [&](THX_F_REG02 *d) {
    auto *registrace = pole<hx::ui::RadioGroup>(d, "RG_Registrace");
    // The second choice of registration switches off the groups for evidence and validity; going
    // back to the first makes them usable again.
    registrace->setItemIndex(1);
    EXPECT_FALSE(pole<QWidget>(d, "RG_Evidence")->isEnabled());
    EXPECT_FALSE(pole<QWidget>(d, "RG_Platnost")->isEnabled());
    registrace->setItemIndex(0);
    EXPECT_TRUE(pole<QWidget>(d, "RG_Platnost")->isEnabled());
    pole<hx::ui::RadioGroup>(d, "RG_Platnost")->setItemIndex(1);
    pole<QCheckBox>(d, "CB_OsetreniPac")->click();
    pole<QRadioButton>(d, "RB_OsetreniPacObdobi")->click();
    pole<TVkDateEdit>(d, "E_OsetreniPacObdobiOd")->setDatum(den(10, 5, 2024));
    // The end is one day before the start, 9.5. against 10.5., so OK must refuse, stay open and
    // put the cursor at the start of the period.
    pole<TVkDateEdit>(d, "E_OsetreniPacObdobiDo")->setDatum(den(9, 5, 2024));
    pole<QPushButton>(d, "B_OK")->click();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->focusWidget(), pole<QWidget>(d, "E_OsetreniPacObdobiOd"));
    // A period of one day is fine; the treatment condition is switched off again before OK.
    pole<TVkDateEdit>(d, "E_OsetreniPacObdobiDo")->setDatum(den(10, 5, 2024));
    // The second click unticks the condition, so the treatment dates do not narrow the list though
    // they are kept in the filter.
    pole<QCheckBox>(d, "CB_OsetreniPac")->click();
    pole<QPushButton>(d, "B_OK")->click();
  });
  spust(k, "Act_Kartoteka_Filtr");
  ASSERT_FALSE(odpovedi.zpravy.empty());
  EXPECT_EQ(odpovedi.zpravy.front().text, "Chybně zadané období ošetření!");
  EXPECT_EQ(k->HX_F_REG01_Filtr.Platnost, "1");
  EXPECT_EQ(k->HX_F_REG01_Filtr.OsetreniPacObdobiOd, den(10, 5, 2024)) << "also the dates of a condition switched off";
  EXPECT_EQ(prijmeni(k), QStringList{"Současný"});

  vModalnimOkne<THX_F_REG02>(casovace.get(), HX_F_REG02, [](auto *) { return true; }, [&](THX_F_REG02 *d) {
    pole<hx::ui::RadioGroup>(d, "RG_Platnost")->setItemIndex(2);
    pole<QPushButton>(d, "B_Zavrit")->click();
  });
  spust(k, "Act_Kartoteka_Filtr");
  EXPECT_EQ(k->HX_F_REG01_Filtr.Platnost, "1") << "Zavřít leaves the filter as it was";
}

// Goes through the history of one patient with a single insurance open since 2010: a refused
// overlap, a corrected end, a new row and its deletion, with the insurer in the register following
// each result.
TEST_F(OknaKartoteky, TheInsuranceHistoryRefusesOverlapsKeepsTheInsurerAndHoldsThePatient) {
  const QString cislo = rc("751224");
  const qint32 id = pacient("Pojištěný", "Jiří", cislo, "111");
  pojisteni(id, den(1, 1, 2010), Konec, cislo, "111");
  THX_F_REG01 *k = kartoteka();
  QSqlDatabase druha = database().open("druha_stanice");
  bool zamcen = false;
  vModalnimOkne<THX_F_HISPOJ01>(casovace.get(), HX_F_HISPOJ01, [](auto *) { return true; }, [&](THX_F_HISPOJ01 *h) {
    EXPECT_EQ(pole<QLabel>(h, "L_Pacient")->text(), "Jiří Pojištěný");
    spust(h, "Act_HisPoj_Novy");
    EXPECT_EQ(h->GB_Detail->title(), "Nové pojištění");
    // The new row starts in 2024 while the row from 2010 is still open, so the two overlap and the
    // save is refused.
    pole<TVkDateEdit>(h, "E_Datz")->setDatum(den(1, 1, 2024));
    edit(h, "E_KodPoj")->setText("207");
    spust(h, "Act_HisPoj_Ulozit");
    EXPECT_EQ(texty(), QStringList{"V zadaném období již pojištění existuje!"});
    EXPECT_TRUE(h->RezimUpravy) << "the user stays editing";
    spust(h, "Act_HisPoj_Zpet");
    h->G_Historie->setCurrentIndex(h->G_Historie->model()->index(0, 0));
    spust(h, "Act_HisPoj_Oprava");
    // Closing the old row on 31.12.2023 lets the new one start on 1.1.2024: neighbouring days
    // touch but do not overlap.
    pole<TVkDateEdit>(h, "E_Datu")->setDatum(den(31, 12, 2023));
    spust(h, "Act_HisPoj_Ulozit");
    spust(h, "Act_HisPoj_Novy");
    // The 207 typed into the refused row was not saved, so it must not be proposed.
    EXPECT_EQ(edit(h, "E_KodPoj")->text(), "111") << "a new row proposes the last saved insurer";
    pole<TVkDateEdit>(h, "E_Datz")->setDatum(den(1, 1, 2024));
    edit(h, "E_KodPoj")->setText("207");
    spust(h, "Act_HisPoj_Ulozit");
    EXPECT_EQ(h->Radky.size(), 2);
    // Asked from the second connection while the window is open; the lock attempt is expected to
    // throw, and the result is checked once the window has closed.
    try {
      hx::data::Transakce t(druha);
      QSqlRecord r;
      hx::data::zamkniRadek(druha, "Kartoteka", "id", id, r);
    } catch (const EHX_Databaze &e) {
      zamcen = e.jeZamceno();
    }
    spust(h, "Act_HisPoj_Zavrit");
  });
  spust(k, "Act_Kartoteka_HisPoj");
  EXPECT_TRUE(zamcen) << "the window holds the patient's row while open";
  EXPECT_EQ(radkyPojisteni(id), QStringList({"1.1.2010-31.12.2023 111 " + cislo, "1.1.2024-31.12.9999 207 " + cislo}));
  // The register carries the insurer of the open row, now 207 instead of 111.
  EXPECT_EQ(hodnota("select kodPoj from Kartoteka where id = ?", {id}).toString(), "207");
  EXPECT_EQ(hodnota("select kontrolaPoj from Kartoteka where id = ?", {id}).toInt(), 1);

  odpovedi.zpravy.clear();
  odpovedi.odpovedi = {QMessageBox::Yes};
  vModalnimOkne<THX_F_HISPOJ01>(casovace.get(), HX_F_HISPOJ01, [](auto *) { return true; }, [&](THX_F_HISPOJ01 *h) {
    // The second row is the one from 2024. With it gone, only the row closed in 2023 remains, so
    // the register is left with no insurer.
    h->G_Historie->setCurrentIndex(h->G_Historie->model()->index(1, 0));
    spust(h, "Act_HisPoj_Zrus");
    spust(h, "Act_HisPoj_Zavrit");
  });
  spust(k, "Act_Kartoteka_HisPoj");
  ASSERT_FALSE(odpovedi.zpravy.empty());
  EXPECT_EQ(odpovedi.zpravy.front().text, "Opravdu si přejete zrušit pojištění v rozmezí od 1.1.2024 do 31.12.9999?");
  EXPECT_TRUE(hodnota("select kodPoj from Kartoteka where id = ?", {id}).isNull()) << "no open row is left";
  druha = QSqlDatabase();
  QSqlDatabase::removeDatabase("druha_stanice");
}

// The window lists the registrations of the function chosen in the combo box. The patient starts
// with one for 001 and none for 014.
TEST_F(OknaKartoteky, TheRegistrationHistoryListsOneFunctionAndNeedsOne) {
  const QString cislo = rc("855305");
  const qint32 id = pacient("Registrovaná", "Lenka", cislo, "111");
  pojisteni(id, den(1, 1, 2010), Konec, cislo, "111");
  registrace(id, "001", den(1, 1, 2010), Konec, cislo, "111");
  THX_F_REG01 *k = kartoteka();
  vModalnimOkne<THX_F_HISREG01>(casovace.get(), HX_F_HISREG01, [](auto *) { return true; }, [&](THX_F_HISREG01 *h) {
    EXPECT_EQ(h->Radky.size(), 1) << "the general practitioner's";
    NastavKod_ComboBox(h->Ciselniky.CisAktRegistratori, pole<QComboBox>(h, "CB_Registratori"), "014");
    EXPECT_EQ(h->Radky.size(), 0);
    spust(h, "Act_HisReg_Novy");
    edit(h, "E_KodPoj")->setText("111");
    edit(h, "E_RegICL")->setText("87654321");
    spust(h, "Act_HisReg_Ulozit");
    // Registrations of different functions may run side by side, so the open one for 001 does not
    // block this one.
    EXPECT_EQ(h->Radky.size(), 1) << "a dentist beside the practitioner: " << texty().join(" | ").toStdString();
    spust(h, "Act_HisReg_Zavrit");
  });
  spust(k, "Act_Kartoteka_HisReg");
  // No start was entered for the new registration, so today is the date the window proposed.
  EXPECT_EQ(radkyRegistrace(id), QStringList({"001 1.1.2010-31.12.9999 111 12345678 2",
                                              "014 " + TDateTime::today().toString() + "-31.12.9999 111 87654321 0"}));

  // With no function set up the action gives a message and opens no window, which is why no step
  // is armed for it. The settings are put back below.
  sql("delete from CisNastaveni where typPar = 'REG'");
  odpovedi.zpravy.clear();
  spust(k, "Act_Kartoteka_HisReg");
  ASSERT_EQ(odpovedi.zpravy.size(), 1u);
  EXPECT_EQ(odpovedi.zpravy.front().text, "K údržbě registrací je nezbytné nastavit funkce registrátora.");
  sql("insert into CisNastaveni (ciselnik, kod, typPar, par) values ('CisPracoviste', 'PRAK', 'REG', '001'), "
      "('CisPracoviste', 'PRAK', 'REG', '014')");
}

} // namespace
