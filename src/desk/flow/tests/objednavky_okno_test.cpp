// The day list and the booking editor driven by their control names: a booking for the desk's patient is made,
// corrected by a new row and cancelled; the editor's checks and its time coupling; another workstation's lock.
#include "desk/flow/tests/flow_fixture.h"

#include "desk/flow/HX_U_DESK01D.h"
#include "desk/flow/HX_U_DESK0D.h"
#include "desk/flow/HX_U_OBJ03.h"
#include "desk/flow/okna_objednavek.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/VkSpinEdit.h"
#include "ui/infra/tests/rozlozeni.h"
#include "ui/infra/tests/ui_fixture.h"

#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace hx::objednavky;
using namespace hx::objednavky::testing;

namespace {

// Drives the real day list and booking editor against the test database. An action is triggered on
// the list, the editor opens while that trigger() is still running, and a step stored beforehand
// fills in its controls and saves. When trigger() returns, the test looks at the list's current
// record, the collected messages and the rows of Objednavky. The window is reached through the
// global HX_F_DESK01D, which the tests share, so it has to be closed after each of them.
class ObjednavkyOkno : public FlowSuite {
protected:
  void SetUp() override {
    FlowSuite::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so the failure has to be
    // asked for here; otherwise registration would go on with a half-prepared fixture.
    if (HasFatalFailure())
      return;
    RegistrujOknaObjednavek();
  }
  void TearDown() override {
    // The global is tested first because a test may fail before it creates the window. The window
    // disappears some time after Zavri(), as the last test shows by waiting for it, so zpracuj()
    // comes between closing and the base teardown.
    if (HX_F_DESK01D)
      HX_F_DESK01D->Zavri();
    zpracuj();
    FlowSuite::TearDown();
  }
  // Creates the window, switches it to the bookings and gives it a fixed size. The list returned
  // is the window's own member, so use it only while HX_F_DESK01D stands.
  THX_F_DESK0D *denniSeznam() {
    Vytvor_HX_F_DESK01D();
    EXPECT_TRUE(HX_F_DESK01D && HX_F_DESK01D->HX_FR_DESK0D);
    HX_F_DESK01D->UkazObjednavky();
    HX_F_DESK01D->NastavVelikost(QSize(1366, 700));
    return HX_F_DESK01D->HX_FR_DESK0D;
  }
  /// Runs `krok` in the editor once it shows; `snimek` keeps a picture of it.
  static void vEditoru(std::function<void(THX_F_OBJ03 *)> krok) {
    // Call this before the action that opens the editor, since the step is only stored here and
    // runs inside the later trigger(). The step is captured by value and outlives this call;
    // locals that it captures by reference must live until trigger() returns.
    poOtevreniOkna<THX_F_OBJ03>([krok](THX_F_OBJ03 *e) {
      snimek(e, QStringLiteral("OBJ03"));
      krok(e);
    });
  }
};

TEST_F(ObjednavkyOkno, ObjednavkaPacientaDeskyOpravaAZruseni) {
  const qint32 pac = pacientSKartou(QStringLiteral("Dvořák"), QStringLiteral("Antonín"), "790101");
  desk();
  // The desk has this card open, and that is where the new booking gets its patient: the editor
  // shows the name although nobody types it.
  HX_F_DESK01->PacientOtevren = true;
  HX_F_DESK01->Akt_Rec_Kartoteka.id = pac;
  THX_F_DESK0D *f = denniSeznam();
  const QDate den = pristi(3);
  // Weekday 3 must match pristi(3), otherwise the day would have no working hours and no free row
  // to book from.
  tydenni(knihaA, 0, 3, "08:00", "12:00");
  f->Zobraz(knihaA, den);
  ASSERT_EQ(f->Radky().size(), 1) << "volno celého dne";
  snimek(HX_F_DESK01D, QStringLiteral("DESK01D-denni-seznam"), QSize(1366, 680));

  vEditoru([](THX_F_OBJ03 *e) {
    EXPECT_EQ(e->L_TypAktPacient->text(), QStringLiteral("Pacient v kartotéce pacientů"));
    EXPECT_EQ(e->E_Pacient->text(), QStringLiteral("Antonín Dvořák"));
    EXPECT_EQ(e->E_CasOsetreniOd->text(), QStringLiteral("08:00")) << "z volného řádku";
    // The editor offers the whole free row, 08:00 to 12:00, which is 240 minutes. Shortening it to
    // 30 keeps the start and pulls the end back to 08:30.
    EXPECT_EQ(e->E_DobaOsetreni->value(), 240);
    e->E_DobaOsetreni->setValue(30);
    EXPECT_EQ(e->E_CasOsetreniDo->text(), QStringLiteral("08:30"));
    e->E_TextOsetreni->setText(QStringLiteral("kontrola tlaku"));
    e->Act_Ulozit->trigger();
  });
  f->Act_NovaObjednavka->trigger();
  // A valid booking may hold null in neplatna, hence the coalesce; comparing the bare column with
  // 0 would miss such rows.
  ASSERT_EQ(pocet(QStringLiteral("select count(*) from Objednavky where pacId = ? and dobaOsetreni = 30 and "
                                 "coalesce(neplatna, 0) = 0"),
                  {pac}),
            1);
  // The id is copied now because the correction below moves the list's current record to another
  // row.
  const QUuid prvni = f->Akt_Rec_Objednavky.id;
  ASSERT_FALSE(prvni.isNull()) << "seznam stojí na nové objednávce";
  EXPECT_EQ(f->Radky()[f->AktualniRadek()].pacient, QStringLiteral("Antonín Dvořák"));

  vEditoru([](THX_F_OBJ03 *e) {
    EXPECT_EQ(e->E_TextOsetreni->text(), QStringLiteral("kontrola tlaku"));
    e->E_CasOsetreniOd->setText(QStringLiteral("09:00"));
    EXPECT_EQ(e->E_CasOsetreniDo->text(), QStringLiteral("09:30")) << "doba 30 posune konec";
    e->Act_Ulozit->trigger();
  });
  f->Act_OpravaObjednavky->trigger();
  const QUuid druha = f->Akt_Rec_Objednavky.id;
  EXPECT_NE(druha, prvni) << "oprava je nový řádek";
  // The replaced row stays in the table, marked invalid and carrying the name of the user who made
  // the change.
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from Objednavky where id = ? and neplatna = 1 and UserName = ?"),
                  {prvni.toString(QUuid::WithoutBraces), uzivatel()}),
            1);
  EXPECT_EQ(hodnota(QStringLiteral("select zacatekOsetreni from Objednavky where id = ?"), {druha.toString(QUuid::WithoutBraces)})
                .toDateTime(),
            v(den, "09:00"));

  // The question is asked inside trigger(), so the answer has to be waiting before the action
  // starts.
  odpovedi.odpovedi = {QMessageBox::No};
  f->Act_ZruseniObjednavky->trigger();
  EXPECT_EQ(f->Akt_Rec_Objednavky.id, druha) << "Ne nic nezmění";
  odpovedi.odpovedi = {QMessageBox::Yes};
  f->Act_ZruseniObjednavky->trigger();
  // Two rows exist by now, the first booking and its correction, and neither may count as valid
  // after the cancellation.
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from Objednavky where coalesce(neplatna, 0) = 0")), 0);
  EXPECT_EQ(odpovedi.zpravy.back().text, QStringLiteral("Opravdu si přejete zrušit vybranou objednávku?"));
  EXPECT_EQ(f->Radky().size(), 1) << "zbylo jen volno";
}

