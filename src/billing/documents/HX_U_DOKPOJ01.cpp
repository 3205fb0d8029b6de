// The insurer document editor frame: panels, modes, header and line edits, the edit guard, creating (the patient's
// insurance, the number of the series, the header of the creation mode), saving, dropping and cancelling a document.
#include "billing/documents/HX_U_DOKPOJ01.h"

#include "billing/documents/HX_U_DESK142.h"
#include "billing/documents/mrizky_dokladu.h"
#include "billing/documents/oznaceni_radku.h"
#include "billing/documents/pacient_dokladu.h"
#include "billing/documents/pole_dokladu.h"
#include "billing/documents/texty_dokladu.h"
#include "billing/documents/zalozeni_dokladu.h"
#include "billing/documents/zruseni_dokladu.h"
#include "billing/documents/zahlavi_dokladu.h"
#include "billing/documents/HX_U_HISDOKPOJ01.h"
#include "billing/documents/HX_U_ZASTUPCIDOKPOJ01.h"

#include "desk/rozhrani_desky.h"

#include "core/data/HX_F_Ciselnik.h"
#include "core/session/HX_LOGAPP.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/zprava.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include <utility>

using namespace hx::doklady;

namespace {

// Goes to the first day of the next month and one day back, which handles leap years and the turn
// of the year. For 2024 and 2 it passes 2024-03-01 and gives 2024-02-29; for 2024 and 12 it passes
// 2025-01-01 and gives 2024-12-31.
TDateTime posledniDen(qint16 rok, qint8 mesic) {
  const QDate d = QDate(rok, mesic, 1).addMonths(1).addDays(-1);
  return TDateTime::fromDate(d.year(), d.month(), d.day());
}

} // namespace

// Creates no controls. The panels, grids, actions, tables and timers come with FrameCreate, so the
// host has to call that before it sets the function or activates the editor.
THX_F_DOKPOJ01::THX_F_DOKPOJ01(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("HX_FR_DOKPOJ01")); }

THX_F_DOKPOJ01::~THX_F_DOKPOJ01() = default;

QMessageBox::StandardButton THX_F_DOKPOJ01::zprava(const hx::ui::Zprava &z) { return hx::ui::zobrazZpravu(this, z); }

bool THX_F_DOKPOJ01::dotaz(const QString &titulek, const QString &text, bool vychoziNe) {
  return hx::ui::dotaz(this, titulek, text, vychoziNe);
}

// An empty name, or one without a control, leaves the focus where it is, so callers can pass the
// result of a lookup unchecked.
void THX_F_DOKPOJ01::fokus(const QString &nazev) {
  if (nazev.isEmpty())
    return;
  if (QWidget *c = findChild<QWidget *>(poleKontroly(nazev)))
    c->setFocus();
}

// Gives -1 without a grid and also without a current row, because an invalid QModelIndex reports
// row -1.
int THX_F_DOKPOJ01::radekMrizky(DruhRadku druh) const {
  const TVkDBGrid *g = gridDruhu(*this, druh);
  return g ? g->currentIndex().row() : -1;
}

void THX_F_DOKPOJ01::nastavRadekMrizky(DruhRadku druh, const QModelIndex &i) { gridDruhu(*this, druh)->setCurrentIndex(i); }

void THX_F_DOKPOJ01::fokusMrizky(DruhRadku druh) { gridDruhu(*this, druh)->setFocus(); }

void THX_F_DOKPOJ01::ukazStranku(DruhRadku druh) {
  PC_Radky->setCurrentWidget(druh == DruhRadku::Vykony ? TS_Vykony : druh == DruhRadku::Leciva ? TS_Leciva : TS_Pomucky);
}

// Compares the current page with the three known ones; Zadna is the answer when none of them is
// current.
ZalozkaRadku THX_F_DOKPOJ01::strankaRadku() const {
  const QWidget *w = PC_Radky->currentWidget();
  return w == TS_Vykony ? ZalozkaRadku::Vykony : w == TS_Leciva ? ZalozkaRadku::Leciva
                         : w == TS_Pomucky ? ZalozkaRadku::Pomucky : ZalozkaRadku::Zadna;
}

// The lambda carries its own copy of the header. Callers often pass m_stav.doklad.hlavicka, and a
// host that opens another document in its callback would overwrite it through a reference.
void THX_F_DOKPOJ01::zobrazDokladyHostitele(const TRec_PojDoklady &h) {
  if (ParentObject_ZobrazDoklady)
    zavolej([this, h] { ParentObject_ZobrazDoklady(h); });
}

// The order matters: the connections are set up before the row lock takes the update connection,
// the tables exist before SkryjPanelyTypu asks for them, and the panels before it hides them. The
// actions stay paused until AktivaceDOKPOJ.
void THX_F_DOKPOJ01::FrameCreate(QWidget *ParentForm) {
  m_parentForm = ParentForm;
  m_stav.funkcnost = FunkcnostNone;
  if (HX_F_DM) {
    HX_F_DM->NastavSpojeniForm(ADO_Spojeni, true);
    HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate, true);
  }
  // The lock sits on the update connection, the one that starting a change, saving, cancelling and
  // deleting use. Reading a document goes through ADO_Spojeni.
  Q_Doklady_Update = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
  m_tabulky = std::make_unique<TTabulkyEditoru>(this);
  // A single shot of one millisecond moves the host's callback out of the running method into the
  // event loop, so the host may close the editor without a method of it still being on the stack.
  const auto casovac = [this](QTimer *&t, const char *nazev, void (THX_F_DOKPOJ01::*obsluha)()) {
    t = new QTimer(this);
    t->setObjectName(QString::fromLatin1(nazev));
    t->setSingleShot(true);
    t->setInterval(1);
    connect(t, &QTimer::timeout, this, obsluha);
  };
  casovac(T_AfterZpetDoklad, "T_AfterZpetDoklad", &THX_F_DOKPOJ01::T_AfterZpetDokladTimer);
  casovac(T_AfterUlozeniDokladu, "T_AfterUlozeniDokladu", &THX_F_DOKPOJ01::T_AfterUlozeniDokladuTimer);
  vytvorPanely();
  // Nothing of a page not yet shown answers a key, a button or a menu.
  m_akce.pozastav();
  SkryjPanelyTypu();
}

// Releases the row lock first, then stops the timers so that no delayed callback fires. The
// layouts are stored while the grids still have their models, and the host's callbacks are dropped
// at the end.
void THX_F_DOKPOJ01::FrameDestroy() {
  if (Q_Doklady_Update)
    Q_Doklady_Update->uvolni();
  for (QTimer *t : {T_AfterZpetDoklad, T_AfterUlozeniDokladu})
    if (t)
      t->stop();
  ulozGridy();
  ulozDoplnky();
  ParentObject_NastavAktRezim = nullptr;
  ParentObject_UmozniZakazFunkce = nullptr;
  ParentObject_ZobrazDoklady = nullptr;
  ParentObject_ZpetDoklad = nullptr;
  ParentObject_UlozeniDokladu = nullptr;
  ParentObject_MaRadekPrehledu = nullptr;
}

