// The periodic checks frame "Přehled periodických prohlídek": the desk patient's recorded and planned checks, the
// check's header over the frame of its form type, entry, editing, deletion or invalidation, the user's default
// values per form type, printing, the transcript into the daily note, the growth-data export, and the selection
// dialog.
#pragma once

#include "desk/flow/HX_U_FCE_PROHLIDKY.h"
#include "desk/flow/dialog_hranice.h"
#include "desk/flow/ramec_prehledu.h"

#include "core/data/HX_U_DM.h"
#include "ui/filtry/HX_F_DESK0F_Filtr.h"

#include <QtCore/QHash>

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QStandardItemModel;
class QToolButton;
class TRamTypuProhlidky;
class TVkComboEdit;
class TVkDBGrid;
class TVkDateEdit;
class TVkEdit;

/// One row of the list: a recorded check (with its id) or a planned one.
struct TRadekProhlidky {
  QUuid id, cisProhId, typFormulareProhlidky;
  TDateTime datum;
  QString nazev;
  bool zmeskanaProhlidka = false;
  bool neplatna = false;
};

class THX_F_DESK0F : public TRamecPrehledu {
  Q_OBJECT
public:
  explicit THX_F_DESK0F(QWidget *parent = nullptr);
  ~THX_F_DESK0F() override;

  void FrameCreate(QWidget *Form) override;
  void FrameDestroy() override;
  void Aktivace() override;
  bool Deaktivace() override;
  bool UzavreniPacienta() override;
  void AktualizaceKarty() override { ZobrazProhlidky(TRec_Prohlidky{}); }
  void ZmenaPracoviste() override;
  QMenu *MenuStrany() const override { return PABar_Prohlidky; }

  /// Rebuilds the list and selects the check: by id, else the first row of its definition, else the last row.
  void ZobrazProhlidky(const TRec_Prohlidky &Rec_Prohlidky);
  void NastavAktRezim();
  void UmozniZakazFunkce();
  /// "Nová prohlídka": of the selected "P" check's definition, or the "T" definition that follows a "T" check.
  void NovaProhlidkaZVyberu();
  void NovaProhlidka(const TRec_CisProhlidky &definice);
  void OpravaProhlidky();
  bool UlozeniProhlidky();
  bool ZpetProhlidka();
  void ZruseniProhlidky();
  void UlozVychoziHodnoty();
  /// `zprava`: the action tells the user when nothing is stored; the load at a new check does not.
  void NactiVychoziHodnoty(bool zprava);
  void ZrusVychoziHodnoty();
  void TiskProhlidky();
  void PrepisDoDekursu();
  void RustovaDiagnostika();
  void NastaveniVyberu();
  void VyberRadku();
  /// The frame of the form type shown (null for none).
  TRamTypuProhlidky *AktRam() const;

  TRec_Prohlidky Akt_Rec_Prohlidky;
  TRec_Prohlidky Pre_Rec_Prohlidky;
  TRec_CisProhlidky Akt_Rec_CisProhlidky;
  TTypOperace TypOperace = OperaceOprava;
  TAktRezimProhlidek AktRezim = RezimProhlizeniProhlidek;
  bool ZmenaProhlidky_InProgress = false;
  bool NovaProhlidka_InProgress = false;
  THX_F_DESK0F_Filtr HX_F_DESK0F_Filtr;
  QUuid AktTypFormulareProhlidky;
  QList<TRadekProhlidky> MD_Prohlidky;

  QLabel *L_PrehledProhlidek = nullptr;
  TVkDBGrid *G_Prohlidky = nullptr;
  TVkComboEdit *E_Pracoviste = nullptr;
  TVkComboEdit *E_Ordinace = nullptr;
  TVkComboEdit *E_Icp = nullptr;
  TVkComboEdit *E_Odb = nullptr;
  TVkComboEdit *E_Stred = nullptr;
  TVkDateEdit *E_Datum = nullptr;
  QComboBox *CB_Nazev = nullptr;
  QComboBox *CB_Typ = nullptr;
  TVkEdit *E_Roky = nullptr;
  TVkEdit *E_Mesice = nullptr;
  TVkEdit *E_Tydny = nullptr;
  QWidget *P_Prehled = nullptr;
  QWidget *P_Prohlidka = nullptr;
  QToolButton *TB_VychoziHodnoty = nullptr;
  QMenu *PABar_Prohlidky = nullptr;

  QAction *Act_Prohlidky_OpravaProhlidky = nullptr;
  QAction *Act_Prohlidky_NovaProhlidka = nullptr;
  QAction *Act_Prohlidky_ZruseniProhlidky = nullptr;
  QAction *Act_Prohlidky_UlozeniProhlidky = nullptr;
  QAction *Act_Prohlidky_ZpetProhlidka = nullptr;
  QAction *Act_Prohlidky_Nastaveni = nullptr;
  QAction *Act_Prohlidky_Filtr = nullptr;
  QAction *Act_Prohlidky_Aktualizace = nullptr;
  QAction *Act_Prohlidky_TiskProhlidky = nullptr;
  QAction *Act_Prohlidky_RustovaDiagnostika = nullptr;
  QAction *Act_Prohlidky_PrepisDoDekursu = nullptr;
  QAction *Act_Prohlidky_UlozVychoziHodnoty = nullptr;
  QAction *Act_Prohlidky_NactiVychoziHodnoty = nullptr;
  QAction *Act_Prohlidky_ZrusVychoziHodnoty = nullptr;

private:
  bool eventFilter(QObject *o, QEvent *e) override;
  void radekZmenen();
  void nactiRadek();
  void ZobrazTypFormulare(const QUuid &typ);
  void ZobrazUdaje(const TRec_Prohlidky &rec);
  TRec_Prohlidky NactiUdaje() const;
  void NaplnCiselnikProhlidek();
  void NastavDefinici(const TRec_CisProhlidky &def);
  void ukonciUpravu(const TRec_Prohlidky &naRadek);
  QString pracoviste() const;
  bool rustZapnuta() const;

  QList<TRec_CisProhlidky> m_definice;
  QHash<int, TRamTypuProhlidky *> m_ramy;
  QStandardItemModel *m_model = nullptr;
  QString L_PrehledProhlidekCaption;
  bool NacitaniPrehleduProhlidek = false;
  bool PlneniPoli = false;
};

/// "Přehled periodických prohlídek - výběr".
class THX_F_DESK0F1 : public TDialogHranice {
  Q_OBJECT
public:
  explicit THX_F_DESK0F1(QWidget *parent = nullptr);
  bool FiltrProhlidky(THX_F_DESK0F_Filtr &Filtr);
};
