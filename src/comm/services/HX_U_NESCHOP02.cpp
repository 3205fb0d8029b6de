// "eNeschopenka - výběry dat": the pick of an address, employment, open case or ICPE registration.
#include "comm/services/HX_U_NESCHOP02.h"

#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/akce_okna.h"

#include <QtCore/QDate>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Lets the user pick one row from a list of addresses, employments, open cases or registrations
// and returns its number. VyberPolozkyDialogem drives the whole path: it creates the window, has
// NaplnTabulku fill the model for the kind of table, shows the window modally through zobraz and
// frees it again. Vyber runs inside the modal loop and leaves its result in VysledekVyberu and
// IndexVysledkuVyberu, which zobraz reads after the loop ends. The column tables, m_modely, grid
// and the captions are tied together by the values of TVariantaVyberu, so a list must be filled
// before it is shown.
HX_FORMULAR(THX_F_NESCHOP02, HX_F_NESCHOP02)

using hx::eneschop::TDruhVyberu;
using hx::eneschop::TTabulkaVyberu;

namespace {

/// A column of a pick list: the table's field, its caption and width (0: as wide as its content).
struct TSloupec {
  // Must match a name in the sloupce of the received table exactly. NaplnTabulku looks the value
  // up by it, and a name that is not found leaves the cell empty.
  const char *pole;
  const char *titulek;
  int sirka;
};

// The order here is the order on screen; it need not follow the field order of the received table,
// since cells are matched by name.
const TSloupec kAdresy[] = {{"Adresa", "Adresa", 250}, {"Obec", "Obec", 250}, {"PSC", "PSČ", 80}};
const TSloupec kZamestnani[] = {{"Cinnost", "Činnost", 150},     {"ZamestnaniOd", "Zaměstnání od", 0},
                                {"Zamestnavatel", "Zaměstnavatel", 150}, {"ICO", "IČO", 80},
                                {"Adresa", "Adresa", 150},       {"Obec", "Obec", 150},
                                {"PSC", "PSČ", 80}};
const TSloupec kPripady[] = {{"CisloRozhodnuti", "Číslo rozhodnutí", 100}, {"DatumVystaveni", "Datum vystavení", 0},
                             {"NazevPzs", "Zdravotnické zařízení", 150},   {"JmenoLekare", "Vystavil", 150},
                             {"StavPripadu", "Stav případu", 100}};
const TSloupec kIcpe[] = {{"Icpe", "IČPE", 0},
                          {"DatumRegistrace", "Datum registrace", 0},
                          {"KodSSZ", "Kód SSZ", 0},
                          {"IcoPZS", "IČO Lékaře (PZS)", 0},
                          {"NazevRegistrace", "Název pracoviště registrace", 0},
                          {"JmenoLekare", "Lékař", 0}};

template <size_t N> QList<TSloupec> sloupce(const TSloupec (&s)[N]) { return QList<TSloupec>(std::begin(s), std::end(s)); }

// The constructor takes headers and widths from here and NaplnTabulku the cells, so both agree on
// the number and order of columns.
QList<TSloupec> sloupceVarianty(TVariantaVyberu v) {
  switch (v) {
  case TVariantaVyberu::VyberAdresy: return sloupce(kAdresy);
  case TVariantaVyberu::VyberZamestnani: return sloupce(kZamestnani);
  case TVariantaVyberu::VyberPripadu: return sloupce(kPripady);
  case TVariantaVyberu::VyberIcpe: return sloupce(kIcpe);
  case TVariantaVyberu::VyberNone: break;
  }
  return {};
}

// Links the kind carried by a received table to the list that shows it. The result also indexes
// m_modely, where slot 0 (VyberNone) holds no model, so callers rely on druh being one of the four
// kinds.
TVariantaVyberu varianta(TDruhVyberu d) {
  switch (d) {
  case TDruhVyberu::Adresy: return TVariantaVyberu::VyberAdresy;
  case TDruhVyberu::Zamestnani: return TVariantaVyberu::VyberZamestnani;
  case TDruhVyberu::Pripady: return TVariantaVyberu::VyberPripadu;
  case TDruhVyberu::Icpe: return TVariantaVyberu::VyberIcpe;
  }
  return TVariantaVyberu::VyberNone;
}

} // namespace

