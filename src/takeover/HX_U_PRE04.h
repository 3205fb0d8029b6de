// The dialogs of the take-overs from Dent (THX_F_PRE04), Dentist (THX_F_PRE05) and J.H.Ambulance (THX_F_PRE06):
// one build for the three dBase sources, the run on a worker thread with its protocol.
#pragma once

#include "takeover/okno_prevodu.h"
#include "takeover/prevod_dbf.h"
#include "ui/katalog/katalog_oken.h"

class QCheckBox;
class QPushButton;
class TVkComboBox;
class TVkDirectoryEdit;
class TVkEdit;
class TVkMemo;

class TOknoPrevoduDbf : public TOknoPrevodu {
  Q_OBJECT
public:
  /// Entry from the main window: the administrator and the right, then the dialog, modally.
  void ImportDat();

  TVkDirectoryEdit *E_Directory = nullptr;
  TVkComboBox *E_Pracoviste = nullptr; ///< a pick list for J.H.Ambulance, typed for the other two
  TVkEdit *E_Lekar = nullptr;
  TVkEdit *E_Registrator = nullptr;
  TVkComboBox *E_CodePage = nullptr;
  QCheckBox *CB_NahKart = nullptr;
  QCheckBox *CB_MazKart = nullptr;
  TVkMemo *M_Protokol = nullptr;
  QPushButton *b_import = nullptr;
  QPushButton *B_konec = nullptr;

protected:
  TOknoPrevoduDbf(hx::prevzeti::ZdrojDbf zdroj, const char *nazev, const QString &titulek, QWidget *parent);
  void showEvent(QShowEvent *event) override;
  void KonecBehu(bool ok) override;

private:
  void b_importClick();
  void ProvedImport();
  bool KontrolaPoli();
  void CB_NahKartClick();

  hx::prevzeti::ZdrojDbf m_zdroj;
};

class THX_F_PRE04 : public TOknoPrevoduDbf {
  Q_OBJECT
public:
  explicit THX_F_PRE04(QWidget *parent = nullptr);
};
class THX_F_PRE05 : public TOknoPrevoduDbf {
  Q_OBJECT
public:
  explicit THX_F_PRE05(QWidget *parent = nullptr);
};
class THX_F_PRE06 : public TOknoPrevoduDbf {
  Q_OBJECT
public:
  explicit THX_F_PRE06(QWidget *parent = nullptr);
};

HX_FORMULAR_DEKLARACE(THX_F_PRE04, HX_F_PRE04)
HX_FORMULAR_DEKLARACE(THX_F_PRE05, HX_F_PRE05)
HX_FORMULAR_DEKLARACE(THX_F_PRE06, HX_F_PRE06)
