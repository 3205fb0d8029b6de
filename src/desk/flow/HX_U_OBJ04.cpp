// The month calendar: the minute map of the month, one pixel a minute in the hour columns, month steps and the pick.
#include "desk/flow/HX_U_OBJ04.h"

#include "core/common/HX_U_FCE_Slova.h"
#include "desk/flow/knihy_oken.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QLocale>
#include <QtGui/QAction>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

// Lets the user pick a day in a modal month grid and hands it back with the book.
// VyberObjednaciProstor seeds AktKnihaId and AktDenObjednani and loads TabPracovniDoba;
// VypocitejMesic turns these three into AktObjednavkyDny, which the table model copies and the
// delegate paints. A change of book or month updates its part of that state first and then
// recomputes the month. The current row writes its day back to AktDenObjednani, so the pick needs
// no lookup in the grid. VysledekFormular decides whether the caller's values are replaced.
HX_FORMULAR(THX_F_OBJ04, HX_F_OBJ04)

namespace hx::objednavky {

/// The days of the month: the day's column and 24 hour columns whose cells the delegate paints.
class ModelMesice : public QAbstractTableModel {
public:
  using QAbstractTableModel::QAbstractTableModel;
  // The list is swapped between the reset calls so that attached views drop the indexes of the old
  // month; months differ in their number of rows.
  void nastav(const QList<TMinutyDne> &dny) {
    beginResetModel();
    m_dny = dny;
    endResetModel();
  }
  // The reference holds only until the next nastav, so callers read from it at once and don't keep
  // it.
  const QList<TMinutyDne> &dny() const { return m_dny; }
  int rowCount(const QModelIndex &r = {}) const override { return r.isValid() ? 0 : int(m_dny.size()); }
  int columnCount(const QModelIndex &r = {}) const override { return r.isValid() ? 0 : 25; }
  // Hour cells give no text, because the delegate paints them straight from the minutes in dny().
  QVariant data(const QModelIndex &i, int role) const override {
    if (role == Qt::DisplayRole && i.column() == 0)
      return m_dny[i.row()].den.toString(QStringLiteral("dd.MM.yyyy ")) + ZjistiNazevDne(TDateTime::fromDate(m_dny[i.row()].den));
    return {};
  }
  // The heading is the ordinal of the hour, not its start: column 7 covers minutes 360 to 419.
  QVariant headerData(int s, Qt::Orientation o, int role) const override {
    if (role != Qt::DisplayRole || o != Qt::Horizontal)
      return {};
    return s == 0 ? QStringLiteral("Den") : QString::number(s);
  }

private:
  QList<TMinutyDne> m_dny;
};

namespace {

/// An hour cell as 60 one-pixel stripes, minute (n − 1) × 60 + i of its day.
class MalirMinut : public QStyledItemDelegate {
public:
  MalirMinut(const ModelMesice *model, QObject *rodic) : QStyledItemDelegate(rodic), m_model(model) {}
  // Hour cells skip the base painting, so the delegate draws neither text nor a selection in them.
  void paint(QPainter *p, const QStyleOptionViewItem &opt, const QModelIndex &i) const override {
    if (i.column() == 0) {
      QStyledItemDelegate::paint(p, opt, i);
      return;
    }
    // The array is indexed without a check and must hold 1440 bytes: column 24, stripe 59 reads
    // (24 − 1) × 60 + 59 = 1439.
    const QByteArray &minuty = m_model->dny()[i.row()].minuty;
    // Without the data module, default parameters are used, so painting never dereferences a null
    // HX_F_DM.
    const TRec_Param_HodnoceniObjednavek param = HX_F_DM ? HX_F_DM->Rec_Param_HodnoceniObjednavek : TRec_Param_HodnoceniObjednavek{};
    const QRect r = opt.rect;
    for (int s = 0; s < 60; ++s) {
      const QColor c = BarvaMinuty(quint8(minuty[(i.column() - 1) * 60 + s]), param);
      // An invalid colour leaves the background showing. The stripes scale with the column: at 60
      // pixels each is 1 wide, at 120 stripe 30 starts at 60 and is 2 wide; the minimum of 1 keeps
      // them visible in narrower columns.
      if (c.isValid())
        p->fillRect(QRect(r.left() + s * r.width() / 60, r.top(), std::max(1, r.width() / 60), r.height()), c);
    }
  }

private:
  const ModelMesice *m_model;
};

} // namespace
} // namespace hx::objednavky

