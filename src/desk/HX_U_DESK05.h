// The information window that names the patient and the workplace his card opens at, closing itself after a
// second.
#pragma once

#include "core/data/records_patients.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QLabel;
class QPushButton;
class QTimer;

class THX_F_DESK05 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_DESK05(QWidget *parent = nullptr);
  /// Fills the labels and shows the window modally.
  void ZobrazInfo(const TRec_Kartoteka &Rec_Kartoteka);

  QLabel *L_Pacient = nullptr;
  QLabel *L_Pracoviste = nullptr;
  QPushButton *B_OK = nullptr;
  QTimer *Timer1 = nullptr;

protected:
  void showEvent(QShowEvent *event) override;
};

HX_FORMULAR_DEKLARACE(THX_F_DESK05, HX_F_DESK05)
