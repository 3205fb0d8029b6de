// The SMS windows under the offscreen platform by their control names: the detail's patient, phone, length
// labels, checks, save error and reminder, the register's, search's and desk's entry, and the control window.
#include "comm/services/HX_U_SMS01.h"
#include "comm/services/HX_U_SMS03.h"
#include "comm/services/HX_U_SMSKOM01.h"
#include "comm/services/okna_sluzeb.h"
#include "patients/register/tests/registr_fixture.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMemo.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include "ui/infra/VkDBGrid.h"

#include <gtest/gtest.h>

namespace hx::sms::testing {
namespace {

using hx::registr::testing::edit;
using hx::registr::testing::vModalnimOkne;

// Drives the real windows against the test database. A test hands `vDetailu()` an opening action
// and a step; the step works the detail's controls and closes it, after which the test checks the
// stored rows and the messages collected by the base suite. The table is emptied before each test,
// so row counts can be exact.
class SmsOknaSuite : public hx::registr::testing::RegistrSuite {
protected:
  static void SetUpTestSuite() {
    RegistrSuite::SetUpTestSuite();
    // The suite set-up runs again when the tests are repeated in one process; the static flag
    // keeps the windows from being registered twice.
    static bool zapsano = false;
    if (!zapsano) {
      hx::sluzby::RegistrujOknaSluzeb();
      zapsano = true;
    }
  }
  void SetUp() override {
    RegistrSuite::SetUp();
    if (HasFatalFailure())
      return;
    sql(QStringLiteral("delete from SMSKomunikace"));
  }
  /// Opens the detail through `otevri` and runs `krok` in it once it has loaded.
  void vDetailu(const std::function<void()> &otevri, const std::function<void(THX_F_SMS03 *)> &krok) {
    // The step is arranged before the window opens, because `otevri()` returns only once the modal
    // detail has closed. A step must therefore end by closing it, through a save or `Act_Zavrit`.
    vModalnimOkne<THX_F_SMS03>(casovace.get(), HX_F_SMS03, [](THX_F_SMS03 *o) { return o->Nacteno; }, krok);
    otevri();
  }
  static void napis(QWidget *w, const QString &text) {
    // A character outside Latin-1 gives zero from `toLatin1()` and is typed as `x`, for example
    // "č". Where the character itself matters, `pismeno()` sends it.
    for (const QChar c : text)
      QTest::keyClick(w, c.toLatin1() ? c.toLatin1() : 'x', Qt::NoModifier);
  }
  // Sends a key press with no key code, only its text, so a letter without a key of its own such
  // as "č" reaches the widget's key handling. `sendEvent` is synchronous, so the result can be
  // checked on the next line.
  static void pismeno(QWidget *w, const QString &znak) {
    QKeyEvent stisk(QEvent::KeyPress, 0, Qt::NoModifier, znak);
    QApplication::sendEvent(w, &stisk);
  }
  /// The correction of the row in a detail made for it and freed after.
  static bool opravaVNovemDetailu(TRec_SMSKomunikace &r) {
    Vytvor_HX_F_SMS03();
    // The result is kept before the detail is freed. It is false both when the user closes without
    // saving and when the row is locked elsewhere.
    const bool ulozeno = HX_F_SMS03->OpravaSMS(r);
    Uvolni_HX_F_SMS03();
    return ulozeno;
  }
  int pocetSms() { return pocet(QStringLiteral("select count(*) from SMSKomunikace")); }
};

// Takes a new SMS from the register's entry point to the stored row: the prefilled patient and
// phone, the switch to a free contact, the length limit and the save.
TEST_F(SmsOknaSuite, NovaSmsPacientaSTelefonemPrechodnehoPobytu) {
  const qint32 pac = pacient(QStringLiteral("Nováková"), QStringLiteral("Jana"), hx::registr::testing::rc("855212"));
  // Both phone numbers are filled in so that the test shows which one wins: the detail must offer
  // `pTelefon`.
  sql(QStringLiteral("update Kartoteka set pTelefon = '602111222', zTelefon = '603000000' where id = ?"), {pac});
  // Cleared near the end of the step. Without it a step that was never run would pass unnoticed,
  // as its expectations would not be evaluated.
  bool prvni = true;
  vDetailu([pac] { hx::session::vstupyOken().novaSMS(pac); },
           [&](THX_F_SMS03 *o) {
             EXPECT_EQ(o->E_Telefon->text(), QStringLiteral("602111222"));
             EXPECT_EQ(o->L_TypAktPacient->text(), QStringLiteral("Pacient v kartotéce pacientů"));
             EXPECT_EQ(o->L_DelkaSMS->text(), QStringLiteral("Délka SMS: 0/459"));
             EXPECT_EQ(o->L_PocetSMS->text(), QStringLiteral("Počet SMS: 0"));
             EXPECT_TRUE(o->E_Pacient->text().contains(QStringLiteral("Nováková")));
             // Typed into the patient field, the recipient is a contact outside the register.
             o->E_Pacient->setText(QStringLiteral("Paní Nováková"));
             EXPECT_EQ(o->AktPacientId, 0);
             EXPECT_EQ(o->L_TypAktPacient->text(), QStringLiteral("Pacient mimo kartotéku pacientů"));
             // Typed text loses its diacritics: "č" arrives in the message as "c".
             pismeno(o->E_Zprava, QStringLiteral("č"));
             EXPECT_EQ(o->E_Zprava->toPlainText(), QStringLiteral("c"));
             // The counts agree with the GSM rule of 160 characters in a single message and 153 in
             // each joined part: 161 characters need 2 messages, and 459 = 3 × 153 fill exactly 3.
             o->E_Zprava->setPlainText(QString(161, QLatin1Char('a')));
             EXPECT_EQ(o->L_PocetSMS->text(), QStringLiteral("Počet SMS: 2"));
             o->E_Zprava->setPlainText(QString(459, QLatin1Char('a')));
             // The cursor goes to the end so that "b" would be appended as the 460th character;
             // the size staying at 459 shows that the key was refused.
             o->E_Zprava->moveCursor(QTextCursor::End);
             pismeno(o->E_Zprava, QStringLiteral("b"));
             EXPECT_EQ(o->E_Zprava->toPlainText().size(), 459);
             EXPECT_EQ(o->L_DelkaSMS->text(), QStringLiteral("Délka SMS: 459/459"));
             EXPECT_EQ(o->L_PocetSMS->text(), QStringLiteral("Počet SMS: 3"));
             prvni = false;
             o->Act_Ulozit->trigger();
           });
  EXPECT_FALSE(prvni);
  // A contact outside the register is stored with `pacId` 0 and its name in `kontakt`, while the
  // phone taken from the patient's card stays. The single row can be read without a condition
  // because the table began empty.
  QSqlQuery q = sql(QStringLiteral("select pacId, kontakt, telCislo, smerZpravy, pozadovatDorucenku, length(zprava) from SMSKomunikace"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 0);
  EXPECT_EQ(q.value(1).toString(), QStringLiteral("Paní Nováková"));
  EXPECT_EQ(q.value(2).toString(), QStringLiteral("602111222"));
  EXPECT_EQ(q.value(3).toString(), QStringLiteral("1"));
  EXPECT_EQ(q.value(4).toInt(), 1);
  EXPECT_EQ(q.value(5).toInt(), 459);
}

// Each save is tried with something missing and must give one message, leave the detail open and
// store nothing.
TEST_F(SmsOknaSuite, KontrolyZadani) {
  const qint32 pac = pacient(QStringLiteral("Bez"), QStringLiteral("Telefonu"), hx::registr::testing::rc("800101"));
  vDetailu([pac] { hx::session::vstupyOken().novaSMS(pac); },
           [&](THX_F_SMS03 *o) {
             o->E_Zprava->setPlainText(QStringLiteral("Dobrý den"));
             o->Act_Ulozit->trigger();
             o->E_Telefon->setText(QStringLiteral("601"));
             o->E_Zprava->clear();
             o->Act_Ulozit->trigger();
             // The text is still empty here, yet the message expected is the patient's. This step
             // therefore also fixes that the patient is checked before the text.
             o->E_Pacient->clear();
             o->Act_Ulozit->trigger();
             EXPECT_TRUE(o->isVisible());
             // The answer is queued before the trigger, since the question about unsaved changes
             // is asked while `trigger()` is running.
             RegistrSuite::odpovedi.odpovedi = {QMessageBox::No};
             o->Act_Zavrit->trigger();
           });
  // The three checks in their order; closing over typed work asks first.
  ASSERT_EQ(texty().size(), 4) << texty().join(u'|').toStdString();
  EXPECT_EQ(texty().mid(0, 3), (QStringList{QStringLiteral("Telefonní číslo musí být zadané!"),
                                           QStringLiteral("Text zprávy musí být zadaný!"),
                                           QStringLiteral("Pacient musí být zadaný!")}));
  EXPECT_TRUE(texty().at(3).startsWith(QStringLiteral("Ve formuláři jsou neuložené změny.")));
  EXPECT_EQ(pocetSms(), 0);
}

// A database trigger refuses the insert. The first save must report it and keep the window with
// its text; after the trigger is dropped, the second save from the same window must succeed.
TEST_F(SmsOknaSuite, ChybaUlozeniNechaDetailOtevreny) {
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("create or replace function hx_test_sms03() returns trigger language plpgsql as "
                                    "$$ begin raise exception 'tabulka je jen pro čtení'; end $$")));
  ASSERT_TRUE(q.exec(QStringLiteral("create trigger hx_test_sms03 before insert on SMSKomunikace for each row execute "
                                    "function hx_test_sms03()")));
  bool videno = false;
  TRec_SMSKomunikace r;
  r.kontakt = QStringLiteral("Pan Novák");
  r.telCislo = QStringLiteral("601");
  r.zprava = QStringLiteral("Text");
  vDetailu(
      [&r] {
        Vytvor_HX_F_SMS03();
        HX_F_SMS03->NovaSMS(r);
        Uvolni_HX_F_SMS03();
      },
      [&](THX_F_SMS03 *o) {
        o->Act_Ulozit->trigger();
        // Recorded between the two saves, when the window must still be visible and the typed text
        // intact.
        videno = o->isVisible() && o->E_Zprava->toPlainText() == QStringLiteral("Text");
        ASSERT_TRUE(q.exec(QStringLiteral("drop trigger hx_test_sms03 on SMSKomunikace")));
        o->Act_Ulozit->trigger();
      });
  EXPECT_TRUE(videno);
  ASSERT_FALSE(texty().isEmpty());
  EXPECT_TRUE(texty().front().startsWith(QStringLiteral("Při pokusu o uložení SMS!\n")));
  EXPECT_TRUE(texty().front().endsWith(QStringLiteral("\n\nSMS nebyla uložena!")));
  // One row after two attempts shows that the refused save left nothing behind. The new id must
  // also have reached the caller's record.
  EXPECT_EQ(pocetSms(), 1);
  EXPECT_FALSE(r.id.isNull());
}

// The same reminder is opened twice. While its SMS waits in the queue the row is corrected in
// place; once it has been sent, saving creates a second row and the old one stays.
TEST_F(SmsOknaSuite, PripominkaOpraviCekajiciANovaPoOdeslane) {
  const QUuid id = QUuid::createUuid();
  sql(QStringLiteral("insert into SMSKomunikace (id, smerZpravy, pacId, kontakt, zarazeni, telCislo, zprava, sluzbaId, "
                     "smsStatusOdeslani) values (?, '1', 0, 'Pan Novák', '2025-01-01 08:00', '601', 'Termín', ?, '400;1 - x')"),
      {id, QUuid::createUuid()});
  // Starts with a value that neither branch is expected to return, so the checks below prove that
  // `SMSPripomenuti` wrote it.
  TTypOperace typ = OperaceDetail;
  TRec_SMSKomunikace r;
  r.id = id;
  // `r` and `typ` are shared by both calls, so the second one starts from the record as the first
  // left it.
  const auto pripominka = [&](const std::function<void(THX_F_SMS03 *)> &krok) {
    vDetailu(
        [&] {
          Vytvor_HX_F_SMS03();
          HX_F_SMS03->SMSPripomenuti(r, typ);
          Uvolni_HX_F_SMS03();
        },
        krok);
  };
  pripominka([](THX_F_SMS03 *o) {
        EXPECT_EQ(o->TypOperace, OperaceOprava);
        EXPECT_EQ(o->E_Pacient->text(), QStringLiteral("Pan Novák"));
        o->Act_Ulozit->trigger();
      });
  EXPECT_EQ(typ, OperaceOprava);
  QSqlQuery q = sql(QStringLiteral("select sluzbaId, smsStatusOdeslani, zarazeni from SMSKomunikace where id = ?"), {id});
  ASSERT_TRUE(q.next());
  // Correcting a refused SMS queues it afresh: the service and the "400;1 - x" status go back to
  // null and the queue time moves from January 2025 to now, with a minute allowed for the test's
  // own run.
  EXPECT_TRUE(q.value(0).isNull());
  EXPECT_TRUE(q.value(1).isNull());
  EXPECT_GT(q.value(2).toDateTime(), QDateTime::currentDateTime().addSecs(-60));
  // Sent meanwhile: a new SMS prefilled with the old one.
  sql(QStringLiteral("update SMSKomunikace set odeslani = '2025-01-01 09:00', smsId = 'X'"));
  pripominka([](THX_F_SMS03 *o) {
        EXPECT_EQ(o->TypOperace, OperaceNovy);
        EXPECT_EQ(o->E_Zprava->toPlainText(), QStringLiteral("Termín"));
        o->Act_Ulozit->trigger();
      });
  EXPECT_EQ(typ, OperaceNovy);
  EXPECT_EQ(pocetSms(), 2);
  // The caller gets the id of the new SMS, so the reminder no longer refers to the one already
  // sent.
  EXPECT_NE(r.id, id);
}

// The corrected SMS is held for as long as its detail is open and let go as it closes; a row another workstation
// holds is not opened; a lock that went with the detail's cut session is taken again by the save.
TEST_F(SmsOknaSuite, OpravaDrziRadekPoDobuDetailu) {
  const QUuid id = QUuid::createUuid();
  sql(QStringLiteral("insert into SMSKomunikace (id, smerZpravy, pacId, kontakt, zarazeni, telCislo, zprava) values "
                     "(?, '1', 0, 'Pan Novák', '2025-01-01 08:00', '601', 'Termín')"),
      {id});
  // A cloned connection is a separate database session, so its row locks conflict with the
  // detail's as another workstation's would.
  QSqlDatabase jina = QSqlDatabase::cloneDatabase(db(), QStringLiteral("sms03_jina_stanice"));
  ASSERT_TRUE(jina.open());
  // Whether the other workstation gets the row, its transaction left open when `drzet`.
  const auto zamkneJinde = [&](bool drzet) {
    jina.transaction();
    QSqlQuery q(jina);
    // `nowait` makes a held row fail at once; without it the check would hang until the detail
    // closed.
    q.prepare(QStringLiteral("select id from SMSKomunikace where id = ? for update nowait"));
    q.addBindValue(id);
    const bool ok = q.exec();
    // A failed statement leaves a PostgreSQL transaction aborted, so it is rolled back even when
    // the lock was meant to be kept.
    if (!drzet || !ok)
      jina.rollback();
    return ok;
  };
  TRec_SMSKomunikace r;
  r.id = id;
  const auto oprava = [&](const std::function<void(THX_F_SMS03 *)> &krok) {
    vDetailu([&] { opravaVNovemDetailu(r); }, krok);
  };

  bool drzenoDetailem = true;
  oprava([&](THX_F_SMS03 *o) {
    drzenoDetailem = !zamkneJinde(false);
    o->Act_Zavrit->trigger();
  });
  EXPECT_TRUE(drzenoDetailem);
  // Passing true keeps the other session's lock, which the next correction needs in order to be
  // refused.
  EXPECT_TRUE(zamkneJinde(true)) << "let go as the detail closed";

  // No step is arranged here, because the detail must not open: the call returns false and leaves
  // one message in `zamceno`.
  EXPECT_FALSE(opravaVNovemDetailu(r));
  jina.rollback();
  ASSERT_EQ(zamceno.size(), 1);
  EXPECT_EQ(zamceno[0], QStringLiteral("Nelze provést požadovanou operaci! Zvolený záznam má pravděpodobně uzamčen jiný uživatel."));

  oprava([&](THX_F_SMS03 *o) {
    // The detail's session, of this database only: the test databases are clones of one template, so the table has
    // the same oid in every one of them on the shared server.
    EXPECT_EQ(pocet(QStringLiteral("select count(pg_terminate_backend(pid, 10000)) from pg_locks where locktype = "
                                   "'relation' and relation = 'smskomunikace'::regclass and pid <> pg_backend_pid() and "
                                   "database = (select oid from pg_database where datname = current_database())")),
              1);
    // The session that held the lock has just been ended, so this save has to connect and lock the
    // row again before it can write.
    o->E_Zprava->setPlainText(QStringLiteral("Termín přeložen"));
    o->Act_Ulozit->trigger();
    // A refused save leaves the detail open; it is closed so that the expectations below say why.
    if (o->isVisible()) {
      // The changes are dropped first, so that closing does not stop at the question about unsaved
      // work.
      o->ZapomenZmeny();
      o->Zavri();
    }
  });
  EXPECT_TRUE(texty().isEmpty()) << texty().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(hodnota(QStringLiteral("select zprava from SMSKomunikace where id = ?"), {id}).toString(),
            QStringLiteral("Termín přeložen"));
  // The lock taken again by the save must be let go as well, not just the first one.
  EXPECT_TRUE(zamkneJinde(false));
  jina.close();
  // Qt wants no copy of the connection left when it is removed by name, so the variable is reset
  // first.
  jina = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("sms03_jina_stanice"));
}

