// The insurer document editor frame: one document at a time, its header panel per type, its line tables, the mode
// machine with the action refresh, and saving or dropping the whole document. Its steps (the lines, the header, the
// line marks, the field routines, the side panel) are helper classes it owns and calls.
#pragma once

#include "billing/documents/akce_oznaceni.h"
#include "billing/documents/cyklus_radku.h"
#include "billing/documents/cyklus_zahlavi.h"
#include "billing/documents/doplnky_editoru.h"
#include "billing/documents/kontroly_dokladu.h"
#include "billing/documents/model_dokladu.h"
#include "billing/documents/pole_editoru.h"
#include "billing/documents/radky_dokladu.h"
#include "billing/documents/rezimy_dokladu.h"
#include "billing/documents/rutiny_poli.h"
#include "billing/documents/sekvence_kontrol.h"
#include "billing/documents/seznam_akci.h"
#include "billing/documents/ulozeni_dokladu.h"

#include "desk/sluzby_desky.h"

#include "core/data/HX_U_DM.h"
#include "core/data/records_patients.h"
#include "core/data/records_vzp.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtSql/QSqlDatabase>
#include <QtWidgets/QWidget>

#include <functional>
#include <initializer_list>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLayout;
class QMenu;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTimer;
class THX_F_HISDOKPOJ01;
class THX_F_ZASTUPCIDOKPOJ01;
class QLineEdit;
class THX_F_Ciselnik;
class TVkComboBox;
class TVkDBGrid;

/// The embedded editor of one insurer document, hosted by the desk's documents page (patient-card mode) or by the
/// standalone document window. The hosts read its public state and get told through the callbacks.
class THX_F_DOKPOJ01 : public QWidget, public hx::desk::IEditorDokladu {
  Q_OBJECT
public:
  explicit THX_F_DOKPOJ01(QWidget *parent = nullptr);
  ~THX_F_DOKPOJ01() override;

  /// Builds the frame with its connections to the practice database.
  void FrameCreate(QWidget *ParentForm);
  void FrameDestroy();

  // Host callbacks; an unset one is skipped and an exception of one is swallowed.
  std::function<void()> ParentObject_NastavAktRezim;
  std::function<void()> ParentObject_UmozniZakazFunkce;
  std::function<void(const TRec_PojDoklady &)> ParentObject_ZobrazDoklady;
  std::function<void()> ParentObject_ZpetDoklad;
  std::function<void(const TRec_PojDoklady &)> ParentObject_UlozeniDokladu;
  /// Whether the host's overview has a current row (patient-card mode).
  std::function<bool()> ParentObject_MaRadekPrehledu;
  /// The host's overview, focused when the editor is done with a document.
  TVkDBGrid *ParentObject_PrehledDokladu = nullptr;

  void SetFunkcnostKarta();
  void SetFunkcnostSamostatnyDoklad();
  /// The patient, passed on to both side frames.
  void SetAkt_Rec_Kartoteka(const TRec_Kartoteka &rec) { m_doplnky.SetAkt_Rec_Kartoteka(rec); }
  void ClearAkt_Rec_Kartoteka() { m_doplnky.ClearAkt_Rec_Kartoteka(); }
  void SetAkt_Rec_KartotekaEvidence(const TRec_KartotekaEvidence &rec) { Akt_Rec_KartotekaEvidence = rec; }
  /// The page is shown: the editor's actions answer again. Leaving it suspends them; it never vetoes.
  void AktivaceDOKPOJ();
  bool DeaktivaceDOKPOJ();
  /// The host closes the patient and the user agreed to drop the change.
  void UzavreniDokladu();
  /// The host is closing: a change in progress is dropped only when the user agrees; false when kept.
  bool UzavreniRozepsanehoDokladu();
  bool UlozeniDokladu();
  /// Leaves the document without saving; false when the user kept it.
  bool ZpetDoklad();