// A refused save shows one message and leaves the editor open, so a single step can go through
// four refusals and then succeed. The checks run in the order patient, day, time, duration; each
// value is put right before the next one is tested.
TEST_F(ObjednavkyOkno, KontrolyEditoruDrziZadaniAFokus) {
  THX_F_DESK0D *f = denniSeznam();
  f->Zobraz(knihaA, QDate::currentDate());
  vEditoru([this](THX_F_OBJ03 *e) {
    e->Act_Ulozit->trigger();
    EXPECT_EQ(texty().back(), QStringLiteral("Pacient musí být zadaný!"));
    EXPECT_EQ(e->window()->focusWidget(), e->E_Pacient);
    e->E_Pacient->setText(QStringLiteral("Host z ulice"));
    e->E_DatOsetreni->setDatum(TDateTime::today().addDays(-1));
    e->Act_Ulozit->trigger();
    EXPECT_EQ(texty().back(), QStringLiteral("Chybně zadaný den ošetření.\nPacienty lze objednávat pouze v následujících dnech!"));
    // Today is accepted, as the next refusal is already about the time.
    e->E_DatOsetreni->setDatum(TDateTime::today());
    // An emptied time field still holds its colon, so this text means that no time was entered.
    e->E_CasOsetreniOd->setText(QStringLiteral("  :  "));
    e->Act_Ulozit->trigger();
    EXPECT_EQ(texty().back(), QStringLiteral("Chybně zadaný čas ošetření!"));
    e->E_CasOsetreniOd->setText(QStringLiteral("00:30"));
    e->E_DobaOsetreni->setValue(0);
    e->Act_Ulozit->trigger();
    EXPECT_EQ(texty().back(), QStringLiteral("Doba ošetření musí být zadaná!"));
    EXPECT_EQ(e->window()->focusWidget(), e->E_DobaOsetreni);
    // The search for free times needs a duration: the action is off at 0 and on again at 20 below.
    EXPECT_FALSE(e->Act_VolneTerminy->isEnabled());
    EXPECT_EQ(e->E_Pacient->text(), QStringLiteral("Host z ulice")) << "zadání zůstává";
    // Start 23:50 for 20 minutes: the end stays; the stored duration is 20.
    e->E_CasOsetreniOd->setText(QStringLiteral("23:50"));
    e->E_CasOsetreniDo->setText(QStringLiteral("23:55"));
    // The two times are only 5 minutes apart, yet the query below expects 20, so the duration
    // field decides what is stored. The computed end would be 00:10 on the next day, and the end
    // field is left alone.
    e->E_DobaOsetreni->setValue(20);
    EXPECT_EQ(e->E_CasOsetreniDo->text(), QStringLiteral("23:55"));
    EXPECT_TRUE(e->Act_VolneTerminy->isEnabled());
    e->Act_Ulozit->trigger();
  });
  f->Act_NovaObjednavka->trigger();
  // Two of the expected messages contain "Chyb" and two "musí". A total of 4 therefore also shows
  // that the last save raised no further complaint of this kind.
  EXPECT_EQ(texty().filter(QStringLiteral("Chyb")).size() + texty().filter(QStringLiteral("musí")).size(), 4);
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from Objednavky where pacId is null and pacient = 'Host z ulice' and "
                                 "dobaOsetreni = 20")),
            1);
}

