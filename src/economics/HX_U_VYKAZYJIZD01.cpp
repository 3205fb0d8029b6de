// The travel log frame: its modes, the journeys edited in memory, the patient look-up and the whole-log save.
#include "economics/HX_U_VYKAZYJIZD01.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_System.h"
#include "core/data/Parametry.h"
#include "core/data/records_patients.h"
#include "core/data/records_practice.h"
#include "desk/HX_U_DESK02.h"
#include "economics/HX_U_VYKAZYJIZD02.h"
#include "economics/pacienti_jizd.h"
#include "print/HX_U_REP92.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/maska.h"
#include "ui/infra/zprava.h"
#include "ui/katalog/katalog_oken.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QDate>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QAction>
#include <QtGui/QStandardItemModel>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTimeEdit>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

// Drives the travel log frame by AktRezim, which says whether the log is browsed, its header
// edited or one journey edited; NastavAktRezim carries each change of it to the controls and the
// host. Journeys are edited in MD_JizdyVykaz and reach the database together with the header in
// UlozeniVykazuJizd. A stored log must first pass ZahajeniZmenyVykazu, which keeps its row locked
// through m_zamek while the change lasts; a new log has no row yet and so no lock. Reads use
// ADO_Spojeni, while locking and writing use ADO_SpojeniUpdate. The host is told of changes
// through optional callbacks.
const QString kZavreny = QStringLiteral("Výkaz jízd je již uzavřen, nelze provádět žádné jeho změny!");

// Hands the widget back with its own type, so a control can be created, named and assigned in one
// expression.
template <class T> T *pojmenuj(T *w, const char *nazev) {
  w->setObjectName(QLatin1String(nazev));
  return w;
}

// No is the default button and anything other than Yes counts as a refusal, so pressing Enter by
// habit does not confirm.
bool ano(QWidget *rodic, const QString &titulek, const QString &text) {
  return hx::ui::zobrazZpravu(rodic, {QMessageBox::Warning, titulek, text, QMessageBox::Yes | QMessageBox::No,
                                      QMessageBox::No}) == QMessageBox::Yes;
}

} // namespace

// The order matters: the actions must exist before pripojAkce connects them and the toolbars take
// them, and the controls before pripojOvladace, which asks the journeys' grid for its selection
// model. The panels start hidden; NactiAktVykazJizd or ZalozVykaz shows them.
THX_F_VYKAZYJIZD01::THX_F_VYKAZYJIZD01(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("HX_FR_VYKAZYJIZD01"));
  vytvorAkce(this);
  pripojAkce();

  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(2, 2, 2, 2);
  auto *horni = pojmenuj(new QToolBar(this), "TB_Vykazy");
  horni->addAction(Act_Vykazy_OpravaZahlavi);
  horni->addAction(Act_Vykazy_NastaveniTisku);
  hlavni->addWidget(horni);

  vytvorZahlavi(this, hlavni, *this);
  vytvorEditorRadku(this, hlavni, *this);
  vytvorSeznamPacientu(this);
  vytvorJizdy(this, hlavni, *this);
  pripojOvladace();

  auto *dolni = pojmenuj(new QToolBar(this), "TB_VykazyDolni");
  dolni->addAction(Act_Vykazy_UlozeniVykazu);
  dolni->addAction(Act_Vykazy_ZpetVykaz);
  dolni->addAction(Act_Vykazy_TiskVykazu);
  hlavni->addWidget(dolni);

  zobrazPanely(false);
  NastavEditaciCasu();
  NastavAktRezim();
}

// What each action starts.
void THX_F_VYKAZYJIZD01::pripojAkce() {
  connect(Act_Vykazy_OpravaZahlavi, &QAction::triggered, this, &THX_F_VYKAZYJIZD01::OpravaZahlavi);
  connect(Act_Vykazy_UlozeniVykazu, &QAction::triggered, this, [this] { UlozeniVykazuJizd(); });
  // The lambda drops the checked flag of triggered, which a direct connection would hand over as
  // bezDotazu.
  connect(Act_Vykazy_ZpetVykaz, &QAction::triggered, this, [this] { ZpetVykazJizd(); });
  connect(Act_Vykazy_TiskVykazu, &QAction::triggered, this, &THX_F_VYKAZYJIZD01::TiskVykazuJizd);
  connect(Act_Vykazy_NastaveniPrehledu, &QAction::triggered, this, [this] {
    Vytvor_HX_F_SYS01();
    if (HX_F_SYS01)
      HX_F_SYS01->ZmenaNastaveniPrehledu(G_JizdyVykaz, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
    Uvolni_HX_F_SYS01();
  });
  connect(Act_Vykazy_UlozeniZahlavi, &QAction::triggered, this, &THX_F_VYKAZYJIZD01::UlozeniZahlavi);
  connect(Act_Vykazy_ZpetZahlavi, &QAction::triggered, this, &THX_F_VYKAZYJIZD01::ZpetZahlavi);
  connect(Act_Vykazy_OpravaRadku, &QAction::triggered, this, &THX_F_VYKAZYJIZD01::OpravaPolozky);
  // The first argument is false for journeys the user asks for, which puts the focus on the date;
  // the second one chooses the place behind or before the current journey.
  connect(Act_Vykazy_NovyRadek_Za, &QAction::triggered, this, [this] { NovaPolozka(false, false); });
  connect(Act_Vykazy_NovyRadek_Pred, &QAction::triggered, this, [this] { NovaPolozka(false, true); });
  connect(Act_Vykazy_ZruseniRadku, &QAction::triggered, this, &THX_F_VYKAZYJIZD01::ZruseniPolozky);
  connect(Act_Vykazy_RadekNahoru, &QAction::triggered, this, &THX_F_VYKAZYJIZD01::PosunPolozkyNahoru);
  connect(Act_Vykazy_RadekDolu, &QAction::triggered, this, &THX_F_VYKAZYJIZD01::PosunPolozkyDolu);
  connect(Act_Vykazy_KartaPacienta, &QAction::triggered, this, &THX_F_VYKAZYJIZD01::KartaPacientaJizdy);
  connect(Act_Vykazy_UlozeniRadku, &QAction::triggered, this, &THX_F_VYKAZYJIZD01::UlozeniPolozky);
  // One action serves two levels: while the patient list is open it closes just the list, and the
  // next use leaves the journey.
  connect(Act_Vykazy_ZpetRadek, &QAction::triggered, this, [this] {
    if (m_hledani)
      SkryjSeznamPacientu();
    else
      ZpetPolozka();
  });
  connect(Act_KartotekaVyber, &QAction::triggered, this, &THX_F_VYKAZYJIZD01::VyberPacientaZeSeznamu);
  connect(Act_KartotekaZpet, &QAction::triggered, this, &THX_F_VYKAZYJIZD01::SkryjSeznamPacientu);
}

// The controls' signals: the pickers, the patient search and the journeys' grid.
void THX_F_VYKAZYJIZD01::pripojOvladace() {
  pripojVybery(this);
  E_ICPVykaz->installEventFilter(this);
  E_OdbVykaz->installEventFilter(this);
  E_StredVykaz->installEventFilter(this);
  connect(G_JizdyVykaz, &QTableView::doubleClicked, this, &THX_F_VYKAZYJIZD01::OpravaPolozky);
  // While a journey is being edited, a change of the grid's row is ignored. Following it would
  // move Akt_Jizda and overwrite the typed values with another journey.
  connect(G_JizdyVykaz->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &i) {
    if (AktRezim == RezimUpravaRadkyVykazuJizd)
      return;
    Akt_Jizda = i.isValid() ? i.row() : -1;
    ZobrazPolozku();
    UmozniZakazFunkce();
  });
  connect(G_Kartoteka, &QTableView::doubleClicked, this, &THX_F_VYKAZYJIZD01::VyberPacientaZeSeznamu);
  // The timer is single-shot and each edit that finds no patient starts it anew, so the search
  // waits for a pause in typing: edits at 0, 300 and 600 ms lead to one search at 1000 ms.
  T_Hledani = new QTimer(this);
  T_Hledani->setSingleShot(true);
  T_Hledani->setInterval(400);
  connect(T_Hledani, &QTimer::timeout, this, &THX_F_VYKAZYJIZD01::HledejPacienty);
  connect(E_RCispojist, &QLineEdit::textEdited, this, [this](const QString &t) {
    if (AktRezim != RezimUpravaRadkyVykazuJizd)
      return;
    // Digits alone again (a name typed and taken back): the box takes its mask again.
    if (!m_maskaPraveSejmuta && !hx::ui::MaskaPole(E_RCispojist) &&
        std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.isDigit(); })) {
      // The test above also holds for an empty text, so emptying the box brings the mask back too.
      zobrazCisloPojistence(t);
      // Setting the mask and text moves the cursor; it is put behind the digits entered so far so
      // that typing goes on there.
      E_RCispojist->setCursorPosition(hx::ui::KonecZadaneCastiMasky(E_RCispojist));
    }
    // The flag covers a single edit: eventFilter sets it with the key press that removes the mask,
    // and the edit caused by that key must not restore it.
    m_maskaPraveSejmuta = false;
    // An emptied box has nothing to look for, so the list is closed and a search still waiting is
    // stopped.
    if (cisloPojistence().isEmpty()) {
      SkryjSeznamPacientu();
      return;
    }
    // A number that identifies a patient fills in the journey at once and makes the list needless;
    // anything else goes to the delayed search.
    if (NactiPacientaDleCislaPojistence())
      SkryjSeznamPacientu();
    else
      T_Hledani->start();
  });
  connect(E_RCispojist, &TVkComboEdit::ButtonClick, this, [this] {
    TRec_Kartoteka p{};
    bool dotaz = false;
    Vytvor_HX_F_DESK02();
    const bool vybrano = HX_F_DESK02 && HX_F_DESK02->VyhledaniKartotekaModal(p, dotaz);
    Uvolni_HX_F_DESK02();
    if (vybrano) {
      // The number has to be in the box first, because NactiPacientaDleCislaPojistence reads it
      // from there and not from p.
      zobrazCisloPojistence(p.rodCis);
      NactiPacientaDleCislaPojistence();
      E_RCispojist->setFocus();
    }
  });
  E_RCispojist->installEventFilter(this);
}

