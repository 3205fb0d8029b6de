// The insurer document editor frame: one document at a time, its header panel per type, its line tables, the mode
// machine with the action refresh, and saving or dropping the whole document. Its steps (the lines, the header, the
// line marks, the field routines, the side panel) are helper classes it owns and calls; they share its state and ask
// the window for the rest through the interface it implements.
#pragma once

#include "billing/documents/akce_oznaceni.h"
#include "billing/documents/cyklus_radku.h"
#include "billing/documents/cyklus_zahlavi.h"
#include "billing/documents/doplnky_editoru.h"
#include "billing/documents/kontroly_dokladu.h"
#include "billing/documents/model_dokladu.h"
#include "billing/documents/ovladace_editoru.h"
#include "billing/documents/pole_editoru.h"
#include "billing/documents/radky_dokladu.h"
#include "billing/documents/rezimy_dokladu.h"
#include "billing/documents/rozhrani_editoru.h"
#include "billing/documents/rutiny_poli.h"
#include "billing/documents/sekvence_kontrol.h"
#include "billing/documents/seznam_akci.h"
#include "billing/documents/stav_editoru.h"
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
class QLayout;
class QPushButton;
class QSplitter;
class QTimer;
class QLineEdit;
class THX_F_Ciselnik;
class TVkComboBox;
class TVkDBGrid;

