// The accounts overview and the printing of receipts: the list with its selection, order and searches, cancelling
// and invalidating with their refusals, a row held by another workstation, the detail window asking before it
// drops typed work, and a receipt issued and printed from the desk page and from the overview.
#include "economics/tests/ucty_fixture.h"

#include "economics/HX_U_DESK0A.h"
#include "economics/HX_U_UCT01.h"
#include "economics/HX_U_UCTY01.h"
#include "economics/HX_U_UCTY02.h"
#include "economics/eet_uctu.h"

#include "print/HX_U_DM_REP.h"
#include "print/HX_U_FastRep.h"
#include "print/HX_U_REP81.h"
#include "print/katalog_sablon.h"
#include "print/pdf.h"
#include "ui/infra/HX_U_FCE_Tiskarny.h"
#include "ui/infra/tests/ui_fixture.h"
#include "ui/infra/zprava.h"

#include <QtCore/QDir>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtGui/QAction>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <deque>

namespace hx::ucty::testing {
namespace {

// Drives the accounts overview window, the desk page and their dialogs through real widgets and
// actions, then checks the list, the recorded messages and the database rows. The base fixture
// supplies the database and settings; this class adds two patients, a window opened on request and
// a hook that answers message boxes from a queue. A test stores accounts first, opens the window,
// selects a row by id and triggers an action by object name. Steps that open a modal window need
// their answer armed beforehand, because the trigger does not return until that window closes. The
// derived printing fixture also replaces the output, printers and template source, and puts them
// back afterwards.
class PrehledUctu : public UctySuite {
protected:
  void SetUp() override {
    UctySuite::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so this check keeps the
    // patients from being written to a fixture that did not come up.
    if (HasFatalFailure())
      return;
    pacA = pacient(QStringLiteral("Nováková"), QStringLiteral("Jana"), hx::registr::testing::rc("855101"));
    pacB = pacient(QStringLiteral("Novotný"), QStringLiteral("Petr"), hx::registr::testing::rc("800101"));
    // The hook is global and captures this fixture, so TearDown has to clear it. Each message is
    // recorded as "title: text" before it is answered, which lets tests compare the whole string.
    hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
      zpravy << z.titulek + QStringLiteral(": ") + z.text;
      if (!odpovedi.empty()) {
        const auto o = odpovedi.front();
        odpovedi.pop_front();
        return o;
      }
      // With the queue empty, a box that offers Yes gets Yes and other boxes get Ok. A test that
      // wants a question refused must therefore queue No beforehand.
      return z.tlacitka & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok;
    };
  }
  void TearDown() override {
    // The window goes first, while the message hook and the base fixture's database are still
    // there for whatever its destruction does.
    okno.reset();
    hx::ui::odpovedZpravy() = nullptr;
    UctySuite::TearDown();
  }

  /// A stored account of the patient with the items, numbered when `cislo` is above 0.
  TRec_Ucty ucet(qint32 pac, const QList<TRec_UctyPolozky> &polozky, qint64 cislo = 0, const char *typ = "U") {
    // The patient is written by a separate update, and the returned record is set to match, so
    // callers can compare it with the stored row. A patient of 0 makes an account whose name
    // column is empty in the list.
    TRec_Ucty z = ulozenyUcet(polozky, typ);
    sql(QStringLiteral("update Ucty set pacId = ? where id = ?"), {pac, z.id.toString(QUuid::WithoutBraces)});
    z.pacId = pac;
    if (cislo > 0) {
      // The series is moved to start at the wanted number, so the next receipt gets just that: 7
      // gives {7, 99999999} and receipt 7. It is then put back to 1, so receipts issued later in a
      // test do not continue from here.
      dm->Rec_CisRada_Ucty = {qint32(cislo), 99999999};
      TRec_UctyDoklady d;
      // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns
      // a value.
      EXPECT_TRUE(PridelCisloDokladuUctu(db(), z, UcetDoklad_Hotovostni, vydani(), d));
      dm->Rec_CisRada_Ucty = {1, 99999999};
    }
    return z;
  }

