// The desk's laboratory page.
#include "comm/lab/HX_U_DESK19.h"

#include "codebooks/browse/obrazky.h"
#include "comm/lab/HX_U_DESK191.h"
#include "comm/lab/HX_U_KONZVYS01.h"
#include "comm/lab/HX_U_LABVYS01.h"
#include "comm/lab/HX_U_LABI01.h"
#include "comm/lab/HX_U_LABZ01.h"
#include "comm/lab/HX_U_LABZAD01.h"
#include "comm/lab/vysledky_laboratore.h"
#include "core/data/parametry_formularu.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/zprava.h"

#include <QtCore/QAbstractTableModel>
#include <QtGui/QAction>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

namespace hx::lab {

/// The merged results overview: "Datum, čas", "Popis", "IČP žad.", "IČP zprac.".
class TModelPrehleduVysledku : public QAbstractTableModel {
public:
  using QAbstractTableModel::QAbstractTableModel;
  QList<TRec_VysledkyPrehledu> radky;
  // Set together with the rows by nastav, so the date format in data always matches the list being
  // shown.
  bool jenDatum = false;

  // Takes the list by value and moves it in. The swap stands between beginResetModel and
  // endResetModel because the number of rows can change at will; without the pair the grid would
  // keep indexes into the old list.
  void nastav(QList<TRec_VysledkyPrehledu> r, bool datum) {
    beginResetModel();
    radky = std::move(r);
    jenDatum = datum;
    endResetModel();
  }
  // A valid parent means a cell, and cells of a flat table have no children, hence 0.
  int rowCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : int(radky.size()); }
  int columnCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : 4; }
  QVariant headerData(int s, Qt::Orientation o, int role) const override {
    static const char *const popisky[] = {"Datum, čas", "Popis", "IČP žad.", "IČP zprac."};
    if (o == Qt::Horizontal && role == Qt::DisplayRole && s >= 0 && s < 4)
      return QString::fromUtf8(popisky[s]);
    return {};
  }
  // Only display text is served, so editing, tooltip and check roles get an empty value. The row
  // is not checked against the list here; it relies on indexes made after the last nastav.
  QVariant data(const QModelIndex &i, int role) const override {
    if (!i.isValid() || role != Qt::DisplayRole)
      return {};
    const TRec_VysledkyPrehledu &r = radky.at(i.row());
    switch (i.column()) {
    case 0:
      return hx::lab::TextDataOdberu(r.datVysledku, r.datVysledkuFormat,
                                     jenDatum ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("dd.MM.yyyy HH:mm"));
    case 1: return r.popisVysledku;
    case 2: return r.icpZad;
    // Column 3 lands here, the last one that columnCount allows.
    default: return r.icpZprac;
    }
  }
};

/// The requests overview: "Nepl.", "Odes.", "Datum, čas", "Dia.", "Statim", "IČP", "Odb.", "Střed.".
class TModelPrehleduZadanek : public QAbstractTableModel {
public:
  using QAbstractTableModel::QAbstractTableModel;
  QList<TRadekZadanky> radky;

  // Same reset bracket as in the results model: whoever holds a row index or a reference to a row
  // must fetch it anew afterwards.
  void nastav(QList<TRadekZadanky> r) {
    beginResetModel();
    radky = std::move(r);
    endResetModel();
  }
  int rowCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : int(radky.size()); }
  int columnCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : 8; }
  QVariant headerData(int s, Qt::Orientation o, int role) const override {
    static const char *const popisky[] = {"Nepl.", "Odes.", "Datum, čas", "Dia.", "Statim", "IČP", "Odb.", "Střed."};
    if (o == Qt::Horizontal && role == Qt::DisplayRole && s >= 0 && s < 8)
      return QString::fromUtf8(popisky[s]);
    return {};
  }
  QVariant data(const QModelIndex &i, int role) const override {
    if (!i.isValid())
      return {};
    const TRadekZadanky &r = radky.at(i.row());
    const TRec_ElZadanky &z = r.zadanka;
    // Columns 0, 1 and 4 carry yes/no values and answer only to the check role. The other columns
    // return an empty value, which tells the view to draw no check box there.
    if (role == Qt::CheckStateRole) {
      switch (i.column()) {
      case 0: return z.neplatna ? Qt::Checked : Qt::Unchecked;
      case 1: return r.odeslan ? Qt::Checked : Qt::Unchecked;
      case 4: return z.statim ? Qt::Checked : Qt::Unchecked;
      default: return {};
      }
    }
    if (role != Qt::DisplayRole)
      return {};
    // The three check columns fall to the default and stay without text, so a mark never has a
    // word beside it.
    switch (i.column()) {
    case 2: return z.datCas.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    case 3: return z.diag;
    case 5: return z.icp;
    case 6: return z.odb;
    case 7: return z.stred;
    default: return {};
    }
  }
};

// Stores a function under the page's class name. No page is built here; each call of the stored
// function makes a new one for the owner it is given.
void RegistrujStranuLaboratore() {
  hx::desk::tovarnyStran().insert(QStringLiteral("THX_F_DESK19"), [](QWidget *vlastnik) { return new THX_F_DESK19(vlastnik); });
}

} // namespace hx::lab

namespace {

// Common setup of both overviews: whole-row, single, read-only selection, which is what lets the
// page treat the grid's current row as the chosen record. The model must be given here, because
// the constructor connects to the selection model that setModel creates.
TVkDBGrid *mrizka(QWidget *rodic, const char *nazev, QAbstractItemModel *model) {
  auto *g = new TVkDBGrid(rodic);
  g->setObjectName(QLatin1String(nazev));
  g->setModel(model);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->horizontalHeader()->setStretchLastSection(true);
  g->verticalHeader()->hide();
  return g;
}

} // namespace

