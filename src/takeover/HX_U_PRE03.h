// The dialog of the take-over from MUDr DOS: the folder of the Paradox tables, the codes written to the new rows, the
// four sections with their deletions, the mapping scripts compiled before anything runs, and the run on a worker
// thread with its protocol.
#pragma once

#include "takeover/okno_prevodu.h"
#include "ui/katalog/katalog_oken.h"

class QCheckBox;
class QPushButton;
class TVkDirectoryEdit;
class TVkEdit;
class TVkMemo;

class THX_F_PRE03 : public TOknoPrevodu {
  Q_OBJECT
public:
  explicit THX_F_PRE03(QWidget *parent = nullptr);
  ~THX_F_PRE03() override;

  void ImportDat();
  /// The folder the mapping scripts are read from: the program's working directory; tests point it elsewhere.
  QString SlozkaSkriptu;

  TVkDirectoryEdit *E_Directory = nullptr;
  TVkEdit *E_Pracoviste = nullptr;
  TVkEdit *E_Lekar = nullptr;
  TVkEdit *E_Ordinace = nullptr;
  TVkEdit *E_Registrator = nullptr;
  QCheckBox *CB_NahKart = nullptr;
  QCheckBox *CB_NahDek = nullptr;
  QCheckBox *CB_NahOcko = nullptr;
  QCheckBox *CB_NahProh = nullptr;
  QCheckBox *CB_MazKart = nullptr;
  QCheckBox *CB_MazDek = nullptr;
  QCheckBox *CB_MazOcko = nullptr;
  QCheckBox *CB_MazProh = nullptr;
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

HX_FORMULAR_DEKLARACE(THX_F_PRE03, HX_F_PRE03)