THX_F_VYKAZYJIZD01::~THX_F_VYKAZYJIZD01() = default;

// ---- host protocol

void THX_F_VYKAZYJIZD01::FrameCreate(QWidget *host) {
  ParentForm = host;
  if (HX_F_DM) {
    // Two connections last as long as the frame: this one for reading, the other for the row lock
    // and the writes, so that ordinary reads do not run on the connection holding the lock.
    HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
    HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
  }
  NactiNastaveniGridu(host ? host : this, G_JizdyVykaz);
  NastavEditaciCasu();
  zobrazPanely(false);
}

void THX_F_VYKAZYJIZD01::FrameDestroy() {
  UlozNastaveniGridu(ParentForm ? ParentForm.data() : this, G_JizdyVykaz);
  // The lock was built on ADO_SpojeniUpdate's database, so it must be released before that
  // connection is ended.
  m_zamek.reset();
  if (HX_F_DM) {
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
  }
}

void THX_F_VYKAZYJIZD01::hostZobraz(const TRec_VykazyJizd &rec) {
  if (ParentObject_ZobrazVykazyJizd)
    ParentObject_ZobrazVykazyJizd(rec);
}

void THX_F_VYKAZYJIZD01::hostFokus() {
  // A disabled overview is skipped and the focus stays where it is.
  if (ParentObject_PrehledVykazuJizd && ParentObject_PrehledVykazuJizd->isEnabled())
    ParentObject_PrehledVykazuJizd->setFocus();
}

void THX_F_VYKAZYJIZD01::AktivaceVYKAZY() {
  VykazyJizdAktivni = true;
  // A change in progress exists only in memory. Asking the host to show the log again could
  // replace it, so the frame then just refreshes its mode and actions.
  if (!ZmenaVykazuJizd_InProgress) {
    hostZobraz(Akt_Rec_VykazyJizd);
    AktRezim = RezimProhlizeniVykazuJizd;
  }
  NastavAktRezim();
  UmozniZakazFunkce();
}

// Does not hold the host back: an open change, with its lock and its journeys in memory, stays
// untouched and AktivaceVYKAZY picks it up again.
bool THX_F_VYKAZYJIZD01::DeaktivaceVYKAZY() {
  VykazyJizdAktivni = false;
  return true;
}

void THX_F_VYKAZYJIZD01::ZmenaPracoviste() { NastavEditaciCasu(); }

void THX_F_VYKAZYJIZD01::zobrazPanely(bool ano) {
  P_Zahlavi->setVisible(ano);
  P_Radek->setVisible(ano);
  P_Jizdy->setVisible(ano);
  // Akt_TypVykazJizd doubles as the sign that the panels are shown: other methods test it for
  // emptiness before showing or releasing a log, so it must change together with the visibility.
  Akt_TypVykazJizd = ano ? QStringLiteral("V") : QString();
}

// Without the data module or its parameters the address is empty. It serves as the default start
// of a new journey and as input to UsporadejJizdy.
TAdresaPraxe THX_F_VYKAZYJIZD01::adresaPraxe() const {
  if (HX_F_DM && HX_F_DM->Akt_Parametry) {
    const TRec_Parametry &p = HX_F_DM->Akt_Parametry->Rec_Parametry;
    return {p.ulice, p.obec, p.psc};
  }
  return {};
}

