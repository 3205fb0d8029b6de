// The desk's documents page on its own: the chain list and its position, the new-document button by the enabled
// kinds, invalidation and re-billing with their refusals and rights, the list held while a document is changed, the
// patient handed to the editor once for each change.
#include "billing/documents/HX_U_DESK14.h"
#include "billing/documents/HX_U_DESK141.h"

#include "codebooks/browse/tests/zaskrtnuti.h"
#include "core/data/parametry_formularu.h"
#include "desk/rozhrani_desky.h"
#include "patients/register/tests/registr_fixture.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkDBGrid.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QToolButton>

#include "ui/infra/VkComboEdit.h"
#include "ui/infra/radiogroup.h"
#include "ui/infra/tests/rozlozeni.h"

#include "billing/documents/tests/modalni.h"

#include <gtest/gtest.h>

#include <functional>

using namespace hx::doklady;

namespace {

// Fixture of the page tests: an emptied set of document tables, one insured patient and a shown,
// activated page. Tests insert their chains first and then call `AktualizaceKarty`, since the page
// was built before any document existed; what the page asks or refuses is read back from `zpravy`.
class StranaSuite : public hx::registr::testing::RegistrSuite {
protected:
  void SetUp() override {
    RegistrSuite::SetUp();
    // A fatal failure in the base's `SetUp` returns from that function alone, so it is asked for
    // here; going on would build a page over a fixture that is not ready.
    if (HasFatalFailure())
      return;
    // Several tests count rows of the whole table without naming a patient, so rows left from
    // elsewhere would spoil their numbers.
    for (const char *t : {"PojDoklady", "PojVykony", "PojLeciva", "PojDiagnozy", "PojNahrady"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    dm->Rec_CisRada_Doklady = {1000, 9999999};
    pacId = pacient(QStringLiteral("Horáková"), QStringLiteral("Eva"), hx::registr::testing::rc("715403"), QStringLiteral("111"));
    // The insurance starts in 2000 and so covers the 2026 documents of the tests. A patient
    // without such a row is refused when a document is moved to them, which the move test relies
    // on.
    sql("insert into KartotekaPojisteni (pacId, datz, cisPojist, kodPoj, pojisteni) values (?, '2000-01-01', '7154031234', '111', '1')",
        {pacId});
    // Each message is recorded and answered Yes, so no window waits for a user. A test can
    // therefore tell a refusal from a question by the texts and their order alone.
    hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
      zpravy << z.text;
      return QMessageBox::Yes;
    };
    strana = std::make_unique<THX_F_DESK14>();
    strana->FrameCreate(nullptr);
    strana->SetFunction_ParentObject_GetPacientOtevren([this] { return otevren; });
    TRec_Kartoteka k{};
    k.id = pacId;
    k.kodPoj = QStringLiteral("111");
    strana->PrevezmiPacienta(k, {});
    // Every document of the patient, whatever the stored filter says; the filter has a test of its own.
    strana->HX_F_DESK14_Filtr = {};
    strana->HX_F_DESK14_Filtr.TypStari = 1;
    // With `Platnost` 1 the invalid documents stay in the list. The invalidation and re-billing
    // tests need it: they look at rows that have just become invalid.
    strana->HX_F_DESK14_Filtr.Platnost = 1;
    strana->resize(1360, 700);
    strana->show();
    // The desk's working page; until then none of its actions answers.
    strana->Aktivace();
  }
  void TearDown() override {
    // The hook outlives the fixture and its function holds `this`, so it is dropped before the
    // fixture goes.
    hx::ui::odpovedZpravy() = nullptr;
    // `SetUp` may have returned before the page was made; the page pointer is then null and there
    // is nothing to destroy.
    if (strana)
      strana->FrameDestroy();
    // The page is destroyed before the base's teardown, so that nothing of it is left while the
    // base takes down what it set up.
    strana.reset();
    RegistrSuite::TearDown();
  }

  /// A stored chain: the main document and, when asked, one drug document of it.
  void retezec(const char *typ, int dokl, int mesic, int lek = 0, int davka = 0) {
    // A chain is tied by `ldoklpo`: the main document carries its own number there, a drug
    // document the number of its main one. `retezec("01", 1001, 2, 1002, 3)` stores 1001 with
    // `ldoklpo` 1001 and type 03 number 1002 with `ldoklpo` 1001, both of February 2026 and in
    // batch 3. The default batch 0 stands for a document not billed yet.
    sql("insert into PojDoklady (id, pacId, pracoviste, rok, mesic, dokl, ldoklpo, typdok, icp, kodpoj, cispojist, davka) "
        "values (gen_random_uuid(), ?, 'PRAK', 2026, ?, ?, ?, ?, '12345678', '111', '7154031234', ?)",
        {pacId, mesic, dokl, dokl, QString::fromLatin1(typ), davka});
    // The main document gets one procedure, 01021 on the 3rd of the month. The drug document gets
    // no lines; a test that needs them inserts its own.
    sql("insert into PojVykony (id, rok, dokl, datVyk, kod, pocet) values (gen_random_uuid(), 2026, ?, ?, '01021', 1)",
        {dokl, QDateTime(QDate(2026, mesic, 3), QTime())});
    if (lek)
      sql("insert into PojDoklady (id, pacId, pracoviste, rok, mesic, dokl, ldoklpo, typdok, davka) values (gen_random_uuid(), ?, "
          "'PRAK', 2026, ?, ?, ?, '03', ?)",
          {pacId, mesic, lek, dokl, davka});
  }

  std::unique_ptr<THX_F_DESK14> strana;
  qint32 pacId = 0;
  // Read by the page's callback at each call, so a change of the flag is seen without setting the
  // callback again.
  bool otevren = true;
  QStringList zpravy;
};

} // namespace

TEST_F(StranaSuite, SeznamStojiNaPoslednimHlavnimDokladuARadekLecivVedeNaHlavni) {
  // The chains are stored out of order on purpose: the list goes by month, not by number. The rows
  // become 1003 (January), 1001 and 1002 (February), 1004 and 1005 (March), so row 4 is a drug
  // document and the last main one stands on row 3.
  retezec("01", 1001, 2, 1002);
  retezec("06", 1003, 1);
  retezec("01", 1004, 3, 1005);
  strana->AktualizaceKarty();
  ASSERT_EQ(strana->G_Doklady->model()->rowCount(), 5);
  const QModelIndex akt = strana->G_Doklady->currentIndex();
  EXPECT_EQ(akt.row(), 3) << "the drug document after the last main one is passed over";
  EXPECT_EQ(strana->Akt_Rec_PojDokladyVyk.dokl, 1004);
  EXPECT_EQ(strana->HX_FR_DOKPOJ01->Doklad().hlavicka.dokl, 1004) << "the editor shows it";
  strana->G_Doklady->setCurrentIndex(strana->G_Doklady->model()->index(4, 0));
  EXPECT_EQ(strana->Akt_Rec_PojDokladyVyk.dokl, 1004) << "a drug row makes its main document current";
  strana->G_Doklady->setCurrentIndex(strana->G_Doklady->model()->index(0, 0));
  EXPECT_EQ(strana->Akt_Rec_PojDokladyVyk.dokl, 1003);

  // While the editor changes a document the list and the page's actions are held.
  ASSERT_TRUE(strana->HX_FR_DOKPOJ01->OpravaZahlavi());
  EXPECT_FALSE(strana->G_Doklady->isEnabled());
  EXPECT_FALSE(strana->Act_Pojistovna_ZneplatneniDok->isEnabled());
  EXPECT_FALSE(strana->Act_Pojistovna_NovyDokTypu.value("01")->isEnabled());
  // The header is left first and the change of the document second; the list is expected to be
  // free once both are done.
  strana->HX_FR_DOKPOJ01->ZpetZahlavi();
  EXPECT_TRUE(strana->HX_FR_DOKPOJ01->ZpetDoklad());
  EXPECT_TRUE(strana->G_Doklady->isEnabled());
}

TEST_F(StranaSuite, PacientJenSDokladyLecivStojiNaPrvnimRadku) {
  // Both rows point to main document 2000, which is not stored, so there is no main document to
  // stand on. The position then falls to the first row, not to the last.
  sql("insert into PojDoklady (id, pacId, rok, mesic, dokl, ldoklpo, typdok) values (gen_random_uuid(), ?, 2026, 1, 2001, 2000, "
      "'03'), (gen_random_uuid(), ?, 2026, 2, 2002, 2000, '03')",
      {pacId, pacId});
  strana->AktualizaceKarty();
  EXPECT_EQ(strana->G_Doklady->currentIndex().row(), 0);
}

TEST_F(StranaSuite, TlacitkoNovehoDokladuPodlePovolenychDruhu) {
  strana->NastavNovyDoklad({});
  EXPECT_FALSE(strana->TB_NovyDoklad->isEnabled());

  strana->NastavNovyDoklad({QStringLiteral("06")});
  // With a single kind there is nothing to choose: the button carries that kind's own action
  // instead of a menu, and the kind's action takes over Shift+F4.
  EXPECT_TRUE(strana->TB_NovyDoklad->isEnabled());
  EXPECT_EQ(strana->TB_NovyDoklad->menu(), nullptr);
  EXPECT_EQ(strana->TB_NovyDoklad->defaultAction(), strana->Act_Pojistovna_NovyDokTypu.value("06"));
  EXPECT_EQ(strana->Act_Pojistovna_NovyDokTypu.value("06")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F4));
  strana->AktualizaceKarty();
  // The general action is triggered, not the one of type 06, to show that it starts the one kind
  // enabled.
  strana->Act_Pojistovna_NovyDok->trigger();
  EXPECT_EQ(strana->HX_FR_DOKPOJ01->Akt_TypDok(), QStringLiteral("06"));
  EXPECT_EQ(strana->HX_FR_DOKPOJ01->AktRezim(), RezimUpravaZahlaviDokladu);
  EXPECT_TRUE(strana->HX_FR_DOKPOJ01->ZpetDoklad());

