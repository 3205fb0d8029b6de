// The prescription print settings: nothing used without stored settings and the question on closing, choosing and
// unchoosing a template, a switch of the scope moving to its default template, this computer's settings removed with the option, the built-in templates kept, and only
// the prescriptions' templates listed.
#include "desk/prescriptions/HX_U_DESK133.h"
#include "desk/prescriptions/tisk_receptu.h"

#include "core/data/parametry_formularu.h"
#include "print/tests/doklady_fixture.h"
#include "ui/infra/radiogroup.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Drives the print settings dialog by its own controls and then reads back what closing it stored.
// Each test passes its clicks to `otevri`, which runs them while the dialog is on screen and
// returns after it has closed, so the checks on the tables come after that call. A template's
// index in `Sablony` is also its row in the grid and the argument of `ZvolSablonu`, and `radek`
// finds it by name. Stored rows belong either to the general scope, with an empty or null `pc`, or
// to one computer by its name, and `pouzite` counts the used ones of one scope.
class NastaveniTiskuReceptuSuite : public hx::tisk::testing::DokladySuite {
protected:
  /// Opens the dialog and runs `krok` once it is on screen; `krok` ends by closing it.
  void otevri(const std::function<void(THX_F_DESK133 &)> &krok) {
    THX_F_DESK133 okno;
    auto *casovac = new QTimer(&okno);
    casovac->setInterval(5);
    // The timer has to be running before `NastavTiskReceptu`, because that call holds the control
    // flow until the dialog closes. Ticks that come before the window is visible do nothing.
    QObject::connect(casovac, &QTimer::timeout, [&okno, casovac, krok] {
      if (!okno.isVisible())
        return;
      // Stopped before the step runs: a step that processes events, as `Snimek` does, would
      // otherwise be entered again by the next tick.
      casovac->stop();
      krok(okno);
    });
    casovac->start();
    okno.NastavTiskReceptu(QStringLiteral("HX_FR_DESK13"));
  }
  static int radek(const THX_F_DESK133 &o, const QString &jmeno) {
    for (int i = 0; i < o.Sablony.size(); ++i)
      if (o.Sablony[i].jmeno == jmeno)
        return i;
    return -1;
  }
  int pouzite(const char *pc) {
    // `coalesce` folds a null `pc` into the empty string, so `pouzite("")` counts the general rows
    // however the missing computer is stored.
    return pocet(QStringLiteral("select count(*) from TiskoveSablonyNastaveni where formular = 'DESK13_TiskReceptu' and pouziti = 1 "
                                "and coalesce(pc, '') = ?"),
                 {QString::fromLatin1(pc)});
  }
};

TEST_F(NastaveniTiskuReceptuSuite, BezNastaveniNicNeniPouzitoAZavreniSePta) {
  otevri([this](THX_F_DESK133 &o) {
    EXPECT_EQ(o.L_Pocitac->text(), QStringLiteral("AMBULANCE1"));
    EXPECT_EQ(o.Sablony.size(), 16);
    for (const auto &s : o.Sablony)
      EXPECT_FALSE(s.pouziti) << s.jmeno.toStdString();
    // The answer is set before the click because the question comes up during it. No keeps the
    // dialog open, Yes lets it close.
    odpovedi = {QMessageBox::No};
    o.B_Zavrit->click();
    EXPECT_TRUE(o.isVisible());
    EXPECT_TRUE(zpravy.back().second.startsWith(QStringLiteral("Alespoň jedna tisková šablona by měla být vybraná pro použití.")));
    odpovedi = {QMessageBox::Yes};
    o.B_Zavrit->click();
  });
  // Closing stores a row for each of the 16 templates even though none is used.
  EXPECT_EQ(pocet("select count(*) from TiskoveSablonyNastaveni where formular = 'DESK13_TiskReceptu' and coalesce(pc, '') = ''"), 16);
  EXPECT_EQ(pouzite(""), 0);
}

TEST_F(NastaveniTiskuReceptuSuite, VolbaSablonyAJejiZruseniOpetovnymKliknutim) {
  otevri([this](THX_F_DESK133 &o) {
    const int r = radek(o, QStringLiteral("Recept (Tiskopis SEVT 14 282 0)"));
    ASSERT_GE(r, 0);
    o.ZvolSablonu(r);
    EXPECT_TRUE(o.Sablony[r].pouziti);
    // The second call on the same row takes the choice back, and the third sets it again, so the
    // dialog closes with one used template.
    o.ZvolSablonu(r);
    EXPECT_FALSE(o.Sablony[r].pouziti);
    o.ZvolSablonu(r);
    EXPECT_TRUE(o.Sablony[r].pouziti);
    o.SE_HorniOkraj->setValue(3);
    o.CB_TiskNaVychoziTiskarnu->setChecked(false);
    // `findText` gives -1 for a name that is not in the list, which would leave no printer
    // selected and fail the check for Zebra below.
    o.CB_ZvolenaTiskarna->setCurrentIndex(o.CB_ZvolenaTiskarna->findText(QStringLiteral("Zebra")));
    o.B_Zavrit->click();
    EXPECT_FALSE(o.isVisible());
  });
  EXPECT_EQ(pouzite(""), 1);
  EXPECT_EQ(pocet("select count(*) from TiskoveSablonyNastaveni where pouziti = 1 and vychoziSablona = 1 and horniOkraj = 3"), 1);
  // The stored templates are read again before the printing side is asked for the chosen one.
  NactiTiskoveSablony();
  QByteArray s;
  qint32 levy = 0, horni = 0;
  ASSERT_TRUE(hx::recepty::NactiSablonuReceptu(s, levy, horni));
  EXPECT_TRUE(s.contains("SEVT 14 282 0"));
  EXPECT_EQ(horni, 3);
  // Starts as true, so the false expected below can only come from the stored setting.
  bool vychozi = true;
  QString tiskarna;
  hx::recepty::NactiTiskarnuReceptu(QStringLiteral("HX_FR_DESK13"), vychozi, tiskarna);
  EXPECT_FALSE(vychozi);
  EXPECT_EQ(tiskarna, QStringLiteral("Zebra"));
}