// Uses rec for its id alone and reads the header again from the database. A null id leaves header
// and journeys empty, and the panels are shown all the same.
void THX_F_VYKAZYJIZD01::NactiAktVykazJizd(const TRec_VykazyJizd &rec) {
  Akt_Rec_VykazyJizd = TRec_VykazyJizd{};
  MD_JizdyVykaz.clear();
  if (!rec.id.isNull()) {
    try {
      QSqlRecord r;
      if (hx::data::prvniRadek(ADO_Spojeni.db(), QStringLiteral("select * from VykazyJizd where id = ?"),
                               {rec.id.toString(QUuid::WithoutBraces)}, r))
        NaplnRec_VykazyJizd(r, Akt_Rec_VykazyJizd);
      MD_JizdyVykaz = hx::ekonomika::NactiJizdyVykazu(ADO_Spojeni.db(), Akt_Rec_VykazyJizd.id, false);
      hx::ekonomika::UsporadejJizdy(MD_JizdyVykaz, adresaPraxe());
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Výkaz jízd"),
                                  QStringLiteral("Výkaz jízd nelze načíst!\n") + e.zprava()});
    }
  }
  if (Akt_TypVykazJizd.isEmpty())
    zobrazPanely(true);
  // Akt_Jizda is a row index into MD_JizdyVykaz, with -1 for no journey. It has to be set before
  // ObnovGrid and ZobrazPolozku, which both read it.
  Akt_Jizda = MD_JizdyVykaz.isEmpty() ? -1 : 0;
  zobrazZahlavi(Akt_Rec_VykazyJizd);
  ObnovGrid();
  ZobrazPolozku();
  // This copy outlives a later change, so that ZpetVykazJizd and ZpetZahlavi can return the host
  // to the log shown before, even after ZalozVykaz has replaced the current header.
  Pre_Rec_VykazyJizd = Akt_Rec_VykazyJizd;
  NastavAktRezim();
  UmozniZakazFunkce();
}

// Empties the frame if its panels are shown, otherwise just refreshes the actions. It does not
// clear the flags of a running change; ZpetVykazJizd and ZruseniVykazu do that themselves.
void THX_F_VYKAZYJIZD01::UvolniAktVykazJizd() {
  if (!Akt_TypVykazJizd.isEmpty()) {
    m_zamek.reset();
    Akt_Rec_VykazyJizd = TRec_VykazyJizd{};
    MD_JizdyVykaz.clear();
    Akt_Jizda = -1;
    ObnovGrid();
    zobrazPanely(false);
  }
  UmozniZakazFunkce();
}

// ---- the change and its lock

bool THX_F_VYKAZYJIZD01::ZahajeniZmenyVykazu() {
  // Every edit may call this again: once a change is open it returns true without asking for
  // rights or a lock a second time. A new log takes this way out too, as ZalozVykaz sets the flag
  // itself.
  if (ZmenaVykazuJizd_InProgress)
    return true;
  // A filled datCasZpracovani marks the log as closed, and that is refused before rights or the
  // lock are tried.
  if (!Akt_Rec_VykazyJizd.datCasZpracovani.isNull()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Změna uzavřeného výkazu jízd"), kZavreny});
    return false;
  }
  if (Akt_Rec_VykazyJizd.id.isNull())
    return false;
  if (!hx::session::MaPravo(QStringLiteral("JIZDY"), OpravneniAktualizace, QStringLiteral("Změna výkazu jízd")))
    return false;
  m_zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
  bool ok = false;
  try {
    // The record read while locking is dropped; what counts is whether the row could be locked.
    // The lock then stays in m_zamek until the change is saved, cancelled or the frame is
    // destroyed.
    ok = m_zamek->zamkni([this] {
      QSqlRecord r;
      return hx::data::zamkniRadek(ADO_SpojeniUpdate.db(), QStringLiteral("VykazyJizd"), QStringLiteral("id"),
                                   Akt_Rec_VykazyJizd.id.toString(QUuid::WithoutBraces), r);
    });
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Změna výkazu jízd"), e.zprava()});
  }
  if (!ok) {
    // A failed attempt must leave no lock object behind, and the change flag stays false, so the
    // caller stops and the user can try again.
    m_zamek.reset();
    if (HX_F_DM)
      HX_F_DM->ZobrazInfZamceno();
    return false;
  }
  ZmenaVykazuJizd_InProgress = true;
  return true;
}

// The common end of a change, saved or not. The lock and all flags are cleared before
// NastavAktRezim calls the host, which thus sees a finished state. The header and journeys in
// memory are left to the caller.
void THX_F_VYKAZYJIZD01::ukonciZmenu() {
  m_zamek.reset();
  ZmenaVykazuJizd_InProgress = false;
  NovyVykazJizd_InProgress = false;
  m_zahlaviPrijato = false;
  AktRezim = RezimProhlizeniVykazuJizd;
  NastavAktRezim();
}

void THX_F_VYKAZYJIZD01::ZalozVykaz(TFunkceZalozVykazJizd funkce, const TRec_VykazyJizd &zdroj) {
  // A log becomes insurer documents: creating one takes the new right of travel logs.
  if (!hx::session::MaPravo(QStringLiteral("JIZDY"), OpravneniNovy, QStringLiteral("Nový výkaz jízd")))
    return;
  // The copy is needed because the current header is cleared two steps later, while a copied log
  // takes its codes from it.
  const TRec_VykazyJizd predchozi = Akt_Rec_VykazyJizd;
  m_zamek.reset();
  Akt_Rec_VykazyJizd = TRec_VykazyJizd{};
  NovyVykazJizd_InProgress = true;
  // Set without ZahajeniZmenyVykazu, because there is no stored row to lock. m_zamek therefore
  // stays empty for a new log, and saving has to use a transaction instead.
  ZmenaVykazuJizd_InProgress = true;
  m_zahlaviPrijato = false;
  TRec_VykazyJizd &h = Akt_Rec_VykazyJizd;
  if (HX_F_DM) {
    h.rok = HX_F_DM->Rec_Akt_Obdobi.rok;
    h.mesic = HX_F_DM->Rec_Akt_Obdobi.mesic;
    h.pracoviste = HX_F_DM->Rec_Akt_Pracoviste.kod;
    h.ordinace = HX_F_DM->Rec_Param_DokPoj.Ordinace;
  }
  if (Akt_TypVykazJizd.isEmpty())
    zobrazPanely(true);
  MD_JizdyVykaz.clear();
  // funkce is tested as a bit flag. A copy takes the header codes from the log shown before and
  // the journeys from zdroj; a zdroj without an id gives a copy of the header alone.
  if (funkce & ZalozVykazJizdKopieVykazuJizd) {
    h.icp = predchozi.icp;
    h.odb = predchozi.odb;
    h.stred = predchozi.stred;
    h.ordinace = predchozi.ordinace;
    if (!zdroj.id.isNull())
      try {
        MD_JizdyVykaz = hx::ekonomika::NactiJizdyVykazu(ADO_Spojeni.db(), zdroj.id, true);
      } catch (const EHX_Databaze &e) {
        hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Kopie výkazu jízd"), e.zprava()});
      }
    hx::ekonomika::UsporadejJizdy(MD_JizdyVykaz, adresaPraxe());
    Akt_Jizda = MD_JizdyVykaz.isEmpty() ? -1 : 0;
    if (!MD_JizdyVykaz.isEmpty())
      ZmenaDatumuKopie();
  } else if (HX_F_DM) {
    h.icp = HX_F_DM->Rec_Param_DokPoj.ICP;
    h.stred = HX_F_DM->Rec_Param_DokPoj.Stredisko;
    TRec_CisLek l;
    l.kod_icl = h.icp;
    // The doctor is looked up as of today here, whereas NastavUdajeLekare uses the last day of the
    // log's month. If the look-up fails, the fields are left for the user to fill in.
    l.datz = TDateTime::today();
    try {
      if (!h.icp.isEmpty() && NactiRec_CisLek(l)) {
        h.odb = l.kod_odb;
        if (h.stred.isEmpty())
          h.stred = l.kod_var;
      }
    } catch (const EHX_Databaze &) {
    }
  }
  TypOperace = OperaceNovy;
  ObnovGrid();
  zobrazZahlavi(Akt_Rec_VykazyJizd);
  // With no journeys the user starts in the header. The focus goes to the last code when all three
  // are known, otherwise to the first, so that the missing ones can be entered in order.
  if (MD_JizdyVykaz.isEmpty()) {
    AktRezim = RezimUpravaZahlaviVykazuJizd;
    NastavAktRezim();
    UmozniZakazFunkce();
    Akt_Jizda = -1;
    ZobrazPolozku();
    if (!h.icp.isEmpty() && !h.odb.isEmpty() && !h.stred.isEmpty())
      E_StredVykaz->setFocus();
    else
      E_ICPVykaz->setFocus();
  } else {
    // A copy with journeys skips the header: its period is taken from their dates and it opens for
    // browsing, still as an unsaved new log.
    NastavObdobiVykazu();
    prohlizeni();
  }
}