  /// Shows the stored document (browse mode); false when it is gone.
  bool DetailDoklad(const TRec_PojDoklady &Rec_PojDoklady);
  /// A row of the host's overview into the editor. Another row of the chain already shown only becomes the
  /// current one, without reading the database, unless `RefreshDoklad` asks for it.
  bool NactiAktDoklad(const TRec_PojDoklady &Rec_PojDoklady, bool RefreshDoklad) {
    return m_doplnky.NactiAktDoklad(Rec_PojDoklady, RefreshDoklad);
  }
  /// The drug document chosen in the overview when the chosen row was one; empty otherwise.
  const TRec_PojDoklady &Akt_Rec_PojDokladyLec() const { return m_dokladLeciv; }
  /// The side frames' lists: reloaded for the patient or emptied; their failures are swallowed.
  void NactiHisDokPoj() { m_doplnky.NactiHisDokPoj(); }
  void UvolniHisDokPoj() { m_doplnky.UvolniHisDokPoj(); }
  void NactiZastupciDokPoj() { m_doplnky.NactiZastupciDokPoj(); }
  void UvolniZastupciDokPoj() { m_doplnky.UvolniZastupciDokPoj(); }
  /// A new document of a type ("01" ...) with the patient's header defaults, in header edit.
  void NovyDoklad(const QString &typdok);
  /// A re-billing copy of the billed document; false with the refusal shown.
  bool PreuctovaniDoklad(const TRec_PojDoklady &Rec_PojDoklady);
  bool PreuctovaniRadku();
  /// Cancels the stored document shown: the delete right of the documents, the edit guard, the question.
  bool ZruseniDokladu();
  /// Header edit of the document shown.
  bool OpravaZahlavi() { return m_zahlavi.OpravaZahlavi(); }
  /// The document's compensation codes through the picker (header edit).
  void NastavNahrady();
  void ZpetZahlavi() { m_zahlavi.ZpetZahlavi(); }
  bool OpravaVykonu() { return m_radky.OpravaVykonu(); }
  void ZpetVykon() { m_radky.ZpetVykon(); }
  bool ZruseniVykonu() { return m_radky.ZruseniVykonu(); }
  /// "Nový" of the drug page: a new drug document may be started, then its line.
  void NoveLecivo() { m_radky.NoveLecivo(); }
  void NoveLecivo(bool AutRad) { m_radky.NoveLecivo(AutRad); }
  void NastavPriznak_NovyDokladLeciv() { Priznak_NovyDokladLeciv = true; }
  bool OpravaLeciva() { return m_radky.OpravaLeciva(); }
  bool UlozeniLeciva(bool RezimAutomat = false) { return m_radky.UlozeniLeciva(RezimAutomat); }
  void ZpetLecivo() { m_radky.ZpetLecivo(); }
  bool ZruseniLeciva() { return m_radky.ZruseniLeciva(); }
  /// Aid lines of 12 and 14.
  bool OpravaPomucky() { return m_radky.OpravaPomucky(); }
  void NovaPomucka(bool AutRad) { m_radky.NovaPomucka(AutRad); }
  bool UlozeniPomucky(bool RezimAutomat = false) { return m_radky.UlozeniPomucky(RezimAutomat); }
  bool ZruseniPomucky() { return m_radky.ZruseniPomucky(); }
  void ZpetPomucka() { m_radky.ZpetPomucka(); }
  /// F7: between the procedure and the drug page, starting the first line of an empty kind.
  void PrepnutiVykonyLeciva() { m_radky.PrepnutiVykonyLeciva(); }
  /// Writes a valued line (also the binding rules' callback); the written row, or -1.
  int ZapisVykonu(const TRec_PojDoklady &Rec_PojDoklady, const TRec_PojVykony &Rec_PojVykony, const QString &nazPolCis,
                  const TRec_CisVykonyVazby &Rec_CisVykonyVazby, qint32 VazebnyKodUroven) {
    return m_radky.ZapisVykonu(Rec_PojDoklady, Rec_PojVykony, nazPolCis, Rec_CisVykonyVazby, VazebnyKodUroven);
  }
  void ZpracujRegulacniVykony(const TRec_PojDoklady &Rec_PojDoklady, const TRec_PojVykony &Rec_PojVykony) {
    m_radky.ZpracujRegulacniVykony(Rec_PojDoklady, Rec_PojVykony);
  }
  /// The birth date of the document's patient; 0 when unknown.
  TDateTime UrciDatNar() const { return m_zahlavi.UrciDatNar(); }
  /// The marking and invalidation of the lines of a billed document, and the start of its re-billing.
  void OznaceniRadku(hx::doklady::DruhRadku druh) { m_oznaceni.OznaceniRadku(druh); }
  void OznaceniVsechRadek(hx::doklady::DruhRadku druh, bool Oznacit) { m_oznaceni.OznaceniVsechRadek(druh, Oznacit); }
  void ZneplatneniRadku(hx::doklady::DruhRadku druh) { m_oznaceni.ZneplatneniRadku(druh); }
  void ZahajPreuctovaniDokladu() { m_oznaceni.ZahajPreuctovaniDokladu(); }
  /// Enter in a requester's IČP box holding a name: the one requester whose name begins so, else the picker.
  /// True when the key was taken.
  bool HledejZadatele(QLineEdit *e) { return m_rutiny.HledejZadatele(e); }
  /// The codebook price of the indication group into its price box (type 14).
  void NastavCenuIndSkupiny14() { m_rutiny.NastavCenuIndSkupiny14(); }
  /// The "Neúčtovat" box of a type-14 header from the header being edited and the aids; only the box is set.
  void UrciNeuctovatZahlavi14() { m_rutiny.UrciNeuctovatZahlavi14(); }
  /// The codebook price of the drug or aid line being typed into its price box.
  void NastavCenuLeciva() { m_rutiny.NastavCenuLeciva(); }
  /// The header's specialty, cost centre and symbol from the doctor of its IČP.
  void NastavUdajeLekare() { m_rutiny.NastavUdajeLekare(); }
  /// The requester's specialty and cost centre (types 06 and 34).
  void NastavUdajeZadatele() { m_rutiny.NastavUdajeZadatele(); }
  /// Whether the trip amount may be typed, and its default from the contracted rate (type 36).
  void NastavEditaciPma36() { m_rutiny.NastavEditaciPma36(); }
  void DoplnPma36() { m_rutiny.DoplnPma36(); }
  /// The diagnosis of the open patient's clinical note of today, trimmed; false without one (desk only).
  bool NactiDiagnozuDekursu(QString &Dia);
  /// The standalone window's patient by the header's insured number.
  void DohledejPojistence() { m_zahlavi.DohledejPojistence(); }
  /// The host's way to record a regulatory fee in the patient's account (patient-card mode).
  std::function<bool(const TRec_PojDoklady &, const TRec_PojVykony &, const TRec_Cenik &)>
      ParentObject_ZaznamenejRegulacniPoplatek;

