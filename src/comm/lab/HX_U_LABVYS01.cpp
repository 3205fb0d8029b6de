// The lab results frame of the patient card's laboratory page.
#include "comm/lab/HX_U_LABVYS01.h"

#include "comm/lab/HX_U_LABVYS02.h"
#include "comm/lab/model_vysledku.h"
#include "comm/lab/tisk_vysledku.h"
#include "core/data/parametry_formularu.h"
#include "desk/rozhrani_desky.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/barvy.h"
#include "ui/infra/radiogroup.h"
#include "ui/infra/zprava.h"

#include <QtGui/QAction>
#include <QtGui/QFontDatabase>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

using hx::lab::TModelVysledku;
using hx::lab::TSloupecVysledku;

namespace {

// Shows one laboratory report: NactiAktVysledky stores its header, NaplnBloky lists the blocks,
// ZmenaBloku takes the chosen one, NastavTypyVysledku enables the tabs of the kinds found in it,
// and ZobrazTypVysledku shows one panel for NactiSeznam to fill. Filling widgets also fires their
// change signals, so m_plneniBloku, ProcesNastavovaniTypuVysledku and the enabled state of some
// grids tell the handlers to stay quiet meanwhile. The kinds found also decide which copy boxes
// and copy actions can be used. FrameCreate has to run before a report is loaded, because it sets
// up the connections the queries use; FrameDestroy stores the layout and options that FrameCreate
// reads.
const QString kFormular = QStringLiteral("HX_F_LABVYS01");
constexpr int kMinSirka = 150;
constexpr int kMinVyska = 100;
constexpr Qt::Alignment kStred = Qt::AlignHCenter | Qt::AlignVCenter;

// The returned text is trimmed. The flag nalezen separates a stored value, even an empty one, from
// one that was not stored, so callers choose their default by the flag and not by the text.
QString parametr(const QString &nazev, bool &nalezen) {
  TRec_Params p{kFormular, nazev, {}};
  nalezen = NactiParametr(p);
  return p.paramValue.trimmed();
}

void ulozParametr(const QString &nazev, const QString &hodnota) { UlozParametr({kFormular, nazev, hodnota}); }

// A missing time still gives a variant of type QDateTime, only with an invalid value, so rows with
// and without a time put the same type in the column.
QVariant cas(TDateTime t) { return t.isNull() ? QVariant(QDateTime()) : QVariant(t.toDateTime()); }
// A result sent with its month or year alone shows that month or year, not a day and time it does not have.
template <class R> QVariant casRadku(const R &r) {
  // Works for any row type with cas and jenMesicRok, which lets the result lists share one rule.
  // The second branch yields text, so the time column can hold both QDateTime and QString values,
  // and code that sorts or formats it must accept both.
  return r.jenMesicRok.isEmpty() ? cas(r.cas) : QVariant(hx::lab::TextDataOdberu(r.cas, r.jenMesicRok, {}));
}

QLabel *popisek(const QString &text, QWidget *parent) {
  auto *l = new QLabel(text, parent);
  l->setStyleSheet(QStringLiteral("font-weight: bold"));
  return l;
}

} // namespace

THX_F_LABVYS01::THX_F_LABVYS01(QWidget *parent) : TRamecLaboratore(parent) {
  setObjectName(QStringLiteral("HX_F_LABVYS01"));
  vytvorOvladani();
}

THX_F_LABVYS01::~THX_F_LABVYS01() = default;

