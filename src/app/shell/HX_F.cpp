// The main window's frame; its menus and start sequence are built on this.
#include "app/shell/HX_F.h"

#include "app/shell/startup.h"

#include <QtWidgets/QMdiArea>
#include <QtWidgets/QStatusBar>

THX_F::THX_F(QWidget *parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("HX_F"));
  setWindowTitle(TitulekHlavnihoOkna(StartupState()));
  m_mdi = new QMdiArea(this);
  m_mdi->setObjectName(QStringLiteral("MDIArea"));
  setCentralWidget(m_mdi);
  statusBar()->setObjectName(QStringLiteral("StatusBar"));
  resize(1024, 720);
}

void THX_F::ZpracujZpravu() {
  if (isMinimized())
    showNormal();
  raise();
  activateWindow();
}
