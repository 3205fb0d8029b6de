// The standalone document window: the editor frame in standalone mode, started once the modal window shows,
// and the results that the editor's save and back callbacks hand to the caller.
#include "billing/documents/HX_U_DOK03.h"

#include "billing/documents/HX_U_DOKPOJ01.h"
#include "billing/documents/prehled_dokladu.h"

#include "desk/sluzby_desky.h"
#include "ui/infra/HX_U_FCE_Formulare.h"

#include <QtCore/QTimer>
#include <QtWidgets/QVBoxLayout>

HX_FORMULAR(THX_F_DOK03, HX_F_DOK03)

THX_F_DOK03::THX_F_DOK03(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_DOK03"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFormCaption(QStringLiteral("Individuální doklad pro zdravotní pojišťovnu"));
  auto *l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  P_Main = new QWidget(this);
  P_Main->setObjectName(QStringLiteral("P_Main"));
  auto *lm = new QVBoxLayout(P_Main);
  lm->setContentsMargins(0, 0, 0, 0);
  l->addWidget(P_Main);
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_SpojeniDoklad);
    } catch (const EHX_Databaze &) {
      // The editor's own connections report what fails.
    }
  }
  resize(1300, 700);
  NactiPoziciOkna(this, false);
  HX_FR_DOKPOJ01 = new THX_F_DOKPOJ01(P_Main);
  HX_FR_DOKPOJ01->setObjectName(QStringLiteral("HX_FR_DOKPOJ01"));
  lm->addWidget(HX_FR_DOKPOJ01);
  HX_FR_DOKPOJ01->FrameCreate(this);
  HX_FR_DOKPOJ01->ParentObject_ZpetDoklad = [this] { ZpetDoklad(); };
  HX_FR_DOKPOJ01->ParentObject_UlozeniDokladu = [this](const TRec_PojDoklady &r) { UlozeniDokladu(r); };
  HX_FR_DOKPOJ01->SetFunkcnostSamostatnyDoklad();
  HX_FR_DOKPOJ01->AktivaceDOKPOJ();
}

THX_F_DOK03::~THX_F_DOK03() {
  ZrusFrameDokladu();
  UlozPoziciOkna(this, false);
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniDoklad);
}

void THX_F_DOK03::ZrusFrameDokladu() {
  if (!HX_FR_DOKPOJ01)
    return;
  // The editor's delayed callbacks must not reach a window that is going away.
  HX_FR_DOKPOJ01->ParentObject_ZpetDoklad = nullptr;
  HX_FR_DOKPOJ01->ParentObject_UlozeniDokladu = nullptr;
  HX_FR_DOKPOJ01->FrameDestroy();
  delete HX_FR_DOKPOJ01;
  HX_FR_DOKPOJ01 = nullptr;
}

void THX_F_DOK03::DetailDokladu(TRec_PojDoklady &rec) {
  AktRezim = RezimDetailDokladu;
  Akt_Rec_PojDoklady = rec;
  ShowModal();
  rec = Akt_Rec_PojDoklady;
}

bool THX_F_DOK03::PreuctovaniDokladu(TRec_PojDoklady &rec) {
  AktRezim = RezimPreuctovaniDokladu;
  VysledekPreuctovaniDokladu = false;
  Akt_Rec_PojDoklady = rec;
  ShowModal();
  if (VysledekPreuctovaniDokladu)
    rec = Akt_Rec_PojDoklady;
  return VysledekPreuctovaniDokladu;
}

bool THX_F_DOK03::NovyDoklad(const QString &typdok, TRec_PojDoklady &rec) {
  AktRezim = RezimNovyDoklad;
  VysledekNovyDoklad = false;
  m_typ = typdok;
  ShowModal();
  if (VysledekNovyDoklad)
    rec = Akt_Rec_PojDoklady;
  return VysledekNovyDoklad;
}

