// The side windows of the desk around their frames.
#include "desk/flow/bocni_okno.h"

#include "core/common/HX_U_FCE_System.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_Ovladace.h"
#include "ui/infra/HX_U_FCE_Pacient.h"

#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

// Keeps one frame in an MDI child window and steers it through the life of that window. The
// constructor builds the empty shell, PripojRam puts the frame in, and from then on patient
// changes reach it by the desk's direct calls and by the subscription in sledujDesku. aktivace
// switches the frame and the lent toolbar buttons together with the active MDI window. m_ram
// doubles as the state: while it is null, before PripojRam and after ukonci, the patient methods
// skip the frame.
TBocniOknoDesky::TBocniOknoDesky(QWidget *parent, const QString &nazev, const QString &titulek) : TVkForm(parent) {
  setObjectName(nazev);
  setAttribute(Qt::WA_DeleteOnClose);
  setFormStyle(fsMDIChild);
  setFormCaption(titulek);
  m_formCaption = titulek;
  auto *l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  A_MainMenu = new QMenuBar(this);
  A_MainMenu->setObjectName(QStringLiteral("A_MainMenu"));
  l->setMenuBar(A_MainMenu);
  NastavVzhledMenu(this);
  TB_Okno = new QToolBar(this);
  TB_Okno->setObjectName(QStringLiteral("TB_Okno"));
  TB_Okno->setToolButtonStyle(Qt::ToolButtonTextOnly);
  l->addWidget(TB_Okno);
  MainPanel = new QWidget(this);
  MainPanel->setObjectName(QStringLiteral("MainPanel"));
  auto *p = new QVBoxLayout(MainPanel);
  p->setContentsMargins(0, 0, 0, 0);
  l->addWidget(MainPanel, 1);
  resize(1000, 640);
}

TBocniOknoDesky::~TBocniOknoDesky() { ukonci(); }

// Runs from FormClose and again from the destructor; the null m_ram makes the second call do
// nothing. The order matters: aktivace returns early without a frame, so the lent buttons must go
// back before m_ram is cleared.
void TBocniOknoDesky::ukonci() {
  if (!m_ram)
    return;
  aktivace(false);
  UlozPoziciOkna(this, false);
  m_ram->hide();
  m_ram->FrameDestroy();
  m_ram = nullptr;
  m_sledovani.ukonci();
}

// Call once the shell exists, as the frame goes into MainPanel's layout and its actions into
// A_MainMenu and TB_Okno. The frame gets its patient before it is shown.
void TBocniOknoDesky::PripojRam(TStranaDesky *ram, const QList<QAction *> &tlacitka,
                                const hx::desk::TPujcenaTlacitka &pujcena) {
  m_ram = ram;
  m_pujcena = pujcena;
  MainPanel->layout()->addWidget(ram);
  ram->FrameCreate(this);
  ram->SetFunction_ParentObject_GetPacientOtevren([] { return hx::desk::PacientDesky().id != 0; });
  ram->PrevezmiPacienta(hx::desk::PacientDesky(), hx::desk::KartaPacientaDesky());
  sledujDesku();
  ram->show();
  if (const QMenu *m = ram->MenuStrany()) {
    QMenu *hlavni = A_MainMenu->addMenu(QLatin1Char('&') + m_formCaption);
    hlavni->setObjectName(QStringLiteral("M_") + objectName());
    hlavni->addActions(m->actions());
  }
  TB_Okno->addActions(tlacitka);
  NactiPoziciOkna(this, false);
}

void TBocniOknoDesky::AutoCreateForm() {
  ZobrazMDI();
  // ZobrazOkno runs this method on each call; the kept connection stops a second handler from
  // being attached.
  if (QMdiArea *area = MdiArea(); area && !m_aktivaceOkna)
    m_aktivaceOkna = connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *okno) {
      // A dialog over the window is no switch of windows.
      if (okno)
        aktivace(okno == mdiSubWindow());
    });
  // The signal tells of later switches, so the present state is set here by hand. Without an MDI
  // area the window counts as active.
  aktivace(!MdiArea() || (MdiArea()->activeSubWindow() && MdiArea()->activeSubWindow() == mdiSubWindow()));
}

void TBocniOknoDesky::ZobrazOkno() {
  AutoCreateForm();
  if (StavOkna() == Qt::WindowMinimized)
    NastavStavOkna(Qt::WindowNoState);
  Okno()->raise();
  OtevriPacienta(hx::desk::PacientDesky());
}

// Acts on a change of state alone, so lending and returning the buttons stay paired however often
// the same state is reported.
void TBocniOknoDesky::aktivace(bool aktivni) {
  if (!m_ram || aktivni == m_aktivni)
    return;
  m_aktivni = aktivni;
  if (aktivni) {
    m_ram->Aktivace();
    hx::desk::PujcTlacitka(this, m_pujcena);
  } else {
    m_ram->Deaktivace();
    hx::desk::VratTlacitka(this, m_pujcena);
  }
}

void TBocniOknoDesky::sledujDesku() {
  m_sledovani.sleduj(this, [this](const TRec_Kartoteka &pacient, const TRec_KartotekaEvidence &karta) {
    if (m_ram)
      m_ram->PrevezmiPacienta(pacient, karta);
  });
}

void TBocniOknoDesky::OtevriPacienta(const TRec_Kartoteka &Rec_Kartoteka) {
  const QString popis = Rec_Kartoteka.id ? PopisPacienta(Rec_Kartoteka) : QString();
  setFormCaption(popis.isEmpty() ? m_formCaption : m_formCaption + QStringLiteral(" - ") + popis);
  // Renewed here as well as in PripojRam; the handler tests m_ram because the frame may have ended
  // meanwhile.
  sledujDesku();
  if (m_ram) {
    // The desk opens him before it tells its pages: the frame reads his records with him already.
    m_ram->PrevezmiPacienta(Rec_Kartoteka, hx::desk::KartaPacientaDesky());
    m_ram->AktualizaceKarty();
  }
}

// The frame may refuse to let the patient go; without a frame nothing stands in the way.
bool TBocniOknoDesky::UzavreniPacienta() { return !m_ram || m_ram->UzavreniPacienta(); }

void TBocniOknoDesky::ZavriPacienta() {
  setFormCaption(m_formCaption);
  if (m_ram) {
    // Empty records come first, so that the refresh after them no longer works with the former
    // patient.
    m_ram->PrevezmiPacienta({}, {});
    m_ram->AktualizaceKarty();
  }
}

bool TBocniOknoDesky::ZmenaPracoviste() {
  if (m_ram)
    m_ram->ZmenaPracoviste();
  return false;
}

bool TBocniOknoDesky::FormCloseQuery() { return UzavreniPacienta(); }

void TBocniOknoDesky::FormClose() {
  // The frame ends before the base class closes the form, while the window around it is still
  // whole.
  ukonci();
  TVkForm::FormClose();
}
