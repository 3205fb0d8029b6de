// The insurer data analysis window.
#include "reports/HX_U_ANA01.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/data/HX_U_DM.h"
#include "core/session/HX_U_DMOPR.h"
#include "print/nahled_reportu.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/zprava.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QLocale>
#include <QtCore/QSaveFile>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

// Shows a pivot over lines loaded for a range of dates, with the raw lines on a second tab.
// ZpracovaniAnalyzy loads into m_data; the five zone lists, together with m_sestupne, m_filtry and
// m_sbalene, describe the arrangement, which Rozvrzeni turns into field indexes. prepocti builds
// m_mrizka from both, and the grid, the exports and the print read that one result. The two table
// models hold bare pointers to m_data and m_mrizka, so they must be detached before either is
// replaced. A change to the arrangement ends in popisPolozek, where labels depend on it, and then
// prepocti.
HX_FORMULAR(THX_F_ANA01, HX_F_ANA01)

using namespace hx::sestavy;

namespace {
const QString kTitulek = QStringLiteral("Analýza dat zdravotních pojišťoven");
// Zone items carry their field name under this role because the visible label gets arrows,
// prefixes and marks; code that identifies a field must read the role, not the text.
constexpr int kRolePole = Qt::UserRole;
// Holds a TMira as int. It stays on the item, so a sum or count chosen earlier is still there when
// the field returns to the values zone.
constexpr int kRoleMira = Qt::UserRole + 1;

// Decides whether a field may be summed. The name is matched without regard to case, and a name
// missing from PoleAnalyzy counts as not numeric, so such a field is counted instead of summed.
bool jeCislo(const QString &pole) {
  for (const TPoleAnalyzy &p : PoleAnalyzy())
    if (pole.compare(QLatin1String(p.nazev), Qt::CaseInsensitive) == 0)
      return p.typ == TDataPivotu::Cele || p.typ == TDataPivotu::Desetinne;
  return false;
}
} // namespace