// The window reaches the service only through the callbacks in `ovladaniSms()`. The test replaces
// them with flags of its own and checks which buttons follow from them.
TEST_F(SmsOknaSuite, OvladaciOknoSleduje) {
  bool vlakno = false, pozastaveno = false, cyklus = false;
  int spusteno = 0;
  TOvladaniSms &o = ovladaniSms();
  // The callbacks are shared by the whole process and the new ones refer to locals of this test,
  // so the originals have to be put back before it returns.
  const TOvladaniSms puvodni = o;
  o = {};
  o.beziVlakno = [&] { return vlakno; };
  o.pozastaveno = [&] { return pozastaveno; };
  o.beziCyklus = [&] { return cyklus; };
  o.stavSms = [] { return QStringLiteral("Čekání..."); };
  o.spustit = [&] {
    ++spusteno;
    vlakno = true;
  };
  TRec_ParametrySmsKomunikace ulozene;
  o.ulozParametry = [&](const TRec_ParametrySmsKomunikace &p) { ulozene = p; };
  auto *w = new THX_F_SMSKOM01;
  w->ParametrySmsKomunikace();
  hx::ui::testing::snimekOkna(w);
  EXPECT_TRUE(w->B_Spustit->isEnabled());
  EXPECT_FALSE(w->B_Zastavit->isEnabled());
  // With no thread running the state stays empty, although `stavSms` would return a text.
  EXPECT_EQ(w->E_StavSms->text(), QString());
  w->B_Spustit->click();
  EXPECT_EQ(spusteno, 1);
  EXPECT_FALSE(w->B_Spustit->isEnabled());
  EXPECT_TRUE(w->B_Zastavit->isEnabled());
  EXPECT_TRUE(w->B_Pozastavit->isEnabled());
  EXPECT_FALSE(w->B_Pokracovat->isEnabled());
  EXPECT_EQ(w->E_StavSms->text(), QStringLiteral("Čekání..."));
  cyklus = true;
  // Changing a flag does not notify the window, so the refresh is called by hand. Sending now must
  // be unavailable while a cycle runs.
  w->AktualizujStavSmsKomunikace();
  EXPECT_FALSE(w->B_OdeslatPrijmout->isEnabled());
  w->E_Prodleva->setValue(30);
  w->E_ProdlevaJednotky->setCurrentText(QStringLiteral("Vteřiny"));
  w->B_UlozeniParametru->click();
  EXPECT_EQ(ulozene.prodleva, 30);
  EXPECT_EQ(ulozene.prodlevaJednotky, QStringLiteral("Vteřiny"));
  w->Konec();
  delete w;
  o = puvodni;
}

} // namespace
} // namespace hx::sms::testing

