// The update-source dialog "Aktualizace HX" and the main window's update action built on it.
#pragma once

#include "core/types/HX_U_FCE_Typy.h"
#include "ui/katalog/katalog_oken.h"
#include "ui/infra/VkForm.h"

#include <functional>

class QAction;
class QPushButton;
class QRadioButton;
class QTimer;
class TVkDirectoryEdit;
class TVkEdit;

class THX_F_Aktualizace : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_Aktualizace(QWidget *parent = nullptr);

  /// Shows the dialog modally over the record; only a confirmed valid choice overwrites it (true).
  bool VolbaAktualizace(TRec_VolbaAktualizace &Rec_VolbaAktualizace);
  void PotvrdVolbu();
  bool KontrolaVolby();

  TRec_VolbaAktualizace Rec_VolbaAktualizace;
  bool VysledekVolbaAktualizace = false;

  QRadioButton *RB_Internet = nullptr;
  QRadioButton *RB_Adresar = nullptr;
  TVkEdit *E_CestaInternet = nullptr;
  TVkDirectoryEdit *E_CestaAdresar = nullptr;
  QPushButton *B_Aktualizace = nullptr;
  QPushButton *B_Konec = nullptr;
  QAction *Act_SpustAktualizaci = nullptr;
  QAction *Act_Konec = nullptr;
  QTimer *TimerOnShow = nullptr;

private:
  void naplnPriZobrazeni();
  void povolCesty();
};

HX_FORMULAR_DEKLARACE(THX_F_Aktualizace, HX_F_Aktualizace)

/// The main window's action "Aktualizace aplikace, číselníků": the source dialog, then the download or
/// the copy run with `spustProces` as their callback, and the dialog again while a run found nothing new.
void VyberZdrojeAktualizace(const std::function<void()> &spustProces);