namespace hx::sestavy {

/// The pivot's grid of cells: headers bold on the window's button colour, the node headers with their mark.
class TModelPivotu : public QAbstractTableModel {
public:
  using QAbstractTableModel::QAbstractTableModel;
  // The grid stays owned by the caller and must outlive its use here. Passing null empties the
  // model, which prepocti does before it overwrites the grid; the reset makes attached views drop
  // their old indexes.
  void nastav(const TMrizkaPivotu *m) {
    beginResetModel();
    m_m = m;
    endResetModel();
  }
  // A valid parent gives 0 because cells of a table have no children; without that, Qt would see a
  // tree.
  int rowCount(const QModelIndex &p = {}) const override { return p.isValid() || !m_m ? 0 : m_m->radku; }
  int columnCount(const QModelIndex &p = {}) const override { return p.isValid() || !m_m ? 0 : m_m->sloupcu; }
  QVariant data(const QModelIndex &i, int role) const override {
    if (!m_m || !i.isValid())
      return {};
    const TBunkaPivotu &b = m_m->bunka(i.row(), i.column());
    switch (role) {
    case Qt::DisplayRole:
      // Only cells with a node path get a triangle: ▸ for a collapsed node, ▾ for an open one. The
      // mark is added here and is not part of the cell's text.
      if (!b.uzel.isEmpty())
        return (b.sbaleny ? QStringLiteral("▸ ") : QStringLiteral("▾ ")) + b.text;
      return b.text;
    case Qt::EditRole:
      // Gives the typed value where the cell has one, otherwise its text. The same test on hodnota
      // below aligns values to the right and texts to the left.
      return b.hodnota.isValid() ? b.hodnota : QVariant(b.text);
    case Qt::UserRole:
      // The node's path, empty for cells that cannot be collapsed; the double-click handler of
      // G_Pivot passes it to PrepniUzel.
      return b.uzel;
    case Qt::TextAlignmentRole:
      return b.hodnota.isValid() ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::FontRole:
      if (b.druh != TBunkaPivotu::Hodnota && b.druh != TBunkaPivotu::Prazdna) {
        QFont f;
        f.setBold(true);
        return f;
      }
      return {};
    // An empty cell is coloured as a header only inside the header area. With 2 header rows and 1
    // header column, the empty cell at row 1, column 3 gets the button colour, while the one at
    // row 2, column 1 stays plain.
    case Qt::BackgroundRole:
      if (b.druh == TBunkaPivotu::Pole || b.druh == TBunkaPivotu::Zahlavi ||
          (b.druh == TBunkaPivotu::Prazdna && (i.row() < m_m->radkuZahlavi || i.column() < m_m->sloupcuZahlavi)))
        return QGuiApplication::palette().button();
      if (b.druh == TBunkaPivotu::Mezisoucet || b.druh == TBunkaPivotu::Celkem)
        return QGuiApplication::palette().alternateBase();
      return {};
    default:
      return {};
    }
  }

private:
  const TMrizkaPivotu *m_m = nullptr;
};

/// The loaded lines as they came, one column per field.
class TModelDatAnalyzy : public QAbstractTableModel {
public:
  using QAbstractTableModel::QAbstractTableModel;
  // Keeps only the pointer, as the pivot model does. The data must not be replaced while attached:
  // detach with null, change it, then attach again.
  void nastav(const TDataPivotu *d) {
    beginResetModel();
    m_d = d;
    endResetModel();
  }
  int rowCount(const QModelIndex &p = {}) const override { return p.isValid() || !m_d ? 0 : m_d->pocetRadku(); }
  int columnCount(const QModelIndex &p = {}) const override { return p.isValid() || !m_d ? 0 : m_d->pocetPoli(); }
  QVariant data(const QModelIndex &i, int role) const override {
    if (!m_d || !i.isValid())
      return {};
    // Columns are stored as codes into lists of distinct values: with kody 0, 1, 0 and texty "A",
    // "B" the rows read A, B, A. value() gives an empty result for a code that has no entry.
    const TDataPivotu::TSloupec &s = m_d->sloupec(i.column());
    if (role == Qt::DisplayRole)
      return s.texty.value(s.kody[i.row()]);
    if (role == Qt::EditRole)
      return s.hodnoty.value(s.kody[i.row()]);
    if (role == Qt::TextAlignmentRole && s.cislo())
      return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
  }
  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (role != Qt::DisplayRole || !m_d)
      return {};
    // Row headers count from 1, while the model's rows count from 0.
    return o == Qt::Horizontal ? QVariant(m_d->sloupec(section).nazev) : QVariant(section + 1);
  }

private:
  const TDataPivotu *m_d = nullptr;
};

} // namespace hx::sestavy

