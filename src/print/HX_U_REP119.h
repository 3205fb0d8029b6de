// The driving-log print settings: the template used for the driving log user-wide or on this computer
// only, its margin offsets, the printer kept for it, and the templates of its key created, edited and
// deleted.
#pragma once

#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QList>
#include <QtCore/QUuid>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QWidget;

/// One template of the key (`MD_TiskoveSablony`): the user-wide marks and offsets, and this computer's.
struct TSablonaVykazuJizd {
  QUuid id;
  QString jmeno;
  bool pouziti = false, vychoziSablona = false;
  qint32 poradi = 0, hOkraj = 0, lOkraj = 0;
  bool pouzitiPC = false, vychoziSablonaPC = false;
  qint32 poradiPC = 0, hOkrajPC = 0, lOkrajPC = 0;
};

class THX_F_REP119 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_REP119(QWidget *parent = nullptr);
  ~THX_F_REP119() override;

  /// Loads the templates, their settings and the printers, and shows the window modally.
  void NastavTiskVykazuJizd();

  void NactiSablony();
  void NactiNastaveniSablon();
  void NactiNastaveniTiskaren();
  void UlozNastaveniSablon();
  void UlozNastaveniTiskaren();
  /// The use mark of the current template in the shown scope: on (and off for every other), or off
  /// when it was the scope's template.
  void ZvolSablonu();
  void NovaSablona();
  void OpravaSablony();
  void ZruseniSablony();
  /// Whether the computer's own scope is shown.
  bool ProPC() const;
  int Aktualni() const;

  QList<TSablonaVykazuJizd> MD_TiskoveSablony;
  bool PlneniPoli = false;

  QLabel *L_PC = nullptr;
  QLabel *L_Uzivatel = nullptr;
  QCheckBox *CB_NastaveniProPC = nullptr;
  QGroupBox *RG_Platnost = nullptr;
  QRadioButton *RB_Obecna = nullptr;
  QRadioButton *RB_PC = nullptr;
  QWidget *P_Sablony = nullptr;
  QWidget *P_SablonyPC = nullptr;
  QTableWidget *G_TiskoveSablony = nullptr;
  QTableWidget *G_TiskoveSablonyPC = nullptr;
  QLabel *L_Sablona = nullptr;
  QLabel *L_SablonaPC = nullptr;
  QSpinBox *E_HorniOkraj = nullptr;
  QSpinBox *E_LevyOkraj = nullptr;
  QSpinBox *E_HorniOkrajPC = nullptr;
  QSpinBox *E_LevyOkrajPC = nullptr;
  QCheckBox *CB_TiskNaVychoziTiskarnu = nullptr;
  QComboBox *CB_ZvolenaTiskarna = nullptr;
  QCheckBox *CB_TiskNaVychoziTiskarnuPC = nullptr;
  QComboBox *CB_ZvolenaTiskarnaPC = nullptr;
  QAction *Act_OpravaSablony = nullptr;
  QAction *Act_NovaSablona = nullptr;
  QAction *Act_ZruseniSablony = nullptr;
  QAction *Act_Zavrit = nullptr;

protected:
  bool FormCloseQuery() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QWidget *panel(bool pc);
  void zobrazSeznam(int aktualni = -1);
  void nastavPanely();
  void nastavAkce();
  void poPresunu();
  void uloz();
  void znovuNacti(const QUuid &aktualni);
  QTableWidget *grid() const;
  QString pc() const;
  QString uzivatel() const;
};

HX_FORMULAR_DEKLARACE(THX_F_REP119, HX_F_REP119)

namespace hx::tisk {
/// The driving-log module's entry: creates the window when absent, runs it and releases it.
void NastavTiskVykazuJizd();
} // namespace hx::tisk