/// The embedded editor of one insurer document, hosted by the desk's documents page (patient-card mode) or by the
/// standalone document window. The hosts read its public state and get told through the callbacks.
class THX_F_DOKPOJ01 : public QWidget,
                       public hx::desk::IEditorDokladu,
                       public hx::doklady::TOvladaceEditoru,
                       private hx::doklady::IOknoEditoru {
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
  void SetAkt_Rec_KartotekaEvidence(const TRec_KartotekaEvidence &rec) { m_stav.Akt_Rec_KartotekaEvidence = rec; }
  /// The page is shown: the editor's actions answer again. Leaving it suspends them; it never vetoes.
  void AktivaceDOKPOJ();
  bool DeaktivaceDOKPOJ();
  /// The host closes the patient and the user agreed to drop the change.
  void UzavreniDokladu();
  /// The host is closing: a change in progress is dropped only when the user agrees; false when kept.
  bool UzavreniRozepsanehoDokladu();
  bool UlozeniDokladu() override;
  /// Leaves the document without saving; false when the user kept it.
  bool ZpetDoklad();

  /// Shows the stored document (browse mode); false when it is gone.
  bool DetailDoklad(const TRec_PojDoklady &Rec_PojDoklady) override;
  /// A row of the host's overview into the editor. Another row of the chain already shown only becomes the
  /// current one, without reading the database, unless `RefreshDoklad` asks for it.
  bool NactiAktDoklad(const TRec_PojDoklady &Rec_PojDoklady, bool RefreshDoklad) {
    return m_doplnky.NactiAktDoklad(Rec_PojDoklady, RefreshDoklad);
  }
  /// Sends ahead the reads that `NactiAktDoklad` of the row without `RefreshDoklad` will make, soon after.
  void PredctiAktDoklad(const TRec_PojDoklady &Rec_PojDoklady);
  /// The drug document chosen in the overview when the chosen row was one; empty otherwise.
  const TRec_PojDoklady &Akt_Rec_PojDokladyLec() const { return m_stav.dokladLeciv; }
  /// The side frames' lists: reloaded for the patient or emptied; their failures are swallowed.
  void NactiHisDokPoj() { m_doplnky.NactiHisDokPoj(); }
  void UvolniHisDokPoj() { m_doplnky.UvolniHisDokPoj(); }
  void NactiZastupciDokPoj() { m_doplnky.NactiZastupciDokPoj(); }
  void UvolniZastupciDokPoj() { m_doplnky.UvolniZastupciDokPoj(); }
  /// A new document of a type ("01" ...) with the patient's header defaults, in header edit.
  void NovyDoklad(const QString &typdok);
  /// A re-billing copy of the billed document; false with the refusal shown.
  bool PreuctovaniDoklad(const TRec_PojDoklady &Rec_PojDoklady) override;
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
  void NastavPriznak_NovyDokladLeciv() { m_stav.Priznak_NovyDokladLeciv = true; }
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
  TDateTime UrciDatNar() const override { return m_zahlavi.UrciDatNar(); }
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
  void NastavEditaciPma36() override { m_rutiny.NastavEditaciPma36(); }
  void DoplnPma36() { m_rutiny.DoplnPma36(); }
  /// The diagnosis of the open patient's clinical note of today, trimmed; false without one (desk only).
  bool NactiDiagnozuDekursu(QString &Dia);
  /// The standalone window's patient by the header's insured number.
  void DohledejPojistence() override { m_zahlavi.DohledejPojistence(); }
  /// The host's way to record a regulatory fee in the patient's account (patient-card mode).
  std::function<bool(const TRec_PojDoklady &, const TRec_PojVykony &, const TRec_Cenik &)>
      ParentObject_ZaznamenejRegulacniPoplatek;

  // IEditorDokladu.
  bool ZmenaDokladu_InProgress() const override { return m_stav.zmena; }
  qint32 AktRezim() const override { return m_stav.rezim; }
  TTypOperace TypOperace() const override { return m_stav.typOperace; }
  void ZalozDoklad(qint32 funkce, const TRec_PojDoklady &Rec_PojDoklady) override;
  bool UlozeniZahlavi() override { return m_zahlavi.UlozeniZahlavi(); }
  void NovyVykon(bool AutRad, const TRec_PojVykony &Rec_PojVykony) override { m_radky.NovyVykon(AutRad, Rec_PojVykony); }
  void UlozeniVykonu(bool RezimAutomat) override { m_radky.UlozeniVykonu(RezimAutomat); }

  bool NovyDoklad_InProgress() const { return m_stav.priznaky.novy; }
  hx::doklady::TAktFunkcnost AktFunkcnost() const { return m_stav.funkcnost; }
  QString Akt_TypDok() const { return m_stav.typ; }
  const hx::doklady::TDokladEditoru &Doklad() const { return m_stav.doklad; }
  const hx::doklady::DostupnostAkci &Dostupnost() const { return m_stav.dostupnost; }
  bool PacientOtevren = false;

  // The controls by their names are those of `hx::doklady::TOvladaceEditoru`.

  /// The standalone host hears of "Zpět doklad" and of a stored document on a later turn of the event loop, after
  /// the editor's own work is done: its callback may close or rebuild the editor.
  QTimer *T_AfterZpetDoklad = nullptr;
  QTimer *T_AfterUlozeniDokladu = nullptr;

private:
  // What the steps ask of the window (hx::doklady::IOknoEditoru).
  QMessageBox::StandardButton zprava(const hx::ui::Zprava &z) override;
  bool dotaz(const QString &titulek, const QString &text, bool vychoziNe) override;
  QWidget *widget() override { return this; }
  QWidget *formular() const override { return m_parentForm; }
  hx::doklady::TOvladaceEditoru &ovladace() override { return *this; }
  void pridejAkci(QAction *a) override { m_akce.pridej(a); }
  QLineEdit *pole(const QString &nazev) const override { return m_boxy.pole(nazev); }
  QString hodnota(const QString &nazev) const override { return m_boxy.hodnota(nazev); }
  void nastav(const QString &nazev, const QString &text) override { m_boxy.nastav(nazev, text); }
  const QHash<QString, QLineEdit *> &edity() const override { return m_boxy.edity(); }
  void fokus(const QString &nazev) override;
  int radekMrizky(hx::doklady::DruhRadku druh) const override;
  void nastavRadekMrizky(hx::doklady::DruhRadku druh, const QModelIndex &i) override;
  void fokusMrizky(hx::doklady::DruhRadku druh) override;
  void ukazStranku(hx::doklady::DruhRadku druh) override;
  hx::doklady::ZalozkaRadku strankaRadku() const override;
  QSqlDatabase spojeni() const override { return ADO_Spojeni.db(); }
  QSqlDatabase spojeniZmeny() const override { return ADO_SpojeniUpdate.db(); }
  void zobrazDokladyHostitele(const TRec_PojDoklady &h) override;
  void zpetDokladHostitele() override { hx::doklady::zavolej(ParentObject_ZpetDoklad); }
  const ZaznamPoplatku &zaznamPoplatku() const override { return ParentObject_ZaznamenejRegulacniPoplatek; }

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
  void ZobrazPanelyTypu(const QString &typdok);
  void SkryjPanelyTypu() override;
  void NastavOvladaniRezimu() override;
  void NastavDostupnostFunkci() override;
  /// Back to browsing the document: the mode, the boxes and the actions that go with it.
  void prejdiDoProhlizeni() override;
  void zobrazZahlavi() override;
  void prectiZahlavi() override;
  void zobrazRadek(TVkDBGrid *grid, hx::doklady::TPametovaTabulka *t, const QString &typ) override;
  void zobrazRadekDruhu(hx::doklady::DruhRadku druh, const QString &typ) override;
  /// Shows a row of a line table in the line boxes of the type.
  void zobrazHodnoty(const QSqlRecord &r, const QString &typ) override;
  void vytvorAkceOznaceni() { m_oznaceni.vytvorAkceOznaceni(); }
  /// The line panel follows the current row of a line grid while the document is browsed.
  void pripojPosunMrizek() { m_radky.pripojPosunMrizek(); }
  void pripojUdalostiPoli() { m_rutiny.pripojUdalostiPoli(); }
  /// Drops the new or emptied document and shows the host's list again.
  void opustDoklad() { m_radky.opustDoklad(); }
  bool radekNezmenen() const { return m_radky.radekNezmenen(); }
  QSqlRecord prectiRadek(hx::doklady::TPametovaTabulka *t, const QString &typ, QSqlRecord r) const override;
  /// The user's right to re-bill, whichever way the re-billing was started; false with the rights box shown.
  bool smiPreuctovat();
  /// Ends the change: flags cleared, browse mode, the header row released.
  void ukonciZmenu() override;
  /// Starts a change of the stored document: refuses a billed or invalid one, locks its header row.
  bool zahajZmenu() override;
  /// The new document's header of the creation mode; false, with the box shown, without insurance or a number.
  bool pripravZalozeni(qint32 funkce, const TRec_PojDoklady &zadany, hx::doklady::TDokladEditoru &novy);

  THX_Spojeni ADO_Spojeni{QStringLiteral("dokpoj")};
  /// Carries the change's write transaction and the lock of the stored header.
  THX_Spojeni ADO_SpojeniUpdate{QStringLiteral("dokpoj-update")};
  std::unique_ptr<hx::data::ZamekRadku> Q_Doklady_Update;
  QWidget *m_parentForm = nullptr;
  std::unique_ptr<hx::doklady::TTabulkyEditoru> m_tabulky;
  hx::doklady::DokladPredem m_dokladPredem;
  /// The document, its mode and the patient: what the window and its steps share.
  hx::doklady::TStavEditoru m_stav;
  QSplitter *m_splitter = nullptr;
  /// Every action of the editor's own lists (document, header, lines).
  hx::doklady::TSeznamAkci m_akce;
  hx::doklady::TPoleEditoru m_boxy{this};
  hx::doklady::TCyklusZahlavi m_zahlavi{m_stav, *this};
  hx::doklady::TCyklusRadku m_radky{m_stav, *this};
  hx::doklady::TAkceOznaceni m_oznaceni{m_stav, *this};
  hx::doklady::TRutinyPoli m_rutiny{m_stav, *this};
  hx::doklady::TDoplnkyEditoru m_doplnky{m_stav, *this};
};