// Builds from the outside in. The header panels come before the actions, because their buttons are
// found by name and tied to the actions. The line pages come after them, because panelRadku takes
// the save and back actions as arguments.
void THX_F_DOKPOJ01::vytvorPanely() {
  m_boxy.poOpusteniDiagnozy = [this](const QString &t) { VazbaDiaS(t); };
  auto *koren = new QVBoxLayout(this);
  koren->setContentsMargins(0, 0, 0, 0);
  m_splitter = new QSplitter(this);
  m_splitter->setObjectName(QStringLiteral("P_MainPanel"));
  m_splitter->setChildrenCollapsible(false);
  koren->addWidget(m_splitter);
  auto *dokPoj = new QWidget(m_splitter);
  dokPoj->setObjectName(QStringLiteral("P_MainDokPoj"));
  m_splitter->addWidget(dokPoj);
  auto *hlavni = new QVBoxLayout(dokPoj);
  hlavni->setContentsMargins(0, 0, 0, 0);
  auto *top = new QWidget(dokPoj);
  top->setObjectName(QStringLiteral("P_MainDokPojTop"));
  auto *topLayout = new QVBoxLayout(top);
  topLayout->setContentsMargins(0, 0, 0, 0);
  // The patient of a standalone document; on the desk the patient is the desk's.
  P_MainDokPojTop_Pacient = new QWidget(top);
  P_MainDokPojTop_Pacient->setObjectName(QStringLiteral("P_MainDokPojTop_Pacient"));
  auto *pacient = new QHBoxLayout(P_MainDokPojTop_Pacient);
  pacient->setContentsMargins(4, 2, 4, 2);
  pacient->addWidget(new QLabel(QStringLiteral("PACIENT:"), P_MainDokPojTop_Pacient));
  L_Pacient = new QLabel(P_MainDokPojTop_Pacient);
  L_Pacient->setObjectName(QStringLiteral("L_Pacient"));
  pacient->addWidget(L_Pacient, 1);
  P_MainDokPojTop_Pacient->setVisible(false);
  topLayout->addWidget(P_MainDokPojTop_Pacient);
  // The header panels of all the editor's types are created once and stacked here.
  // ZobrazPanelyTypu later shows the one whose name ends with the document's type.
  for (const QString &t : typyEditoru())
    topLayout->addWidget(m_boxy.panelZahlavi(t));
  hlavni->addWidget(top);

  // Each action is registered in m_akce, through which pausing, resuming and enabling go. An
  // action added past this helper would stay active on a page that is not shown.
  const auto akce = [this](QAction *&a, const char *nazev, const QString &text, const QKeySequence &klavesa,
                           std::function<void()> obsluha) {
    a = hx::ui::akceOkna(this, nazev, text, {}, klavesa);
    m_akce.pridej(a);
    connect(a, &QAction::triggered, this, [obsluha] { obsluha(); });
  };
  akce(Act_Pojistovna_OpravaZahlavi, "Act_Pojistovna_OpravaZahlavi", QStringLiteral("Úprava záhlaví"), QKeySequence(Qt::SHIFT | Qt::Key_F3),
       [this] { OpravaZahlavi(); });
  akce(Act_Pojistovna_UlozeniDok, "Act_Pojistovna_UlozeniDok", QStringLiteral("Uložení dokladu"), QKeySequence(Qt::Key_F2),
       [this] { UlozeniDokladu(); });
  akce(Act_Pojistovna_ZpetDok, "Act_Pojistovna_ZpetDok", QStringLiteral("Zpět doklad"), QKeySequence(Qt::CTRL | Qt::Key_Z),
       [this] { ZpetDoklad(); });
  akce(Act_Pojistovna_Nahrady, "Act_Pojistovna_Nahrady", QStringLiteral("Náhrady"), {}, [this] { NastavNahrady(); });
  akce(Act_Pojistovna_PreuctovaniDok, "Act_Pojistovna_PreuctovaniDok", QStringLiteral("Přeúčtování dokladu"), {},
       [this] { ZahajPreuctovaniDokladu(); });
  akce(Act_Pojistovna_PreuctovaniRad, "Act_Pojistovna_PreuctovaniRad", QStringLiteral("Přeúčtování řádků"), {},
       [this] { PreuctovaniRadku(); });
  akce(Act_Pojistovna_Prepnout_VykonyLeciva, "Act_Pojistovna_Prepnout_VykonyLeciva", QStringLiteral("Přepnout výkony/léčiva"),
       QKeySequence(Qt::Key_F7), [this] { PrepnutiVykonyLeciva(); });
  akce(Act_Pojistovna_UlozeniZahlavi, "Act_Pojistovna_UlozeniZahlavi", QStringLiteral("Uložení"), {}, [this] { UlozeniZahlavi(); });
  akce(Act_Pojistovna_ZpetZahlavi, "Act_Pojistovna_ZpetZahlavi", QStringLiteral("Zpět"), {}, [this] { ZpetZahlavi(); });
  // The header panels' buttons run these two actions and are on exactly when they are: outside the header edit
  // a button that did nothing and said nothing would invite typing that is then lost.
  for (const QString &t : typyEditoru())
    for (const auto &[nazev, a] : {std::pair{QStringLiteral("B_UlozZahlavi"), Act_Pojistovna_UlozeniZahlavi},
                                   std::pair{QStringLiteral("B_ZpetZahlavi"), Act_Pojistovna_ZpetZahlavi}})
      if (auto *tlacitko = findChild<QPushButton *>(nazev + t)) {
        // The click goes through the action's trigger, which does nothing while the action is
        // disabled.
        connect(tlacitko, &QPushButton::clicked, a, &QAction::trigger);
        // The first state has to be copied by hand, since the changed signal reports later changes
        // alone.
        tlacitko->setEnabled(a->isEnabled());
        connect(a, &QAction::changed, tlacitko, [tlacitko, a] { tlacitko->setEnabled(a->isEnabled()); });
      }
  akce(Act_Pojistovna_NovyRadekV, "Act_Pojistovna_NovyRadekV", QStringLiteral("Nový"), QKeySequence(Qt::Key_F4),
       [this] {
         // A document with an aid table works on aid lines. The same key and button thus serve
         // both kinds, and F5 below decides in the same way.
         if (m_stav.doklad.pomucky)
           NovaPomucka(true);
         else
           NovyVykon(true, TRec_PojVykony{});
       });
  akce(Act_Pojistovna_OpravaRadkuV, "Act_Pojistovna_OpravaRadkuV", QStringLiteral("Oprava"), QKeySequence(Qt::Key_F3),
       [this] { OpravaVykonu(); });
  akce(Act_Pojistovna_ZruseniRadkuV, "Act_Pojistovna_ZruseniRadkuV", QStringLiteral("Zruš"), QKeySequence(Qt::Key_F5),
       [this] {
         if (m_stav.doklad.pomucky)
           ZruseniPomucky();
         else
           ZruseniVykonu();
       });
  akce(Act_Pojistovna_UlozeniRadkuV, "Act_Pojistovna_UlozeniRadkuV", QStringLiteral("Uložení"), {}, [this] { UlozeniVykonu(false); });
  // Esc is also the key of the drug page's back action. Qt runs neither of two enabled actions
  // that share a key in one window, so the two must not be enabled at the same time.
  akce(Act_Pojistovna_ZpetRadekV, "Act_Pojistovna_ZpetRadekV", QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape),
       [this] { ZpetVykon(); });
  akce(Act_Pojistovna_NovyRadekL, "Act_Pojistovna_NovyRadekL", QStringLiteral("Nový"), {}, [this] { NoveLecivo(); });
  akce(Act_Pojistovna_UlozeniRadkuL, "Act_Pojistovna_UlozeniRadkuL", QStringLiteral("Uložení"), {}, [this] { UlozeniLeciva(false); });
  akce(Act_Pojistovna_ZpetRadekL, "Act_Pojistovna_ZpetRadekL", QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape),
       [this] { ZpetLecivo(); });
  akce(Act_Pojistovna_OpravaRadkuL, "Act_Pojistovna_OpravaRadkuL", QStringLiteral("Oprava"), {}, [this] { OpravaLeciva(); });
  akce(Act_Pojistovna_ZruseniRadkuL, "Act_Pojistovna_ZruseniRadkuL", QStringLiteral("Zruš"), {}, [this] { ZruseniLeciva(); });

  PC_Radky = new QTabWidget(dokPoj);
  PC_Radky->setObjectName(QStringLiteral("PC_Radky"));
  PC_Radky->setVisible(false);
  // Builds one page: the line panels of the given types above the grid they share. The references
  // write the new page and grid into the members, so both are set when the call returns.
  const auto zalozka = [this](QWidget *&ts, const char *nazev, const QString &titulek, TVkDBGrid *&grid, const char *gridNazev,
                              const QStringList &typy) {
    ts = new QWidget(PC_Radky);
    ts->setObjectName(QString::fromLatin1(nazev));
    auto *l = new QVBoxLayout(ts);
    // The aid lines are driven through the procedure page's actions, as its tool bar and menu are.
    for (const QString &t : typy)
      l->addWidget(jeDokladLeciv(t) ? m_boxy.panelRadku(t, ts, Act_Pojistovna_UlozeniRadkuL, Act_Pojistovna_ZpetRadekL)
                                    : m_boxy.panelRadku(t, ts, Act_Pojistovna_UlozeniRadkuV, Act_Pojistovna_ZpetRadekV));
    grid = new TVkDBGrid(ts);
    grid->setObjectName(QString::fromLatin1(gridNazev));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every move or resize of a column stores the grid's layout of the shown type.
    const auto uloz = [this, grid] {
      // obnovaMrizek is on while ZobrazPanelyTypu restores a layout; storing then would save a
      // half-restored one. A grid without a model has no layout of a type to store.
      if (!m_stav.obnovaMrizek && grid->model())
        UlozNastaveniGridu(m_parentForm, grid);
    };
    connect(grid->horizontalHeader(), &QHeaderView::sectionMoved, this, uloz);
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, uloz);
    l->addWidget(grid, 1);
    PC_Radky->addTab(ts, titulek);
  };
  zalozka(TS_Vykony, "TS_Vykony", QStringLiteral("&Výkony"), G_Vykony, "G_Vykony", {"01", "01s", "05", "06", "34", "36", "80"});
  zalozka(TS_Leciva, "TS_Leciva", QStringLiteral("&Léčiva"), G_Leciva, "G_Leciva", {"03", "03s"});
  zalozka(TS_Pomucky, "TS_Pomucky", QStringLiteral("Pomůcky"), G_Pomucky, "G_Pomucky", {"12", "14"});
  // Connected once all three pages exist: adding the first tab already emits currentChanged, and
  // the availability of the actions reads state that is still being built at that point.
  connect(PC_Radky, &QTabWidget::currentChanged, this, [this] {
    // Arriving on a page while browsing puts the focus into its grid.
    if (m_stav.rezim == RezimProhlizeniDokladu && PC_Radky->currentWidget())
      if (auto *g = PC_Radky->currentWidget()->findChild<TVkDBGrid *>())
        g->setFocus();
    NastavDostupnostFunkci();
  });
  hlavni->addWidget(PC_Radky, 1);
  vytvorAkceOznaceni();
  pripojUdalostiPoli();
  m_splitter->addWidget(vytvorDoplnky(m_splitter));
  // With factors 1 and 0, extra width of the window goes to the document and the side panel keeps
  // its own.
  m_splitter->setStretchFactor(0, 1);
  m_splitter->setStretchFactor(1, 0);
  m_splitter->setSizes({4000, m_doplnky.sirkaDoplnku()});
  vytvorNabidky();
}