// Builds the actions, both overviews and the empty panels on the right. The three detail frames
// are not made until FrameCreate, so everything that touches them has to cope with null pointers
// before that.
THX_F_DESK19::THX_F_DESK19(QWidget *parent) : TStranaDesky(parent) {
  setObjectName(QStringLiteral("HX_FR_DESK19"));
  NastavTitulek(QStringLiteral("Laboratorní vyšetření"));
  const auto akce = [this](const char *nazev, const QString &text, const QString &tip = {}) {
    auto *a = new QAction(text, this);
    a->setObjectName(QLatin1String(nazev));
    if (!tip.isEmpty())
      a->setToolTip(tip);
    // Limits a shortcut such as F4 to the time when the focus is on this page or inside it, so
    // that it does not fire from elsewhere in the window.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // A shortcut with a widget context works only for an action added to a widget. It also puts
    // the action into actions(), which AktivaceVysledky walks through.
    addAction(a);
    return a;
  };
  Act_Vysledky_Nacteni = akce("Act_Vysledky_Nacteni", QStringLiteral("Načtení výsledků"));
  Act_Vysledky_Aktualizovat = akce("Act_Vysledky_Aktualizovat", QStringLiteral("Aktualizovat"), QStringLiteral("Aktualizovat přehled"));
  Act_Vysledky_Filtr = akce("Act_Vysledky_Filtr", QStringLiteral("Nastavení výběru"));
  Act_Vysledky_Nastaveni = akce("Act_Vysledky_Nastaveni", QStringLiteral("Nastavení přehledu"),
                                QStringLiteral("Nastavení přehledu - pořadí a viditelnost sloupců"));
  Act_Zadanky_Nova = akce("Act_Zadanky_Nova", QStringLiteral("Nová lab.žádanka"), QStringLiteral("Nová laboratorní žádanka"));
  Act_Zadanky_Nova->setShortcut(Qt::Key_F4);
  Act_Zadanky_Aktualizovat = akce("Act_Zadanky_Aktualizovat", QStringLiteral("Aktualizovat"));
  Act_Zadanky_Definice = akce("Act_Zadanky_Definice", QStringLiteral("Definice lab.žádanky"));
  PABar_Vysledky = hx::desk::NabidkaStrany(this, Titulek(), QStringLiteral("PABar_Vysledky"),
                                           {{Act_Vysledky_Nacteni},
                                            {Act_Vysledky_Aktualizovat, Act_Vysledky_Filtr, Act_Vysledky_Nastaveni}});

  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  auto *nastroje = new QToolBar(this);
  nastroje->setObjectName(QStringLiteral("TB_Vysledky"));
  nastroje->setToolButtonStyle(Qt::ToolButtonTextOnly);
  nastroje->addActions({Act_Vysledky_Nacteni, Act_Zadanky_Nova, Act_Zadanky_Definice});
  hlavni->addWidget(nastroje);
  auto *delic = new QSplitter(this);
  delic->setObjectName(QStringLiteral("S_Hlavni"));
  delic->setChildrenCollapsible(false);
  hlavni->addWidget(delic, 1);
  P_Left = new QSplitter(Qt::Vertical, delic);
  P_Left->setObjectName(QStringLiteral("P_Left"));
  // This minimum serves three times: as the splitter's limit, as the value handed to
  // NactiVelikostPanelu in FrameCreate, and as the lower bound in resizeEvent.
  P_Left->setMinimumWidth(170);
  P_Left->setChildrenCollapsible(false);
  P_Vysledky = new QWidget(P_Left);
  P_Vysledky->setObjectName(QStringLiteral("P_Vysledky"));
  P_Vysledky->setMinimumHeight(150);
  auto *lv = new QVBoxLayout(P_Vysledky);
  lv->setContentsMargins(0, 0, 0, 0);
  L_PrehledVysledku = new QLabel(QStringLiteral("Přehled výsledků"), P_Vysledky);
  L_PrehledVysledku->setObjectName(QStringLiteral("L_PrehledVysledku"));
  m_vysledky = new hx::lab::TModelPrehleduVysledku(this);
  G_Vysledky = mrizka(P_Vysledky, "G_Vysledky", m_vysledky);
  G_Vysledky->setContextMenuPolicy(Qt::ActionsContextMenu);
  G_Vysledky->addActions({Act_Vysledky_Aktualizovat, Act_Vysledky_Nastaveni, Act_Vysledky_Filtr});
  for (const auto &[s, w] : {std::pair{0, 120}, {1, 170}, {2, 75}, {3, 75}})
    G_Vysledky->NastavSirkuSloupce(s, w);
  lv->addWidget(L_PrehledVysledku);
  lv->addWidget(G_Vysledky, 1);
  auto *pz = new QWidget(P_Left);
  pz->setObjectName(QStringLiteral("P_Zadanky"));
  auto *lz = new QVBoxLayout(pz);
  lz->setContentsMargins(0, 0, 0, 0);
  L_PrehledZadanek = new QLabel(QStringLiteral("Přehled žádanek"), pz);
  L_PrehledZadanek->setObjectName(QStringLiteral("L_PrehledZadanek"));
  m_zadanky = new hx::lab::TModelPrehleduZadanek(this);
  G_Zadanky = mrizka(pz, "G_Zadanky", m_zadanky);
  G_Zadanky->setContextMenuPolicy(Qt::ActionsContextMenu);
  G_Zadanky->addActions({Act_Zadanky_Aktualizovat});
  // These are the columns for which the requests model returns a check state; a change of column
  // order in the model has to be repeated here and in the widths below.
  for (int s : {0, 1, 4}) {
    // A view does not take ownership of its delegates, so the grid is passed as parent to have
    // them deleted with it.
    G_Zadanky->setItemDelegateForColumn(s, new hx::prohlizece::TKresbaZaskrtnuti(1, G_Zadanky));
    G_Zadanky->NastavSirkuSloupce(s, 44);
  }
  for (const auto &[s, w] : {std::pair{2, 120}, {3, 50}, {5, 75}, {6, 40}, {7, 60}})
    G_Zadanky->NastavSirkuSloupce(s, w);
  lz->addWidget(L_PrehledZadanek);
  lz->addWidget(G_Zadanky, 1);
  // The plain captions are kept aside because the labels are rewritten on each load. Adding "
  // (výběr)" to the label's own text would make it grow with every refresh.
  L_PrehledVysledkuCaption = L_PrehledVysledku->text();
  L_PrehledZadanekCaption = L_PrehledZadanek->text();

  P_Right = new QStackedWidget(delic);
  P_Right->setObjectName(QStringLiteral("P_Right"));
  // Makes an empty page of the stack with a layout, into which FrameCreate later puts the matching
  // frame.
  const auto panel = [this](const char *nazev) {
    auto *p = new QWidget(P_Right);
    p->setObjectName(QLatin1String(nazev));
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    P_Right->addWidget(p);
    return p;
  };
  // Has to be created first: SkryjZobrazenaData returns to index 0 when nothing is to be shown.
  auto *prazdny = panel("P_Nic");
  Q_UNUSED(prazdny);
  P_LabVys = panel("P_LabVys");
  P_KonzVys = panel("P_KonzVys");
  P_LabZad = panel("P_LabZad");
  delic->setStretchFactor(0, 2);
  delic->setStretchFactor(1, 3);

  // The handlers hang on the selection model that exists now; another setModel on the grid would
  // replace it and they would fall silent. While an overview is being loaded they do nothing,
  // because the loading method itself shows the chosen line once at the end.
  connect(G_Vysledky->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    if (!NacitaniPrehleduVysledku && G_Vysledky->updatesEnabled())
      ZobrazAktVysledek();
  });
  connect(G_Zadanky->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    if (!NacitaniPrehleduZadanek && G_Zadanky->updatesEnabled())
      ZobrazAktZadanku();
  });
  // Moving the focus between the grids changes no current row, so currentRowChanged alone would
  // not switch the right side. The event filter covers that case.
  G_Vysledky->installEventFilter(this);
  G_Zadanky->installEventFilter(this);
  connect(Act_Vysledky_Nacteni, &QAction::triggered, this, &THX_F_DESK19::NacteniVysledku);
  // Passes the last shown result, so the refreshed overview can find its line again.
  connect(Act_Vysledky_Aktualizovat, &QAction::triggered, this, [this] { ZobrazVysledky(Akt_Rec_Vysledky); });
  connect(Act_Vysledky_Filtr, &QAction::triggered, this, &THX_F_DESK19::FiltrVysledku);
  connect(Act_Vysledky_Nastaveni, &QAction::triggered, this, &THX_F_DESK19::NastaveniPrehledu);
  connect(Act_Zadanky_Nova, &QAction::triggered, this, &THX_F_DESK19::NovaLabElZadanka);
  connect(Act_Zadanky_Aktualizovat, &QAction::triggered, this, [this] { ZobrazElZadanky(Akt_Rec_ElZadanky); });
  connect(Act_Zadanky_Definice, &QAction::triggered, this, &THX_F_DESK19::DefiniceLabZadanky);
}

