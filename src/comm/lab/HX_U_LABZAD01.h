// The electronic lab request frame: the request header above the form generated from the definition; a new
// request for the open patient, its checks and one-transaction save into the outgoing queue, cancel and print.
#pragma once

#include "comm/lab/formular_ezadanky.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_patients.h"
#include "core/data/HX_U_FCE_CallBack.h"
#include "core/data/records_requests.h"
#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class QAbstractItemView;
class QAbstractItemModel;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTimeEdit;
class QToolBar;
class TVkDateEdit;

/// Scoped: the result frames of the same page have their own enumeration with the same first names.
enum class TAktFunkcnostLabZad { FunkcnostNone, FunkcnostKartaPacienta, FunkcnostSamostatnaZadanka };
enum TAktRezimZadanky { RezimProhlizeniZadanek, RezimUpravaZadanky };
/// Bit 0: a new request takes doctor, specialty, cost centre and surgery from the request shown before.
enum TFunkceZalozElZadanku { FunkceZalozElZadanku_KopieLekare = 0x1 };

class THX_F_LABZAD01 : public QWidget {
  Q_OBJECT
public:
  explicit THX_F_LABZAD01(QWidget *parent = nullptr);
  ~THX_F_LABZAD01() override;

  void FrameCreate(QWidget *Form);
  void FrameDestroy();
  /// Rebuilds the form from the stored definition (or the built-in default).
  void Inicializace();

  /// The patient the hosting page was handed; a new request and its save are his.
  void SetAkt_Rec_Kartoteka(const TRec_Kartoteka &rec) { Akt_Rec_Kartoteka = rec; }
  void SetProcedure_ParentObject_NastavAktRezim(TParentObject_NastavAktRezim f) { ParentObject_NastavAktRezim = std::move(f); }
  void SetProcedure_ParentObject_UmozniZakazFunkce(TParentObject_UmozniZakazFunkce f) { ParentObject_UmozniZakazFunkce = std::move(f); }
  void SetProcedure_ParentObject_ZobrazElZadanky(TParentObject_ZobrazElZadanky f) { ParentObject_ZobrazElZadanky = std::move(f); }
  void SetProcedure_ParentObject_ZpetElZadanka(TParentObject_ZpetElZadanka f) { ParentObject_ZpetElZadanka = std::move(f); }
  void SetProcedure_ParentObject_UlozeniElZadanky(TParentObject_UlozeniElZadanky f) { ParentObject_UlozeniElZadanky = std::move(f); }
  void SetGrid_ParentObject_PrehledElZadanek(QAbstractItemView *grid) { ParentObject_PrehledElZadanek = grid; }
  void SetData_ParentObject_DataPrehledElZadanek(QAbstractItemModel *data) { ParentObject_DataPrehledElZadanek = data; }

  void SetFunkcnostKarta();
  void SetFunkcnostSamostatnyDoklad();
  void AktivaceLABZAD();
  /// Never vetoes.
  bool DeaktivaceLABZAD();
  void NactiAktZadanku(const TRec_ElZadanky &rec);
  void UvolniAktZadanku();
  void ZalozZadanku(int FunkceZalozElZadanku, const TRec_ElZadanky &rec);
  /// Checks and saves the request being written; false when it was not saved (the reason was shown).
  bool UlozeniZadanky();
  /// Asks, then leaves the request being written unsaved.
  void ZpetZadanka();
  /// Leaves the request being written without asking (the host asked already).
  void UzavreniZadanky();
  void TiskZadanky(const TRec_ElZadanky &rec);
  void NastavAktivniScrollBox(QScrollArea *scrollBox);
  void ZrusAktivniScrollBox();

  bool ZadankyAktivni = false;
  bool PacientOtevren = false;
  bool ZmenaZadanky_InProgress = false;
  bool NovaZadanka_InProgress = false;
  TTypOperace TypOperace = OperaceDetail;
  TAktRezimZadanky AktRezim = RezimProhlizeniZadanek;
  TAktFunkcnostLabZad AktFunkcnost = TAktFunkcnostLabZad::FunkcnostNone;
  TRec_ElZadanky Akt_Rec_ElZadanky;
  TRec_ElZadanky Pre_Rec_ElZadanky;
  QPointer<QScrollArea> AktivniScrollBox;
  QPointer<QWidget> AktivniPrvek;
  TFormularEZadanka *FormularEZadanka = nullptr;
  /// Handed to the save as its step hook (tests break a save after a step).
  std::function<void(const char *krok)> poKrokuUlozeni;

  QWidget *P_MainTop_Pacient = nullptr;
  QLabel *L_Pacient = nullptr;
  QLineEdit *E_ICP = nullptr;
  QLineEdit *E_Odb = nullptr;
  QLineEdit *E_Stred = nullptr;
  QLineEdit *E_Pracoviste = nullptr;
  QLineEdit *E_Ordinace = nullptr;
  TVkDateEdit *E_Datum = nullptr;
  QTimeEdit *E_Cas = nullptr;
  QLineEdit *E_Diag = nullptr;
  QLineEdit *E_DopInfo = nullptr;
  QCheckBox *CB_Statim = nullptr;
  QWidget *P_Zadanka = nullptr;
  QWidget *P_ZadankaOwner = nullptr;
  QToolBar *TB_Zadanka = nullptr;
  QAction *Act_UlozeniZadanky = nullptr;
  QAction *Act_ZpetZadanka = nullptr;
  QAction *Act_TiskZadanky = nullptr;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void NastavRezim(TAktRezimZadanky rezim);
  void UmozniZakazFunkce();
  void oznamHostiteli();
  void ZobrazZahlavi(const TRec_ElZadanky &rec);
  TRec_ElZadanky ZahlaviZOvladacu() const;
  void doplnZLekare(bool vzdy);
  void zrus();
  void zamerGrid();
  bool posunKolecka(QWheelEvent *udalost);

  TRec_Kartoteka Akt_Rec_Kartoteka;
  TParentObject_NastavAktRezim ParentObject_NastavAktRezim;
  TParentObject_UmozniZakazFunkce ParentObject_UmozniZakazFunkce;
  TParentObject_ZobrazElZadanky ParentObject_ZobrazElZadanky;
  TParentObject_ZpetElZadanka ParentObject_ZpetElZadanka;
  TParentObject_UlozeniElZadanky ParentObject_UlozeniElZadanky;
  QPointer<QAbstractItemView> ParentObject_PrehledElZadanek;
  QPointer<QAbstractItemModel> ParentObject_DataPrehledElZadanek;
  QPointer<QWidget> ParentForm;

  THX_Spojeni ADO_Spojeni{QStringLiteral("labzad01")};
  THX_Spojeni ADO_SpojeniUpdate{QStringLiteral("labzad01_update")};
};
