// The driving-log print settings window: the template in use per scope, the computer's own rows and
// printer parameters, the close question, and creating and deleting templates of the key.
#include "doklady_fixture.h"
#include "core/data/parametry_formularu.h"
#include "print/HX_U_REP119.h"

#include <QtCore/QDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTableWidget>

#include <gtest/gtest.h>

using namespace hx::tisk;
using namespace hx::tisk::testing;

// Drives the settings window for the driving-log templates as a user would and then checks what it
// stored. Each test hands spust a step, which runs inside the open window; closing the window ends
// the modal call, and the database is read after that through radek, parametr and hodnota.
// Settings exist in two scopes, the user's own and those for one computer, and the tests compare
// both after ticking, choosing and closing. SetUp stores one user template beside the built-in
// one, so the window starts with two rows.
class Rep119Suite : public DokladySuite {
protected:
  void SetUp() override {
    DokladySuite::SetUp();
    // Must be the same name that radek and the inserted settings rows use.
    zdrojKatalogu().uzivatel = [] { return QStringLiteral("jana"); };
    // The leading "A" sorts this template first, so row 0 is the user's and row 1 the built-in
    // one.
    sql("insert into TiskoveSablony (id, formular, jmeno) values (?, 'REP120_TiskVykazuJizd', 'A vlastní výkaz')", {vlastni});
    NactiTiskoveSablony();
  }
  /// Runs the window with `krok` inside it; the step closes it.
  void spust(const std::function<void(THX_F_REP119 *)> &krok) {
    // The step has to be armed before the window is opened, because the opening call does not
    // return until the window closes.
    poOtevreni<THX_F_REP119>(HX_F_REP119, [krok](THX_F_REP119 *o) {
      krok(o);
      if (o->isVisible())
        o->Zavri();
    });
    NastavTiskVykazuJizd();
  }
  // Counts the templates in use for the user in one scope. A null pc is read as empty, so
  // radek("") counts the user-wide rows and radek("AMBULANCE1") those of this computer.
  static QVariant radek(const char *pc) {
    return hodnota(QStringLiteral("select count(*) from TiskoveSablonyNastaveni where UserName = 'jana' and coalesce(pc, '') = ? and pouziti = 1"),
                   {QString::fromLatin1(pc)});
  }
  // Tells only whether the parameter could be loaded; the value read is dropped.
  static bool parametr(const QString &nazev) {
    TRec_Params p{QStringLiteral("HX_F_REP119"), nazev, {}};
    return NactiParametr(p);
  }
  const QUuid vlastni = QUuid::createUuid();
};

TEST_F(Rep119Suite, TheComputerScopeKeepsItsOwnRowsAndPrinterUntilUnticked) {
  // Another computer's rows are neither loaded nor deleted here.
  sql("insert into TiskoveSablonyNastaveni (sablonaId, formular, UserName, pc, pouziti, vychoziSablona) values "
      "(?, 'REP120_TiskVykazuJizd', 'jana', 'JINYPC', 1, 1)",
      {vlastni});
  spust([&](THX_F_REP119 *o) {
    EXPECT_EQ(o->L_PC->text(), QStringLiteral("AMBULANCE1"));
    EXPECT_FALSE(o->CB_NastaveniProPC->isChecked());
    EXPECT_FALSE(o->RG_Platnost->isEnabled());
    ASSERT_EQ(o->MD_TiskoveSablony.size(), 2);
    // User-wide: the built-in template (sorted second) in use.
    o->G_TiskoveSablony->setCurrentCell(1, 0);
    // ZvolSablonu acts on the current row, so the cell is set first.
    o->ZvolSablonu();
    o->CB_NastaveniProPC->setChecked(true);
    o->RB_PC->setChecked(true);
    EXPECT_TRUE(o->P_SablonyPC->isVisibleTo(o));
    EXPECT_FALSE(o->P_Sablony->isVisibleTo(o));
    // The computer gets row 0 while the user-wide choice stays on row 1, so a mix-up of the scopes
    // would show.
    o->G_TiskoveSablonyPC->setCurrentCell(0, 0);
    o->ZvolSablonu();
    o->E_HorniOkrajPC->setValue(7);
    o->CB_TiskNaVychoziTiskarnuPC->setChecked(false);
    o->CB_ZvolenaTiskarnaPC->setCurrentIndex(o->CB_ZvolenaTiskarnaPC->findText(QStringLiteral("Zebra")));
  });
  EXPECT_EQ(radek("").toInt(), 1);
  EXPECT_EQ(radek("AMBULANCE1").toInt(), 1);
  EXPECT_EQ(hodnota("select horniOkraj from TiskoveSablonyNastaveni where pc = 'AMBULANCE1' and sablonaId = ?", {vlastni}).toInt(), 7);
  EXPECT_TRUE(parametr(QStringLiteral("zvolenaTiskarna_PC_AMBULANCE1")));
  EXPECT_EQ(radek("JINYPC").toInt(), 1);

  // A second window starts from the stored state, which proves that the first one saved the
  // computer's scope and loads it again.
  spust([&](THX_F_REP119 *o) {
    EXPECT_TRUE(o->CB_NastaveniProPC->isChecked());
    EXPECT_TRUE(o->ProPC());
    EXPECT_EQ(o->L_SablonaPC->text(), QStringLiteral("A vlastní výkaz"));
    EXPECT_EQ(o->E_HorniOkrajPC->value(), 7);
    EXPECT_EQ(o->CB_ZvolenaTiskarnaPC->currentText(), QStringLiteral("Zebra"));
    o->CB_NastaveniProPC->setChecked(false);
  });
  EXPECT_EQ(radek("AMBULANCE1").toInt(), 0);
  // radek sees only rows in use; this count also catches a row left behind with pouziti = 0.
  EXPECT_EQ(hodnota("select count(*) from TiskoveSablonyNastaveni where pc = 'AMBULANCE1'").toInt(), 0);
  EXPECT_FALSE(parametr(QStringLiteral("zvolenaTiskarna_PC_AMBULANCE1")));
  EXPECT_FALSE(parametr(QStringLiteral("tiskNaVychoziTiskarnu_PC_AMBULANCE1")));
  EXPECT_TRUE(parametr(QStringLiteral("tiskNaVychoziTiskarnu")));
  EXPECT_EQ(radek("JINYPC").toInt(), 1);
}