// Document of the patient card: the patient strip is hidden, and NastavOvladaniRezimu does nothing
// until a patient is open.
void THX_F_DOKPOJ01::SetFunkcnostKarta() {
  m_stav.funkcnost = FunkcnostKartaPacienta;
  P_MainDokPojTop_Pacient->setVisible(false);
}
// Standalone document: the patient strip is visible, and finished saving or going back is reported
// to the host through the two timers.
void THX_F_DOKPOJ01::SetFunkcnostSamostatnyDoklad() {
  m_stav.funkcnost = FunkcnostSamostatnyDoklad;
  P_MainDokPojTop_Pacient->setVisible(true);
}

// Shows the panels whose names end with the type, the drug panel by the typLeciv of that type,
// then binds the type's tables to the grids. For "01" these are P_Zahlavi01 and P_VykonyPolozka01.
// It replaces the table pointers in m_stav.doklad, so callers holding a loaded document assign it
// again afterwards.
void THX_F_DOKPOJ01::ZobrazPanelyTypu(const QString &typdok) {
  // Hiding also empties the old type's tables. A caller that has already loaded lines must
  // therefore have hidden the old type before the loading; m_stav.typ is then empty and this step
  // is passed over.
  if (!m_stav.typ.isEmpty() && !m_stav.priznaky.preuctovaniRadku && m_stav.typ != typdok)
    SkryjPanelyTypu();
  for (auto it = m_boxy.panely().cbegin(); it != m_boxy.panely().cend(); ++it) {
    const QString &n = it.key();
    const bool vykony = n == QStringLiteral("P_VykonyPolozka") + typdok;
    const QString lec = typDokladu(typdok) ? typDokladu(typdok)->typLeciv : QString();
    it.value()->setVisible(n == QStringLiteral("P_Zahlavi") + typdok || vykony ||
                           (!lec.isEmpty() && n == QStringLiteral("P_LecivaPolozka") + lec) ||
                           n == QStringLiteral("P_PomuckyPolozka") + typdok);
  }
  // A trial document that receives the tables the new type would use. Comparing them with the
  // grids' models shows whether anything has to be bound again, before m_stav.doklad is touched.
  TDokladEditoru tabulky;
  m_tabulky->priradTypu(tabulky, typdok);
  // The next document of the same type keeps the tables, and so the grids their models and layouts: storing and
  // restoring the layouts again would only set every column, font and colour to what it is, and the row moves are
  // followed already.
  const bool stejneMrizky = m_stav.typ == typdok && G_Vykony->model() == tabulky.vykony &&
                            G_Leciva->model() == tabulky.leciva && G_Pomucky->model() == tabulky.pomucky;
  // The layout belongs to the type still bound, so it is stored before setModel replaces the
  // columns.
  if (!stejneMrizky)
    ulozGridy();
  m_tabulky->priradTypu(m_stav.doklad, typdok);
  if (!stejneMrizky) {
    // Restoring a layout moves and resizes columns: nothing is stored meanwhile.
    m_stav.obnovaMrizek = true;
    G_Vykony->setModel(m_stav.doklad.vykony);
    G_Leciva->setModel(m_stav.doklad.leciva);
    G_Pomucky->setModel(m_stav.doklad.pomucky);
    nastavGridyTypu();
    m_stav.obnovaMrizek = false;
    // setModel gives a view a new selection model, so connections to the row moves of the old one
    // no longer report anything and have to be made again.
    pripojPosunMrizek();
  }
  PC_Radky->setVisible(true);
  // The tab widget lays its bar out anew at every setting, also of the visibility a tab has.
  for (const auto &[stranka, videt] : {std::pair{TS_Vykony, m_stav.doklad.vykony != nullptr},
                                       std::pair{TS_Leciva, m_stav.doklad.leciva != nullptr},
                                       std::pair{TS_Pomucky, m_stav.doklad.pomucky != nullptr}})
    if (const int i = PC_Radky->indexOf(stranka); PC_Radky->isTabVisible(i) != videt)
      PC_Radky->setTabVisible(i, videt);
  // Each opened document starts on its main page, aids when it has an aid table and procedures
  // otherwise, whatever page was used last.
  PC_Radky->setCurrentWidget(m_stav.doklad.pomucky ? TS_Pomucky : TS_Vykony);
  // Written last, because the hiding and the comparison of the grids above need the type shown so
  // far.
  m_stav.typ = typdok;
}

// Returns the editor to the state without a document: panels hidden, the type's tables emptied,
// grids unbound, type cleared. The tables are shared with the loaded document, so its lines are
// gone after this call, while the header in m_stav.doklad is left to the caller.
void THX_F_DOKPOJ01::SkryjPanelyTypu() {
  for (QWidget *p : m_boxy.panely())
    p->setVisible(false);
  // The tables are found by the type and not through m_stav.doklad, because several callers have
  // already reset the document when they get here.
  TDokladEditoru zobrazeny;
  if (m_tabulky)
    m_tabulky->priradTypu(zobrazeny, m_stav.typ);
  for (TPametovaTabulka *t : {zobrazeny.vykony, zobrazeny.leciva, zobrazeny.pomucky})
    if (t)
      t->vyprazdni();
  if (G_Vykony) {
    // Stores the columns while the models are still there; the three calls below remove them.
    ulozGridy();
    G_Vykony->setModel(nullptr);
    G_Leciva->setModel(nullptr);
    G_Pomucky->setModel(nullptr);
  }
  if (PC_Radky)
    PC_Radky->setVisible(false);
  // Cleared after the tables were looked up by it. An empty type is also the sign for other
  // methods that no document is shown.
  m_stav.typ.clear();
}