THX_F_DESK19::~THX_F_DESK19() = default;

// Both accessors give the model's own list, not a copy. The next nastav replaces the rows behind
// the reference, so take a copy of a row before calling anything that may reload the overview.
const QList<hx::lab::TRec_VysledkyPrehledu> &THX_F_DESK19::Vysledky() const { return m_vysledky->radky; }
const QList<hx::lab::TRadekZadanky> &THX_F_DESK19::Zadanky() const { return m_zadanky->radky; }

// The frames exist only between FrameCreate and FrameDestroy, and the patient can be handed over
// outside that time; hence the null checks.
void THX_F_DESK19::PacientPredan() {
  if (HX_FR_KONZVYS01)
    HX_FR_KONZVYS01->SetAkt_Rec_Kartoteka(Pacient());
  if (HX_FR_LABZAD01)
    HX_FR_LABZAD01->SetAkt_Rec_Kartoteka(Pacient());
}

// Creates the three frames, wires them back to the page, opens the two connections and reads the
// stored layout. The panel sizes are only remembered here; showEvent applies them, since before
// that the splitters have no real size to divide.
void THX_F_DESK19::FrameCreate(QWidget *Form) {
  TStranaDesky::FrameCreate(Form);
  HX_FR_LABVYS01 = new THX_F_LABVYS01(P_LabVys);
  P_LabVys->layout()->addWidget(HX_FR_LABVYS01);
  HX_FR_LABVYS01->FrameCreate(Form);
  HX_FR_KONZVYS01 = new THX_F_KONZVYS01(P_KonzVys);
  P_KonzVys->layout()->addWidget(HX_FR_KONZVYS01);
  HX_FR_KONZVYS01->FrameCreate(Form);
  // Both result frames share the base TRamecLaboratore and get identical wiring, so one loop
  // serves them. The casts give the list a single element type.
  for (TRamecLaboratore *r : {static_cast<TRamecLaboratore *>(HX_FR_LABVYS01), static_cast<TRamecLaboratore *>(HX_FR_KONZVYS01)}) {
    // The callbacks capture the page, and the grid and model are the page's own objects, so
    // FrameDestroy has to take all of them back before the page goes.
    r->SetProcedure_ParentObject_NastavAktRezim([this] { UmozniZakazFunkce(); });
    r->SetProcedure_ParentObject_UmozniZakazFunkce([this] { UmozniZakazFunkce(); });
    r->SetProcedure_ParentObject_ZobrazVysledky([this](TRec_Vysledky &v) { ZobrazVysledky(v); });
    r->SetGrid_ParentObject_PrehledVysledku(G_Vysledky);
    r->SetData_ParentObject_DataPrehledVysledku(m_vysledky);
    r->SetFunkcnostKarta();
  }
  // The request frame is wired separately because it works with the other overview: its grid, its
  // model and ZobrazElZadanky.
  HX_FR_LABZAD01 = new THX_F_LABZAD01(P_LabZad);
  P_LabZad->layout()->addWidget(HX_FR_LABZAD01);
  HX_FR_LABZAD01->FrameCreate(Form);
  HX_FR_LABZAD01->SetProcedure_ParentObject_NastavAktRezim([this] { UmozniZakazFunkce(); });
  HX_FR_LABZAD01->SetProcedure_ParentObject_UmozniZakazFunkce([this] { UmozniZakazFunkce(); });
  HX_FR_LABZAD01->SetProcedure_ParentObject_ZobrazElZadanky([this](TRec_ElZadanky &r) { ZobrazElZadanky(r); });
  HX_FR_LABZAD01->SetGrid_ParentObject_PrehledElZadanek(G_Zadanky);
  HX_FR_LABZAD01->SetData_ParentObject_DataPrehledElZadanek(m_zadanky);
  HX_FR_LABZAD01->SetFunkcnostKarta();
  try {
    if (HX_F_DM) {
      HX_F_DM->NastavSpojeniForm(ADO_SpojeniVysledky);
      HX_F_DM->NastavSpojeniForm(ADO_SpojeniZadanky);
    }
  } catch (const EHX_Databaze &) {
    // The overviews stay empty; the desk shows the connection's failure itself.
  }
  NactiNastaveniGridu(this, G_Vysledky);
  m_sirkaPrehledu = hx::desk::NactiVelikostPanelu(objectName(), QStringLiteral("Prehled_Width"), P_Left->minimumWidth());
  m_vyskaVysledku = hx::desk::NactiVelikostPanelu(objectName(), QStringLiteral("Vysledky_Height"), P_Vysledky->minimumHeight());
  HX_F_DESK19_Filtr.NactiParametry(objectName());
}

