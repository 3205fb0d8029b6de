// The look of the boxes that take no typing: a read-only edit, number or date box drawn on the window's colour,
// a box to type into on its own, a box a window coloured keeping its colour.
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkForm.h"
#include "ui/infra/VkSpinEdit.h"
#include "ui/infra/styl_ovladacu.h"

#include "ui_fixture.h"

#include <QtGui/QImage>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTimeEdit>
#include <QtWidgets/QVBoxLayout>

#include <functional>

namespace {

/// How many of the box's pixels have the colour.
int pixeluBarvyBoxu(QWidget *box, const QColor &barva) {
  const QImage obraz = box->grab().toImage();
  int n = 0;
  for (int y = 0; y < obraz.height(); ++y)
    for (int x = 0; x < obraz.width(); ++x)
      n += obraz.pixelColor(x, y).rgb() == barva.rgb() ? 1 : 0;
  return n;
}

template <class T> void cteniBoxu(QWidget *w, bool ano) { static_cast<T *>(w)->setReadOnly(ano); }

} // namespace

TEST(StylOvladacu, ABoxThatTakesNoTypingIsDrawnOnTheWindowsColourAndABoxToTypeIntoOnItsOwn) {
  // Every window of the own base form gives the application the look.
  TVkForm okno;
  ASSERT_NE(dynamic_cast<hx::ui::TStylOvladacu *>(QApplication::style()), nullptr);
  auto *l = new QVBoxLayout(&okno);
  const struct {
    const char *nazev;
    QWidget *box;
    std::function<void(QWidget *, bool)> nastav;
  } boxy[] = {
      {"QLineEdit", new QLineEdit(&okno), cteniBoxu<QLineEdit>},
      {"TVkEdit", new TVkEdit(&okno), cteniBoxu<QLineEdit>},
      {"TVkComboEdit", new TVkComboEdit(&okno), cteniBoxu<QLineEdit>},
      {"QSpinBox", new QSpinBox(&okno), cteniBoxu<QAbstractSpinBox>},
      {"TVkSpinEdit", new TVkSpinEdit(&okno), cteniBoxu<QAbstractSpinBox>},
      {"TVkDateEdit", new TVkDateEdit(&okno), cteniBoxu<QAbstractSpinBox>},
      {"QTimeEdit", new QTimeEdit(&okno), cteniBoxu<QAbstractSpinBox>},
  };
  for (const auto &b : boxy) {
    b.box->setMinimumWidth(160);
    l->addWidget(b.box);
  }
  okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
  for (const auto &b : boxy) {
    const QColor okna = b.box->palette().color(QPalette::Window);
    const QColor vlastni = b.box->palette().color(QPalette::Base);
    ASSERT_NE(okna.rgb(), vlastni.rgb());
    b.nastav(b.box, true);
    EXPECT_TRUE(hx::ui::JeBoxJenProCteni(b.box)) << b.nazev;
    EXPECT_GT(pixeluBarvyBoxu(b.box, okna), pixeluBarvyBoxu(b.box, vlastni)) << b.nazev << " read-only";
    b.nastav(b.box, false);
    EXPECT_FALSE(hx::ui::JeBoxJenProCteni(b.box)) << b.nazev;
    EXPECT_GT(pixeluBarvyBoxu(b.box, vlastni), pixeluBarvyBoxu(b.box, okna)) << b.nazev << " to type into";
  }
  // The field inside a number box is the number box's, not a box of its own.
  EXPECT_FALSE(hx::ui::JeBoxJenProCteni(boxy[3].box->findChild<QLineEdit *>()));
}

TEST(StylOvladacu, AReadOnlyBoxAWindowColouredKeepsItsColour) {
  TVkForm okno;
  auto *box = new QLineEdit(&okno);
  (new QVBoxLayout(&okno))->addWidget(box);
  QPalette p = box->palette();
  p.setColor(QPalette::Base, QColor(255, 255, 160));
  box->setPalette(p);
  box->setReadOnly(true);
  okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
  EXPECT_GT(pixeluBarvyBoxu(box, QColor(255, 255, 160)), pixeluBarvyBoxu(box, box->palette().color(QPalette::Window)));
}