TEST_F(Rep119Suite, ClickingTheTemplateInUseLeavesNoneAndClosingAsks) {
  spust([&](THX_F_REP119 *o) {
    o->G_TiskoveSablony->setCurrentCell(0, 0);
    o->ZvolSablonu();
    EXPECT_EQ(o->G_TiskoveSablony->item(0, 1)->checkState(), Qt::Checked);
    o->G_TiskoveSablony->setCurrentCell(1, 0);
    o->ZvolSablonu();
    EXPECT_EQ(o->G_TiskoveSablony->item(0, 1)->checkState(), Qt::Unchecked);
    // Choosing the row that is already in use takes it out of use, which leaves no template
    // chosen.
    o->ZvolSablonu();
    EXPECT_FALSE(o->MD_TiskoveSablony[1].pouziti);
    // No keeps the window open; Yes closes it.
    odpovedi = {QMessageBox::No};
    EXPECT_FALSE(o->Zavri());
    EXPECT_TRUE(o->isVisible());
    // This answer is not used in the step: spust finds the window still visible and closes it,
    // which asks the second time.
    odpovedi = {QMessageBox::Yes};
  });
  EXPECT_EQ(texty(QStringLiteral("Nastavení tiskových šablon")).size(), 2);
  EXPECT_EQ(radek("").toInt(), 0);
}

TEST_F(Rep119Suite, ANewTemplateComesCurrentAndNotInUseAndDeletingTakesItsSettingsOfAllUsers) {
  const QUuid nova = QUuid::createUuid();
  // Stands in for the template designer: it stores the row itself and hands back the flag and the
  // id through the window's fields. The key comes from DR_Formular, so the last check of the test
  // shows that the settings window passed the right one.
  vystupSestavy().navrhar = [&](THX_F_FastRep &h) {
    sql("insert into TiskoveSablony (id, formular, jmeno) values (?, ?, 'B nový výkaz')", {nova, h.DR_Formular});
    h.VysledekUlozeniTiskoveSablony = true;
    h.DR_SablonaId = nova;
    return true;
  };
  sql("insert into TiskoveSablonyNastaveni (sablonaId, formular, UserName, pouziti) values (?, 'REP120_TiskVykazuJizd', 'petr', 1)", {vlastni});
  spust([&](THX_F_REP119 *o) {
    o->Act_NovaSablona->trigger();
    ASSERT_EQ(o->MD_TiskoveSablony.size(), 3);
    const int i = o->Aktualni();
    ASSERT_GE(i, 0);
    EXPECT_EQ(o->MD_TiskoveSablony[i].id, nova);
    EXPECT_FALSE(o->MD_TiskoveSablony[i].pouziti);
    // A built-in template cannot be deleted; a user template goes with every user's settings.
    for (int r = 0; r < o->MD_TiskoveSablony.size(); ++r)
      if (o->MD_TiskoveSablony[r].id == vlastni)
        o->G_TiskoveSablony->setCurrentCell(r, 0);
    // Three templates less the user's own leave two. The row was looked up by id because the new
    // template may have shifted the order.
    o->Act_ZruseniSablony->trigger();
    EXPECT_EQ(o->MD_TiskoveSablony.size(), 2);
    // Puts a template in use before spust closes the window, since closing with none in use asks a
    // question.
    o->G_TiskoveSablony->setCurrentCell(0, 0);
    o->ZvolSablonu();
  });
  EXPECT_EQ(hodnota("select count(*) from TiskoveSablony where id = ?", {vlastni}).toInt(), 0);
  EXPECT_EQ(hodnota("select count(*) from TiskoveSablonyNastaveni where sablonaId = ?", {vlastni}).toInt(), 0);
  EXPECT_EQ(hodnota("select formular from TiskoveSablony where id = ?", {nova}).toString(), QStringLiteral("REP120_TiskVykazuJizd"));
}

TEST_F(Rep119Suite, Screenshot) {
  const QString dir = qEnvironmentVariable("HX_TISK_PDF");
  // Runs only when the variable names a folder for the picture.
  if (dir.isEmpty())
    GTEST_SKIP();
  spust([&](THX_F_REP119 *o) { o->grab().save(QDir(dir).filePath(QStringLiteral("REP119.png"))); });
}