// The order of construction matters: the actions come first because vytvorPrepis copies their text
// and state to its buttons, and the block grid and the tab bar are connected after the panels that
// their handlers work with have been built.
void THX_F_LABVYS01::vytvorOvladani() {
  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  hlavni->setSpacing(2);

  Act_Tisk = akce("Act_Tisk", QStringLiteral("Tisk výsledků"), QStringLiteral("Tisk výsledků"));
  Act_Tisk->setShortcut(Qt::Key_F9);
  const QString prehled = QStringLiteral("Nastavení přehledu");
  Act_Nastaveni_Bloky =
      akce("Act_Nastaveni_Bloky", prehled, QStringLiteral("Nastavení přehledu - pořadí, viditelnost sloupců"));
  Act_Nastaveni_Num = akce("Act_Nastaveni_Num", prehled, QStringLiteral("Nastavení přehledu - pořadí, viditelnost sloupců"));
  Act_Nastaveni_Sest = akce("Act_Nastaveni_Sest", prehled, QStringLiteral("Nastavení přehledu - pořadí, viditelnost sloupců"));
  Act_Nastaveni_Pozn =
      akce("Act_Nastaveni_Pozn", prehled, QStringLiteral("Nastavení přehledu - pořadí, viditelnost sloupců"));
  Act_NastaveniHodnoceni_Num = akce("Act_NastaveniHodnoceni_Num", QStringLiteral("Nastavení hodnocení"),
                                    QStringLiteral("Nastavení hodnocení numerických výsledků"));
  Act_PrepisDoDekursu = akce("Act_PrepisDoDekursu", QStringLiteral("Přepis do dekursu"),
                             QStringLiteral("Přepis výsledků laboratorních vyšetření do dekursu"));
  Act_PrepisDoSchranky = akce("Act_PrepisDoSchranky", QStringLiteral("Přepis do schránky"),
                              QStringLiteral("Přepis výsledků laboratorních vyšetření do schránky"));

  ToolBar = new QToolBar(this);
  ToolBar->setObjectName(QStringLiteral("ToolBar"));
  ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  ToolBar->addAction(Act_Tisk);
  hlavni->addWidget(ToolBar);

  SP_Det = new QSplitter(Qt::Horizontal, this);
  SP_Det->setObjectName(QStringLiteral("SP_Det"));
  SP_Det->setChildrenCollapsible(false);
  hlavni->addWidget(SP_Det, 1);

  // QSplitter takes a widget created as its child as the next pane, so this one becomes the left
  // pane and P_Det_Right, created later, the right one. The copy box becomes the lower pane of
  // SP_DetLeft in the same way.
  P_Det_Left = new QWidget(SP_Det);
  P_Det_Left->setObjectName(QStringLiteral("P_Det_Left"));
  P_Det_Left->setMinimumWidth(kMinSirka);
  auto *leva = new QVBoxLayout(P_Det_Left);
  leva->setContentsMargins(0, 0, 0, 0);
  SP_DetLeft = new QSplitter(Qt::Vertical, P_Det_Left);
  SP_DetLeft->setObjectName(QStringLiteral("SP_DetLeft"));
  SP_DetLeft->setChildrenCollapsible(false);
  leva->addWidget(SP_DetLeft);

  P_Det_LeftTop = new QWidget(SP_DetLeft);
  P_Det_LeftTop->setObjectName(QStringLiteral("P_Det_LeftTop"));
  P_Det_LeftTop->setMinimumHeight(kMinVyska);
  auto *horni = new QVBoxLayout(P_Det_LeftTop);
  horni->setContentsMargins(2, 2, 2, 2);
  horni->addWidget(popisek(QStringLiteral("Bloky výsledků"), P_Det_LeftTop));
  // Rows reach the models as bare value lists, so position is the link between a value and its
  // column. Adding or moving a column in any of these models needs the same change where its rows
  // are built.
  m_bloky = new TModelVysledku({{QStringLiteral("kod"), QStringLiteral("Kód"), 10},
                                {QStringLiteral("nazev"), QStringLiteral("Název bloku"), 50}},
                               this);
  G_Bloky = hx::lab::VytvorGridVysledku(P_Det_LeftTop, QStringLiteral("G_Bloky"), m_bloky);
  G_Bloky->setColumnWidth(0, 40);
  horni->addWidget(G_Bloky);
  vytvorPrepis(SP_DetLeft);

  auto *prava = new QWidget(SP_Det);
  prava->setObjectName(QStringLiteral("P_Det_Right"));
  vytvorPanely(prava);
  // Pane 1, the right one, takes the width gained when the frame grows, while the left pane keeps
  // its own.
  SP_Det->setStretchFactor(1, 1);

  // The signal belongs to the selection model, which Qt replaces when a view is given another
  // model; the grids therefore have to keep their model and have just its rows replaced. The two
  // tests keep ZmenaBloku from running while the list is being refilled or the grid is disabled by
  // SestavTextPrepisu.
  connect(G_Bloky->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    if (!m_plneniBloku && G_Bloky->isEnabled())
      ZmenaBloku();
  });
  // This has to follow vytvorPanely: adding the first tab to an empty tab bar already emits
  // currentChanged, at a moment when the panels that ZobrazTypVysledku switches do not exist yet.
  connect(TB_TypyVysledku, &QTabBar::currentChanged, this, [this] {
    if (!ProcesNastavovaniTypuVysledku)
      ZobrazTypVysledku();
  });
  connect(Act_Tisk, &QAction::triggered, this, &THX_F_LABVYS01::TiskVysledku);
  connect(Act_NastaveniHodnoceni_Num, &QAction::triggered, this, &THX_F_LABVYS01::NastaveniHodnoceni);
  connect(Act_PrepisDoDekursu, &QAction::triggered, this, &THX_F_LABVYS01::PrepisDoDekursu);
  connect(Act_PrepisDoSchranky, &QAction::triggered, this, &THX_F_LABVYS01::PrepisDoSchranky);
  connect(Act_Nastaveni_Bloky, &QAction::triggered, this, [this] { nastaveniPrehledu(G_Bloky); });
  connect(Act_Nastaveni_Num, &QAction::triggered, this, [this] { nastaveniPrehledu(G_Num); });
  connect(Act_Nastaveni_Sest, &QAction::triggered, this, [this] { nastaveniPrehledu(G_Sest); });
  connect(Act_Nastaveni_Pozn, &QAction::triggered, this, [this] { nastaveniPrehledu(G_Pozn); });

  // Gives a grid its own context menu, in which a null entry stands for a separator. The list is
  // captured by value because the inner lambda lives on after this method returns.
  auto nabidka = [this](TVkDBGrid *grid, QList<QAction *> polozky) {
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, grid, [grid, polozky](const QPoint &bod) {
      QMenu m(grid);
      for (QAction *a : polozky)
        if (a)
          m.addAction(a);
        else
          m.addSeparator();
      // For a scrolling view Qt reports the point in viewport coordinates, so it is the viewport
      // that maps it; mapping by the grid would shift the menu by the height of the header.
      m.exec(grid->viewport()->mapToGlobal(bod));
    });
  };
  nabidka(G_Bloky, {Act_Nastaveni_Bloky});
  nabidka(G_Num, {Act_NastaveniHodnoceni_Num, nullptr, Act_Nastaveni_Num});
  nabidka(G_Sest, {Act_Nastaveni_Sest});
  nabidka(G_Pozn, {Act_Nastaveni_Pozn});
  // The frame starts with its actions off; AktivaceLABVYS turns them on.
  nastavAkce(false);
}

