// The per-minute cost calculation window.
#include "economics/HX_U_KALK01.h"

#include "core/data/parametry_formularu.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QAction>
#include <QtGui/QRegularExpressionValidator>
#include <QtGui/QStandardItemModel>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

using namespace hx::kalkulace;

// Edits the per-minute cost calculations of the record in Akt_Rec_Cisord: a list with the selected
// calculation's fields, and below it the cost items whose total gives the price of a minute. Stav
// names the screen state (zaklad for browsing, kalkul for editing a calculation, otherwise editing
// one item) and Rezim the kind of edit (0 none, 1 correction, 2 new). Item changes stay in MD_Kpol
// until UlozKalkulaci writes them with the calculation. ZobrazSeznamKalkulaci is the way back from
// an edit: it drops the lock, reloads the list and returns to zaklad.
HX_FORMULAR(THX_F_KALK01, HX_F_KALK01)

namespace {
QString datum(TDateTime d) { return d.isNull() ? QString() : d.toDate().toString(QStringLiteral("d.M.yyyy")); }
QString penize(Currency c) { return c.toString(2); }
// Accepts spaces and either decimal separator: "1 234.5" becomes "1234,5" before parsing. Text
// that does not parse counts as zero.
Currency ctiPenize(const QString &t) {
  return Currency::parse(QString(t).remove(u' ').replace(u'.', u','), QLatin1Char(',')).value_or(Currency());
}
// A question gets Yes and No with No preselected, so Enter alone does not confirm a deletion or a
// discard; ano moves the default to Yes.
QMessageBox::StandardButton zprava(QWidget *w, QMessageBox::Icon i, const QString &titulek, const QString &text,
                                   bool otazka = false, bool ano = false) {
  hx::ui::Zprava z{i, titulek, text};
  if (otazka) {
    z.tlacitka = QMessageBox::Yes | QMessageBox::No;
    z.vychozi = ano ? QMessageBox::Yes : QMessageBox::No;
  }
  return hx::ui::zobrazZpravu(w, z);
}
} // namespace