// Derives from the mode which fields accept typing, which grids and pages can be used, and informs
// the host at the end. Call it after m_stav.rezim or the type changes. On the patient card without
// an open patient it returns at once, and the host is not told either.
void THX_F_DOKPOJ01::NastavOvladaniRezimu() {
  if (m_stav.funkcnost == FunkcnostKartaPacienta && !PacientOtevren)
    return;
  const ParametryRezimu p = parametryRezimu(m_stav);
  // Stays empty while browsing, and every field is then read-only.
  QSet<QString> editovatelne;
  if (m_stav.rezim == RezimUpravaZahlaviDokladu)
    editovatelne = editovatelnaPoleZahlavi(m_stav.typ, m_stav.funkcnost, p);
  else if (m_stav.rezim == RezimUpravaRadkyVykonu)
    editovatelne = editovatelnaPoleRadku(m_stav.typ, m_stav.funkcnost, p);
  else if (m_stav.rezim == RezimUpravaRadkyLeciva && typDokladu(m_stav.typ))
    editovatelne = editovatelnaPoleRadku(typDokladu(m_stav.typ)->typLeciv, m_stav.funkcnost, p);
  else if (m_stav.rezim == RezimUpravaRadkyPomucky)
    editovatelne = editovatelnaPoleRadku(m_stav.typ, m_stav.funkcnost, p);
  m_boxy.nastavUpravitelne(editovatelne);
  // A trip's departure, arrival and diagnosis belong to the releases before its addresses: from then on they
  // stay in the line but out of sight.
  m_boxy.ukazPole({QStringLiteral("E_ROdjezd36"), QStringLiteral("E_RPrijezd36"), QStringLiteral("E_RDia36")},
                  p.datoveRozhrani < DatoveRozhrani_DR62_012010);
  // Relies on the order of the mode values: the line modes start with RezimUpravaRadkyVykonu, and
  // browsing and the header edit lie below it. A new mode has to keep that order; UlozeniDokladu
  // compares in the same way.
  const bool radek = m_stav.rezim >= RezimUpravaRadkyVykonu;
  if (QWidget *top = findChild<QWidget *>(QStringLiteral("P_MainDokPojTop")))
    top->setEnabled(!radek);
  // The grid whose line is being edited is locked, since a move to another row would change the
  // line under the typed values. During the header edit all three grids are locked.
  G_Vykony->setEnabled(m_stav.rezim != RezimUpravaRadkyVykonu && m_stav.rezim != RezimUpravaZahlaviDokladu);
  G_Leciva->setEnabled(m_stav.rezim != RezimUpravaRadkyLeciva && m_stav.rezim != RezimUpravaZahlaviDokladu);
  G_Pomucky->setEnabled(m_stav.rezim != RezimUpravaRadkyPomucky && m_stav.rezim != RezimUpravaZahlaviDokladu);
  for (int i = 0; i < PC_Radky->count(); ++i) {
    QWidget *w = PC_Radky->widget(i);
    // During a line edit just the page of that line stays reachable. In the other modes radek is
    // false and all tabs are enabled.
    const bool drzena = (m_stav.rezim == RezimUpravaRadkyVykonu && w == TS_Vykony) ||
                        (m_stav.rezim == RezimUpravaRadkyLeciva && w == TS_Leciva) ||
                        (m_stav.rezim == RezimUpravaRadkyPomucky && w == TS_Pomucky);
    PC_Radky->setTabEnabled(i, !radek || drzena);
  }
  zavolej(ParentObject_NastavAktRezim);
}

// Changes the mode alone. The row lock and the change flag stay as they are, unlike in
// ukonciZmenu.
void THX_F_DOKPOJ01::prejdiDoProhlizeni() {
  m_stav.rezim = RezimProhlizeniDokladu;
  NastavOvladaniRezimu();
  NastavDostupnostFunkci();
}

// Collects the editor's state into one record, lets dostupnostAkci decide, and passes the answer
// to the actions. Nothing calls it by itself when a line is added, marked or removed, so whoever
// changes the lines, mode or document has to call it.
void THX_F_DOKPOJ01::NastavDostupnostFunkci() {
  StavEditoru s;
  s.typdok = m_stav.typ;
  s.rezim = m_stav.rezim;
  // Before the host has chosen a function, the actions are judged as on the patient card.
  s.funkcnost = m_stav.funkcnost == FunkcnostNone ? FunkcnostKartaPacienta : m_stav.funkcnost;
  s.typOperace = m_stav.typOperace;
  s.pacientOtevren = PacientOtevren;
  s.zmena = m_stav.zmena;
  s.novy = m_stav.priznaky.novy;
  // Without a type there is no row. Otherwise the host's answer counts, and with no such callback
  // a stored document, one whose header has an id, counts as the row.
  s.radekPrehledu = m_stav.typ.isEmpty() ? false
                                         : (ParentObject_MaRadekPrehledu ? ParentObject_MaRadekPrehledu()
                                                                         : !m_stav.doklad.hlavicka.id.isNull());
  // Billed means a batch number on a valid document. With davka 15 the result is true; the same
  // document marked neplatny gives false, and so does davka 0.
  s.vyuctovan = m_stav.doklad.hlavicka.davka != 0 && !m_stav.doklad.hlavicka.neplatny;
  s.maVykony = m_stav.doklad.vykony && !m_stav.doklad.vykony->prazdna();
  s.maLeciva = m_stav.doklad.leciva && !m_stav.doklad.leciva->prazdna();
  s.maPomucky = m_stav.doklad.pomucky && !m_stav.doklad.pomucky->prazdna();
  // One marked line in any of the three tables is enough. The loop condition also tests t, so a
  // table the type does not have is passed over.
  for (TPametovaTabulka *t : {m_stav.doklad.vykony, m_stav.doklad.leciva, m_stav.doklad.pomucky})
    for (int i = 0; t && i < t->pocet(); ++i)
      s.oznacenRadek = s.oznacenRadek || t->radek(i).value(QStringLiteral("ozn")).toBool();
  // isVisible is false as long as any parent widget is hidden, even for a document that is already
  // loaded. A known type therefore counts as well.
  s.zalozka = PC_Radky->isVisible() || !m_stav.typ.isEmpty() ? strankaRadku() : ZalozkaRadku::Zadna;
  m_stav.dostupnost = dostupnostAkci(s);
  const DostupnostAkci &a = m_stav.dostupnost;
  m_akce.povol(Act_Pojistovna_OpravaZahlavi, a.opravaZahlavi);
  m_akce.povol(Act_Pojistovna_UlozeniZahlavi, a.ulozeniZahlavi);
  m_akce.povol(Act_Pojistovna_ZpetZahlavi, a.zpetZahlavi);
  m_akce.povol(Act_Pojistovna_UlozeniDok, a.ulozeniDokladu);
  m_akce.povol(Act_Pojistovna_ZpetDok, a.zpetDokladu);
  m_akce.povol(Act_Pojistovna_PreuctovaniDok, a.preuctovaniDokladu);
  m_akce.povol(Act_Pojistovna_PreuctovaniRad, a.preuctovaniRadku);
  for (QAction *o : m_oznaceni.akce())
    m_akce.povol(o, a.oznaceni);
  m_akce.povol(Act_Pojistovna_OpravaRadkuL, a.leciva.oprava);
  m_akce.povol(Act_Pojistovna_ZruseniRadkuL, a.leciva.zruseni);
  // The aid documents drive their aid lines through the same actions.
  const AkceRadku &v = m_stav.doklad.pomucky ? a.pomucky : a.vykony;
  m_akce.povol(Act_Pojistovna_NovyRadekV, v.novy);
  m_akce.povol(Act_Pojistovna_OpravaRadkuV, v.oprava);
  m_akce.povol(Act_Pojistovna_ZruseniRadkuV, v.zruseni);
  m_akce.povol(Act_Pojistovna_UlozeniRadkuV, v.ulozeni);
  m_akce.povol(Act_Pojistovna_ZpetRadekV, v.zpet);
  m_akce.povol(Act_Pojistovna_NovyRadekL, a.leciva.novy);
  m_akce.povol(Act_Pojistovna_UlozeniRadkuL, a.leciva.ulozeni);
  m_akce.povol(Act_Pojistovna_ZpetRadekL, a.leciva.zpet);
  m_akce.povol(Act_Pojistovna_Prepnout_VykonyLeciva, a.prepnout);
  // Decided here and not in dostupnostAkci: it needs the header edit and a type whose
  // nahradyDokladu is set.
  m_akce.povol(Act_Pojistovna_Nahrady,
               m_stav.rezim == RezimUpravaZahlaviDokladu && typDokladu(m_stav.typ) && typDokladu(m_stav.typ)->nahradyDokladu);
  zavolej(ParentObject_UmozniZakazFunkce);
}

// A document being changed survives leaving the editor and coming back: its mode and values are
// kept and the host's list is not refreshed. Without a change the host shows the document's row
// and the editor goes to browsing.
void THX_F_DOKPOJ01::AktivaceDOKPOJ() {
  // The overview settings are the only action the refresh leaves alone; the rest follow the document and the mode.
  m_akce.obnov({Act_Pojistovna_NastaveniPrehledu});
  if (!m_stav.zmena) {
    zobrazDokladyHostitele(m_stav.doklad.hlavicka);
    m_stav.rezim = RezimProhlizeniDokladu;
  }
  HX_FR_HISDOKPOJ01->AktivaceDOKPOJ();
  HX_FR_ZASTUPCIDOKPOJ01->AktivaceDOKPOJ();
  NastavOvladaniRezimu();
  NastavDostupnostFunkci();
}