// Builds a panel for each kind of result, all in one layout and all hidden. ZobrazTypVysledku
// shows one of them at a time, and as hidden widgets take no room in a layout, that one fills the
// space below the tabs.
void THX_F_LABVYS01::vytvorPanely(QWidget *prava) {
  auto *l = new QVBoxLayout(prava);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  TB_TypyVysledku = new QTabBar(prava);
  TB_TypyVysledku->setObjectName(QStringLiteral("TB_TypyVysledku"));
  TB_TypyVysledku->setExpanding(false);
  for (const hx::lab::TTypVysledku &t : hx::lab::TypyVysledku()) {
    const int i = TB_TypyVysledku->addTab(t.nazTyp);
    // The tab carries the tag of its kind, and later code finds the kind by this tag, not by the
    // tab's position. Tabs stay disabled until NastavTypyVysledku finds results for them.
    TB_TypyVysledku->setTabData(i, t.tag);
    TB_TypyVysledku->setTabEnabled(i, false);
  }
  l->addWidget(TB_TypyVysledku);

  auto panel = [prava, l](const char *jmeno) {
    auto *p = new QWidget(prava);
    p->setObjectName(QString::fromLatin1(jmeno));
    auto *pl = new QVBoxLayout(p);
    pl->setContentsMargins(0, 2, 0, 0);
    l->addWidget(p, 1);
    p->hide();
    return p;
  };
  const Qt::Alignment vlevo = Qt::AlignLeft | Qt::AlignVCenter;
  P_Num = panel("P_Num");
  QList<TSloupecVysledku> num{{QStringLiteral("kodMetody"), QStringLiteral("Kód"), 5},
                              {QStringLiteral("nazevMetodyLCLP"), QStringLiteral("Metoda (LCLP)"), 30},
                              {QStringLiteral("nazevMetodyNCLP"), QStringLiteral("Metoda (NCLP)"), 30, true},
                              {QStringLiteral("cas"), QStringLiteral("Čas"), 5},
                              {QStringLiteral("cislo"), QStringLiteral("Výsledek"), 10, false, Qt::AlignRight | Qt::AlignVCenter},
                              {QStringLiteral("jedn"), QStringLiteral("Jednotka"), 8},
                              {QStringLiteral("hodM"), QStringLiteral("-"), 4, false, kStred},
                              {QStringLiteral("hod"), QStringLiteral("*"), 1, false, kStred},
                              {QStringLiteral("hodP"), QStringLiteral("+"), 4, false, kStred},
                              {QStringLiteral("meze"), QStringLiteral("Ref. meze"), 12},
                              {QStringLiteral("interpret_g_z"), QStringLiteral("Interpretace"), 12},
                              {QStringLiteral("nejist"), QStringLiteral("Nejistota"), 14}};
  // The twelve columns above take positions 0 to 11, s1 to s8 take 12 to 19 and skala takes 20.
  // NactiSeznam appends r.s and then r.skala, so r.s must hold eight values for skala to fall
  // under its own heading.
  for (int i = 1; i <= 8; ++i)
    num << TSloupecVysledku{QStringLiteral("s%1").arg(i), QStringLiteral("S%1").arg(i), 8, true, vlevo};
  num << TSloupecVysledku{QStringLiteral("skala"), QStringLiteral("Škála"), 30};
  m_num = new TModelVysledku(num, this);
  G_Num = hx::lab::VytvorGridVysledku(P_Num, QStringLiteral("G_Num"), m_num);
  P_Num->layout()->addWidget(G_Num);

  P_Form = panel("P_Form");
  m_form = new TModelVysledku({{QStringLiteral("kodMetody"), QStringLiteral("Kód"), 5},
                               {QStringLiteral("nazevMetody"), QStringLiteral("Metoda (LCLP)"), 30},
                               {QStringLiteral("cas"), QStringLiteral("Čas"), 5},
                               {QStringLiteral("hodnotaKod"), QStringLiteral("Výsledek (kód)"), 8, true},
                               {QStringLiteral("hodnotaText"), QStringLiteral("Výsledek"), 32},
                               {QStringLiteral("pozn"), QStringLiteral("Poznámka"), 40}},
                              this);
  G_Form = hx::lab::VytvorGridVysledku(P_Form, QStringLiteral("G_Form"), m_form);
  P_Form->layout()->addWidget(G_Form);

  P_Sest = panel("P_Sest");
  m_sest = new TModelVysledku({{QStringLiteral("kodMetody"), QStringLiteral("Kód"), 5},
                               {QStringLiteral("nazevMetody"), QStringLiteral("Metoda (LCLP)"), 30},
                               {QStringLiteral("cas"), QStringLiteral("Čas"), 5},
                               {QStringLiteral("autor"), QStringLiteral("Autor"), 35}},
                              this);
  auto *sp = new QSplitter(Qt::Vertical, P_Sest);
  G_Sest = hx::lab::VytvorGridVysledku(sp, QStringLiteral("G_Sest"), m_sest);
  E_SestText = new QPlainTextEdit(sp);
  E_SestText->setObjectName(QStringLiteral("E_SestText"));
  E_SestText->setReadOnly(true);
  E_SestText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  E_SestText->setLineWrapMode(QPlainTextEdit::NoWrap);
  sp->addWidget(G_Sest);
  sp->addWidget(E_SestText);
  sp->setStretchFactor(1, 2);
  P_Sest->layout()->addWidget(sp);
  // The row number is an index into m_radkySest, which runs parallel to the rows of the model.
  // NactiSeznam disables the grid while it replaces both, so the handler does not use a row of one
  // list in the other. Past the end, value() gives an empty row and so an empty text.
  connect(G_Sest->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &i) {
    if (G_Sest->isEnabled())
      E_SestText->setPlainText(i.isValid() ? m_radkySest.value(i.row()).text : QString());
  });

  P_Pozn = panel("P_Pozn");
  m_pozn = new TModelVysledku({{QStringLiteral("kodMetody"), QStringLiteral("Kód"), 5},
                               {QStringLiteral("nazevMetody"), QStringLiteral("Metoda (LCLP)"), 30},
                               {QStringLiteral("cas"), QStringLiteral("Čas"), 5},
                               {QStringLiteral("poznamka"), QStringLiteral("Poznámka"), 60}},
                              this);
  G_Pozn = hx::lab::VytvorGridVysledku(P_Pozn, QStringLiteral("G_Pozn"), m_pozn);
  P_Pozn->layout()->addWidget(G_Pozn);

  // Microbiology: the items of the view, then the chosen item's specimen, finding, agents with their
  // properties and the evaluation.
  Pan_Mbio = panel("Pan_Mbio");
  // The cast holds because the panel lambda gives its widget a QVBoxLayout; it is needed for
  // addLayout and for the stretch argument, which QLayout does not offer.
  auto *ml = static_cast<QVBoxLayout *>(Pan_Mbio->layout());
  ml->addWidget(popisek(QStringLiteral("Mikrobiologické vyšetření "), Pan_Mbio));
  m_mbio = new TModelVysledku({{QStringLiteral("kodMetody"), QStringLiteral("Kód"), 5},
                               {QStringLiteral("nazevMetody"), QStringLiteral("Metoda (LCLP)"), 40},
                               {QStringLiteral("cas"), QStringLiteral("Čas"), 5}},
                              this);
  G_Mbio = hx::lab::VytvorGridVysledku(Pan_Mbio, QStringLiteral("G_Mbio"), m_mbio);
  G_Mbio->setMaximumHeight(90);
  ml->addWidget(G_Mbio);
  auto *form = new QFormLayout;
  E_MbioSpecifikace = new QLabel(Pan_Mbio);
  E_MbioSpecifikace->setObjectName(QStringLiteral("E_MbioSpecifikace"));
  E_MbioMaterial = new QLabel(Pan_Mbio);
  E_MbioMaterial->setObjectName(QStringLiteral("E_MbioMaterial"));
  E_MbioNalez = new QPlainTextEdit(Pan_Mbio);
  E_MbioNalez->setObjectName(QStringLiteral("E_MbioNalez"));
  E_MbioNalez->setReadOnly(true);
  E_MbioNalez->setMaximumHeight(54);
  form->addRow(QStringLiteral("Specifikace :"), E_MbioSpecifikace);
  form->addRow(QStringLiteral("Materiál :"), E_MbioMaterial);
  form->addRow(QStringLiteral("Nález"), E_MbioNalez);
  ml->addLayout(form);
  m_agens = new TModelVysledku({{QStringLiteral("agens"), QStringLiteral("Agens"), 30},
                                {QStringLiteral("pritomnost"), QStringLiteral("Přítomnost"), 10},
                                {QStringLiteral("dalsiVys"), QStringLiteral("Další vyšetření"), 10},
                                {QStringLiteral("druhVeliciny"), QStringLiteral("Dr.veličiny"), 10},
                                {QStringLiteral("jednotka"), QStringLiteral("Jednotka"), 10}},
                               this);
  m_vlastnosti = new TModelVysledku({{QStringLiteral("vlastnost"), QStringLiteral("Vlastnost, látka"), 30},
                                     {QStringLiteral("citlivost"), QStringLiteral("Citlivost, přítomnost"), 12},
                                     {QStringLiteral("dodatek"), QStringLiteral("Dodatek"), 30}},
                                    this);
  auto *agensy = new QSplitter(Qt::Horizontal, Pan_Mbio);
  G_MbioAgens = hx::lab::VytvorGridVysledku(agensy, QStringLiteral("G_MbioAgens"), m_agens);
  G_MbioVlastnosti = hx::lab::VytvorGridVysledku(agensy, QStringLiteral("G_MbioVlastnosti"), m_vlastnosti);
  agensy->addWidget(G_MbioAgens);
  agensy->addWidget(G_MbioVlastnosti);
  ml->addWidget(agensy, 1);
  ml->addWidget(new QLabel(QStringLiteral("Hodnocení"), Pan_Mbio));
  E_MbioHodnoceni = new QPlainTextEdit(Pan_Mbio);
  E_MbioHodnoceni->setObjectName(QStringLiteral("E_MbioHodnoceni"));
  E_MbioHodnoceni->setReadOnly(true);
  E_MbioHodnoceni->setMaximumHeight(60);
  ml->addWidget(E_MbioHodnoceni);
  // Same arrangement as for G_Sest, here with m_radkyMbio: the disabled grid marks the time when
  // rows and list may not match.
  connect(G_Mbio->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    if (G_Mbio->isEnabled())
      naplnMbio();
  });
  // This handler has no guard and may run while the agents are being refilled, so zobrazAgens
  // checks both row numbers against the lists itself.
  connect(G_MbioAgens->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { zobrazAgens(); });
}

