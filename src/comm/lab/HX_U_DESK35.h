// The window "Odeslání zprávy žadateli": a finding sent to the doctor who asked for it, as text, DASTA or RTF.
#pragma once

#include "comm/lab/zprava_zadateli.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_patients.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QAction;
class QLineEdit;
class QPushButton;
class THX_F_RichView;
class TVkDateEdit;
namespace hx::ui {
class RadioGroup;
}

class THX_F_DESK35 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_DESK35(QWidget *parent = nullptr);
  ~THX_F_DESK35() override;

  /// Prefills the message from the finding and its requester and shows the window.
  void OdeslatZpravu(const TRec_Kartoteka &pacient, const TRec_Nalezy &nalez);

  TRec_Kartoteka Akt_Rec_Kartoteka;
  TRec_Nalezy Akt_Rec_Nalezy;
  hx::lab::TVetaZprava VetaZprava;
  TRec_ElKomOut Rec_ElKomOut;

  QLineEdit *E_Komu = nullptr;
  hx::ui::RadioGroup *RG_KomRozhrani = nullptr;
  QLineEdit *E_Pacient = nullptr;
  QLineEdit *E_RodCis = nullptr;
  TVkDateEdit *E_Datum = nullptr;
  QLineEdit *E_Predmet = nullptr;
  THX_F_RichView *HX_FR_RichView = nullptr;
  QAction *Act_OdeslatIhned = nullptr;
  QAction *Act_Zaradit = nullptr;
  QAction *Act_Zavrit = nullptr;
  QPushButton *B_OdeslatIhned = nullptr;
  QPushButton *B_Zaradit = nullptr;
  QPushButton *B_Zavrit = nullptr;

  /// Queues the message in its form; with `odeslatIhned` sends it at once. False when refused or failed.
  bool ZaradZpravu(bool odeslatIhned);

private:
  THX_Spojeni m_spojeni{QStringLiteral("zprava")};
};

HX_FORMULAR_DEKLARACE(THX_F_DESK35, HX_F_DESK35)