// Typed at the cursor a click leaves: "08:00" once became 00:00 and a length of 50 minutes 500.
TEST_F(ObjednavkyOkno, CasADobaNapsaneKamKliknutiDaloKurzorSeUlozi) {
  THX_F_DESK0D *f = denniSeznam();
  const QDate den = pristi(3);
  f->Zobraz(knihaA, den);
  // Clicks at the left edge of character `znak`, measured from the width of the text before it. In
  // "00:00", 2 lands before the colon, 3 at the first minute digit and 5 behind the last one.
  const auto klikniNaZnak = [](QLineEdit *e, int znak) {
    const int x = e->contentsMargins().left() + 5 + e->fontMetrics().horizontalAdvance(e->displayText().left(znak));
    QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(x, e->height() / 2));
  };
  // Filled inside the editor step and compared after trigger(), so one failure shows the results
  // of all four click positions together.
  QStringList casy;
  QList<int> doby;
  vEditoru([&](THX_F_OBJ03 *e) {
    e->E_Pacient->setText(QStringLiteral("Host z ulice"));
    e->E_DatOsetreni->setDatum(TDateTime::fromDate(den));
    for (int znak : {0, 2, 3, 5}) {
      e->E_CasOsetreniOd->setText(QStringLiteral("00:00"));
      // Focus goes elsewhere first, so that each click is the one that enters the field, as it is
      // for a user.
      e->E_TextOsetreni->setFocus();
      klikniNaZnak(e->E_CasOsetreniOd, znak);
      QTest::keyClicks(e->window()->focusWidget(), QStringLiteral("08:00"));
      // Tab leaves the field, so whatever the control does at the end of editing has happened
      // before its value is read.
      QTest::keyClick(e->window()->focusWidget(), Qt::Key_Tab);
      casy << e->E_CasOsetreniOd->text();
      e->E_DobaOsetreni->setValue(0);
      e->E_TextOsetreni->setFocus();
      // With 0 shown as a single digit, the click lands before or behind it. Plain insertion of 50
      // before it would give 500.
      klikniNaZnak(e->E_DobaOsetreni->findChild<QLineEdit *>(), znak == 0 ? 0 : 1);
      QTest::keyClicks(e->window()->focusWidget(), QStringLiteral("50"));
      QTest::keyClick(e->window()->focusWidget(), Qt::Key_Tab);
      doby << e->E_DobaOsetreni->value();
    }
    e->Act_Ulozit->trigger();
  });
  f->Act_NovaObjednavka->trigger();
  EXPECT_EQ(casy, QStringList(4, QStringLiteral("08:00")));
  EXPECT_EQ(doby, QList<int>(4, 50));
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from Objednavky where pacient = 'Host z ulice' and dobaOsetreni = 50 and "
                                 "cast(zacatekOsetreni as time) = '08:00'")),
            1)
      << texty().join(QStringLiteral(" | ")).toStdString();
}