  // IEditorDokladu.
  bool ZmenaDokladu_InProgress() const override { return m_zmena; }
  qint32 AktRezim() const override { return m_rezim; }
  TTypOperace TypOperace() const override { return m_typOperace; }
  void ZalozDoklad(qint32 funkce, const TRec_PojDoklady &Rec_PojDoklady) override;
  bool UlozeniZahlavi() override { return m_zahlavi.UlozeniZahlavi(); }
  void NovyVykon(bool AutRad, const TRec_PojVykony &Rec_PojVykony) override { m_radky.NovyVykon(AutRad, Rec_PojVykony); }
  void UlozeniVykonu(bool RezimAutomat) override { m_radky.UlozeniVykonu(RezimAutomat); }

  bool NovyDoklad_InProgress() const { return m_priznaky.novy; }
  hx::doklady::TAktFunkcnost AktFunkcnost() const { return m_funkcnost; }
  QString Akt_TypDok() const { return m_typ; }
  const hx::doklady::TDokladEditoru &Doklad() const { return m_doklad; }
  const hx::doklady::DostupnostAkci &Dostupnost() const { return m_dostupnost; }
  bool PacientOtevren = false;

  QAction *Act_Pojistovna_OpravaZahlavi = nullptr;
  QAction *Act_Pojistovna_UlozeniDok = nullptr;
  QAction *Act_Pojistovna_ZpetDok = nullptr;
  QAction *Act_Pojistovna_Nahrady = nullptr;
  QAction *Act_Pojistovna_PreuctovaniDok = nullptr;
  QAction *Act_Pojistovna_PreuctovaniRad = nullptr;
  QAction *Act_Pojistovna_Prepnout_VykonyLeciva = nullptr;
  QAction *Act_Pojistovna_UlozeniZahlavi = nullptr;
  QAction *Act_Pojistovna_ZpetZahlavi = nullptr;
  QAction *Act_Pojistovna_NovyRadekV = nullptr, *Act_Pojistovna_OpravaRadkuV = nullptr, *Act_Pojistovna_ZruseniRadkuV = nullptr,
          *Act_Pojistovna_UlozeniRadkuV = nullptr, *Act_Pojistovna_ZpetRadekV = nullptr;
  QAction *Act_Pojistovna_NovyRadekL = nullptr, *Act_Pojistovna_UlozeniRadkuL = nullptr, *Act_Pojistovna_ZpetRadekL = nullptr;
  QAction *Act_Pojistovna_OpravaRadkuL = nullptr, *Act_Pojistovna_ZruseniRadkuL = nullptr;
  QTabWidget *PC_Radky = nullptr;
  QWidget *TS_Vykony = nullptr, *TS_Leciva = nullptr, *TS_Pomucky = nullptr;
  TVkDBGrid *G_Vykony = nullptr, *G_Leciva = nullptr, *G_Pomucky = nullptr;
  /// The line menus, which the desk copies into its own menu.
  QMenu *PABar_Vykony = nullptr, *PABar_Leciva = nullptr, *PABar_Pomucky = nullptr, *PABar_VykonyLeciva = nullptr;
  QAction *Act_Pojistovna_NastaveniPrehledu = nullptr;
  /// The standalone host hears of "Zpět doklad" and of a stored document on a later turn of the event loop, after
  /// the editor's own work is done: its callback may close or rebuild the editor.
  QTimer *T_AfterZpetDoklad = nullptr;
  QTimer *T_AfterUlozeniDokladu = nullptr;
  QWidget *P_MainDoplnky = nullptr;
  QWidget *P_MainDokPojTop_Pacient = nullptr;
  QLabel *L_Pacient = nullptr;
  QTabWidget *PC_Doplnky = nullptr;
  QWidget *TS_HisDokPoj = nullptr, *TS_ZastupciDokPoj = nullptr;
  THX_F_HISDOKPOJ01 *HX_FR_HISDOKPOJ01 = nullptr;
  THX_F_ZASTUPCIDOKPOJ01 *HX_FR_ZASTUPCIDOKPOJ01 = nullptr;

private:
  // The editor's steps over its document, boxes and grids; they reach the window's state directly.
  friend class hx::doklady::TAkceOznaceni;
  friend class hx::doklady::TCyklusRadku;
  friend class hx::doklady::TCyklusZahlavi;
  friend class hx::doklady::TDoplnkyEditoru;
  friend class hx::doklady::TRutinyPoli;