// Needs at least one journey, as it starts from the first one's day; ZalozVykaz checks that.
// Cancelling the dialog keeps the copied dates.
void THX_F_VYKAZYJIZD01::ZmenaDatumuKopie() {
  const TDateTime prvni = MD_JizdyVykaz.first().r.datCasPol.datePart();
  bool jedenDen = true;
  // Stays true while every journey falls on the first one's day; the dialog is told, and is
  // offered that day as the default.
  for (const TJizdaMD &j : std::as_const(MD_JizdyVykaz))
    jedenDen = jedenDen && j.r.datCasPol.datePart() == prvni;
  TDateTime novy = prvni;
  Vytvor_HX_F_VYKAZYJIZD02();
  const bool zmenit = HX_F_VYKAZYJIZD02 && HX_F_VYKAZYJIZD02->DatumProKopiiVykazuJizd(jedenDen, novy);
  Uvolni_HX_F_VYKAZYJIZD02();
  if (!zmenit)
    return;
  for (TJizdaMD &j : MD_JizdyVykaz) {
    // Date and time are added as days, so 06:00 is a quarter of a day. All journeys move to the
    // one new day and keep their times: 08:15 on the 3rd and 10:00 on the 4th, moved to the 20th,
    // become 08:15 and 10:00 on the 20th.
    j.r.datCasPol = TDateTime(novy.datePart().days() + j.r.datCasPol.timePart().days());
    j.r.datCasPolDo = TDateTime(novy.datePart().days() + j.r.datCasPolDo.timePart().days());
  }
  Akt_Jizda = 0;
}

// ---- the header

void THX_F_VYKAZYJIZD01::OpravaZahlavi() {
  if (!ZahajeniZmenyVykazu())
    return;
  // UlozeniZahlavi looks at this to decide where to go next: to the grid after a correction, to
  // the first journey after a new header.
  TypOperace = OperaceOprava;
  AktRezim = RezimUpravaZahlaviVykazuJizd;
  NastavAktRezim();
  UmozniZakazFunkce();
  E_ICPVykaz->setFocus();
}

// Fills the header boxes from the doctor's record; nothing reaches Akt_Rec_VykazyJizd before
// UlozeniZahlavi. An empty or unknown number, or a database error, leaves the boxes as they are.
void THX_F_VYKAZYJIZD01::NastavUdajeLekare() {
  TRec_CisLek l;
  l.kod_icl = E_ICPVykaz->text().trimmed();
  // The record valid on the last day of the log's month is wanted, not today's, since logs are
  // also written for past months.
  l.datz = ZjistiPosledniDenMesice(Akt_Rec_VykazyJizd.rok, Akt_Rec_VykazyJizd.mesic);
  try {
    if (l.kod_icl.isEmpty() || !NactiRec_CisLek(l))
      return;
  } catch (const EHX_Databaze &) {
    return;
  }
  const TRec_Param_Ucty &u = HX_F_DM ? HX_F_DM->Rec_Param_Ucty : TRec_Param_Ucty{};
  // A value the user typed is kept unless the parameter says the doctor's one is to be set each
  // time.
  if (E_OdbVykaz->text().isEmpty() || u.OdbornostLekareNastavovatVzdy)
    E_OdbVykaz->setText(l.kod_odb);
  if (E_StredVykaz->text().isEmpty() || u.StrediskoLekareNastavovatVzdy)
    E_StredVykaz->setText(l.kod_var);
  // Unlike the two codes above, a filled box is overwritten only when the doctor has an ordinace
  // of their own, so the parameter alone cannot empty it.
  if (E_OrdinaceVykaz->text().isEmpty() || (u.OrdinaciLekareNastavovatVzdy && !l.ordinace.isEmpty()))
    E_OrdinaceVykaz->setText(l.ordinace);
}

void THX_F_VYKAZYJIZD01::UlozeniZahlavi() {
  const TRec_VykazyJizd h = ctiZahlavi(Akt_Rec_VykazyJizd);
  // Each check is paired with its box. They run in this order and the first failure puts the focus
  // there and ends the save, with the header in memory unchanged.
  const std::pair<bool (*)(const TRec_VykazyJizd &), QWidget *> kontroly[] = {
      {KontrolaPracovisteVykazu, E_PracovisteVykaz}, {KontrolaOrdinaceVykazu, E_OrdinaceVykaz},
      {KontrolaICPVykazu, E_ICPVykaz}, {KontrolaOdbornostiVykazu, E_OdbVykaz}, {KontrolaStrediskaVykazu, E_StredVykaz}};
  for (const auto &[kontrola, pole] : kontroly)
    if (!kontrola(h)) {
      pole->setFocus();
      return;
    }
  Akt_Rec_VykazyJizd = h;
  // Once true for a new log it stays true until the change ends, so a later correction of the
  // header does not turn the log back into one without work.
  m_zahlaviPrijato = m_zahlaviPrijato || NovyVykazJizd_InProgress;
  AktRezim = RezimProhlizeniVykazuJizd;
  NastavAktRezim();
  UmozniZakazFunkce();
  if (TypOperace == OperaceOprava)
    G_JizdyVykaz->setFocus();
  else
    NovaPolozka(false, false);
}

void THX_F_VYKAZYJIZD01::ZpetZahlavi() {
  // A header accepted before is put back, as for a stored log.
  if (novyBezPrace()) {
    // A new log with nothing in it is dropped without a question, and the host goes back to the
    // log shown before.
    ukonciZmenu();
    hostZobraz(Pre_Rec_VykazyJizd);
    hostFokus();
    return;
  }
  // What was typed is put back to the stored header, so that a later save cannot take it.
  zobrazZahlavi(Akt_Rec_VykazyJizd);
  prohlizeni();
}

void THX_F_VYKAZYJIZD01::prohlizeni() {
  AktRezim = RezimProhlizeniVykazuJizd;
  NastavAktRezim();
  UmozniZakazFunkce();
  G_JizdyVykaz->setFocus();
}

// ---- the whole log