void THX_F_LABVYS01::vytvorPrepis(QWidget *leva) {
  P_Prepis = new QGroupBox(QStringLiteral("Přepis výsledků"), leva);
  P_Prepis->setObjectName(QStringLiteral("P_Prepis"));
  auto *l = new QVBoxLayout(P_Prepis);
  RG_Prepis_Bloky = new hx::ui::RadioGroup(P_Prepis);
  RG_Prepis_Bloky->setObjectName(QStringLiteral("RG_Prepis_Bloky"));
  RG_Prepis_Bloky->setTitle(QStringLiteral("Bloky výsledků"));
  RG_Prepis_Bloky->setItems({QStringLiteral("Všechny metody"), QStringLiteral("Pouze zvolený blok")});
  // NastavVolbyPrepisu works with check boxes that are created further down. The group's signal is
  // therefore connected as the last step of this method, and setting the index here cannot reach
  // it.
  RG_Prepis_Bloky->setItemIndex(0);
  l->addWidget(RG_Prepis_Bloky);
  CB_Prepis_PoBlocich = new QCheckBox(QStringLiteral("Přepis po blocích"), P_Prepis);
  CB_Prepis_PoBlocich->setObjectName(QStringLiteral("CB_Prepis_PoBlocich"));
  l->addWidget(CB_Prepis_PoBlocich);
  GB_Prepis_Typy = new QGroupBox(QStringLiteral("Typy výsledků"), P_Prepis);
  GB_Prepis_Typy->setObjectName(QStringLiteral("GB_Prepis_Typy"));
  auto *tl = new QVBoxLayout(GB_Prepis_Typy);
  auto box = [this, tl](const char *jmeno, const QString &text) {
    auto *c = new QCheckBox(text, GB_Prepis_Typy);
    c->setObjectName(QString::fromLatin1(jmeno));
    c->setChecked(true);
    tl->addWidget(c);
    // Qt emits clicked for a click but not for setChecked(), so nactiVolby restores the boxes
    // without recomputing the actions. Other code that checks a box by program has to call
    // NastavAkcePrepisu itself.
    connect(c, &QCheckBox::clicked, this, &THX_F_LABVYS01::NastavAkcePrepisu);
    return c;
  };
  CB_Prepis_Num = box("CB_Prepis_Num", QStringLiteral("Numerické výsledky"));
  CB_Prepis_MBio = box("CB_Prepis_MBio", QStringLiteral("Mikrobiologie"));
  CB_Prepis_Form = box("CB_Prepis_Form", QStringLiteral("Formalizovaný text"));
  CB_Prepis_Sest = box("CB_Prepis_Sest", QStringLiteral("Volný text (sestava)"));
  CB_Prepis_Pozn = box("CB_Prepis_Pozn", QStringLiteral("Poznámky"));
  l->addWidget(GB_Prepis_Typy);
  auto tlacitko = [this, l](const char *jmeno, QAction *a) {
    auto *b = new QPushButton(a->text(), P_Prepis);
    b->setObjectName(QString::fromLatin1(jmeno));
    b->setToolTip(a->toolTip());
    // The button triggers the action instead of calling the method, so both ways lead through the
    // one connection of the action, and a disabled action does nothing.
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    // The changed signal does not say what changed, so the enabled state is read again. It also
    // comes just with later changes, which is why the state is copied once more below for the
    // start.
    connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
    b->setEnabled(a->isEnabled());
    l->addWidget(b);
    return b;
  };
  B_PrepisDoDekursu = tlacitko("B_PrepisDoDekursu", Act_PrepisDoDekursu);
  B_PrepisDoSchranky = tlacitko("B_PrepisDoSchranky", Act_PrepisDoSchranky);
  l->addStretch(1);
  connect(RG_Prepis_Bloky, &hx::ui::RadioGroup::itemIndexChanged, this, &THX_F_LABVYS01::NastavVolbyPrepisu);
}

// Grid layouts are loaded and saved with the form returned here, so both sides must ask this
// method. Without a host form the frame stands in for it; the cast is needed because a const
// method has to return a widget that can be modified.
QWidget *THX_F_LABVYS01::formularNastaveni() const {
  return ParentForm ? ParentForm.data() : const_cast<THX_F_LABVYS01 *>(this);
}

// A valid Spojeni takes precedence here and in dbTypy, so results and kinds then come over the
// same connection. Otherwise results are read over ADO_SpojeniVysledky and the kinds over
// ADO_Spojeni.
QSqlDatabase THX_F_LABVYS01::dbVysledky() const {
  return Spojeni.isValid() ? Spojeni : ADO_SpojeniVysledky.db();
}

QSqlDatabase THX_F_LABVYS01::dbTypy() const { return Spojeni.isValid() ? Spojeni : ADO_Spojeni.db(); }

// Runs a piece of work and turns a database error into a message and the result false. Other
// exceptions pass through. What the work changed before the error stays changed, so callers set a
// usable state beforehand or, like NaplnBloky, repair it afterwards.
bool THX_F_LABVYS01::zpracuj(const QString &titulek, const std::function<void()> &prace) {
  try {
    prace();
    return true;
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek, e.zprava()});
  }
  return false;
}