  /// Leaving the main diagnosis of an injury adds the workplace's linked diagnosis to the other diagnoses.
  void VazbaDiaS(const QString &typ) { m_rutiny.VazbaDiaS(typ); }
  void vytvorPanely();
  /// The side panel with the history and the representatives at its stored width.
  QWidget *vytvorDoplnky(QSplitter *rodic) { return m_doplnky.vytvorDoplnky(rodic); }
  void ulozDoplnky() { m_doplnky.ulozDoplnky(); }
  /// The line menus of the actions the editor has, in their order.
  void vytvorNabidky() { m_doplnky.vytvorNabidky(); }
  /// The line grids take the names and stored layouts of the tables they show.
  void nastavGridyTypu() { m_doplnky.nastavGridyTypu(); }
  /// Stores the layouts of the tables the line grids show.
  void ulozGridy() { m_doplnky.ulozGridy(); }
  void T_AfterZpetDokladTimer();
  void T_AfterUlozeniDokladuTimer();
  QLineEdit *pole(const QString &nazev) const { return m_boxy.pole(nazev); }
  QString hodnota(const QString &nazev) const { return m_boxy.hodnota(nazev); }
  void nastav(const QString &nazev, const QString &text) { m_boxy.nastav(nazev, text); }
  void ZobrazPanelyTypu(const QString &typdok);
  void SkryjPanelyTypu();
  void NastavOvladaniRezimu();
  void NastavDostupnostFunkci();
  /// Back to browsing the document: the mode, the boxes and the actions that go with it.
  void prejdiDoProhlizeni();
  void zobrazZahlavi();
  void prectiZahlavi();
  void zobrazRadek(TVkDBGrid *grid, hx::doklady::TPametovaTabulka *t, const QString &typ);
  /// Shows a row of a line table in the line boxes of the type.
  void zobrazHodnoty(const QSqlRecord &r, const QString &typ);
  /// Gives the focus to the control of that name, when it exists.
  void fokus(const QString &nazev) { m_radky.fokus(nazev); }
  void vytvorAkceOznaceni() { m_oznaceni.vytvorAkceOznaceni(); }
  /// The line panel follows the current row of a line grid while the document is browsed.
  void pripojPosunMrizek() { m_radky.pripojPosunMrizek(); }
  void pripojUdalostiPoli() { m_rutiny.pripojUdalostiPoli(); }
  hx::doklady::TPametovaTabulka *tabulkaDruhu(hx::doklady::DruhRadku druh) const { return m_oznaceni.tabulkaDruhu(druh); }
  TVkDBGrid *gridDruhu(hx::doklady::DruhRadku druh) const { return m_oznaceni.gridDruhu(druh); }
  /// Drops the new or emptied document and shows the host's list again.
  void opustDoklad() { m_radky.opustDoklad(); }
  bool radekNezmenen() const { return m_radky.radekNezmenen(); }
  QSqlRecord prectiRadek(hx::doklady::TPametovaTabulka *t, const QString &typ, QSqlRecord r) const;
  /// The user's right to re-bill, whichever way the re-billing was started; false with the rights box shown.
  bool smiPreuctovat();
  /// Ends the change: flags cleared, browse mode, the header row released.
  void ukonciZmenu();
  /// Starts a change of the stored document: refuses a billed or invalid one, locks its header row.
  bool zahajZmenu();
  /// The new document's header of the creation mode; false, with the box shown, without insurance or a number.
  bool pripravZalozeni(qint32 funkce, const TRec_PojDoklady &zadany, hx::doklady::TDokladEditoru &novy);
  hx::doklady::ParametryRezimu parametry() const;
  TRec_CisRada rada() const;
  static void zavolej(const std::function<void()> &f);

