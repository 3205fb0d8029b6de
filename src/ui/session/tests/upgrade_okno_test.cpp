// The upgrade window over a new database: the run, its log and steps, its boxes and the closing rule.
#include "ui/session/HX_F_DB01.h"

#include "core/data/HX_U_DM.h"
#include "testing/pgtest.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkMemo.h"
#include "ui/infra/zprava.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <unistd.h>

namespace {

class UpgradeWindow : public ::testing::Test {
protected:
  void SetUp() override {
    name = QStringLiteral("hx_upw_%1_%2").arg(::getpid()).arg(++counter);
    hx::testing::adminExec("create database " + name + " template template0");
    dm.DataSource = hx::testing::pgHost();
    dm.DatabaseName = name;
    dm.LoginType = 2;
    dm.NastavSpojeni({}, {});
    saved = HX_F_DM;
    HX_F_DM = &dm;
  }
  void TearDown() override {
    hx::ui::odpovedZpravy() = nullptr;
    HX_F_DM = saved;
    dm.UkonciSpojeni();
    hx::testing::adminExec("drop database if exists " + name + " with (force)");
  }

  /// Records the boxes and, as the user would after reading the last one, asks the window to close.
  void zaznamenavej(THX_F_DB01 &w, std::function<void()> priZprave = {}) {
    hx::ui::odpovedZpravy() = [this, &w, priZprave](const hx::ui::Zprava &z) {
      zpravy.push_back(z);
      if (priZprave)
        priZprave();
      QTimer::singleShot(0, &w, [&w] { w.Zavri(); });
      return QMessageBox::Ok;
    };
  }

  static inline int counter = 0;
  QString name;
  THX_F_DM dm;
  THX_F_DM *saved = nullptr;
  std::vector<hx::ui::Zprava> zpravy;
};

TEST_F(UpgradeWindow, RunsTheUpgradeAndReportsIt) {
  THX_F_DB01 w;
  zaznamenavej(w);
  bool offerRestore = true;
  ASSERT_TRUE(w.SpustUpgradeDB({}, {}, offerRestore));
  EXPECT_FALSE(offerRestore);
  ASSERT_EQ(zpravy.size(), 1u);
  EXPECT_EQ(zpravy[0].ikona, QMessageBox::Information);
  EXPECT_EQ(zpravy[0].titulek, "Aktualizace databázové struktury");
  EXPECT_EQ(zpravy[0].text, "Aktualizace databázové struktury byla úspěšně dokončena.");
  EXPECT_TRUE(w.E_Prubeh->toPlainText().contains("Kontrola možnosti výhradního režimu..."));
  EXPECT_TRUE(w.E_Prubeh->toPlainText().endsWith("Aktualizace databázové struktury byla úspěšně dokončena."));
  // A new database takes every step of the script: the structure, then each later step up to the newest.
  const int kroku = w.G_VerzeDB->model()->rowCount();
  QList<TRec_VerzeDB> skript;
  ASSERT_TRUE(NactiSkriptUpgradeDB(skript));
  ASSERT_EQ(kroku, skript.size());
  EXPECT_EQ(w.G_VerzeDB->FieldName(0), "verzeTxt");
  EXPECT_EQ(w.G_VerzeDB->model()->headerData(2, Qt::Horizontal).toString(), "Provedeno");
  EXPECT_EQ(w.G_VerzeDB->model()->index(kroku - 1, 0).data().toString(), PozadovanaVerzeDB);
  for (int i = 0; i < kroku; ++i)
    EXPECT_EQ(w.G_VerzeDB->model()->index(i, 2).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
  EXPECT_TRUE(w.Act_Konec->isEnabled());
  EXPECT_EQ(w.FormCaption(), "Aktualizace databázové struktury");
  EXPECT_EQ(AktualniVerzeDB(dm.ADO_Spojeni()), VerzeNaCislo(PozadovanaVerzeDB));
}

TEST_F(UpgradeWindow, OtherSessionsEndTheRunWithTheRestoreOfferAndTheWindowStaysClosedWhileItRuns) {
  THX_Spojeni a("upw_jiny1"), b("upw_jiny2");
  dm.NastavSpojeniForm(a);
  dm.NastavSpojeniForm(b);
  THX_F_DB01 w;
  w.upgrade().cekaniSekund = 0;
  w.upgrade().pocetCekani = 1;
  bool konecBehem = true;
  bool zavrenoBehem = true;
  zaznamenavej(w, [&] {
    if (zpravy.size() == 1) {
      konecBehem = w.Act_Konec->isEnabled();
      zavrenoBehem = w.Zavri();
    }
  });
  bool offerRestore = false;
  EXPECT_FALSE(w.SpustUpgradeDB({}, {}, offerRestore));
  EXPECT_TRUE(offerRestore);
  EXPECT_FALSE(konecBehem);
  EXPECT_FALSE(zavrenoBehem) << "the window does not close while the run goes";
  ASSERT_EQ(zpravy.size(), 2u);
  EXPECT_TRUE(zpravy[0].text.startsWith("Chyba, databáze nelze přepnout do výhradního režimu!"));
  EXPECT_EQ(zpravy[1].text, "Během pokusu o aktualizaci databázové struktury došlo k chybě!\n\n"
                                     "Aktualizace databázové struktury nebyla provedena!");
  EXPECT_TRUE(w.Act_Konec->isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(AktualniVerzeDB(dm.ADO_Spojeni()), 0);
  dm.UkonciSpojeniForm(a);
  dm.UkonciSpojeniForm(b);
}

} // namespace