THX_F_KALK01::THX_F_KALK01(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_KALK01"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFormCaption(QStringLiteral("Minutová nákladová kalkulace"));
  setFormStyle(fsMDIChild);
  // F2 and Escape each belong to two actions, one for the calculation and one for the item. This
  // works because nastavStav never leaves both of a pair enabled; with both on, Qt would treat the
  // key as ambiguous.
  const auto akce = [this](const char *n, const char *t, const QKeySequence &k = {}) {
    QAction *a = hx::ui::akceOkna(this, n, QString::fromUtf8(t), {}, k);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    return a;
  };
  Act_Oprava = akce("Act_Oprava", "Oprava kalkulace", Qt::Key_F3);
  Act_Novy = akce("Act_Novy", "Nová kalkulace", Qt::Key_F4);
  Act_Zrus = akce("Act_Zrus", "Zrušení kalkulace", Qt::Key_F5);
  Act_TriCislo = akce("Act_TriCislo", "Třídění k. položek podle čísla");
  Act_TriText = akce("Act_TriText", "Třídění k. položek podle textu");
  Act_Nastaveni = akce("Act_Nastaveni", "Nastavení přehledu kalkulací");
  Act_Uloz = akce("Act_Uloz", "Uložení", Qt::Key_F2);
  Act_Prerus = akce("Act_Prerus", "Přerušení", Qt::Key_Escape);
  Act_KpolOprava = akce("Act_KpolOprava", "Oprava", QKeySequence(Qt::SHIFT | Qt::Key_F3));
  Act_KpolNovy = akce("Act_KpolNovy", "Nová", QKeySequence(Qt::SHIFT | Qt::Key_F4));
  Act_KpolZrus = akce("Act_KpolZrus", "Zrušení", QKeySequence(Qt::SHIFT | Qt::Key_F5));
  Act_KpolPotvrzeni = akce("Act_KpolPotvrzeni", "Potvrzení", Qt::Key_F2);
  Act_KpolPrerus = akce("Act_KpolPrerus", "Přerušení", Qt::Key_Escape);
  for (QAction *a : {Act_TriCislo, Act_TriText})
    a->setCheckable(true);
  Act_TriCislo->setChecked(true);
  connect(Act_Oprava, &QAction::triggered, this, &THX_F_KALK01::OpravKalkulaci);
  connect(Act_Novy, &QAction::triggered, this, &THX_F_KALK01::NovaKalkulace);
  connect(Act_Zrus, &QAction::triggered, this, &THX_F_KALK01::ZrusKalkulaci);
  connect(Act_Uloz, &QAction::triggered, this, [this] { UlozKalkulaci(); });
  connect(Act_Prerus, &QAction::triggered, this, &THX_F_KALK01::Prerus);
  connect(Act_KpolOprava, &QAction::triggered, this, &THX_F_KALK01::OpravaPolozky);
  connect(Act_KpolNovy, &QAction::triggered, this, &THX_F_KALK01::NovaPolozka);
  connect(Act_KpolZrus, &QAction::triggered, this, &THX_F_KALK01::ZrusPolozku);
  connect(Act_KpolPotvrzeni, &QAction::triggered, this, &THX_F_KALK01::PotvrzeniPolozky);
  connect(Act_KpolPrerus, &QAction::triggered, this, &THX_F_KALK01::PrerusPolozky);
  // A click toggles a checkable action, so both checks are set again to keep exactly one on, even
  // when the active order is clicked. The list is reloaded only while browsing, because a reload
  // would end an edit and discard its values. During an edit the new order decides where added
  // items go.
  const auto trideni = [this](TTrideni t) {
    Trideni = t;
    Act_TriCislo->setChecked(t == TrideniCislo);
    Act_TriText->setChecked(t == TrideniText);
    if (Stav == QLatin1String("zaklad"))
      ZobrazSeznamKalkulaci();
  };
  connect(Act_TriCislo, &QAction::triggered, this, [trideni] { trideni(TrideniCislo); });
  connect(Act_TriText, &QAction::triggered, this, [trideni] { trideni(TrideniText); });
  connect(Act_Nastaveni, &QAction::triggered, this, [this] {
    THX_F_SYS01 dlg(this);
    dlg.ZmenaNastaveniPrehledu(G_Kalkulace, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
  });

  auto *l = new QVBoxLayout(this);
  auto *menu = new QMenuBar(this);
  menu->setObjectName(QStringLiteral("MM_Kalkulace"));
  QMenu *kalkulace = menu->addMenu(QStringLiteral("&Kalkulace"));
  kalkulace->addActions({Act_Oprava, Act_Novy, Act_Zrus, Act_Uloz, Act_Prerus});
  kalkulace->addSeparator();
  kalkulace->addActions({Act_TriCislo, Act_TriText, Act_Nastaveni});
  l->setMenuBar(menu);
  auto *lista = new QToolBar(this);
  lista->setToolButtonStyle(Qt::ToolButtonTextOnly);
  lista->addActions({Act_Oprava, Act_Novy, Act_Zrus, Act_TriCislo, Act_TriText});
  l->addWidget(lista);
  auto *delic = new QSplitter(Qt::Vertical, this);
  delic->setChildrenCollapsible(false);
  l->addWidget(delic, 1);

  auto *horni = new QWidget(delic);
  auto *hl = new QVBoxLayout(horni);
  auto *nadpis = new QHBoxLayout;
  nadpis->addWidget(new QLabel(QStringLiteral("Seznam kalkulací"), horni));
  L_Ordinace = new QLabel(horni);
  L_Ordinace->setObjectName(QStringLiteral("L_Ordinace"));
  nadpis->addWidget(L_Ordinace, 1);
  hl->addLayout(nadpis);
  G_Kalkulace = new TVkDBGrid(horni);
  G_Kalkulace->setObjectName(QStringLiteral("G_Kalkulace"));
  m_kalkulace = new QStandardItemModel(0, 7, this);
  m_kalkulace->setHorizontalHeaderLabels({QStringLiteral("Platnost - od"), QStringLiteral("Platnost - do"),
                                          QStringLiteral("Prac.dnů"), QStringLiteral("Dnů dovolené"), QStringLiteral("Prac.doba"),
                                          QStringLiteral("Cena za min."), QStringLiteral("Platná")});
  G_Kalkulace->setModel(m_kalkulace);
  G_Kalkulace->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_Kalkulace->setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(G_Kalkulace->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { radekKalkulace(); });
  hl->addWidget(G_Kalkulace, 1);
  Pan_kalkulace = new QGroupBox(QStringLiteral("Kalkulační vzorec"), horni);
  Pan_kalkulace->setObjectName(QStringLiteral("Pan_kalkulace"));
  auto *g = new QGridLayout(Pan_kalkulace);
  const auto cislo = [&](const char *n, QWidget *rodic, const QString &vzor) {
    auto *e = new TVkEdit(rodic);
    e->setObjectName(QString::fromLatin1(n));
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(vzor), e));
    e->setFixedWidth(110);
    return e;
  };
  const QString cele = QStringLiteral("-?[0-9]{0,6}"), desetinne = QStringLiteral("-?[0-9 ]*([,.][0-9]{0,2})?");
  ED_Od = new TVkDateEdit(Pan_kalkulace);
  ED_Od->setObjectName(QStringLiteral("ED_Od"));
  ED_Do = new TVkDateEdit(Pan_kalkulace);
  ED_Do->setObjectName(QStringLiteral("ED_Do"));
  EV_Dny = cislo("EV_Dny", Pan_kalkulace, cele);
  EV_Dovolena = cislo("EV_Dovolena", Pan_kalkulace, cele);
  EV_Doba = cislo("EV_Doba", Pan_kalkulace, desetinne);
  EV_MinRok = cislo("EV_MinRok", Pan_kalkulace, cele + QStringLiteral("[0-9]*"));
  EV_NaklCel = cislo("EV_NaklCel", Pan_kalkulace, desetinne);
  EV_MinCena = cislo("EV_MinCena", Pan_kalkulace, desetinne);
  for (TVkEdit *e : {EV_MinRok, EV_NaklCel})
    e->setCteni(true);
  ChB_Plat = new QCheckBox(QStringLiteral("Platná"), Pan_kalkulace);
  ChB_Plat->setObjectName(QStringLiteral("ChB_Plat"));
  ChB_Plat->setToolTip(QStringLiteral("Po označení již nelze měnit"));
  g->addWidget(new QLabel(QStringLiteral("Pro období od: "), Pan_kalkulace), 0, 0);
  g->addWidget(ED_Od, 0, 1);
  g->addWidget(new QLabel(QStringLiteral(" do:"), Pan_kalkulace), 0, 2);
  g->addWidget(ED_Do, 0, 3);
  g->addWidget(ChB_Plat, 0, 4);
  g->addWidget(new QLabel(QStringLiteral("Prac. dnů"), Pan_kalkulace), 1, 0);
  g->addWidget(EV_Dny, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Dnů dovolené"), Pan_kalkulace), 1, 2);
  g->addWidget(EV_Dovolena, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("Prac. doba"), Pan_kalkulace), 1, 4);
  g->addWidget(EV_Doba, 1, 5);
  g->addWidget(new QLabel(QStringLiteral("Minut/rok"), Pan_kalkulace), 2, 0);
  g->addWidget(EV_MinRok, 2, 1);
  g->addWidget(new QLabel(QStringLiteral("Celkem náklad"), Pan_kalkulace), 2, 2);
  g->addWidget(EV_NaklCel, 2, 3);
  g->addWidget(new QLabel(QStringLiteral("Cena za minutu"), Pan_kalkulace), 2, 4);
  g->addWidget(EV_MinCena, 2, 5);
  auto *bUloz = new QPushButton(QStringLiteral("Uložení"), Pan_kalkulace);
  bUloz->setObjectName(QStringLiteral("B_Uloz"));
  auto *bPrerus = new QPushButton(QStringLiteral("Přerušení"), Pan_kalkulace);
  bPrerus->setObjectName(QStringLiteral("B_Prerus"));
  connect(bUloz, &QPushButton::clicked, Act_Uloz, &QAction::trigger);
  connect(bPrerus, &QPushButton::clicked, Act_Prerus, &QAction::trigger);
  connect(Act_Uloz, &QAction::changed, bUloz, [bUloz, this] { bUloz->setEnabled(Act_Uloz->isEnabled()); });
  // Act_Prerus stays enabled while browsing because it closes the window there, but the button
  // belongs to the edit, hence the test on Rezim. It is evaluated only when the action changes, so
  // Rezim has to be set before nastavStav is called.
  connect(Act_Prerus, &QAction::changed, bPrerus, [bPrerus, this] { bPrerus->setEnabled(Act_Prerus->isEnabled() && Rezim != 0); });
  g->addWidget(bUloz, 0, 6);
  g->addWidget(bPrerus, 1, 6);
  g->setColumnStretch(7, 1);
  hl->addWidget(Pan_kalkulace);

  auto *dolni = new QWidget(delic);
  auto *dl = new QVBoxLayout(dolni);
  auto *nadpis2 = new QHBoxLayout;
  nadpis2->addWidget(new QLabel(QStringLiteral("Seznam kalk. položek"), dolni));
  L_Plat = new QLabel(dolni);
  L_Plat->setObjectName(QStringLiteral("L_Plat"));
  nadpis2->addWidget(L_Plat, 1);
  dl->addLayout(nadpis2);
  auto *polozky = new QToolBar(dolni);
  polozky->setToolButtonStyle(Qt::ToolButtonTextOnly);
  polozky->addActions({Act_KpolOprava, Act_KpolNovy, Act_KpolZrus});
  dl->addWidget(polozky);
  G_KPolozky = new TVkDBGrid(dolni);
  G_KPolozky->setObjectName(QStringLiteral("G_KPolozky"));
  m_polozky = new QStandardItemModel(0, 4, this);
  m_polozky->setHorizontalHeaderLabels({QStringLiteral("Číslo"), QStringLiteral("Text"), QStringLiteral("Hodnota"),
                                        QStringLiteral("Poměr ")});
  G_KPolozky->setModel(m_polozky);
  G_KPolozky->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_KPolozky->setEditTriggers(QAbstractItemView::NoEditTriggers);
  G_KPolozky->NastavSirkuSloupce(1, 320);
  dl->addWidget(G_KPolozky, 1);
  Pan_Kpol = new QGroupBox(QStringLiteral("Vybraná kalkulační položka"), dolni);
  Pan_Kpol->setObjectName(QStringLiteral("Pan_Kpol"));
  auto *pk = new QHBoxLayout(Pan_Kpol);
  EV_KpolCislo = cislo("EV_KpolCislo", Pan_Kpol, QStringLiteral("[0-9]{0,4}"));
  E_KpolPolozka = new TVkEdit(Pan_Kpol);
  E_KpolPolozka->setObjectName(QStringLiteral("E_KpolPolozka"));
  E_KpolPolozka->setMaxLength(50);
  EV_KpolHodnota = cislo("EV_KpolHodnota", Pan_Kpol, desetinne);
  pk->addWidget(new QLabel(QStringLiteral("Číslo:"), Pan_Kpol));
  pk->addWidget(EV_KpolCislo);
  pk->addWidget(new QLabel(QStringLiteral("Text:"), Pan_Kpol));
  pk->addWidget(E_KpolPolozka, 1);
  pk->addWidget(new QLabel(QStringLiteral("Hodnota:"), Pan_Kpol));
  pk->addWidget(EV_KpolHodnota);
  auto *bPotvrd = new QPushButton(QStringLiteral("Potvrzení"), Pan_Kpol);
  bPotvrd->setObjectName(QStringLiteral("B_KpolPotvrzeni"));
  auto *bKPrerus = new QPushButton(QStringLiteral("Přerušení"), Pan_Kpol);
  bKPrerus->setObjectName(QStringLiteral("B_KpolPrerus"));
  connect(bPotvrd, &QPushButton::clicked, Act_KpolPotvrzeni, &QAction::trigger);
  connect(bKPrerus, &QPushButton::clicked, Act_KpolPrerus, &QAction::trigger);
  pk->addWidget(bPotvrd);
  pk->addWidget(bKPrerus);
  dl->addWidget(Pan_Kpol);
  // Entering the price shows the total over the minutes of the year; the checks decide what is stored.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *nove) {
    if (nove != EV_MinCena || Stav != QLatin1String("kalkul"))
      return;
    const TRec_Kalkulace r = nactiEditace();
    const double m = MinutRok(r.prac_dny, r.dovolena, r.prac_doba);
    // The minutes are shown without their fraction, but the price divides by the full value. With
    // no minutes or a zero total the price stays as typed; otherwise a total of 600 000 over 120
    // 000 minutes puts 5,00 in the field.
    EV_MinRok->setText(QString::number(qint64(m)));
    if (m != 0 && !celkem().isZero())
      EV_MinCena->setText(QLocale(QLocale::Czech).toString(celkem().toDouble() / m, 'f', 2));
  });
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(m_spojeni);
    } catch (const EHX_Databaze &) {
    }
  }
  NactiPoziciOkna(this, false);
  NactiNastaveniGridu(this, G_Kalkulace);
  NactiNastaveniGridu(this, G_KPolozky);
  // Comes after the layout because it switches actions, grids and panels that must all exist by
  // now.
  nastavStav(QStringLiteral("zaklad"));
}