  THX_Spojeni ADO_Spojeni{QStringLiteral("dokpoj")};
  /// Carries the change's write transaction and the lock of the stored header.
  THX_Spojeni ADO_SpojeniUpdate{QStringLiteral("dokpoj-update")};
  std::unique_ptr<hx::data::ZamekRadku> Q_Doklady_Update;
  QWidget *m_parentForm = nullptr;
  std::unique_ptr<hx::doklady::TTabulkyEditoru> m_tabulky;
  hx::doklady::TDokladEditoru m_doklad;
  hx::doklady::PriznakyUlozeni m_priznaky;
  hx::doklady::DostupnostAkci m_dostupnost;
  TRec_PojDoklady Pre_Rec_PojDoklady{};
  TRec_Kartoteka Akt_Rec_Kartoteka{};
  TRec_KartotekaEvidence Akt_Rec_KartotekaEvidence{};
  hx::doklady::TAktRezim m_rezim = hx::doklady::RezimProhlizeniDokladu;
  hx::doklady::TAktFunkcnost m_funkcnost = hx::doklady::FunkcnostNone;
  TTypOperace m_typOperace = OperaceNovy;
  bool m_zmena = false;
  bool m_zamceno = false;
  QString m_typ;
  int m_radek = -1;       ///< the line being corrected
  QSqlRecord m_novyRadek; ///< the values a new line started with
  qint32 m_doklLeciv = 0; ///< the drug document new drug lines join
  bool Priznak_NovyDokladLeciv = false;
  bool AktEditaceCisPojist = false;
  bool m_cisloDopsano = false; ///< the user leaves the insured-number box: the number typed is whole
  hx::doklady::TTabulkaOFR MD_PomOFR;
  bool m_obnovaMrizek = false;     ///< a grid layout is being restored, not changed by the user
  QList<QAction *> m_akceOznaceni; ///< the twelve marking and invalidation actions
  TRec_PojDoklady m_dokladLeciv{};
  QPointer<QObject> m_vyberLeciv; ///< the drug grid's selection whose row changes are followed
  QSplitter *m_splitter = nullptr;
  int m_sirkaDoplnku = 0;
  /// Every action of the editor's own lists (document, header, lines).
  hx::doklady::TSeznamAkci m_akce;
  hx::doklady::TPoleEditoru m_boxy{this};
  hx::doklady::TCyklusZahlavi m_zahlavi{*this};
  hx::doklady::TCyklusRadku m_radky{*this};
  hx::doklady::TAkceOznaceni m_oznaceni{*this};
  hx::doklady::TRutinyPoli m_rutiny{*this};
  hx::doklady::TDoplnkyEditoru m_doplnky{*this};
};
