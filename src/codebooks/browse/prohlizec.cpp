// The codebook browser window: grid and cursor model, search and completion, sorts, settings, ratings,
// maintenance, MDI and picker modes.
#include "codebooks/browse/prohlizec.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "codebooks/browse/HX_U_PLVZP.h"
#include "codebooks/browse/sluzby_prohlizecu.h"
#include "codebooks/browse/udrzba.h"
#include "codebooks/practice/okno_seznamu.h"
#include "core/common/HX_U_FCE_SQL.h"
#include "core/common/HX_U_FCE_System.h"
#include "core/data/parametry_formularu.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_Ovladace.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/sluzby.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QShowEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QVBoxLayout>

namespace hx::prohlizece {

namespace {

// Runs a codebook window from a description: actions, menus, grid and search fields are built from
// it, and the rows come from a query put together anew on each load. Obnov is the centre: it takes
// the search text, lets sestavDotaz join settings, search, order and limit, opens the cursor and
// resets the model. Further blocks arrive when the view scrolls, through the model's fetchMore.
// RefreshProgress keeps the window's own changes of the search text from starting a search, and
// RefreshCiselnik asks for completion after a typed character. The window serves as an MDI list
// or, with RezimVyberu, as a modal picker.
const QString kHodnoceniVZP = QStringLiteral("hodnoceniPL_VZP");

QString bezAmpersandu(QString text) { return text.remove(QLatin1Char('&')); }

} // namespace

// --- the model -------------------------------------------------------------------------------------

ModelProhlizece::ModelProhlizece(TProhlizecCiselniku *okno) : QAbstractTableModel(okno), m_okno(okno) {}

// The cached column indexes belong to the old columns and are dropped; obnoveno finds them again
// with the next result.
void ModelProhlizece::nastavSloupce(QList<TSloupec> sloupce) {
  beginResetModel();
  m_sloupce = std::move(sloupce);
  m_indexy.clear();
  endResetModel();
}

// Called after the rows were replaced or emptied. Field names are resolved to result columns once
// here, so data need not search by name for each painted cell.
void ModelProhlizece::obnoveno() {
  beginResetModel();
  m_indexy.clear();
  for (const TSloupec &s : std::as_const(m_sloupce))
    m_indexy << m_radky.sloupec(s.pole);
  // m_pocet is the count that the view has been told, which may lag behind the rows already loaded
  // until pridano catches up.
  m_pocet = m_radky.pocet();
  endResetModel();
}

// Tells the view about rows that the cursor has already appended. With 100 rows announced and 150
// loaded it inserts rows 100 to 149.
void ModelProhlizece::pridano() {
  // Without new rows the range would end before it starts, which beginInsertRows does not allow.
  if (m_radky.pocet() <= m_pocet)
    return;
  beginInsertRows({}, m_pocet, m_radky.pocet() - 1);
  m_pocet = m_radky.pocet();
  endInsertRows();
}

// Reports the announced count rather than the loaded one, so that the view sees no new row before
// beginInsertRows.
int ModelProhlizece::rowCount(const QModelIndex &rodic) const { return rodic.isValid() ? 0 : m_pocet; }

int ModelProhlizece::columnCount(const QModelIndex &rodic) const { return rodic.isValid() ? 0 : int(m_sloupce.size()); }

QVariant ModelProhlizece::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= m_pocet || index.column() >= m_sloupce.size())
    return {};
  const TSloupec &s = m_sloupce.at(index.column());
  // A column without a cached index is asked for as -1.
  const QVariant v = m_radky.hodnota(index.row(), m_indexy.value(index.column(), -1));
  // Format "B" marks a flag. It is offered through the check role alone and has no text, which is
  // what a check image delegate needs.
  if (s.format == QLatin1String("B")) {
    if (role == Qt::CheckStateRole)
      return v.toInt() != 0 ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::TextAlignmentRole)
      return int(Qt::AlignCenter);
    return {};
  }
  switch (role) {
  case Qt::DisplayRole:
    return formatujHodnotu(v, s.format);
  case Qt::TextAlignmentRole: {
    if (s.naStred)
      return int(Qt::AlignCenter);
    const int typ = v.metaType().id();
    // The alignment follows the type of the value itself, so a number is set to the right even in
    // a column without a format.
    const bool cislo = typ == QMetaType::Double || typ == QMetaType::Int || typ == QMetaType::LongLong ||
                       typ == QMetaType::Short || typ == QMetaType::UInt || typ == QMetaType::ULongLong;
    return int((cislo ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  }
  default:
    return {};
  }
}

QVariant ModelProhlizece::headerData(int sekce, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal || sekce < 0 || sekce >= m_sloupce.size())
    return {};
  if (role == Qt::DisplayRole)
    return m_sloupce.at(sekce).titulek;
  // Gives the field name behind a column, which stays the same when the user moves the columns or
  // the caption changes.
  if (role == hx::ui::RoleNazevPole)
    return m_sloupce.at(sekce).pole;
  return {};
}

// The view asks this while scrolling; together with fetchMore it brings in long lists block by
// block. The model is flat, so a valid parent has nothing to fetch.
bool ModelProhlizece::canFetchMore(const QModelIndex &rodic) const { return !rodic.isValid() && m_okno->maDalsiBlok(); }

void ModelProhlizece::fetchMore(const QModelIndex &rodic) {
  if (!rodic.isValid())
    m_okno->nactiDalsiBlok();
}

// --- the delegate ----------------------------------------------------------------------------------

DelegatProhlizece::DelegatProhlizece(TProhlizecCiselniku *okno) : QStyledItemDelegate(okno), m_okno(okno) {}

// A selected cell keeps the selection colour; the rating colour would otherwise hide which row is
// current.
void DelegatProhlizece::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  if (option->state & QStyle::State_Selected)
    return;
  const QColor c = m_okno->pozadiBunky(index.row(), index.column());
  // An invalid colour means that the cell has no colour of its own and keeps the grid's
  // background.
  if (c.isValid())
    option->backgroundBrush = c;
}

// The window may paint the whole cell itself, and then nothing else is drawn. Otherwise the
// standard cell comes first and dokresliBunku adds to it, as the reverse order would paint over
// the addition.
void DelegatProhlizece::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
  if (m_okno->vykresliBunku(painter, option, index.row(), index.column()))
    return;
  QStyledItemDelegate::paint(painter, option, index);
  m_okno->dokresliBunku(painter, option, index.row(), index.column());
}

// --- the window ------------------------------------------------------------------------------------

