// The insurance repair "Náprava informací o pojištění individuálních dokladů": the year and months asked for, then
// every unbilled document of them rewritten from the patient's insurance row of its last day of care.
#pragma once

#include "core/data/HX_U_DM.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QAction;
class QProgressBar;
class QWidget;
class TVkSpinEdit;

struct TRec_PodminkyZpracovani {
  qint16 rok = 0;
  qint16 mesicOd = 0;
  qint16 mesicDo = 0;
};

class THX_F_NAPPOJ01 : public TVkForm {
  Q_OBJECT
public:
  enum TAktRezim { RezimZadani, RezimZpracovani };

  explicit THX_F_NAPPOJ01(QWidget *parent = nullptr);
  ~THX_F_NAPPOJ01() override;

  /// The update right on "NAPPOJ01", then the window modally.
  void NapravaPojisteni();
  /// "Zpracování chyb".
  void ZpracovaniChyb();

  TRec_PodminkyZpracovani Rec_PodminkyZpracovani;
  TAktRezim AktRezim = RezimZadani;

  QWidget *P_Podminky = nullptr;
  QWidget *P_Zpracovani = nullptr;
  TVkSpinEdit *E_Rok = nullptr;
  TVkSpinEdit *E_MesicOd = nullptr;
  TVkSpinEdit *E_MesicDo = nullptr;
  QProgressBar *PB_Strpeni = nullptr;
  QAction *Act_ZpracovaniChyb = nullptr;
  QAction *Act_Konec = nullptr;

protected:
  void showEvent(QShowEvent *event) override;

private:
  void NastavRezim(TAktRezim rezim);

  THX_Spojeni ADO_Spojeni;
};

HX_FORMULAR_DEKLARACE(THX_F_NAPPOJ01, HX_F_NAPPOJ01)
