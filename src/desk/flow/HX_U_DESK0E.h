// The vaccinations frame "Přehled očkování": the desk patient's recorded vaccinations with the planned and missed
// ones of the plan, the detail recorded, corrected, cancelled or invalidated, the transcript into the daily note,
// and the selection dialog.
#pragma once

#include "desk/flow/dialog_hranice.h"
#include "desk/flow/ockovani.h"
#include "desk/flow/ramec_prehledu.h"

#include "core/data/HX_U_DM.h"
#include "ui/filtry/HX_F_DESK0E_Filtr.h"

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QStandardItemModel;
class TVkComboEdit;
class TVkDBGrid;
class TVkDateEdit;
class TVkEdit;

enum TAktRezimOckovani { RezimProhlizeniOckovani, RezimUpravaOckovani };

/// One row of the list: a recorded vaccination (with its id) or a planned one.
struct TRadekOckovani {
  QUuid id, cisDefId, cisTermId;
  TDateTime datum;
  QString nazev;
  qint32 roky = 0, mesice = 0, tydny = 0;
  bool zmeskaneOckovani = false;
  bool neplatne = false;
};

class THX_F_DESK0E : public TRamecPrehledu {
  Q_OBJECT
public:
  explicit THX_F_DESK0E(QWidget *parent = nullptr);
  ~THX_F_DESK0E() override;

  void FrameCreate(QWidget *Form) override;
  void FrameDestroy() override;
  void Aktivace() override;
  bool Deaktivace() override { return true; }
  bool UzavreniPacienta() override;
  void AktualizaceKarty() override { ZobrazOckovani(TRec_Ockovani{}); }
  void ZmenaPracoviste() override;
  QMenu *MenuStrany() const override { return PABar_Ockovani; }

  /// Rebuilds the list and stands on the vaccination: by id, else the first row of its definition, else the last.
  void ZobrazOckovani(const TRec_Ockovani &Rec_Ockovani);
  void NastavAktRezim();
  void UmozniZakazFunkce();
  /// A new vaccination, from the plan's definition and term when given.
  void NoveOckovani(const QUuid &defId = {}, const QUuid &termId = {});
  void OpravaOckovani();
  bool UlozeniOckovani();
  bool ZpetOckovani();
  void ZruseniOckovani();
  void NastaveniVyberu();
  /// The list's double click: a planned row starts its vaccination.
  void VyberRadku();

  TRec_Ockovani Akt_Rec_Ockovani;
  TRec_Ockovani Pre_Rec_Ockovani;
  TRec_CisOckoDef Akt_Rec_CisOckoDef;
  TRec_CisOckoTerm Akt_Rec_CisOckoTerm;
  TAktRezimOckovani AktRezim = RezimProhlizeniOckovani;
  bool ZmenaOckovani_InProgress = false;
  bool NoveOckovani_InProgress = false;
  THX_F_DESK0E_Filtr HX_F_DESK0E_Filtr;
  QList<TRadekOckovani> MD_Ockovani;

  QLabel *L_PrehledOckovani = nullptr;
  TVkDBGrid *G_Ockovani = nullptr;
  TVkComboEdit *E_Pracoviste = nullptr;
  TVkComboEdit *E_Ordinace = nullptr;
  TVkComboEdit *E_Icp = nullptr;
  TVkComboEdit *E_Odb = nullptr;
  TVkComboEdit *E_Stred = nullptr;
  TVkDateEdit *E_Datum = nullptr;
  QComboBox *CB_Nazev = nullptr;
  QComboBox *CB_Typ = nullptr;
  QComboBox *CB_Termin = nullptr;
  TVkEdit *E_Roky = nullptr;
  TVkEdit *E_Mesice = nullptr;
  TVkEdit *E_Tydny = nullptr;
  TVkComboEdit *E_KodOL = nullptr;
  TVkEdit *E_NazOL = nullptr;
  TVkEdit *E_Sarze = nullptr;
  TVkEdit *E_Davka = nullptr;
  QPlainTextEdit *E_Reakce = nullptr;
  QPlainTextEdit *E_poznamka = nullptr;
  QWidget *P_Prehled = nullptr;
  QMenu *PABar_Ockovani = nullptr;

  QAction *Act_Ockovani_OpravaOckovani = nullptr;
  QAction *Act_Ockovani_NoveOckovani = nullptr;
  QAction *Act_Ockovani_ZruseniOckovani = nullptr;
  QAction *Act_Ockovani_UlozeniOckovani = nullptr;
  QAction *Act_Ockovani_ZpetOckovani = nullptr;
  QAction *Act_Ockovani_Nastaveni = nullptr;
  QAction *Act_Ockovani_Filtr = nullptr;
  QAction *Act_Ockovani_Aktualizace = nullptr;
  QAction *Act_Ockovani_PrepisDoDekursu = nullptr;
  QAction *Act_Ockovani_VyberKodVZP = nullptr;
  QAction *Act_Ockovani_VyberKodSUKL = nullptr;

private:
  bool eventFilter(QObject *o, QEvent *e) override;
  void radekZmenen();
  void NactiOckovani();
  void ZobrazUdaje(const TRec_Ockovani &rec);
  TRec_Ockovani NactiUdaje() const;
  void NaplnCiselnikOckovani();
  void NaplnCiselnikTerminu(const QUuid &defId);
  void NastavDefinici(const TRec_CisOckoDef &def);
  void NastavTermin(const TRec_CisOckoTerm &term);
  void ukonciUpravu(const TRec_Ockovani &naRadek);
  QString pracoviste() const;

  QList<TRec_CisOckoDef> m_definice;
  QList<TRec_CisOckoTerm> m_terminy;
  QStandardItemModel *m_model = nullptr;
  QString L_PrehledOckovaniCaption;
  bool NacitaniPrehleduOckovani = false;
  bool PlneniPoli = false;
};

/// "Přehled očkování - výběr".
class THX_F_DESK0E1 : public TDialogHranice {
  Q_OBJECT
public:
  explicit THX_F_DESK0E1(QWidget *parent = nullptr);
  bool FiltrOckovani(THX_F_DESK0E_Filtr &Filtr);
};
