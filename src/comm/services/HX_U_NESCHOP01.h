// The page of one sick-leave certificate: the certificate's form (formular_neschopenky) beside its events, the modes
// of browsing and of each edit, the states of its controls and actions, loading a certificate and clearing the
// page, the edits themselves (new, take-over, correction, ending, cancellation, back, save) and the submissions
// that follow them; a new certificate starts from nova_neschopenka, the checks, saves and submissions are the
// window-free units beside it.
#pragma once

#include "comm/services/HX_U_FCE_NESCHOPENKY.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_patients.h"
#include "core/data/HX_U_FCE_CallBack.h"
#include "ui/infra/VkDBGrid.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include "ui/infra/zprava.h"

#include <functional>
#include <memory>

class QAbstractItemModel;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QTableWidget;
class TFormularNeschopenky;
class TVkComboBox;
class TVkDBGrid;
class TVkDateEdit;
class TVkEdit;

namespace hx::data {
class ZamekRadku;
}

class THX_F_NESCHOP01 : public QWidget {
  Q_OBJECT
public:
  enum TAktRezim { RezimProhlizeniNeschopenky, RezimUpravaNeschopenky, RezimUpravaUdalostiNeschopenky,
                   RezimUpravaNeschopenkyUdalosti };

  explicit THX_F_NESCHOP01(QWidget *parent = nullptr);
  ~THX_F_NESCHOP01() override;

  // The page protocol of its host.
  void FrameCreate(QWidget *Form);
  void FrameDestroy();
  void SetFunction_ParentObject_GetPacientOtevren(TParentObject_GetPacientOtevren f) { ParentObject_GetPacientOtevren = f; }
  /// The patient the hosting page was handed: a new certificate and the addresses are filled from his row.
  void SetAkt_Rec_Kartoteka(const TRec_Kartoteka &rec) { Akt_Rec_Kartoteka = rec; }
  void SetProcedure_ParentObject_NastavAktRezim(TParentObject_NastavAktRezim f) { ParentObject_NastavAktRezim = f; }
  void SetProcedure_ParentObject_UmozniZakazFunkce(TParentObject_UmozniZakazFunkce f) { ParentObject_UmozniZakazFunkce = f; }
  void SetProcedure_ParentObject_ZobrazNeschopenky(TParentObject_ZobrazNeschopenky f) { ParentObject_ZobrazNeschopenky = f; }
  void SetProcedure_ParentObject_ZpetNeschopenka(TParentObject_ZpetNeschopenka f) { ParentObject_ZpetNeschopenka = f; }
  void SetProcedure_ParentObject_UlozeniNeschopenky(TParentObject_UlozeniNeschopenky f) { ParentObject_UlozeniNeschopenky = f; }
  void SetGrid_ParentObject_PrehledNeschopenek(TVkDBGrid *g) { ParentObject_PrehledNeschopenek = g; }
  void SetData_ParentObject_DataPrehledNeschopenek(QAbstractItemModel *d) { ParentObject_DataPrehledNeschopenek = d; }
  void SetFunkcnostKarta() { AktFunkcnost = hx::neschopenky::TAktFunkcnost::FunkcnostKartaPacienta; }
  void SetFunkcnostSamostatnaNeschopenka() { AktFunkcnost = hx::neschopenky::TAktFunkcnost::FunkcnostSamostatnaNeschopenka; }
  void AktivaceNESCHOP();
  bool DeaktivaceNESCHOP();
  void NactiAktNeschopenku(const TRec_Neschopenky &rec);
  void UvolniAktNeschopenku();
  void UzavreniNeschopenky();

