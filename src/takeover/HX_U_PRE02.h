// The question of the DOS take-over where its findings go: findings or daily notes.
#pragma once

#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QPushButton;
namespace hx::ui {
class RadioGroup;
}

class Thx_f_pre02 : public TVkForm {
  Q_OBJECT
public:
  explicit Thx_f_pre02(QWidget *parent = nullptr);
  ~Thx_f_pre02() override;

  /// Asks modally; "nalezy" or "dekursy", and "nalezy" when the dialog is closed without "OK".
  QString typ_nalezu();

  hx::ui::RadioGroup *RG_typnal = nullptr;
  QPushButton *B_ok = nullptr;

private:
  void B_okClick();
  QString m_typ = QStringLiteral("nalezy");
};

HX_FORMULAR_DEKLARACE(Thx_f_pre02, HX_F_PRE02)