  strana->NastavNovyDoklad({QStringLiteral("01"), QStringLiteral("34")});
  ASSERT_NE(strana->TB_NovyDoklad->menu(), nullptr);
  // The menu is expected to hold the enabled kinds in the order they were passed, so the positions
  // are compared and not just the presence.
  const QList<QAction *> polozky = strana->TB_NovyDoklad->menu()->actions();
  ASSERT_EQ(polozky.size(), 2);
  EXPECT_EQ(polozky.at(0)->objectName(), QStringLiteral("Act_Pojistovna_NovyDok01"));
  EXPECT_EQ(polozky.at(1)->objectName(), QStringLiteral("Act_Pojistovna_NovyDok34"));
}

TEST_F(StranaSuite, ZneplatneniCelehoRetezceJenVyuctovanehoDokladu) {
  // January's 1003 is there to stay untouched: the page stands on 1001 of February, and the
  // invalidation must reach 1001 with its drug document 1002 and no other chain.
  retezec("06", 1003, 1);
  retezec("01", 1001, 2, 1002);
  strana->AktualizaceKarty();
  strana->Act_Pojistovna_ZneplatneniDok->trigger();
  // One message in all: the refusal comes instead of the question. Had the question been asked,
  // the fixture would have answered Yes and its text would be in the list as well.
  EXPECT_EQ(zpravy, QStringList{QStringLiteral("Doklad ještě nebyl vyúčtován, nelze zneplatnit!")});
  EXPECT_EQ(pocet("select count(*) from PojDoklady where neplatny = 1"), 0);

  // Every document becomes billed, 1003 included, so 1003 staying valid later on is due to the
  // chain and not to a missing batch.
  sql("update PojDoklady set davka = 3");
  strana->AktualizaceKarty();
  zpravy.clear();
  strana->Act_Pojistovna_ZneplatneniDok->trigger();
  EXPECT_EQ(zpravy, QStringList{QStringLiteral("Opravdu si přejete zneplatnit individuální doklad číslo 1001?")});
  // Two rows, the main document 1001 and the drug document 1002, found by their common `ldoklpo`.
  EXPECT_EQ(pocet("select count(*) from PojDoklady where neplatny = 1 and ldoklpo = 1001"), 2);
  // "Nepl." shows the main window's check image and no text, on the current row and on the drug document below it.
  using hx::prohlizece::testing::neseZaskrtnuti;
  // The check image is asked for differently on the current row, hence the last argument: true for
  // row 1, false for the rows beside it.
  ASSERT_EQ(strana->G_Doklady->currentIndex().row(), 1);
  EXPECT_TRUE(strana->G_Doklady->model()->index(1, 0).data().toString().isEmpty());
  EXPECT_TRUE(neseZaskrtnuti(strana->G_Doklady, 1, 0, true));
  EXPECT_TRUE(neseZaskrtnuti(strana->G_Doklady, 2, 0, false));
  EXPECT_FALSE(neseZaskrtnuti(strana->G_Doklady, 0, 0, false)) << "a valid document";
  zpravy.clear();
  strana->Act_Pojistovna_ZneplatneniDok->trigger();
  EXPECT_EQ(zpravy, QStringList{QStringLiteral("Doklad je neplatný!")});
}