THX_F_KALK01::~THX_F_KALK01() {
  // The lock works on m_spojeni, so it goes before the connection is ended below.
  m_zamek.reset();
  UlozPoziciOkna(this, false);
  UlozNastaveniGridu(this, G_Kalkulace);
  UlozNastaveniGridu(this, G_KPolozky);
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(m_spojeni);
}

// Without the session or data module the answer is true and MaPravo is not asked. The current
// caption goes along with the question, so NovaKalkulace and ZrusKalkulaci set their own caption
// before they call this.
bool THX_F_KALK01::pravo(TTypOpravneni typ) const {
  if (!HX_F_DMOPR || !HX_F_DM)
    return true;
  return hx::session::MaPravo(QStringLiteral("KALK"), typ, FormCaption());
}

void THX_F_KALK01::ZobrazKalkulaci(const TRec_CisOrd &ordinace) {
  // The one calculation window is already at work: it comes forward and keeps what is typed in it.
  if (Rezim != 0 && isVisible()) {
    ZobrazMDI();
    return;
  }
  if (!pravo(OpravneniProhlizeni)) {
    Zavri();
    return;
  }
  Akt_Rec_Cisord = ordinace;
  ZobrazMDI();
  ZobrazSeznamKalkulaci();
}

// Switches the window to a state: the listed actions and both panels are turned off first, then
// each branch turns on what it needs, so an action missing from a branch is off there. Rezim and
// m_rezimPolozky are read here and must be set beforehand.
void THX_F_KALK01::nastavStav(const QString &stav) {
  Stav = stav;
  for (QAction *a : {Act_Oprava, Act_Novy, Act_Zrus, Act_Uloz, Act_Prerus, Act_KpolOprava, Act_KpolNovy, Act_KpolZrus,
                     Act_KpolPotvrzeni, Act_KpolPrerus})
    a->setEnabled(false);
  Pan_kalkulace->setEnabled(false);
  Pan_Kpol->setEnabled(false);
  if (stav == QLatin1String("zaklad")) {
    G_Kalkulace->setEnabled(true);
    G_KPolozky->setEnabled(true);
    for (QAction *a : {Act_Oprava, Act_Novy, Act_Zrus, Act_Prerus})
      a->setEnabled(true);
  } else if (stav == QLatin1String("kalkul")) {
    G_Kalkulace->setEnabled(false);
    G_KPolozky->setEnabled(true);
    Pan_kalkulace->setEnabled(true);
    for (QAction *a : {Act_Uloz, Act_Prerus, Act_KpolOprava, Act_KpolNovy, Act_KpolZrus})
      a->setEnabled(true);
    // The start of a stored calculation is fixed; UlozKalkulaci puts the stored date back as well.
    ED_Od->setCteni(Rezim == 1);
    Pan_Kpol->setTitle(QStringLiteral("Vybraná kalkulační položka"));
  } else {
    G_Kalkulace->setEnabled(false);
    G_KPolozky->setEnabled(false);
    Pan_Kpol->setEnabled(true);
    Act_KpolPotvrzeni->setEnabled(true);
    Act_KpolPrerus->setEnabled(true);
    const bool nova = m_rezimPolozky == QLatin1String("nov");
    EV_KpolCislo->setCteni(!nova);
    Pan_Kpol->setTitle(nova ? QStringLiteral("Nová kalkulační položka") : QStringLiteral("Opravovaná kalkulační položka"));
  }
  NastavRezimEditace(stav != QLatin1String("zaklad"));
}

