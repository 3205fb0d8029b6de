// The grid-columns and page-tabs dialogs, driven by control name while they are open modally.
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/HX_U_SYS05.h"
#include "ui/infra/VkCheckListBox.h"
#include "ui/infra/VkSpinEdit.h"

#include "form_state_fixture.h"
#include "ui_fixture.h"

#include <QtCore/QTimer>
#include <QtWidgets/QPushButton>

#include <functional>

namespace {

using namespace hx::ui::testing;

/// Runs `kroky` inside the open dialog, then lets the dialog's event loop go on.
void behemDialogu(std::function<void()> kroky) {
  QTimer::singleShot(0, [kroky = std::move(kroky)] { kroky(); });
}

template <class T> T *prvek(QWidget *okno, const char *nazev) {
  T *w = okno->findChild<T *>(QLatin1String(nazev));
  EXPECT_NE(w, nullptr) << nazev;
  return w;
}

void klikni(QWidget *okno, const char *nazev) {
  if (auto *b = prvek<QPushButton>(okno, nazev))
    b->click();
}

QStringList radky(const TVkCheckListBox *seznam) {
  QStringList s;
  for (int i = 0; i < seznam->count(); ++i)
    s << (seznam->Checked(i) ? seznam->item(i)->text() : QStringLiteral("[%1]").arg(seznam->item(i)->text()));
  return s;
}

class Dialogy : public ::testing::Test {
protected:
  void SetUp() override {
    hx::session::RegistrOken::instance().aktivuj(); // a user is signed in
    model = modelSloupcu({"rc", "prijmeni", "jmeno", "pojistovna"});
    grid.setModel(model.get());
  }
  void TearDown() override {
    Uvolni_HX_F_SYS01();
    Uvolni_HX_F_SYS05();
    hx::session::RegistrOken::instance().deaktivuj();
  }
  std::unique_ptr<QStandardItemModel> model;
  TVkDBGrid grid;
  Odpovedi odpovedi;
};

TEST_F(Dialogy, ColumnsDialogAppliesOrderVisibilityAndWidthOnOk) {
  grid.NastavSirkuSloupce(2, 90);
  Vytvor_HX_F_SYS01();
  ASSERT_NE(HX_F_SYS01, nullptr);
  THX_F_SYS01 *d = HX_F_SYS01;
  behemDialogu([d] {
    auto *seznam = prvek<TVkCheckListBox>(d, "ChLB_Columns");
    auto *sirka = prvek<TVkSpinEdit>(d, "JvSE_Width");
    EXPECT_TRUE(d->JeModalni());
    EXPECT_EQ(d->windowTitle(), "Nastavení vzhledu přehledu");
    EXPECT_EQ(radky(seznam), QStringList({"RC", "PRIJMENI", "JMENO", "POJISTOVNA"}));
    EXPECT_EQ(seznam->currentRow(), 0);
    EXPECT_TRUE(sirka->isEnabled());
    seznam->setCurrentRow(2);
    EXPECT_EQ(sirka->value(), 90);
    klikni(d, "B_Nahoru");
    EXPECT_EQ(seznam->currentRow(), 1);
    seznam->setCurrentRow(3);
    klikni(d, "B_Dolu"); // the last row stays
    EXPECT_EQ(seznam->currentRow(), 3);
    seznam->setChecked(3, false);
    seznam->setCurrentRow(0);
    sirka->setValue(55);
    Q_EMIT sirka->editingFinished();
    EXPECT_EQ(radky(seznam), QStringList({"RC", "JMENO", "PRIJMENI", "[POJISTOVNA]"}));
    klikni(d, "B_OK");
  });
  HX_F_SYS01->ZmenaNastaveniPrehledu(&grid, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
  EXPECT_TRUE(HX_F_SYS01->ZmenyUlozeny);
  EXPECT_TRUE(odpovedi.zpravy.empty());
  EXPECT_EQ(poradiSloupcu(grid), QStringList({"rc", "jmeno", "prijmeni", "[pojistovna]"}));
  EXPECT_EQ(grid.SirkaSloupce(0), 55);
  EXPECT_EQ(grid.SirkaSloupce(2), 90);
  EXPECT_TRUE(HX_F_SYS01->GridItems.isEmpty()) << "the lists are emptied on close";
}

TEST_F(Dialogy, ClosingWithChangesAsksAndNoKeepsTheDialogOpen) {
  Vytvor_HX_F_SYS01();
  THX_F_SYS01 *d = HX_F_SYS01;
  odpovedi.odpovedi = {QMessageBox::No, QMessageBox::Yes};
  behemDialogu([this, d] {
    klikni(d, "B_SkrytVse");
    klikni(d, "B_Zavrit");
    ASSERT_EQ(odpovedi.zpravy.size(), 1u);
    const auto &z = odpovedi.zpravy.front();
    EXPECT_EQ(z.titulek, "Změny v nastavení přehledu");
    EXPECT_EQ(z.text, "Pozor, byly zjištěny změny v nastavení v přehledu.\n\nOpravdu si přejete ukončit nastavení "
                      "přehledu bez uložení změn?");
    EXPECT_EQ(z.vychozi, QMessageBox::No);
    EXPECT_EQ(z.ikona, QMessageBox::Warning);
    EXPECT_TRUE(d->isVisible()) << "No keeps the dialog open";
    QTest::keyClick(prvek<TVkCheckListBox>(d, "ChLB_Columns"), Qt::Key_Escape);
  });
  HX_F_SYS01->ZmenaNastaveniPrehledu(&grid, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
  EXPECT_EQ(odpovedi.zpravy.size(), 2u);
  EXPECT_FALSE(HX_F_SYS01->ZmenyUlozeny);
  EXPECT_EQ(poradiSloupcu(grid), QStringList({"rc", "prijmeni", "jmeno", "pojistovna"})) << "the grid is untouched";
}

TEST_F(Dialogy, NoChangesOrChangesTakenBackAskNothing) {
  Vytvor_HX_F_SYS01();
  THX_F_SYS01 *d = HX_F_SYS01;
  behemDialogu([d] { klikni(d, "B_Zavrit"); });
  d->ZmenaNastaveniPrehledu(&grid, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
  behemDialogu([this, d] {
    auto *sirka = prvek<TVkSpinEdit>(d, "JvSE_Width");
    sirka->setValue(321);
    Q_EMIT sirka->editingFinished();
    klikni(d, "B_Dolu");
    klikni(d, "B_Puvodni");
    EXPECT_EQ(prvek<TVkCheckListBox>(d, "ChLB_Columns")->currentRow(), 0);
    EXPECT_EQ(sirka->value(), grid.SirkaSloupce(0));
    klikni(d, "B_Zavrit");
  });
  d->ZmenaNastaveniPrehledu(&grid, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
  EXPECT_TRUE(odpovedi.zpravy.empty());
}

TEST_F(Dialogy, WithoutTheWidthOptionOnlyOrderAndVisibilityChange) {
  Vytvor_HX_F_SYS01();
  THX_F_SYS01 *d = HX_F_SYS01;
  behemDialogu([d] {
    EXPECT_FALSE(prvek<TVkSpinEdit>(d, "JvSE_Width")->isEnabled());
    klikni(d, "B_Dolu");
    prvek<TVkCheckListBox>(d, "ChLB_Columns")->setChecked(0, false);
    klikni(d, "B_OK");
  });
  d->ZmenaNastaveniPrehledu(&grid, ZmenaPoradiSloupcu);
  EXPECT_EQ(poradiSloupcu(grid), QStringList({"[prijmeni]", "rc", "jmeno", "pojistovna"}));
}

TEST_F(Dialogy, DragAndDropMovesOnlyOntoAnotherRow) {
  Vytvor_HX_F_SYS01();
  THX_F_SYS01 *d = HX_F_SYS01;
  behemDialogu([d] {
    auto *seznam = prvek<TVkCheckListBox>(d, "ChLB_Columns");
    QTest::mousePress(seznam->viewport(), Qt::LeftButton, {}, seznam->visualItemRect(seznam->item(3)).center());
    QTest::mouseRelease(seznam->viewport(), Qt::LeftButton, {}, seznam->visualItemRect(seznam->item(3)).center());
    EXPECT_EQ(d->StartDrag_Index, 3);
    EXPECT_FALSE(d->PretahniNa(3)) << "onto itself";
    EXPECT_FALSE(d->PretahniNa(4)) << "below the last row";
    EXPECT_FALSE(d->PretahniNa(-1));
    EXPECT_TRUE(d->PretahniNa(1));
    EXPECT_EQ(seznam->currentRow(), 1);
    EXPECT_EQ(radky(seznam), QStringList({"RC", "POJISTOVNA", "PRIJMENI", "JMENO"}));
    klikni(d, "B_OK");
  });
  d->ZmenaNastaveniPrehledu(&grid, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
  EXPECT_EQ(poradiSloupcu(grid), QStringList({"rc", "pojistovna", "prijmeni", "jmeno"}));
}

TEST_F(Dialogy, TwoColumnsOfOneTitleKeepTheirOwnSettings) {
  model->setHeaderData(3, Qt::Horizontal, QStringLiteral("JMENO"));
  Vytvor_HX_F_SYS01();
  THX_F_SYS01 *d = HX_F_SYS01;
  behemDialogu([d] {
    auto *seznam = prvek<TVkCheckListBox>(d, "ChLB_Columns");
    seznam->setChecked(3, false); // the second "JMENO"
    seznam->setCurrentRow(3);
    klikni(d, "B_Nahoru");
    klikni(d, "B_Nahoru");
    klikni(d, "B_OK");
  });
  d->ZmenaNastaveniPrehledu(&grid, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
  EXPECT_EQ(poradiSloupcu(grid), QStringList({"rc", "[pojistovna]", "prijmeni", "jmeno"}));
}

TEST_F(Dialogy, TheCreatePairRegistersTheDialogOnceWithoutReopening) {
  const hx::session::RegistrOken &registr = hx::session::RegistrOken::instance();
  Vytvor_HX_F_SYS01();
  THX_F_SYS01 *prvni = HX_F_SYS01;
  Vytvor_HX_F_SYS01();
  EXPECT_EQ(HX_F_SYS01, prvni);
  ASSERT_EQ(registr.pocet(), 1);
  EXPECT_EQ(registr.polozky().front().nazev, "HX_F_SYS01");
  EXPECT_FALSE(registr.polozky().front().znovuOtevrit);
  Uvolni_HX_F_SYS01();
  EXPECT_EQ(HX_F_SYS01, nullptr);
  EXPECT_FALSE(JeOtevrenyFormular(QStringLiteral("HX_F_SYS01")));
  Uvolni_HX_F_SYS01();
}

TEST_F(Dialogy, TabsDialogShowsCaptionsWithoutMarksAndAppliesOnOk) {
  QTabBar tabs;
  tabs.setObjectName(QStringLiteral("TB_Stranky"));
  for (const char *t : {"&Dekurz", "Ná&lezy", "Rock && Roll", "Recepty"})
    tabs.addTab(QString::fromUtf8(t));
  tabs.addTab(QStringLiteral("Recepty"));
  tabs.setTabVisible(3, false);
  Vytvor_HX_F_SYS05();
  THX_F_SYS05 *d = HX_F_SYS05;
  behemDialogu([d] {
    auto *seznam = prvek<TVkCheckListBox>(d, "ChLB_Tabs");
    EXPECT_EQ(d->windowTitle(), "Nastavení vzhledu stránek");
    EXPECT_EQ(radky(seznam), QStringList({"Dekurz", "Nálezy", "Rock & Roll", "[Recepty]", "Recepty"}));
    klikni(d, "B_ZobrazitVse");
    seznam->setCurrentRow(4); // the second "Recepty" goes first
    for (int i = 0; i < 4; ++i)
      klikni(d, "B_Nahoru");
    seznam->setChecked(2, false);
    klikni(d, "B_OK");
  });
  d->ZmenaNastaveniStranek(&tabs);
  EXPECT_TRUE(d->ZmenyUlozeny);
  EXPECT_EQ(poradiZalozek(tabs), QStringList({"Recepty", "&Dekurz", "[Ná&lezy]", "Rock && Roll", "Recepty"}));
  EXPECT_TRUE(tabs.isTabVisible(4)) << "the first \"Recepty\" was shown again";
}

} // namespace