  void otevri() {
    okno = std::make_unique<THX_F_UCT01>();
    // The filter is replaced as a whole, so a test does not depend on what the window started
    // with. Platnost 1 keeps invalidated accounts in the list, while 2 leaves them out.
    okno->HX_F_UCT01_Filtr = THX_F_UCT_Filtr{};
    okno->HX_F_UCT01_Filtr.Platnost = 1;
    okno->resize(1366, 768);
    okno->show();
    // The model is put under watch before the first reading, so that the initial fill is covered
    // too.
    hx::ui::testing::hlidejModel(okno->Q_Ucty);
    okno->NactiPrehledUctu({});
  }
  QStringList sloupec(const char *pole) const {
    QStringList r;
    // The column is looked up by field name, so the expectations do not depend on the order of
    // columns in the grid.
    const int s = TModelPrehleduUctu::sloupec(pole);
    for (int i = 0; i < okno->Q_Ucty->rowCount(); ++i)
      r << okno->Q_Ucty->index(i, s).data().toString();
    return r;
  }
  void stan(const QUuid &id) const {
    // Rows are found by account id because their order follows the receipt number and changes when
    // one is issued. An id that is not listed leaves the current row as it was.
    for (int i = 0; i < okno->Q_Ucty->rowCount(); ++i)
      if (okno->Q_Ucty->radky().at(i).ucet.id == id)
        okno->G_Ucty->setCurrentIndex(okno->Q_Ucty->index(i, 1));
  }
  void spust(const char *akce) const {
    QAction *a = okno->findChild<QAction *>(QString::fromLatin1(akce));
    ASSERT_NE(a, nullptr) << akce;
    // The action runs to its end inside this call, including any modal window it opens, so
    // messages and rows can be checked right after it.
    a->trigger();
  }