// Pauses the actions and both side frames but leaves the change and the row lock in place, so
// AktivaceDOKPOJ can continue the work. The result is true in every case.
bool THX_F_DOKPOJ01::DeaktivaceDOKPOJ() {
  m_akce.pozastav();
  HX_FR_HISDOKPOJ01->DeaktivaceDOKPOJ();
  HX_FR_ZASTUPCIDOKPOJ01->DeaktivaceDOKPOJ();
  return true;
}

void THX_F_DOKPOJ01::zobrazZahlavi() {
  for (const auto &[nazev, text] : textyZahlavi(m_stav.doklad, m_stav.typ))
    nastav(nazev, text);
}

void THX_F_DOKPOJ01::prectiZahlavi() {
  // The full qualification is needed: inside the class the plain name finds this method and not
  // the function of the namespace.
  hx::doklady::prectiZahlavi(m_stav.doklad, m_stav.typ, [this](const QString &nazev) { return hodnota(nazev); });
}

// Without a current row the boxes get the table's blank record, which clears the values of the
// line shown before. Without a table the record has no fields at all.
void THX_F_DOKPOJ01::zobrazRadek(TVkDBGrid *grid, TPametovaTabulka *tab, const QString &typ) {
  const int i = grid && tab ? grid->currentIndex().row() : -1;
  zobrazHodnoty(i >= 0 && i < tab->pocet() ? tab->radek(i) : (tab ? tab->prazdnyRadek() : QSqlRecord()), typ);
}

void THX_F_DOKPOJ01::zobrazRadekDruhu(DruhRadku druh, const QString &typ) {
  zobrazRadek(gridDruhu(*this, druh), tabulkaDruhu(m_stav.doklad, druh), typ);
}

void THX_F_DOKPOJ01::zobrazHodnoty(const QSqlRecord &r, const QString &typ) {
  for (const auto &[nazev, text] : textyRadku(r, typ))
    nastav(nazev, text);
}

// The record comes in by value and goes back with the typed values, so the table keeps its line
// until the caller writes the result into it.
QSqlRecord THX_F_DOKPOJ01::prectiRadek(TPametovaTabulka *, const QString &typ, QSqlRecord r) const {
  return hx::doklady::prectiRadek(std::move(r), typ, [this](const QString &nazev) { return hodnota(nazev); });
}

// Ends the change without touching the document itself: it releases the lock, clears the flags and
// returns to browsing. The flags are cleared before the two calls at the end, which read them. A
// caller that needs priznaky has to read it beforehand.
void THX_F_DOKPOJ01::ukonciZmenu() {
  if (Q_Doklady_Update)
    Q_Doklady_Update->uvolni();
  m_stav.zmena = false;
  m_stav.priznaky = {};
  m_stav.rezim = RezimProhlizeniDokladu;
  m_stav.radek = -1;
  NastavOvladaniRezimu();
  NastavDostupnostFunkci();
}

// Entry to each edit of a stored document. A change already in progress gives true at once, so it
// can be called again. Otherwise the row has to be locked and the state allow it; a refusal is
// explained to the user here, and the caller just gives up.
bool THX_F_DOKPOJ01::zahajZmenu() {
  if (m_stav.zmena)
    return true;
  const TRec_PojDoklady &h = m_stav.doklad.hlavicka;
  StavZmeny stav = StavZmeny::Povolena;
  try {
    stav = ZahajZmenuDokladu(ADO_SpojeniUpdate.db(), h, *Q_Doklady_Update);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Změna dokladu"), e.zprava()});
    return false;
  }
  if (stav != StavZmeny::Povolena) {
    const auto [titulek, text] = textStavuZmeny(stav);
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek, text});
    return false;
  }
  // Remembers the header as stored; ZpetDoklad opens this document again when the change is
  // dropped. It is taken after the lock was obtained, so a refused change leaves the previous
  // value.
  m_stav.Pre_Rec_PojDoklady = h;
  m_stav.zmena = true;
  return true;
}

// Runs from right to lock, question, cancelling and release. The lock is taken before the
// question, so the document is held while the user decides, and ukonciZmenu releases it after Yes,
// No or an error alike.
bool THX_F_DOKPOJ01::ZruseniDokladu() {
  if (m_stav.zmena || m_stav.doklad.hlavicka.id.isNull())
    return false;
  // The overview checks the delete right of the documents; cancelling from the editor needs it as well.
  if (!HX_F_DMOPR || !HX_F_DM || !HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, QStringLiteral("DOK")).z) {
    if (HX_F_DMOPR)
      HX_F_DMOPR->ZobrazChybuOpravneni(QStringLiteral("Zrušení dokladu pro pojišťovnu"));
    return false;
  }
  if (!zahajZmenu())
    return false;
  // A copy, because the header in m_stav is emptied after a successful cancelling and the host
  // still has to be told which document it was.
  const TRec_PojDoklady h = m_stav.doklad.hlavicka;
  bool zruseno = false;
  if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Zrušení dokladu pro pojišťovnu"),
                           QStringLiteral("Opravdu si přejete zrušit vybraný doklad?"), QMessageBox::Yes | QMessageBox::No,
                           QMessageBox::No}) == QMessageBox::Yes) {
    try {
      hx::doklady::ZruseniDokladu(ADO_SpojeniUpdate.db(), h, *Q_Doklady_Update);
      zruseno = true;
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Zrušení dokladu"), textChybyZruseni(e.zprava())});
    }
  }
  // After No or a database error the document stays on the screen as it was.
  if (zruseno) {
    m_stav.doklad.hlavicka = {};
    SkryjPanelyTypu();
  }
  ukonciZmenu();
  zobrazDokladyHostitele(h);
  return zruseno;
}

// Loads the document and shows it for browsing. A document being changed is not replaced. False
// also comes for a failed read or a document not found; the editor is then empty, and the
// standalone window takes it as the reason to close.
bool THX_F_DOKPOJ01::DetailDoklad(const TRec_PojDoklady &Rec_PojDoklady) {
  if (m_stav.zmena)
    return false;
  // Has to come before the loading. The tables are shared, and hiding the old type later, from
  // ZobrazPanelyTypu, would empty lines just read.
  if (m_stav.typ != Rec_PojDoklady.typdok)
    SkryjPanelyTypu();
  TDokladEditoru d;
  bool nalezen = false;
  try {
    // A row is loaded through the main document of its group. With dokl 121 and ldoklpo 120 it
    // reads 120; with ldoklpo 0 it reads the row's own dokl. m_dokladPredem is what
    // PredctiAktDoklad may have requested ahead.
    nalezen = NactiDoklad(ADO_Spojeni.db(), Rec_PojDoklady.rok,
                          Rec_PojDoklady.ldoklpo ? Rec_PojDoklady.ldoklpo : Rec_PojDoklady.dokl, *m_tabulky, d, false,
                          &m_dokladPredem);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Načtení dokladu"), e.zprava()});
  }
  if (!nalezen) {
    m_stav.doklad = {};
    SkryjPanelyTypu();
    NastavDostupnostFunkci();
    return false;
  }
  m_stav.doklad = d;
  ZobrazPanelyTypu(d.hlavicka.typdok);
  m_stav.doklad = d; // the panels bound the same tables
  zobrazZahlavi();
  // The row can be set once the grid has its model, as an index is valid for its own model alone.
  // An empty table gets no current row.
  if (m_stav.doklad.vykony && !m_stav.doklad.vykony->prazdna())
    G_Vykony->setCurrentIndex(m_stav.doklad.vykony->index(0, 0));
  if (m_stav.doklad.pomucky && !m_stav.doklad.pomucky->prazdna())
    G_Pomucky->setCurrentIndex(m_stav.doklad.pomucky->index(0, 0));
  // Fills the line boxes of the first page from its current row, or blanks them when there is
  // none. An aid document shows its aid line.
  zobrazRadek(m_stav.doklad.pomucky ? G_Pomucky : G_Vykony, m_stav.doklad.pomucky ? m_stav.doklad.pomucky : m_stav.doklad.vykony,
              m_stav.typ);
  prejdiDoProhlizeni();
  return true;
}

// Requests the document ahead through m_dokladPredem, the same object DetailDoklad hands to the
// loading. Nothing shown in the editor changes here.
void THX_F_DOKPOJ01::PredctiAktDoklad(const TRec_PojDoklady &r) {
  // As `NactiAktDoklad` decides: a change in progress reads nothing, nor another row of the chain shown.
  const qint32 ldoklpo = r.ldoklpo ? r.ldoklpo : r.dokl;
  const TRec_PojDoklady &h = m_stav.doklad.hlavicka;
  if (m_stav.zmena || !m_tabulky || (!m_stav.typ.isEmpty() && !h.id.isNull() && h.rok == r.rok && h.dokl == ldoklpo))
    return;
  // A drug document's row says nothing of its main document's type.
  m_dokladPredem.odesli(ADO_Spojeni.db(), r.rok, ldoklpo, r.dokl == ldoklpo ? &r : nullptr, *m_tabulky);
}