// Returns to browsing with a fresh list, whatever state the window was in. Zmeny is not touched,
// so a caller leaving an edit clears it first; otherwise closing the window would still ask about
// unsaved changes.
void THX_F_KALK01::ZobrazSeznamKalkulaci() {
  Rezim = 0;
  // Dropped before the reading transaction opens, because a lock holds its own transaction on the
  // same connection.
  m_zamek.reset();
  setFormCaption(QStringLiteral("Minutová nákladová kalkulace"));
  L_Ordinace->setText(Akt_Rec_Cisord.nazev);
  try {
    hx::data::Transakce t(m_spojeni.db());
    m_seznam = NactiKalkulace(m_spojeni.db(), Akt_Rec_Cisord.kod);
    t.commit();
  } catch (const EHX_Databaze &e) {
    m_seznam.clear();
    zprava(this, QMessageBox::Critical, FormCaption(), e.zprava());
  }
  m_kalkulace->removeRows(0, m_kalkulace->rowCount());
  // The last row is the default, and a row whose id equals m_pozice takes over. Of three
  // calculations row 2 is chosen, unless m_pozice holds the id of the first, which gives row 0. An
  // empty list gives -1 and no selection.
  int radek = int(m_seznam.size()) - 1;
  for (int i = 0; i < m_seznam.size(); ++i) {
    const TRec_Kalkulace &k = m_seznam.at(i);
    QList<QStandardItem *> b;
    for (const QString &t : {datum(k.platnost_od), datum(k.platnost_do), QString::number(k.prac_dny), QString::number(k.dovolena),
                             QLocale(QLocale::Czech).toString(k.prac_doba), penize(k.cenaMin),
                             k.platnost ? QStringLiteral("✓") : QString()})
      b << new QStandardItem(t);
    b[0]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    b[1]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_kalkulace->appendRow(b);
    if (!m_pozice.isNull() && k.id == m_pozice)
      radek = i;
  }
  // Has to precede the selection, since radekKalkulace does nothing outside this state.
  nastavStav(QStringLiteral("zaklad"));
  if (radek >= 0)
    G_Kalkulace->setCurrentIndex(m_kalkulace->index(radek, 0));
  // Called directly as well, because an empty list or an unchanged current row sends no signal and
  // the fields would keep old values.
  radekKalkulace();
  G_Kalkulace->setFocus();
}

