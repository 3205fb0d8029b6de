// The appointments window: the frame chosen once by the practice parameter, its creation and its release.
#include "desk/flow/HX_U_DESK01D.h"

#include "desk/flow/HX_U_DESK0D.h"
#include "desk/flow/HX_U_DESK0DN.h"
#include "desk/flow/objednavky.h"

#include "core/data/HX_U_DM.h"
#include "ui/infra/HX_U_FCE_Formulare.h"

#include <QtWidgets/QVBoxLayout>

// Hosts one of two appointment frames and passes the calls of the rest of the program on to it.
// The constructor creates either the planner or the day list, so one of the two frame pointers
// stays null and each operation tests both. Operations that need the user's eyes call ukaz first
// and then the frame. Closing goes through FormClose, which m_zniceno limits to a single run.
HX_FORMULAR(THX_F_DESK01D, HX_F_DESK01D)

THX_F_DESK01D::THX_F_DESK01D(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_DESK01D"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFormStyle(fsMDIChild);
  setFormCaption(QStringLiteral("Objednávky"));
  setWindowTitle(FormCaption());
  auto *l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  MainPanel = new QWidget(this);
  MainPanel->setObjectName(QStringLiteral("MainPanel"));
  auto *lp = new QVBoxLayout(MainPanel);
  lp->setContentsMargins(4, 4, 4, 4);
  l->addWidget(MainPanel);
  resize(1200, 640);
  // Read after resize, so that a stored position can replace the default size.
  NactiPoziciOkna(this, false);
  // The frame is chosen once; a changed parameter takes effect when the window is made again.
  if (hx::objednavky::PouzivatPlanovac()) {
    HX_FR_DESK0DN = new THX_F_DESK0DN(MainPanel);
    lp->addWidget(HX_FR_DESK0DN);
    HX_FR_DESK0DN->FrameCreate(this);
  } else {
    HX_FR_DESK0D = new THX_F_DESK0D(MainPanel);
    lp->addWidget(HX_FR_DESK0D);
    HX_FR_DESK0D->FrameCreate(this);
  }
}

// Covers a window deleted without being closed; inside a destructor the call reaches this class's
// own FormClose.
THX_F_DESK01D::~THX_F_DESK01D() {
  if (!m_zniceno)
    FormClose();
}

void THX_F_DESK01D::FormClose() {
  if (m_zniceno)
    return;
  // Set before the work starts, so that neither a repeated close nor the destructor releases the
  // frame again.
  m_zniceno = true;
  UlozPoziciOkna(this, false);
  // The frame keeps its grid layout under this window's name and closes its connections.
  if (HX_FR_DESK0D)
    HX_FR_DESK0D->FrameDestroy();
  if (HX_FR_DESK0DN)
    HX_FR_DESK0DN->FrameDestroy();
  TVkForm::FormClose();
}

void THX_F_DESK01D::ukaz() {
  if (!isVisible())
    ZobrazMDI();
  if (StavOkna() == Qt::WindowMinimized)
    NastavStavOkna(Qt::WindowNoState);
  if (QWidget *o = Okno()) {
    o->show();
    o->raise();
    o->activateWindow();
  }
}

void THX_F_DESK01D::AutoCreateForm() { ukaz(); }

// Does not call ukaz: a change of the books must not bring the window to the front.
void THX_F_DESK01D::ZmenaPrirazeni() {
  if (HX_FR_DESK0D)
    HX_FR_DESK0D->ZmenaPrirazeni();
  if (HX_FR_DESK0DN)
    HX_FR_DESK0DN->ZmenaPrirazeni();
}
void THX_F_DESK01D::UkazObjednavky() { ukaz(); }

void THX_F_DESK01D::ObjednaniPacienta() {
  ukaz();
  if (HX_FR_DESK0D)
    HX_FR_DESK0D->ObjednaniPacienta();
  if (HX_FR_DESK0DN)
    HX_FR_DESK0DN->ObjednaniPacienta();
}

void THX_F_DESK01D::ObjednaniPacienta(const TRec_Objednavky &rec) {
  ukaz();
  if (HX_FR_DESK0D)
    HX_FR_DESK0D->ObjednaniPacienta(rec);
  if (HX_FR_DESK0DN)
    HX_FR_DESK0DN->ObjednaniPacienta(rec);
}

void THX_F_DESK01D::ZobrazObjednavku(const TRec_Objednavky &rec) {
  ukaz();
  if (HX_FR_DESK0D)
    HX_FR_DESK0D->ZobrazObjednavku(rec);
  if (HX_FR_DESK0DN)
    HX_FR_DESK0DN->ZobrazObjednavku(rec);
}