  // The edits.
  void ZalozNeschopenku();
  void NovaNeschopenka() { ZalozNeschopenku(); }
  void PrevzetiNeschopenky();
  void OpravaNeschopenky();
  void UkonceniNeschopenky();
  void ZruseniNeschopenky();
  void ZpetNeschopenka();
  bool UlozeniNeschopenky();
  void NactiTrvaleBydliste();
  void NactiPrechodneBydliste();
  // The service.
  bool OdeslaniNeschopenky(const TRec_Neschopenky &rec);
  void AktualizaceZCSSZ(const TRec_Neschopenky &rec);
  void NactiBydlisteZCSSZ();
  void NactiZamestnaniZCSSZ();
  void NactiPripadyZCSSZ();
  void ZobrazLogENeschop();
  // Events and printing.
  void ZobrazNeschopenkyUdalosti(const TRec_Neschopenky &rec, const TRec_NeschopenkyUdalosti &udalost);
  void NactiAktUdalost();
  void UvolniAktUdalost();
  void Nastav_Akt_TypUdalosti(const QString &typ);
  void Uvolni_Akt_TypUdalosti();
  void ZobrazUdalost(const TRec_NeschopenkyUdalosti &udalost);
  TRec_NeschopenkyUdalosti NactiOvladaceUdalosti() const;
  void NovePotvrzeniOTrvani();
  bool UlozeniNeschopenkyUdalosti();
  /// Leaves the entry of an event without storing it.
  void ZpetUdalost();
  void VytiskniNeschopenku(const TRec_Neschopenky &rec);
  void VytiskniUdalost(const TRec_Neschopenky &rec, const TRec_NeschopenkyUdalosti &udalost);

  /// A certificate is being written or a call to the administration runs: the patient may not go.
  bool MaRozpracovanouZmenu() const { return ZmenaNeschopenky_InProgress || KomunikaceNeschopenky_InProgress; }

  void ZobrazNeschopenku(const TRec_Neschopenky &rec);
  void NaplnOvladaceNeschopenky(const TRec_Neschopenky &rec);
  TRec_Neschopenky NactiOvladaceNeschopenky() const;
  void NastavRezimOvladacu();
  void NastavAkce();

  TRec_Neschopenky Akt_Rec_Neschopenky;
  TRec_Neschopenky Pre_Rec_Neschopenky;
  TRec_NeschopenkyUdalosti Akt_Rec_NeschopenkyUdalosti;
  QString Akt_TypUdalosti;
  bool NacitaniPrehleduUdalosti = false;
  TAktRezim AktRezim = RezimProhlizeniNeschopenky;
  hx::neschopenky::TAktFunkcnost AktFunkcnost = hx::neschopenky::TAktFunkcnost::FunkcnostNone;
  bool ZmenaNeschopenky_InProgress = false;
  bool NovaNeschopenka_InProgress = false, PrevzetiNeschopenky_InProgress = false, UkonceniNeschopenky_InProgress = false,
       PredaniNeschopenky_InProgress = false;
  bool NovaUdalost_InProgress = false, ZmenaUdalosti_InProgress = false;
  bool KomunikaceNeschopenky_InProgress = false;
  QPointer<QWidget> ParentForm;

  TParentObject_GetPacientOtevren ParentObject_GetPacientOtevren;
  TRec_Kartoteka Akt_Rec_Kartoteka;
  TParentObject_NastavAktRezim ParentObject_NastavAktRezim;
  TParentObject_UmozniZakazFunkce ParentObject_UmozniZakazFunkce;
  TParentObject_ZobrazNeschopenky ParentObject_ZobrazNeschopenky;
  TParentObject_ZpetNeschopenka ParentObject_ZpetNeschopenka;
  TParentObject_UlozeniNeschopenky ParentObject_UlozeniNeschopenky;
  QPointer<TVkDBGrid> ParentObject_PrehledNeschopenek;
  QPointer<QAbstractItemModel> ParentObject_DataPrehledNeschopenek;

