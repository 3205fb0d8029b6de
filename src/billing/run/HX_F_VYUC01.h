// The billing wizard "Vyúčtování péče zdravotním pojišťovnám": three steps of the run's conditions (the period,
// insurers, doctors and documents; the rates; the batches, files, invoices and submissions), checked before the run.
#pragma once

#include "billing/run/vyuctovani.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class TVkDateEdit;
class TVkSpinEdit;

class THX_F_VYUC01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_VYUC01(QWidget *parent = nullptr);
  ~THX_F_VYUC01() override;

  /// The update right on "VYUC", then step 1.
  void PodminkyVyuctovani();
  void ZobrazZadani(int krok);
  void DalsiZadani();
  void PredchoziZadani();
  void SpustVyuctovani();
  /// Step 3's enabling rules.
  void NastavPovoleni();
  /// Step 1's document-creation boxes, by what there is to create.
  void NastavTvorbuDokladu();

  hx::billing::THX_F_VYUC01_Nastaveni Nastaveni;
  QList<hx::billing::TRec_Sazby> TabSazby;
  /// What the chosen documents' rates lack, for step 2 and its refusal; empty when nothing.
  QString m_chybejiciSazby;
  int AktZadani = 1;
  bool PlneniPoli = false;

  QLabel *L_Nadpis = nullptr;
  QStackedWidget *P_Zadani = nullptr;
  TVkSpinEdit *E_ObdZpracRok = nullptr;
  TVkSpinEdit *E_ObdZpracMesic = nullptr;
  TVkSpinEdit *E_Rok = nullptr;
  TVkSpinEdit *E_MesicOd = nullptr;
  TVkSpinEdit *E_MesicDo = nullptr;
  QLineEdit *E_Pojistovny = nullptr;
  QLineEdit *E_Lekari = nullptr;
  QTreeWidget *LV_DokladyPoj = nullptr;
  QTreeWidget *LV_DruhyPojisteni = nullptr;
  QButtonGroup *RG_CharDok = nullptr;
  QCheckBox *CB_ZpracRegDok = nullptr;
  QCheckBox *CB_ZpracCestDok = nullptr;
  QTreeWidget *LV_Sazby = nullptr;
  QLabel *L_ChybejiciSazby = nullptr;
  TVkDateEdit *E_DatVyuct = nullptr;
  QButtonGroup *RG_TypDeleniDavek = nullptr;
  QCheckBox *CB_AutomatickyExportovat = nullptr;
  QLabel *L_CilDavek = nullptr;
  QLineEdit *E_CilDavek = nullptr;
  QButtonGroup *RG_TypDeleniSouboru = nullptr;
  QCheckBox *CB_AutomatickyCislovat = nullptr;
  QCheckBox *CB_AutomatickyFakturovat = nullptr;
  QCheckBox *CB_AutomatickyExportovatFaktury = nullptr;
  QCheckBox *CB_AutomatickyFakturovatKapitaci = nullptr;
  QCheckBox *CB_PripocitavatKapitaci = nullptr;
  QCheckBox *CB_AutomatickyVytvaretPodani = nullptr;
  QCheckBox *CB_PodaniAutomatickyOdesilat = nullptr;
  QPushButton *B_Predchozi = nullptr;
  QPushButton *B_Dalsi = nullptr;
  QPushButton *B_Vyuctovani = nullptr;
  QPushButton *B_Zavrit = nullptr;
  QPushButton *B_UlozitVychozi = nullptr;

private:
  QSqlDatabase db() const { return ADO_Spojeni.db(); }
  void zobrazNastaveni();
  void nactiZadani1();
  THX_Spojeni ADO_Spojeni;
};

HX_FORMULAR_DEKLARACE(THX_F_VYUC01, HX_F_VYUC01)