THX_F_ANA01::THX_F_ANA01(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_ANA01"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFormCaption(kTitulek);
  setFormStyle(fsMDIChild);
  // Must run before the dates are set, since it creates E_DatumOd and E_DatumDo.
  vytvorOvladace();
  DnyAktualnihoObdobi(HX_F_ANA01_Nastaveni.datumOd, HX_F_ANA01_Nastaveni.datumDo);
  E_DatumOd->setDate(HX_F_ANA01_Nastaveni.datumOd);
  E_DatumDo->setDate(HX_F_ANA01_Nastaveni.datumDo);
  tisk = [](const hx::tisk::TPripravenaSestava &s) {
    TNahledReportu n;
    n.ZobrazSestavu(s);
  };
  zvolSoubor = [this](const QString &filtr, const QString &pripona) {
    return hx::tisk::ZvolSouborExportu(this, filtr, pripona, QStringLiteral("analyza"));
  };
  // skryte goes in as the values hidden now and comes out as the new choice. It is cleared only
  // after OK, so a cancelled dialog leaves it untouched. For values "", "A", "B" with "A" hidden,
  // unchecking the empty one as well returns "" and "A".
  zadejFiltr = [this](const QString &pole, const QStringList &hodnoty, QStringList &skryte) {
    QDialog d(this);
    d.setWindowTitle(QStringLiteral("Filtr pole ") + pole);
    auto *l = new QVBoxLayout(&d);
    auto *seznam = new QListWidget(&d);
    seznam->setObjectName(QStringLiteral("LB_Hodnoty"));
    for (const QString &h : hodnoty) {
      auto *i = new QListWidgetItem(h.isEmpty() ? QStringLiteral("(nevyplněno)") : h, seznam);
      // The raw value is kept apart from the label, because an empty value is displayed as
      // "(nevyplněno)" and must still come back as an empty string.
      i->setData(Qt::UserRole, h);
      i->setCheckState(skryte.contains(h) ? Qt::Unchecked : Qt::Checked);
    }
    l->addWidget(seznam);
    auto *b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    connect(b, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(b, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    l->addWidget(b);
    if (d.exec() != QDialog::Accepted)
      return false;
    skryte.clear();
    // The result is rebuilt from the listed items alone, so a formerly hidden value that no longer
    // occurs in the data drops out of the filter.
    for (int i = 0; i < seznam->count(); ++i)
      if (seznam->item(i)->checkState() != Qt::Checked)
        skryte << seznam->item(i)->data(Qt::UserRole).toString();
    return true;
  };
  NactiPoziciOkna(this, false);
}

THX_F_ANA01::~THX_F_ANA01() {
  UlozPoziciOkna(this, false);
  // Ends the connection only if FormClose has not done so already; FormClose resets m_spojeni,
  // which keeps it from being ended twice.
  if (m_spojeni && HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(*m_spojeni);
}

void THX_F_ANA01::vytvorOvladace() {
  auto *hlavni = new QVBoxLayout(this);
  auto *horni = new QHBoxLayout;
  horni->addWidget(BoxObdobi(this, QStringLiteral("Datum provedení výkonů"), E_DatumOd, E_DatumDo));
  Act_ZpracovaniAnalyzy = new QAction(QStringLiteral("Zpracování analýzy"), this);
  Act_ZpracovaniAnalyzy->setObjectName(QStringLiteral("Act_ZpracovaniAnalyzy"));
  Act_ZpracovaniAnalyzy->setToolTip(QStringLiteral("Zpracování analýzy dat zdravotních pojišťoven"));
  connect(Act_ZpracovaniAnalyzy, &QAction::triggered, this, [this] { ZpracovaniAnalyzy(); });
  addAction(Act_ZpracovaniAnalyzy);
  B_Zpracovat = new QPushButton(Act_ZpracovaniAnalyzy->text(), this);
  B_Zpracovat->setObjectName(QStringLiteral("B_Zpracovat"));
  B_Zpracovat->setToolTip(Act_ZpracovaniAnalyzy->toolTip());
  B_Zpracovat->setDefault(true);
  // The button triggers the action instead of calling the method, so both entries take one path.
  connect(B_Zpracovat, &QPushButton::clicked, Act_ZpracovaniAnalyzy, &QAction::trigger);
  horni->addWidget(B_Zpracovat, 0, Qt::AlignBottom);
  horni->addStretch();
  L_Pocet = new QLabel(this);
  L_Pocet->setObjectName(QStringLiteral("L_Pocet"));
  horni->addWidget(L_Pocet, 0, Qt::AlignBottom);
  hlavni->addLayout(horni);

  PC_Analyza = new QTabWidget(this);
  PC_Analyza->setObjectName(QStringLiteral("PC_Analyza"));
  hlavni->addWidget(PC_Analyza, 1);

  auto *stranaPivotu = new QWidget(PC_Analyza);
  stranaPivotu->setObjectName(QStringLiteral("TS_KontingencniTabulka"));
  auto *lp = new QVBoxLayout(stranaPivotu);
  auto *lista = new QToolBar(stranaPivotu);
  lista->setObjectName(QStringLiteral("TB_Pivot"));
  lista->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Creates a toolbar action and stores it in the given member. It starts disabled because there
  // is no grid yet; prepocti enables the actions once rows are loaded.
  auto akce = [&](QAction *&a, const char *nazev, const QString &text, auto fce) {
    a = lista->addAction(text);
    a->setObjectName(QLatin1String(nazev));
    a->setEnabled(false);
    connect(a, &QAction::triggered, this, fce);
  };
  // A node is open unless its path is in m_sbalene, so clearing the set opens everything, and the
  // next action collapses by storing all paths of the current arrangement.
  akce(Act_RozbalitVse, "Act_RozbalitVse", QStringLiteral("Rozbalit vše"), [this] {
    m_sbalene.clear();
    prepocti();
  });
  akce(Act_SbalitVse, "Act_SbalitVse", QStringLiteral("Sbalit vše"), [this] {
    m_sbalene = VsechnyUzly(m_data, Rozvrzeni());
    prepocti();
  });
  lista->addSeparator();
  akce(Act_ExportXLSX, "Act_ExportXLSX", QStringLiteral("Export do XLSX"), [this] { exportuj(true); });
  akce(Act_ExportCSV, "Act_ExportCSV", QStringLiteral("Export do CSV"), [this] { exportuj(false); });
  akce(Act_Tisk, "Act_Tisk", QStringLiteral("Tisk"), [this] { tiskni(); });
  lp->addWidget(lista);

  auto *rozdeleni = new QSplitter(Qt::Horizontal, stranaPivotu);
  auto *panel = new QWidget(rozdeleni);
  auto *lz = new QVBoxLayout(panel);
  lz->setContentsMargins(0, 0, 0, 0);
  auto seznam = [&](QListWidget *&l, const char *nazev, const QString &titulek, int vyska) {
    auto *g = new QGroupBox(titulek, panel);
    auto *gl = new QVBoxLayout(g);
    gl->setContentsMargins(2, 2, 2, 2);
    l = new QListWidget(g);
    l->setObjectName(QLatin1String(nazev));
    l->setDragDropMode(QAbstractItemView::DragDrop);
    // Moving instead of copying keeps a field in one zone at a time, which zonaPole and UmistiPole
    // rely on.
    l->setDefaultDropAction(Qt::MoveAction);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setMinimumHeight(vyska);
    gl->addWidget(l);
    // The height serves as minimum and as stretch factor: spare room is shared 100 to 36 between
    // the list of fields and each of the zones.
    lz->addWidget(g, vyska);
    QListWidget *ll = l;
    connect(l, &QListWidget::doubleClicked, this, [this, ll](const QModelIndex &i) { dvojklikZony(ll, i); });
    // A drop ends with the item inserted here and removed from its former zone: one recount after both.
    auto zmena = [this] {
      if (m_prepocet)
        return;
      // The flag joins a burst of insertions and removals into one recount. The zero timer fires
      // after control returns to the event loop, when the lists are consistent again; in the
      // middle of a drop the field would be present in two zones.
      m_prepocet = true;
      QTimer::singleShot(0, this, [this] {
        m_prepocet = false;
        popisPolozek();
        prepocti();
      });
    };
    connect(l->model(), &QAbstractItemModel::rowsInserted, this, zmena);
    connect(l->model(), &QAbstractItemModel::rowsRemoved, this, zmena);
  };
  seznam(LB_Pole, "LB_Pole", QStringLiteral("Pole"), 100);
  // The fields not arranged are listed in the order of their labels.
  LB_Pole->setSortingEnabled(true);
  seznam(LB_Filtry, "LB_Filtry", QStringLiteral("Filtry"), 36);
  seznam(LB_Sloupce, "LB_Sloupce", QStringLiteral("Sloupce"), 36);
  seznam(LB_Radky, "LB_Radky", QStringLiteral("Řádky"), 36);
  seznam(LB_Hodnoty, "LB_Hodnoty", QStringLiteral("Hodnoty"), 36);
  // The hint stays on the zones themselves: the panel needs its height for the five lists.
  const QString napoveda = QStringLiteral("Pole přetáhněte do řádků, sloupců, filtrů nebo hodnot; dvojklik mění "
                                          "řazení, součet/počet a výběr filtru.");
  for (QListWidget *l : {LB_Pole, LB_Filtry, LB_Sloupce, LB_Radky, LB_Hodnoty})
    l->setToolTip(napoveda);
  panel->setMinimumWidth(210);
  panel->setMaximumWidth(320);

  G_Pivot = new QTableView(rozdeleni);
  G_Pivot->setObjectName(QStringLiteral("G_Pivot"));
  G_Pivot->horizontalHeader()->hide();
  G_Pivot->verticalHeader()->hide();
  G_Pivot->verticalHeader()->setDefaultSectionSize(G_Pivot->fontMetrics().height() + 6);
  G_Pivot->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_modelPivotu = new TModelPivotu(this);
  G_Pivot->setModel(m_modelPivotu);
  connect(G_Pivot, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
    const QString uzel = i.data(Qt::UserRole).toString();
    if (!uzel.isEmpty())
      PrepniUzel(uzel);
  });
  rozdeleni->addWidget(panel);
  rozdeleni->addWidget(G_Pivot);
  rozdeleni->setStretchFactor(1, 1);
  lp->addWidget(rozdeleni, 1);
  PC_Analyza->addTab(stranaPivotu, QStringLiteral("Kontingenční tabulka"));

  G_Data = new QTableView(PC_Analyza);
  G_Data->setObjectName(QStringLiteral("G_Data"));
  G_Data->setEditTriggers(QAbstractItemView::NoEditTriggers);
  G_Data->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  G_Data->verticalHeader()->setDefaultSectionSize(G_Data->fontMetrics().height() + 6);
  m_modelDat = new TModelDatAnalyzy(this);
  G_Data->setModel(m_modelDat);
  PC_Analyza->addTab(G_Data, QStringLiteral("Zdrojová data"));
  resize(1200, 580);
}

// A connection set in Spojeni takes precedence. Otherwise the window's own is created on first use
// and kept for later loads; after FormClose has released it, another call would create a new one.
QSqlDatabase THX_F_ANA01::spojeni() {
  if (Spojeni.isValid())
    return Spojeni;
  if (!m_spojeni) {
    m_spojeni = std::make_unique<THX_Spojeni>(objectName());
    if (HX_F_DM)
      HX_F_DM->NastavSpojeniForm(*m_spojeni);
  }
  return m_spojeni->db();
}

// The right is checked before anything is listed or shown. When it is refused, the method returns
// straight after Zavri, as closing may destroy a window with WA_DeleteOnClose.
void THX_F_ANA01::PodminkyAnalyzy() {
  if (HX_F_DMOPR && !HX_F_DMOPR->OpravneniFce(Uzivatel(), QStringLiteral("ANA01")).p) {
    HX_F_DMOPR->ZobrazChybuOpravneni(FormCaption());
    Zavri();
    return;
  }
  naplnPole();
  ZobrazMDI();
  E_DatumOd->setFocus();
}

void THX_F_ANA01::FormClose() {
  if (m_spojeni && HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(*m_spojeni);
  m_spojeni.reset();
}

// Safe to repeat: it removes the fields no longer permitted and adds only those found in no zone,
// so the user's arrangement survives each load.
void THX_F_ANA01::naplnPole() {
  // The fields stay where the user put them; a field the user may no longer see leaves its zone.
  const bool osobni = SmiOsobniUdaje();
  QStringList povolene;
  for (const TPoleAnalyzy &p : PoleAnalyzy())
    if (osobni || !p.osobni)
      povolene << QLatin1String(p.nazev);
  for (TZonaPivotu z : {TZonaPivotu::Pole, TZonaPivotu::Radky, TZonaPivotu::Sloupce, TZonaPivotu::Filtry, TZonaPivotu::Hodnoty}) {
    QListWidget *l = zona(z);
    // Runs backwards because taking an item shifts the ones after it. takeItem hands over
    // ownership, hence the delete.
    for (int i = l->count() - 1; i >= 0; --i)
      if (!povolene.contains(l->item(i)->data(kRolePole).toString()))
        delete l->takeItem(i);
  }
  for (const QString &p : povolene)
    if (!zonaPole(p)) {
      auto *i = new QListWidgetItem(p, LB_Pole);
      i->setData(kRolePole, p);
    }
  popisPolozek();
}

QListWidget *THX_F_ANA01::zona(TZonaPivotu z) const {
  switch (z) {
  case TZonaPivotu::Radky:
    return LB_Radky;
  case TZonaPivotu::Sloupce:
    return LB_Sloupce;
  case TZonaPivotu::Filtry:
    return LB_Filtry;
  case TZonaPivotu::Hodnoty:
    return LB_Hodnoty;
  // The unarranged fields leave the switch and share the final return, so a value outside the
  // enumeration also gives LB_Pole.
  case TZonaPivotu::Pole:
    break;
  }
  return LB_Pole;
}

// Compares exactly, unlike jeCislo, so the name must be written as in PoleAnalyzy. Null means the
// field is in no zone, for example before naplnPole or when the user may not see it.
QListWidget *THX_F_ANA01::zonaPole(const QString &pole) const {
  for (QListWidget *l : {LB_Pole, LB_Radky, LB_Sloupce, LB_Filtry, LB_Hodnoty})
    for (int i = 0; i < l->count(); ++i)
      if (l->item(i)->data(kRolePole).toString() == pole)
        return l;
  return nullptr;
}

// Rebuilds the labels from the field name and the current state, never from the old label, so
// repeated calls do not pile up marks. It also settles the measure of fields in the values zone,
// so it has to run before Rozvrzeni reads that role.
void THX_F_ANA01::popisPolozek() {
  for (QListWidget *l : {LB_Pole, LB_Radky, LB_Sloupce, LB_Filtry, LB_Hodnoty})
    for (int i = 0; i < l->count(); ++i) {
      QListWidgetItem *it = l->item(i);
      const QString p = it->data(kRolePole).toString();
      QString text = p;
      if (l == LB_Radky || l == LB_Sloupce)
        text += m_sestupne.contains(p) ? QStringLiteral(" ▼") : QStringLiteral(" ▲");
      else if (l == LB_Filtry && !m_filtry.value(p).isEmpty())
        text += QStringLiteral(" (výběr)");
      else if (l == LB_Hodnoty) {
        // A field dropped here is summed when it is a number, else counted.
        if (!it->data(kRoleMira).isValid() || !jeCislo(p))
          it->setData(kRoleMira, int(jeCislo(p) ? TMira::Soucet : TMira::Pocet));
        text = (TMira(it->data(kRoleMira).toInt()) == TMira::Soucet ? QStringLiteral("Součet ") : QStringLiteral("Počet ")) + p;
      }
      if (it->text() != text)
        it->setText(text);
    }
}

// Translates names to column indexes of m_data. A field the loaded data lack has a negative index
// and is left out, as happens for fields arranged before the first load. The order of items in a
// zone becomes the order of nesting or listing passed on to SestavPivot.
TRozvrzeniPivotu THX_F_ANA01::Rozvrzeni() const {
  TRozvrzeniPivotu r;
  auto pole = [this](const QListWidgetItem *i) { return m_data.pole(i->data(kRolePole).toString()); };
  for (int i = 0; i < LB_Radky->count(); ++i)
    if (const int p = pole(LB_Radky->item(i)); p >= 0)
      r.radky << p;
  for (int i = 0; i < LB_Sloupce->count(); ++i)
    if (const int p = pole(LB_Sloupce->item(i)); p >= 0)
      r.sloupce << p;
  for (int i = 0; i < LB_Filtry->count(); ++i)
    if (const int p = pole(LB_Filtry->item(i)); p >= 0)
      r.filtry << TFiltrPivotu{p, m_filtry.value(LB_Filtry->item(i)->data(kRolePole).toString())};
  for (int i = 0; i < LB_Hodnoty->count(); ++i)
    if (const int p = pole(LB_Hodnoty->item(i)); p >= 0)
      r.hodnoty << THodnotaPivotu{p, TMira(LB_Hodnoty->item(i)->data(kRoleMira).toInt())};
  // Takes descending fields from whichever zone they are in, since the set remembers the choice
  // even while a field is not arranged.
  for (const QString &s : m_sestupne)
    if (const int p = m_data.pole(s); p >= 0)
      r.sestupne.insert(p);
  r.sbalene = m_sbalene;
  return r;
}

// Rebuilds the grid from the current data and arrangement. The model is detached first so that the
// view cannot read m_mrizka while it is being assigned. Without rows the grid is empty and the
// actions are disabled.
void THX_F_ANA01::prepocti() {
  const bool data = m_data.pocetRadku() > 0;
  m_modelPivotu->nastav(nullptr);
  m_mrizka = data ? SestavPivot(m_data, Rozvrzeni()) : TMrizkaPivotu{};
  m_modelPivotu->nastav(&m_mrizka);
  // Measuring every cell of a large grid would stall the window; it keeps the default widths then.
  if (qint64(m_mrizka.radku) * m_mrizka.sloupcu <= 20000)
    G_Pivot->resizeColumnsToContents();
  for (QAction *a : {Act_RozbalitVse, Act_SbalitVse, Act_ExportXLSX, Act_ExportCSV, Act_Tisk})
    a->setEnabled(data);
}

void THX_F_ANA01::ZpracovaniAnalyzy() {
  HX_F_ANA01_Nastaveni.datumOd = E_DatumOd->date();
  HX_F_ANA01_Nastaveni.datumDo = E_DatumDo->date();
  // Equal dates pass and select a single day.
  if (HX_F_ANA01_Nastaveni.datumOd > HX_F_ANA01_Nastaveni.datumDo) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"),
                                QStringLiteral("Datum do musí být větší nebo roven datumu od!")});
    E_DatumDo->setFocus();
    return;
  }
  // Repeated here because the right to personal data may have changed since the window opened; the
  // same right is passed to the load below.
  naplnPole();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  int radku = 0;
  try {
    // Loading goes to a local object, so an exception halfway leaves m_data and the grids as they
    // were.
    TDataPivotu nova;
    radku = NactiAnalyzu(spojeni(), HX_F_ANA01_Nastaveni, SmiOsobniUdaje(), nova);
    if (radku > 0) {
      // Both models let go of the old data before the move. The raw rows are attached again at
      // once, the pivot by prepocti at the end.
      m_modelDat->nastav(nullptr);
      m_modelPivotu->nastav(nullptr);
      m_data = std::move(nova);
      m_modelDat->nastav(&m_data);
    }
  } catch (const std::exception &e) {
    // The wait cursor is restored before the message so that the dialog does not show it; each
    // path out restores it once, matching the single set.
    QApplication::restoreOverrideCursor();
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kTitulek,
                                QStringLiteral("Data analýzy se nepodařilo načíst; zůstávají zobrazena předchozí.\n") +
                                    QString::fromUtf8(e.what())});
    return;
  }
  QApplication::restoreOverrideCursor();
  if (radku == 0)
    return;
  L_Pocet->setText(QStringLiteral("Počet řádků: %1").arg(QLocale(QLocale::Czech).toString(radku)));
  prepocti();
}