// A new document for the open patient, with the header prepared from the card, today's date and
// the workplace's defaults. Unknown types are refused, and so are drug types, whose documents hang
// on a procedure document.
void THX_F_DOKPOJ01::NovyDoklad(const QString &typdok) {
  if (m_stav.zmena || !typDokladu(typdok) || jeDokladLeciv(typdok))
    return;
  // Kept before the document is cleared. ZalozDoklad finds the type already set by
  // ZobrazPanelyTypu and does not store it again, so going back reopens the document shown before.
  m_stav.Pre_Rec_PojDoklady = m_stav.doklad.hlavicka;
  m_stav.doklad = {};
  ZobrazPanelyTypu(typdok);
  TRec_PojDoklady &h = m_stav.doklad.hlavicka;
  h.typdok = typdok;
  h.pacId = m_stav.Akt_Rec_Kartoteka.id;
  h.kodpoj = m_stav.Akt_Rec_Kartoteka.kodPoj;
  h.cispojist = QString(m_stav.Akt_Rec_Kartoteka.rodCis).remove(QLatin1Char('/'));
  const QDate dnes = QDate::currentDate();
  h.rok = qint16(dnes.year());
  h.mesic = qint8(dnes.month());
  h.charDok = QStringLiteral("1");
  if (HX_F_DM) {
    h.pracoviste = HX_F_DM->Rec_Akt_Pracoviste.kod;
    h.icp = HX_F_DM->Rec_Param_DokPoj.ICP;
    h.stred = HX_F_DM->Rec_Param_DokPoj.Stredisko;
    h.psymbol = HX_F_DM->Rec_Param_DokPoj.PSymbol;
    h.ordinace = HX_F_DM->Rec_Param_DokPoj.Ordinace;
  }
  ZalozDoklad(0, h);
}

// Returns true with a non-empty trimmed diagnosis. Outside the patient card, or when the desk has
// none, Dia is left as it was; a diagnosis of blanks sets it to empty and returns false.
bool THX_F_DOKPOJ01::NactiDiagnozuDekursu(QString &Dia) {
  if (m_stav.funkcnost != FunkcnostKartaPacienta)
    return false;
  hx::desk::TRozhraniDesky *deska = hx::desk::RozhraniDesky(m_parentForm);
  QString dia;
  if (!deska || !deska->NactiDiaDekursu(TDateTime::today(), dia))
    return false;
  Dia = dia.trimmed();
  return !Dia.isEmpty();
}

// Collects what the new header is made from and puts the result into novy, leaving m_stav
// unchanged, so a failure keeps the document on the screen. Each failure shows its message here;
// false tells ZalozDoklad just to return to browsing.
bool THX_F_DOKPOJ01::pripravZalozeni(qint32 funkce, const TRec_PojDoklady &zadany, TDokladEditoru &novy) {
  KontextZalozeni k;
  k.funkcnost = m_stav.funkcnost;
  k.pacId = m_stav.Akt_Rec_Kartoteka.id;
  k.evidence = m_stav.Akt_Rec_KartotekaEvidence;
  const QDate dnes = QDate::currentDate();
  k.dnes = TDateTime::fromDate(dnes.year(), dnes.month(), dnes.day());
  k.rok = qint16(dnes.year());
  k.mesic = qint8(dnes.month());
  if (HX_F_DM) {
    k.pracoviste = HX_F_DM->Rec_Akt_Pracoviste.kod;
    // The processing period goes before today's date; a year of 0 means none is set. With the
    // period 2024 and 3, a document created in April belongs to March, and den becomes 2024-03-31.
    if (HX_F_DM->Rec_Akt_Obdobi.rok != 0) {
      k.rok = HX_F_DM->Rec_Akt_Obdobi.rok;
      k.mesic = HX_F_DM->Rec_Akt_Obdobi.mesic;
    }
    k.vychozi = HX_F_DM->Rec_Param_DokPoj;
  }
  k.datoveRozhrani = parametryRezimu(m_stav).datoveRozhrani;
  const TDateTime den = posledniDen(k.rok, k.mesic);
  // The type finally used depends on the patient's evidence as well and can differ from the
  // requested one. From here on typ counts, not zadany.typdok.
  const QString typ = typZalozeni(zadany.typdok, m_stav.Akt_Rec_KartotekaEvidence);
  if (typ == QLatin1String("01") || typ == QLatin1String("01s") || typ == QLatin1String("06"))
    NactiDiagnozuDekursu(k.diagnozaDne);
  qint32 dokl = 0;
  try {
    const QSqlDatabase db = ADO_Spojeni.db();
    // The insurance is checked before a number is assigned, so a patient without it takes none
    // from the series. A standalone document starts without a patient, and the check is left out.
    if (m_stav.funkcnost == FunkcnostKartaPacienta) {
      TRec_KartotekaPojisteni p{};
      if (!PojisteniPacienta(db, k.pacId, den, p)) {
        hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Pojištění pacienta"),
                                    QStringLiteral("Pacient nemá nastavené pojištění pro dané období!")});
        return false;
      }
      k.pojisteni = p;
    }
    if (!PridelCisloDokladu(db, k.rok, radaDokladu(), dokl)) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Přidělení čísla dokladu"), textCiselneRady()});
      // Without a number the standalone window has nothing to edit, so its host is asked to go
      // back. On the patient card the editor just stays as it is.
      if (m_stav.funkcnost == FunkcnostSamostatnyDoklad && ParentObject_ZpetDoklad)
        zavolej(ParentObject_ZpetDoklad);
      return false;
    }
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Založení dokladu"), e.zprava()});
    return false;
  }
  // The lookups use the last day of the period's month, captured by value, and not today. An entry
  // that is not found comes back as an empty optional, and the header's creation decides what
  // follows.
  k.lekar = [den](const QString &icl) -> std::optional<TRec_CisLek> {
    TRec_CisLek l{};
    l.kod_icl = icl;
    l.datz = den;
    return NactiRec_CisLek(l) ? std::optional(l) : std::nullopt;
  };
  k.zadatel = [den](const QString &icl) -> std::optional<TRec_CisZad> {
    TRec_CisZad z{};
    z.kod_icl = icl;
    z.datz = den;
    return NactiRec_CisZad(z) ? std::optional(z) : std::nullopt;
  };
  k.stredisko = [den](const QString &kod) {
    TRec_CisVar v{};
    v.kod = kod;
    v.datz = den;
    // An empty code is not looked up and counts as unknown.
    return !kod.isEmpty() && NactiRec_CisVar(v);
  };
  k.kodDopPojistovny = [](const QString &kodpoj) {
    TRec_CisPoj p{};
    p.kodpoj = kodpoj;
    return NactiRec_CisPoj(p) ? p.vychoziKodDop : QString();
  };
  TDokladEditoru dany;
  dany.hlavicka = zadany;
  TDokladEditoru zdroj;
  // The document on the screen serves as a source just when it has the type being created.
  // Otherwise the source stays empty.
  if (m_stav.doklad.hlavicka.typdok == typ)
    zdroj = m_stav.doklad;
  try {
    // funkce is a set of bits and several modes can be combined, so each is tested by a mask. A
    // further document needs the extension of the previous one read into dany first.
    if (funkce & hx::desk::ZalozDokladDalsiDoklad)
      NactiRozsireniPredchoziho(ADO_Spojeni.db(), typ, dany);
    novy = ZalozHlavicku(typ, funkce, zdroj, dany, k, dokl);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Založení dokladu"), e.zprava()});
    return false;
  }
  return true;
}