  qint32 pacA = 0, pacB = 0;
  std::unique_ptr<THX_F_UCT01> okno;
  QStringList zpravy;
  std::deque<QMessageBox::StandardButton> odpovedi;
};

TEST_F(PrehledUctu, SeznamPoradiAHledani) {
  const TRec_Ucty bez = ucet(0, {polozka("K3")}, 3);
  const TRec_Ucty a = ucet(pacA, {polozka("K1")}, 7);
  const TRec_Ucty b = ucet(pacB, {polozka("K2")});
  otevri();
  EXPECT_EQ(okno->Q_Ucty->rowCount(), 3);
  // Without a receipt first, then by number.
  EXPECT_EQ(sloupec("cisDok"), (QStringList{"", "3", "7"}));
  // Petr Novotný was stored last but leads the list, since his account has no receipt. The empty
  // name belongs to account 3, stored without a patient.
  EXPECT_EQ(sloupec("prijmtit"), (QStringList{"Petr Novotný", "", "Jana Nováková"}));
  EXPECT_EQ(okno->windowTitle(), QStringLiteral("Přehled účtů, přímých úhrad"));
  // Searching: a number as a prefix, two words over surname and first name.
  okno->E_NastavUcet->setText(QStringLiteral("7"));
  EXPECT_TRUE(okno->NastavUcet());
  EXPECT_EQ(okno->G_Ucty->currentIndex().row(), 2);
  okno->NastavTrideni(TrideniPacient);
  EXPECT_TRUE(okno->P_NastavPacient->isVisibleTo(okno.get()));
  EXPECT_FALSE(okno->P_NastavUcet->isVisibleTo(okno.get()));
  // "nov" alone fits both Nováková and Novotný, and "pe" decides for Petr. The third word does not
  // spoil the match. The result is compared by id because the order has just changed to patients.
  okno->E_NastavPacient->setText(QStringLiteral("nov pe navic"));
  EXPECT_TRUE(okno->NastavPacient());
  EXPECT_EQ(okno->Q_Ucty->radky().at(okno->G_Ucty->currentIndex().row()).ucet.id, b.id);
  okno->E_NastavPacient->setText(QStringLiteral("Svoboda"));
  EXPECT_FALSE(okno->NastavPacient());
  // A letter typed in the grid starts the search of the order; in the panel Enter searches, not opens the detail.
  QKeyEvent pismeno(QEvent::KeyPress, Qt::Key_N, Qt::NoModifier, QStringLiteral("n"));
  // The event is sent straight to the grid, so no keyboard focus is needed. The typed letter
  // replaces the previous search text "Svoboda" and is not appended to it.
  QCoreApplication::sendEvent(okno->G_Ucty, &pismeno);
  EXPECT_EQ(okno->E_NastavPacient->text(), QStringLiteral("n"));
  // Focus events are made by hand so that the test works even when the window is not active. While
  // the search field has focus the detail action is off, which leaves Enter to the search.
  QFocusEvent dovnitr(QEvent::FocusIn, Qt::TabFocusReason), ven(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(okno->E_NastavPacient, &dovnitr);
  EXPECT_FALSE(okno->Act_Ucty_DetailUctu->isEnabled());
  QKeyEvent esc(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier);
  // A Qt event starts out accepted, so without this call the check below would pass even if nobody
  // handled the key. Accepting a ShortcutOverride tells Qt that the widget wants the key itself
  // and that no shortcut should fire.
  esc.ignore();
  QCoreApplication::sendEvent(okno->E_NastavPacient, &esc);
  EXPECT_TRUE(esc.isAccepted()) << "Esc leaves the panel instead of closing the window";
  QCoreApplication::sendEvent(okno->E_NastavPacient, &ven);
  EXPECT_TRUE(okno->Act_Ucty_DetailUctu->isEnabled());
  // The current year's selection shows its mark in the caption.
  okno->HX_F_UCT01_Filtr.PouzeAktualniRok = true;
  okno->NactiPrehledUctu(a.id);
  EXPECT_EQ(okno->windowTitle(), QStringLiteral("Přehled účtů, přímých úhrad (výběr)"));
  EXPECT_EQ(okno->Q_Ucty->radky().at(okno->G_Ucty->currentIndex().row()).ucet.id, a.id);
  Q_UNUSED(bez);
  hx::ui::testing::snimekOkna(okno.get());
}

TEST_F(PrehledUctu, ZruseniAZneplatneni) {
  const TRec_Ucty a = ucet(pacA, {polozka("K1"), polozka("K2")});
  const TRec_Ucty b = ucet(pacA, {polozka("K1")}, 5);
  otevri();
  stan(b.id);
  spust("Act_Ucty_ZruseniUctu");
  EXPECT_EQ(zpravy.last(), QStringLiteral("Zrušení účtu: Účet byl již uzavřen (vytištěn), nelze zrušit!"));
  stan(a.id);
  spust("Act_Ucty_ZneplatneniUctu");
  EXPECT_EQ(zpravy.last(), QStringLiteral("Zneplatnění účtu: Účet ještě nebyl uzavřen (vytištěn), nelze zneplatnit!"));
  // Another workstation holds the account: the locked-row message, nothing deleted.
  {
    // The lock must come from a second connection, since a session is not blocked by its own row
    // locks. The transaction is declared after the connection, so it ends first when the block
    // closes.
    QSqlDatabase jina = hx::data::OtevriSpojeni(QStringLiteral("jina"), database().host(), -1, database().name(), {}, {});
    hx::data::Transakce t(jina);
    hx::data::spust(jina, QStringLiteral("select * from Ucty where id = ? for update"), {a.id.toString(QUuid::WithoutBraces)});
    zamceno.clear();
    stan(a.id);
    spust("Act_Ucty_ZruseniUctu");
    EXPECT_EQ(zamceno.size(), 1);
  }
  // Removing a connection while a QSqlDatabase copy of it still exists makes Qt warn and leaves
  // that copy unusable, so this stands after the block that held it.
  QSqlDatabase::removeDatabase(QStringLiteral("jina"));
  EXPECT_EQ(pocet("select count(*) from UctyPolozky where ucetId = ?", {a.id.toString(QUuid::WithoutBraces)}), 2);
  stan(a.id);
  spust("Act_Ucty_ZruseniUctu");
  // No answer was queued, so the hook replied Yes and the deletion went ahead. Account and items
  // must both be gone, and the selection falls on the account that is left.
  EXPECT_EQ(zpravy.last(), QStringLiteral("Zrušení účtu: Opravdu si přejete zrušit vybraný účet?"));
  EXPECT_EQ(pocet("select count(*) from Ucty where id = ?", {a.id.toString(QUuid::WithoutBraces)}), 0);
  EXPECT_EQ(pocet("select count(*) from UctyPolozky where ucetId = ?", {a.id.toString(QUuid::WithoutBraces)}), 0);
  EXPECT_EQ(okno->Q_Ucty->radky().at(okno->G_Ucty->currentIndex().row()).ucet.id, b.id);
  // Invalidating changes only the flag; a second time it is refused.
  stan(b.id);
  spust("Act_Ucty_ZneplatneniUctu");
  EXPECT_EQ(radky("select neplatny from Ucty"), QStringList{"1"});
  // The receipt row with number 5 survives invalidation, so the number stays taken.
  EXPECT_EQ(pocet("select count(*) from UctyDoklady where cisDok = 5"), 1);
  spust("Act_Ucty_ZneplatneniUctu");
  EXPECT_EQ(zpravy.last(), QStringLiteral("Zneplatnění účtu: Účet je neplatný!"));
  // The valid-only selection leaves it out.
  okno->HX_F_UCT01_Filtr.Platnost = 2;
  okno->NactiPrehledUctu({});
  EXPECT_EQ(okno->Q_Ucty->rowCount(), 0);
}

TEST_F(PrehledUctu, DetailSePtaNezZahodiRozepsanyUcet) {
  const TRec_Ucty a = ucet(pacA, {polozka("K1")});
  THX_F_UCT03 detail;
  detail.resize(1366, 768);
  detail.show();
  detail.HX_FR_UCTY01->DetailUcet(a);
  detail.HX_FR_UCTY01->findChild<QAction *>(QStringLiteral("Act_Ucty_OpravaZahlavi"))->trigger();
  ASSERT_TRUE(detail.HX_FR_UCTY01->ZmenaUctu_InProgress);
  // The queued No is needed here: the default Yes would close the window and drop the edited
  // header.
  odpovedi = {QMessageBox::No};
  EXPECT_FALSE(detail.Zavri());
  EXPECT_EQ(zpravy.last(), QStringLiteral("Uzavření rozepsaného účtu/cenového plánu: Opravdu si přejete uzavřít rozepsaný "
                                          "účet/cenový plán bez uložení?"));
  EXPECT_TRUE(detail.HX_FR_UCTY01->ZmenaUctu_InProgress);
  hx::ui::testing::snimekOkna(&detail);
}

/// The detail window the overview shows modally, once its frame shows an account.
THX_F_UCT03 *otevrenyDetail() {
  // findChild looks only below the widget it is called on, so this finds a detail window that has
  // a parent. Visibility is checked because an instance may exist without being shown.
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *d = w->findChild<THX_F_UCT03 *>(); d && d->isVisible())
      return d;
  return nullptr;
}

TEST_F(PrehledUctu, OtevreDetailUctuINovyUcet) {
  const TRec_Ucty a = ucet(pacA, {polozka("K1")}, 9);
  otevri();
  stan(a.id);
  QString cislo;
  // Armed before the action is triggered, because the detail window then blocks the test. Waiting
  // for the items as well as for the window ensures the frame is filled before the receipt number
  // is read. The last function closes the modal window if that state does not come, so the test
  // can go on and fail.
  hx::ui::testing::kdyz([] { return otevrenyDetail() && !otevrenyDetail()->HX_FR_UCTY01->Polozky.isEmpty(); },
                        [&] {
                          THX_F_UCT03 *d = otevrenyDetail();
                          cislo = d->findChild<QLineEdit *>(QStringLiteral("E_CisDokUcet"))->text();
                          d->Zavri();
                        },
                        [] {
                          if (QWidget *w = QApplication::activeModalWidget())
                            w->close();
                        });
  spust("Act_Ucty_DetailUctu");
  EXPECT_EQ(cislo, QStringLiteral("9"));
  // A new account written in the detail window and stored comes back selected in the list.
  constexpr THX_F_UCTY01::TAktRezim kZahlavi = THX_F_UCTY01::RezimUpravaZahlaviUctu;
  hx::ui::testing::kdyz([] { return otevrenyDetail() && otevrenyDetail()->HX_FR_UCTY01->AktRezim == kZahlavi; },
                        [] {
                          THX_F_UCTY01 *f = otevrenyDetail()->HX_FR_UCTY01;
                          auto akce = [f](const char *n) { f->findChild<QAction *>(QString::fromLatin1(n))->trigger(); };
                          f->findChild<QLineEdit *>(QStringLiteral("E_PracovisteUcet"))->setText(QStringLiteral("PRAK"));
                          akce("Act_Ucty_UlozeniZahlavi");
                          auto *kod = f->findChild<QLineEdit *>(QStringLiteral("E_RKodPolUcet"));
                          kod->setText(QStringLiteral("K2"));
                          // setText does not emit textEdited, so the signal is sent by hand to
                          // make the frame react as it does to typing.
                          Q_EMIT kod->textEdited(kod->text());
                          akce("Act_Ucty_UlozeniRadku");
                          // After a row is saved the editor offers another new item repeating it.
                          // Going back drops that offer, so just one K2 row is stored.
                          akce("Act_Ucty_ZpetRadek");
                          akce("Act_Ucty_UlozeniUctu");
                        },
                        [] {
                          if (QWidget *w = QApplication::activeModalWidget())
                            w->close();
                        });
  spust("Act_Ucty_NovyUcet");
  EXPECT_EQ(okno->Q_Ucty->rowCount(), 2) << zpravy.join(u'\n').toStdString();
  const TRadekPrehleduUctu &r = okno->Q_Ucty->radky().at(okno->G_Ucty->currentIndex().row());
  EXPECT_NE(r.ucet.id, a.id);
  EXPECT_EQ(r.ucet.pracoviste, QStringLiteral("PRAK"));
  EXPECT_EQ(pocet("select count(*) from UctyPolozky where kodPol = 'K2'"), 1);
}

TEST_F(PrehledUctu, VyberOdmitneRokyANesmyslneMesice) {
  THX_F_UCT_Filtr f;
  f.PouzeAktualniRok = false;
  THX_F_UCT02 dlg;
  // The way out if the dialog does not appear as expected: it ends as cancelled, and the assertion
  // on FiltrUcty below then fails.
  auto nouze = [&dlg] { dlg.setModalResult(TVkForm::mrCancel); };
  hx::ui::testing::kdyz([&dlg] { return dlg.isVisible(); },
                        [&] {
                          dlg.E_Roky->setText(QStringLiteral("2025-2026"));
                          dlg.E_Mesice->setText(QStringLiteral("1-3,x"));
                          dlg.findChild<QPushButton *>(QStringLiteral("B_OK"))->click();
                          // Refused with the field kept as typed; corrected, it is taken.
                          EXPECT_TRUE(dlg.isVisible());
                          EXPECT_EQ(dlg.E_Mesice->text(), QStringLiteral("1-3,x"));
                          dlg.E_Mesice->setText(QStringLiteral("1-3, 5"));
                          // A code list with a range of three parts is refused the same way.
                          dlg.E_Lekari->setText(QStringLiteral("11111000-11111999-2"));
                          dlg.findChild<QPushButton *>(QStringLiteral("B_OK"))->click();
                          EXPECT_TRUE(dlg.isVisible());
                          // Focus can be tested only in an active window, so the check is waived
                          // where the platform did not activate the dialog.
                          EXPECT_TRUE(dlg.E_Lekari->hasFocus() || !dlg.isActiveWindow());
                          dlg.E_Lekari->setText(QStringLiteral("11111000-11111999"));
                          dlg.findChild<QPushButton *>(QStringLiteral("B_OK"))->click();
                        },
                        nouze);
  ASSERT_TRUE(dlg.FiltrUcty(f));
  ASSERT_EQ(zpravy.size(), 2);
  // Only the unreadable part of the list is named: "1-3,x" is reported as "x", while the code
  // range with three parts is itself one part and is quoted in full.
  EXPECT_TRUE(zpravy.first().startsWith(QStringLiteral("Chyba zadaných údajů: Chybně zadaný rozsah „x“"))) << zpravy.first().toStdString();
  EXPECT_TRUE(zpravy.last().startsWith(QStringLiteral("Chyba zadaných údajů: Chybně zadaný rozsah „11111000-11111999-2“")))
      << zpravy.last().toStdString();
  zpravy.clear();
  EXPECT_EQ(f.Roky, QStringLiteral("2025-2026"));
  EXPECT_EQ(f.Mesice, QStringLiteral("1-3, 5"));
  EXPECT_EQ(f.Lekari, QStringLiteral("11111000-11111999"));
  // The list is read with the selection.
  ucet(pacA, {polozka("K1")});
  otevri();
  okno->HX_F_UCT01_Filtr = f;
  okno->HX_F_UCT01_Filtr.Mesice = QString::number(QDate::currentDate().month());
  okno->NactiPrehledUctu({});
  EXPECT_EQ(okno->Q_Ucty->rowCount(), 1);
  okno->HX_F_UCT01_Filtr.Roky = QStringLiteral("2000-2001");
  okno->NactiPrehledUctu({});
  EXPECT_EQ(okno->Q_Ucty->rowCount(), 0);
  // A quote in a code is only a value: nothing matches, nothing fails.
  okno->HX_F_UCT01_Filtr.Roky = QString::number(QDate::currentDate().year());
  // Pasted into the statement, this text would end the literal and make the condition true, and
  // the account would be listed. No rows and no message show that it is compared as one value.
  // Clearing the field below brings the account back, so nothing else was hiding it.
  okno->HX_F_UCT01_Filtr.Pracoviste = QStringLiteral("PRAK' or '1'='1");
  okno->NactiPrehledUctu({});
  EXPECT_EQ(okno->Q_Ucty->rowCount(), 0);
  EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(u'\n').toStdString();
  okno->HX_F_UCT01_Filtr.Pracoviste.clear();
  okno->NactiPrehledUctu({});
  EXPECT_EQ(okno->Q_Ucty->rowCount(), 1);
  // A list stored before it was checked is named, and the server is not asked.
  okno->HX_F_UCT01_Filtr.Mesice = QStringLiteral("1-x");
  okno->NactiPrehledUctu({});
  EXPECT_EQ(okno->Q_Ucty->rowCount(), 0);
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_TRUE(zpravy.first().contains(QStringLiteral("Chybně zadaný rozsah „1-x“"))) << zpravy.first().toStdString();
}

TEST_F(PrehledUctu, DialogyUkazujiSvaPoleCela) {
  // The user list needs at least one user to show. The conflict clause lets the insert pass when
  // that user is already there.
  sql(QStringLiteral("insert into Users (UserName, titul, prijmeni, jmeno, zablokovany) values ('hx_lekar', 'MUDr.', "
                     "'Dlouhá', 'Alžběta', 0) on conflict do nothing"));
  THX_F_UCT02 vyber;
  THX_F_DESK0A1 vyberStrany;
  THX_F_UCTY02 uzivatel;
  THX_F_UCTY03 druh;
  for (QWidget *w : std::initializer_list<QWidget *>{&vyber, &vyberStrany, &uzivatel, &druh}) {
    w->show();
    // Every control fits: the dialog is no smaller than its layout wants.
    EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString();
    EXPECT_LE(w->height(), 768) << w->objectName().toStdString();
    hx::ui::testing::snimekOkna(w);
  }
  EXPECT_NE(vyber.findChild<QPushButton *>(QStringLiteral("B_Lekari")), nullptr);
  EXPECT_GE(uzivatel.LV_Uzivatele->topLevelItemCount(), 1);
}

// Adds what printing needs: the report module and its host behind their global pointers, one
// pretend printer, a fixed computer name and the loaded templates. The output is replaced by a
// function that counts the printouts and keeps their texts, so nothing reaches a real printer.
class TiskUctu : public PrehledUctu {
protected:
  void SetUp() override {
    PrehledUctu::SetUp();
    if (HasFatalFailure())
      return;
    dmRep = std::make_unique<THX_F_DM_REP>();
    HX_F_DM_REP = dmRep.get();
    host = std::make_unique<THX_F_FastRep>();
    HX_F_FastRep = host.get();
    // The output, printer source and catalogue source are shared beyond this fixture, so each is
    // copied before it is changed and restored in TearDown. The replacement output captures this
    // fixture and must not outlive it.
    vystup = vystupSestavy();
    vystupSestavy().tiskni = [this](const hx::tisk::TPripravenaSestava &r, const QString &, int, bool) {
      ++tisku;
      vytistene.clear();
      for (const hx::tisk::TPripravenaStrana &s : r.strany)
        for (const hx::tisk::TPolozka &p : s.polozky)
          vytistene << p.radky.join(u' ');
      // When HX_TISK_PDF names a directory, each printout is also written there as a PDF for
      // viewing, numbered within the test: ucet-1.pdf, ucet-2.pdf. Without it no file is made.
      const QString dir = qEnvironmentVariable("HX_TISK_PDF");
      if (!dir.isEmpty()) {
        QFile f(QDir(dir).filePath(QStringLiteral("ucet-%1.pdf").arg(tisku)));
        if (f.open(QIODevice::WriteOnly))
          f.write(hx::tisk::exportujPdf(r, {QStringLiteral("HX"), QStringLiteral("ucet"), {}, {}, {}, {}}, false));
      }
    };
    tiskarny = hx::ui::zdrojTiskaren();
    hx::ui::zdrojTiskaren().nazvy = [] { return QStringList{QStringLiteral("Kancelář")}; };
    hx::ui::zdrojTiskaren().vychozi = [] { return QStringLiteral("Kancelář"); };
    katalog = hx::tisk::zdrojKatalogu();
    hx::tisk::zdrojKatalogu().pocitac = [] { return QStringLiteral("AMBULANCE1"); };
    NactiTiskoveSablony();
  }
  void TearDown() override {
    // A test that failed halfway may leave a dialog on screen. Such dialogs are rejected before
    // the objects they may use are released.
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible())
        d->reject();
    hx::ui::zdrojTiskaren() = tiskarny;
    hx::tisk::zdrojKatalogu() = katalog;
    vystupSestavy() = vystup;
    // Each global pointer is cleared before its object is destroyed, so nothing can reach a
    // deleted one. The base TearDown comes last because it closes the overview window and the
    // fixture under it.
    HX_F_FastRep = nullptr;
    host.reset();
    HX_F_DM_REP = nullptr;
    dmRep.reset();
    PrehledUctu::TearDown();
  }
  /// Confirms the print-settings dialog once it is shown.
  void potvrdTisk() {
    // Must be called before each print action, as it answers one dialog. If the print dialog does
    // not come, the modal window standing in its place is named in a failure and closed, so the
    // test does not hang.
    hx::ui::testing::kdyz(
        [] { return dialog() != nullptr; },
        [] {
          if (THX_F_REP81 *d = dialog())
            d->B_OK->click();
        },
        [] {
          if (QWidget *w = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "modal " << w->metaObject()->className() << " " << w->objectName().toStdString();
            w->close();
          }
        });
  }
  static THX_F_REP81 *dialog() {
    // The first pass finds a print dialog that has a parent window. The second is needed for one
    // without a parent, which is itself a top-level widget and so is not among anyone's children.
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *d = w->findChild<THX_F_REP81 *>(); d && d->isVisible())
        return d;
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *d = qobject_cast<THX_F_REP81 *>(w); d && d->isVisible())
        return d;
    return nullptr;
  }
  std::unique_ptr<THX_F_DM_REP> dmRep;
  std::unique_ptr<THX_F_FastRep> host;
  TVystupSestavy vystup;
  hx::ui::ZdrojTiskaren tiskarny;
  hx::tisk::ZdrojKatalogu katalog;
  int tisku = 0;
  QStringList vytistene; ///< the texts of the last printout
};

