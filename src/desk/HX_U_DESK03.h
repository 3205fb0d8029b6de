// The splash "Strpení, probíhá otevření karty pacienta..." through which the patient register opens a patient on
// the desk.
#pragma once

#include "core/data/records_patients.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QTimer;

class THX_F_DESK03 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_DESK03(QWidget *parent = nullptr);
  /// Keeps the patient and shows the splash modally; the desk opens him while it is shown.
  void KartaPacienta(const TRec_Kartoteka &Rec_Kartoteka);

  TRec_Kartoteka Rec_Kartoteka;
  QTimer *T_Karta = nullptr;
  QTimer *T_Close = nullptr;

protected:
  void showEvent(QShowEvent *event) override;
};

HX_FORMULAR_DEKLARACE(THX_F_DESK03, HX_F_DESK03)
