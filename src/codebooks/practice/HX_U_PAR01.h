// The organisation parameters dialog "Uživatelské parametry (organizace)": the practice's identity and bank,
// number masks, processing period, data-interface version, and the access settings of the online services.
#pragma once

#include "core/data/Parametry.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QHash>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TVkComboBox;
class TVkComboEdit;
class TVkEdit;

namespace hx::ui {
class RadioGroup;
}

class THX_F_PAR01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_PAR01(QWidget *parent = nullptr);

  /// The main window's entry: the edit right of "PARAMETRY", the controls from the session's parameters, the
  /// dialog shown modally.
  void ZmenaParametru();

  bool plneniPoli = false;                      ///< the controls are being filled; change handlers wait
  bool priznakZmenyUdaju_eNeschopenka = false;  ///< the e-sick-leave values differ from the saved ones

  QTabWidget *PC_Parametry = nullptr;
  QAction *Act_Ulozit = nullptr;
  QAction *Act_Zavrit = nullptr;
  QAction *Act_eNeschopTestService = nullptr;
  QAction *Act_eNeschopGetIcpe = nullptr;
  QPushButton *B_Ulozit = nullptr;
  QPushButton *B_Zavrit = nullptr;
  QPushButton *B_eNeschopTestService = nullptr;
  QPushButton *B_eNeschopGetIcpe = nullptr;
  TVkComboBox *CB_DatoveRozhrani = nullptr;
  TVkComboBox *CB_eNeschopKodSSZ = nullptr;
  hx::ui::RadioGroup *RG_fakZaokrouhlovani = nullptr;
  TVkEdit *E_MaskaFaktury = nullptr;
  TVkEdit *E_MaskaReceptu = nullptr;
  TVkEdit *E_MaskaZadanky = nullptr;

  /// The controls of the parameters by parameter name: texts (E_), whole numbers (E_), switches (CB_), and
  /// the editable address lists (CB_).
  QHash<QString, QLineEdit *> Texty;
  QHash<QString, QSpinBox *> Cisla;
  QHash<QString, QCheckBox *> Prepinace;
  QHash<QString, QComboBox *> Adresy;
  QHash<QString, TVkComboEdit *> Certifikaty;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void vytvor();
  void napln(const TRec_Parametry &p);
  void cti(TRec_Parametry &p) const;
  void obnovMasky();
  void povolRecepty();
  void zmenaENeschopenky();
  void Ulozit();
  void TestSluzby();
  void NactiIcpe();
  void VyberObce();
};

HX_FORMULAR_DEKLARACE(THX_F_PAR01, HX_F_PAR01)