TEST_F(TiskUctu, PrehledVydaAVytiskneUcetBezDokladu) {
  const TRec_Ucty a = ucet(pacA, {polozka("K1"), polozka("K2")});
  otevri();
  stan(a.id);
  potvrdTisk();
  spust("Act_Ucty_TiskUctu");
  EXPECT_EQ(tisku, 1) << zpravy.join(u'\n').toStdString();
  EXPECT_EQ(radky("select cisDok from UctyDoklady"), QStringList{"1"});
  EXPECT_EQ(sloupec("cisDok"), QStringList{"1"});
  // Printed again, it keeps its number.
  potvrdTisk();
  spust("Act_Ucty_TiskUctu");
  EXPECT_EQ(tisku, 2);
  EXPECT_EQ(pocet("select count(*) from UctyDoklady"), 1);
}

TEST_F(TiskUctu, StranaUctuNapiseVydaAVytiskneUcet) {
  QWidget deska;
  auto *strana = new THX_F_DESK0A(&deska);
  (new QVBoxLayout(&deska))->addWidget(strana);
  // The frame is created before it gets the patient, the filter and the activation, and
  // FrameDestroy at the end of the test pairs with this call while the parent widget still exists.
  strana->FrameCreate(&deska);
  strana->SetFunction_ParentObject_GetPacientOtevren([] { return true; });
  TRec_Kartoteka k{};
  k.id = pacA;
  k.rodCis = hx::registr::testing::rc("855101");
  strana->PrevezmiPacienta(k, {});
  strana->HX_F_DESK0A_Filtr = {};
  deska.resize(1366, 768);
  deska.show();
  strana->Aktivace();
  auto akce = [&](const char *n) {
    QAction *a = strana->findChild<QAction *>(QString::fromLatin1(n));
    // The action must be enabled as well as found, because triggering a disabled one does nothing
    // and the test would fail only later. The assertion leaves just this lambda, not the test.
    ASSERT_TRUE(a && a->isEnabled()) << n;
    a->trigger();
  };
  akce("Act_Ucty_NovyUcet");
  akce("Act_Ucty_UlozeniZahlavi");
  // From the second pass on, the code is typed over an offered copy of the previous item. This is
  // the case in which the old item's text could stay with the new code, checked on the printout
  // and in the database below.
  for (const char *k : {"K1", "K2", "K3"}) {
    auto *kod = strana->findChild<QLineEdit *>(QStringLiteral("E_RKodPolUcet"));
    kod->setText(QString::fromLatin1(k));
    Q_EMIT kod->textEdited(kod->text());
    akce("Act_Ucty_UlozeniRadku");
  }
  akce("Act_Ucty_ZpetRadek");
  akce("Act_Ucty_UlozeniUctu");
  ASSERT_EQ(pocet("select count(*) from Ucty where pacId = ?", {pacA}), 1) << zpravy.join(u'\n').toStdString();
  // Printing the stored account issues its cash receipt first, then prints it.
  potvrdTisk();
  akce("Act_Ucty_TiskUctu");
  EXPECT_EQ(tisku, 1) << zpravy.join(u'\n').toStdString();
  EXPECT_EQ(radky("select cisDok, coalesce(bezhotovostniDoklad, -1) from UctyDoklady"), QStringList{"1|-1"});
  // K1 100.40, K2 50.30 and K3 1.37 make 152.07. The sum is taken over the receipt's item rows, so
  // the rounding is already contained in the items and they add up to exactly 152.
  EXPECT_EQ(radky("select sum(cenaCelkemPol) from UctyDokladyPolozky"), QStringList{"152"}); // 152.07 to whole crowns
  // Each line prints its own code's text, not the one repeated from the line before.
  for (const char *t : {"Ošetření", "Konzultace", "Náplast"})
    EXPECT_TRUE(vytistene.contains(QString::fromUtf8(t))) << t << " in " << vytistene.join(u'|').toStdString();
  EXPECT_EQ(radky("select textPol from UctyPolozky order by kodPol"),
            (QStringList{QStringLiteral("Ošetření"), QStringLiteral("Konzultace"), QStringLiteral("Náplast")}));
  EXPECT_EQ(strana->findChild<QLineEdit *>(QStringLiteral("E_CisDokUcet"))->text(), QStringLiteral("1"));
  strana->FrameDestroy();
}