bool THX_F_VYKAZYJIZD01::UlozeniVykazuJizd() {
  // The journey being edited is left; what becomes of an empty log is asked below, once.
  if (AktRezim == RezimUpravaRadkyVykazuJizd) {
    // The search is closed first, so that its timer cannot open the patient list after the journey
    // has been left. Values typed into an unsaved journey are discarded.
    SkryjSeznamPacientu();
    zpetZJizdy();
  }
  if (MD_JizdyVykaz.isEmpty()) {
    if (novyBezPrace()) {
      ZpetVykazJizd(true);
      return true;
    }
    // A new log without journeys is not stored; its accepted header goes only when the user says so.
    if (NovyVykazJizd_InProgress) {
      if (!ano(this, QStringLiteral("Prázdný výkaz jízd"),
               QStringLiteral("Výkaz jízd neobsahuje žádné položky.\n\nPřejete si jej smazat?")))
        return false;
      ZpetVykazJizd(true);
      return true;
    }
    if (!ano(this, QStringLiteral("Prázdný výkaz jízd"),
             QStringLiteral("Výkaz jízd neobsahuje žádné položky.\n\nPřejete si jej smazat?")))
      return false;
    try {
      // A stored log whose journeys were all removed is deleted instead of being saved empty. This
      // path returns false, so TiskVykazuJizd or another caller does not go on as if a log had
      // been saved.
      hx::ekonomika::SmazVykazJizd(ADO_SpojeniUpdate.db(), Akt_Rec_VykazyJizd.id);
      m_zamek->potvrd();
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Zrušení výkazu jízd"),
                                  QStringLiteral("Při pokusu o zrušení výkazu jízd došlo k chybě!\n") + e.zprava() +
                                      QStringLiteral("\n\nVýkaz jízd nebyl zrušen!")});
    }
    ukonciZmenu();
    Akt_Rec_VykazyJizd = TRec_VykazyJizd{};
    hostZobraz(Akt_Rec_VykazyJizd);
    hostFokus();
    return false;
  }
  // The write works on a copy, so Akt_Rec_VykazyJizd keeps its values if the write fails and the
  // user tries again.
  TRec_VykazyJizd zahlavi = Akt_Rec_VykazyJizd;
  try {
    if (NovyVykazJizd_InProgress) {
      hx::data::Transakce t(ADO_SpojeniUpdate.db());
      hx::ekonomika::ZapisVykazJizd(ADO_SpojeniUpdate.db(), zahlavi, MD_JizdyVykaz);
      t.commit();
    } else {
      // A stored log is written under the lock taken at the start of the change, so its potvrd
      // takes the place of the transaction's commit used for a new log.
      m_zamek->obnov();
      hx::ekonomika::ZapisVykazJizd(ADO_SpojeniUpdate.db(), zahlavi, MD_JizdyVykaz);
      m_zamek->potvrd();
    }
  } catch (const EHX_Databaze &e) {
    // The log stays in memory and its change open: the user can save again or cancel.
    if (!NovyVykazJizd_InProgress) {
      // The flag has to be lowered before the call below, because ZahajeniZmenyVykazu returns at
      // once while a change is open and would take no new lock.
      m_zamek.reset();
      ZmenaVykazuJizd_InProgress = false;
      ZahajeniZmenyVykazu();
    }
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Uložení výkazu jízd"),
                                QStringLiteral("Při pokusu o uložení výkazu jízd došlo k chybě!\n") + e.zprava() +
                                    QStringLiteral("\n\nVýkaz jízd nebyl uložen!")});
    return false;
  }
  ukonciZmenu();
  const TRec_VykazyJizd ulozeny = zahlavi;
  // The frame lets go of the header and passes the saved copy to the host, which decides what is
  // shown next.
  Akt_Rec_VykazyJizd = TRec_VykazyJizd{};
  hostZobraz(ulozeny);
  hostFokus();
  return true;
}

// bezDotazu skips the question for callers that have asked already. False means the user chose to
// stay and nothing has changed.
bool THX_F_VYKAZYJIZD01::ZpetVykazJizd(bool bezDotazu) {
  if (!bezDotazu && !novyBezPrace() &&
      !ano(this, QStringLiteral("Uzavření rozepsaného výkazu jízd"),
           QStringLiteral("Opravdu si přejete uzavřít rozepsaný výkaz jízd bez uložení?")))
    return false;
  ukonciZmenu();
  // Must follow ukonciZmenu, so that the actions refreshed in here are judged with the change
  // already closed.
  UvolniAktVykazJizd();
  hostZobraz(Pre_Rec_VykazyJizd);
  hostFokus();
  return true;
}

// The lock is taken before the question, so the log cannot be taken for editing elsewhere while
// the user decides.
void THX_F_VYKAZYJIZD01::ZruseniVykazu() {
  if (!ZahajeniZmenyVykazu())
    return;
  if (ano(this, QStringLiteral("Zrušení výkazu jízd"), QStringLiteral("Opravdu si přejete zrušit vybraný výkaz jízd?"))) {
    try {
      hx::ekonomika::SmazVykazJizd(ADO_SpojeniUpdate.db(), Akt_Rec_VykazyJizd.id);
      m_zamek->potvrd();
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Zrušení výkazu jízd"),
                                  QStringLiteral("Při pokusu o zrušení výkazu jízd došlo k chybě!\n") + e.zprava() +
                                      QStringLiteral("\n\nVýkaz jízd nebyl zrušen!")});
    }
  }
  // Reached after Yes, No and a failed delete alike: the lock is released, the frame emptied and
  // the host asked to show the log loaded last.
  m_zamek.reset();
  UvolniAktVykazJizd();
  ZmenaVykazuJizd_InProgress = false;
  AktRezim = RezimProhlizeniVykazuJizd;
  NastavAktRezim();
  UmozniZakazFunkce();
  hostZobraz(Pre_Rec_VykazyJizd);
  hostFokus();
}

void THX_F_VYKAZYJIZD01::TiskVykazuJizd() {
  // An open change is saved before printing, since printing works from ids of stored logs. A log
  // without journeys stops here, before UlozeniVykazuJizd could ask about deleting it.
  if (ZmenaVykazuJizd_InProgress && (MD_JizdyVykaz.isEmpty() || !UlozeniVykazuJizd()))
    return;
  QList<TRec_VykazyJizd> vybrane = ParentObject_DataPrehledVykazuJizd ? ParentObject_DataPrehledVykazuJizd() : QList<TRec_VykazyJizd>{};
  QList<QUuid> id;
  for (const TRec_VykazyJizd &v : std::as_const(vybrane))
    id << v.id;
  if (!id.isEmpty()) {
    // A tiskVykazu callback, when set, replaces the standard print.
    if (tiskVykazu)
      tiskVykazu(id);
    else
      hx::tisk::TiskVykazuJizd(id);
  }
  // The host may have several logs selected; the last of them becomes the one shown, or an empty
  // record if there is none.
  hostZobraz(vybrane.isEmpty() ? TRec_VykazyJizd{} : vybrane.last());
  UmozniZakazFunkce();
}

// ---- the journeys

void THX_F_VYKAZYJIZD01::ObnovGrid() { zobrazJizdy(MD_JizdyVykaz, Akt_Jizda); }

// An index outside the list shows an empty journey, which is how NovaPolozka clears the boxes.
void THX_F_VYKAZYJIZD01::ZobrazPolozku() {
  zobrazJizdu(Akt_Jizda >= 0 && Akt_Jizda < MD_JizdyVykaz.size() ? MD_JizdyVykaz[Akt_Jizda] : TJizdaMD{});
}