// Goes backwards through FrameCreate: first cut the frames off from the page, then end and delete
// them, then save the layout while the grids still exist, and finally close the connections.
void THX_F_DESK19::FrameDestroy() {
  // Clearing the callbacks, grid and model first means that nothing a frame does while it is
  // ending can call into the page or rebuild an overview.
  for (TRamecLaboratore *r : {static_cast<TRamecLaboratore *>(HX_FR_LABVYS01), static_cast<TRamecLaboratore *>(HX_FR_KONZVYS01)}) {
    if (!r)
      continue;
    r->SetProcedure_ParentObject_NastavAktRezim(nullptr);
    r->SetProcedure_ParentObject_UmozniZakazFunkce(nullptr);
    r->SetProcedure_ParentObject_ZobrazVysledky(nullptr);
    r->SetGrid_ParentObject_PrehledVysledku(nullptr);
    r->SetData_ParentObject_DataPrehledVysledku(nullptr);
  }
  if (HX_FR_KONZVYS01) {
    HX_FR_KONZVYS01->FrameDestroy();
    // The frame is also a child widget of its panel. Deleting it here takes it out of the parent,
    // so it is not deleted twice, and the null pointer then switches off the code that checks for
    // it.
    delete HX_FR_KONZVYS01;
    HX_FR_KONZVYS01 = nullptr;
  }
  if (HX_FR_LABVYS01) {
    HX_FR_LABVYS01->FrameDestroy();
    delete HX_FR_LABVYS01;
    HX_FR_LABVYS01 = nullptr;
  }
  if (HX_FR_LABZAD01) {
    HX_FR_LABZAD01->SetProcedure_ParentObject_NastavAktRezim(nullptr);
    HX_FR_LABZAD01->SetProcedure_ParentObject_UmozniZakazFunkce(nullptr);
    HX_FR_LABZAD01->SetProcedure_ParentObject_ZobrazElZadanky(nullptr);
    HX_FR_LABZAD01->SetGrid_ParentObject_PrehledElZadanek(nullptr);
    HX_FR_LABZAD01->SetData_ParentObject_DataPrehledElZadanek(nullptr);
    HX_FR_LABZAD01->FrameDestroy();
    delete HX_FR_LABZAD01;
    HX_FR_LABZAD01 = nullptr;
  }
  try {
    UlozNastaveniGridu(this, G_Vysledky);
    HX_F_DESK19_Filtr.UlozParametry(objectName());
    // A page that was never shown has not had its stored sizes applied. Saving its widths would
    // overwrite the user's layout with meaningless numbers.
    if (BylaZobrazena()) {
      UlozParametr(TRec_Params{objectName(), QStringLiteral("Prehled_Width"), QString::number(P_Left->width())});
      UlozParametr(TRec_Params{objectName(), QStringLiteral("Vysledky_Height"), QString::number(P_Vysledky->height())});
    }
  } catch (const EHX_Databaze &) {
    // The layout is a convenience; a lost save must not stop the desk from closing.
  }
  if (HX_F_DM) {
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniZadanky);
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniVysledky);
  }
  TStranaDesky::FrameDestroy();
}