// Starts a new document: the header is prepared, panels and tables of its type are readied without
// lines, and the editor opens in the header edit. Nothing is stored until UlozeniDokladu. During
// another change the call is ignored, which the standalone window recognises by asking
// ZmenaDokladu_InProgress for the result.
void THX_F_DOKPOJ01::ZalozDoklad(qint32 funkce, const TRec_PojDoklady &Rec_PojDoklady) {
  if (m_stav.zmena)
    return;
  TDokladEditoru novy;
  if (!pripravZalozeni(funkce, Rec_PojDoklady, novy)) {
    m_stav.rezim = RezimProhlizeniDokladu;
    NastavOvladaniRezimu();
    NastavDostupnostFunkci();
    return;
  }
  const TRec_PojDoklady h = novy.hlavicka;
  // Compared with the type from the prepared header, which pripravZalozeni may have changed from
  // the requested one.
  if (m_stav.typ != h.typdok) {
    m_stav.Pre_Rec_PojDoklady = m_stav.doklad.hlavicka;
    m_stav.doklad = {};
    ZobrazPanelyTypu(h.typdok);
  }
  // The parts of the header are taken over one by one; the table pointers come from priradTypu
  // below.
  m_stav.doklad.hlavicka = h;
  m_stav.doklad.hlavicka12 = novy.hlavicka12;
  m_stav.doklad.hlavicka14 = novy.hlavicka14;
  m_stav.doklad.hlavicka34 = novy.hlavicka34;
  m_stav.doklad.hlavicka36 = novy.hlavicka36;
  m_stav.doklad.ostatniDiagnozy = novy.ostatniDiagnozy;
  m_stav.doklad.nahrady = novy.nahrady;
  m_tabulky->priradTypu(m_stav.doklad, h.typdok);
  // The tables are shared by documents of the type and may still hold the lines of the one shown
  // before.
  for (TPametovaTabulka *t : {m_stav.doklad.vykony, m_stav.doklad.leciva, m_stav.doklad.pomucky})
    if (t)
      t->vyprazdni();
  // The line boxes show the new document's lines, none yet: no line of the document shown before stays in them.
  for (const DruhRadku druh : {DruhRadku::Vykony, DruhRadku::Leciva, DruhRadku::Pomucky})
    if (tabulkaDruhu(m_stav.doklad, druh))
      zobrazRadekDruhu(druh, druh == DruhRadku::Leciva ? typDokladu(h.typdok)->typLeciv : h.typdok);
  // No row lock is taken, as the new document has no stored row yet. The flag alone keeps other
  // documents from being opened over it.
  m_stav.zmena = true;
  m_stav.priznaky = {};
  m_stav.priznaky.novy = true;
  m_stav.typOperace = OperaceNovy;
  m_stav.rezim = RezimUpravaZahlaviDokladu;
  zobrazZahlavi();
  NastavOvladaniRezimu();
  NastavDostupnostFunkci();
  // An automatic copy does not stop in the header: it is saved at once and the focus is left
  // alone.
  if (funkce & hx::desk::ZalozDokladAutomatickaKopieDokladu) {
    UlozeniZahlavi();
    return;
  }
  // Comes last, because the search for the first field passes over read-only ones, and that state
  // has just been set by NastavOvladaniRezimu.
  fokus(poleFokusuZalozeni(h.typdok, m_stav.funkcnost == FunkcnostSamostatnyDoklad, h, parametryRezimu(m_stav).datoveRozhrani,
                           HX_F_DM && HX_F_DM->Rec_Param_DokPoj.VzdyZastavitNaICP,
                           [this](const QString &n) { return pole(n) && !pole(n)->isReadOnly(); }));
}

// Closes the open line or header, checks that the document has lines, stores it and tells the
// host. False means the change is still open and the user can correct it and save again. True can
// also mean that an empty document was dropped or deleted.
bool THX_F_DOKPOJ01::UlozeniDokladu() {
  if (!m_stav.zmena)
    return false;
  // The line being typed is kept: it is saved into its table before the document.
  // A new line that was only started, with nothing typed into it, is left; a typed one is kept.
  if (m_stav.rezim >= RezimUpravaRadkyVykonu && m_stav.typOperace == OperaceNovy && radekNezmenen()) {
    if (m_stav.rezim == RezimUpravaRadkyVykonu)
      ZpetVykon();
    else if (m_stav.rezim == RezimUpravaRadkyLeciva)
      ZpetLecivo();
    else
      ZpetPomucka();
    // Leaving the started line may have ended the whole change. There is nothing left to store
    // then, and that counts as success.
    if (!m_stav.zmena)
      return true;
  }
  if (m_stav.rezim == RezimUpravaRadkyVykonu)
    UlozeniVykonu(true);
  else if (m_stav.rezim == RezimUpravaRadkyPomucky)
    UlozeniPomucky(true);
  else if (m_stav.rezim == RezimUpravaRadkyLeciva)
    UlozeniLeciva(true);
  else if (m_stav.rezim == RezimUpravaZahlaviDokladu)
    UlozeniZahlavi();
  // The saves above are judged by the mode they leave: anything but browsing means the line or
  // header was refused and is still being edited, so the document is not stored either.
  if (m_stav.rezim != RezimProhlizeniDokladu) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Uložení dokladu"),
                                QStringLiteral("Rozepsaný řádek dokladu nelze uložit, doklad nebyl uložen!")});
    return false;
  }
  const bool vykony = m_stav.doklad.vykony && !m_stav.doklad.vykony->prazdna();
  const bool leciva = m_stav.doklad.leciva && !m_stav.doklad.leciva->prazdna();
  const bool pomucky = m_stav.doklad.pomucky && !m_stav.doklad.pomucky->prazdna();
  // Covers a document whose procedure table is empty or missing while drug lines exist. The drug
  // lines are kept and the user has to add a procedure.
  if (!vykony && leciva) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Prázdný doklad výkonů"),
                                QStringLiteral("Chybí výkony!\n\nDoklad léčiv musí vždy navazovat na doklad výkonů!")});
    return false;
  }
  // No lines at all. A new document is dropped without a question because nothing of it is stored;
  // a stored one is deleted after the user agrees, and No returns to the open change.
  if (!vykony && !pomucky) {
    if (m_stav.priznaky.novy) {
      m_stav.doklad = {};
      SkryjPanelyTypu();
      ukonciZmenu();
      return true;
    }
    if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Prázdný doklad"),
                                    QStringLiteral("Doklad neobsahuje žádné výkony, léčiva.\n\nPřejete si jej smazat?"),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
      return false;
    try {
      SmazDoklad(ADO_SpojeniUpdate.db(), m_stav.doklad.hlavicka, Q_Doklady_Update.get());
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Uložení dokladu"), e.zprava()});
      return false;
    }
    opustDoklad();
    return true;
  }
  // The series goes along because saving can fail on assigning a number, which is reported
  // separately just below. After either kind of error the lock, flags and typed values remain for
  // another attempt.
  const VysledekUlozeni v =
      UlozDoklad(ADO_SpojeniUpdate.db(), m_stav.doklad, m_stav.priznaky, radaDokladu(), Q_Doklady_Update.get());
  if (v.chyba == ChybaUlozeni::CiselnaRada) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Přidělení čísla dokladu"), textCiselneRady()});
    return false;
  }
  if (!v.ok()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Uložení dokladu"),
                                QStringLiteral("Při pokusu o uložení dokladu došlo k chybě!\n") + v.zprava +
                                    QStringLiteral("\n\nDoklad nebyl uložen!")});
    return false;
  }
  ukonciZmenu();
  // The header is shown again because m_stav.doklad went through the saving, and the fields should
  // match what the document now holds.
  zobrazZahlavi();
  const TRec_PojDoklady h = m_stav.doklad.hlavicka;
  if (m_stav.funkcnost == FunkcnostSamostatnyDoklad) {
    // The patient found by the insured number is queued for the insurer's insured-person check.
    try {
      NastavKontroluPojisteni(ADO_SpojeniUpdate.db(), h.pacId);
    } catch (const EHX_Databaze &) {
      // The queue is a convenience; the stored document stands.
    }
    // The standalone host closes its window on this report. The timer lets this method return
    // first; the desk's host is instead given the row to show right away.
    T_AfterUlozeniDokladu->start();
  } else {
    zobrazDokladyHostitele(h);
  }
  if (m_stav.funkcnost == FunkcnostKartaPacienta && ParentObject_PrehledDokladu)
    ParentObject_PrehledDokladu->setFocus();
  return true;
}