  /// The certificate's controls in the groups of the paper form.
  TFormularNeschopenky *Formular = nullptr;
  QTableWidget *G_NeschopenkyUdalosti = nullptr;
  QWidget *P_PotvrzeniOTrvani = nullptr, *P_HlaseniOsLekare = nullptr;
  TVkEdit *E_UdalostVystavilJmenoLekare = nullptr;
  TVkDateEdit *E_UdalostDatumVystaveni = nullptr, *E_UdalostDatumTrvaKeDni = nullptr;
  QAction *Act_NeschopenkyUdalosti_PotvrzeniOTrvani = nullptr, *Act_NeschopenkyUdalosti_HlaseniOsLekare = nullptr,
          *Act_NeschopenkyUdalosti_Ulozeni = nullptr, *Act_NeschopenkyUdalosti_Zpet = nullptr,
          *Act_NeschopenkyUdalosti_eNeschopOdeslani = nullptr, *Act_NeschopenkyUdalosti_Tisk = nullptr,
          *Act_NeschopenkyUdalosti_Aktualizace = nullptr;

  QAction *Act_Neschopenky_UlozeniNeschopenky = nullptr, *Act_Neschopenky_ZpetNeschopenka = nullptr,
          *Act_Neschopenky_TiskNeschopenky = nullptr, *Act_Neschopenky_UkonceniNeschopenky = nullptr,
          *Act_Neschopenky_PredaniNeschopenky = nullptr, *Act_Neschopenky_TBydliste = nullptr,
          *Act_Neschopenky_PBydliste = nullptr, *Act_Neschopenky_eNeschopGetBydliste = nullptr,
          *Act_Neschopenky_eNeschopGetZamest = nullptr, *Act_Neschopenky_eNeschopGetPripady = nullptr,
          *Act_Neschopenky_eNeschopAktualizace = nullptr, *Act_Neschopenky_eNeschopOdeslani = nullptr,
          *Act_Neschopenky_LogENeschop = nullptr;
  QList<QAction *> ACL_Neschopenky;

private:
  void vytvorOvladace();
  void vytvorAkce();
  bool JePacientOtevren() const;
  void OznamZobrazeniNeschopenky(const TRec_Neschopenky &rec);
  void AktivujPrehledNeschopenek();
  bool ZamkniNeschopenku();
  bool maPravo(const char *kod, char druh, const QString &titulek) const;
  void predvyplneni(TRec_Neschopenky &r) const;
  void ukonciEditaci();
  void PoUlozeni(const TRec_Neschopenky &ulozena);
  void nactiUdalosti() { ZobrazNeschopenkyUdalosti(Akt_Rec_Neschopenky, Akt_Rec_NeschopenkyUdalosti); }
  void nastavAkceUdalosti();
  QList<TRec_NeschopenkyUdalosti> m_udalosti;
  /// The patient's identifier in the administration's registers.
  QString identifikatorPacienta() const;
  QString podpisUzivatele() const;

  THX_Spojeni ADO_SpojeniList{QStringLiteral("neschop01-list")};
  THX_Spojeni ADO_SpojeniLoad{QStringLiteral("neschop01-load")};
  THX_Spojeni ADO_SpojeniUpdate{QStringLiteral("neschop01-update")};
  THX_Spojeni ADO_SpojeniWorkflow{QStringLiteral("neschop01-workflow")};
  std::unique_ptr<hx::data::ZamekRadku> m_zamek;
};

namespace hx::neschopenky {
/// A Yes/No question with the warning icon and No preset, as the sick-leave page asks before work is dropped.
inline bool dotazVarovani(QWidget *okno, const QString &titulek, const QString &text) {
  return hx::ui::zobrazZpravu(okno, {QMessageBox::Warning, titulek, text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No}) == QMessageBox::Yes;
}
/// The prints of the page: the settings dialog, then the printout; tests put their own in.
std::function<void(QWidget *, const QUuid &)> &tiskNeschopenky();
std::function<void(QWidget *, const QUuid &)> &tiskUdalostiNeschopenky();
} // namespace hx::neschopenky
