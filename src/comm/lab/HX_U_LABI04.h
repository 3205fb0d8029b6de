// The folder choice "Výběr složky pro import výsledků vyšetření": a file type and an existing folder.
#pragma once

#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QComboBox;
class QPushButton;
class TVkDirectoryEdit;

class THX_F_LABI04 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_LABI04(QWidget *parent = nullptr);
  /// True with the chosen type code and the folder (trimmed, ended with a delimiter) when confirmed.
  bool VyberSlozku(QString &typ, QString &slozka);

  QComboBox *CB_TypSouboru = nullptr;
  TVkDirectoryEdit *E_Slozka = nullptr;
  QPushButton *B_OK = nullptr;
  QPushButton *B_Zpet = nullptr;

protected:
  void showEvent(QShowEvent *event) override;

private:
  void Ok();
  QString m_slozka;
  QString m_typ;
};

HX_FORMULAR_DEKLARACE(THX_F_LABI04, HX_F_LABI04)
