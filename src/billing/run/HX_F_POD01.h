// The e-submissions overview: the submissions with the invoices and batches each carries, sending, the answer,
// the cancel of an unsent one and the filter dialog.
#pragma once

#include "core/data/records_invoices.h"
#include "ui/filtry/HX_F_POD_Filtr.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QSplitter;
class QSqlQueryModel;
class TVkComboEdit;
class TVkDateEdit;
class TVkDBGrid;

class THX_F_POD02 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_POD02(QWidget *parent = nullptr);
  /// Edits the filter modally; true when the user confirmed valid values.
  bool FiltrPodani(THX_F_POD_Filtr &filtr);

  QGroupBox *GB_Vznik = nullptr;
  QRadioButton *RB_Den = nullptr;
  TVkDateEdit *E_Den = nullptr;
  QCheckBox *CB_Dnes = nullptr;
  QRadioButton *RB_Obdobi = nullptr;
  TVkDateEdit *E_ObdobiOd = nullptr;
  TVkDateEdit *E_ObdobiDo = nullptr;
  TVkComboEdit *E_Pojistovny = nullptr;
  TVkComboEdit *E_Zarizeni = nullptr;
  QRadioButton *RB_Neodeslana = nullptr;
  QRadioButton *RB_Odeslana = nullptr;
  QRadioButton *RB_Vsechny = nullptr;
  QCheckBox *CB_OmezitPocet = nullptr;
  QSpinBox *E_PocetVet = nullptr;
  QAction *Act_OK = nullptr;
  QAction *Act_Zavrit = nullptr;

private:
  void nastavPovoleni();
  void potvrd();
  THX_F_POD_Filtr *m_filtr = nullptr;
  bool m_potvrzeno = false;
};

class THX_F_POD01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_POD01(QWidget *parent = nullptr);
  ~THX_F_POD01() override;

  /// Shows the overview when the user may view submissions.
  void ZobrazPrehled();
  /// Reloads the list, making the given submission current when it is listed.
  void NactiPodani(const QUuid &aktualni = {});
  /// The current submission; an empty record when the list is empty.
  TRec_Podani AktualniPodani() const;
  void ZrusPodani();
  void ProvedeniPodani();
  void ZobrazeniProtokolu();

  THX_F_POD_Filtr HX_F_POD01_Filtr;
  TVkDBGrid *G_Podani = nullptr;
  TVkDBGrid *G_Faktury = nullptr;
  TVkDBGrid *G_Davky = nullptr;
  QAction *Act_Podani_Zrus = nullptr;
  QAction *Act_Podani_ProvedeniPodani = nullptr;
  QAction *Act_Podani_ZobrazeniProtokolu = nullptr;
  QAction *Act_Podani_Aktualizovat = nullptr;
  QAction *Act_Podani_Nastaveni = nullptr;
  QAction *Act_Podani_Filtr = nullptr;
  QAction *Act_Podani_Exit = nullptr;

private:
  void nactiObsah();
  /// The main toolbar's refresh, delete and filter buttons run this window's actions while it is the active one.
  void pujcTlacitka(bool pujcit);
  bool m_tlacitkaPujcena = false;
  QSqlQueryModel *m_podani = nullptr;
  QSqlQueryModel *m_faktury = nullptr;
  QSqlQueryModel *m_davky = nullptr;
  QSplitter *m_vodorovne = nullptr;
  QSplitter *m_svisle = nullptr;
};

HX_FORMULAR_DEKLARACE(THX_F_POD01, HX_F_POD01)
HX_FORMULAR_DEKLARACE(THX_F_POD02, HX_F_POD02)
