// The travel log frame: one log's header and journeys, edited in memory and stored whole in one transaction
// while the log's row stays locked; the overview of travel logs hosts it.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/types/HX_U_FCE_Typy.h"
#include "economics/ovladace_jizd.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

class QTableView;
class QTimer;

/// Ways of starting a new log: as a copy of the given one.
enum TFunkceZalozVykazJizdPrvek { ZalozVykazJizdKopieVykazuJizd = 0x1, ZalozVykazJizdDalsiVykazJizd = 0x2 };
using TFunkceZalozVykazJizd = int;

class THX_F_VYKAZYJIZD01 : public QWidget, public TAkceVykazuJizd, public TOvladaceVykazuJizd {
  Q_OBJECT
public:
  explicit THX_F_VYKAZYJIZD01(QWidget *parent = nullptr);
  ~THX_F_VYKAZYJIZD01() override;

  void FrameCreate(QWidget *host);
  void FrameDestroy();
  void SetProcedure_ParentObject_NastavAktRezim(std::function<void()> p) { ParentObject_NastavAktRezim = std::move(p); }
  void SetProcedure_ParentObject_UmozniZakazFunkce(std::function<void()> p) { ParentObject_UmozniZakazFunkce = std::move(p); }
  void SetProcedure_ParentObject_ZobrazVykazyJizd(std::function<void(const TRec_VykazyJizd &)> p) {
    ParentObject_ZobrazVykazyJizd = std::move(p);
  }
  /// The host's overview grid (focus after a change) and the selected logs it prints.
  void SetGrid_ParentObject_PrehledVykazuJizd(QTableView *g) { ParentObject_PrehledVykazuJizd = g; }
  /// The host's headers of the rows selected in its overview (the current row when none is selected).
  void SetData_ParentObject_DataPrehledVykazuJizd(std::function<QList<TRec_VykazyJizd>()> d) {
    ParentObject_DataPrehledVykazuJizd = std::move(d);
  }

  void AktivaceVYKAZY();
  bool DeaktivaceVYKAZY();
  void ZmenaPracoviste();
  void NactiAktVykazJizd(const TRec_VykazyJizd &rec);
  void DetailVykaz(const TRec_VykazyJizd &rec) { NactiAktVykazJizd(rec); }
  void UvolniAktVykazJizd();
  void ZalozVykaz(TFunkceZalozVykazJizd funkce, const TRec_VykazyJizd &zdroj);
  void NovyVykazJizd() { ZalozVykaz(0, TRec_VykazyJizd{}); }
  void NovyVykazJizdKopie() { ZalozVykaz(ZalozVykazJizdKopieVykazuJizd, TRec_VykazyJizd{}); }
  void OpravaZahlavi();
  void UlozeniZahlavi();
  void ZpetZahlavi();
  bool UlozeniVykazuJizd();
  /// `bezDotazu`: the caller has asked already.
  bool ZpetVykazJizd(bool bezDotazu = false);
  void ZruseniVykazu();
  void TiskVykazuJizd();

  void OpravaPolozky();
  void NovaPolozka(bool AutRad, bool VlozitPredPolozku);
  void ZruseniPolozky();
  void UlozeniPolozky();
  void ZpetPolozka();
  void PosunPolozkyNahoru();
  void PosunPolozkyDolu();
  void KartaPacientaJizdy();
  /// Starting any change: false for a processed log or one another workstation holds.
  bool ZahajeniZmenyVykazu();

  TAktRezimVykazuJizd AktRezim = RezimProhlizeniVykazuJizd;
  TTypOperace TypOperace = OperaceOprava;
  bool ZmenaVykazuJizd_InProgress = false;
  bool NovyVykazJizd_InProgress = false;
  bool VykazyJizdAktivni = false;
  TRec_VykazyJizd Akt_Rec_VykazyJizd{};
  TRec_VykazyJizd Pre_Rec_VykazyJizd{};
  QString Akt_TypVykazJizd;
  /// The journeys in their order; `Akt_Jizda` the current one (-1 for none).
  QList<TJizdaMD> MD_JizdyVykaz;
  int Akt_Jizda = -1;
  /// Tests replace the print of the selected logs.
  std::function<bool(const QList<QUuid> &)> tiskVykazu;

  QTimer *T_Hledani = nullptr;

  /// The connections: the shown log and look-ups; the lock and all writes.
  THX_Spojeni ADO_Spojeni{QStringLiteral("vykazyjizd01")};
  THX_Spojeni ADO_SpojeniUpdate{QStringLiteral("vykazyjizd01_update")};

protected:
  bool eventFilter(QObject *o, QEvent *e) override;

private:
  void pripojAkce();
  void pripojOvladace();
  void NastavAktRezim();
  void UmozniZakazFunkce();
  void ZobrazPolozku();
  TRec_VykazyJizdJizdy NactiPolozku() const;
  bool KontrolaPolozky(const TRec_VykazyJizdJizdy &j);
  void ObnovGrid();
  void PoZmeneJizd(const QUuid &naId);
  void NastavObdobiVykazu();
  void NastavUdajeLekare();
  void NastavEditaciCasu();
  void ZmenaDatumuKopie();
  bool NactiPacientaDleCislaPojistence();
  void HledejPacienty();
  void VyberPacientaZeSeznamu();
  void SkryjSeznamPacientu();
  void NactiCasyZDekurzu(qint32 pacId, TDateTime den);
  void ukonciZmenu();
  /// A new log the user has put nothing into: no journey and its header never accepted. Only such a log ends
  /// without a question.
  bool novyBezPrace() const { return NovyVykazJizd_InProgress && MD_JizdyVykaz.isEmpty() && !m_zahlaviPrijato; }
  /// Back to browsing with the focus in the journeys.
  void prohlizeni();
  /// The journey's edit left: browsing, the current journey shown again.
  void zpetZJizdy();
  void zobrazPanely(bool ano);
  TAdresaPraxe adresaPraxe() const;
  void hostZobraz(const TRec_VykazyJizd &rec);
  void hostFokus();

  QPointer<QWidget> ParentForm;
  std::function<void()> ParentObject_NastavAktRezim;
  std::function<void()> ParentObject_UmozniZakazFunkce;
  std::function<void(const TRec_VykazyJizd &)> ParentObject_ZobrazVykazyJizd;
  QPointer<QTableView> ParentObject_PrehledVykazuJizd;
  std::function<QList<TRec_VykazyJizd>()> ParentObject_DataPrehledVykazuJizd;
  std::unique_ptr<hx::data::ZamekRadku> m_zamek;
  bool m_vlozitPred = false;
  /// The new log's header passed its checks with "Uložení": typed work a "Zpět" must not drop unasked.
  bool m_zahlaviPrijato = false;
  bool m_hledani = false;
  /// The insured number's mask was taken off by the key being typed: its text change does not put it back.
  bool m_maskaPraveSejmuta = false;
  QList<qint32> m_kartotekaId;
  QList<QString> m_kartotekaRc;
};
