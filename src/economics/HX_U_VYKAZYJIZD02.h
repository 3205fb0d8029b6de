// The day change of a copied travel log: every journey moved to one new day, keeping its times.
#pragma once

#include "core/types/datetime.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QPushButton;
class QTimer;
class TVkDateEdit;

class THX_F_VYKAZYJIZD02 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_VYKAZYJIZD02(QWidget *parent = nullptr);
  ~THX_F_VYKAZYJIZD02() override;

  /// Shows the dialog with the day; true with the day chosen, false (the day unchanged) otherwise.
  bool DatumProKopiiVykazuJizd(bool jedenDen, TDateTime &datum);
  bool DatumProZmenuVykazuJizd(bool jedenDen, TDateTime &datum) { return DatumProKopiiVykazuJizd(jedenDen, datum); }

  bool VysledekFormular = false;
  TDateTime DatumFormular;
  TVkDateEdit *E_Datum = nullptr;
  QPushButton *B_ZmenitDatum = nullptr;
  QPushButton *B_Zavrit = nullptr;
  QTimer *TimerOnShow = nullptr;

protected:
  void showEvent(QShowEvent *event) override;
};

HX_FORMULAR_DEKLARACE(THX_F_VYKAZYJIZD02, HX_F_VYKAZYJIZD02)
