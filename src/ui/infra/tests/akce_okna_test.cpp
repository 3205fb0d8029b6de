// A window's named actions: the tips each window asks for, and a key that stays inside its own window.
#include "ui/infra/akce_okna.h"

#include "ui_fixture.h"

#include <QtGui/QAction>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>

namespace {

using hx::ui::VolbaAkce;
using hx::ui::VolbyAkce;

// One case: the caption, hint and options given to the action, and the tool tip and status tip
// expected from them. Members left as {} are empty strings or no options.
struct Tipy {
  const char *popis;
  QString text;
  QString napoveda;
  VolbyAkce volby;
  QString tip;
  QString stavovy;
};

TEST(AkceOkna, TipsFollowTheWindowsChoice) {
  const Tipy pripady[] = {
      {"no hint: Qt's caption without the ellipsis", QStringLiteral("Načtení z..."), {}, {}, QStringLiteral("Načtení z"), {}},
      {"no hint, caption as written", QStringLiteral("Načtení z..."), {}, VolbaAkce::TipZTitulku,
       QStringLiteral("Načtení z..."), {}},
      {"hint as the tool tip only", QStringLiteral("Uložit"), QStringLiteral("Uložení nálezu"), {},
       QStringLiteral("Uložení nálezu"), {}},
      {"hint in the status bar too", QStringLiteral("Uložit"), QStringLiteral("Uložení nálezu"),
       VolbaAkce::StavovyTip | VolbaAkce::TipZTitulku, QStringLiteral("Uložení nálezu"), QStringLiteral("Uložení nálezu")},
      {"status bar without a hint stays empty", QStringLiteral("Konec"), {}, VolbaAkce::StavovyTip, QStringLiteral("Konec"), {}},
  };
  for (const Tipy &p : pripady) {
    SCOPED_TRACE(p.popis);
    QWidget okno;
    QAction *a = hx::ui::akceOkna(&okno, "Act_Zkouska", p.text, p.napoveda, {}, p.volby);
    EXPECT_EQ(a->objectName(), QStringLiteral("Act_Zkouska"));
    EXPECT_EQ(a->text(), p.text);
    EXPECT_EQ(a->parent(), &okno);
    // Qt looks for a shortcut among the actions added to a widget, so being the action's parent
    // alone would not make its key work.
    EXPECT_TRUE(okno.actions().contains(a));
    EXPECT_EQ(a->toolTip(), p.tip);
    EXPECT_EQ(a->statusTip(), p.stavovy);
  }

  // As long as no tool tip is set, QAction derives one from its caption, so a later setText moves
  // it too. TipZTitulku stores the caption as a tool tip of its own, which setText no longer
  // touches.
  QWidget okno;
  QAction *sledujici = hx::ui::akceOkna(&okno, "Act_Novy", QStringLiteral("Nový doklad"));
  QAction *pevny = hx::ui::akceOkna(&okno, "Act_Pevny", QStringLiteral("Nový doklad"), {}, {}, VolbaAkce::TipZTitulku);
  sledujici->setText(QStringLiteral("Nový doklad typu A"));
  pevny->setText(QStringLiteral("Nový doklad typu A"));
  EXPECT_EQ(sledujici->toolTip(), QStringLiteral("Nový doklad typu A")) << "the tool tip follows a later caption";
  EXPECT_EQ(pevny->toolTip(), QStringLiteral("Nový doklad")) << "the caption at creation stays the tool tip";

  // The parent here is a plain QObject, which has no list of actions, so only the ownership, name
  // and tip can be checked.
  QObject menu;
  QAction *m = hx::ui::pojmenovanaAkce(&menu, QStringLiteral("Act_Sms_Spustit"), QStringLiteral("Spustit"), {},
                                       VolbaAkce::TipZTitulku);
  EXPECT_EQ(m->parent(), &menu);
  EXPECT_EQ(m->objectName(), QStringLiteral("Act_Sms_Spustit"));
  EXPECT_EQ(m->toolTip(), QStringLiteral("Spustit"));
}

/// Two windows side by side in one top-level, as desk pages and MDI children stand in the main window.
TEST(AkceOkna, KeyActsOnlyWhileTheFocusIsInItsWindowUnlessItIsTheWholeWindows) {
  QWidget hlavni;
  auto *l = new QHBoxLayout(&hlavni);
  auto *prvni = new QWidget(&hlavni);
  auto *druhe = new QWidget(&hlavni);
  auto *editPrvni = new QLineEdit(prvni);
  auto *editDruhe = new QLineEdit(druhe);
  (new QHBoxLayout(prvni))->addWidget(editPrvni);
  (new QHBoxLayout(druhe))->addWidget(editDruhe);
  l->addWidget(prvni);
  l->addWidget(druhe);
  // No option is given, so this key is expected to follow the focus within prvni alone, while F3
  // below is given to the whole top-level window.
  QAction *ulozit = hx::ui::akceOkna(prvni, "Act_Ulozit", QStringLiteral("Uložit"), {}, Qt::Key_F2);
  QAction *konec = hx::ui::akceOkna(prvni, "Act_Konec", QStringLiteral("Konec"), {}, Qt::Key_F3, VolbaAkce::KlavesaCelehoOkna);
  EXPECT_EQ(ulozit->shortcut(), QKeySequence(Qt::Key_F2));
  QSignalSpy ulozeni(ulozit, &QAction::triggered);
  QSignalSpy konce(konec, &QAction::triggered);
  // Shortcuts are delivered only in an active window. A fatal failure inside the helper ends just
  // the helper, so the macro is needed to end this test as well.
  ASSERT_NO_FATAL_FAILURE(hx::ui::testing::zobrazAktivni(&hlavni));

  editDruhe->setFocus();
  ASSERT_TRUE(editDruhe->hasFocus());
  // The focus is in druhe, a sibling of the window that owns both actions. F2 must therefore stay
  // silent here, and F3 must act although its action belongs to prvni.
  QTest::keyClick(editDruhe, Qt::Key_F2);
  EXPECT_EQ(ulozeni.count(), 0) << "the other window's key does not reach this one";
  QTest::keyClick(editDruhe, Qt::Key_F3);
  EXPECT_EQ(konce.count(), 1) << "a key of the whole window acts from anywhere in it";

  editPrvni->setFocus();
  ASSERT_TRUE(editPrvni->hasFocus());
  QTest::keyClick(editPrvni, Qt::Key_F2);
  // Still one in total: the press made in the other window was not held back and counted later.
  EXPECT_EQ(ulozeni.count(), 1);
}

} // namespace
