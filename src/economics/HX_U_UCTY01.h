// The accounts and price plans frame: one patient account or treatment price plan at a time, its header, its
// items taken from the price list, totals, storing, deleting, receipts and printing, driven by a host (the desk's
// accounts page or the account detail window) through public operations and callbacks.
#pragma once

#include "economics/akce_uctu.h"
#include "economics/rozvrzeni_uctu.h"
#include "economics/sestaveni_uctu.h"
#include "economics/ucty.h"

#include "core/data/HX_U_DM.h"
#include "core/data/records_documents.h"
#include "core/data/records_lines.h"
#include "core/data/records_patients.h"
#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QSplitter;
class QStackedWidget;
class QStandardItemModel;
class QTabWidget;
class TVkComboEdit;
class TVkDBGrid;
class TVkDateEdit;
class TVkEdit;
class THX_F_HISUCTY01;

enum TFunkceZalozUcetPlanPrvek { ZalozUcetPlanKopieUctuPlanu = 1, ZalozUcetPlanDalsiUcetPlan = 2, ZalozUcetKopieUctuZPlanu = 4 };
using TFunkceZalozUcetPlan = int;

class THX_F_UCTY01 : public QWidget, public TAkceUctu {
  Q_OBJECT
public:
  enum TAktFunkcnost { FunkcnostNone, FunkcnostKartaPacienta, FunkcnostSamostatnyUcet };
  enum TAktRezim { RezimProhlizeniUctu, RezimUpravaZahlaviUctu, RezimUpravaRadkyUctu };

  explicit THX_F_UCTY01(QWidget *parent = nullptr);
  ~THX_F_UCTY01() override;

  // Host protocol.
  void FrameCreate(QWidget *hostForm);
  void FrameDestroy();
  void SetProcedure_ParentObject_NastavAktRezim(std::function<void()> f) { ParentObject_NastavAktRezim = std::move(f); }
  void SetProcedure_ParentObject_UmozniZakazFunkce(std::function<void()> f) { ParentObject_UmozniZakazFunkce = std::move(f); }
  void SetProcedure_ParentObject_ZobrazUcty(std::function<void(const TRec_Ucty &)> f) { ParentObject_ZobrazUcty = std::move(f); }
  void SetProcedure_ParentObject_ZpetUcet(std::function<void()> f) { ParentObject_ZpetUcet = std::move(f); }
  void SetProcedure_ParentObject_UlozeniUctu(std::function<void(const TRec_Ucty &)> f) { ParentObject_UlozeniUctu = std::move(f); }
  void SetGrid_ParentObject_PrehledUctu(QWidget *grid) { ParentObject_PrehledUctu = grid; }
  /// The host's overview: whether it has a current row, and moving it to its next row before a deletion.
  void SetData_ParentObject_DataPrehledUctu(std::function<bool()> maRadek, std::function<void()> dalsiRadek) {
    ParentObject_MaRadek = std::move(maRadek);
    ParentObject_DalsiRadek = std::move(dalsiRadek);
  }
  void SetFunkcnostKarta();
  void SetFunkcnostSamostatnyUcet();
  void SetAkt_Rec_Kartoteka(const TRec_Kartoteka &rec);
  void ClearAkt_Rec_Kartoteka();
  void SetAkt_Rec_KartotekaEvidence(const TRec_KartotekaEvidence &rec) { Akt_Rec_KartotekaEvidence = rec; }
  void ClearAkt_Rec_KartotekaEvidence() { Akt_Rec_KartotekaEvidence = {}; }
  void AktivaceUCTY();
  bool DeaktivaceUCTY();
  void NactiAktUcet(const TRec_Ucty &zahlavi);
  void DetailUcet(const TRec_Ucty &zahlavi) { NactiAktUcet(zahlavi); }
  void UvolniAktUcet();
  void UzavreniUctu();
  void NactiHisUcty();
  void UvolniHisUcty();
  bool ZaznamenejRegulacniPoplatek(const TRec_PojDoklady &doklad, const TRec_PojVykony &vykon, const TRec_Cenik &cenik);

  // Editing.
  void NovyUcet() { ZalozUcet(0, {}); }
  void NovyPlan() { ZalozPlan(0, {}); }
  void ZalozUcet(TFunkceZalozUcetPlan funkce, const TRec_Ucty &zdroj);
  void ZalozPlan(TFunkceZalozUcetPlan funkce, const TRec_Ucty &zdroj);
  void OpravaZahlavi();
  void UlozeniZahlavi();
  void ZpetZahlavi();
  void NovaPolozka(bool predvyplnit);
  void OpravaPolozky();
  void UlozeniPolozky();
  void ZpetPolozka();
  void ZruseniPolozky();
  bool UlozeniUctu();
  void ZpetUcet();
  void ZruseniUctu();
  void PridelCisloUctu();
  void TiskUctu();
  void EetRegistraceTrzby();