// Takes the current row's record, loads its items and fills the fields; no row gives an empty
// record without items. During an edit it does nothing, because Rec_Kalkulace and MD_Kpol then
// hold the work in progress and a row change would overwrite them.
void THX_F_KALK01::radekKalkulace() {
  if (Stav != QLatin1String("zaklad"))
    return;
  const int r = G_Kalkulace->currentIndex().row();
  Rec_Kalkulace = r >= 0 && r < m_seznam.size() ? m_seznam.at(r) : TRec_Kalkulace{};
  MD_Kpol.clear();
  if (!Rec_Kalkulace.id.isNull()) {
    try {
      MD_Kpol = NactiPolozky(m_spojeni.db(), Rec_Kalkulace.id, Trideni == TrideniText);
    } catch (const EHX_Databaze &) {
    }
  }
  naplnEditace(Rec_Kalkulace);
  L_Plat->setText(Rec_Kalkulace.id.isNull() ? QString()
                                            : QStringLiteral("ke kalkulaci pro ") + datum(Rec_Kalkulace.platnost_od) +
                                                  QStringLiteral(" - ") + datum(Rec_Kalkulace.platnost_do));
  zobrazPolozky();
}

// Sums the items in memory, so unsaved additions, changes and removals already count.
Currency THX_F_KALK01::celkem() const { return SectiPolozky(MD_Kpol); }

// Rebuilds the grid in the order of MD_Kpol. Other methods use a grid row directly as an index
// into that list, so the two must stay in step. The ratio is the item's share of the total: 100
// out of 400 shows 0,25, and a zero total shows 0 instead of dividing.
void THX_F_KALK01::zobrazPolozky(int vybrany) {
  m_polozky->removeRows(0, m_polozky->rowCount());
  const Currency c = celkem();
  for (const TRec_KPolozky &p : std::as_const(MD_Kpol)) {
    const double pomer = c.isZero() ? 0 : p.hodnota.toDouble() / c.toDouble();
    QList<QStandardItem *> b;
    for (const QString &t : {QString::number(p.cislo), p.polozka, penize(p.hodnota), QLocale(QLocale::Czech).toString(pomer, 'f', 2)})
      b << new QStandardItem(t);
    m_polozky->appendRow(b);
  }
  // vybrany may point past the end after a removal: with two items left, 2 is pulled back to 1.
  // The empty list is excluded because std::clamp needs an upper bound not below the lower one.
  if (!MD_Kpol.isEmpty())
    G_KPolozky->setCurrentIndex(m_polozky->index(std::clamp(vybrany, 0, int(MD_Kpol.size()) - 1), 0));
  EV_NaklCel->setText(c.isZero() ? QString() : penize(c));
}

// A record without a start date, such as that of an empty list, is shown as running from today to
// the end of this year.
void THX_F_KALK01::naplnEditace(const TRec_Kalkulace &r) {
  if (r.platnost_od.isNull()) {
    ED_Od->setDatum(TDateTime::today());
    ED_Do->setDatum(TDateTime::fromDate(QDate::currentDate().year(), 12, 31));
  } else {
    ED_Od->setDatum(r.platnost_od);
    ED_Do->setDatum(r.platnost_do);
  }
  EV_Dny->setText(QString::number(r.prac_dny));
  EV_Dovolena->setText(QString::number(r.dovolena));
  EV_Doba->setText(QLocale(QLocale::Czech).toString(r.prac_doba));
  ChB_Plat->setChecked(r.platnost != 0);
  EV_MinRok->setText(QString::number(qint64(MinutRok(r.prac_dny, r.dovolena, r.prac_doba))));
  EV_MinCena->setText(penize(r.cenaMin));
}

