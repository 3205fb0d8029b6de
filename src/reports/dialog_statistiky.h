// The conditions dialog the three statistics share: period, document types, kinds of insurance (treatments
// only), grouping, age band, the five code lists and the printing switches.
#pragma once

#include "reports/ramec_sestav.h"
#include "reports/statistiky.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QRadioButton;
class QSpinBox;
class QTreeWidget;
class TVkComboEdit;
namespace hx::ui {
class RadioGroup;
}

class TDialogStatistiky : public TDialogSestavy {
  Q_OBJECT
public:
  /// `osetreni`: the treatment statistics with their kinds of insurance and totals.
  TDialogStatistiky(const QString &nazev, const QString &titulek, const QString &pravo, bool osetreni, QWidget *parent);
  ~TDialogStatistiky() override;

  /// The conditions; the other two statistics read the fields they have.
  THX_F_REP68_Nastaveni Nastaveni;

  QGroupBox *GB_Obdobi = nullptr;
  QRadioButton *RB_Obdobi = nullptr;
  QRadioButton *RB_Datum = nullptr;
  QSpinBox *E_Rok = nullptr;
  QSpinBox *E_MesicOd = nullptr;
  QSpinBox *E_MesicDo = nullptr;
  QDateEdit *E_DatumOd = nullptr;
  QDateEdit *E_DatumDo = nullptr;
  QTreeWidget *LV_DokladyPoj = nullptr;
  QTreeWidget *LV_DruhyPojisteni = nullptr;
  hx::ui::RadioGroup *RG_Trideni = nullptr;
  QCheckBox *CB_VyberVek = nullptr;
  QSpinBox *E_VekOd = nullptr;
  QSpinBox *E_VekDo = nullptr;
  TVkComboEdit *E_Pojistovny = nullptr;
  TVkComboEdit *E_Lekari = nullptr;
  TVkComboEdit *E_Strediska = nullptr;
  TVkComboEdit *E_PSymboly = nullptr;
  TVkComboEdit *E_Odbornosti = nullptr;
  QCheckBox *CB_NetisknoutSoucty = nullptr;
  QCheckBox *CB_TiskVyberu = nullptr;

protected:
  QWidget *prvniOvladac() override;
  /// Reads the controls and checks them; false after the error box.
  bool prectiAZkontroluj();
  /// After a generation the focus goes back to the period.
  void poGenerovani();

private:
  void zobrazNastaveni();
  void nastavObdobi();
  bool m_osetreni;
};