TEST_F(ObjednavkyOkno, OpravaZamceneObjednavkyHlasiZamek) {
  const QUuid id = objednavka(knihaA, v(pristi(4), "10:00"), 15);
  THX_F_DESK0D *f = denniSeznam();
  f->Zobraz(knihaA, pristi(4), id);
  ASSERT_EQ(f->Akt_Rec_Objednavky.id, id);
  // Another workstation holds the row.
  QSqlDatabase jina = hx::data::OtevriSpojeni(QStringLiteral("jina_stanice"), database().host(), -1, database().name(), {}, {});
  {
    // The row lock lasts as long as this transaction, so both actions must run inside the block.
    // It needs a connection of its own, because a session is not blocked by its own row lock.
    hx::data::Transakce t(jina);
    hx::data::spust(jina, QStringLiteral("select * from Objednavky where id = ? for update"), {id.toString(QUuid::WithoutBraces)});
    zamceno.clear();
    f->Act_OpravaObjednavky->trigger();
    EXPECT_EQ(zamceno.size(), 1) << "hláška o zamčeném záznamu";
    // Cancelling meets the same lock and adds a second report; the count after the block confirms
    // that the booking is still valid.
    f->Act_ZruseniObjednavky->trigger();
    EXPECT_EQ(zamceno.size(), 2);
  }
  jina.close();
  QSqlDatabase::removeDatabase(QStringLiteral("jina_stanice"));
  EXPECT_EQ(pocet(QStringLiteral("select count(*) from Objednavky where coalesce(neplatna, 0) = 0")), 1);
}

} // namespace

// Okno objednávek si polohu a velikost pamatuje: zavřené ji uloží, znovu otevřené ji obnoví.
TEST_F(ObjednavkyOkno, OknoUloziAObnoviSvouPolohu) {
  hx::ui::testing::Obrazovka1366 obrazovka;
  Vytvor_HX_F_DESK01D();
  ASSERT_NE(HX_F_DESK01D, nullptr);
  ASSERT_TRUE(obrazovka.zobraz(HX_F_DESK01D));
  HX_F_DESK01D->UkazObjednavky();
  HX_F_DESK01D->NastavPozici(QPoint(30, 20));
  HX_F_DESK01D->NastavVelikost(QSize(600, 450));
  const QRect poloha = HX_F_DESK01D->Okno()->geometry();
  // These assertions make sure the setters took effect exactly; otherwise the comparison after
  // reopening would prove nothing about what was stored.
  ASSERT_EQ(poloha.topLeft(), QPoint(30, 20));
  ASSERT_EQ(poloha.height(), 450);
  QPointer<THX_F_DESK01D> okno = HX_F_DESK01D;
  okno->Zavri();
  // Waits until the first window is really destroyed, so that the next creation makes a new one.
  // No position is set on it, which leaves the stored values as the only source of the geometry
  // compared below.
  ASSERT_TRUE(QTest::qWaitFor([&] { return okno.isNull(); }));

  Vytvor_HX_F_DESK01D();
  ASSERT_NE(HX_F_DESK01D, nullptr);
  ASSERT_TRUE(obrazovka.zobraz(HX_F_DESK01D));
  HX_F_DESK01D->UkazObjednavky();
  // The width shown grows to what the day list needs at the least; the place and the height are as left.
  EXPECT_EQ(HX_F_DESK01D->Okno()->geometry().topLeft(), poloha.topLeft());
  EXPECT_EQ(HX_F_DESK01D->Okno()->geometry().height(), poloha.height());
}