TEST_F(NastaveniTiskuReceptuSuite, NastaveniPocitaceSeSVolbouOdstrani) {
  otevri([](THX_F_DESK133 &o) {
    o.CB_NastaveniPC->setChecked(true);
    // Index 1 is this computer's scope and index 0 the general one. Each scope keeps its own
    // choice: row 0 here, row 1 there.
    o.RG_Rozsah->setItemIndex(1);
    o.ZvolSablonu(0);
    o.RG_Rozsah->setItemIndex(0);
    o.ZvolSablonu(1);
    o.B_Zavrit->click();
  });
  EXPECT_EQ(pouzite("AMBULANCE1"), 1);
  // The computer's printer setting is a parameter with the computer's name in its key, apart from
  // the template rows, so its removal is checked separately.
  TRec_Params p{QStringLiteral("HX_FR_DESK13"), QStringLiteral("tiskNaVychoziTiskarnu_PC_AMBULANCE1"), {}};
  EXPECT_TRUE(NactiParametr(p));
  otevri([](THX_F_DESK133 &o) {
    // A new dialog finds the stored settings of this computer and opens with the option on and its
    // scope selected.
    EXPECT_TRUE(o.CB_NastaveniPC->isChecked());
    EXPECT_EQ(o.RG_Rozsah->itemIndex(), 1);
    o.CB_NastaveniPC->setChecked(false);
    o.B_Zavrit->click();
  });
  EXPECT_EQ(pocet("select count(*) from TiskoveSablonyNastaveni where pc = 'AMBULANCE1'"), 0);
  EXPECT_FALSE(NactiParametr(p));
}

TEST_F(NastaveniTiskuReceptuSuite, PrepnutiRozsahuPrejdeNaVychoziSablonuRozsahu) {
  otevri([](THX_F_DESK133 &o) {
    const int obecna = radek(o, QStringLiteral("Recept (Tiskopis SEVT 14 282 0)"));
    // Rows 0 and 1 serve this computer's scope below. The general template must lie elsewhere, or
    // the row checks could not tell the two scopes apart.
    ASSERT_GE(obecna, 2);
    o.ZvolSablonu(obecna);
    o.CB_NastaveniPC->setChecked(true);
    o.RG_Rozsah->setItemIndex(1);
    EXPECT_EQ(o.G_Sablony->currentRow(), 0) << "this computer has no default yet: the first row";
    o.ZvolSablonu(1);
    o.RG_Rozsah->setItemIndex(0);
    EXPECT_EQ(o.G_Sablony->currentRow(), obecna);
    EXPECT_EQ(o.L_Sablona->text(), QStringLiteral("Recept (Tiskopis SEVT 14 282 0)"));
    o.RG_Rozsah->setItemIndex(1);
    EXPECT_EQ(o.G_Sablony->currentRow(), 1);
    o.B_Zavrit->click();
  });
}

TEST_F(NastaveniTiskuReceptuSuite, VestavenaSablonaSeNerusiANeupravuje) {
  // A template of another form, which must neither be found by name nor raise the count of 16.
  sql("insert into TiskoveSablony (id, formular, jmeno, autor, datum, tiskovaSablona) values (gen_random_uuid(), "
      "'DESK12_TiskDekursu', 'Cizí šablona', 'HX', '2026-01-01', 'x')");
  NactiTiskoveSablony();
  otevri([this](THX_F_DESK133 &o) {
    EXPECT_EQ(radek(o, QStringLiteral("Cizí šablona")), -1);
    o.G_Sablony->setCurrentCell(0, 1);
    o.B_Zruseni->click();
    EXPECT_EQ(zpravy.back().second, QStringLiteral("Vybraná tisková šablona je integrovaná do aplikace a tudíž nelze zrušit!"));
    // Replaces the report designer with one that returns false at once; the list still has 16
    // templates afterwards.
    vystupSestavy().navrhar = [](THX_F_FastRep &) { return false; };
    o.B_Uprava->click();
    EXPECT_TRUE(zpravy.back().second.startsWith(QStringLiteral("Vybraná tisková šablona je integrovaná do aplikace a tudíž nelze upravit.")));
    EXPECT_EQ(o.Sablony.size(), 16);
    o.ZvolSablonu(0);
    o.B_Zavrit->click();
  });
}

TEST_F(NastaveniTiskuReceptuSuite, Snimek) {
  const QByteArray cil = qgetenv("HX_SNIMKY");
  if (cil.isEmpty())
    GTEST_SKIP() << "HX_SNIMKY names the folder for the pictures";
  otevri([&cil](THX_F_DESK133 &o) {
    o.ZvolSablonu(1);
    // Lets pending layout and paint events run before the window is grabbed.
    QApplication::processEvents();
    o.grab().save(QString::fromUtf8(cil) + QStringLiteral("/desk133.png"));
    o.B_Zavrit->click();
  });
}

} // namespace