using namespace hx::objednavky;

THX_F_OBJ04::THX_F_OBJ04(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_OBJ04"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFormCaption(QStringLiteral("Objednací kalendář"));
  setWindowTitle(FormCaption());
  const auto akce = [this](const char *nazev, const QString &text) {
    auto *a = new QAction(text, this);
    a->setObjectName(QLatin1String(nazev));
    addAction(a);
    return a;
  };
  Act_PredchoziMesic = akce("Act_PredchoziMesic", QStringLiteral("Předchozí měsíc"));
  Act_DalsiMesic = akce("Act_DalsiMesic", QStringLiteral("Další měsíc"));
  Act_Zavrit = akce("Act_Zavrit", QStringLiteral("Zavřít"));
  Act_Zavrit->setToolTip(QStringLiteral("Zpět bez uložení"));
  Act_VyberDne = akce("Act_VyberDne", QStringLiteral("Výběr dne"));
  Act_VyberDne->setToolTip(QStringLiteral("Výběr dne pro objednání"));
  connect(Act_PredchoziMesic, &QAction::triggered, this, [this] { PosunMesic(-1); });
  connect(Act_DalsiMesic, &QAction::triggered, this, [this] { PosunMesic(1); });
  connect(Act_Zavrit, &QAction::triggered, this, [this] { setModalResult(mrCancel); });
  connect(Act_VyberDne, &QAction::triggered, this, &THX_F_OBJ04::VyberDne);

  auto *l = new QVBoxLayout(this);
  auto *horni = new QHBoxLayout;
  CB_ObjednaciKnihy = RadekKnihy(this, horni);
  horni->addWidget(new QLabel(QStringLiteral("Rok:"), this));
  E_Rok = new TVkEdit(this);
  E_Rok->setObjectName(QStringLiteral("E_Rok"));
  E_Rok->setReadOnly(true);
  E_Rok->setMaximumWidth(60);
  horni->addWidget(E_Rok);
  horni->addWidget(new QLabel(QStringLiteral("Měsíc:"), this));
  E_Mesic = new TVkEdit(this);
  E_Mesic->setObjectName(QStringLiteral("E_Mesic"));
  E_Mesic->setReadOnly(true);
  E_Mesic->setMaximumWidth(100);
  horni->addWidget(E_Mesic);
  for (QAction *a : {Act_PredchoziMesic, Act_DalsiMesic}) {
    auto *b = new QPushButton(a->text(), this);
    // Cutting the four characters of "Act_" turns Act_DalsiMesic into B_DalsiMesic.
    b->setObjectName(QStringLiteral("B_") + a->objectName().mid(4));
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    horni->addWidget(b);
  }
  horni->addStretch();
  l->addLayout(horni);

  m_model = new ModelMesice(this);
  G_Dny = new QTableView(this);
  G_Dny->setObjectName(QStringLiteral("G_Dny"));
  // The model has to be set before the column widths and the selection connection below: the
  // columns and the selection model exist only once the view has a model.
  G_Dny->setModel(m_model);
  // The view doesn't take ownership of a delegate, so the grid is given as its parent to have it
  // deleted.
  G_Dny->setItemDelegate(new MalirMinut(m_model, G_Dny));
  G_Dny->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_Dny->setSelectionMode(QAbstractItemView::SingleSelection);
  G_Dny->setEditTriggers(QAbstractItemView::NoEditTriggers);
  G_Dny->verticalHeader()->hide();
  G_Dny->verticalHeader()->setDefaultSectionSize(20);
  G_Dny->setColumnWidth(0, 150);
  for (int h = 1; h <= 24; ++h) {
    G_Dny->setColumnWidth(h, 60);
    // Hours 7 to 19 are shown; the others stay to be shown through the grid's settings.
    G_Dny->setColumnHidden(h, h < 7 || h > 19);
  }
  // The first press of a double click has already made the row current, so AktDenObjednani holds
  // its day when the action runs.
  connect(G_Dny, &QTableView::doubleClicked, Act_VyberDne, &QAction::trigger);
  connect(G_Dny->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &i) {
    if (i.isValid())
      AktDenObjednani = m_model->dny()[i.row()].den;
  });
  l->addWidget(G_Dny);

  auto *dolni = new QHBoxLayout;
  dolni->addStretch();
  auto *bz = new QPushButton(Act_Zavrit->text(), this);
  bz->setObjectName(QStringLiteral("B_Zavrit"));
  connect(bz, &QPushButton::clicked, Act_Zavrit, &QAction::trigger);
  dolni->addWidget(bz);
  TlacitkoZrusit = bz;
  l->addLayout(dolni);
  // The day column, the 13 shown hour columns and 40 pixels over: 150 + 780 + 40 = 970.
  resize(150 + 13 * 60 + 40, 700);

  PripravKnihy(this, ADO_Spojeni, CisKnihy, CB_ObjednaciKnihy, FormCaption());
  // The activated signal comes only from the user's choice, so setting the combo from code doesn't
  // start a reload.
  connect(CB_ObjednaciKnihy, &QComboBox::activated, this, &THX_F_OBJ04::zmenaKnihy);
}

