// The code representatives beside the document editor.
#include "billing/documents/HX_U_ZASTUPCIDOKPOJ01.h"

#include "billing/documents/HX_U_HISDOKPOJ01.h"

#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkDBGrid.h"

#include <QtGui/QAction>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHeaderView>

#include <algorithm>

namespace hx::doklady {

// Fills a grid with the code representatives a patient may use and hands the chosen one to the
// desk. `FrameCreate` must run first, as it stores the desk's callback and builds the model and
// grid. `NactiZastupciDokPoj` then reads the rows for the patient set in `Akt_Rec_Kartoteka`,
// taking an answer that `OdesliZastupciDokPoj` may have requested earlier through the shared
// `m_predem`. The grid shows only code and name, while `m_radky` keeps the ids in the same order,
// so a double clicked row number leads back to its record.
QString SqlZastupcuKodu() {
  // One statement for both groups, with the patient's id bound (0 without a patient, which adds no row): prepared
  // once, not planned at every open.
  return QStringLiteral("select id, coalesce(pacId, 0), kod, nazev from CisZastupciKodu where coalesce(pacId, 0) = 0 or "
                        "pacId = ? order by id");
}

QList<RadekZastupce> NactiZastupceKodu(const QSqlDatabase &db, qint32 pacId, hx::data::OdpovedPredem *predem) {
  QList<RadekZastupce> v;
  const QString sql = SqlZastupcuKodu();
  QSqlQuery q = hx::data::spustPredem(db, sql, {pacId}, predem);
  while (q.next())
    v << RadekZastupce{q.value(0).toUuid(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toString()};
  // Ordered by code as compared character by character, whatever the server's collation.
  std::stable_sort(v.begin(), v.end(), [](const RadekZastupce &a, const RadekZastupce &b) {
    // Patient 0 sorts before any positive id, so the common representatives come first. Rows (7,
    // "A"), (0, "b"), (0, "B") end as (0, "B"), (0, "b"), (7, "A"). The sort is stable, so equal
    // codes of one patient keep the statement's id order.
    return a.pacId != b.pacId ? a.pacId < b.pacId : QString::compare(a.kod, b.kod, Qt::CaseSensitive) < 0;
  });
  return v;
}

} // namespace hx::doklady

using namespace hx::doklady;

THX_F_ZASTUPCIDOKPOJ01::THX_F_ZASTUPCIDOKPOJ01(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("HX_FR_ZASTUPCIDOKPOJ01"));
}

THX_F_ZASTUPCIDOKPOJ01::~THX_F_ZASTUPCIDOKPOJ01() = default;

void THX_F_ZASTUPCIDOKPOJ01::FrameCreate(QWidget *ParentForm, TParentObject_DESK01_ProvedZastupceKodu provedZastupceKodu) {
  m_parentForm = ParentForm;
  DESK01_ProvedZastupceKodu = std::move(provedZastupceKodu);
  if (HX_F_DM)
    HX_F_DM->NastavSpojeniForm(ADO_Spojeni, true);
  MD_ZastupciKodu = new QStandardItemModel(0, 2, this);
  MD_ZastupciKodu->setHeaderData(0, Qt::Horizontal, QStringLiteral("Kód"));
  MD_ZastupciKodu->setHeaderData(1, Qt::Horizontal, QStringLiteral("Název"));
  MD_ZastupciKodu->setHeaderData(0, Qt::Horizontal, QStringLiteral("kod"), hx::ui::RoleNazevPole);
  MD_ZastupciKodu->setHeaderData(1, Qt::Horizontal, QStringLiteral("nazev"), hx::ui::RoleNazevPole);
  G_ZastupciDokPoj = vytvorGridDoplnku(this, "G_ZastupciDokPoj", MD_ZastupciKodu, m_parentForm ? m_parentForm : this,
                                       Act_HisDokPoj_NastaveniPrehledu);
  G_ZastupciDokPoj->horizontalHeader()->setStretchLastSection(true);
  connect(G_ZastupciDokPoj, &QAbstractItemView::doubleClicked, this, [this] { ProvedAktualnihoZastupce(); });
  NactiNastaveniGridu(m_parentForm ? m_parentForm : this, G_ZastupciDokPoj);
  setVisible(true);
}

void THX_F_ZASTUPCIDOKPOJ01::FrameDestroy() {
  if (G_ZastupciDokPoj)
    UlozNastaveniGridu(m_parentForm ? m_parentForm : this, G_ZastupciDokPoj);
  // Dropping the callback makes a later double click do nothing, since `ProvedAktualnihoZastupce`
  // tests it before use.
  DESK01_ProvedZastupceKodu = nullptr;
}

void THX_F_ZASTUPCIDOKPOJ01::UvolniZastupciDokPoj() {
  m_radky.clear();
  if (MD_ZastupciKodu)
    MD_ZastupciKodu->removeRows(0, MD_ZastupciKodu->rowCount());
}

void THX_F_ZASTUPCIDOKPOJ01::OdesliZastupciDokPoj(qint32 pacId) {
  m_predem.odesli(ADO_Spojeni.db(), SqlZastupcuKodu(), {pacId});
}

void THX_F_ZASTUPCIDOKPOJ01::NactiZastupciDokPoj() {
  // The id comes from `Akt_Rec_Kartoteka`, so the record must be set before this call, and to the
  // same patient that was sent ahead if that answer is to serve. The old rows are cleared only
  // after the read has returned.
  const QList<RadekZastupce> radky = NactiZastupceKodu(ADO_Spojeni.db(), Akt_Rec_Kartoteka.id, &m_predem);
  UvolniZastupciDokPoj();
  m_radky = radky;
  for (const RadekZastupce &z : radky)
    MD_ZastupciKodu->appendRow({new QStandardItem(z.kod), new QStandardItem(z.nazev)});
  if (!m_radky.isEmpty())
    G_ZastupciDokPoj->setCurrentIndex(MD_ZastupciKodu->index(0, 0));
}

void THX_F_ZASTUPCIDOKPOJ01::ProvedAktualnihoZastupce() {
  try {
    const int i = G_ZastupciDokPoj->currentIndex().row();
    // The row is -1 when the grid has no current line, for example with an empty list.
    if (i < 0 || i >= m_radky.size() || !DESK01_ProvedZastupceKodu)
      return;
    TRec_CisZastupciKodu z{};
    // The list holds only a few columns, so the whole record is read again by its id, and the
    // callback runs only if that read succeeds.
    z.id = m_radky.at(i).id;
    if (NactiRec_CisZastupciKodu_Id(z))
      DESK01_ProvedZastupceKodu(z, 0);
  } catch (...) {
    // A representative deleted meanwhile or a failing item ends the application quietly.
  }
}

void THX_F_ZASTUPCIDOKPOJ01::AktivaceDOKPOJ() { Act_HisDokPoj_NastaveniPrehledu->setEnabled(true); }
void THX_F_ZASTUPCIDOKPOJ01::DeaktivaceDOKPOJ() { Act_HisDokPoj_NastaveniPrehledu->setEnabled(false); }