TEST_F(StranaSuite, AkceOdpovidajiJenNaZobrazeneStrance) {
  retezec("01", 1001, 2);
  // Collects the actions owned directly by the page and by its editor, so an action added to
  // either later is checked without touching this test.
  const auto vse = [](const THX_F_DESK14 &p) {
    return p.findChildren<QAction *>(Qt::FindDirectChildrenOnly) + p.HX_FR_DOKPOJ01->findChildren<QAction *>(Qt::FindDirectChildrenOnly);
  };
  const auto pozastaveny = [](const QList<QAction *> &akce, const char *kdy) {
    // Guards against a check that passes because the search found nothing. The assertion leaves
    // just this lambda, which has to return void for it.
    ASSERT_GT(akce.size(), 30);
    for (const QAction *a : akce)
      EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString() << " " << kdy;
  };
  {
    // A second page that is never activated: its lists of actions must be suspended from the
    // start, not from the first time the page is left.
    THX_F_DESK14 nova;
    nova.FrameCreate(nullptr);
    pozastaveny(vse(nova), "before the page is first shown");
    nova.FrameDestroy();
  }

  strana->AktualizaceKarty();
  ASSERT_EQ(strana->HX_FR_DOKPOJ01->Doklad().hlavicka.dokl, 1001);
  strana->activateWindow();
  // Qt delivers a shortcut within the active window; without this wait the Shift+F3 below could go
  // unanswered for a reason that has nothing to do with the page.
  ASSERT_TRUE(QTest::qWaitForWindowActive(strana.get()));
  THX_F_DOKPOJ01 *e = strana->HX_FR_DOKPOJ01;
  auto *oprava = e->findChild<QAction *>(QStringLiteral("Act_Pojistovna_OpravaZahlavi"));
  // The order matters: the shown page proves that the key and the actions work, so their silence
  // in the second round means something, and the loop ends with the page left, as the checks after
  // it need.
  for (const bool zobrazena : {true, false}) {
    SCOPED_TRACE(zobrazena ? "shown" : "left");
    if (zobrazena)
      strana->Aktivace();
    else
      ASSERT_TRUE(strana->Deaktivace());
    for (const QAction *a : {oprava, e->findChild<QAction *>(QStringLiteral("Act_Pojistovna_NastaveniPrehledu")),
                             strana->Act_Pojistovna_Nastaveni, strana->Act_Pojistovna_Filtr, strana->Act_Pojistovna_ZneplatneniDok})
      EXPECT_EQ(a->isEnabled(), zobrazena) << a->objectName().toStdString();
    e->G_Vykony->setFocus();
    QTest::keyClick(e->G_Vykony, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(e->AktRezim(), zobrazena ? RezimUpravaZahlaviDokladu : RezimProhlizeniDokladu) << "Shift+F3";
    if (zobrazena) {
      // The change opened by Shift+F3 is closed again, because the second round expects the editor
      // to be browsing.
      e->ZpetZahlavi();
      ASSERT_TRUE(e->ZpetDoklad());
    }
  }
  pozastaveny(vse(*strana), "after the page is left");
  zpravy.clear();
  strana->G_Doklady->setFocus();
  QTest::keyClick(strana->G_Doklady, Qt::Key_F5, Qt::ShiftModifier);
  // `trigger` on a disabled action does nothing, which is why disabling covers menu items and
  // buttons as well as the shortcut.
  oprava->trigger();
  EXPECT_EQ(e->AktRezim(), RezimProhlizeniDokladu) << "a menu item bound to the action";
  EXPECT_TRUE(zpravy.isEmpty()) << "Shift+F5 of a page not shown cancels nothing";
  EXPECT_EQ(pocet("select count(*) from PojDoklady"), 1);
  // A change the host starts while the page is away refreshes the actions, which stay suspended.
  ASSERT_TRUE(e->OpravaZahlavi());
  // Opening the change refreshes the actions while the list is suspended. `povol` combines what
  // the refresh allows with the suspension; a refresh that enabled an action directly would show
  // up here.
  pozastaveny(vse(*strana), "after a refresh away");
  e->ZpetZahlavi();
  ASSERT_TRUE(e->ZpetDoklad());
}

TEST_F(StranaSuite, PreuctovaniVyzadujePravoAVyuctovanyDoklad) {
  // No drug document and batch 4: the document counts as billed, so what stops the first two
  // attempts is the missing right.
  retezec("01", 1001, 2, 0, 4);
  strana->AktualizaceKarty();
  QStringList chyby;
  // Replaces the error window with a list of titles, so a refusal can be counted and nothing waits
  // for an answer.
  dmopr->zobrazChybu = [&chyby](const QString &titulek, const QString &) { chyby << titulek; };
  dmopr->nekontrolovat = false; // a user without rights
  strana->Act_Pojistovna_PreuctovaniDok->trigger();
  EXPECT_EQ(chyby.size(), 1) << "re-billing without its right";
  EXPECT_FALSE(strana->HX_FR_DOKPOJ01->ZmenaDokladu_InProgress());
  // The editor's own action asks for the same right.
  strana->HX_FR_DOKPOJ01->Act_Pojistovna_PreuctovaniDok->trigger();
  EXPECT_EQ(chyby.size(), 2);
  EXPECT_FALSE(strana->HX_FR_DOKPOJ01->ZmenaDokladu_InProgress());

  // With the check of rights switched off the same action goes through, so the refusals above came
  // from the right and not from the document.
  dmopr->nekontrolovat = true;
  strana->Act_Pojistovna_PreuctovaniDok->trigger();
  ASSERT_TRUE(strana->HX_FR_DOKPOJ01->NovyDoklad_InProgress());
  // Re-billing opens a new document that has to be saved. Afterwards 1001 is invalid and its copy
  // stands beside it, which makes two rows, as the fixture's filter keeps invalid documents in the
  // list.
  ASSERT_TRUE(strana->HX_FR_DOKPOJ01->UlozeniDokladu());
  EXPECT_EQ(pocet("select count(*) from PojDoklady where dokl = 1001 and neplatny = 1"), 1);
  EXPECT_EQ(strana->G_Doklady->model()->rowCount(), 2) << "the list shows the copy";
}

TEST_F(StranaSuite, ZneplatneniCteStavDokladuZnovu) {
  retezec("01", 1001, 2, 1002, 3);
  strana->AktualizaceKarty();
  // Another workstation cancels the batch after the list was read: the document is refused as not billed.
  sql("update PojDoklady set davka = 0");
  // The list is not refreshed after the update, so its row still says batch 3. The refusal shows
  // that the state is taken from the database when the action runs.
  strana->Act_Pojistovna_ZneplatneniDok->trigger();
  EXPECT_EQ(zpravy, QStringList{QStringLiteral("Doklad ještě nebyl vyúčtován, nelze zneplatnit!")});
  EXPECT_EQ(pocet("select count(*) from PojDoklady where neplatny = 1"), 0);

  // The batch is cancelled while the user answers the question: the refusal is shown, not swallowed.
  sql("update PojDoklady set davka = 3");
  zpravy.clear();
  // This answer changes the data while the question is open. The update is bound to the text of
  // the question, so the refusal that follows is just recorded.
  hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
    zpravy << z.text;
    if (z.text.startsWith(QStringLiteral("Opravdu")))
      sql("update PojDoklady set davka = 0");
    return QMessageBox::Yes;
  };
  strana->Act_Pojistovna_ZneplatneniDok->trigger();
  // Both texts in this order: the first check passed with batch 3, the user agreed, and the check
  // repeated at the write met batch 0.
  EXPECT_EQ(zpravy, (QStringList{QStringLiteral("Opravdu si přejete zneplatnit individuální doklad číslo 1001?"),
                                 QStringLiteral("Doklad ještě nebyl vyúčtován, nelze zneplatnit!")}));
  EXPECT_EQ(pocet("select count(*) from PojDoklady where neplatny = 1"), 0);
}