// Starts from Rec_Kalkulace, so values with no field in the form, such as the id, survive the
// edit. Text that is not a number comes out as zero.
TRec_Kalkulace THX_F_KALK01::nactiEditace() const {
  TRec_Kalkulace r = Rec_Kalkulace;
  r.platnost_od = ED_Od->Datum();
  r.platnost_do = ED_Do->Datum();
  r.prac_dny = EV_Dny->text().toInt();
  r.dovolena = qint16(EV_Dovolena->text().toInt());
  r.prac_doba = EV_Doba->text().replace(u',', u'.').toDouble();
  r.platnost = ChB_Plat->isChecked() ? 1 : 0;
  r.cenaMin = ctiPenize(EV_MinCena->text()).rounded(2, Currency::Rounding::HalfEven);
  return r;
}

// Refreshes the minutes, the total and the price from the fields and the items in memory. A zero
// total leaves the price alone, so one typed for a calculation without items is not replaced.
void THX_F_KALK01::zobrazCenu() {
  const TRec_Kalkulace r = nactiEditace();
  EV_MinRok->setText(QString::number(qint64(MinutRok(r.prac_dny, r.dovolena, r.prac_doba))));
  const Currency c = celkem();
  EV_NaklCel->setText(c.isZero() ? QString() : penize(c));
  if (!c.isZero())
    EV_MinCena->setText(penize(VypocitejCenuMinuty(c, r.prac_dny, r.dovolena, r.prac_doba)));
}

// Locks one calculation's row and, on true, keeps the lock in m_zamek for the caller to release;
// on false nothing is held. Call it with m_zamek empty: the new object is created on the same
// connection before an old one would be destroyed.
bool THX_F_KALK01::zamkni(const QUuid &id) {
  m_zamek = std::make_unique<hx::data::ZamekRadku>(m_spojeni.db());
  bool ok = false;
  try {
    ok = m_zamek->zamkni([&] {
      QSqlRecord r;
      return hx::data::zamkniRadek(m_spojeni.db(), QStringLiteral("Kalkulace"), QStringLiteral("id"),
                                   id.toString(QUuid::WithoutBraces), r);
    });
  } catch (const EHX_Databaze &e) {
    // A row locked elsewhere falls through with ok still false to the common notice below; other
    // database errors get their own message.
    if (!e.jeZamceno()) {
      m_zamek.reset();
      zprava(this, QMessageBox::Critical, FormCaption(), e.zprava());
      return false;
    }
  }
  if (!ok) {
    m_zamek.reset();
    if (HX_F_DM)
      HX_F_DM->ZobrazInfZamceno();
  }
  return ok;
}

void THX_F_KALK01::NovaKalkulace() {
  setFormCaption(QStringLiteral("Minutová nákladová kalkulace - nová položka"));
  if (!pravo(OpravneniNovy)) {
    setFormCaption(QStringLiteral("Minutová nákladová kalkulace"));
    return;
  }
  // Remembered before the selection moves to the last row, so that Prerus comes back to the row
  // the user left.
  m_pozice = Rec_Kalkulace.id;
  if (!m_seznam.isEmpty()) {
    G_Kalkulace->setCurrentIndex(m_kalkulace->index(int(m_seznam.size()) - 1, 0));
    // Makes sure MD_Kpol holds the last calculation's items, which the question below offers to
    // copy; any answer but Yes empties the list.
    radekKalkulace();
    Akt_Rec_Kalkulace = m_seznam.last();
    if (!MD_Kpol.isEmpty() &&
        zprava(this, QMessageBox::Warning, QStringLiteral("Nová kalkulace"),
               QStringLiteral("Chcete pro novou kalkulaci zkopírovat kalk. položky \nz období ") +
                   datum(Akt_Rec_Kalkulace.platnost_od) + QStringLiteral(" - ") + datum(Akt_Rec_Kalkulace.platnost_do) +
                   QStringLiteral("?"),
               true, true) != QMessageBox::Yes)
      MD_Kpol.clear();
  } else {
    Akt_Rec_Kalkulace = {};
    Akt_Rec_Kalkulace.platnost_do = TDateTime::today();
    MD_Kpol.clear();
  }
  // Cleared only after the items are loaded. The null id keeps the new calculation apart from the
  // last one, from which just the items and the end date are used.
  Rec_Kalkulace = {};
  Rezim = 2;
  // An edit counts as changed from its start, so leaving it asks even when nothing was typed.
  Zmeny = true;
  m_potvrzeniPlatne = true;
  // The period starts the day after the last one ends and runs to the end of that year: after
  // 30.6.2024 comes 1.7.2024 to 31.12.2024, after 31.12.2024 comes 1.1.2025 to 31.12.2025. With no
  // earlier calculation today stands for the last end, so the first one starts tomorrow.
  Rec_Kalkulace.platnost_od = TDateTime::fromDate(Akt_Rec_Kalkulace.platnost_do.toDate().addDays(1));
  Rec_Kalkulace.platnost_do = TDateTime::fromDate(Rec_Kalkulace.platnost_od.toDate().year(), 12, 31);
  nastavStav(QStringLiteral("kalkul"));
  naplnEditace(Rec_Kalkulace);
  zobrazPolozky();
  ED_Od->setFocus();
}