void THX_F_LABVYS01::FrameCreate(QWidget *owner) {
  prevezmiHostitele(owner);
  // The frame sets up its own two connections just when it has no valid Spojeni, the same test by
  // which dbVysledky and dbTypy choose. A failure is reported and the frame is still shown.
  if (HX_F_DM && HX_F_DM->jePripojeno() && !Spojeni.isValid()) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
      HX_F_DM->NastavSpojeniForm(ADO_SpojeniVysledky);
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Výsledky laboratorních vyšetření"), e.zprava()});
    }
  }
  for (TVkDBGrid *g : {G_Num, G_Bloky, G_Pozn, G_Sest})
    NactiNastaveniGridu(formularNastaveni(), g);
  // A stored size that is not a whole number reads as 0 and so as the minimum; nothing stored, a size in
  // which the copy options read whole.
  bool ulozeno = false;
  const QString sirkaText = parametr(QStringLiteral("P_Det_Left"), ulozeno);
  // With nothing stored the width is 250; a stored 90 is raised to 150 and a stored 400 is kept.
  const int sirka = std::max(ulozeno ? sirkaText.toInt() : 250, kMinSirka);
  const QString vyskaText = parametr(QStringLiteral("P_Det_LeftTop"), ulozeno);
  const int vyska = std::max(ulozeno ? vyskaText.toInt() : 170, kMinVyska);
  // The right pane asks for the rest of the width but at least 300: with a frame 800 wide and a
  // left pane of 250 it gets 550, with a frame 500 wide it asks for 300. QSplitter then scales the
  // sizes to the room there is.
  SP_Det->setSizes({sirka, std::max(width() - sirka, 300)});
  SP_DetLeft->setSizes({vyska, 400});
  nactiVolby();
  show();
}

// Stores what FrameCreate reads, under the same names. It takes the sizes from the panes and the
// choices from the controls, so it has to run while these still exist and have their final size.
void THX_F_LABVYS01::FrameDestroy() {
  for (TVkDBGrid *g : {G_Num, G_Bloky, G_Pozn, G_Sest})
    UlozNastaveniGridu(formularNastaveni(), g);
  ulozParametr(QStringLiteral("P_Det_Left"), QString::number(P_Det_Left->width()));
  ulozParametr(QStringLiteral("P_Det_LeftTop"), QString::number(P_Det_LeftTop->height()));
  ulozVolby();
  if (HX_F_DM) {
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniVysledky);
  }
}

void THX_F_LABVYS01::nactiVolby() {
  bool ulozeno = false;
  bool cele = false;
  const int rg = parametr(QStringLiteral("RG_Prepis_Bloky"), ulozeno).toInt(&cele);
  // The second choice needs a stored value that reads as exactly 1; a missing value, \"abc\" or 2
  // all select the first.
  RG_Prepis_Bloky->setItemIndex(ulozeno && cele && rg == 1 ? 1 : 0);
  auto box = [&](QCheckBox *c, const char *jmeno, bool vychozi) {
    const QString t = parametr(QString::fromLatin1(jmeno), ulozeno);
    // The text -1 means checked and 0 unchecked; anything else falls back to the default of the
    // box. A stored 1 thus checks CB_Prepis_Num, whose default is true, but leaves
    // CB_Prepis_PoBlocich unchecked.
    c->setChecked(!ulozeno ? vychozi : t == QLatin1String("-1") ? true : t == QLatin1String("0") ? false : vychozi);
  };
  box(CB_Prepis_PoBlocich, "CB_Prepis_PoBlocich", false);
  box(CB_Prepis_Num, "CB_Prepis_Num", true);
  box(CB_Prepis_MBio, "CB_Prepis_MBio", true);
  box(CB_Prepis_Form, "CB_Prepis_Form", true);
  box(CB_Prepis_Sest, "CB_Prepis_Sest", true);
  box(CB_Prepis_Pozn, "CB_Prepis_Pozn", true);
}