TEST_F(StranaSuite, PresunJinemuPacientoviRekneProcNeprobehl) {
  retezec("01", 1001, 2);
  // The target patient starts without any insurance, which is what the first attempt must stumble
  // on.
  const qint32 cil = pacient(QStringLiteral("Malá"), QStringLiteral("Iva"), hx::registr::testing::rc("795802"), QStringLiteral("111"));
  strana->AktualizaceKarty();
  TRec_Kartoteka k{};
  k.id = cil;
  // The name is filled in because the question is built from the record passed in: it ends with
  // "Pacient: Iva Malá".
  k.prijmeni = QStringLiteral("Malá");
  k.jmeno = QStringLiteral("Iva");
  strana->PresunDokladPac(k);
  ASSERT_EQ(zpravy.size(), 2);
  EXPECT_TRUE(zpravy.at(0).endsWith(QStringLiteral("Pacient: Iva Malá")));
  EXPECT_EQ(zpravy.at(1), QStringLiteral("Pacient nemá nastavené pojištění pro dané období!"));
  // The refusal comes after the question was answered Yes, so it matters that the document still
  // belongs to the first patient.
  EXPECT_EQ(pocet("select count(*) from PojDoklady where pacId = ?", {pacId}), 1);

  sql("insert into KartotekaPojisteni (pacId, datz, cisPojist, kodPoj, pojisteni) values (?, '2000-01-01', '7958021234', '207', '1')", {cil});
  zpravy.clear();
  strana->PresunDokladPac(k);
  // The moved document takes the insurer of its new patient: it was stored with 111 and is found
  // under 207, the code of the insurance just inserted.
  EXPECT_EQ(pocet("select count(*) from PojDoklady where pacId = ? and kodpoj = '207'", {cil}), 1);
  EXPECT_EQ(strana->G_Doklady->model()->rowCount(), 0) << "the moved document leaves the list";
}

using hx::doklady::testing::azSeUkaze;

