// The free-slot search "Volné termíny pro objednání": free intervals of working time at least as long as the
// required duration, on the chosen weekdays of a period, and the start the user picks.
#pragma once

#include "core/data/HX_F_Ciselnik.h"
#include "core/data/HX_U_DM.h"
#include "desk/flow/objednavky.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QAction;
class QCheckBox;
class QRadioButton;
class QTableWidget;
class TVkComboBox;

class THX_F_OBJ05 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_OBJ05(QWidget *parent = nullptr);
  ~THX_F_OBJ05() override;

  /// From the date of `zacatek`; true with the book then current and `zacatek` the picked day and start.
  bool VyberObjednaciProstor(QUuid &kniha, TDateTime &zacatek, qint32 doba);

  bool VysledekFormular = false;
  hx::objednavky::TTabPracovniDoba TabPracovniDoba;
  QUuid AktKnihaId;
  QDate AktObjednavkyOd, AktObjednavkyDo;
  qint32 AktDobaOsetreni = 0;
  QList<hx::objednavky::TVolnyTermin> Terminy;

  TVkComboBox *CB_ObjednaciKnihy = nullptr;
  QList<QCheckBox *> CB_Dny;       ///< Pondělí … Neděle
  QList<QRadioButton *> RB_Obdobi; ///< 1 Týden … 1/2 Roku
  QTableWidget *G_VolneTerminy = nullptr;
  QAction *Act_Zavrit = nullptr;
  THX_F_Ciselnik CisKnihy;

  void VypocitejVolneTerminy();
  /// A double-click on a row: its day and start.
  void Vyber(int radek);

private:
  THX_Spojeni ADO_Spojeni{QStringLiteral("volne_terminy")};
  QDateTime m_vybrano;
};

HX_FORMULAR_DEKLARACE(THX_F_OBJ05, HX_F_OBJ05)