THX_F_OBJ04::~THX_F_OBJ04() {
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
}

// A null day opens the current month. The caller's book and day change only after a pick;
// cancelling leaves both as they were. A database error is reported and the dialog still opens, so
// another book can be chosen.
bool THX_F_OBJ04::VyberObjednaciProstor(QUuid &kniha, TDateTime &den) {
  VysledekFormular = false;
  AktKnihaId = kniha;
  AktDenObjednani = den.isNull() ? QDate::currentDate() : den.toDate();
  NastavKnihuCombo(ADO_Spojeni.db(), CisKnihy, CB_ObjednaciKnihy, kniha);
  try {
    TabPracovniDoba = NactiPracovniDobu(ADO_Spojeni.db(), AktKnihaId);
    VypocitejMesic();
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, FormCaption(), e.zprava()});
  }
  ShowModal();
  if (!VysledekFormular)
    return false;
  kniha = AktKnihaId;
  // Built from the date alone; the time of day passed in by the caller isn't carried back.
  den = TDateTime::fromDate(AktDenObjednani);
  return true;
}

// The working hours belong to the book, so they are read again before the month is computed; the
// current day stays.
void THX_F_OBJ04::zmenaKnihy() {
  AktKnihaId = KnihaDleKodu(ADO_Spojeni.db(), ZjistiKod_ComboBox(CisKnihy, CB_ObjednaciKnihy)).id;
  TabPracovniDoba = NactiPracovniDobu(ADO_Spojeni.db(), AktKnihaId);
  VypocitejMesic();
}

void THX_F_OBJ04::VypocitejMesic() {
  E_Rok->setText(AktDenObjednani.toString(QStringLiteral("yyyy")));
  // Czech needs the standalone form here, "leden" and not "ledna" as within a date.
  E_Mesic->setText(QLocale(QLocale::Czech).standaloneMonthName(AktDenObjednani.month()));
  AktObjednavkyDny = hx::objednavky::VypocitejMesic(ADO_Spojeni.db(), AktKnihaId, TabPracovniDoba, AktDenObjednani);
  // Selecting the row runs the currentRowChanged handler, which writes AktDenObjednani; the local
  // copy keeps the wanted day across that.
  const QDate den = AktDenObjednani;
  m_model->nastav(AktObjednavkyDny);
  // Rows count from 0 and days from 1, so the 15th is row 14; this relies on the list starting
  // with the first of the month.
  G_Dny->setCurrentIndex(m_model->index(den.day() - 1, 0));
  AktDenObjednani = den;
}

void THX_F_OBJ04::PosunMesic(int mesice) {
  // The namespace is needed, since the member of the same name would hide the free function.
  AktDenObjednani = hx::objednavky::PosunMesic(AktDenObjednani, mesice);
  VypocitejMesic();
}

// Without a book or a valid day nothing happens and the dialog stays open.
void THX_F_OBJ04::VyberDne() {
  if (AktKnihaId.isNull() || !AktDenObjednani.isValid())
    return;
  VysledekFormular = true;
  setModalResult(mrOk);
}