TEST_F(StranaSuite, VyberDialogemZuziSeznamATitulekToRekne) {
  retezec("01", 1001, 1);
  retezec("01", 1003, 2);
  sql("update PojDoklady set neplatny = 1 where dokl = 1003");
  strana->AktualizaceKarty();
  ASSERT_EQ(strana->G_Doklady->model()->rowCount(), 2);
  EXPECT_EQ(strana->L_PrehledDokladu->text(), QStringLiteral("Přehled dokladů"));

  // "Zavřít" keeps the filter.
  azSeUkaze<THX_F_DESK141>(strana.get(), [](THX_F_DESK141 *d) {
    d->RG_Platnost->setItemIndex(0);
    d->findChild<QPushButton *>(QStringLiteral("B_Zavrit"))->click();
  });
  // The steps for the dialog are prepared before the action is triggered, because they run while
  // the dialog is open and it is their click that closes it.
  strana->Act_Pojistovna_Filtr->trigger();
  EXPECT_EQ(strana->HX_F_DESK14_Filtr.Platnost, 1);
  EXPECT_EQ(strana->G_Doklady->model()->rowCount(), 2);

  azSeUkaze<THX_F_DESK141>(strana.get(), [](THX_F_DESK141 *d) {
    // A picture is saved when the environment variable names a folder; the expectations do not
    // depend on it.
    if (const QString cil = qEnvironmentVariable("HX_SNIMEK_OKEN"); !cil.isEmpty())
      d->window()->grab().save(cil + QStringLiteral("/DESK141-vyber.png"));
    // The choice made in the previous round, index 0, was left by "Zavřít", so index 1 also shows
    // that it did not survive in the dialog.
    EXPECT_EQ(d->RG_Platnost->itemIndex(), 1) << "the filter's values are shown";
    EXPECT_FALSE(d->CB_AktualniPracoviste->isChecked());
    EXPECT_TRUE(d->E_Pracoviste->isEnabled());
    d->CB_AktualniPracoviste->setChecked(true);
    EXPECT_FALSE(d->E_Pracoviste->isEnabled()) << "the workplace list applies only without the current workplace";
    d->CB_AktualniPracoviste->setChecked(false);
    d->RG_Platnost->setItemIndex(0);
    d->RG_CharDok->setItemIndex(0);
    // The range has to include the stored document: its `icp` 12345678 lies between 12345000 and
    // 12345999, so the row lost from the list is lost for its validity.
    d->E_Lekari->setText(QStringLiteral("12345000-12345999"));
    d->findChild<QPushButton *>(QStringLiteral("B_OK"))->click();
  });
  strana->Act_Pojistovna_Filtr->trigger();
  // The position in the group is not the stored value: index 0 of the validity group gives 2 and
  // index 1 stands for 1, while index 0 of the character group gives 1.
  EXPECT_EQ(strana->HX_F_DESK14_Filtr.Platnost, 2);
  EXPECT_EQ(strana->HX_F_DESK14_Filtr.Charakter, 1);
  EXPECT_EQ(strana->HX_F_DESK14_Filtr.Lekari, QStringLiteral("12345000-12345999"));
  ASSERT_EQ(strana->G_Doklady->model()->rowCount(), 1) << "the invalid document is left out";
  EXPECT_EQ(strana->Akt_Rec_PojDokladyVyk.dokl, 1001);
  EXPECT_EQ(strana->L_PrehledDokladu->text(), QStringLiteral("Přehled dokladů (výběr)"));
}

TEST_F(StranaSuite, NovyDokladKopiiZahlaviAktualnihoHlavnihoDokladu) {
  retezec("06", 1001, 1);
  // `retezec` leaves the requester empty, so it is filled in here; otherwise a copied header could
  // not be told from a new one.
  sql("update PojDoklady set icpZad = '87654321', odbZad = '001' where dokl = 1001");
  strana->AktualizaceKarty();
  ASSERT_TRUE(strana->Act_Pojistovna_NovyDokKopie->isEnabled());
  strana->Act_Pojistovna_NovyDokKopie->trigger();
  THX_F_DOKPOJ01 *e = strana->HX_FR_DOKPOJ01;
  ASSERT_TRUE(e->NovyDoklad_InProgress());
  EXPECT_EQ(e->Akt_TypDok(), QStringLiteral("06"));
  EXPECT_EQ(e->AktRezim(), RezimUpravaZahlaviDokladu);
  EXPECT_EQ(e->Doklad().hlavicka.icpZad, QStringLiteral("87654321")) << "the requester is copied";
  // The copy must not take over the number of its source, which would make two documents share it.
  EXPECT_NE(e->Doklad().hlavicka.dokl, 1001);
  EXPECT_FALSE(strana->Act_Pojistovna_NovyDokKopie->isEnabled()) << "held while the copy is typed";
  EXPECT_TRUE(e->ZpetDoklad());

  // The editor's line menus are copied under the page menu's items.
  QStringList vykony;
  // The submenu is found by its caption and its items by object name, so a renamed caption leaves
  // `vykony` empty and both expectations below fail.
  for (QAction *a : strana->PABar_Pojistovna->actions())
    if (a->menu() && a->text() == QStringLiteral("Výkony"))
      for (QAction *b : a->menu()->actions())
        vykony << b->objectName();
  EXPECT_TRUE(vykony.contains(QStringLiteral("Act_Pojistovna_OpravaRadkuV")));
  EXPECT_TRUE(vykony.contains(QStringLiteral("Act_Pojistovna_NastaveniPrehledu")));
}

