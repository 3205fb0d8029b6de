// The month calendar of a book "Objednací kalendář": the days of a month by hours, every minute painted by its
// state (working time, booked, overlapping), and the day the user picks.
#pragma once

#include "core/data/HX_F_Ciselnik.h"
#include "core/data/HX_U_DM.h"
#include "desk/flow/objednavky.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QAction;
class QTableView;
class TVkComboBox;
class TVkEdit;

namespace hx::objednavky {
class ModelMesice;
}

class THX_F_OBJ04 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_OBJ04(QWidget *parent = nullptr);
  ~THX_F_OBJ04() override;

  /// Shows the month of the day for the book; true with the book then current and the picked day.
  bool VyberObjednaciProstor(QUuid &kniha, TDateTime &den);

  bool VysledekFormular = false;
  hx::objednavky::TTabPracovniDoba TabPracovniDoba;
  QUuid AktKnihaId;
  QDate AktDenObjednani;
  QList<hx::objednavky::TMinutyDne> AktObjednavkyDny;

  TVkComboBox *CB_ObjednaciKnihy = nullptr;
  TVkEdit *E_Rok = nullptr;
  TVkEdit *E_Mesic = nullptr;
  QTableView *G_Dny = nullptr;
  QAction *Act_PredchoziMesic = nullptr;
  QAction *Act_DalsiMesic = nullptr;
  QAction *Act_Zavrit = nullptr;
  QAction *Act_VyberDne = nullptr;
  THX_F_Ciselnik CisKnihy;

  void VypocitejMesic();
  void PosunMesic(int mesice);
  void VyberDne();

private:
  void zmenaKnihy();
  THX_Spojeni ADO_Spojeni{QStringLiteral("kalendar_objednavek")};
  hx::objednavky::ModelMesice *m_model = nullptr;
};

HX_FORMULAR_DEKLARACE(THX_F_OBJ04, HX_F_OBJ04)