// Opens the selected calculation for correction, unless it is already marked valid. The row lock
// taken here stays held while the user types and is released by the save or by the return to the
// list.
void THX_F_KALK01::OpravKalkulaci() {
  if (m_seznam.isEmpty()) {
    zprava(this, QMessageBox::Information, QStringLiteral("Oprava kalkulace"), QStringLiteral("Nejsou žádné kalkulace"));
    return;
  }
  // A correction changes a stored calculation: the update right, not the right of a new one.
  if (!pravo(OpravneniAktualizace) || !zamkni(Rec_Kalkulace.id))
    return;
  if (Rec_Kalkulace.platnost != 0) {
    m_zamek.reset();
    zprava(this, QMessageBox::Information, QStringLiteral("Oprava kalkulace"),
           QStringLiteral("Nelze opravovat kalkulaci, která je označena jako platná !"));
    return;
  }
  // The stored state is kept aside; the save takes the id and the start date from it and not from
  // the form.
  Akt_Rec_Kalkulace = Rec_Kalkulace;
  Rezim = 1;
  nastavStav(QStringLiteral("kalkul"));
  setFormCaption(QStringLiteral("Minutová nákladová kalkulace - oprava"));
  m_pozice = Rec_Kalkulace.id;
  Zmeny = true;
  m_potvrzeniPlatne = true;
  EV_Dny->setFocus();
}

// Deletes the selected calculation. The row lock is taken before the question and held while the
// dialog is open. Either answer ends with a reloaded list and the last row selected, because
// m_pozice is cleared.
void THX_F_KALK01::ZrusKalkulaci() {
  setFormCaption(QStringLiteral("Minutová nákladová kalkulace - rušení položky"));
  const auto konec = qScopeGuard([this] { setFormCaption(QStringLiteral("Minutová nákladová kalkulace")); });
  if (!pravo(OpravneniZruseni))
    return;
  if (Rec_Kalkulace.platnost_od.isNull()) {
    zprava(this, QMessageBox::Information, QStringLiteral("Zrušení položky kalkulace"), QStringLiteral("Nejsou kalkulace."));
    return;
  }
  if (!zamkni(Rec_Kalkulace.id))
    return;
  m_pozice = {};
  if (zprava(this, QMessageBox::Warning, QStringLiteral("Zrušení položky"),
             QStringLiteral("Opravdu si přejete zrušit kalkulaci pro období:\n") + datum(Rec_Kalkulace.platnost_od) + u'-' +
                 datum(Rec_Kalkulace.platnost_do) + QStringLiteral("?"),
             true) == QMessageBox::Yes) {
    try {
      // Qualified, because the member of the same name hides the function that deletes.
      hx::kalkulace::ZrusKalkulaci(m_spojeni.db(), Rec_Kalkulace.id);
      m_zamek->potvrd();
    } catch (const EHX_Databaze &e) {
      m_zamek->uvolni();
      zprava(this, QMessageBox::Critical, QStringLiteral("Zrušení položky"),
             QStringLiteral("Při pokusu o zrušení kalkulace došlo k chybě!\n") + e.zprava() +
                 QStringLiteral("\n\nKalkulace nebyla zrušena!"));
    }
  }
  m_zamek.reset();
  ZobrazSeznamKalkulaci();
}