// The boxes do not hold the journey's id, so a correction takes it over from the list. A new
// journey leaves here with a null id and gets its own in UlozeniPolozky.
TRec_VykazyJizdJizdy THX_F_VYKAZYJIZD01::NactiPolozku() const {
  TRec_VykazyJizdJizdy j = ctiJizdu();
  if (TypOperace == OperaceOprava && Akt_Jizda >= 0 && Akt_Jizda < MD_JizdyVykaz.size())
    j.id = MD_JizdyVykaz[Akt_Jizda].r.id;
  return j;
}

// The date is checked apart from the table below because it needs the range of days as well. The
// first failure moves the focus and ends the check.
bool THX_F_VYKAZYJIZD01::KontrolaPolozky(const TRec_VykazyJizdJizdy &j) {
  TDateTime min, max;
  // A new journey has no id yet; a random one stands in for it and matches no journey in the list.
  hx::ekonomika::RozsahDnuJizd(MD_JizdyVykaz, j.id.isNull() ? QUuid::createUuid() : j.id, min, max);
  if (!KontrolaDatumuJizdy(j, min, max)) {
    E_RDatPol->setFocus();
    return false;
  }
  const std::pair<bool (*)(const TRec_VykazyJizdJizdy &), QWidget *> kontroly[] = {
      {KontrolaCislaPojistenceJizdy, E_RCispojist}, {KontrolaCasuJizdy, E_RCasPol}, {KontrolaKoduPojistovnyJizdy, E_RKodPoj},
      {KontrolaOdkudUliceJizdy, E_ROdkudUlice},     {KontrolaOdkudObceJizdy, E_ROdkudObec}, {KontrolaOdkudPscJizdy, E_ROdkudPsc},
      {KontrolaCilUliceJizdy, E_RCilUlice},         {KontrolaCilObceJizdy, E_RCilObec},   {KontrolaCilPscJizdy, E_RCilPsc}};
  for (const auto &[kontrola, pole] : kontroly)
    if (!kontrola(j)) {
      // A hidden time edit cannot take the focus: the date edit takes it instead.
      (pole->isVisible() ? pole : static_cast<QWidget *>(E_RDatPol))->setFocus();
      return false;
    }
  return true;
}

// To be called after each change of the list. UsporadejJizdy may move rows, so the current journey
// is found again by its id; the period, the grid and the boxes follow from the result.
void THX_F_VYKAZYJIZD01::PoZmeneJizd(const QUuid &naId) {
  hx::ekonomika::UsporadejJizdy(MD_JizdyVykaz, adresaPraxe());
  // After a removal there is no id to look for and the row number is kept within the list: with
  // row 2 of three journeys removed, two remain and qMin(2, 1) selects row 1. An emptied list
  // gives -1.
  Akt_Jizda = naId.isNull() ? (MD_JizdyVykaz.isEmpty() ? -1 : qMin(Akt_Jizda, int(MD_JizdyVykaz.size()) - 1))
                            : hx::ekonomika::IndexJizdy(MD_JizdyVykaz, naId);
  NastavObdobiVykazu();
  ObnovGrid();
  ZobrazPolozku();
}

void THX_F_VYKAZYJIZD01::NastavObdobiVykazu() {
  TDateTime min, max;
  if (!MD_JizdyVykaz.isEmpty() && hx::ekonomika::RozsahDnuJizd(MD_JizdyVykaz, QUuid(), min, max)) {
    // The latest day decides: journeys from 30 April to 2 May put the log into May. Without
    // journeys the period stays as it was.
    Akt_Rec_VykazyJizd.rok = qint16(max.toDate().year());
    Akt_Rec_VykazyJizd.mesic = qint8(max.toDate().month());
  }
}

// Prepares the boxes for a new journey without touching the list; UlozeniPolozky adds it. AutRad
// is true when one entry follows another, and the focus then skips the date and goes to the
// insured number.
void THX_F_VYKAZYJIZD01::NovaPolozka(bool AutRad, bool VlozitPredPolozku) {
  if (!NovyVykazJizd_InProgress && !ZahajeniZmenyVykazu())
    return;
  AktRezim = RezimUpravaRadkyVykazuJizd;
  TypOperace = OperaceNovy;
  NastavAktRezim();
  UmozniZakazFunkce();
  TRec_VykazyJizdJizdy j{};
  const TAdresaPraxe praxe = adresaPraxe();
  j.odkudUlice = praxe.ulice;
  j.odkudObec = praxe.obec;
  j.odkudPsc = praxe.psc;
  // The new journey starts where p ended. If p is marked posledniJizda, the practice's address set
  // above stays as the start.
  const auto odkud = [&j, &praxe](const TRec_VykazyJizdJizdy &p) {
    if (p.posledniJizda)
      return;
    j.odkudUlice = p.cilUlice;
    j.odkudObec = p.cilObec;
    j.odkudPsc = p.cilPsc;
  };
  if (MD_JizdyVykaz.isEmpty() || Akt_Jizda < 0) {
    j.datCasPol = j.datCasPolDo = TDateTime::today();
  } else if (VlozitPredPolozku) {
    // The new journey takes the current one's day and times and lands immediately before it.
    const TRec_VykazyJizdJizdy &a = MD_JizdyVykaz[Akt_Jizda].r;
    j.datCasPol = a.datCasPol;
    j.datCasPolDo = a.datCasPolDo;
    if (Akt_Jizda > 0)
      odkud(MD_JizdyVykaz[Akt_Jizda - 1].r);
  } else {
    const TRec_VykazyJizdJizdy &a = MD_JizdyVykaz[Akt_Jizda].r;
    // Only the day is taken over here: behind a journey of 6 May, 09:30 to 10:00, both times start
    // at midnight, whereas insertion before it offers 09:30 and 10:00.
    j.datCasPol = j.datCasPolDo = a.datCasPol.datePart();
    odkud(a);
  }
  m_vlozitPred = VlozitPredPolozku;
  const int aktualni = Akt_Jizda;
  // Without a current row ZobrazPolozku clears the boxes. The row is put back at once, because
  // UlozeniPolozky places the new journey relative to it.
  Akt_Jizda = -1;
  ZobrazPolozku();
  Akt_Jizda = aktualni;
  E_RDatPol->setDatum(j.datCasPol.datePart());
  E_RCasPol->setTime(j.datCasPol.toTime());
  E_RCasPolDo->setTime(j.datCasPolDo.toTime());
  E_ROdkudUlice->setText(j.odkudUlice);
  E_ROdkudObec->setText(j.odkudObec);
  E_ROdkudPsc->setText(j.odkudPsc);
  (AutRad ? static_cast<QWidget *>(E_RCispojist) : E_RDatPol)->setFocus();
}

void THX_F_VYKAZYJIZD01::OpravaPolozky() {
  if (Akt_Jizda < 0 || !ZahajeniZmenyVykazu())
    return;
  AktRezim = RezimUpravaRadkyVykazuJizd;
  TypOperace = OperaceOprava;
  NastavAktRezim();
  UmozniZakazFunkce();
  E_RDatPol->setFocus();
}

