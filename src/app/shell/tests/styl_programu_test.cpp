// The program's style draws the main window's toolbars pixel for pixel as the toolkit's style under it does.
#include "app/shell/styl_programu.h"

#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QToolBar>

#include <gtest/gtest.h>

namespace {

// A main window of a nurse's width with a toolbar along the top and one down the left side, both longer than
// the strips the style draws them in, drawn by the given style.
QList<QImage> nakresliListy(QStyle *styl) {
  QMainWindow okno;
  okno.setCentralWidget(new QMdiArea(&okno));
  QToolBar *horni = okno.addToolBar(QStringLiteral("Horní"));
  QToolBar *bocni = new QToolBar(QStringLiteral("Boční"), &okno);
  okno.addToolBar(Qt::LeftToolBarArea, bocni);
  for (QToolBar *l : {horni, bocni}) {
    l->setStyle(styl);
    for (int i = 0; i < 12; ++i)
      l->addAction(QStringLiteral("Akce %1").arg(i));
  }
  okno.setStyle(styl);
  okno.resize(1366, 700);
  okno.show();
  QList<QImage> obrazy;
  for (QToolBar *l : {horni, bocni}) {
    EXPECT_GT(std::max(l->width(), l->height()), 200);
    obrazy << l->grab().toImage();
  }
  return obrazy;
}

TEST(StylProgramu, DrawsTheToolbarsInStripsWithTheSamePixelsAsTheToolkitsStyle) {
  TStylProgramu styl;
  const QList<QImage> program = nakresliListy(&styl);
  const QList<QImage> sada = nakresliListy(styl.baseStyle());
  ASSERT_EQ(program.size(), sada.size());
  for (qsizetype i = 0; i < program.size(); ++i) {
    ASSERT_EQ(program[i].size(), sada[i].size()) << i;
    EXPECT_TRUE(program[i] == sada[i]) << "toolbar " << i << " drawn otherwise";
  }
}

} // namespace