bool THX_F_DOK03::KopieDokladu(TRec_PojDoklady &rec) {
  m_funkce = hx::desk::ZalozDokladKopieDokladu;
  m_vzor = rec;
  return NovyDoklad(rec.typdok, rec);
}

bool THX_F_DOK03::DalsiDoklad(const QString &typdok, TRec_PojDoklady &rec) {
  AktRezim = RezimDalsiNovyDoklad;
  VysledekNovyDoklad = false;
  Akt_Rec_PojDoklady = rec;
  m_typ = typdok;
  ShowModal();
  if (VysledekNovyDoklad)
    rec = Akt_Rec_PojDoklady;
  return VysledekNovyDoklad;
}

void THX_F_DOK03::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  if (m_spusteno)
    return;
  m_spusteno = true;
  // The editor starts inside the modal loop, once the window is visible.
  QTimer::singleShot(0, this, &THX_F_DOK03::spust);
}

void THX_F_DOK03::spust() {
  if (!HX_FR_DOKPOJ01)
    return;
  switch (AktRezim) {
  case RezimDetailDokladu:
    if (!HX_FR_DOKPOJ01->DetailDoklad(Akt_Rec_PojDoklady))
      ZpetDoklad();
    break;
  case RezimPreuctovaniDokladu:
    if (!HX_FR_DOKPOJ01->PreuctovaniDoklad(Akt_Rec_PojDoklady))
      ZpetDoklad();
    break;
  case RezimNovyDoklad: {
    TRec_PojDoklady h = m_vzor;
    h.typdok = m_typ;
    // A copy is made of the document the editor shows.
    if (m_funkce & hx::desk::ZalozDokladKopieDokladu)
      HX_FR_DOKPOJ01->DetailDoklad(m_vzor);
    HX_FR_DOKPOJ01->ZalozDoklad(m_funkce, h);
    break;
  }
  case RezimDalsiNovyDoklad: {
    TRec_PojDoklady h{};
    try {
      hx::doklady::NactiHlavniDoklad(ADO_SpojeniDoklad.db(), Akt_Rec_PojDoklady.rok, Akt_Rec_PojDoklady.ldoklpo, h);
    } catch (const EHX_Databaze &) {
      h = {};
    }
    // A previous document that is gone leaves an empty header of the type.
    h.typdok = m_typ;
    HX_FR_DOKPOJ01->ZalozDoklad(hx::desk::ZalozDokladDalsiDoklad, h);
    break;
  }
  }
  if (HX_FR_DOKPOJ01 && !HX_FR_DOKPOJ01->ZmenaDokladu_InProgress() && AktRezim >= RezimNovyDoklad)
    ZpetDoklad(); // the editor refused to create it and said why
}

void THX_F_DOK03::ZpetDoklad() {
  if (JeModalni())
    setModalResult(mrCancel);
  else
    Zavri();
}

void THX_F_DOK03::UlozeniDokladu(const TRec_PojDoklady &rec) {
  if (AktRezim == RezimPreuctovaniDokladu)
    VysledekPreuctovaniDokladu = true;
  else if (AktRezim == RezimNovyDoklad || AktRezim == RezimDalsiNovyDoklad)
    VysledekNovyDoklad = true;
  Akt_Rec_PojDoklady = rec;
  if (JeModalni())
    setModalResult(mrOk);
  else
    Zavri();
}

// A close by the border or Esc leaves a change typed in the editor only when the user agrees.
bool THX_F_DOK03::FormCloseQuery() { return !HX_FR_DOKPOJ01 || HX_FR_DOKPOJ01->UzavreniRozepsanehoDokladu(); }

void THX_F_DOK03::FormClose() {
  // The frame may be inside the callback that closes the window; it goes with the window, its callbacks now.
  if (HX_FR_DOKPOJ01) {
    HX_FR_DOKPOJ01->ParentObject_ZpetDoklad = nullptr;
    HX_FR_DOKPOJ01->ParentObject_UlozeniDokladu = nullptr;
  }
}