void THX_F_ANA01::UmistiPole(const QString &pole, TZonaPivotu z, TMira mira) {
  QListWidget *l = zonaPole(pole);
  if (!l)
    return;
  QListWidgetItem *it = nullptr;
  for (int i = 0; i < l->count(); ++i)
    if (l->item(i)->data(kRolePole).toString() == pole)
      it = l->takeItem(i);
  if (!it)
    return;
  // A sum requested for a field that is not numeric turns into a count, the same rule popisPolozek
  // applies to dropped fields.
  it->setData(kRoleMira, int(mira == TMira::Soucet && !jeCislo(pole) ? TMira::Pocet : mira));
  zona(z)->addItem(it);
  // Taking and adding the item has already queued a recount. It is done directly as well, so that
  // Mrizka() is current when the method returns.
  m_prepocet = false;
  popisPolozek();
  prepocti();
}

void THX_F_ANA01::NastavFiltr(const QString &pole, const QStringList &skryte) {
  // The choice is kept by field name and outlasts the field's stay in the filter zone, where alone
  // Rozvrzeni applies it. An empty list hides nothing and removes the "(výběr)" mark.
  m_filtry.insert(pole, skryte);
  popisPolozek();
  prepocti();
}

void THX_F_ANA01::PrepniRazeni(const QString &pole) {
  // remove() tells whether the name was there, so one call toggles: the first inserts the field
  // and sorts it descending, the next removes it and returns to ascending.
  if (!m_sestupne.remove(pole))
    m_sestupne.insert(pole);
  popisPolozek();
  prepocti();
}