// Replaces or adds the journey in memory; the database is written by UlozeniVykazuJizd. A journey
// that fails its checks leaves the boxes open for correction.
void THX_F_VYKAZYJIZD01::UlozeniPolozky() {
  TRec_VykazyJizdJizdy j = NactiPolozku();
  if (!KontrolaPolozky(j))
    return;
  TJizdaMD m;
  m.r = j;
  m.jsouVykony = hx::ekonomika::ExistujiVykony(ADO_Spojeni.db(), Akt_Rec_VykazyJizd, j);
  TRec_Kartoteka p{};
  try {
    // The name is for display alone, so a patient that is missing or cannot be read leaves it
    // empty and the journey is still accepted.
    if (j.pacId != 0 && NactiRec_Kartoteka_Id(j.pacId, p))
      m.pacient = SestavJmenoPacienta(p);
  } catch (const EHX_Databaze &) {
  }
  if (TypOperace == OperaceOprava && Akt_Jizda >= 0) {
    // m was built from the boxes, which do not supply these values; they must be carried over
    // before the old entry is overwritten, or the journey would lose its place and its tie to the
    // log.
    TJizdaMD &a = MD_JizdyVykaz[Akt_Jizda];
    m.novy = a.novy;
    m.pomPorPol = a.pomPorPol;
    m.r.porPol = a.r.porPol;
    m.r.vykazJizdId = a.r.vykazJizdId;
    a = m;
    PoZmeneJizd(m.r.id);
    AktRezim = RezimProhlizeniVykazuJizd;
    NastavAktRezim();
    G_JizdyVykaz->setFocus();
    UmozniZakazFunkce();
    return;
  }
  m.novy = true;
  m.r.id = QUuid::createUuid();
  // The key is worked out while the new journey is not yet in the list and Akt_Jizda still points
  // at the row it was entered from.
  m.pomPorPol = hx::ekonomika::KlicNoveJizdy(MD_JizdyVykaz, Akt_Jizda, m_vlozitPred);
  MD_JizdyVykaz << m;
  PoZmeneJizd(m.r.id);
  // Journeys are entered one after another until the user goes back.
  NovaPolozka(true, false);
}

void THX_F_VYKAZYJIZD01::ZpetPolozka() {
  SkryjSeznamPacientu();
  // "Zpět" leaves the journey; it ends a new log without journeys only when nothing was put into it, or the user
  // says so: "No" keeps the log with its accepted header, for journeys to come or a later "Zpět výkaz".
  if (NovyVykazJizd_InProgress && MD_JizdyVykaz.isEmpty() &&
      (novyBezPrace() || ano(this, QStringLiteral("Uzavření rozepsaného výkazu jízd"),
                             QStringLiteral("Opravdu si přejete uzavřít rozepsaný výkaz jízd bez uložení?")))) {
    ukonciZmenu();
    hostZobraz(Akt_Rec_VykazyJizd);
    hostFokus();
    return;
  }
  zpetZJizdy();
}

void THX_F_VYKAZYJIZD01::zpetZJizdy() {
  AktRezim = RezimProhlizeniVykazuJizd;
  NastavAktRezim();
  UmozniZakazFunkce();
  // Showing the current journey again discards what was typed, for a new journey as well as for a
  // correction.
  ZobrazPolozku();
  G_JizdyVykaz->setFocus();
}

void THX_F_VYKAZYJIZD01::ZruseniPolozky() {
  // The row is tested first, so that no lock is taken when there is nothing to remove. After a No,
  // a change opened here stays open.
  if (Akt_Jizda < 0 || (!NovyVykazJizd_InProgress && !ZahajeniZmenyVykazu()))
    return;
  if (ano(this, QStringLiteral("Zrušení položky"), QStringLiteral("Opravdu si přejete zrušit vybranou položku?"))) {
    MD_JizdyVykaz.removeAt(Akt_Jizda);
    PoZmeneJizd(QUuid());
  }
  G_JizdyVykaz->setFocus();
  NastavObdobiVykazu();
  AktRezim = RezimProhlizeniVykazuJizd;
  NastavAktRezim();
  UmozniZakazFunkce();
}

void THX_F_VYKAZYJIZD01::PosunPolozkyNahoru() {
  // The first journey has nowhere to go, and that is tested before a lock is asked for.
  if (Akt_Jizda <= 0 || (!NovyVykazJizd_InProgress && !ZahajeniZmenyVykazu()))
    return;
  MD_JizdyVykaz[Akt_Jizda].pomPorPol -= 11;
  PoZmeneJizd(MD_JizdyVykaz[Akt_Jizda].r.id);
  UmozniZakazFunkce();
}

void THX_F_VYKAZYJIZD01::PosunPolozkyDolu() {
  // The last row is refused for the same reason, again before any lock.
  if (Akt_Jizda < 0 || Akt_Jizda >= MD_JizdyVykaz.size() - 1 || (!NovyVykazJizd_InProgress && !ZahajeniZmenyVykazu()))
    return;
  MD_JizdyVykaz[Akt_Jizda].pomPorPol += 11;
  PoZmeneJizd(MD_JizdyVykaz[Akt_Jizda].r.id);
  UmozniZakazFunkce();
}

void THX_F_VYKAZYJIZD01::KartaPacientaJizdy() {
  // A journey whose pacId is 0 has no patient in the records and so no card to open.
  if (Akt_Jizda < 0 || MD_JizdyVykaz[Akt_Jizda].r.pacId == 0)
    return;
  if (const auto &karta = hx::session::vstupyOken().kartaPacienta)
    karta(MD_JizdyVykaz[Akt_Jizda].r.pacId);
}

// ---- the patient look-up

bool THX_F_VYKAZYJIZD01::NactiPacientaDleCislaPojistence() {
  const QString t = cisloPojistence();
  // Shorter input cannot be a whole number yet, so no query is made and the caller falls back to
  // the search.
  if (t.size() < 9)
    return false;
  try {
    hx::ekonomika::TPacientJizdy p;
    if (!hx::ekonomika::NactiPacientaJizdy(ADO_Spojeni.db(), t, E_RDatPol->Datum(), p)) {
      // An earlier patient must not stay attached to a number that was not found, so both the id
      // and the name are cleared.
      E_RPacient->setProperty("pacId", 0);
      E_RPacient->clear();
      return false;
    }
    E_RKodPoj->setText(p.kodPoj);
    E_RPacient->setProperty("pacId", p.pacId);
    E_RPacient->setText(SestavJmeno(p.titul, p.prijmeni, p.jmeno, p.titulZa));
    E_RCilUlice->setText(p.ulice);
    E_RCilObec->setText(p.obec);
    E_RCilPsc->setText(p.psc);
    // This test of HX_F_DM also protects NactiCasyZDekurzu, which uses it unchecked.
    if (HX_F_DM && HX_F_DM->Rec_Param_VykazyJizd.EditovatCasy)
      NactiCasyZDekurzu(p.pacId, E_RDatPol->Datum());
    return true;
  } catch (const EHX_Databaze &) {
    return false;
  }
}

void THX_F_VYKAZYJIZD01::NactiCasyZDekurzu(qint32 pacId, TDateTime d) {
  // The times are overwritten during editing alone and need a day to look up; if none are found,
  // the boxes keep theirs.
  if (AktRezim != RezimUpravaRadkyVykazuJizd || d.isNull())
    return;
  try {
    QTime od, do_;
    if (hx::ekonomika::NactiCasyDekurzu(ADO_Spojeni.db(), pacId, HX_F_DM->Rec_Akt_Pracoviste.kod, d, od, do_)) {
      E_RCasPol->setTime(od);
      E_RCasPolDo->setTime(do_);
    }
  } catch (const EHX_Databaze &) {
  }
}