TProhlizecCiselniku::TProhlizecCiselniku(TPopisProhlizece popis, QWidget *parent)
    : TVkForm(parent), ADO_Spojeni(popis.nazev), m_popis(std::move(popis)) {
  setObjectName(m_popis.nazev);
  // Closing deletes the window, so its settings are saved in the destructor.
  setAttribute(Qt::WA_DeleteOnClose);
  setFormCaption(m_popis.titulek);
  setFormStyle(fsMDIChild);
  // Enter chooses a row; it does not walk the controls.
  EnterAsTab = false;
  vytvorAkce();

  // Both checks run before the first load. The rights come first, so a user without them is not
  // also told about an old database structure, and the structure is checked here just for lists
  // with branaVyberu.
  TimerFormShow = hx::ciselniky::VytvorCasovacZobrazeni(
      this, [this] { return kontrolaPrav() && (!m_popis.branaVyberu || kontrolaStruktury()); },
      [this] { prvniNaplneni(true); });
  if (m_popis.zpozdeniHledani > 0) {
    T_Hledani = new QTimer(this);
    T_Hledani->setObjectName(QStringLiteral("T_Hledani"));
    // Each keystroke restarts the single-shot timer through zmenaTextu, so the query waits for a
    // pause in typing. With a delay of 300, four keys typed 100 ms apart cause one search. Without
    // a delay there is no timer and the search runs at once.
    T_Hledani->setSingleShot(true);
    T_Hledani->setInterval(m_popis.zpozdeniHledani);
    connect(T_Hledani, &QTimer::timeout, this, [this] {
      T_Hledani->stop();
      if (!RefreshProgress && m_poleHledani)
        hledej(m_poleHledani);
    });
  }
}

TProhlizecCiselniku::~TProhlizecCiselniku() {
  // The order matters: the parameters are read from the grid while it still exists, and the cursor
  // lets go of its query before the connection under it ends.
  ulozParametry();
  pujcTlacitka(false);
  m_kurzor.odpoj();
  THX_F_DM::UkonciSpojeniForm(ADO_Spojeni);
}

QAction *TProhlizecCiselniku::akce(const char *nazev, const QString &text, const QString &napoveda,
                                   const QKeySequence &klavesa) {
  // The object name joins the list's word and the action's name: CisVYK and Filtr give
  // Act_CisVYK_Filtr. An empty hint is replaced by the caption without its ampersand.
  return hx::ui::akceOkna(this, QStringLiteral("Act_%1_%2").arg(m_popis.slovo, QString::fromLatin1(nazev)), text,
                          napoveda.isEmpty() ? bezAmpersandu(text) : napoveda, klavesa, hx::ui::VolbaAkce::StavovyTip);
}

// Runs in the constructor, before sestav, because the menus are filled with these actions. An
// action that the description does not ask for stays null, and the code using it tests for that.
void TProhlizecCiselniku::vytvorAkce() {
  const bool vzp = m_popis.rozvrzeni == TRozvrzeni::VZP;
  // The VZP layout keeps the ampersands as menu access keys; the other layout shows the same
  // captions without them.
  const auto t = [vzp](const char *sAmp) {
    const QString s = QString::fromUtf8(sAmp);
    return vzp ? s : bezAmpersandu(s);
  };
  Act_TriKod = akce("TriKod", vzp ? QLatin1Char('&') + m_popis.triKod : m_popis.triKod);
  Act_TriNazev = akce("TriNazev", vzp ? QLatin1Char('&') + m_popis.triNazev : m_popis.triNazev);
  Act_TriKod->setCheckable(true);
  Act_TriNazev->setCheckable(true);
  Act_Filtr = akce("Filtr", t("&Nastavení výběru"));
  Act_HledatUprostredRetezce = akce("HledatUprostredRetezce", t("&Hledat uprostřed kódu/názvu"));
  Act_HledatUprostredRetezce->setCheckable(true);
  // A list that rates by its own date has no switch, since its rating column is always shown.
  if (m_popis.hodnoceniVZP && !m_popis.hodnoceniVlastniDatum) {
    Act_ZobrazovatHodnoceniPL_VZP =
        akce("ZobrazovatHodnoceniPL_VZP", QStringLiteral("Zobrazovat hodnocení léku dle poz. listu VZP"));
    Act_ZobrazovatHodnoceniPL_VZP->setCheckable(true);
  }
  if (m_popis.hodnoceniPZL != THodnoceniPZL::Zadne) {
    Act_ZobrazovatHodnoceniPZL = akce("ZobrazovatHodnoceniPZL", QStringLiteral("Zobrazovat hodnocení léku dle poz. listu"));
    Act_ZobrazovatHodnoceniPZL->setCheckable(true);
  }
  Act_Nastaveni = akce("Nastaveni", t("N&astavení přehledu"), QStringLiteral("Nastavení přehledu - pořadí a šířka sloupců"));
  if (m_popis.opis != TOpis::Zadny)
    Act_Opis = akce("Opis", QStringLiteral("Opis číselníku"), {}, QKeySequence(Qt::Key_F9));
  // An empty typ means no maintenance at all. Act_Verze then stays null, and the menus take it as
  // the sign that the whole group is missing.
  if (!m_popis.typ.isEmpty()) {
    Act_Verze = akce(m_popis.nazevVerze.toLatin1().constData(), t("&Informace o verzích číselníku"));
    Act_Nacteni = akce("Nacteni", t("&Načtení číselníku"));
    Act_Ruseni = akce("Ruseni", t("&Rušení číselníku"));
    Act_RozdilyExport = akce("RozdilyExport", t("&Export rozdílů"));
    Act_RozdilyImport = akce("RozdilyImport", t("I&mport rozdílů"));
    if (m_popis.vymaz)
      Act_Vymaz = akce("Vymaz", t("&Výmaz obsahu číselníku"));
  }
  Act_Vyber = akce("Vyber", m_popis.vyber);
  // Enter is the choose command's key, shown in the menus; the search edits and the grid hand it over
  // themselves, so that it never also moves the focus.
  Act_Vyber->setShortcut(QKeySequence(Qt::Key_Return));
  Act_Vyber->setShortcutContext(Qt::WidgetShortcut);
  Act_AktualizovatPrehled = akce("AktualizovatPrehled", QStringLiteral("Aktualizovat"), QStringLiteral("Obnovení přehledu"));
  Act_Exit = akce("Exit", t("&Konec"), QStringLiteral("Konec práce s číselníkem"), QKeySequence(Qt::Key_Escape));

  connect(Act_TriKod, &QAction::triggered, this, [this] { NastavTrideni(TrideniKod); });
  connect(Act_TriNazev, &QAction::triggered, this, [this] { NastavTrideni(TrideniNazev); });
  connect(Act_Filtr, &QAction::triggered, this, [this] { nastaveniVyberu(); });
  connect(Act_HledatUprostredRetezce, &QAction::triggered, this, [this](bool b) { nastavHledaniUprostred(b); });
  // The handler negates the stored state and does not read the action's check mark;
  // zobrazHodnoceni afterwards sets the mark from the state, so the two agree.
  if (Act_ZobrazovatHodnoceniPL_VZP)
    connect(Act_ZobrazovatHodnoceniPL_VZP, &QAction::triggered, this, [this] { nastavHodnoceniVZP(!ZobrazovatHodnoceniPL_VZP); });
  if (Act_ZobrazovatHodnoceniPZL)
    connect(Act_ZobrazovatHodnoceniPZL, &QAction::triggered, this, [this] { nastavHodnoceniPZL(!ZobrazovatHodnoceniPZL); });
  connect(Act_Nastaveni, &QAction::triggered, this, [this] { nastaveniPrehledu(); });
  if (Act_Opis) {
    connect(Act_Opis, &QAction::triggered, this, [this] { opis(); });
    // Decided once, while the window is being built: the print service has to be installed before
    // that for the command to be enabled.
    Act_Opis->setEnabled(m_popis.opis == TOpis::Tisk && bool(sluzbyProhlizecu().opisCiselniku));
  }
  const struct {
    QAction *a;
    TUdrzba o;
  } udrzby[] = {{Act_Verze, TUdrzba::Verze},
                {Act_Nacteni, TUdrzba::Nacteni},
                {Act_Ruseni, TUdrzba::Ruseni},
                {Act_RozdilyExport, TUdrzba::RozdilyExport},
                {Act_RozdilyImport, TUdrzba::RozdilyImport},
                {Act_Vymaz, TUdrzba::Vymaz}};
  for (const auto &u : udrzby) {
    // Skips the commands that were not created: Act_Vymaz in a list without vymaz, and all six
    // when typ is empty.
    if (!u.a)
      continue;
    u.a->setEnabled(jeUdrzbaDostupna(u.o));
    // The operation is copied into the handler, because the loop's table is gone by the time the
    // action is triggered.
    connect(u.a, &QAction::triggered, this, [this, o = u.o] { udrzba(int(o)); });
  }
  connect(Act_Vyber, &QAction::triggered, this, [this] { Vyber(); });
  connect(Act_AktualizovatPrehled, &QAction::triggered, this, [this] { Aktualizuj(); });
  connect(Act_Exit, &QAction::triggered, this, [this] { Zavri(); });
}

