// The export of received packets: the dialog asking for the year and the target folder (Export tabulky "ElKomIn"
// (DASTA pakety)), and the progress window that writes them.
#pragma once

#include "comm/lab/export_paketu.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;
class TVkDirectoryEdit;

class THX_F_ExpElKomIn01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_ExpElKomIn01(QWidget *parent = nullptr);
  /// Shows the dialog modally, for a user who may update "LABIMP".
  void ExportDat();

  THX_F_ExpElKomIn_Nastaveni Nastaveni;
  TVkDirectoryEdit *E_Slozka = nullptr;
  QSpinBox *E_Rok = nullptr;
  QPushButton *B_Export = nullptr;
  QPushButton *B_Zavrit = nullptr;

protected:
  void showEvent(QShowEvent *event) override;

private:
  void Export();
};

class THX_F_ExpElKomIn02 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_ExpElKomIn02(QWidget *parent = nullptr);
  /// Shows the window modally and exports once it is visible; it closes itself at the end.
  void ExportDat(const THX_F_ExpElKomIn_Nastaveni &nastaveni);

  /// The connection the export reads; unset, one of the data module is borrowed.
  QSqlDatabase Spojeni;
  QLabel *L_Pocet = nullptr;
  QProgressBar *PB_Export = nullptr;
  QTimer *T_Start = nullptr;

protected:
  void showEvent(QShowEvent *event) override;

private:
  void proved();
  THX_F_ExpElKomIn_Nastaveni m_nastaveni;
};

HX_FORMULAR_DEKLARACE(THX_F_ExpElKomIn01, HX_F_ExpElKomIn01)
HX_FORMULAR_DEKLARACE(THX_F_ExpElKomIn02, HX_F_ExpElKomIn02)