  TAktFunkcnost AktFunkcnost = FunkcnostNone;
  TAktRezim AktRezim = RezimProhlizeniUctu;
  TTypOperace TypOperace = OperaceOprava;
  bool ZmenaUctu_InProgress = false;
  bool NovyUcet_InProgress = false;
  bool RuseniUctu_InProgress = false;
  bool PacientOtevren = false;
  bool UctyAktivni = false;
  QString Akt_TypUcet;
  TRec_Ucty Akt_Rec_Ucty;
  TRec_Ucty Pre_Rec_Ucty;
  TRec_UctyDoklady Akt_Rec_UctyDoklady;
  TRec_Cenik Akt_Rec_Cenik;
  TRec_Kartoteka Akt_Rec_Kartoteka;
  TRec_KartotekaEvidence Akt_Rec_KartotekaEvidence;
  QList<TRadekUctu> Polozky;

  TRozvrzeniUctu Ucet, Plan;
  TVkDBGrid *G_PolozkyUcet = nullptr;
  TVkDBGrid *G_PolozkyPlan = nullptr;
  QLabel *L_Pacient = nullptr;
  QTabWidget *TB_Doplnky = nullptr;
  THX_F_HISUCTY01 *HX_FR_HISUCTY01 = nullptr;

protected:
  void showEvent(QShowEvent *e) override;

private:
  void zaloz(const QString &typ, TFunkceZalozUcetPlan funkce, const TRec_Ucty &zdroj);
  /// The receipt number a new account of the year will get where numbers are assigned at the save (else 0); false
  /// with the series' message when it is exhausted or cannot be read.
  bool ocekavaneCislo(qint32 rok, qint64 &cislo);
  void zpravaUzavrenehoUctu();
  void vytvorRozvrzeni(TRozvrzeniUctu &r, const QString &typ, QStackedWidget *zasobnik);
  TRozvrzeniUctu &akt() { return Akt_TypUcet == QLatin1String("P") ? Plan : Ucet; }
  bool jePlan() const { return Akt_TypUcet == QLatin1String("P"); }
  void zobrazRozvrzeni(const QString &typ);
  void zobrazZahlavi();
  TRec_Ucty cteniZahlavi() const;
  void zobrazPolozky(int vybrany = -1);
  void zobrazRadek();
  TRadekUctu cteniRadku() const;
  void zobrazSoucty();
  void seradPolozky(const QUuid &vybrat);
  void prepocitejObdobi();
  int aktualniRadek() const;
  bool ZahajZmenuUctu();
  void ukonciZmenu();
  void NastavAktRezim(TAktRezim rezim);
  void UmozniZakazFunkce();
  void cenikZmenen();
  /// The item price from the matched price-list item: quantity times its unit price.
  void cenaZCeniku();
  void vychoziLekare(TVkComboEdit *pole);
  void zobrazChybu(const hx::ucty::TChybaUctu &ch, bool &prijato);
  QWidget *poleChyby(const QString &pole);
  /// Stores through `zapis` (given the update connection and whether the account is new) on the frame's lock; a
  /// failure leaves the edit going on and gives the text `textChyby` makes of the fault.
  bool zapisSeZamkem(const std::function<void(const QSqlDatabase &, bool)> &zapis,
                     const std::function<QString(const std::exception &)> &textChyby, QString &chyba);
  bool ulozUcetDb(hx::ucty::TTypUcetDoklad typ, const hx::ucty::TVystavitel &v);
  bool ulozPlanDb(const hx::ucty::TVystavitel &v);
  void zavolejZobrazUcty(const TRec_Ucty &z);
  void zaostriPrehled();
  void nactiPacientaSamostatne();

  std::function<void()> ParentObject_NastavAktRezim, ParentObject_UmozniZakazFunkce, ParentObject_ZpetUcet;
  std::function<void(const TRec_Ucty &)> ParentObject_ZobrazUcty, ParentObject_UlozeniUctu;
  std::function<bool()> ParentObject_MaRadek;
  std::function<void()> ParentObject_DalsiRadek;
  QPointer<QWidget> ParentObject_PrehledUctu;
  QPointer<QWidget> m_host;
  QStackedWidget *m_zasobnik = nullptr;
  QSplitter *m_delic = nullptr;
  int m_sirkaDoplnku = 0; ///< the side panel's stored width, given once the frame is first shown
  bool m_zobrazen = false;
  bool m_plneni = false;
  bool m_textRucne = false;
  qint64 m_ocekavaneCislo = 0;
  THX_Spojeni ADO_Spojeni{QStringLiteral("ucty01")};
  THX_Spojeni ADO_SpojeniUpdate{QStringLiteral("ucty01_update")};
  std::unique_ptr<hx::data::ZamekRadku> m_zamek;
};
