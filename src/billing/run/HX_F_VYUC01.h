// The billing windows: the three-step wizard "Vyúčtování péče zdravotním pojišťovnám" and the run window that
// assembles the batches and writes the batch file at every file boundary.
#pragma once

#include "billing/run/vyuctovani.h"
#include "billing/run/zapis_davek.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_invoices.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QElapsedTimer>

class QAction;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTimer;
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

class THX_F_VYUC02 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_VYUC02(QWidget *parent = nullptr);
  ~THX_F_VYUC02() override;

  /// Runs the billing with the wizard's conditions while the window is shown modally.
  void ZpracujVyuctovani(const hx::billing::THX_F_VYUC01_Nastaveni &nastaveni);
  void ProvedVyuctovani();

  hx::billing::THX_F_VYUC01_Nastaveni Nastaveni;
  hx::billing::THX_F_VYUC04_Nastaveni HX_F_VYUC04_Nastaveni;
  QList<TRec_PojDavky> PoleSestavenychDavek;
  QList<TRec_PojDavky> PoleDavekProExport;
  QList<TRec_PojDavky> PoleDavekProFakturu;
  bool chybaPriSestaveni = false;
  bool chybaPriFakturaci = false;
  bool chybaPriVlozeniMedia = false;

  QLabel *L_Faze = nullptr;
  QLabel *L_Pojistovna = nullptr;
  QLabel *L_Davka = nullptr;
  QLabel *L_Celkem = nullptr;
  QProgressBar *PB_Prubeh = nullptr;
  QTimer *Timer1 = nullptr;

private:
  QSqlDatabase db() const { return ADO_Spojeni.db(); }
  void zobrazDavku(const TRec_PojDavky &d);
  /// The batch's number and totals as they grow.
  void zobrazSoucty(const TRec_PojDavky &d);
  QElapsedTimer m_posledniZobrazeni;
  /// Writes the collected batches into their file (into `stream` for an insurer that takes e-submissions); the
  /// file's GUID in `soubor`. False when it was not written.
  bool exportujDavky(QByteArray &stream, QUuid &soubor);
  /// The follow-up of a written file: the file, the invoices and the submissions. `hranice` asks before going
  /// on after a failure; false when the run stops.
  bool zpracujSoubor(bool hranice);
  /// The invoices of the batches waiting for one; false when the invoice failed.
  bool vytvorFaktury(TRec_Faktury &faktura, QByteArray &fakturyStream, TRec_Faktury &kapitace,
                     QByteArray &kapitaceStream, bool &neexpAutFakObdZP);
  /// Creates a submission through its window and sends it when asked.
  void vytvorPodani(const TRec_PojDavky &davka, const QByteArray &davky, const TRec_Faktury &faktura,
                    const QByteArray &faktury, bool neexpAutFakObdZP);
  bool overMedium(const TRec_PojDavky &d);
  THX_Spojeni ADO_Spojeni;
};

/// The prompt for a diskette before the next batch file.
class THX_F_VYUC06 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_VYUC06(QWidget *parent = nullptr);
  /// True to go on with the run, false to interrupt it.
  bool VyzvaVlozeniMedia(const TRec_PojDavky &Rec_PojDavky, const QString &CilDavek);

  TRec_PojDavky Rec_PojDavky;
  QString CilDavek;
  bool VysledekVyzvyVlozeniMedia = false;

  QLabel *L_Vyzva = nullptr;
  QLabel *L_Pojistovna = nullptr;
  QLabel *L_Davka = nullptr;
  QAction *Act_Pokracovat = nullptr;
  QAction *Act_Prerusit = nullptr;

private:
  QString disk() const;
};

HX_FORMULAR_DEKLARACE(THX_F_VYUC01, HX_F_VYUC01)
HX_FORMULAR_DEKLARACE(THX_F_VYUC06, HX_F_VYUC06)
HX_FORMULAR_DEKLARACE(THX_F_VYUC02, HX_F_VYUC02)

namespace hx::billing {
/// Enters the billing windows into the window catalogue.
void RegistrujOknaVyuctovani();
} // namespace hx::billing
