// The billed-procedure history beside the document editor.
#include "billing/documents/HX_U_HISDOKPOJ01.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/data/bunky_vysledku.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkDBGrid.h"

#include <QtGui/QAction>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QVBoxLayout>

namespace hx::doklady {

// Reads the billed lines of one patient with a single statement, turns each result row into a
// struct and shows the structs in a read-only grid. The statement can be sent ahead on the frame's
// connection; the next load then asks for the same text through the same holder, so both take it
// from one function. A load replaces the whole content of the model, and releasing the list or
// destroying the frame also discards what was sent ahead. FrameCreate has to run before loading or
// activation, which use the model, grid and action it creates without testing them.
QString SqlHistorieDokladu() {
  // The procedure lines, which have no kind, come before the items of their day.
  return QStringLiteral("select * from V_PojDokladyRadky as PojDokladyRadky where PojDokladyRadky.dok_pacId = ? "
                        "order by rad_datRad, rad_typKod nulls first, rad_kod, rad_kva, rad_zub");
}

QList<RadekHistorie> NactiHistoriiDokladu(const QSqlDatabase &db, qint32 pacId, bool sNazvy) {
  return PrevedHistoriiDokladu(hx::data::spust(db, SqlHistorieDokladu(), {pacId}), sNazvy);
}

// Column positions are looked up once, before the loop. Without the names, the positions of name
// and quantity are never used, so the view may lack both columns.
QList<RadekHistorie> PrevedHistoriiDokladu(QSqlQuery q, bool sNazvy) {
  const QSqlRecord r = q.record();
  const auto sl = [&r](const char *n) { return r.indexOf(QLatin1String(n)); };
  const int rok = sl("dok_rok"), dokl = sl("dok_dokl"), ldoklpo = sl("dok_ldoklpo"), dat = sl("rad_datRad"), typ = sl("rad_typKod"),
            kod = sl("rad_kod"), kva = sl("rad_kva"), zub = sl("rad_zub"), naz = sl("rad_naz"), mno = sl("rad_mno");
  // Ten years are thousands of lines: the cells are read straight from the server's text, and the kinds, codes
  // and places that repeat from line to line are made once.
  hx::data::BunkyVysledku b(q, 32);
  QList<RadekHistorie> v;
  v.reserve(b.pocet());
  while (b.dalsi()) {
    RadekHistorie &h = v.emplace_back();
    h.rok = qint16(b.cti<qint32>(rok));
    h.dokl = b.cti<qint32>(dokl);
    h.ldoklpo = b.cti<qint32>(ldoklpo);
    // A null date leaves the field invalid, which the grid shows as an empty cell.
    if (const TDateTime den = b.cti<TDateTime>(dat); !den.isNull())
      h.datRad = den.toDate();
    h.typKod = b.text(typ).trimmed();
    h.kod = b.text(kod).trimmed();
    h.lok = b.text(kva).trimmed() + b.text(zub).trimmed();
    if (sNazvy) {
      h.nazev = b.text(naz);
      h.mno = b.cti<double>(mno);
      // Relies on the kind read above: a quantity of 2 becomes "2" on a procedure line and "2.000"
      // on an item line.
      h.mno_txt = h.typKod.isEmpty() ? QString::number(qRound64(h.mno)) : QString::number(h.mno, 'f', 3);
    }
  }
  return v;
}

namespace {

// The position of an entry is the column number that the model's data switch, the hidden column 0
// and the current cell's column 1 rely on, so reordering means changing those too.
struct SloupecHistorie {
  const char *pole;
  const char *titulek;
};
// The designed order; the document number is hidden until the user shows it.
const SloupecHistorie kSloupce[] = {{"dokVykLec", "Doklad"}, {"datRad", "Datum"}, {"typKod", "Typ"}, {"kod", "Kód (výk./ZÚM)"},
                                    {"lok", "Lok."},          {"mno_txt", "Mno."}, {"nazev", "Název (výk./ZÚM)"}};

} // namespace

// The reset makes attached views drop their current row, so a load has to select one again
// afterwards.
void TModelHistorie::nastav(QList<RadekHistorie> radky) {
  beginResetModel();
  m_radky = std::move(radky);
  endResetModel();
}
int TModelHistorie::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_radky.size()); }
int TModelHistorie::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(std::size(kSloupce)); }
QVariant TModelHistorie::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || role != Qt::DisplayRole || index.row() >= m_radky.size())
    return {};
  const RadekHistorie &h = m_radky.at(index.row());
  switch (index.column()) {
  case 0:
    return h.dokl;
  case 1:
    return h.datRad.isValid() ? h.datRad.toString(QStringLiteral("dd.MM.yyyy")) : QString();
  case 2:
    return h.typKod;
  case 3:
    return h.kod;
  case 4:
    return h.lok;
  case 5:
    return h.mno_txt;
  case 6:
    return h.nazev;
  default:
    return {};
  }
}
QVariant TModelHistorie::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= int(std::size(kSloupce)))
    return {};
  // The field name identifies the column to code that asks with this role; the visible title is
  // decoded as UTF-8 because it holds accented letters.
  if (role == hx::ui::RoleNazevPole)
    return QString::fromLatin1(kSloupce[section].pole);
  return role == Qt::DisplayRole ? QVariant(QString::fromUtf8(kSloupce[section].titulek)) : QVariant();
}