void TProhlizecCiselniku::pridejUdrzbu(QMenu *menu, const QString &titulek) {
  if (!Act_Verze)
    return;
  QMenu *u = menu->addMenu(titulek);
  u->setObjectName(QStringLiteral("MI_Udrzba"));
  u->addAction(Act_Verze);
  u->addSeparator();
  u->addAction(Act_Nacteni);
  u->addAction(Act_Ruseni);
  u->addSeparator();
  u->addAction(Act_RozdilyExport);
  u->addAction(Act_RozdilyImport);
  if (Act_Vymaz) {
    u->addSeparator();
    u->addAction(Act_Vymaz);
  }
}

// The filter action may be null: the SUKL layout passes null and places the action itself, next to
// the grid settings.
void TProhlizecCiselniku::pridejTrideniAHledani(QMenu *menu, const QString &titulek, QAction *filtr) {
  QMenu *t = menu->addMenu(titulek);
  t->addAction(Act_TriKod);
  t->addAction(Act_TriNazev);
  if (filtr)
    menu->addAction(filtr);
  menu->addAction(Act_HledatUprostredRetezce);
  if (Act_ZobrazovatHodnoceniPL_VZP)
    menu->addAction(Act_ZobrazovatHodnoceniPL_VZP);
  if (Act_ZobrazovatHodnoceniPZL)
    menu->addAction(Act_ZobrazovatHodnoceniPZL);
  menu->addSeparator();
}

// Fills both the main menu and the grid's context menu. The context menu has no access keys in its
// submenu titles and no exit command.
void TProhlizecCiselniku::naplnMenuVZP(QMenu *menu, bool popup) {
  pridejTrideniAHledani(menu, popup ? QStringLiteral("Volba třídění") : QStringLiteral("&Volba Třídění"), Act_Filtr);
  menu->addAction(Act_Nastaveni);
  menu->addSeparator();
  if (Act_Opis) {
    menu->addAction(Act_Opis);
    menu->addSeparator();
  }
  if (Act_Verze) {
    pridejUdrzbu(menu, popup ? QStringLiteral("Údržba číselníku") : QStringLiteral("Ú&držba číselníku"));
    menu->addSeparator();
  }
  if (!popup)
    menu->addAction(Act_Exit);
}

// Here the context menu swaps the filter and the grid settings, and it does contain the exit
// command.
void TProhlizecCiselniku::naplnMenuSUKL(QMenu *menu, bool popup) {
  pridejTrideniAHledani(menu, QStringLiteral("Volba třídění"), nullptr);
  if (popup) {
    menu->addAction(Act_Nastaveni);
    menu->addAction(Act_Filtr);
  } else {
    menu->addAction(Act_Filtr);
    menu->addAction(Act_Nastaveni);
  }
  menu->addSeparator();
  menu->addAction(Act_AktualizovatPrehled);
  menu->addSeparator();
  if (Act_Verze) {
    pridejUdrzbu(menu, QStringLiteral("Údržba číselníku"));
    menu->addSeparator();
  }
  menu->addAction(Act_Exit);
}

// The new edit is returned through the reference and registered straight away, so its typing and
// keys reach this window from the start.
QWidget *TProhlizecCiselniku::panelHledani(const char *nazev, const QString &popis, TVkEdit *&pole, const char *nazevPole) {
  QWidget *p = hx::ciselniky::PanelHledani(P_Filtr, nazev, popis, pole, QString::fromLatin1(nazevPole), 300, false);
  registrujPole(pole);
  return p;
}

void TProhlizecCiselniku::vytvorHledani(QVBoxLayout *layout) {
  P_Filtr = new QWidget(this);
  P_Filtr->setObjectName(QStringLiteral("P_Filtr"));
  auto *l = new QHBoxLayout(P_Filtr);
  l->setContentsMargins(6, 4, 6, 4);
  // With two fields, one for the code and one for the name, zobrazTrideni shows the one that
  // belongs to the current order. With a single field, Obnov tells from the text what is being
  // searched.
  if (m_popis.dvePole) {
    P_FiltrKod = panelHledani("P_FiltrKod", QStringLiteral("Zadejte kód:"), E_VyberKod, "E_VyberKod");
    P_FiltrNazev = panelHledani("P_FiltrNazev", QStringLiteral("Zadejte název:"), E_VyberNazev, "E_VyberNazev");
    l->addWidget(P_FiltrKod);
    l->addWidget(P_FiltrNazev);
  } else {
    QWidget *p = panelHledani("P_Vyber", m_popis.popisHledani, E_Vyber, "E_Vyber");
    l->addWidget(p);
  }
  l->addStretch();
  // The version labels exist just for lists with a typ; obnovVerzi returns at once when they are
  // missing.
  if (!m_popis.typ.isEmpty())
    vytvorVerzi(nullptr);
  if (P_Verze)
    l->addWidget(P_Verze);
  layout->addWidget(P_Filtr);
}

