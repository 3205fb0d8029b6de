// The PIN dialog "Zadejte PIN" of the token login: up to ten digits, masked, handed on as typed.
#pragma once

#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QString>

class QPushButton;
class TVkEdit;

class THX_F_CERT_PIN : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_CERT_PIN(QWidget *parent = nullptr);
  ~THX_F_CERT_PIN() override;

  /// Shows the dialog; true and the digits as typed, leading zeros included, when confirmed.
  bool GetPIN(QString &PIN);

  TVkEdit *E_PIN = nullptr;
  QPushButton *B_OK = nullptr;
  QPushButton *B_Zavrit = nullptr;

protected:
  void showEvent(QShowEvent *e) override;

private:
  bool vysledekGetPIN = false;
  QString PIN;
};

HX_FORMULAR_DEKLARACE(THX_F_CERT_PIN, HX_F_CERT_PIN)