void THX_F_ANA01::PrepniUzel(const QString &uzel) {
  if (!m_sbalene.remove(uzel))
    m_sbalene.insert(uzel);
  prepocti();
}

void THX_F_ANA01::dvojklikZony(QListWidget *l, const QModelIndex &i) {
  QListWidgetItem *it = l->item(i.row());
  if (!it)
    return;
  const QString pole = it->data(kRolePole).toString();
  if (l == LB_Radky || l == LB_Sloupce) {
    PrepniRazeni(pole);
  } else if (l == LB_Hodnoty) {
    if (jeCislo(pole))
      it->setData(kRoleMira, int(TMira(it->data(kRoleMira).toInt()) == TMira::Soucet ? TMira::Pocet : TMira::Soucet));
    popisPolozek();
    // Editing the item's role inserts and removes no rows, so no recount is queued by itself and
    // this call is needed.
    prepocti();
  } else if (l == LB_Filtry && m_data.pole(pole) >= 0) {
    // Works on a copy, so a cancelled choice leaves m_filtry as it was. The values offered come
    // from the loaded data, hence the check that the field is there.
    QStringList skryte = m_filtry.value(pole);
    if (zadejFiltr(pole, HodnotyPole(m_data, m_data.pole(pole)), skryte))
      NastavFiltr(pole, skryte);
  }
}