// The frame owns the grid and the action, and the action is also handed back through the last
// parameter. The popup handler keeps the form pointer, so the form must outlive the grid.
TVkDBGrid *vytvorGridDoplnku(QWidget *ramec, const char *nazev, QAbstractItemModel *model, QWidget *form, QAction *&nastaveni) {
  auto *l = new QVBoxLayout(ramec);
  l->setContentsMargins(0, 0, 0, 0);
  auto *g = new TVkDBGrid(ramec);
  g->setObjectName(QString::fromLatin1(nazev));
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->verticalHeader()->hide();
  g->setModel(model);
  l->addWidget(g);
  nastaveni = new QAction(QStringLiteral("Nastavení přehledu"), ramec);
  nastaveni->setObjectName(QStringLiteral("Act_HisDokPoj_NastaveniPrehledu"));
  nastaveni->setToolTip(QStringLiteral("Nastavení přehledu - pořadí a viditelnost sloupců"));
  QObject::connect(nastaveni, &QAction::triggered, g, [g, form] {
    THX_F_SYS01 okno(g);
    okno.ZmenaNastaveniPrehledu(g, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
    UlozNastaveniGridu(form, g);
  });
  g->addAction(nastaveni);
  // With this policy the grid builds its popup menu from its own actions, hence the addAction
  // above.
  g->setContextMenuPolicy(Qt::ActionsContextMenu);
  return g;
}

} // namespace hx::doklady

using namespace hx::doklady;


THX_F_HISDOKPOJ01::THX_F_HISDOKPOJ01(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("HX_FR_HISDOKPOJ01")); }

THX_F_HISDOKPOJ01::~THX_F_HISDOKPOJ01() = default;

void THX_F_HISDOKPOJ01::FrameCreate(QWidget *ParentForm) {
  m_parentForm = ParentForm;
  if (HX_F_DM)
    HX_F_DM->NastavSpojeniForm(ADO_Spojeni, true);
  MD_HisDokPoj = new TModelHistorie(this);
  G_HisDokPoj = vytvorGridDoplnku(this, "G_HisDokPoj", MD_HisDokPoj, m_parentForm ? m_parentForm : this, Act_HisDokPoj_NastaveniPrehledu);
  // Hidden before the stored layout is read, so that the user's stored choice can still override
  // this default.
  G_HisDokPoj->NastavViditelnostSloupce(0, false);
  NactiNastaveniGridu(m_parentForm ? m_parentForm : this, G_HisDokPoj);
  setVisible(true);
}

void THX_F_HISDOKPOJ01::FrameDestroy() {
  m_predem.zahod();
  if (G_HisDokPoj)
    UlozNastaveniGridu(m_parentForm ? m_parentForm : this, G_HisDokPoj);
}

void THX_F_HISDOKPOJ01::UvolniHisDokPoj() {
  m_predem.zahod();
  if (MD_HisDokPoj)
    MD_HisDokPoj->nastav({});
}

void THX_F_HISDOKPOJ01::NactiHisDokPoj() {
  // Id 0 means no patient: the list is emptied and no query runs.
  if (Akt_Rec_Kartoteka.id == 0) {
    UvolniHisDokPoj();
    return;
  }
  QList<RadekHistorie> radky =
      PrevedHistoriiDokladu(m_predem.spust(ADO_Spojeni.db(), SqlHistorieDokladu(), {Akt_Rec_Kartoteka.id}),
                            JeVerzeDatabazeAlespon(QStringLiteral("1.88.5.1197")));
  MD_HisDokPoj->nastav(std::move(radky));
  // Dates ascend, so the newest line is last: with 40 rows, row 39 becomes current. Column 1 is
  // used because column 0 is hidden by default; an empty list gets no current row.
  if (MD_HisDokPoj->rowCount() > 0)
    G_HisDokPoj->setCurrentIndex(MD_HisDokPoj->index(MD_HisDokPoj->rowCount() - 1, 1));
}

// Takes the id as a parameter because the load itself uses the stored patient record; the list
// shown stays unchanged.
void THX_F_HISDOKPOJ01::OdesliHisDokPoj(qint32 pacId) {
  if (pacId != 0)
    m_predem.odesli(ADO_Spojeni.db(), SqlHistorieDokladu(), {pacId});
}

void THX_F_HISDOKPOJ01::AktivaceDOKPOJ() { Act_HisDokPoj_NastaveniPrehledu->setEnabled(true); }
void THX_F_HISDOKPOJ01::DeaktivaceDOKPOJ() { Act_HisDokPoj_NastaveniPrehledu->setEnabled(false); }