namespace hx::sms::testing {
namespace {

// Two rows wait and one has `odeslani` filled, so the queue page must show 2 and the sent page 1.
// The first waiting row has no contact, which makes its name come from the register.
TEST_F(SmsOknaSuite, PrehledFrontyAHledani) {
  const qint32 pac = pacient(QStringLiteral("Nováková"), QStringLiteral("Jana"), hx::registr::testing::rc("855212"));
  sql(QStringLiteral("insert into SMSKomunikace (id, smerZpravy, pacId, kontakt, zarazeni, telCislo, zprava, odeslani) values "
                     "(gen_random_uuid(), '1', ?, null, '2025-03-07 08:00', '601', 'první', null), "
                     "(gen_random_uuid(), '1', 0, 'Pan Zelený', '2025-03-07 09:00', '602', 'druhá', null), "
                     "(gen_random_uuid(), '1', 0, 'Paní Modrá', '2025-03-06 09:00', '603', 'odeslaná', '2025-03-06 09:01')"),
      {pac});
  auto *w = new THX_F_SMS01;
  w->resize(1366, 700);
  w->ZobrazSMS();
  ASSERT_EQ(w->PocetRadku(), 2);
  // Without stored settings: the queue by time queued, the last row selected.
  EXPECT_EQ(w->PC_Prehled->currentIndex(), 0);
  // Ordered by queue time, 08:00 is row 0 and 09:00 is row 1, so the selected last row is Pan
  // Zelený.
  EXPECT_EQ(w->G_Fronta->currentIndex().row(), 1);
  EXPECT_EQ(w->G_Fronta->model()->index(1, 7).data().toString(), QStringLiteral("Pan Zelený"));
  EXPECT_TRUE(w->Act_FrontaZarazeni->isChecked());
  hx::ui::testing::snimekOkna(w);
  QTest::keyClicks(w->E_VyberFronta, QStringLiteral("nov"));
  // Waits for the result, as the filter is not applied at once with the keystrokes.
  QTRY_COMPARE(w->PocetRadku(), 1);
  EXPECT_TRUE(w->FormCaption().endsWith(QStringLiteral(" (výběr)")));
  QTRY_COMPARE(w->E_VyberFronta->text(), QStringLiteral("Nováková Jana"));
  // The field completes "nov" to the full name and selects the part it added, so further typing
  // replaces that part.
  EXPECT_EQ(w->E_VyberFronta->selectedText(), QStringLiteral("áková Jana"));
  w->Act_FrontaJmeno->trigger();
  EXPECT_TRUE(w->Act_FrontaJmeno->isChecked());
  EXPECT_FALSE(w->Act_FrontaZarazeni->isChecked());
  w->PC_Prehled->setCurrentIndex(1);
  // Without this the search for "nov" would still apply, and the sent row of Paní Modrá would not
  // show.
  w->FiltrKontakt.clear();
  w->NactiPrehled();
  EXPECT_EQ(w->PocetRadku(), 1);
  EXPECT_FALSE(w->Act_NovaSMS->isEnabled());
  delete w;
}

} // namespace
} // namespace hx::sms::testing