void THX_F_ANA01::exportuj(bool xlsx) {
  const QString soubor = xlsx ? zvolSoubor(QStringLiteral("Sešit Excel (*.xlsx)"), QStringLiteral("xlsx"))
                              : zvolSoubor(QStringLiteral("Text oddělený středníky (*.csv)"), QStringLiteral("csv"));
  if (soubor.isEmpty())
    return;
  try {
    if (xlsx) {
      XlsxPivotu(m_mrizka, soubor);
    } else {
      // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
      // write keeps an existing file intact. The error text travels as UTF-8 through the exception
      // and is decoded in the handler.
      QSaveFile f(soubor);
      if (!f.open(QIODevice::WriteOnly) || f.write(CsvPivotu(m_mrizka)) < 0 || !f.commit())
        throw std::runtime_error(QStringLiteral("Soubor \"%1\" nelze zapsat.").arg(soubor).toStdString());
    }
  } catch (const std::exception &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Export kontingenční tabulky"), QString::fromUtf8(e.what())});
  }
}

void THX_F_ANA01::tiskni() {
  const QString vyber = QStringLiteral("Datum provedení výkonů od: %1 do: %2")
                            .arg(FormatujDatum(TDateTime::fromDate(HX_F_ANA01_Nastaveni.datumOd)), FormatujDatum(TDateTime::fromDate(HX_F_ANA01_Nastaveni.datumDo)));
  // Prints the grid last built by prepocti, the same cells the exports write.
  tisk(TiskPivotu(m_mrizka, kTitulek, vyber));
}
