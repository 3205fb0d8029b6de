// The accounts and price plans frame: one patient account or treatment price plan at a time, its header, its
// items taken from the price list, totals, storing, deleting, receipts and printing, driven by a host (the desk's
// accounts page or the account detail window) through public operations and callbacks.
#pragma once

#include "economics/rozvrzeni_uctu.h"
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

/// One item as the frame edits it.
struct TRadekUctu {
  bool nova = true;
  TRec_UctyPolozky p;
  TRec_UctyDokladyPolozky d;
};

class THX_F_UCTY01 : public QWidget {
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

  /// Asks the receipt kind when the surgery or the workplace issues cashless documents; cash otherwise.
  static bool VyberTypuUcetDokladu(QWidget *rodic, hx::ucty::TTypUcetDoklad &typ);
  /// The issuer: the signed-in user, or with the user option the one chosen in the picker. False when cancelled or
  /// the chosen user may not be named.
  static bool VyberVystavitele(QWidget *rodic, hx::ucty::TVystavitel &vystavitel);
  /// Issues the receipt of a stored account with its own messages (the frame's and the overview's action).
  static bool PridelCisloDokladuUctu(QWidget *rodic, const TRec_Ucty &zahlavi, hx::ucty::TTypUcetDoklad typ);
  /// The print-settings dialog of the account's kind and its printout; false when cancelled or failed.
  static bool VytiskniUcet(QWidget *rodic, const TRec_Ucty &zahlavi, bool bezhotovostni);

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
  QMenu *PABar_Polozky = nullptr;

  QAction *Act_Ucty_OpravaZahlavi = nullptr, *Act_Ucty_UlozeniUctu = nullptr, *Act_Ucty_ZpetUcet = nullptr,
          *Act_Ucty_TiskUctu = nullptr, *Act_Ucty_PridelCisloUctu = nullptr, *Act_Ucty_RegistraceTrzby = nullptr,
          *Act_Ucty_UlozeniZahlavi = nullptr, *Act_Ucty_ZpetZahlavi = nullptr, *Act_Ucty_OpravaRadku = nullptr,
          *Act_Ucty_NovyRadek = nullptr, *Act_Ucty_ZruseniRadku = nullptr, *Act_Ucty_UlozeniRadku = nullptr,
          *Act_Ucty_ZpetRadek = nullptr;

protected:
  void showEvent(QShowEvent *e) override;

private:
  void zaloz(const QString &typ, TFunkceZalozUcetPlan funkce, const TRec_Ucty &zdroj);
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
