// The conditions dialog of the commissions from requested care: one billing month, the performing doctors,
// the breakdown by code and the bank file of the payment order.
#pragma once

#include "reports/HX_U_REP54.h"

class QCheckBox;
class QSpinBox;
class TVkComboEdit;
class TVkFilenameEdit;

class THX_F_REP53 : public TDialogSestavy {
  Q_OBJECT
public:
  explicit THX_F_REP53(QWidget *parent = nullptr);
  ~THX_F_REP53() override;

  QSpinBox *E_Rok = nullptr;
  QSpinBox *E_Mesic = nullptr;
  QCheckBox *CB_SKody = nullptr;
  TVkComboEdit *E_Lekari = nullptr;
  QCheckBox *CB_VygenerovatSouborProBanku = nullptr;
  TVkFilenameEdit *E_SouborProBanku = nullptr;
  /// The day the bank file is written; today unless set (tests).
  QDate Dnes;
  /// The print step of the generation; unset, the template's (tests replace it).
  std::function<void(THX_F_REP54 &)> tiskProvizi;

protected:
  QWidget *prvniOvladac() override;
  void vytvorSestavu() override;
  void predZobrazenim() override;

private:
  void zmenaSouboruProBanku(bool zaskrtnuto);
};

HX_FORMULAR_DEKLARACE(THX_F_REP53, HX_F_REP53)