// Drops the change and opens the document shown before it. True means that nothing unsaved is
// left, also when there was no change; false means the user chose to go on editing.
bool THX_F_DOKPOJ01::ZpetDoklad() {
  if (!m_stav.zmena)
    return true;
  const bool bezRadku = (!m_stav.doklad.vykony || m_stav.doklad.vykony->prazdna()) &&
                        (!m_stav.doklad.leciva || m_stav.doklad.leciva->prazdna()) &&
                        (!m_stav.doklad.pomucky || m_stav.doklad.pomucky->prazdna());
  // A new document without a line is dropped without asking. The test has to stand before
  // ukonciZmenu, which clears priznaky.
  if (!(m_stav.priznaky.novy && bezRadku) &&
      hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Uzavření rozepsaného dokladu pacienta"),
                                  QStringLiteral("Opravdu si přejete uzavřít rozepsaný doklad bez uložení?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
    return false;
  ukonciZmenu();
  const TRec_PojDoklady pred = m_stav.Pre_Rec_PojDoklady;
  m_stav.doklad = {};
  SkryjPanelyTypu();
  // Read again from the database, so no dropped value stays on the screen. DetailDoklad refuses to
  // load during a change, which is why the change was ended above.
  if (!pred.id.isNull())
    DetailDoklad(pred);
  NastavDostupnostFunkci();
  zobrazDokladyHostitele(pred);
  if (ParentObject_PrehledDokladu)
    ParentObject_PrehledDokladu->setFocus();
  if (m_stav.funkcnost == FunkcnostSamostatnyDoklad)
    T_AfterZpetDoklad->start();
  return true;
}

// The host may close or rebuild the editor in its callback: the callback is called from a copy, and nothing of
// the editor is touched after it.
void THX_F_DOKPOJ01::T_AfterZpetDokladTimer() {
  T_AfterZpetDoklad->stop();
  zavolej(std::function<void()>(ParentObject_ZpetDoklad));
}

void THX_F_DOKPOJ01::T_AfterUlozeniDokladuTimer() {
  T_AfterUlozeniDokladu->stop();
  if (!ParentObject_UlozeniDokladu)
    return;
  // Callback and header are captured as copies, so both outlive the editor if the host deletes it
  // in the callback.
  zavolej([f = ParentObject_UlozeniDokladu, h = m_stav.doklad.hlavicka] { f(h); });
}

// Drops the document without a question, without returning to the previous one and without telling
// the host.
void THX_F_DOKPOJ01::UzavreniDokladu() {
  ukonciZmenu();
  m_stav.doklad = {};
  SkryjPanelyTypu();
  NastavDostupnostFunkci();
}

// Asks before unsaved work is lost; the standalone window lets itself close on true. Without a
// change it gives true at once, and the default button is No, so a stray Enter keeps the document.
bool THX_F_DOKPOJ01::UzavreniRozepsanehoDokladu() {
  if (!m_stav.zmena)
    return true;
  if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Uzavření rozepsaného dokladu pacienta"),
                                  QStringLiteral("Opravdu si přejete uzavřít rozepsaný doklad bez uložení?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
    return false;
  UzavreniDokladu();
  return true;
}

// The choice belongs to a change of the document, so one is started first if none is in progress.
// On refusal the controls are set again and the list stays as it was.
void THX_F_DOKPOJ01::NastavNahrady() {
  if (!zahajZmenu()) {
    NastavOvladaniRezimu();
    NastavDostupnostFunkci();
    return;
  }
  // The shell's codebook service may be missing or return none; the dialog then opens with empty
  // lists.
  const THX_F_Ciselnik *c =
      hx::ui::sluzbyShellu().ciselnik ? hx::ui::sluzbyShellu().ciselnik(QStringLiteral("CisAktNahrady")) : nullptr;
  THX_F_DESK142 okno(c ? c->Kody : QStringList(), c ? c->Hodnoty : QStringList(), this);
  // The dialog works on a copy, and the document's list is replaced after confirmation. The field
  // then shows the codes joined by commas.
  QStringList nahrady = m_stav.doklad.nahrady;
  if (okno.NastavNahrady(5, nahrady)) {
    m_stav.doklad.nahrady = nahrady;
    nastav(QStringLiteral("E_Nahrady") + m_stav.typ, nahrady.join(QLatin1Char(',')));
  }
  NastavOvladaniRezimu();
  NastavDostupnostFunkci();
}

// Shows the rights error itself, with the host window's title in front, so callers can return
// without a message of their own.
bool THX_F_DOKPOJ01::smiPreuctovat() {
  if (!HX_F_DMOPR || !HX_F_DM || HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, QStringLiteral("DOK_Preuctovani")).a)
    return true;
  const QString okno = m_parentForm ? m_parentForm->windowTitle() : QString();
  HX_F_DMOPR->ZobrazChybuOpravneni(okno + QStringLiteral(" - přeúčtování dokladu"));
  return false;
}

// Prepares a corrective copy of a stored document and opens it as an unsaved change. The stored
// document must have an id. On success the user can still adjust the copy, and UlozeniDokladu
// stores it with the flags prepared here.
bool THX_F_DOKPOJ01::PreuctovaniDoklad(const TRec_PojDoklady &Rec_PojDoklady) {
  if (m_stav.zmena || Rec_PojDoklady.id.isNull() || !smiPreuctovat())
    return false;
  // As in DetailDoklad, the old type is hidden before the copy is loaded, since hiding later would
  // empty its lines.
  if (m_stav.typ != Rec_PojDoklady.typdok)
    SkryjPanelyTypu();
  TDokladEditoru kopie;
  PriznakyUlozeni p;
  ChybaPreuctovani c = ChybaPreuctovani::Zadna;
  try {
    c = PripravPreuctovaniDokladu(ADO_Spojeni.db(), Rec_PojDoklady, *m_tabulky, radaDokladu(), kopie, p);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Přeúčtování individuálního dokladu"), e.zprava()});
    return false;
  }
  if (c != ChybaPreuctovani::Zadna) {
    const auto [titulek, text] = textPreuctovani(c);
    hx::ui::zobrazZpravu(this, {c == ChybaPreuctovani::BezPojisteni || c == ChybaPreuctovani::CiselnaRada ? QMessageBox::Critical
                                                                                                          : QMessageBox::Warning,
                                titulek, text});
    DetailDoklad(Rec_PojDoklady); // the copy's loading took the shown document's tables
    // Without a number the standalone window has nothing to re-bill and is asked to go back. For
    // the other reasons the original stays on the screen for reading.
    if (c == ChybaPreuctovani::CiselnaRada && m_stav.funkcnost == FunkcnostSamostatnyDoklad)
      zavolej(ParentObject_ZpetDoklad);
    return false;
  }
  // Going back then opens the original document, not the copy.
  m_stav.Pre_Rec_PojDoklady = Rec_PojDoklady;
  m_stav.doklad = kopie;
  ZobrazPanelyTypu(kopie.hlavicka.typdok);
  // ZobrazPanelyTypu has set the table pointers in m_stav.doklad by type; the prepared copy is
  // assigned again so that the document is the one prepared.
  m_stav.doklad = kopie;
  m_stav.priznaky = p;
  m_stav.zmena = true;
  m_stav.typOperace = OperaceNovy;
  // The copy has its header and lines already, so the editor starts in browsing with the change
  // open, not in the header edit as for a new document.
  m_stav.rezim = RezimProhlizeniDokladu;
  zobrazZahlavi();
  NastavOvladaniRezimu();
  NastavDostupnostFunkci();
  return true;
}

// Re-bills lines of the document on the screen. Unlike PreuctovaniDoklad it works directly in
// m_stav.doklad, so no panels are switched.
bool THX_F_DOKPOJ01::PreuctovaniRadku() {
  if (m_stav.zmena || m_stav.doklad.hlavicka.id.isNull() || !smiPreuctovat())
    return false;
  PriznakyUlozeni p;
  ChybaPreuctovani c = ChybaPreuctovani::Zadna;
  // Copied before the preparation, which may rewrite the header in place. The copy serves both to
  // reload after a refusal and to go back later.
  const TRec_PojDoklady pred = m_stav.doklad.hlavicka;
  try {
    c = PripravPreuctovaniRadku(ADO_Spojeni.db(), m_stav.doklad, radaDokladu(), p);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Přeúčtování individuálního dokladu"), e.zprava()});
    return false;
  }
  if (c != ChybaPreuctovani::Zadna) {
    const auto [titulek, text] = textPreuctovani(c);
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek, text});
    // The preparation may have changed the shown document before it refused, so the stored state
    // is read again.
    DetailDoklad(pred);
    return false;
  }
  m_stav.Pre_Rec_PojDoklady = pred;
  // The prepared flags replace the old ones as a whole; UlozeniDokladu hands them to the saving,
  // and ukonciZmenu clears them.
  m_stav.priznaky = p;
  m_stav.zmena = true;
  m_stav.typOperace = OperaceNovy;
  m_stav.rezim = RezimProhlizeniDokladu;
  zobrazZahlavi();
  NastavOvladaniRezimu();
  NastavDostupnostFunkci();
  return true;
}
