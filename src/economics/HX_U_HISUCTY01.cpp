// The billed-items history frame.
#include "economics/HX_U_HISUCTY01.h"

#include "ui/infra/VkDBGrid.h"

#include <QtGui/QStandardItemModel>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QVBoxLayout>

namespace hx::ucty {

// Reads a patient's billed items from the database and lists them in a read-only grid. The host
// runs FrameCreate to give the frame its connection, sets the patient record, and then calls
// NactiHisUcty, which fetches the rows through NactiHistoriiUctu and rebuilds the grid's model.
// Setting or clearing the record alone does not touch the grid. FrameDestroy hands the connection
// back.
QList<TRadekHistorie> NactiHistoriiUctu(const QSqlDatabase &db, qint32 pacId) {
  // A null neplatny counts as 0, so such accounts stay in. The conditions on uct also drop items
  // whose account was not found, because the joined columns are then null. The columns are read
  // below by position, so a change in the select list must be repeated there.
  QSqlQuery q = hx::data::spust(
      db,
      QStringLiteral("select rad.datPol, rad.typPol, rad.kodPol, rad.varPol, rad.lokPol, rad.textPol, rad.mnoPol, uct.rok, "
                     "uct.mesic, uct.ordinace, uct.pracoviste, uct.icp, uct.odb, uct.stred, uct.psymbol from UctyPolozky as "
                     "rad left join Ucty as uct on uct.id = rad.ucetId where coalesce(uct.neplatny, 0) = 0 and uct.typUcet = "
                     "'U' and uct.pacId = ? order by datPol, typPol, kodPol, varPol, lokPol, textPol, mnoPol"),
      {pacId});
  QList<TRadekHistorie> r;
  while (q.next()) {
    TRadekHistorie h;
    h.datPol = TDateTime::fromDateTime(q.value(0).toDateTime());
    h.typPol = q.value(1).toString();
    h.kodPol = q.value(2).toString();
    h.varPol = q.value(3).toString();
    h.lokPol = q.value(4).toString();
    h.textPol = q.value(5).toString();
    h.mnoPol = q.value(6).toDouble();
    h.rok = qint16(q.value(7).toInt());
    h.mesic = qint8(q.value(8).toInt());
    h.ordinace = q.value(9).toString();
    h.pracoviste = q.value(10).toString();
    h.icp = q.value(11).toString();
    h.odb = q.value(12).toString();
    h.stred = q.value(13).toString();
    h.psymbol = q.value(14).toString();
    r << h;
  }
  return r;
}

} // namespace hx::ucty

THX_F_HISUCTY01::THX_F_HISUCTY01(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("HX_FR_HISUCTY01"));
  auto *l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  G_HisUcty = new TVkDBGrid(this);
  G_HisUcty->setObjectName(QStringLiteral("G_HisUcty"));
  MD_HisUcty = new QStandardItemModel(0, 11, this);
  MD_HisUcty->setObjectName(QStringLiteral("MD_HisUcty"));
  MD_HisUcty->setHorizontalHeaderLabels({QStringLiteral("Datum"), QStringLiteral("Typ"), QStringLiteral("Kód"),
                                         QStringLiteral("Var."), QStringLiteral("Lok."), QStringLiteral("Název"),
                                         QStringLiteral("Mno."), QStringLiteral("Ordinace"), QStringLiteral("Pracoviště"),
                                         QStringLiteral("Střed."), QStringLiteral("P.sym.")});
  G_HisUcty->setModel(MD_HisUcty);
  G_HisUcty->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_HisUcty->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The widths pair with the eleven header labels by position: 88 belongs to the date, 160 to the
  // item's text.
  for (int i = 0; const int s : {88, 30, 60, 30, 30, 160, 45, 60, 70, 55, 50})
    G_HisUcty->NastavSirkuSloupce(i++, s);
  l->addWidget(G_HisUcty);
}

// The grid and the model are Qt children of the frame, so nothing is deleted by hand.
THX_F_HISUCTY01::~THX_F_HISUCTY01() = default;

void THX_F_HISUCTY01::FrameCreate(QWidget *) {
  if (HX_F_DM)
    HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
}

void THX_F_HISUCTY01::FrameDestroy() {
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
}

// Removes the rows only; the model's clear() would take the column headers too.
void THX_F_HISUCTY01::UvolniHisUcty() { MD_HisUcty->removeRows(0, MD_HisUcty->rowCount()); }

void THX_F_HISUCTY01::NactiHisUcty() {
  // An id of 0 means no patient, so the grid is just emptied.
  if (Akt_Rec_Kartoteka.id == 0) {
    UvolniHisUcty();
    return;
  }
  QList<hx::ucty::TRadekHistorie> radky;
  try {
    hx::data::Transakce t(ADO_Spojeni.db());
    radky = hx::ucty::NactiHistoriiUctu(ADO_Spojeni.db(), Akt_Rec_Kartoteka.id);
    t.commit();
  } catch (const EHX_Databaze &) {
    // After a failed read the previous patient's items must not stay on the screen.
    UvolniHisUcty();
    return;
  }
  // Repainting is held back while rows are added. Both early returns come before this point, so
  // updates are always switched on again at the end.
  G_HisUcty->setUpdatesEnabled(false);
  UvolniHisUcty();
  const QLocale cz(QLocale::Czech);
  for (const auto &h : radky) {
    QList<QStandardItem *> b;
    for (const QString &t : {h.datPol.toDate().toString(QStringLiteral("dd.MM.yyyy")), h.typPol, h.kodPol, h.varPol, h.lokPol,
                             h.textPol, cz.toString(h.mnoPol, 'f', 3), h.ordinace, h.pracoviste, h.stred, h.psymbol})
      b << new QStandardItem(t);
    MD_HisUcty->appendRow(b);
  }
  // The rows come in ascending date order, so the cursor lands on the newest item.
  if (MD_HisUcty->rowCount() > 0)
    G_HisUcty->setCurrentIndex(MD_HisUcty->index(MD_HisUcty->rowCount() - 1, 0));
  G_HisUcty->setUpdatesEnabled(true);
}