// Applies the remembered sizes on the first show only. For the width, a positive value is used as
// it is, 0 means 480, and -1 marks the work as done.
void THX_F_DESK19::showEvent(QShowEvent *event) {
  TStranaDesky::showEvent(event);
  // Without a stored width the overviews get room for their columns.
  if (m_sirkaPrehledu >= 0)
    hx::desk::RozdelSirku(qobject_cast<QSplitter *>(P_Left->parentWidget()), m_sirkaPrehledu > 0 ? m_sirkaPrehledu : 480);
  // The stored height is fitted to the present one so that the requests keep about 40 pixels. With
  // 600 available, a handle of 5 and 700 stored, the results get 555 and the requests 40. With
  // only 100 available the results keep their minimum of 150 and the requests are asked for 1.
  if (m_vyskaVysledku > 0) {
    const int klient = P_Left->contentsRect().height();
    const int vyska = qMin(m_vyskaVysledku, qMax(P_Vysledky->minimumHeight(), klient - P_Left->handleWidth() - 40));
    P_Left->setSizes({vyska, qMax(1, klient - P_Left->handleWidth() - vyska)});
  }
  // From now on the splitters belong to the user; later shows, for example after a change of page,
  // leave them alone.
  m_sirkaPrehledu = -1;
  m_vyskaVysledku = 0;
}

void THX_F_DESK19::resizeEvent(QResizeEvent *event) {
  TStranaDesky::resizeEvent(event);
  // Keeps the overviews at least 20 pixels narrower than the page: 780 at a page width of 800. On
  // a very narrow page the minimum wins, so the maximum never drops below it.
  P_Left->setMaximumWidth(qMax(P_Left->minimumWidth(), width() - 20));
}

// Entering a grid brings its current record to the right side, but only if the right side shows
// the other kind or nothing. The event is just observed and goes on to the base class, so the grid
// gets its focus as usual.
bool THX_F_DESK19::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::FocusIn && PacientOtevren()) {
    if (watched == G_Vysledky && Akt_TypZobrazenychDat != QLatin1String("LabHlav") &&
        Akt_TypZobrazenychDat != QLatin1String("KonzZpravy") && !Vysledky().isEmpty())
      ZobrazAktVysledek();
    else if (watched == G_Zadanky && Akt_TypZobrazenychDat != QLatin1String("ElZadanky") && !Zadanky().isEmpty())
      ZobrazAktZadanku();
  }
  return TStranaDesky::eventFilter(watched, event);
}

// The order matters: m_aktivni must be set before AktualizaceKarty, because PrepniZobrazenaData
// activates a frame only on an active page. All actions are first enabled, then UmozniZakazFunkce
// takes away those that do not fit the current state.
void THX_F_DESK19::AktivaceVysledky() {
  m_aktivni = true;
  for (QAction *a : actions())
    a->setEnabled(true);
  nastavPacientaRamcu();
  aktivujZobrazeny(true);
  hx::desk::PujcTlacitka(ParentForm, {.prehled = Act_Vysledky_Nastaveni, .filtr = Act_Vysledky_Filtr});
  ObnovAktivniPrvek();
  UmozniZakazFunkce();
  AktualizaceKarty();
}

// Undoes AktivaceVysledky. The type of the shown data is kept, so the next activation wakes the
// same frame. It never refuses; leaving a request that is being written is handled in
// UzavreniPacienta.
bool THX_F_DESK19::DeaktivaceVysledky() {
  aktivujZobrazeny(false);
  ZapamatujAktivniPrvek();
  hx::desk::VratTlacitka(ParentForm, {.prehled = Act_Vysledky_Nastaveni, .filtr = Act_Vysledky_Filtr});
  m_aktivni = false;
  return true;
}

// Returns false only when the user declines to abandon a request, and then nothing has been
// changed. Otherwise the right side, both overviews and the remembered records are emptied, so
// that the next patient does not start on a line of the previous one.
bool THX_F_DESK19::UzavreniPacienta() {
  if (HX_FR_LABZAD01 && HX_FR_LABZAD01->ZmenaZadanky_InProgress) {
    // The request being written would be lost with the patient: the user decides, and "No" keeps both.
    PrenesDopredu();
    const QMessageBox::StandardButton b = hx::ui::zobrazZpravu(
        this, {QMessageBox::Warning, QStringLiteral("Uzavření rozepsané žádanky"),
               QStringLiteral("Opravdu si přejete uzavřít rozepsanou žádanku bez uložení?"),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No});
    if (b != QMessageBox::Yes)
      return false;
    HX_FR_LABZAD01->UzavreniZadanky();
  }
  // Release comes before hiding: UvolniZobrazenaData picks the frame by Akt_TypZobrazenychDat,
  // which SkryjZobrazenaData clears. In the opposite order no frame would let go of its data.
  UvolniZobrazenaData();
  SkryjZobrazenaData();
  m_vysledky->nastav({}, HX_F_DESK19_Filtr.NerozlisovatCas);
  m_zadanky->nastav({});
  Akt_Rec_Vysledky = {};
  Akt_Rec_ElZadanky = {};
  nastavPacientaRamcu();
  UmozniZakazFunkce();
  return true;
}