TEST_F(StranaSuite, RadekTehozRetezceNecteDatabaziAzNaObnoveni) {
  retezec("01", 1001, 2, 1002);
  sql("insert into PojLeciva (id, rok, dokl, ldoklpo, datLec, typKod, kod, mno) values (gen_random_uuid(), 2026, 1002, 1001, "
      "'2026-02-03', '1', '0012345', 1)");
  strana->AktualizaceKarty();
  THX_F_DOKPOJ01 *e = strana->HX_FR_DOKPOJ01;
  ASSERT_EQ(strana->G_Doklady->currentIndex().row(), 0);
  ASSERT_EQ(e->Doklad().vykony->pocet(), 1);
  // The database is changed behind the page's back. The old code 01021 still seen after the move
  // to row 1 proves that a row of the same chain is served from what was already loaded.
  sql("update PojVykony set kod = '09999' where dokl = 1001");
  strana->G_Doklady->setCurrentIndex(strana->G_Doklady->model()->index(1, 0));
  EXPECT_EQ(e->Akt_Rec_PojDokladyLec().dokl, 1002) << "the drug document becomes current";
  EXPECT_EQ(e->Doklad().vykony->radek(0).value("kod").toString(), QStringLiteral("01021")) << "nothing was read again";
  EXPECT_EQ(e->G_Leciva->currentIndex().row(), 0);
  EXPECT_EQ(strana->Akt_Rec_PojDokladyVyk.dokl, 1001);
  if (const QString cil = qEnvironmentVariable("HX_SNIMEK_OKEN"); !cil.isEmpty()) {
    e->PC_Radky->setCurrentWidget(e->TS_Vykony);
    strana->resize(1366, 700);
    strana->grab().save(cil + QStringLiteral("/DESK14-strana.png"));
  }

  // Scrolling the drug table onto a line of another drug document makes that one current.
  sql("insert into PojLeciva (id, rok, dokl, ldoklpo, datLec, typKod, kod, mno) values (gen_random_uuid(), 2026, 1007, 1001, "
      "'2026-02-04', '1', '0012345', 1)");
  // Passing true makes the editor read again although the document is the same. The drug table now
  // has two lines, 1002 of 3 February and 1007 of 4 February; for 1007 the line alone is stored,
  // without a document row.
  ASSERT_TRUE(e->NactiAktDoklad(strana->Akt_Rec_PojDokladyVyk, true));
  ASSERT_EQ(e->Doklad().leciva->pocet(), 2);
  e->G_Leciva->setCurrentIndex(e->Doklad().leciva->index(1, 0));
  EXPECT_EQ(e->Akt_Rec_PojDokladyLec().dokl, 1007);
  ASSERT_TRUE(e->NactiAktDoklad(strana->Akt_Rec_PojDokladyVyk, true));
  // The code written earlier, 09999, shows up after a forced reading, so the 01021 seen before was
  // the loaded copy and not a failed update.
  EXPECT_EQ(e->Doklad().vykony->radek(0).value("kod").toString(), QStringLiteral("09999"));
  // A null id means that no drug document is current, although 1007 was a moment ago.
  EXPECT_EQ(e->Akt_Rec_PojDokladyLec().id, QUuid()) << "a main document leaves no drug document current";
}

TEST_F(StranaSuite, SirkaPrehleduASloupceSkryteNaZacatku) {
  const TVkDBGrid *g = strana->G_Doklady;
  EXPECT_TRUE(g->JeSloupecViditelny(NajdiSloupecGridu(g, QStringLiteral("rok"))));
  for (const char *pole : {"kodpoj", "cispojist", "icpZad", "odbZad", "stredZad", "datZad"})
    EXPECT_FALSE(g->JeSloupecViditelny(NajdiSloupecGridu(g, QString::fromLatin1(pole)))) << pole;

  // Pairs of the stored width and the width expected: 10 is raised to the least width 30, while
  // 400 is kept.
  for (const auto &[ulozeno, sirka] : {std::pair{"10", 30}, std::pair{"400", 400}}) {
    SCOPED_TRACE(ulozeno);
    // The width is stored before the page is created, and each round makes a new page, as the
    // fixture's page has its width already.
    ASSERT_TRUE(UlozParametr({QStringLiteral("HX_FR_DESK14"), QStringLiteral("Prehled_Width"), QString::fromLatin1(ulozeno)}));
    THX_F_DESK14 s;
    s.FrameCreate(nullptr);
    s.resize(1360, 700);
    s.show();
    EXPECT_EQ(s.P_Left->width(), sirka) << "not below the list's least width";
    s.FrameDestroy();
  }

  // However wide the user left it, the list leaves the editor at least 20 pixels of a page that narrows.
  auto *delic = qobject_cast<QSplitter *>(strana->P_Left->parentWidget());
  ASSERT_TRUE(delic);
  for (const int sirka : {1360, 900, 400, 120}) {
    SCOPED_TRACE(sirka);
    strana->resize(sirka, 700);
    // Asks for the whole width for the list and nothing for the editor, the most a user could
    // drag. At a page of 120 pixels the list may then take 100 at most and must still keep 30.
    delic->setSizes({5000, 0});
    // Layout changes are posted events; they are delivered here so that the widths read below are
    // the final ones.
    QCoreApplication::sendPostedEvents();
    EXPECT_LE(strana->P_Left->width(), strana->width() - 20);
    EXPECT_GE(strana->P_Left->width(), 30) << "nor narrower than its least width";
  }
}

TEST_F(StranaSuite, StrankaSeVejdeNaObrazovku) {
  // The editor's panels of the types not shown never count: the page keeps the height it was shown with, as it must
  // on a 1366 × 768 screen, whichever type it shows.
  EXPECT_EQ(strana->height(), 700);
  int dokl = 1001;
  for (const char *t : {"01", "12", "34", "36"})
    retezec(t, dokl++, 2);
  strana->AktualizaceKarty();
  for (int i = 0; i < strana->G_Doklady->model()->rowCount(); ++i) {
    strana->G_Doklady->setCurrentIndex(strana->G_Doklady->model()->index(i, 1));
    // The panels of the new type change the layout through posted events; without delivering them
    // the size hint could still belong to the previous type.
    QCoreApplication::sendPostedEvents();
    EXPECT_LE(strana->minimumSizeHint().height(), 500) << strana->HX_FR_DOKPOJ01->Akt_TypDok().toStdString();
  }
}