void TProhlizecCiselniku::vytvorVerzi(QVBoxLayout *) {
  P_Verze = new QWidget(P_Filtr);
  P_Verze->setObjectName(QStringLiteral("P_Verze"));
  auto *l = new QHBoxLayout(P_Verze);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(new QLabel(QStringLiteral("Verze:"), P_Verze));
  L_Verze = new QLabel(P_Verze);
  L_Verze->setObjectName(QStringLiteral("L_Verze"));
  L_Verze->setMinimumWidth(70);
  l->addWidget(L_Verze);
  l->addSpacing(12);
  l->addWidget(new QLabel(QStringLiteral("Platnost od:"), P_Verze));
  L_PlatnostOd = new QLabel(P_Verze);
  L_PlatnostOd->setObjectName(QStringLiteral("L_PlatnostOd"));
  L_PlatnostOd->setMinimumWidth(70);
  l->addWidget(L_PlatnostOd);
}

// Builds the visible window from the description and must run before the first load, since Obnov
// needs the model and the grid. The saved parameters are read last, because they are applied to
// the controls made here.
void TProhlizecCiselniku::sestav() {
  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  hlavni->setSpacing(0);
  A_MainMenu = new QMenuBar(this);
  A_MainMenu->setObjectName(QStringLiteral("A_MainMenu"));
  QMenu *menu = A_MainMenu->addMenu(m_popis.menu);
  menu->setObjectName(QStringLiteral("MI_") + m_popis.slovo);
  if (m_popis.rozvrzeni == TRozvrzeni::VZP)
    naplnMenuVZP(menu, false);
  else
    naplnMenuSUKL(menu, false);
  hlavni->setMenuBar(A_MainMenu);

  if (m_popis.hodnoceniVZP) {
    HX_FR_VZPPL = new THX_FR_VZPPL(this);
    hlavni->addWidget(HX_FR_VZPPL);
  }

  G_Ciselnik = new TVkDBGrid(this);
  G_Ciselnik->setObjectName(QStringLiteral("G_") + m_popis.slovo);
  m_model = new ModelProhlizece(this);
  // The columns are set before the grid gets the model, so that it finds them when the widths and
  // visibility are applied below.
  m_model->nastavSloupce(m_popis.sloupce);
  hx::ciselniky::NastavGridSeznamu(G_Ciselnik, m_model);
  G_Ciselnik->setItemDelegate(new DelegatProhlizece(this));
  // The order is chosen in the menu; the titles only highlight.
  G_Ciselnik->setSortingEnabled(false);
  G_Ciselnik->horizontalHeader()->setHighlightSections(true);
  G_Ciselnik->horizontalHeader()->setSectionsClickable(false);
  G_Ciselnik->verticalHeader()->setDefaultSectionSize(G_Ciselnik->fontMetrics().height() + 6);
  // The design's widths are those of a smaller font; a column is never narrower than its title.
  const QFontMetrics fm = G_Ciselnik->fontMetrics();
  // The factor compares the current font with an average character 5 pixels wide and never shrinks
  // a column. At 7 pixels it is 1.4, so a width of 350 becomes 490. A width of 0 with a title 60
  // pixels wide becomes 78, that is 60 + 18, and a very short title still gets 48.
  const double meritko = qMax(1.0, fm.averageCharWidth() / 5.0);
  for (int i = 0; i < m_popis.sloupce.size(); ++i) {
    const TSloupec &s = m_popis.sloupce.at(i);
    G_Ciselnik->NastavSirkuSloupce(i, qMax(qRound(s.sirka * meritko), qMax(48, fm.horizontalAdvance(s.titulek) + 18)));
    if (s.skryty)
      G_Ciselnik->NastavViditelnostSloupce(i, false);
  }
  // Lets eventFilter see the grid's keys, so that Enter chooses a row and typed characters can go
  // to the search field.
  G_Ciselnik->installEventFilter(this);
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  if (m_popis.rozvrzeni == TRozvrzeni::VZP)
    naplnMenuVZP(PopupMenu1, true);
  else
    naplnMenuSUKL(PopupMenu1, true);
  hx::ciselniky::PripojMenuGridu(G_Ciselnik, PopupMenu1);
  if (m_popis.dvojklik)
    connect(G_Ciselnik, &QAbstractItemView::doubleClicked, this, [this] { Vyber(); });
  hlavni->addWidget(G_Ciselnik, 1);
  vytvorHledani(hlavni);
  resize(900, 520);

  // Plain list mode is the starting state; in it Vyber does nothing.
  RezimVyberu = false;
  hx::ciselniky::PripravOknoSeznamu(this, G_Ciselnik, ADO_Spojeni, modalForm);
  nactiParametry();
  if (m_nactiFiltr)
    m_nactiFiltr(m_popis.nazev);
}

// --- parameters ------------------------------------------------------------------------------------

void TProhlizecCiselniku::nactiParametry() {
  // The parameters are stored under the window's name, so each list keeps its own.
  const hx::ui::filtr::Cteni c(m_popis.nazev);
  QString trideni;
  c.ctiText(QStringLiteral("trideni"), trideni, QStringLiteral("2"));
  // A missing value counts as "2", the order by name; any text other than "2" gives the order by
  // code.
  m_trideni = trideni == QLatin1String("2") ? TrideniNazev : TrideniKod;
  c.ctiBool(QStringLiteral("hledatUprostredRetezce"), HledatUprostredRetezce, false, false);
  Act_HledatUprostredRetezce->setChecked(HledatUprostredRetezce);
  if (m_popis.hodnoceniPZL != THodnoceniPZL::Zadne)
    c.ctiBool(QStringLiteral("zobrazovatHodnoceniPZL"), ZobrazovatHodnoceniPZL, false, false);
  if (m_popis.hodnoceniVZP && !m_popis.hodnoceniVlastniDatum)
    c.ctiBool(QStringLiteral("zobrazovatHodnoceniPL_VZP"), ZobrazovatHodnoceniPL_VZP, true, true);
  // The controls are brought into line with the values just read. This needs the search panels and
  // the grid that sestav has already made.
  zobrazTrideni();
  zobrazHodnoceni();
}