// The frames hold their own copy of this flag, so it has to be passed on again whenever the
// patient is opened or closed.
void THX_F_DESK19::nastavPacientaRamcu() {
  const bool otevren = PacientOtevren();
  if (HX_FR_LABZAD01)
    HX_FR_LABZAD01->PacientOtevren = otevren;
  if (HX_FR_LABVYS01)
    HX_FR_LABVYS01->PacientOtevren = otevren;
  if (HX_FR_KONZVYS01)
    HX_FR_KONZVYS01->PacientOtevren = otevren;
}

// Activates or deactivates just the frame named by Akt_TypZobrazenychDat; with an empty type
// nothing happens. The casts to void drop the results of the deactivations and give both arms of
// each conditional the same type.
void THX_F_DESK19::aktivujZobrazeny(bool aktivovat) {
  if (Akt_TypZobrazenychDat == QLatin1String("ElZadanky") && HX_FR_LABZAD01)
    aktivovat ? HX_FR_LABZAD01->AktivaceLABZAD() : void(HX_FR_LABZAD01->DeaktivaceLABZAD());
  else if (Akt_TypZobrazenychDat == QLatin1String("LabHlav") && HX_FR_LABVYS01)
    aktivovat ? HX_FR_LABVYS01->AktivaceLABVYS() : void(HX_FR_LABVYS01->DeaktivaceLABVYS());
  else if (Akt_TypZobrazenychDat == QLatin1String("KonzZpravy") && HX_FR_KONZVYS01)
    aktivovat ? HX_FR_KONZVYS01->AktivaceKONZVYS() : void(HX_FR_KONZVYS01->DeaktivaceKONZVYS());
}

// The results are loaded first and the requests second, so if a request is remembered and the
// patient has any, the request ends up on the right side. Without a patient, empty records lead
// both methods to empty overviews.
void THX_F_DESK19::AktualizaceKarty() {
  nastavPacientaRamcu();
  if (PacientOtevren()) {
    ZobrazVysledky(Akt_Rec_Vysledky);
    ZobrazElZadanky(Akt_Rec_ElZadanky);
  } else {
    ZobrazVysledky({});
    ZobrazElZadanky({});
  }
}

// Collects the conditions for the three tables: the user's filter and, where the user may not see
// all data, a limit to permitted workplaces. Each condition's text and values are added together
// so that both lists stay in the same order.
hx::lab::TPodminkyPrehledu THX_F_DESK19::podminky(bool &vyber) const {
  hx::lab::TPodminkyPrehledu p;
  const TPodminka lab = HX_F_DESK19_Filtr.SestavFiltrSQL(QStringLiteral("LabHlav"));
  const TPodminka konz = HX_F_DESK19_Filtr.SestavFiltrSQL(QStringLiteral("KonzZpravy"));
  const TPodminka zad = HX_F_DESK19_Filtr.SestavFiltrSQL(QStringLiteral("elZad"));
  // Read before the rights are added, so a limit by permissions alone does not mark the caption
  // with " (výběr)".
  vyber = !lab.prazdna();
  p.labHlav << lab.sql;
  p.konzZpravy << konz.sql;
  p.elZadanky << zad.sql;
  p.hodnotyLabHlav = lab.hodnoty;
  p.hodnotyKonzZpravy = konz.hodnoty;
  p.hodnotyElZadanky = zad.hodnoty;
  if (HX_F_DMOPR && HX_F_DM) {
    const QString u = HX_F_DM->Rec_Akt_Uzivatel.UserName;
    if (!HX_F_DMOPR->OpravneniDataVse(u, QStringLiteral("OPRPRAC"), OpravneniProhlizeni)) {
      // Each table is limited by its own column, so the condition is built anew for each one
      // instead of being shared.
      const auto pridej = [&](QStringList &podminky, QVariantList &hodnoty, const char *sloupec) {
        const TPodminka pravo = HX_F_DMOPR->OpravneniDataListSQLPodminka(u, QStringLiteral("OPRPRAC"), OpravneniProhlizeni,
                                                                         QLatin1String(sloupec));
        podminky << pravo.sql;
        hodnoty << pravo.hodnoty;
      };
      pridej(p.labHlav, p.hodnotyLabHlav, "LabHlav.pracoviste");
      pridej(p.konzZpravy, p.hodnotyKonzZpravy, "KonzZpravy.pracoviste");
      pridej(p.elZadanky, p.hodnotyElZadanky, "elZad.pracoviste");
    }
  }
  return p;
}

