// The appointments window "Objednávky" of the main window's work area: it hosts the day list or, with the practice
// parameter of the new schedule, the planner; the main window, the desk and the invitations reach the appointments
// through its entry operations.
#pragma once

#include "core/data/records_flow.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class THX_F_DESK0D;
class THX_F_DESK0DN;

class THX_F_DESK01D : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_DESK01D(QWidget *parent = nullptr);
  ~THX_F_DESK01D() override;

  void AutoCreateForm();
  void UkazObjednavky();
  void ObjednaniPacienta();
  void ObjednaniPacienta(const TRec_Objednavky &rec);
  void ZobrazObjednavku(const TRec_Objednavky &rec);
  /// The user's appointment books were saved: the frame's books follow.
  void ZmenaPrirazeni();

  THX_F_DESK0D *HX_FR_DESK0D = nullptr;
  THX_F_DESK0DN *HX_FR_DESK0DN = nullptr;
  QWidget *MainPanel = nullptr;

protected:
  void FormClose() override;

private:
  void ukaz();
  bool m_zniceno = false;
};

HX_FORMULAR_DEKLARACE(THX_F_DESK01D, HX_F_DESK01D)