void TProhlizecCiselniku::ulozParametry() {
  // Without a grid the window was never built, and saving would replace the user's settings with
  // initial values.
  if (!G_Ciselnik)
    return;
  UlozPoziciOkna(this, modalForm);
  UlozNastaveniGridu(this, G_Ciselnik);
  const hx::ui::filtr::Zapis z(m_popis.nazev);
  // The same codes that nactiParametry reads: "1" for the code, "2" for the name.
  z.ulozText(QStringLiteral("trideni"), m_trideni == TrideniKod ? QStringLiteral("1") : QStringLiteral("2"));
  z.ulozBool(QStringLiteral("hledatUprostredRetezce"), HledatUprostredRetezce);
  if (m_popis.hodnoceniPZL != THodnoceniPZL::Zadne)
    z.ulozBool(QStringLiteral("zobrazovatHodnoceniPZL"), ZobrazovatHodnoceniPZL);
  if (m_popis.hodnoceniVZP && !m_popis.hodnoceniVlastniDatum)
    z.ulozBool(QStringLiteral("zobrazovatHodnoceniPL_VZP"), ZobrazovatHodnoceniPL_VZP);
  if (m_ulozFiltr)
    m_ulozFiltr(m_popis.nazev);
}

void TProhlizecCiselniku::zobrazTrideni() {
  Act_TriKod->setChecked(m_trideni == TrideniKod);
  Act_TriNazev->setChecked(m_trideni == TrideniNazev);
  if (!m_popis.dvePole)
    return;
  P_FiltrKod->setVisible(m_trideni == TrideniKod);
  P_FiltrNazev->setVisible(m_trideni == TrideniNazev);
  // Clearing the field emits textChanged, and zmenaTextu would start a search of its own. The flag
  // holds it back, because NastavTrideni loads the list right afterwards.
  RefreshProgress = true;
  poleHledani()->clear();
  RefreshProgress = false;
}

void TProhlizecCiselniku::zobrazHodnoceni() {
  if (Act_ZobrazovatHodnoceniPL_VZP)
    Act_ZobrazovatHodnoceniPL_VZP->setChecked(ZobrazovatHodnoceniPL_VZP);
  if (Act_ZobrazovatHodnoceniPZL)
    Act_ZobrazovatHodnoceniPZL->setChecked(ZobrazovatHodnoceniPZL);
  if (!m_popis.hodnoceniVZP)
    return;
  // The rating shows when it is switched on, or always in a list that rates by its own date and so
  // has no switch.
  const bool viditelne = ZobrazovatHodnoceniPL_VZP || m_popis.hodnoceniVlastniDatum;
  if (HX_FR_VZPPL)
    HX_FR_VZPPL->setVisible(viditelne);
  const int s = NajdiSloupecGridu(G_Ciselnik, kHodnoceniVZP);
  // The column is found by its field name, as its position may change; a list without it is left
  // alone.
  if (s >= 0)
    G_Ciselnik->NastavViditelnostSloupce(s, viditelne);
}

// --- entries ---------------------------------------------------------------------------------------

bool TProhlizecCiselniku::kontrolaPrav() {
  // All the listed rights are needed and the first missing one ends the check. An empty list lets
  // everyone in.
  for (const QString &pravo : std::as_const(m_popis.prava))
    if (!hx::session::MaPravo(pravo, OpravneniProhlizeni, FormCaption()))
      return false;
  return true;
}

bool TProhlizecCiselniku::kontrolaStruktury() {
  // The check passes when the list names no minimum version, when there is no data module to ask,
  // or when the database is recent enough.
  if (m_popis.minimalniVerze.isEmpty() || !HX_F_DM ||
      jeStrukturaAktualni(HX_F_DM->DatabaseVersionInt, m_popis.minimalniVerze))
    return true;
  hx::session::Zprava(this, QMessageBox::Warning, FormCaption(),
                      zpravaStaraStruktura(m_popis.titulek, m_popis.minimalniVerze));
  return false;
}

void TProhlizecCiselniku::ZobrazCiselnik() {
  // The window may have been created in another form, so it becomes an MDI child before it is
  // shown.
  if (!JeMDIChild())
    PrepniNaMDI(this, modalForm);
  RezimVyberu = false;
  // A failed check closes the window before anything is loaded. The rights are again tested ahead
  // of the structure.
  if (!kontrolaPrav() || !kontrolaStruktury()) {
    Zavri();
    return;
  }
  // The window receives the two callbacks for lending its toolbar actions and for its activation;
  // the rows are loaded after it has been shown.
  hx::ciselniky::ZobrazOknoSeznamu(this, m_aktivaceOkna, [this](bool pujcit) { pujcTlacitka(pujcit); },
                                   [this] { aktivace(); });
  prvniNaplneni(false);
}

void TProhlizecCiselniku::prvniNaplneni(bool) {
  // Loads without a key, so the first row becomes current, and puts the focus in the grid.
  Obnov();
  G_Ciselnik->setFocus();
}

void TProhlizecCiselniku::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  // Just the modal picker loads from the timer started here. A list in the MDI area is loaded by
  // ZobrazCiselnik and would otherwise be read twice.
  if (RezimVyberu && JeModalni())
    TimerFormShow->start();
}

bool TProhlizecCiselniku::vyberModal(QSqlRecord &radek) {
  return hx::ciselniky::VyberModalne(this, {RezimVyberu, modalForm, Vybrano, m_vybrany}, radek);
}

// Reached by Enter, a double click and the menu. Outside picker mode, or on a row without an id
// such as in an empty list, it does nothing.
void TProhlizecCiselniku::Vyber() {
  const QSqlRecord r = AktualniRadek();
  if (!RezimVyberu || jePrazdnyKlic(r.value(QStringLiteral("id"))))
    return;
  hx::ciselniky::ZvolRadek(this, {RezimVyberu, modalForm, Vybrano, m_vybrany}, r);
}

void TProhlizecCiselniku::FormClose() {
  // The shared buttons are handed back first, while the actions they refer to still exist, and
  // then the selection dialog and the cursor are released.
  pujcTlacitka(false);
  uvolniNastaveniVyberu();
  try {
    m_kurzor.zavri();
  } catch (const EHX_Databaze &) {
    // Nothing to keep: the window goes.
  }
}

void TProhlizecCiselniku::pujcTlacitka(bool pujcit) {
  // A repeated request is ignored, so FormClose and the destructor can both hand the buttons back
  // without cancelling twice.
  if (pujcit == m_tlacitkaPujcena)
    return;
  m_tlacitkaPujcena = pujcit;
  if (pujcit) {
    NastavButton_AktualizacePrehledu(Act_AktualizovatPrehled);
    NastavButton_NastaveniPrehledu(Act_Nastaveni);
    NastavButton_NastaveniFiltru(Act_Filtr);
  } else {
    // Mirrors the branch above: an action lent there has to be withdrawn here.
    ZrusButton_AktualizacePrehledu(Act_AktualizovatPrehled);
    ZrusButton_NastaveniPrehledu(Act_Nastaveni);
    ZrusButton_NastaveniFiltru(Act_Filtr);
  }
}

// --- loading ---------------------------------------------------------------------------------------

QString TProhlizecCiselniku::sloupec(const QString &nazev) const {
  // With the alias "v" the field kod becomes v.kod; without an alias it stays kod.
  return m_popis.alias.isEmpty() ? nazev : m_popis.alias + QLatin1Char('.') + nazev;
}