// Without a patient or a connection the list simply stays empty, and the rest of the method still
// runs to clear the grid, the caption and the right side.
void THX_F_DESK19::ZobrazVysledky(const TRec_Vysledky &rec) {
  // The flag and the stopped repainting hold until the current row is set. Otherwise each move of
  // the current row would load a frame, possibly for a line that is about to be left.
  NacitaniPrehleduVysledku = true;
  G_Vysledky->setUpdatesEnabled(false);
  QList<hx::lab::TRec_VysledkyPrehledu> radky;
  bool vyber = false;
  if (PacientOtevren() && ADO_SpojeniVysledky.jePripojeno()) {
    const hx::lab::TPodminkyPrehledu p = podminky(vyber);
    radky = hx::lab::NactiPrehledVysledku(ADO_SpojeniVysledky.db(), Pacient().id, p,
                                          HX_F_DESK19_Filtr.NerozlisovatCas);
  }
  // Hands over a copy, since the local list is still needed below for finding the line and testing
  // for emptiness.
  m_vysledky->nastav(radky, HX_F_DESK19_Filtr.NerozlisovatCas);
  L_PrehledVysledku->setText(vyber ? L_PrehledVysledkuCaption + QStringLiteral(" (výběr)") : L_PrehledVysledkuCaption);
  const int radek = hx::lab::NajdiRadekVysledku(radky, rec);
  if (radek >= 0)
    G_Vysledky->setCurrentIndex(m_vysledky->index(radek, 0));
  G_Vysledky->setUpdatesEnabled(true);
  NacitaniPrehleduVysledku = false;
  if (!radky.isEmpty()) {
    ZobrazAktVysledek();
  } else if (Akt_TypZobrazenychDat == QLatin1String("LabHlav") || Akt_TypZobrazenychDat == QLatin1String("KonzZpravy")) {
    // Reached only when a result or report was on the right and the overview is now empty; a shown
    // request has nothing to do with this list and stays.
    UvolniZobrazenaData();
    SkryjZobrazenaData();
  }
  UmozniZakazFunkce();
  // The focus is taken only on an active page with a usable grid, and not when the right side
  // shows a request, so a refresh does not pull the user away from it.
  if (m_aktivni && G_Vysledky->isVisible() && G_Vysledky->isEnabled() &&
      Akt_TypZobrazenychDat != QLatin1String("ElZadanky"))
    G_Vysledky->setFocus();
}

// Follows the same steps as ZobrazVysledky, but takes the right side more sparingly, as the last
// condition shows.
void THX_F_DESK19::ZobrazElZadanky(const TRec_ElZadanky &rec) {
  NacitaniPrehleduZadanek = true;
  G_Zadanky->setUpdatesEnabled(false);
  QList<hx::lab::TRadekZadanky> radky;
  bool vyber = false;
  if (PacientOtevren() && ADO_SpojeniZadanky.jePripojeno()) {
    const hx::lab::TPodminkyPrehledu p = podminky(vyber);
    radky = hx::lab::NactiPrehledZadanek(ADO_SpojeniZadanky.db(), Pacient().id, p);
  }
  m_zadanky->nastav(radky);
  L_PrehledZadanek->setText(vyber ? L_PrehledZadanekCaption + QStringLiteral(" (výběr)") : L_PrehledZadanekCaption);
  // The first line is the fallback. With ids 7, 9 and 12, a search for 9 gives row 1, while an
  // unknown 20 or an empty id gives row 0; an empty list gives -1 and no line is chosen.
  int radek = radky.isEmpty() ? -1 : 0;
  if (!rec.id.isNull())
    for (int i = 0; i < radky.size(); ++i)
      if (radky.at(i).zadanka.id == rec.id)
        radek = i;
  if (radek >= 0)
    G_Zadanky->setCurrentIndex(m_zadanky->index(radek, 0));
  G_Zadanky->setUpdatesEnabled(true);
  NacitaniPrehleduZadanek = false;
  // With an empty id the first line is only marked, and is shown on the right just when requests
  // are already there, so loading a patient does not push a result away. An empty list clears the
  // right side unless a request is being written, since a new one has no line in the list yet.
  if (!radky.isEmpty() && (!rec.id.isNull() || Akt_TypZobrazenychDat == QLatin1String("ElZadanky"))) {
    ZobrazAktZadanku();
  } else if (radky.isEmpty() && Akt_TypZobrazenychDat == QLatin1String("ElZadanky") && HX_FR_LABZAD01 &&
             !HX_FR_LABZAD01->ZmenaZadanky_InProgress) {
    UvolniZobrazenaData();
    SkryjZobrazenaData();
  }
  UmozniZakazFunkce();
}

// Changes the right side to the given type. If it is there already, the frame is only activated
// again and its data stays; the callers load the record afterwards.
void THX_F_DESK19::PrepniZobrazenaData(const QString &typ) {
  if (Akt_TypZobrazenychDat == typ) {
    if (m_aktivni)
      aktivujZobrazeny(true);
    return;
  }
  // Must run while the old type is still set, so that the old frame gets its deactivation.
  SkryjZobrazenaData();
  if (typ == QLatin1String("LabHlav"))
    P_Right->setCurrentWidget(P_LabVys);
  else if (typ == QLatin1String("KonzZpravy"))
    P_Right->setCurrentWidget(P_KonzVys);
  else if (typ == QLatin1String("ElZadanky"))
    P_Right->setCurrentWidget(P_LabZad);
  // Set before the activation, because aktivujZobrazeny chooses the frame by it. On an inactive
  // page the frame waits for AktivaceVysledky.
  Akt_TypZobrazenychDat = typ;
  if (m_aktivni)
    aktivujZobrazeny(true);
}

// Deactivates, turns to the empty panel and only then forgets the type. It does not release the
// frame's data; call UvolniZobrazenaData first where that is wanted.
void THX_F_DESK19::SkryjZobrazenaData() {
  aktivujZobrazeny(false);
  P_Right->setCurrentIndex(0);
  Akt_TypZobrazenychDat.clear();
}

void THX_F_DESK19::UvolniZobrazenaData() {
  if (Akt_TypZobrazenychDat == QLatin1String("ElZadanky") && HX_FR_LABZAD01)
    HX_FR_LABZAD01->UvolniAktZadanku();
  else if (Akt_TypZobrazenychDat == QLatin1String("LabHlav") && HX_FR_LABVYS01)
    HX_FR_LABVYS01->UvolniAktVysledky();
  else if (Akt_TypZobrazenychDat == QLatin1String("KonzZpravy") && HX_FR_KONZVYS01)
    HX_FR_KONZVYS01->UvolniAktVysledky();
}

