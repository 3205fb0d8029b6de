// The request print settings "Nastavení tisku žádanek": per request type whether it is offered, the printer, the
// template and its offsets, for the user in general or on this computer; the request templates' designer.
#pragma once

#include "desk/requests/radky_zadanek.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QUuid>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTreeWidget;
class TVkComboBox;

class THX_F_DESK163 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_DESK163(QWidget *parent = nullptr);
  ~THX_F_DESK163() override;

  /// Loads the settings, shows the dialog modally and returns once it has saved and closed.
  void NastavTiskZadanek();
  /// Loads everything the dialog shows (the first part of `NastavTiskZadanek`).
  void Nacti();
  /// Writes the two nodes and the template rows; false with a message when the rows could not be written.
  bool Uloz();

  /// One request type: its general and this computer's settings.
  struct TTyp {
    QString kod, nazev;
    hx::desk::zadanky::TNastaveniTypu obecne, pc;
  };
  /// One request template: the general and this computer's choice and offsets.
  struct TSablonaTypu {
    QString typSablony;
    QUuid id;
    QString jmeno;
    bool vestavena = false;
    bool pouziti = false, pouzitiPC = false;
    qint32 lOkraj = 0, hOkraj = 0, lOkrajPC = 0, hOkrajPC = 0;
  };
  QList<TTyp> MD_Zadanky;
  QList<TSablonaTypu> MD_TiskoveSablony;

  /// This-computer mode: the box on and "Pouze pro tento počítač" chosen.
  bool RezimPC() const;

  QLabel *L_PC = nullptr;
  QLabel *L_Uzivatel = nullptr;
  QCheckBox *CB_NastaveniProPC = nullptr;
  QGroupBox *RG_Platnost = nullptr;
  QRadioButton *RB_Obecna = nullptr;
  QRadioButton *RB_ProPC = nullptr;
  /// The controls of one mode; index 0 general, 1 this computer.
  struct TPanel {
    QWidget *P_Zadanky = nullptr, *P_Sablony = nullptr;
    QTreeWidget *LV_Zadanky = nullptr, *LV_Sablony = nullptr;
    QGroupBox *GB_Sablona = nullptr, *GB_Tiskarna = nullptr;
    QLabel *L_Sablona = nullptr;
    QSpinBox *E_LevyOkraj = nullptr, *E_HorniOkraj = nullptr;
    QCheckBox *CB_TiskNaVychoziTiskarnu = nullptr;
    TVkComboBox *CB_ZvolenaTiskarna = nullptr;
  };
  TPanel Panel[2];
  QAction *Act_Zavrit = nullptr;
  QAction *Act_OpravaSablony = nullptr;
  QAction *Act_NovaSablona = nullptr;
  QAction *Act_ZruseniSablony = nullptr;

  void NovaSablona();
  void OpravaSablony();
  void ZruseniSablony();

protected:
  void FormClose() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  TPanel &aktualni() { return Panel[RezimPC() ? 1 : 0]; }
  TTyp *vybranyTyp();
  TSablonaTypu *vybranaSablona();
  void nactiSablony();
  void zobrazPanely();
  void naplnSablony();
  void zobrazTiskarnu();
  void zobrazOkraje();
  void vyberSablonu(const QUuid &id);
  bool maPravoSablon(char uroven);

  QString m_pocitac;
  QString m_uzivatel;
  QUuid Id_AktSablona;
  bool PlneniPoli = false;
  bool m_ulozeno = false;
};

HX_FORMULAR_DEKLARACE(THX_F_DESK163, HX_F_DESK163)