THX_F_NESCHOP02::THX_F_NESCHOP02(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_NESCHOP02"));
  m_titulek = QStringLiteral("eNeschopenka - výběry dat");
  setFormCaption(m_titulek);
  setPosition(poScreenCenter);
  Act_VyberDat_Vyber = hx::ui::akceOkna(this, "Act_VyberDat_Vyber", QStringLiteral("Výběr"), QStringLiteral("Výběr"),
                                        QKeySequence(Qt::Key_Return));
  Atc_VyberDat_Zavrit = hx::ui::akceOkna(this, "Atc_VyberDat_Zavrit", QStringLiteral("Zavřít"), QStringLiteral("Zavřít"),
                                         QKeySequence(Qt::Key_Escape));
  auto *l = new QVBoxLayout(this);
  // Holds the addresses of the member pointers, so that one loop can build the four panels and
  // still store each widget in its own member.
  const struct {
    TVariantaVyberu v;
    const char *panel;
    const char *gridJmeno;
    QWidget **p;
    TVkDBGrid **g;
  } panely[] = {{TVariantaVyberu::VyberAdresy, "P_Adresy", "G_Adresy", &P_Adresy, &G_Adresy},
                {TVariantaVyberu::VyberZamestnani, "P_Zamestnani", "G_Zamestnani", &P_Zamestnani, &G_Zamestnani},
                {TVariantaVyberu::VyberPripadu, "P_Pripady", "G_Pripady", &P_Pripady, &G_Pripady},
                {TVariantaVyberu::VyberIcpe, "P_RegistraceIcpe", "G_RegistraceIcpe", &P_RegistraceIcpe, &G_RegistraceIcpe}};
  for (const auto &p : panely) {
    *p.p = new QWidget(this);
    (*p.p)->setObjectName(QString::fromLatin1(p.panel));
    auto *pl = new QVBoxLayout(*p.p);
    pl->setContentsMargins(0, 0, 0, 0);
    *p.g = new TVkDBGrid(*p.p);
    TVkDBGrid *g = *p.g;
    g->setObjectName(QString::fromLatin1(p.gridJmeno));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The form owns the model, and m_modely keeps it under the variant's number, so NaplnTabulku
    // can fill a list whose panel is still hidden.
    auto *model = new QStandardItemModel(this);
    QStringList titulky;
    for (const TSloupec &s : sloupceVarianty(p.v))
      titulky << QString::fromUtf8(s.titulek);
    model->setHorizontalHeaderLabels(titulky);
    m_modely[p.v] = model;
    g->setModel(model);
    const QList<TSloupec> sl = sloupceVarianty(p.v);
    // A sirka of 0 becomes 110 pixels: in kPripady, DatumVystaveni starts at 110 and
    // CisloRozhodnuti at its own 100.
    for (int i = 0; i < sl.size(); ++i)
      g->horizontalHeader()->resizeSection(i, sl[i].sirka > 0 ? sl[i].sirka : 110);
    // The clicked index is dropped because Vyber reads the current row of the shown grid itself.
    connect(g, &QAbstractItemView::doubleClicked, this, [this] { Vyber(); });
    pl->addWidget(g);
    (*p.p)->hide();
    l->addWidget(*p.p, 1);
  }
  auto *tlacitka = new QHBoxLayout;
  auto *vyber = new QPushButton(Act_VyberDat_Vyber->text(), this);
  vyber->setObjectName(QStringLiteral("B_Vyber"));
  auto *zavrit = new QPushButton(Atc_VyberDat_Zavrit->text(), this);
  zavrit->setObjectName(QStringLiteral("B_Zavrit"));
  TlacitkoZrusit = zavrit;
  tlacitka->addStretch();
  tlacitka->addWidget(vyber);
  tlacitka->addWidget(zavrit);
  l->addLayout(tlacitka);
  // Set before NactiPoziciOkna, so the default size cannot overwrite what that call loads.
  resize(900, 360);
  connect(Act_VyberDat_Vyber, &QAction::triggered, this, &THX_F_NESCHOP02::Vyber);
  connect(vyber, &QPushButton::clicked, this, &THX_F_NESCHOP02::Vyber);
  connect(Atc_VyberDat_Zavrit, &QAction::triggered, this, [this] { setModalResult(mrCancel); });
  connect(zavrit, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
  NactiPoziciOkna(this, true);
  // Comes after the models and default widths are in place; loaded earlier, the settings would be
  // overwritten by resizeSection.
  for (TVkDBGrid *g : {G_Adresy, G_Zamestnani, G_Pripady})
    NactiNastaveniGridu(this, g);
}

// The grids are children of the form and are deleted only by the base destructors, so their
// settings can still be read here.
THX_F_NESCHOP02::~THX_F_NESCHOP02() {
  UlozPoziciOkna(this, true);
  for (TVkDBGrid *g : {G_Adresy, G_Zamestnani, G_Pripady})
    UlozNastaveniGridu(this, g);
}

// Builds each cell by looking up the column's field name in the table's own column list, then
// reading that position of the row. The previous content of the list is replaced.
void THX_F_NESCHOP02::NaplnTabulku(const TTabulkaVyberu &tabulka) {
  const TVariantaVyberu v = varianta(tabulka.druh);
  QStandardItemModel *model = m_modely[v];
  // Removes only the rows; clear() would also drop the header labels set in the constructor.
  model->removeRows(0, model->rowCount());
  const QList<TSloupec> sl = sloupceVarianty(v);
  for (const QVariantList &radek : tabulka.radky) {
    QList<QStandardItem *> bunky;
    for (const TSloupec &s : sl) {
      const qsizetype i = tabulka.sloupce.indexOf(QString::fromLatin1(s.pole));
      // A field the table does not have gives i = -1, and a row may be shorter than the column
      // list; both end as an empty cell. With i = 4 and a row of 3 values, for example, radek is
      // not read.
      const QVariant h = i >= 0 && i < radek.size() ? radek[i] : QVariant();
      // Only a plain date gets the Czech form, so 5 March 2024 shows as 05.03.2024; other types
      // use their default text.
      const QString text = h.typeId() == QMetaType::QDate ? h.toDate().toString(QStringLiteral("dd.MM.yyyy")) : h.toString();
      bunky << new QStandardItem(text);
    }
    // Rows keep the order of tabulka.radky. The number returned by Vyber is a position in that
    // order, so sorting the model would make it point to another record.
    model->appendRow(bunky);
  }
  // Makes the first row current, so Enter can confirm it at once. An empty list has no current
  // row, and Vyber then does nothing.
  if (TVkDBGrid *g = grid(v); g && model->rowCount() > 0)
    g->setCurrentIndex(model->index(0, 0));
}

TVkDBGrid *THX_F_NESCHOP02::grid(TVariantaVyberu v) const {
  switch (v) {
  case TVariantaVyberu::VyberAdresy: return G_Adresy;
  case TVariantaVyberu::VyberZamestnani: return G_Zamestnani;
  case TVariantaVyberu::VyberPripadu: return G_Pripady;
  case TVariantaVyberu::VyberIcpe: return G_RegistraceIcpe;
  case TVariantaVyberu::VyberNone: break;
  }
  return nullptr;
}

// Shared body of the four public picks. It writes index only when a row was chosen, so the
// caller's value survives a cancel. The variant must have a grid; VyberNone has none and would be
// dereferenced as null.
bool THX_F_NESCHOP02::zobraz(TVariantaVyberu v, qint32 &index) {
  // Clears the result of an earlier pick, so that closing without a choice reports false.
  VysledekVyberu = false;
  VariantaVyberu = TVariantaVyberu::VyberNone;
  for (QWidget *p : {P_Adresy, P_Zamestnani, P_Pripady, P_RegistraceIcpe})
    p->hide();
  // Indexed by the value of TVariantaVyberu, with the empty first entry for VyberNone. A new
  // variant needs its text at the same position.
  const char *pripona[] = {"", " (adresy pacienta z portálu ČSSZ)", " (zaměstnaní pacienta z portálu ČSSZ)",
                           " (neukončené neschopenky pacienta z portálu ČSSZ)", " (registrované IČPE z portálu ČSSZ)"};
  // The grid's parent is its panel, so this shows the one panel that belongs to the variant after
  // all four were hidden.
  grid(v)->parentWidget()->show();
  setFormCaption(m_titulek + QString::fromUtf8(pripona[v]));
  // Has to be set before ShowModal, because Vyber uses it to find the grid and model.
  VariantaVyberu = v;
  grid(v)->setFocus();
  ShowModal();
  if (VysledekVyberu)
    index = IndexVysledkuVyberu;
  return VysledekVyberu;
}

bool THX_F_NESCHOP02::VyberAdresu(qint32 &index) { return zobraz(TVariantaVyberu::VyberAdresy, index); }
bool THX_F_NESCHOP02::VyberZamestnani(qint32 &index) { return zobraz(TVariantaVyberu::VyberZamestnani, index); }
bool THX_F_NESCHOP02::VyberPripad(qint32 &index) { return zobraz(TVariantaVyberu::VyberPripadu, index); }
bool THX_F_NESCHOP02::VyberIcpe(qint32 &index) { return zobraz(TVariantaVyberu::VyberIcpe, index); }

// Reached from the Enter action, the button and a double click. Without a current row it returns
// before touching the result, and the window stays open.
void THX_F_NESCHOP02::Vyber() {
  TVkDBGrid *g = grid(VariantaVyberu);
  if (!g || m_modely[VariantaVyberu]->rowCount() == 0 || !g->currentIndex().isValid())
    return;
  VysledekVyberu = true;
  // Counts from 1, so the first row gives 1 and 0 is left to mean that nothing was chosen.
  IndexVysledkuVyberu = g->currentIndex().row() + 1;
  setModalResult(mrOk);
}

// Fills and shows one window for a single choice, with tabulka.druh selecting both the list that
// is filled and the one shown.
int VyberPolozkyDialogem(const TTabulkaVyberu &tabulka) {
  Vytvor_HX_F_NESCHOP02();
  if (!HX_F_NESCHOP02)
    return 0;
  HX_F_NESCHOP02->NaplnTabulku(tabulka);
  qint32 index = 0;
  bool vybrano = false;
  switch (tabulka.druh) {
  case TDruhVyberu::Adresy: vybrano = HX_F_NESCHOP02->VyberAdresu(index); break;
  case TDruhVyberu::Zamestnani: vybrano = HX_F_NESCHOP02->VyberZamestnani(index); break;
  case TDruhVyberu::Pripady: vybrano = HX_F_NESCHOP02->VyberPripad(index); break;
  case TDruhVyberu::Icpe: vybrano = HX_F_NESCHOP02->VyberIcpe(index); break;
  }
  // The number is already in the local index, so the window can go before the return.
  Uvolni_HX_F_NESCHOP02();
  return vybrano ? index : 0;
}