// The edit that counts now: with two fields the one for the current order, otherwise the single
// one. It may be null before the search panel is built.
TVkEdit *TProhlizecCiselniku::poleHledani() const {
  if (m_popis.dvePole)
    return m_trideni == TrideniKod ? E_VyberKod : E_VyberNazev;
  return E_Vyber;
}

QString TProhlizecCiselniku::podminkaVyhledani() const {
  // Relies on TypFiltr and the texts that Obnov has just set. An empty text gives an empty
  // condition, so no rows are left out by it.
  if (TypFiltr == TypFiltrKod)
    return FiltrKod.isEmpty() ? QString() : podminkaHledani(sloupec(QStringLiteral("kod")), FiltrKod, HledatUprostredRetezce);
  return FiltrNazev.isEmpty() ? QString()
                              : podminkaHledani(sloupec(m_popis.sloupecNazvu), FiltrNazev, HledatUprostredRetezce);
}

QString TProhlizecCiselniku::poradi() const {
  // The further keys decide among equals: rows with the same code follow their starting date, and
  // rows with the same name follow the code and then the date.
  if (m_trideni == TrideniKod)
    return sloupec(QStringLiteral("kod")) + QStringLiteral(", ") + sloupec(QStringLiteral("datz"));
  return sloupec(m_popis.sloupecNazvu) + QStringLiteral(", ") + sloupec(QStringLiteral("kod")) + QStringLiteral(", ") +
         sloupec(QStringLiteral("datz"));
}

void TProhlizecCiselniku::sestavDotaz(TDotaz &d) const {
  const QString a = m_popis.alias;
  d.sloupce = a.isEmpty() ? QStringLiteral("*") : a + QStringLiteral(".*");
  const QString kod = sloupec(QStringLiteral("kod"));
  // The ratings are judged on the date from the validity settings, or on today's date in a list
  // without them.
  const QString den = m_platnost ? FormatujSQLDatum(datumHodnoceni(*m_platnost)) : FormatujSQLDatum(hx::ui::filtr::dnes());
  // The rating functions come with a later structure than the drug lists themselves: on a database between the two
  // a list shows without its ratings instead of failing.
  const bool funkce = !HX_F_DM || jeStrukturaAktualni(HX_F_DM->DatabaseVersionInt, verzeHodnoceniLeku());
  // The rating column is in the result in each case, with a constant in place of the function when
  // the rating is off. The grid's column thus finds its field whatever the switch says, and the
  // function is not evaluated for nothing.
  if (m_popis.hodnoceniVZP) {
    if (m_popis.hodnoceniVlastniDatum)
      d.sloupce += QStringLiteral(", GetHodnoceniPL_VZP(%1, %2) as hodnoceniPL_VZP").arg(kod, sloupec(QStringLiteral("datz")));
    else if (ZobrazovatHodnoceniPL_VZP && funkce)
      d.sloupce += QStringLiteral(", GetHodnoceniPL_VZP(%1, %2) as hodnoceniPL_VZP").arg(kod, den);
    else
      d.sloupce += QStringLiteral(", cast(0 as smallint) as hodnoceniPL_VZP");
  }
  if (m_popis.hodnoceniPZL == THodnoceniPZL::Sloupec)
    d.sloupce += ZobrazovatHodnoceniPZL && funkce
                     ? QStringLiteral(", GetHodnoceniPL_CisSUKL(%1, %2) as hodnoceniPL").arg(kod, den)
                                        : QStringLiteral(", cast(-1 as smallint) as hodnoceniPL");
  else if (m_popis.hodnoceniPZL == THodnoceniPZL::Priznaky)
    d.sloupce += ZobrazovatHodnoceniPZL
                     ? QStringLiteral(", JePozitivniLek(%1, %2) as pozitivniLek, JeNegativniLek(%1, %2) as negativniLek")
                           .arg(kod, den)
                     : QStringLiteral(", cast(0 as smallint) as pozitivniLek, cast(0 as smallint) as negativniLek");
  d.zdroj = a.isEmpty() ? m_popis.tabulka : m_popis.tabulka + QStringLiteral(" as ") + a;
  if (m_filtrSQL) {
    const TPodminka f = m_filtrSQL();
    // The condition and its bound values are added together, so that their order stays the same.
    // The search condition added below is plain text without bound values.
    d.podminky << f.sql;
    d.hodnoty << f.hodnoty;
  }
  d.podminky << podminkaVyhledani();
  d.poradi = poradi();
  // A limit is at least 1, so a stored 0 still returns one row. Without the restriction d.limit is
  // left alone, and Obnov takes a limit above 0 as a sign of a selection.
  if (m_omezeni && m_omezeni->OmezenyPocetVet)
    d.limit = qMax(1, m_omezeni->PocetVet);
}

// Reloads the list from the database. The key is the id of the row that should be current
// afterwards; without it, or when that row is no longer there, the first row is taken.
void TProhlizecCiselniku::Obnov(const QVariant &klic) {
  // 1. The search mode and text from the edit the order shows.
  if (TVkEdit *pole = poleHledani()) {
    const QString text = pole->text();
    // With two fields the order decides between code and name. With one field the text decides:
    // "1234" is searched as a code, "zub" as a name.
    if (m_popis.dvePole ? m_trideni == TrideniKod : jenCislice(text)) {
      TypFiltr = TypFiltrKod;
      FiltrKod = text;
    } else {
      TypFiltr = TypFiltrNazev;
      FiltrNazev = text;
    }
  }
  TDotaz d;
  sestavDotaz(d);
  // A limit or any non-empty condition marks the caption with "(výběr)", so that the user can tell
  // a narrowed list from a full one.
  bool filtrovano = d.limit > 0;
  for (const QString &p : std::as_const(d.podminky))
    filtrovano = filtrovano || !p.isEmpty();
  m_posledniDotaz = d.sql();
  TRadky &r = m_model->radky();
  int radek = -1;
  try {
    // A missing connection is thrown as a database error, so it takes the same path as a failed
    // query.
    if (!ADO_Spojeni.jePripojeno())
      throw EHX_Databaze(QStringLiteral("Spojení s databází není navázáno."));
    m_kurzor.otevri(db(), m_posledniDotaz, r, d.hodnoty);
    radek = m_kurzor.najdi(r, QStringLiteral("id"), klic);
  } catch (const EHX_Databaze &e) {
    // After an error the old rows are removed and the model reset before the message appears, so
    // the grid behind the message does not show rows of an earlier query.
    r.vyprazdni();
    m_model->obnoveno();
    zobrazChybu(e.zprava());
    setFormCaption(filtrovano ? m_popis.titulek + QStringLiteral(" (výběr)") : m_popis.titulek);
    return;
  }
  // The reset clears the view's current cell, so the row is selected after it and not before.
  m_model->obnoveno();
  if (radek < 0 && !r.jePrazdny())
    radek = 0;
  if (radek >= 0) {
    // Takes the column that stands first on the screen, not the first in the description; qMax
    // turns a negative answer into column 0.
    const QModelIndex i = m_model->index(radek, qMax(0, G_Ciselnik->SloupecNaPozici(0)));
    G_Ciselnik->setCurrentIndex(i);
    G_Ciselnik->scrollTo(i);
  }
  obnovVerzi();
  setFormCaption(filtrovano ? m_popis.titulek + QStringLiteral(" (výběr)") : m_popis.titulek);
}