void THX_F_VYKAZYJIZD01::HledejPacienty() {
  const QString t = cisloPojistence();
  M_Kartoteka->removeRows(0, M_Kartoteka->rowCount());
  // m_kartotekaRc runs parallel to the rows of M_Kartoteka, row i to entry i, so the two are
  // cleared and filled together.
  m_kartotekaRc.clear();
  if (t.isEmpty())
    return;
  // Set even if nothing is found: the panel opens anyway, and the back action has to know that it
  // must close it first.
  m_hledani = true;
  try {
    for (const hx::ekonomika::TNalezenyPacientJizdy &n : hx::ekonomika::HledejPacientyJizd(ADO_Spojeni.db(), t)) {
      QList<QStandardItem *> radek;
      for (const QString &s : {n.prijmeni, n.jmeno, n.rodCis, n.kodPoj, SestavAdresu(n.ulice, n.obec, n.psc)})
        radek << new QStandardItem(s);
      M_Kartoteka->appendRow(radek);
      m_kartotekaRc << n.rodCis;
    }
  } catch (const EHX_Databaze &) {
  }
  // The panel is placed by screen coordinates, right under the box's lower left corner.
  const QPoint p = E_RCispojist->mapToGlobal(QPoint(0, E_RCispojist->height()));
  P_Kartoteka->move(p);
  P_Kartoteka->show();
  UmozniZakazFunkce();
}

void THX_F_VYKAZYJIZD01::VyberPacientaZeSeznamu() {
  const QModelIndex i = G_Kartoteka->currentIndex();
  if (!i.isValid() || i.row() >= m_kartotekaRc.size())
    return;
  zobrazCisloPojistence(m_kartotekaRc[i.row()]);
  // The list is closed before the patient is loaded; that also stops a search still waiting from
  // an earlier edit.
  SkryjSeznamPacientu();
  NactiPacientaDleCislaPojistence();
  E_RCispojist->setFocus();
}

void THX_F_VYKAZYJIZD01::SkryjSeznamPacientu() {
  // Without this, a search still waiting would open the panel again after it has been closed.
  T_Hledani->stop();
  m_hledani = false;
  P_Kartoteka->hide();
  UmozniZakazFunkce();
}

// ---- entering the header's codes

bool THX_F_VYKAZYJIZD01::eventFilter(QObject *o, QEvent *e) {
  if (e->type() == QEvent::FocusIn) {
    const TRec_Param_Ucty u = HX_F_DM ? HX_F_DM->Rec_Param_Ucty : TRec_Param_Ucty{};
    if (o == E_ICPVykaz && E_ICPVykaz->text().size() == 8) {
      // Typing replaces the zeros of a facility number.
      const QString t = E_ICPVykaz->text();
      // "12000000" gets its last six digits selected and "12345000" its last three, so the user
      // types over the part still missing. The selection is queued because the filter runs before
      // the box handles the focus event itself, which could undo it.
      if (t.mid(2, 6) == QLatin1String("000000"))
        QTimer::singleShot(0, E_ICPVykaz, [this] { E_ICPVykaz->setSelection(2, 6); });
      else if (t.mid(5, 3) == QLatin1String("000"))
        QTimer::singleShot(0, E_ICPVykaz, [this] { E_ICPVykaz->setSelection(5, 3); });
    } else if ((o == E_OdbVykaz && (E_OdbVykaz->text().isEmpty() || u.OdbornostLekareNastavovatVzdy)) ||
               (o == E_StredVykaz && (E_StredVykaz->text().isEmpty() || u.StrediskoLekareNastavovatVzdy))) {
      // A read-only box is left alone, so stepping through a log that is merely shown does not
      // fill in the doctor's values.
      if (!static_cast<QLineEdit *>(o)->isReadOnly()) {
        NastavUdajeLekare();
        QTimer::singleShot(0, static_cast<QLineEdit *>(o), [o] { static_cast<QLineEdit *>(o)->selectAll(); });
      }
    }
  } else if (o == E_RCispojist && e->type() == QEvent::KeyPress && AktRezim == RezimUpravaRadkyVykazuJizd) {
    // Each key press starts afresh, so the flag cannot linger from a key that caused no edit.
    m_maskaPraveSejmuta = false;
    const QString znak = static_cast<QKeyEvent *>(e)->text();
    // A letter starts a search by name, which the insured number's mask would refuse; its dash typed is the mask's own.
    if (znak.size() == 1 && !znak.at(0).isDigit() && znak.at(0) != u'-' && JeZnakVyhledavani(znak.at(0)) &&
        hx::ui::MaskaPole(E_RCispojist)) {
      // The digits are read before the mask goes and written back without it; the letter is then
      // handled by the box as usual and lands in plain text.
      const QString dosud = hx::ui::HodnotaMasky(E_RCispojist);
      hx::ui::NastavMasku(E_RCispojist, {});
      E_RCispojist->setText(dosud);
      m_maskaPraveSejmuta = true;
    }
    const int k = static_cast<QKeyEvent *>(e)->key();
    if (!m_hledani || M_Kartoteka->rowCount() == 0)
      return QWidget::eventFilter(o, e);
    if (k == Qt::Key_Down || k == Qt::Key_Up) {
      // The arrows leave the box for the first patient found, and the event is consumed so that
      // the box does not act on it too.
      G_Kartoteka->setFocus();
      G_Kartoteka->setCurrentIndex(M_Kartoteka->index(0, 0));
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
}

// ---- modes and actions

void THX_F_VYKAZYJIZD01::NastavEditaciCasu() { nastavEditaciCasu(HX_F_DM && HX_F_DM->Rec_Param_VykazyJizd.EditovatCasy); }

// Sets the controls and tells the host, but does not enable or disable the actions; a caller that
// needs this follows with UmozniZakazFunkce.
void THX_F_VYKAZYJIZD01::NastavAktRezim() {
  nastavRezim(AktRezim);
  if (ParentObject_NastavAktRezim)
    ParentObject_NastavAktRezim();
}

void THX_F_VYKAZYJIZD01::UmozniZakazFunkce() {
  // Checked first because the patient test below reads the list at this index and relies on the
  // short-circuit for -1.
  const bool jizda = Akt_Jizda >= 0 && Akt_Jizda < MD_JizdyVykaz.size();
  // Passes a snapshot of the state to povolAkce, so this has to run after the mode, the row, the
  // list or the flags have changed. A log counts as present if it has an id or is a new one in
  // progress, and its panels are shown.
  povolAkce({AktRezim, TypOperace == OperaceNovy,
             !Akt_TypVykazJizd.isEmpty() && (!Akt_Rec_VykazyJizd.id.isNull() || NovyVykazJizd_InProgress),
             ZmenaVykazuJizd_InProgress, int(MD_JizdyVykaz.size()), Akt_Jizda, jizda && MD_JizdyVykaz[Akt_Jizda].r.pacId != 0,
             m_hledani});
  if (ParentObject_UmozniZakazFunkce)
    ParentObject_UmozniZakazFunkce();
}
