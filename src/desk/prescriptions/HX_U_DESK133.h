// The prescription print settings: which template prints prescriptions, its offsets and the printer, for the user
// or for this computer, and the user templates of the printout created, changed and deleted in the designer.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/session/HX_U_DMOPR.h"
#include "print/sablony_data.h"
#include "ui/infra/VkForm.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace hx::ui {
class RadioGroup;
}

class THX_F_DESK133 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_DESK133(QWidget *parent = nullptr);
  ~THX_F_DESK133() override;

  /// Loads the templates, the stored settings and the printers, then shows the dialog modally; everything is saved
  /// when it closes. `formular` is the prescriptions page's form name, under which the printer is kept.
  void NastavTiskReceptu(const QString &formular);

  /// The scope shown: this computer's (the option on and "Pouze pro tento počítač" chosen) or the general one.
  bool RozsahPC() const;
  /// The current row becomes the only used one of the scope shown, or, when it is that one, none is used.
  void ZvolSablonu(int radek);
  /// Saves the template rows (one transaction) and the printer parameters.
  void Uloz();
  void NovaSablona();
  void UpravaSablony();
  void ZruseniSablony();

  QList<hx::tisk::TNastaveniSablony> Sablony;
  QLabel *L_Pocitac = nullptr, *L_Uzivatel = nullptr, *L_Sablona = nullptr;
  QCheckBox *CB_NastaveniPC = nullptr;
  hx::ui::RadioGroup *RG_Rozsah = nullptr;
  QTableWidget *G_Sablony = nullptr;
  QGroupBox *GB_Sablona = nullptr;
  QSpinBox *SE_HorniOkraj = nullptr, *SE_LevyOkraj = nullptr;
  QGroupBox *GB_Tiskarna = nullptr;
  QCheckBox *CB_TiskNaVychoziTiskarnu = nullptr;
  QComboBox *CB_ZvolenaTiskarna = nullptr;
  QPushButton *B_Nova = nullptr, *B_Uprava = nullptr, *B_Zruseni = nullptr, *B_Zavrit = nullptr;

protected:
  bool FormCloseQuery() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void Nacti(const QUuid &aktualni = {});
  void Zobraz();
  void PrevezmiOvladace();
  void seradSablony();
  /// The current row: the default template of the scope shown, else the first.
  void NaVychoziRadek();
  int aktualni() const;
  bool pravo(TTypOpravneni typ);
  THX_Spojeni ADO_Spojeni{QStringLiteral("desk133")};
  QString m_formular;
  QString m_pc, m_uzivatel;
  bool m_vychozi = true, m_vychoziPC = true;
  QString m_tiskarna, m_tiskarnaPC;
  bool m_plneni = false;
};