void TProhlizecCiselniku::obnovVerzi() {
  if (!L_Verze)
    return;
  hx::ciselniky::TVerzeRegistru v;
  bool ok = false;
  try {
    // The version is extra information: when it cannot be read the labels are emptied without a
    // message, and the list stays usable.
    ok = hx::ciselniky::NejnovejsiVerze(db(), m_popis.rodina, m_popis.typ, v);
  } catch (const EHX_Databaze &) {
    ok = false;
  }
  L_Verze->setText(ok ? textVerze(m_popis.rodina, v.verze) : QString());
  L_PlatnostOd->setText(ok ? formatujHodnotu(v.datz.toDateTime(), {}) : QString());
}

// Returns whether the cursor added rows. An error is reported and counts as no rows added.
bool TProhlizecCiselniku::nactiDalsiBlok() {
  bool pridano = false;
  try {
    pridano = m_kurzor.dalsi(m_model->radky());
  } catch (const EHX_Databaze &e) {
    zobrazChybu(e.zprava());
  }
  // Called after a failure as well; it does nothing unless the rows have really grown.
  m_model->pridano();
  return pridano;
}

void TProhlizecCiselniku::NactiVse() {
  // Ends also when a block brings no rows. After a read error the cursor may still claim to have
  // more, and the loop would repeat without end.
  while (m_kurzor.maDalsi())
    if (!nactiDalsiBlok())
      break;
}

void TProhlizecCiselniku::KrokHledani() {
  if (TVkEdit *pole = poleHledani())
    hledej(pole);
  else
    Obnov();
}

void TProhlizecCiselniku::hledej(TVkEdit *pole) {
  // The list is loaded first, because the completion is taken from its first row. If "zu" is typed
  // and the first name is "Zubní kaz", that name is offered for completion.
  Obnov();
  // Set by eventFilter for a typed search character. After deleting, the list is filtered but not
  // completed, as the completion would put the deleted text back.
  if (!RefreshCiselnik)
    return;
  RefreshCiselnik = false;
  // DoplnPole may change the text, and the flag keeps that change from starting another search.
  RefreshProgress = true;
  const bool prazdny = m_model->radky().jePrazdny();
  hx::ciselniky::DoplnPole(pole, prazdny, prazdny ? QString() : hodnotaDoplneni(pole->text()));
  RefreshProgress = false;
}

QString TProhlizecCiselniku::hodnotaDoplneni(const QString &) const {
  // Completes from the column that Obnov has just searched. Row 0 must exist, which hledej makes
  // sure of by testing for an empty result.
  const QString nazev = TypFiltr == TypFiltrKod ? QStringLiteral("kod") : m_popis.sloupecNazvu;
  return m_model->radky().hodnota(0, nazev).toString();
}

void TProhlizecCiselniku::zmenaTextu(TVkEdit *pole) {
  // Changes made by the window itself, by completion or clearing, end here.
  if (RefreshProgress)
    return;
  if (T_Hledani) {
    // The field is remembered, as the timer's handler does not know which edit started it.
    m_poleHledani = pole;
    T_Hledani->start();
    return;
  }
  hledej(pole);
}

// Reloads and returns to the same row by its id, even when its position has changed.
void TProhlizecCiselniku::Aktualizuj() { Obnov(AktualniKlic()); }

int TProhlizecCiselniku::aktualniIndex() const {
  return hx::ciselniky::AktualniRadekSeznamu(G_Ciselnik, m_model->radky().pocet());
}

QSqlRecord TProhlizecCiselniku::AktualniRadek() const { return m_model->radky().zaznam(aktualniIndex()); }

QVariant TProhlizecCiselniku::AktualniKlic() const {
  const int i = aktualniIndex();
  // No current row gives an invalid value, with which Obnov falls back to the first row.
  return i < 0 ? QVariant() : m_model->radky().hodnota(i, QStringLiteral("id"));
}

void TProhlizecCiselniku::zobrazChybu(const QString &text) {
  hx::session::Zprava(this, QMessageBox::Critical, FormCaption(), text);
}

// --- commands --------------------------------------------------------------------------------------

void TProhlizecCiselniku::NastavTrideni(TTrideni trideni) {
  m_trideni = trideni;
  // Comes before the load: with two fields it shows the right one and clears it, so the list in
  // the new order starts without the old search text.
  zobrazTrideni();
  Obnov();
  if (m_popis.trideniNaGrid)
    G_Ciselnik->setFocus();
}

void TProhlizecCiselniku::nastavHledaniUprostred(bool zapnuto) {
  // Changes just the state. The rows stay as they are, and the next load uses the new way of
  // searching.
  HledatUprostredRetezce = zapnuto;
  Act_HledatUprostredRetezce->setChecked(zapnuto);
}

void TProhlizecCiselniku::nastavHodnoceniVZP(bool zapnuto) {
  ZobrazovatHodnoceniPL_VZP = zapnuto;
  // The column and legend are switched first; then the reload fills or blanks the rating and keeps
  // the current row.
  zobrazHodnoceni();
  Aktualizuj();
}

void TProhlizecCiselniku::nastavHodnoceniPZL(bool zapnuto) {
  ZobrazovatHodnoceniPZL = zapnuto;
  zobrazHodnoceni();
  Aktualizuj();
}

void TProhlizecCiselniku::nastaveniVyberu() { poNastaveniVyberu(otevriNastaveniVyberu()); }

// The default reloads whether or not the settings changed, so it ignores the flag. A list that
// needs the difference overrides this method.
void TProhlizecCiselniku::poNastaveniVyberu(bool) {
  hx::ciselniky::AktivujOkno(this);
  Obnov();
}

void TProhlizecCiselniku::nastaveniPrehledu() {
  hx::ciselniky::NastaveniPrehleduGridu(G_Ciselnik);
  if (!m_popis.hodnoceniVZP || m_popis.hodnoceniVlastniDatum)
    return;
  // The insurer's rating follows the visibility the user left to its column.
  const int s = NajdiSloupecGridu(G_Ciselnik, kHodnoceniVZP);
  // Hiding the rating column in the grid settings thus also switches the rating off, so the next
  // query no longer computes it; showing the column switches it on again.
  ZobrazovatHodnoceniPL_VZP = s >= 0 && G_Ciselnik->JeSloupecViditelny(s);
  zobrazHodnoceni();
  Aktualizuj();
}