void THX_F_LABVYS01::ulozVolby() {
  ulozParametr(QStringLiteral("RG_Prepis_Bloky"), QString::number(RG_Prepis_Bloky->itemIndex() == 1 ? 1 : 0));
  // The object name serves as the parameter name, so the names set in vytvorPrepis have to equal
  // the strings in nactiVolby; renaming one side alone would lose the stored choice.
  for (QCheckBox *c : {CB_Prepis_PoBlocich, CB_Prepis_Num, CB_Prepis_MBio, CB_Prepis_Form, CB_Prepis_Sest, CB_Prepis_Pozn})
    ulozParametr(c->objectName(), c->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
}

// Switches the actions attached to this widget without asking whether copying is possible. After
// turning them on, the caller has to run NastavVolbyPrepisu to narrow the copy actions again.
void THX_F_LABVYS01::nastavAkce(bool zapnout) {
  for (QAction *a : actions())
    a->setEnabled(zapnout);
}

void THX_F_LABVYS01::AktivaceLABVYS() {
  // The flag must be set before NastavVolbyPrepisu, which ends in NastavAkcePrepisu, and that
  // keeps both copy actions off while the flag is false.
  VysledkyAktivni = true;
  nastavAkce(true);
  AktRezim = RezimProhlizeniVysledku;
  povedHostiteli();
  NastavVolbyPrepisu();
}

// Leaves the loaded lists as they are, so activation needs no reload. The widget that had the
// focus is remembered, possibly none, and the answer is true in all cases.
bool THX_F_LABVYS01::DeaktivaceLABVYS() {
  VysledkyAktivni = false;
  AktivniPrvek = QApplication::focusWidget();
  nastavAkce(false);
  return true;
}

// The header has to be stored first, because the queries started by NaplnBloky read it from the
// member and not from a parameter.
void THX_F_LABVYS01::NactiAktVysledky(TRec_LabHlav Rec_LabHlav) {
  Akt_Rec_LabHlav = Rec_LabHlav;
  NaplnBloky();
  povedHostiteli();
}

void THX_F_LABVYS01::UvolniAktVysledky() {
  if (Akt_TypVysledku.isEmpty())
    return;
  Akt_Rec_LabHlav = {};
  Akt_Rec_CisLabBloky = {};
  // Keeps the row signal from calling ZmenaBloku, which would start queries for the header just
  // emptied.
  m_plneniBloku = true;
  m_radkyBloku.clear();
  m_bloky->nastavRadky({});
  m_plneniBloku = false;
  Akt_TypVysledku.clear();
  Akt_ExistujiciTypyVysledku.clear();
  ProcesNastavovaniTypuVysledku = true;
  for (int i = 0; i < TB_TypyVysledku->count(); ++i)
    TB_TypyVysledku->setTabEnabled(i, false);
  TB_TypyVysledku->setCurrentIndex(-1);
  ProcesNastavovaniTypuVysledku = false;
  for (QWidget *p : {P_Num, Pan_Mbio, P_Form, P_Sest, P_Pozn})
    p->hide();
  // With no blocks left NastavVolbyPrepisu disables the boxes of all kinds, so no kind counts as
  // chosen and the copy actions go off. An inactive frame has them off already.
  if (VysledkyAktivni)
    NastavVolbyPrepisu();
}

// Reads the blocks of the current report and chooses the first. The row signal is held back during
// this, so ZmenaBloku is called by hand at the end, once; it also covers the case where the
// current row number has not changed although the report has.
void THX_F_LABVYS01::NaplnBloky() {
  G_Bloky->setEnabled(false);
  m_plneniBloku = true;
  const bool ok = zpracuj(QStringLiteral("Bloky výsledků"),
                          [this] { m_radkyBloku = hx::lab::NactiBlokyVysledku(dbVysledky(), Akt_Rec_LabHlav); });
  // After a database error the list still gets the row for all methods, so there is a block to
  // choose and the steps that follow need no special case.
  if (!ok)
    m_radkyBloku = {{0, QUuid(), QStringLiteral("*"), QStringLiteral("Všechny metody")}};
  QList<QVariantList> radky;
  for (const hx::lab::TRadekBloku &b : m_radkyBloku)
    radky << QVariantList{b.kod, b.nazev};
  m_bloky->nastavRadky(radky);
  // The first block is chosen while filling, so that its kinds are read once, below, not also by the grid's move.
  G_Bloky->setCurrentIndex(m_bloky->index(0, 0));
  m_plneniBloku = false;
  G_Bloky->setEnabled(true);
  ZmenaBloku();
}

// With no current row the first block is taken, and value() gives a default block if the list is
// empty. The kinds must be determined before the copy options, which read them.
void THX_F_LABVYS01::ZmenaBloku() {
  const int r = G_Bloky->currentIndex().row();
  Akt_Rec_CisLabBloky = m_radkyBloku.value(r < 0 ? 0 : r);
  NastavTypyVysledku();
  NastavVolbyPrepisu();
}

void THX_F_LABVYS01::NastavTypyVysledku() {
  ProcesNastavovaniTypuVysledku = true;
  Akt_ExistujiciTypyVysledku.clear();
  // Starts from all kinds marked as absent. If the query fails, the assignment below does not
  // happen and this list stays, so the tabs are disabled instead of showing the kinds of the
  // previous block.
  for (const hx::lab::TTypVysledku &t : hx::lab::TypyVysledku())
    Akt_ExistujiciTypyVysledku << hx::lab::TRec_ExistujiciTypyVysledku{t, false};
  zpracuj(QStringLiteral("Výsledky laboratorních vyšetření"), [this] {
    Akt_ExistujiciTypyVysledku =
        hx::lab::ZjistiExistujiciTypyVysledku(dbTypy(), Akt_Rec_LabHlav, Akt_Rec_CisLabBloky);
  });
  // The tab bar moves off a tab it disables by itself; the tab chosen before decides.
  const int drive = TB_TypyVysledku->currentIndex();
  for (int i = 0; i < TB_TypyVysledku->count(); ++i) {
    const int tag = TB_TypyVysledku->tabData(i).toInt();
    bool existuje = false;
    // Tabs and kinds are matched by tag; a tag that is not in the list leaves its tab disabled.
    for (const auto &t : Akt_ExistujiciTypyVysledku)
      existuje |= t.TypVysledku.tag == tag && t.VysledekExistuje;
    TB_TypyVysledku->setTabEnabled(i, existuje);
  }
  // A tab bar always keeps a current tab; a disabled one counts as none selected.
  int vybrana = drive;
  if (vybrana >= 0 && !TB_TypyVysledku->isTabEnabled(vybrana))
    vybrana = -1;
  // Takes the first enabled tab when the earlier one is gone. If tab 2 was current and the new
  // block has just tabs 0 and 3, the result is 0, wherever the tab bar itself has moved meanwhile.
  if (vybrana < 0)
    for (int i = 0; i < TB_TypyVysledku->count() && vybrana < 0; ++i)
      if (TB_TypyVysledku->isTabEnabled(i))
        vybrana = i;
  if (vybrana >= 0)
    TB_TypyVysledku->setCurrentIndex(vybrana);
  ProcesNastavovaniTypuVysledku = false;
  // Called directly because the handler was silenced above, and because an unchanged tab emits no
  // signal although the block, and with it the content, is new.
  if (vybrana >= 0)
    ZobrazTypVysledku();
  else if (!Akt_TypVysledku.isEmpty())
    NactiSeznam(); // the panel shown before stays, with an empty list
}

void THX_F_LABVYS01::ZobrazTypVysledku() {
  if (ProcesNastavovaniTypuVysledku)
    return;
  const int i = TB_TypyVysledku->currentIndex();
  if (i < 0 || !TB_TypyVysledku->isTabEnabled(i))
    return;
  // Turns the tab's tag into the text code of the kind, by which the panels below and NactiSeznam
  // are chosen.
  const int tag = TB_TypyVysledku->tabData(i).toInt();
  for (const hx::lab::TTypVysledku &t : hx::lab::TypyVysledku())
    if (t.tag == tag)
      Akt_TypVysledku = t.typ;
  const std::pair<const char *, QWidget *> panely[] = {
      {"num", P_Num}, {"mbio", Pan_Mbio}, {"form", P_Form}, {"sest", P_Sest}, {"pozn", P_Pozn}};
  for (const auto &[typ, panel] : panely)
    panel->setVisible(Akt_TypVysledku == QLatin1String(typ));
  NactiSeznam();
}

// Fills the list of the current kind. The branches share one pattern: disable the grid, replace
// the rows, enable it, select the first row. A kind that is absent is not queried at all, its list
// is just emptied.
void THX_F_LABVYS01::NactiSeznam() {
  const QString &typ = Akt_TypVysledku;
  // A kind that is not present now shows an empty list.
  bool existuje = false;
  for (const auto &t : Akt_ExistujiciTypyVysledku)
    existuje |= t.TypVysledku.typ == typ && t.VysledekExistuje;
  // Asked for at each fill, so that NastaveniHodnoceni only has to reload the lists to apply a
  // changed setting.
  const TRec_Param_HodnoceniLabVys barvy = hx::lab::HodnoceniLabVys();
  zpracuj(QStringLiteral("Výsledky laboratorních vyšetření"), [&] {
    QList<QVariantList> radky;
    if (typ == QLatin1String("num")) {
      G_Num->setEnabled(false);
      QList<QColor> obarveni;
      const auto seznam = existuje ? hx::lab::NactiVysledkyNum(dbVysledky(), Akt_Rec_LabHlav, Akt_Rec_CisLabBloky, barvy)
                                   : QList<hx::lab::TRadekNum>{};
      for (const hx::lab::TRadekNum &r : seznam) {
        QVariantList v{r.kodMetody, r.nazevMetodyLCLP, r.nazevMetodyNCLP, casRadku(r), r.cislo, r.jedn, r.hodM,
                       r.hod,       r.hodP,            r.meze,            r.interpret_g_z, r.nejist};
        for (const QString &s : r.s)
          v << s;
        v << r.skala;
        radky << v;
        // An empty or unreadable colour becomes an invalid QColor instead of being left out,
        // because the colours are matched to the rows by position and a gap would shift those
        // after it.
        const auto barva = r.barva.isEmpty() ? std::nullopt : hx::ui::barvaZTextu(r.barva);
        obarveni << (barva ? hx::ui::qtBarva(*barva, G_Num->palette()) : QColor());
      }
      m_num->nastavRadky(radky, obarveni);
      G_Num->setEnabled(true);
      G_Num->setCurrentIndex(m_num->index(0, 1));
    } else if (typ == QLatin1String("form")) {
      G_Form->setEnabled(false);
      if (existuje)
        for (const auto &r : hx::lab::NactiVysledkyForm(dbVysledky(), Akt_Rec_LabHlav, Akt_Rec_CisLabBloky))
          radky << QVariantList{r.kodMetody, r.nazevMetody, casRadku(r), r.hodnotaKod, r.hodnotaText, r.pozn};
      m_form->nastavRadky(radky);
      G_Form->setEnabled(true);
      G_Form->setCurrentIndex(m_form->index(0, 1));
    } else if (typ == QLatin1String("sest")) {
      G_Sest->setEnabled(false);
      // The rows are kept in a member because the grid shows no text of the report; the row
      // handler looks it up here.
      m_radkySest = existuje ? hx::lab::NactiVysledkySest(dbVysledky(), Akt_Rec_LabHlav, Akt_Rec_CisLabBloky)
                             : QList<hx::lab::TRadekSest>{};
      for (const auto &r : m_radkySest)
        radky << QVariantList{r.kodMetody, r.nazevMetody, casRadku(r), r.autor};
      m_sest->nastavRadky(radky);
      G_Sest->setEnabled(true);
      G_Sest->setCurrentIndex(m_sest->index(0, 1));
      // Set directly as well, since an empty list changes no row and would leave the text of the
      // previous report standing. For an empty list value(0) gives an empty text.
      E_SestText->setPlainText(m_radkySest.value(0).text);
    } else if (typ == QLatin1String("pozn")) {
      G_Pozn->setEnabled(false);
      if (existuje)
        for (const auto &r : hx::lab::NactiVysledkyPozn(dbVysledky(), Akt_Rec_LabHlav, Akt_Rec_CisLabBloky))
          radky << QVariantList{r.kodMetody, r.nazevMetody, casRadku(r), r.poznamka};
      m_pozn->nastavRadky(radky);
      G_Pozn->setEnabled(true);
      G_Pozn->setCurrentIndex(m_pozn->index(0, 1));
    } else if (typ == QLatin1String("mbio")) {
      G_Mbio->setEnabled(false);
      m_radkyMbio = existuje ? hx::lab::NactiVysledkyMbio(dbVysledky(), Akt_Rec_LabHlav, Akt_Rec_CisLabBloky)
                             : QList<hx::lab::TRadekMbio>{};
      for (const auto &r : m_radkyMbio)
        radky << QVariantList{r.kodMetody, r.nazevMetody, casRadku(r)};
      m_mbio->nastavRadky(radky);
      G_Mbio->setEnabled(true);
      G_Mbio->setCurrentIndex(m_mbio->index(0, 1));
      // Called directly for the same reason: with an empty list no row signal comes to clear the
      // fields.
      naplnMbio();
    }
  });
}

// Shows the chosen microbiology item. Without a current row it uses an empty item, so the labels,
// texts and agents are cleared by the same statements that fill them.
void THX_F_LABVYS01::naplnMbio() {
  const int r = G_Mbio->currentIndex().row();
  const hx::lab::TRadekMbio polozka = r >= 0 ? m_radkyMbio.value(r) : hx::lab::TRadekMbio{};
  E_MbioSpecifikace->setText(polozka.specifikace());
  E_MbioMaterial->setText(polozka.material());
  E_MbioNalez->setPlainText(polozka.mbio.vrMmn);
  E_MbioHodnoceni->setPlainText(polozka.hodnoceni());
  QList<QVariantList> radky;
  // An agent without a text is shown by its code.
  for (const hx::lab::TAgensMbio &a : polozka.agens)
    radky << QVariantList{a.agens.agensText.isEmpty() ? a.agens.agensKod : a.agens.agensText, a.agens.pritomnost,
                          a.agens.dalsiVys, a.agens.druhVeliciny, a.agens.jednotka};
  m_agens->nastavRadky(radky);
  G_MbioAgens->setCurrentIndex(m_agens->index(0, 0));
  // Refreshes the properties even when the current agent row keeps its number or there is no
  // agent, where the row signal cannot be relied on.
  zobrazAgens();
}

void THX_F_LABVYS01::zobrazAgens() {
  const int r = G_Mbio->currentIndex().row();
  const int a = G_MbioAgens->currentIndex().row();
  QList<QVariantList> radky;
  // Both rows are checked against the lists because the grids and m_radkyMbio can be out of step
  // during a refill; if a row does not fit, the properties are emptied.
  if (r >= 0 && a >= 0 && r < m_radkyMbio.size() && a < m_radkyMbio.at(r).agens.size())
    for (const TRec_LabVyslMbioV &v : m_radkyMbio.at(r).agens.at(a).vlastnosti) {
      const QString latka = v.latkaText.isEmpty() ? v.latkaKod : v.latkaText;
      const QString vlastnost = v.vlText.isEmpty() ? v.vlKod : v.vlText;
      // The substance goes before the property, and for both the text goes before the code: with
      // latkaText empty, latkaKod K1 and vlText V, the cell shows K1, and V appears when both
      // substance fields are empty. Sensitivity likewise goes before presence.
      radky << QVariantList{latka.isEmpty() ? vlastnost : latka,
                            v.hodCitlivosti.isEmpty() ? v.pritomnost : v.hodCitlivosti, v.dodatek};
    }
  m_vlastnosti->nastavRadky(radky);
}

// Never returns null once the boxes exist: a code that is not one of the four tested gets the box
// for notes. A new kind therefore needs its own branch, or it would share that box.
QCheckBox *THX_F_LABVYS01::boxTypu(const QString &typ) const {
  if (typ == QLatin1String("num"))
    return CB_Prepis_Num;
  if (typ == QLatin1String("mbio"))
    return CB_Prepis_MBio;
  if (typ == QLatin1String("form"))
    return CB_Prepis_Form;
  if (typ == QLatin1String("sest"))
    return CB_Prepis_Sest;
  return CB_Prepis_Pozn;
}

// Decides which boxes can be used. Outside the patient card or without a block, no kind can be
// copied; with the block for all methods, the kinds already found apply and the choice of range is
// pointless; with a single block, the range chosen in RG_Prepis_Bloky decides whose kinds count.
void THX_F_LABVYS01::NastavVolbyPrepisu() {
  const bool radek = G_Bloky->currentIndex().isValid() && !m_radkyBloku.isEmpty();
  auto povolTypy = [this](const QList<hx::lab::TRec_ExistujiciTypyVysledku> &typy) {
    for (const auto &t : typy)
      boxTypu(t.TypVysledku.typ)->setEnabled(t.VysledekExistuje);
  };
  auto zakazTypy = [this] {
    for (const auto &t : hx::lab::TypyVysledku())
      boxTypu(t.typ)->setEnabled(false);
  };
  if (AktFunkcnost != FunkcnostKartaPacienta || !radek) {
    RG_Prepis_Bloky->setEnabled(false);
    zakazTypy();
  } else if (Akt_Rec_CisLabBloky.jeVse()) {
    RG_Prepis_Bloky->setEnabled(false);
    CB_Prepis_PoBlocich->setEnabled(true);
    povolTypy(Akt_ExistujiciTypyVysledku);
  } else {
    RG_Prepis_Bloky->setEnabled(true);
    if (RG_Prepis_Bloky->itemIndex() != 1) {
      // Switched off before the query, so that a database error, which leaves the list of kinds
      // empty, ends with no kind on offer.
      zakazTypy();
      QList<hx::lab::TRec_ExistujiciTypyVysledku> typy;
      // The whole report counts for "Všechny metody".
      zpracuj(QStringLiteral("Výsledky laboratorních vyšetření"), [&] {
        typy = hx::lab::ZjistiExistujiciTypyVysledku(dbTypy(), Akt_Rec_LabHlav, m_radkyBloku.value(0));
      });
      povolTypy(typy);
      CB_Prepis_PoBlocich->setEnabled(true);
    } else {
      povolTypy(Akt_ExistujiciTypyVysledku);
      // Copying by blocks makes no difference when a single block is copied.
      CB_Prepis_PoBlocich->setEnabled(false);
    }
  }
  NastavAkcePrepisu();
}

// A box that is disabled does not count even if it is checked. The boxes can thus keep the user's
// choice while a kind is absent and apply it again once the kind is back.
QSet<QString> THX_F_LABVYS01::vybraneTypy() const {
  QSet<QString> typy;
  for (const auto &t : hx::lab::TypyVysledku())
    if (QCheckBox *c = boxTypu(t.typ); c->isEnabled() && c->isChecked())
      typy << t.typ;
  return typy;
}

// Needs the boxes already enabled or disabled for the current block, as NastavVolbyPrepisu does
// before calling it. An inactive frame keeps both copy actions off whatever is checked.
void THX_F_LABVYS01::NastavAkcePrepisu() {
  if (!VysledkyAktivni) {
    Act_PrepisDoDekursu->setEnabled(false);
    Act_PrepisDoSchranky->setEnabled(false);
    return;
  }
  const bool lze = AktFunkcnost == FunkcnostKartaPacienta && !vybraneTypy().isEmpty();
  hx::desk::TRozhraniDesky *d = desk();
  Act_PrepisDoSchranky->setEnabled(lze);
  // Besides a chosen kind this action needs a desk with an open dekurs. That state is sampled at
  // this moment, so a dekurs opened later counts from the next call.
  Act_PrepisDoDekursu->setEnabled(lze && d && d->JeRozepsanyDekurs());
}

// Collects the options from the controls and builds the text for both copy actions. After a
// database error, which is reported, the text stays empty.
QString THX_F_LABVYS01::SestavTextPrepisu() {
  hx::lab::TVolbyPrepisu volby;
  volby.blok = Akt_Rec_CisLabBloky;
  volby.pouzeZvolenyBlok = RG_Prepis_Bloky->itemIndex() == 1;
  volby.poBlocich = CB_Prepis_PoBlocich->isChecked();
  volby.typy = vybraneTypy();
  QString text;
  // While the grid is disabled its row handler does nothing, so the block and the list of blocks
  // stay the same during the building of the text.
  G_Bloky->setEnabled(false);
  zpracuj(QStringLiteral("Přepis výsledků"), [&] {
    text = hx::lab::SestavTextPrepisu(dbVysledky(), Akt_Rec_LabHlav, m_radkyBloku, volby, hx::lab::HodnoceniLabVys());
  });
  G_Bloky->setEnabled(true);
  return text;
}

void THX_F_LABVYS01::PrepisDoDekursu() {
  const QString text = SestavTextPrepisu();
  // Covers a failed build as well as a report with nothing to copy; the desk is then left alone.
  if (text.isEmpty())
    return;
  if (hx::desk::TRozhraniDesky *d = desk())
    d->VlozPlainTextDoDekursu(text, false);
}

void THX_F_LABVYS01::PrepisDoSchranky() {
  doSchranky(SestavTextPrepisu());
}

void THX_F_LABVYS01::NastaveniHodnoceni() {
  Vytvor_HX_F_LABVYS02();
  // The answer has to be taken before the window is released in the next step.
  const bool ulozeno = HX_F_LABVYS02 && HX_F_LABVYS02->NastaveniHodnoceni();
  Uvolni_HX_F_LABVYS02();
  if (!ulozeno)
    return;
  // Reloads if a report is loaded, so that the new setting shows. The reload goes through
  // NaplnBloky and so returns to the first block, while the tab stays if its kind exists there.
  if (!Akt_TypVysledku.isEmpty() || !m_radkyBloku.isEmpty())
    NaplnBloky();
}

void THX_F_LABVYS01::nastaveniPrehledu(TVkDBGrid *grid) {
  THX_F_SYS01 dialog(this);
  dialog.ZmenaNastaveniPrehledu(grid, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
}

void THX_F_LABVYS01::TiskVysledku() {
  // An empty block list means no report is loaded. After a failed read of the blocks the list
  // still has its substitute row, and printing goes on with that.
  if (m_radkyBloku.isEmpty())
    return;
  zpracuj(QStringLiteral("Tisk výsledků"), [this] {
    hx::lab::TiskVysledkuLaboratore(this, dbVysledky(), Akt_Rec_LabHlav, Akt_Rec_CisLabBloky,
                                    hx::lab::HodnoceniLabVys());
  });
}
