// Commission groups and levels: ranges that share any amount refused, a renamed group taking its levels along,
// a deletion that takes the levels or is refused for a group in use, the level window following the group
// list, a detail that keeps typed values, and the requesters' right guarding them.
#include "codebooks/prices/HX_U_PRO01.h"
#include "codebooks/prices/provize.h"

#include "ceny_fixture.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkEdit.h"

#include <QtGui/QAction>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>

namespace {

using namespace hx::ceny;

// Checks the commission rules twice: first by calling the check and save functions directly, then
// by triggering the actions of the group, level and detail windows and counting rows with SQL.
// Before each test the seed is rebuilt with group A holding two levels and group B holding one.
// Shown messages are read back by title through texty, and answers to questions are put in
// odpovedi before the action that asks. The windows are reached through global pointers, which are
// tested for null only after pending events have been processed, because a closed window
// disappears then.
class Provize : public hx::ceny::testing::CenySuite {
protected:
  // Levels name their group by code and requesters by pro_tab, so both are cleared before the
  // groups are deleted, and groups are inserted before levels.
  void SetUp() override {
    CenySuite::SetUp();
    sql("delete from CisProvizniStupne");
    sql("update CisZadatele set pro_tab = null");
    sql("delete from CisProvize");
    sql("insert into CisProvize (kod, nazev) values ('A', 'Alfa'), ('B', 'Beta')");
    // The levels of A meet without a gap, 999.99 then 1000, so 2000 is the first free amount. B
    // ends at 100.
    sql("insert into CisProvizniStupne (kod, castkaOd, castkaDo, procenta) values ('A', 0, 999.99, 5), "
        "('A', 1000, 1999.99, 7.5), ('B', 0, 100, 1)");
  }
  static qint32 skupina(const char *kod) {
    return hodnota("select id from CisProvize where kod = ?", {QString::fromLatin1(kod)}).toInt();
  }
  // Builds a level of group A. An id of 0 means a new level; a stored id keeps that row out of its
  // own overlap check.
  static TRec_CisProvizniStupne stupen(double od, double do_, qint32 id = 0) {
    return {id, "A", *Currency::fromDouble(od), *Currency::fromDouble(do_), 3};
  }
};

TEST_F(Provize, LevelsOfAGroupShareNoAmount) {
  // Both limits belong to the range, so 999.99 alone hits the first level. The range -100 to 5000
  // has neither end inside a level yet encloses both. The reversed 2000 to 1999 gets the message
  // about limits, not the one about overlap.
  const struct {
    double od, do_;
    const char *chyba;
  } pripady[] = {
      {2000, 3000, ""},
      {1000, 2000, "Rozmezí provizního stupně již existuje!"},
      {999.99, 999.99, "Rozmezí provizního stupně již existuje!"},
      {1500.50, 1600, "Rozmezí provizního stupně již existuje!"},
      {-100, 5000, "Rozmezí provizního stupně již existuje!"},
      {2000, 1999, "Chybně zadaný limit platnosti!"},
  };
  for (const auto &p : pripady)
    EXPECT_EQ(KontrolaProviznihoStupne(db(), stupen(p.od, p.do_)).text, QString::fromUtf8(p.chyba)) << p.od << "-" << p.do_;
  const qint32 prvni = hodnota("select id from CisProvizniStupne where kod = 'A' and castkaOd = 0").toInt();
  EXPECT_TRUE(KontrolaProviznihoStupne(db(), stupen(0, 500, prvni)).ok()) << "the edited level itself";
  // Overlap is judged within one group code, so 0 to 5000 passes for C. The check does not look
  // for the group itself; that surfaces as an exception in the save.
  TRec_CisProvizniStupne jinde = stupen(0, 5000);
  jinde.kod = "C";
  EXPECT_TRUE(KontrolaProviznihoStupne(db(), jinde).ok());
  EXPECT_THROW(UlozProviznistupen(db(), jinde, true), EHX_Databaze) << "a group that does not exist";
}

TEST_F(Provize, GroupsAreUniqueRenamesMoveTheirLevelsAndDeletionsTakeThemAlong) {
  EXPECT_EQ(KontrolaProvizniSkupiny(db(), {0, "", "X"}).pole, "E_Kod");
  EXPECT_EQ(KontrolaProvizniSkupiny(db(), {0, "B", "X"}).text, "Zadaný kód provizní skupiny již existuje!");
  // The unchanged code A is not reported as a duplicate of its own row, so the check gets as far
  // as the empty name.
  EXPECT_EQ(KontrolaProvizniSkupiny(db(), {skupina("A"), "A", ""}).text, "Název provizní skupiny musí být vyplněn!");
  UlozProvizniSkupinu(db(), {skupina("A"), "AA", "Alfa"}, false);
  EXPECT_EQ(pocet("select count(*) from CisProvizniStupne where kod = 'AA'"), 2);

  // The comma makes the window exist before the global pointer is read.
  THX_F_PRO01 *s = (Vytvor_HX_F_PRO01(), HX_F_PRO01);
  s->ZobrazCiselnik();
  ASSERT_EQ(s->Radky().pocet(), 2);
  // The requester's pro_tab puts group B in use, which blocks its deletion without a question
  // being asked.
  sql("insert into CisZadatele (kod_icl, datz, datu, naz, provize, pro_tab) values "
      "('11111111', '2020-01-01', '9999-12-31', 'MUDr. Petr Svoboda', 1, 'B')");
  s->Obnov(skupina("B"));
  s->Act_Zrus->trigger();
  EXPECT_EQ(texty("Zrušení provizní skupiny"),
            QStringList({"Vybranou provizní skupinu nelze zrušit z důvodu závislosti dalších záznamů!\n\nČíselník žadatelů péče"}));
  s->Obnov(skupina("AA"));
  odpovedi = {QMessageBox::Yes};
  s->Act_Zrus->trigger();
  // The earlier refusal has the same title, hence last().
  EXPECT_TRUE(texty("Zrušení provizní skupiny").last().startsWith(
      "Při zrušení provizní skupiny dojde také ke zrušení příslušných provizních stupňů!\n\nOpravdu si přejete zrušit "
      "provizní skupinu:\nAA - Alfa?"));
  EXPECT_EQ(pocet("select count(*) from CisProvize"), 1);
  EXPECT_EQ(pocet("select count(*) from CisProvizniStupne where kod = 'AA'"), 0);
}

TEST_F(Provize, TheLevelWindowFollowsTheGroupAndItsDetailsKeepTypedValues) {
  hx::session::KatalogOken::instance().najdi(QStringLiteral("HX_F_PRO01"))->otevri({});
  THX_F_PRO01 *s = HX_F_PRO01;
  ASSERT_NE(s, nullptr);
  s->Obnov(skupina("A"));
  s->Act_CisProvize_Hodnoty->trigger();
  THX_F_PRO03 *st = HX_F_PRO03;
  ASSERT_NE(st, nullptr);
  EXPECT_EQ(st->L_NazSkup->text(), "Alfa");
  EXPECT_EQ(st->Radky().pocet(), 2);
  s->G_Ciselnik->setCurrentIndex(s->G_Ciselnik->model()->index(1, 0));
  EXPECT_EQ(st->L_NazSkup->text(), "Beta") << "moving in the groups moves the levels";
  EXPECT_EQ(st->Radky().pocet(), 1);

  // A new level is saved from its MDI window, which refreshes the level list and closes.
  st->Act_Novy->trigger();
  THX_F_PRO04 *d = HX_F_PRO04;
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(d->isVisible());
  // 50 to 500 runs into B's 0 to 100. Raising only the lower limit to 101 clears it, and the 500
  // typed before is still there.
  d->E_CastkaOd->setValue(50);
  d->E_CastkaDo->setValue(500);
  d->Act_Ulozit->trigger();
  EXPECT_EQ(texty("Chyba zadaných údajů"), QStringList({"Rozmezí provizního stupně již existuje!"}));
  EXPECT_TRUE(d->isVisible()) << "a failed check keeps the window and its values";
  d->E_CastkaOd->setValue(101);
  d->E_Procento->setValue(12.5);
  d->Act_Ulozit->trigger();
  EXPECT_EQ(pocet("select count(*) from CisProvizniStupne where kod = 'B'"), 2);
  EXPECT_EQ(st->Radky().pocet(), 2);
  hx::session::zpracujUdalosti();
  EXPECT_EQ(HX_F_PRO04, nullptr);

  // The group detail holds its row; typed values are not dropped without a question.
  s->Act_Oprava->trigger();
  THX_F_PRO02 *g = HX_F_PRO02;
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->E_Nazev->text(), "Beta");
  g->E_Nazev->setText("Beta nová");
  // Answering No keeps the window and the new name, which the save below then writes together with
  // the code BB.
  odpovedi = {QMessageBox::No};
  g->Act_Zavrit->trigger();
  EXPECT_TRUE(g->isVisible());
  EXPECT_EQ(texty("Číselník provizních skupin - detail"),
            QStringList({"Zadané údaje nebyly uloženy.\n\nOpravdu si přejete je zahodit?"}));
  g->E_Kod->setText("BB");
  g->Act_Ulozit->trigger();
  // The two levels are the seeded one and the 101 to 500 added above.
  EXPECT_EQ(pocet("select count(*) from CisProvizniStupne where kod = 'BB'"), 2) << "the levels follow the code";
  EXPECT_EQ(s->AktualniSkupina().nazev, "Beta nová");
  s->Zavri();
  hx::session::zpracujUdalosti();
  EXPECT_EQ(HX_F_PRO03, nullptr) << "the level window goes with the group list";
}

TEST_F(Provize, TheRequestersRightGuardsTheCommissions) {
  // Turns the rights check on with a rights module that has been granted nothing here; its
  // messages are routed to zpravy so that texty can find them.
  dm.Rec_Akt_Uzivatel.kontrolaOpravneni = true;
  dmopr = std::make_unique<THX_F_DMOPR>();
  HX_F_DMOPR = dmopr.get();
  dmopr->zobrazChybu = [this](const QString &t, const QString &x) { zpravy.push_back({t, x}); };
  Vytvor_HX_F_PRO01();
  HX_F_PRO01->ZobrazCiselnik();
  EXPECT_EQ(texty("Číselník provizních skupin"), QStringList({"K této operaci nemáte oprávnění."}));
  hx::session::zpracujUdalosti();
  EXPECT_EQ(HX_F_PRO01, nullptr);
}

} // namespace