TEST_F(TiskUctu, ZruseniVolbyDruhuNicNevyda) {
  // With cashless receipts allowed, printing an account without a receipt first asks for the kind
  // of receipt. Closing that question must stop the action before a number is used up.
  dm->Rec_Param_Ucty.OrdinaceVystavujeBezhotovostniDoklady = true;
  const TRec_Ucty a = ucet(pacA, {polozka("K1")});
  otevri();
  stan(a.id);
  hx::ui::testing::kdyz([] { return QApplication::activeModalWidget() != nullptr; },
                        [] {
                          if (QWidget *w = QApplication::activeModalWidget())
                            if (auto *b = w->findChild<QPushButton *>(QStringLiteral("B_Zavrit")))
                              b->click();
                        },
                        [] {});
  spust("Act_Ucty_TiskUctu");
  EXPECT_EQ(tisku, 0);
  EXPECT_EQ(pocet("select count(*) from UctyDoklady"), 0);
}

TEST_F(TiskUctu, RegistraceTrzbyUloziKodyOdpovedi) {
  parametry->Rec_Parametry.eet.eetTrzbyAutomatickyRegistrovat = true;
  // Set before the account is stored, because the receipt's EET number is composed when the
  // receipt is issued: account number 12 gives OORD112.
  dm->Rec_Param_Ucty.SamostatnaCiselnaRadaUctuProOrdinaci = true;
  const TRec_Ucty a = ucet(pacA, {polozka("K1")}, 12);
  TRec_UctyDoklady d;
  TRec_Ucty z;
  // ucet() does not hand back the receipt it issued, so the receipt is read from the database.
  ASSERT_TRUE(NactiUcet(db(), a.id, z, d));
  EXPECT_EQ(d.eetCisloUctenky, QStringLiteral("OORD112"));
  TRec_UctyDoklady predany;
  // The client is replaced on a shared instance and captures a local variable, so it is cleared
  // right after the call. It returns made-up codes without any network, and the check below shows
  // that the code from the answer was stored with the receipt.
  TEetUctu::instance().klient = [&](const QSqlDatabase &, const TRec_UctyDoklady &doklad, TOdpovedEet &o, QString &) {
    predany = doklad;
    o.fik = QStringLiteral("b3a09b52-7c87-4014-a496-4c7a53cf9125-ff");
    o.bkp = QStringLiteral("01234567-89abcdef-01234567-89abcdef-01234567");
    return true;
  };
  EXPECT_TRUE(TEetUctu::instance().ZaregistrujTrzbu(nullptr, db(), d));
  TEetUctu::instance().klient = nullptr;
  EXPECT_EQ(predany.eetCisloUctenky, QStringLiteral("OORD112"));
  EXPECT_EQ(radky("select eetFik from UctyDoklady"), QStringList{"b3a09b52-7c87-4014-a496-4c7a53cf9125-ff"});
  // Without the client the user is told what is missing.
  EXPECT_FALSE(TEetUctu::instance().ZaregistrujTrzbu(nullptr, db(), d));
  EXPECT_EQ(zpravy.last(), QStringLiteral("Neúplné nastavení EET: Chybí nastavení parametrů pro komunikaci s daňovým portálem"));
}

} // namespace
} // namespace hx::ucty::testing
