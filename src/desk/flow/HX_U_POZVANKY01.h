// The invitations window "Pacienti k periodické prohlídce, očkování - zadání podmínek výběru": the check definitions
// and vaccination terms to look for, the day and the missed-days settings, and the tree of patients with their due
// and missed items, from which a patient's card is opened or an appointment booked.
#pragma once

#include "desk/flow/pozvanky.h"

#include "core/data/HX_U_DM.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QAction;
class QCheckBox;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;
class TVkDateEdit;

/// The record a tree node carries.
struct TRec_plan {
  qint32 typRec = 0; ///< 1 patient, 2 check, 3 vaccination
  qint32 pacId = 0;
  TDateTime datumObjednani;
  qint32 dobaOsetreni = 0;
  QString text;
};

class THX_F_POZVANKY01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_POZVANKY01(QWidget *parent = nullptr);
  ~THX_F_POZVANKY01() override;

  /// The main window's entry: shown with the right to view the register, else the rights message and closed.
  void Pozvanky();
  /// Another workplace: the result emptied, both lists refilled for it, all ticked, and the day reset.
  bool ZmenaPracoviste();
  void NaplnVyber();
  bool KontrolaVyberu();
  void VytvorSeznam();
  void KartaPacienta();
  void ObjednaniPacienta();
  /// The record of the selected node (typRec 0 for none).
  TRec_plan VybranyZaznam() const;

  QList<TRec_CisProhlidky> AktCisProhlidky;
  QList<hx::objednavky::TTerminOckovani> AktCisOckovani;
  QList<hx::objednavky::TRadekPozvanky> MD_Seznam;
  qint32 SelectedTypRec = 0;

  TVkDateEdit *E_DatumDo = nullptr;
  QCheckBox *CB_VybiratZmeskaneProhlidky = nullptr;
  QSpinBox *E_DobaZmeskanychProhlidek = nullptr;
  QTreeWidget *LV_Prohlidky = nullptr;
  QCheckBox *CB_VybiratZmeskanaOckovani = nullptr;
  QSpinBox *E_DobaZmeskanychOckovani = nullptr;
  QTreeWidget *LV_Ockovani = nullptr;
  QTreeWidget *TV_Plan = nullptr;
  QAction *Act_ZpracovatSeznam = nullptr;
  QAction *Act_Zavrit = nullptr;
  QAction *Act_VybratVsechnyProhlidky = nullptr;
  QAction *Act_ZrusitVyberVsechProhlidek = nullptr;
  QAction *Act_VybratVsechnaOckovani = nullptr;
  QAction *Act_ZrusitVyberVsechOckovani = nullptr;
  QAction *Act_KartaPacienta = nullptr;
  QAction *Act_ObjednaniPacienta = nullptr;

private:
  void vyberZmenen();
  void nastavDen();
  THX_Spojeni ADO_Spojeni{QStringLiteral("pozvanky")};
};

HX_FORMULAR_DEKLARACE(THX_F_POZVANKY01, HX_F_POZVANKY01)