void TProhlizecCiselniku::udrzba(int operace) {
  // The list is read again only when the maintenance reports that it should be.
  if (SpustUdrzbu(TUdrzba(operace), m_popis.rodina, m_popis.typ))
    Obnov();
}

void TProhlizecCiselniku::opis() {
  const auto &tisk = sluzbyProhlizecu().opisCiselniku;
  if (m_popis.opis != TOpis::Tisk || !tisk)
    return;
  // The printout takes the condition of the selection settings, but neither the search text nor
  // the row limit. It can therefore contain more rows than the grid shows.
  tisk(this, db(),
       OpisCiselniku(m_popis.reportOpisu, m_popis.datasetOpisu, m_popis.nadpisOpisu, m_popis.tabulka,
                     m_filtrSQL ? m_filtrSQL() : TPodminka()));
}

// --- drawing ---------------------------------------------------------------------------------------

QColor TProhlizecCiselniku::pozadiBunky(int radek, int sloupec) const {
  // With the rating switched off no cell is coloured, whatever constants the query has put into
  // the rating fields.
  if (!ZobrazovatHodnoceniPZL || m_popis.hodnoceniPZL == THodnoceniPZL::Zadne)
    return {};
  // The column with the rating image keeps a plain background, so the image stays readable.
  if (m_model->sloupce().value(sloupec).pole == kHodnoceniVZP)
    return {};
  const TRadky &r = m_model->radky();
  if (m_popis.hodnoceniPZL == THodnoceniPZL::Sloupec)
    return hx::ciselniky::BarvaHodnoceniPZL(r.hodnota(radek, QStringLiteral("hodnoceniPL")).toInt());
  const QVariant neg = r.hodnota(radek, QStringLiteral("negativniLek"));
  const QVariant poz = r.hodnota(radek, QStringLiteral("pozitivniLek"));
  // Two nulls mean that nothing is known about the row, so it stays uncoloured.
  if (neg.isNull() && poz.isNull())
    return {};
  // The negative flag is tested first and wins: a row with both flags set gets colour 0, not 1.
  if (neg.toInt() != 0)
    return hx::ciselniky::BarvaHodnoceniPZL(0);
  if (poz.toInt() != 0)
    return hx::ciselniky::BarvaHodnoceniPZL(1);
  return {};
}

bool TProhlizecCiselniku::vykresliBunku(QPainter *painter, const QStyleOptionViewItem &option, int radek, int sloupec) const {
  // Takes over the image column alone; false leaves the cell to the standard drawing.
  if (!m_popis.hodnoceniVZP || m_model->sloupce().value(sloupec).pole != kHodnoceniVZP)
    return false;
  hx::ciselniky::VykresliHodnoceniPL_VZP(painter, option, m_model->radky().hodnota(radek, kHodnoceniVZP));
  return true;
}

// An empty hook, called after the standard drawing of a cell; derived lists override it to add
// their images.
void TProhlizecCiselniku::dokresliBunku(QPainter *, const QStyleOptionViewItem &, int, int) const {}

// --- keys ------------------------------------------------------------------------------------------

void TProhlizecCiselniku::registrujPole(TVkEdit *pole) {
  // The list of registered fields is what eventFilter goes by; an edit outside it keeps its usual
  // keys.
  m_pole << pole;
  pole->installEventFilter(this);
  connect(pole, &QLineEdit::textChanged, this, [this, pole] { zmenaTextu(pole); });
}

bool TProhlizecCiselniku::eventFilter(QObject *watched, QEvent *event) {
  auto *pole = qobject_cast<TVkEdit *>(watched);
  if (pole && m_pole.contains(pole)) {
    switch (event->type()) {
    case QEvent::KeyPress: {
      auto *k = static_cast<QKeyEvent *>(event);
      const int klavesa = k->key();
      if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
        // Enter is consumed even when nothing can be chosen, so it does not go on to the form.
        Vyber();
        return true;
      }
      if (klavesa == Qt::Key_Up || klavesa == Qt::Key_Down) {
        // Up and Down move through the grid while the focus stays with the search. If the grid
        // does not take the key, the edit gets it.
        if (hx::ciselniky::PredejDoGridu(G_Ciselnik, klavesa))
          return true;
        break;
      }
      if (klavesa == Qt::Key_Escape) {
        // Esc in the search field goes back to the grid; a second Esc, pressed in the grid, closes
        // the window through Act_Exit.
        G_Ciselnik->setFocus();
        return true;
      }
      // Only a typed search character asks for completion; deleting and blanks never do.
      RefreshCiselnik = hx::ciselniky::JeZnakHledani(k);
      break;
    }
    case QEvent::ShortcutOverride: {
      // Esc belongs to the search edit while it has the focus.
      if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        // Accepting the override makes Qt deliver Esc as an ordinary key press and not as a
        // shortcut, so it reaches the branch above.
        event->accept();
        return false;
      }
      break;
    }
    case QEvent::FocusIn:
      // The exit action is off while a search field has the focus, since its shortcut is Esc too.
      Act_Exit->setEnabled(false);
      if (m_popis.rozvrzeni == TRozvrzeni::SUKL && !Act_Exit->shortcut().isEmpty()) {
        // The SUKL layout also takes the shortcut off the action and keeps it aside. The test for
        // an empty shortcut prevents a repeated FocusIn from overwriting the kept one with
        // nothing.
        Puv_Exit_ShortCut = Act_Exit->shortcut();
        Act_Exit->setShortcut(QKeySequence());
      }
      break;
    case QEvent::FocusOut:
      Act_Exit->setEnabled(true);
      if (m_popis.rozvrzeni == TRozvrzeni::SUKL && !Puv_Exit_ShortCut.isEmpty()) {
        // Gives the shortcut back and clears the copy, so that the next FocusIn starts afresh.
        Act_Exit->setShortcut(Puv_Exit_ShortCut);
        Puv_Exit_ShortCut = QKeySequence();
      }
      break;
    default:
      break;
    }
  } else if (watched == G_Ciselnik && event->type() == QEvent::KeyPress) {
    auto *k = static_cast<QKeyEvent *>(event);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      Vyber();
      return true;
    }
    // A character typed in the grid goes to the current search field, if the description allows it
    // and the field is shown in this window. Other keys keep their meaning in the grid.
    if (TVkEdit *cil = poleHledani(); m_popis.znakyZGridu && hx::ciselniky::ZnakGriduDoPole(k, cil, cil && cil->isVisibleTo(this)))
      return true;
  }
  // Whatever was not consumed above goes on to the form's own filter, including keys that the edit
  // itself still has to process.
  return TVkForm::eventFilter(watched, event);
}

} // namespace hx::prohlizece