// Shows a failed check and moves the focus to the field it names. The field is found by its object
// name, so the names set in the constructor must match those in pole; an unknown name leaves the
// focus where it is.
void THX_F_KALK01::chyba(const TChybaKalkulace &c) {
  zprava(this, QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"), c.zprava);
  if (QWidget *w = findChild<QWidget *>(c.pole))
    w->setFocus();
}

bool THX_F_KALK01::UlozKalkulaci() {
  if (Rezim == 0 || !Zmeny)
    return false;
  // Read before zobrazCenu rewrites the price field, so r carries the price that stood there into
  // the check, not the freshly computed one.
  TRec_Kalkulace r = nactiEditace();
  zobrazCenu();
  // Asked once per edit: NovaKalkulace and OpravKalkulaci set the flag and it is cleared before
  // the question, so a save repeated after a failed check does not ask again.
  if (ChB_Plat->isChecked() && m_potvrzeniPlatne) {
    m_potvrzeniPlatne = false;
    if (zprava(this, QMessageBox::Warning, QStringLiteral("Potvrzení"),
               QStringLiteral("Opravdu chcete označit kalkulaci jako platnou ?\nPak už nebude možné ji měnit !"), true) !=
        QMessageBox::Yes) {
      ChB_Plat->setChecked(false);
      ChB_Plat->setFocus();
      return false;
    }
  }
  // The stored calculations are read anew for the check, because m_seznam dates from the last
  // reload and may be out of date.
  QList<TRec_Kalkulace> ulozene;
  try {
    ulozene = NactiKalkulace(m_spojeni.db(), Akt_Rec_Cisord.kod);
  } catch (const EHX_Databaze &e) {
    zprava(this, QMessageBox::Critical, FormCaption(), e.zprava());
    return false;
  }
  const bool nova = Rezim == 2;
  if (!nova) {
    r.id = Akt_Rec_Kalkulace.id;
    r.platnost_od = Akt_Rec_Kalkulace.platnost_od;
  }
  r.kodOrd = Akt_Rec_Cisord.kod;
  if (auto c = KontrolaKalkulace(r, celkem(), ulozene, !nova); !c.ok()) {
    EV_MinCena->setText(penize(r.cenaMin));
    chyba(c);
    return false;
  }
  // One transaction on the window's own connection: the lock of a correction and every write, rolled back whole.
  try {
    // A new calculation has no row to lock, so m_zamek is empty and the transaction begins here; a
    // correction goes on with the lock taken by zamkni.
    if (!m_zamek) {
      m_zamek = std::make_unique<hx::data::ZamekRadku>(m_spojeni.db());
      m_zamek->zahaj();
    }
    m_zamek->obnov();
    const bool zapsano = hx::kalkulace::UlozKalkulaci(m_spojeni.db(), r, MD_Kpol, nova);
    if (zapsano)
      m_zamek->potvrd();
    else
      m_zamek->uvolni();
  } catch (const EHX_Databaze &e) {
    m_zamek->uvolni();
    m_zamek.reset();
    zprava(this, QMessageBox::Critical, QStringLiteral("Uložení kalkulace"),
           QStringLiteral("Při pokusu o uložení kalkulace došlo k chybě!\n") + e.zprava() +
               QStringLiteral("\n\nKalkulace nebyla uložena!"));
    // The rollback also gave up the row lock, but the correction stays open, so the row is locked
    // again.
    if (!nova)
      zamkni(Akt_Rec_Kalkulace.id);
    return false;
  }
  m_zamek.reset();
  Zmeny = false;
  m_pozice = nova ? QUuid() : r.id;
  Rec_Kalkulace = r;
  ZobrazSeznamKalkulaci();
  return true;
}

// While browsing this closes the window; during an edit it drops the changes after a question.
// Nothing is undone by hand, since the reload replaces the fields and MD_Kpol with stored values
// and releases the lock.
void THX_F_KALK01::Prerus() {
  if (Rezim == 0) {
    Zavri();
    return;
  }
  if (Zmeny && zprava(this, QMessageBox::Warning, QStringLiteral("Přerušení"),
                      QStringLiteral("Chcete přerušit bez uložení změn ?"), true) != QMessageBox::Yes)
    return;
  Zmeny = false;
  ZobrazSeznamKalkulaci();
}

bool THX_F_KALK01::FormCloseQuery() {
  if (!Zmeny)
    return true;
  return zprava(this, QMessageBox::Warning, QStringLiteral("Ukončení"),
                QStringLiteral("Chcete ukončit práci bez uložení změn ?"), true) == QMessageBox::Yes;
}

void THX_F_KALK01::NovaPolozka() {
  EV_KpolCislo->clear();
  E_KpolPolozka->clear();
  EV_KpolHodnota->clear();
  m_rezimPolozky = QStringLiteral("nov");
  nastavStav(QStringLiteral("kpol"));
  EV_KpolCislo->setFocus();
}

void THX_F_KALK01::OpravaPolozky() {
  const int r = G_KPolozky->currentIndex().row();
  if (r < 0 || r >= MD_Kpol.size())
    return;
  EV_KpolCislo->setText(QString::number(MD_Kpol.at(r).cislo));
  E_KpolPolozka->setText(MD_Kpol.at(r).polozka);
  EV_KpolHodnota->setText(penize(MD_Kpol.at(r).hodnota));
  m_rezimPolozky = QStringLiteral("opr");
  nastavStav(QStringLiteral("kpol"));
  E_KpolPolozka->setFocus();
}

// The list needs no restoring, because the item fields are copied to it only on confirmation.
void THX_F_KALK01::PrerusPolozky() {
  nastavStav(QStringLiteral("kalkul"));
  EV_Dny->setFocus();
}

// Checks the typed item and puts it in the list in memory; the database changes only with
// UlozKalkulaci. A failed check leaves the item panel open.
void THX_F_KALK01::PotvrzeniPolozky() {
  TRec_KPolozky p{};
  p.cislo = qint16(EV_KpolCislo->text().toInt());
  p.polozka = E_KpolPolozka->text();
  p.hodnota = ctiPenize(EV_KpolHodnota->text());
  const bool nova = m_rezimPolozky == QLatin1String("nov");
  if (auto c = KontrolaPolozky(MD_Kpol, p, nova); !c.ok()) {
    chyba(c);
    return;
  }
  Zmeny = true;
  // The item grid is disabled while an item is edited, so the current row is still the one
  // OpravaPolozky loaded.
  int kam = G_KPolozky->currentIndex().row();
  if (nova) {
    // Keys compare as texts without regard to case, so the number 10 sorts before 9.
    const auto klic = [this](const TRec_KPolozky &x) {
      return Trideni == TrideniCislo ? QString::number(x.cislo) : x.polozka.trimmed();
    };
    // The new item goes before the first one with a greater key, or to the end. With numbers 10,
    // 20, 9 in text order, 15 stops at 20 and gets index 1; among equal keys the new item comes
    // last.
    kam = int(MD_Kpol.size());
    for (int i = 0; i < MD_Kpol.size(); ++i)
      if (QString::localeAwareCompare(klic(MD_Kpol.at(i)).toLower(), klic(p).toLower()) > 0) {
        kam = i;
        break;
      }
    MD_Kpol.insert(kam, p);
  } else if (kam >= 0 && kam < MD_Kpol.size()) {
    p.cislo = MD_Kpol.at(kam).cislo;
    MD_Kpol[kam] = p;
  }
  zobrazPolozky(kam);
  zobrazCenu();
  nastavStav(QStringLiteral("kalkul"));
  EV_Dny->setFocus();
}

void THX_F_KALK01::ZrusPolozku() {
  const int r = G_KPolozky->currentIndex().row();
  if (r < 0 || r >= MD_Kpol.size())
    return;
  if (zprava(this, QMessageBox::Warning, QStringLiteral("Vypuštění ze seznamu kalkulačních položek"),
             QStringLiteral("Opravdu si přejete vypustit položku:\n") + MD_Kpol.at(r).polozka + QStringLiteral("?"), true) !=
      QMessageBox::Yes)
    return;
  MD_Kpol.removeAt(r);
  Zmeny = true;
  // The same index now names the item that followed the removed one.
  zobrazPolozky(r);
  zobrazCenu();
  nastavStav(QStringLiteral("kalkul"));
  EV_Dny->setFocus();
}