TEST_F(StranaSuite, PanelyEditoruMajiPrvkyCeleANeprekryvaji) {
  int dokl = 1001;
  const QStringList typy = {"01", "01s", "05", "06", "12", "14", "34", "36", "80"};
  for (const QString &t : typy) {
    const bool leky = t == QLatin1String("01") || t == QLatin1String("01s");
    // Numbers go by twos to leave room for the drug document: 01 takes 1001 and 1002, 01s takes
    // 1003 and 1004, 05 takes 1005 and leaves 1006 unused.
    retezec(t.toLatin1().constData(), dokl, 2, leky ? dokl + 1 : 0);
    dokl += 2;
  }
  strana->resize(1366, 700);
  strana->AktualizaceKarty();
  THX_F_DOKPOJ01 *e = strana->HX_FR_DOKPOJ01;
  QStringList ukazane;
  for (int i = 0; i < strana->G_Doklady->model()->rowCount(); ++i) {
    strana->G_Doklady->setCurrentIndex(strana->G_Doklady->model()->index(i, 1));
    QCoreApplication::sendPostedEvents();
    const QString t = e->Akt_TypDok();
    // The drug row of a chain shows the type of its main document, so a type already looked at is
    // passed over.
    if (ukazane.contains(t))
      continue;
    ukazane << t;
    for (QWidget *p : e->findChildren<QWidget *>()) {
      const QString n = p->objectName();
      if (!(n.startsWith(QLatin1String("P_Zahlavi")) || n.contains(QLatin1String("Polozka"))))
        continue;
      // A line panel stands on its page; every page is looked at in turn.
      if (const int k = e->PC_Radky->indexOf(p->parentWidget()); k >= 0 && e->PC_Radky->isTabVisible(k))
        e->PC_Radky->setCurrentIndex(k);
      QCoreApplication::sendPostedEvents();
      // The editor holds the panels of all types at once. Those of other types are hidden and have
      // no layout worth measuring.
      if (!p->isVisible())
        continue;
      SCOPED_TRACE(n.toStdString());
      if (const QString cil = qEnvironmentVariable("HX_SNIMEK_OKEN"); !cil.isEmpty())
        strana->grab().save(cil + QStringLiteral("/DESK14-") + n + QStringLiteral(".png"));
      // The findings are joined into one text and compared with an empty one, so a failure prints
      // what was found and not just that something was.
      EXPECT_EQ(hx::ui::testing::nalezyPanelu(p).join(QLatin1Char('\n')).toStdString(), std::string());
    }
  }
  // Panels are skipped in several places above; this makes sure that each of the nine types was
  // really reached.
  EXPECT_EQ(ukazane.size(), typy.size()) << ukazane.join(QLatin1Char(' ')).toStdString();
}

TEST_F(StranaSuite, MnozstviACenyPolozekSeZobraziSeSvymiDesetinami) {
  // An aid of each voucher and a drug of a drug document: quantities with three decimals, prices with two, in the
  // line's boxes as in the grid; the stored values stay as they are.
  retezec("12", 1001, 2);
  retezec("14", 1002, 2);
  retezec("01", 1003, 2, 1004);
  const char *radek = "insert into PojLeciva (id, rok, dokl, ldoklpo, datLec, typKod, kod, mno, cena, konecnaCena) values "
                      "(gen_random_uuid(), 2026, ?, ?, '2026-02-03', ?, '0012345', 2.5, 120.5, 99.25)";
  // The lines differ in where they hang: the aids belong to the main documents 1001 and 1002
  // themselves, the drug to 1004, the drug document in the chain of 1003.
  sql(radek, {1001, 1001, QStringLiteral("3")});
  sql(radek, {1002, 1002, QStringLiteral("3")});
  sql(radek, {1004, 1003, QStringLiteral("1")});
  strana->AktualizaceKarty();
  THX_F_DOKPOJ01 *e = strana->HX_FR_DOKPOJ01;
  const auto box = [e](const QString &n) {
    auto *b = e->findChild<QLineEdit *>(n);
    // A box that does not exist gives a text no expectation matches, so the test fails with a
    // readable message instead of using a null pointer.
    return b ? b->text() : QStringLiteral("(none)");
  };
  const auto bunka = [](const TVkDBGrid *g, const char *pole) {
    return g->model()->index(0, NajdiSloupecGridu(g, QString::fromLatin1(pole))).data().toString();
  };
  QStringList ukazane;
  for (int i = 0; i < strana->G_Doklady->model()->rowCount(); ++i) {
    strana->G_Doklady->setCurrentIndex(strana->G_Doklady->model()->index(i, 1));
    const QString t = e->Akt_TypDok();
    if (ukazane.contains(t))
      continue;
    ukazane << t;
    SCOPED_TRACE(t.toStdString());
    // The drug lines of type 01 are edited in the boxes of the drug document, so their names end
    // in 03: `E_RMno03`, while type 12 has `E_RMno12`.
    const QString p = t == QLatin1String("01") ? QStringLiteral("03") : t;
    TVkDBGrid *g = t == QLatin1String("01") ? e->G_Leciva : e->G_Pomucky;
    ASSERT_TRUE(g->model());
    ASSERT_EQ(g->model()->rowCount(), 1);
    g->setCurrentIndex(g->model()->index(0, 1));
    // The same 2.5 is written in two ways: the box shows a decimal point, "2.500", and the grid a
    // decimal comma, "2,500".
    EXPECT_EQ(box("E_RMno" + p), QStringLiteral("2.500"));
    EXPECT_EQ(box("E_RCena" + p), QStringLiteral("120.50"));
    EXPECT_EQ(bunka(g, "mno"), QStringLiteral("2,500"));
    EXPECT_EQ(bunka(g, "cena"), QStringLiteral("120,50"));
    if (t == QLatin1String("14")) {
      EXPECT_EQ(box("E_RKonecnaCena14"), QStringLiteral("99.25"));
      EXPECT_EQ(bunka(g, "konecnaCena"), QStringLiteral("99,25"));
    }
  }
  // The chains share a month and so follow by number: 1001, 1002, 1003. The comparison also proves
  // that no type was left out by the loop.
  EXPECT_EQ(ukazane, (QStringList{"12", "14", "01"}));

  // A new aid starts with a quantity of one, shown as the stored ones are.
  strana->G_Doklady->setCurrentIndex(strana->G_Doklady->model()->index(0, 1));
  ASSERT_EQ(e->Akt_TypDok(), QStringLiteral("12"));
  e->NovaPomucka(true);
  ASSERT_EQ(e->AktRezim(), RezimUpravaRadkyPomucky);
  EXPECT_EQ(box("E_RMno12"), QStringLiteral("1.000"));
  // Row 0 is still the stored line; the quantity of one belongs to the line being typed and must
  // not reach the loaded table.
  EXPECT_DOUBLE_EQ(e->Doklad().pomucky->radek(0).value("mno").toDouble(), 2.5) << "the stored quantity is as it was";
  e->ZpetPomucka();
  EXPECT_TRUE(e->ZpetDoklad());
}

