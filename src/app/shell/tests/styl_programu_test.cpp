// The main window's toolbars drawn by the program's style, and its pictures held as pixels, pixel for pixel as the
// toolkit makes them from the theme's files.
#include "app/shell/obrazky.h"
#include "app/shell/styl_programu.h"

#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtGui/QPixmap>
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

// The pictures by their numbers, as the theme names them (obrazky.cpp).
struct Obrazek {
  int cislo;
  const char *ikona;
};

TEST(ObrazkyAkci, ThePixelsTheBuildWroteAreThePicturesTheToolkitReadsFromTheTheme) {
  const Obrazek obrazky[] = {{1, "actions/document-new-symbolic"},
                             {2, "actions/document-edit-symbolic"},
                             {3, "actions/edit-delete-symbolic"},
                             {4, "actions/application-exit-symbolic"},
                             {5, "actions/view-list-symbolic"},
                             {10, "actions/edit-find-symbolic"},
                             {12, "actions/document-page-setup-symbolic"},
                             {14, "devices/printer-symbolic"},
                             {22, "actions/view-refresh-symbolic"},
                             {36, "status/network-transmit-receive-symbolic"},
                             {37, "legacy/preferences-desktop-remote-desktop-symbolic"}};
  for (const Obrazek &o : obrazky) {
    const QIcon ikona = hx::shell::ObrazekAkce(o.cislo);
    for (const int velikost : {16, 32}) {
      const QString soubor =
          QStringLiteral(HX_IKONY_DIR "/%1x%1/%2.symbolic.png").arg(velikost).arg(QLatin1String(o.ikona));
      QImageReader cteni(soubor, "png");
      const QPixmap ocekavana = QPixmap::fromImage(cteni.read());
      ASSERT_FALSE(ocekavana.isNull()) << qPrintable(soubor);
      for (const QIcon::Mode rezim : {QIcon::Normal, QIcon::Disabled}) {
        const QImage obraz = ikona.pixmap(QSize(velikost, velikost), 1.0, rezim).toImage();
        QIcon zTematu;
        zTematu.addPixmap(ocekavana);
        const QImage zeSouboru =
            rezim == QIcon::Normal ? ocekavana.toImage() : zTematu.pixmap(QSize(velikost, velikost), 1.0, rezim).toImage();
        EXPECT_EQ(obraz.format(), zeSouboru.format()) << o.cislo << " " << velikost;
        EXPECT_TRUE(obraz == zeSouboru) << o.cislo << " at " << velikost << " drawn otherwise";
      }
    }
  }
}

} // namespace