// The type of the line decides which frame is shown, and the record is converted to the one that
// frame loads. The chosen line is remembered at the end for later refreshes.
void THX_F_DESK19::ZobrazAktVysledek() {
  const QModelIndex i = G_Vysledky->currentIndex();
  if (!i.isValid() || i.row() >= Vysledky().size())
    return;
  // A request being written keeps the right side until it is saved or left.
  if (HX_FR_LABZAD01 && HX_FR_LABZAD01->ZmenaZadanky_InProgress)
    return;
  // A copy on purpose: the frames can call back into ZobrazVysledky, which replaces the list, and
  // a reference to the row would then be left hanging.
  const TRec_Vysledky r = Vysledky().at(i.row());
  PrepniZobrazenaData(r.typVysledku);
  if (r.typVysledku == QLatin1String("LabHlav") && HX_FR_LABVYS01) {
    TRec_LabHlav h;
    PrevedRec_VysledkyNaLabHlav(r, h);
    HX_FR_LABVYS01->NactiAktVysledky(h);
  } else if (r.typVysledku == QLatin1String("KonzZpravy") && HX_FR_KONZVYS01) {
    TRec_KonzZpravy k;
    PrevedRec_VysledkyNaKonzZpravy(r, k);
    HX_FR_KONZVYS01->NactiAktVysledky(k);
  }
  Akt_Rec_Vysledky = r;
}

// Counterpart of ZobrazAktVysledek for requests. While one is being written it does nothing, so
// that loading another cannot overwrite it.
void THX_F_DESK19::ZobrazAktZadanku() {
  const QModelIndex i = G_Zadanky->currentIndex();
  if (!i.isValid() || i.row() >= Zadanky().size() || !HX_FR_LABZAD01)
    return;
  if (HX_FR_LABZAD01->ZmenaZadanky_InProgress)
    return;
  const TRec_ElZadanky z = Zadanky().at(i.row()).zadanka;
  PrepniZobrazenaData(QStringLiteral("ElZadanky"));
  HX_FR_LABZAD01->NactiAktZadanku(z);
  Akt_Rec_ElZadanky = z;
}

void THX_F_DESK19::NacteniVysledku() {
  Vytvor_HX_F_LABI01();
  if (HX_F_LABI01)
    HX_F_LABI01->Import();
}

// The panel is switched first, so the new request is started in a frame already on view. The final
// UmozniZakazFunkce then brings the actions and grids in line with it.
void THX_F_DESK19::NovaLabElZadanka() {
  if (!HX_FR_LABZAD01 || !PacientOtevren())
    return;
  PrepniZobrazenaData(QStringLiteral("ElZadanky"));
  HX_FR_LABZAD01->ZalozZadanku(0, TRec_ElZadanky{});
  UmozniZakazFunkce();
}

void THX_F_DESK19::DefiniceLabZadanky() {
  Vytvor_HX_F_LABZ01();
  if (HX_F_LABZ01)
    HX_F_LABZ01->DefiniceLabZadanky();
  Uvolni_HX_F_LABZ01();
  // A request being written is left as it is; the frame is then not initialized again with the
  // changed definition.
  if (!HX_FR_LABZAD01 || HX_FR_LABZAD01->ZmenaZadanky_InProgress)
    return;
  // Remembered beforehand, because SkryjZobrazenaData clears the type. It decides whether the
  // current request is loaded back after Inicializace.
  const bool zobrazena = Akt_TypZobrazenychDat == QLatin1String("ElZadanky");
  if (zobrazena) {
    UvolniZobrazenaData();
    SkryjZobrazenaData();
  }
  HX_FR_LABZAD01->Inicializace();
  if (zobrazena)
    ZobrazAktZadanku();
}

void THX_F_DESK19::FiltrVysledku() {
  bool ok = false;
  Vytvor_HX_F_DESK191();
  if (HX_F_DESK191)
    ok = HX_F_DESK191->FiltrVysledky(HX_F_DESK19_Filtr);
  Uvolni_HX_F_DESK191();
  if (!ok)
    return;
  ZobrazVysledky(Akt_Rec_Vysledky);
  // An empty record, since the remembered request may not pass the new filter; the overview then
  // stands on its first line.
  ZobrazElZadanky({});
}

void THX_F_DESK19::NastaveniPrehledu() {
  Vytvor_HX_F_SYS01();
  if (HX_F_SYS01)
    HX_F_SYS01->ZmenaNastaveniPrehledu(G_Vysledky, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
  Uvolni_HX_F_SYS01();
}

// Brings the actions and grids into line with the state of the shown request. The frames call it
// through their callbacks, so it must stay cheap and must not load any data.
void THX_F_DESK19::UmozniZakazFunkce() {
  const bool otevren = PacientOtevren();
  bool vse = true;
  if (Akt_TypZobrazenychDat == QLatin1String("ElZadanky") && HX_FR_LABZAD01) {
    // With requests in the list, any change under way locks the page; with an empty list only a
    // new request does. The locked grids keep the user from moving to another line until the
    // request is finished.
    vse = Zadanky().isEmpty() ? !HX_FR_LABZAD01->NovaZadanka_InProgress : !HX_FR_LABZAD01->ZmenaZadanky_InProgress;
  }
  Act_Vysledky_Nacteni->setEnabled(vse);
  Act_Zadanky_Nova->setEnabled(vse && otevren);
  G_Vysledky->setEnabled(vse);
  G_Zadanky->setEnabled(vse);
  G_Vysledky->viewport()->update();
  G_Zadanky->viewport()->update();
}