namespace {

/// The desk's interface with no desk behind it: the patient it is given and the change it tells.
class ZkusebniDeska final : public hx::desk::TRozhraniDesky {
public:
  using TRozhraniDesky::TRozhraniDesky;
  // A patient with id 0 stands for none, so the test closes the patient by assigning an empty
  // record.
  bool PacientOtevren() const override { return pacient.id != 0; }
  TRec_Kartoteka Pacient() const override { return pacient; }
  TRec_KartotekaEvidence KartaPacienta() const override { return {}; }
  TRec_Kartoteka ObnovPacienta() override { return pacient; }
  bool NactiAnamnezu(TDateTime, TObj_Anamneza *) override { return false; }
  bool NactiPosledniAnamnezu(TObj_Anamneza *) override { return false; }
  bool NactiTextAnamnezy(TDateTime, QString &, bool &) override { return false; }
  bool JeRozepsanyDekurs() override { return false; }
  bool PrepisOckovaniDoDekursu(const TRec_Ockovani &) override { return false; }
  bool PrepisProhlidkyDoDekursu(const TRec_Prohlidky &) override { return false; }
  void VlozTextDoDekursu(const QString &, bool) override {}
  void VlozPlainTextDoDekursu(const QString &, bool) override {}
  bool NactiTextDekursu(TDateTime, QString &, bool &) override { return false; }
  bool NactiDiaDekursu(TDateTime, QString &) override { return false; }
  bool ZaznamenejRegulacniPoplatek(const TRec_PojDoklady &, const TRec_PojVykony &, const TRec_Cenik &) override {
    return false;
  }
  bool ProvedZastupceKodu(TRec_CisZastupciKodu &, qint32) override { return false; }
  // Set by the test before it emits the change, so the signal and the getters give the same
  // patient.
  TRec_Kartoteka pacient{};
};

} // namespace

TEST_F(StranaSuite, EditorDostanePacientaJednouZaZmenuNaDesceIBezNi) {
  for (const bool naDesce : {true, false}) {
    SCOPED_TRACE(naDesce ? "na desce" : "bez desky");
    QWidget deska;
    // The interface is a child of `deska`, which owns it. The page is declared after `deska` and
    // so is destroyed before it.
    auto *rozhrani = new ZkusebniDeska(&deska);
    THX_F_DESK14 s;
    // Without a parent the page has no desk to listen to; the second round therefore hands the
    // patient over by a direct call.
    s.FrameCreate(naDesce ? &deska : nullptr);
    s.SetFunction_ParentObject_GetPacientOtevren([rozhrani] { return rozhrani->PacientOtevren(); });
    const QLabel *pacient = s.HX_FR_DOKPOJ01->L_Pacient;
    ASSERT_NE(pacient, nullptr);
    // The desk tells the change, which alone hands the patient over, and then activates its page; another host
    // hands the patient to the page itself.
    const auto zmen = [&](const QString &jmeno) {
      rozhrani->pacient = {};
      if (!jmeno.isEmpty()) {
        rozhrani->pacient.id = pacId;
        rozhrani->pacient.prijmeni = QStringLiteral("Horáková");
        rozhrani->pacient.jmeno = jmeno;
      }
      if (naDesce) {
        Q_EMIT rozhrani->PacientZmenen(rozhrani->pacient, rozhrani->KartaPacienta());
        // Checked before `Aktivace`, so the text can have come from the signal alone. With the
        // empty patient the join gives a single space, which trimming turns into an empty text.
        EXPECT_EQ(pacient->text(), QStringList({rozhrani->pacient.prijmeni, jmeno}).join(QLatin1Char(' ')).trimmed());
      } else {
        s.PrevezmiPacienta(rozhrani->pacient, rozhrani->KartaPacienta());
      }
      s.Aktivace();
    };

    zmen(QStringLiteral("Eva"));
    EXPECT_EQ(pacient->text(), "Horáková Eva");
    EXPECT_TRUE(s.HX_FR_DOKPOJ01->PacientOtevren);
    // Between two changes the editor keeps what it was handed: no activation or refresh hands it a copy again.
    TRec_Kartoteka znacka{};
    // A marker under the same patient id but with another name: had leaving, activating or
    // refreshing the page handed the patient over again, the label would return to "Horáková Eva".
    znacka.id = pacId;
    znacka.prijmeni = QStringLiteral("Značka");
    s.HX_FR_DOKPOJ01->SetAkt_Rec_Kartoteka(znacka);
    s.Deaktivace();
    s.Aktivace();
    s.AktualizaceKarty();
    EXPECT_EQ(pacient->text(), "Značka");

    zmen(QStringLiteral("Jana"));
    // The id is unchanged and just the first name differs, so a handover skipped for an equal id
    // would fail here.
    EXPECT_EQ(pacient->text(), "Horáková Jana") << "the changed row";
    zmen({});
    EXPECT_TRUE(pacient->text().isEmpty()) << "the close";
    EXPECT_FALSE(s.HX_FR_DOKPOJ01->PacientOtevren);
    s.Deaktivace();
    s.FrameDestroy();
  }
}
