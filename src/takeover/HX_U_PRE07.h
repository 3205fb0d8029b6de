// The dialog of the take-over from Akira2: the source's server, database and login typed for the run, the four
// sections with their deletions, and the run on a worker thread with its protocol.
#pragma once

#include "takeover/okno_prevodu.h"
#include "ui/katalog/katalog_oken.h"

class QCheckBox;
class QPushButton;
class QSpinBox;
class TVkComboBox;
class TVkEdit;
class TVkMemo;

class THX_F_PRE07 : public TOknoPrevodu {
  Q_OBJECT
public:
  explicit THX_F_PRE07(QWidget *parent = nullptr);
  ~THX_F_PRE07() override;

  void ImportDat();

  TVkComboBox *E_Pracoviste = nullptr;
  TVkEdit *E_MySQL_Server = nullptr;
  TVkEdit *E_MySQL_Databaze = nullptr;
  TVkEdit *E_MySQL_User = nullptr;
  TVkEdit *E_MySQL_Password = nullptr;
  QCheckBox *CB_NahKart = nullptr;
  QCheckBox *CB_NahDek = nullptr;
  QCheckBox *CB_NahVzo = nullptr;
  QCheckBox *CB_NahSku = nullptr;
  QCheckBox *CB_NahDekVybrane = nullptr;
  QSpinBox *E_DekRok = nullptr;
  QCheckBox *CB_MazKart = nullptr;
  QCheckBox *CB_MazDek = nullptr;
  QCheckBox *CB_MazVzo = nullptr;
  QCheckBox *CB_MazSku = nullptr;
  TVkMemo *M_Protokol = nullptr;
  QPushButton *b_import = nullptr;
  QPushButton *B_konec = nullptr;

protected:
  void showEvent(QShowEvent *event) override;
  void KonecBehu(bool ok) override;

private:
  void ProvedImport();
  void povoleni();
};

HX_FORMULAR_DEKLARACE(THX_F_PRE07, HX_F_PRE07)
