#include "desk/prescriptions/HX_U_LOGERP01.h"

#include "core/data/parametry_formularu.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/zprava.h"

#include <QtCore/QTimer>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QAction>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

HX_FORMULAR(THX_F_LOGERP01, HX_F_LOGERP01)

using namespace hx::recepty;

namespace {
const char *const kSloupce[] = {"Datum, čas podání", "Datum, čas komunikace", "Metoda", "Směr", "Stanice"};
const char *const kPole[] = {"datumCasPodaniTxt", "datumCasKomunikaceTxt", "metoda", "smerTxt", "stanice"};
const QString kTitulek = QStringLiteral("Přehled komunikace s CÚER");
constexpr int kMinSirkaSeznamu = 300;
} // namespace

namespace hx::recepty {

QList<TRadekLogErp> NactiLogErp(const QSqlDatabase &db, const QUuid &recId, const QString &podminka) {
  QString sql = QStringLiteral("select LogErp.*, UplnyDatumCas(LogErp.datumCasPodani) as datumCasPodaniTxt, "
                               "UplnyDatumCas(LogErp.datumCasKomunikace) as datumCasKomunikaceTxt from LogErp as LogErp "
                               "where (recId = ?)");
  if (!podminka.isEmpty())
    sql += QStringLiteral(" and ") + podminka;
  sql += QStringLiteral(" order by datumCasPodani, datumCasKomunikace, datumCasKomunikaceTxt");
  QSqlQuery q = hx::data::spust(db, sql, {recId});
  QList<TRadekLogErp> out;
  while (q.next()) {
    TRadekLogErp r;
    hx::data::NaplnRec(q.record(), r.rec);
    r.datumCasPodaniTxt = q.value(QStringLiteral("datumCasPodaniTxt")).toString();
    r.datumCasKomunikaceTxt = q.value(QStringLiteral("datumCasKomunikaceTxt")).toString();
    out << r;
  }
  return out;
}

QString TextSmeru(const QString &smer) {
  if (smer == QLatin1String("out"))
    return QStringLiteral("Dotaz");
  if (smer == QLatin1String("in"))
    return QStringLiteral("Odpověď");
  return smer;
}

void TModelLogErp::nastav(const QList<TRadekLogErp> &radky) {
  beginResetModel();
  m_radky = radky;
  endResetModel();
}
int TModelLogErp::rowCount(const QModelIndex &p) const { return p.isValid() ? 0 : int(m_radky.size()); }
int TModelLogErp::columnCount(const QModelIndex &p) const { return p.isValid() ? 0 : int(std::size(kSloupce)); }
QVariant TModelLogErp::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || role != Qt::DisplayRole || index.row() >= m_radky.size())
    return {};
  const TRadekLogErp &r = m_radky.at(index.row());
  switch (index.column()) {
  case 0: return r.datumCasPodaniTxt;
  case 1: return r.datumCasKomunikaceTxt;
  case 2: return r.rec.metoda;
  case 3: return TextSmeru(r.rec.smer);
  case 4: return r.rec.stanice;
  }
  return {};
}
QVariant TModelLogErp::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= int(std::size(kSloupce)))
    return {};
  if (role == hx::ui::RoleNazevPole)
    return QString::fromLatin1(kPole[section]);
  return role == Qt::DisplayRole ? QVariant(QString::fromUtf8(kSloupce[section])) : QVariant();
}

} // namespace hx::recepty

void ZobrazXmlStromem(QTreeWidget *strom, const QByteArray &xml) {
  strom->clear();
  if (xml.isEmpty())
    return;
  // Qt's stream reader resolves no external entity and reads no DTD from anywhere.
  QXmlStreamReader r(xml);
  QList<QTreeWidgetItem *> cesta;
  QList<QTreeWidgetItem *> koreny;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement()) {
      auto *u = new QTreeWidgetItem(QStringList{r.qualifiedName().toString()});
      for (const QXmlStreamAttribute &a : r.attributes())
        u->addChild(new QTreeWidgetItem(QStringList{QLatin1Char('@') + a.qualifiedName().toString(), a.value().toString()}));
      if (cesta.isEmpty())
        koreny << u;
      else
        cesta.back()->addChild(u);
      cesta << u;
    } else if (r.isEndElement()) {
      if (!cesta.isEmpty())
        cesta.removeLast();
    } else if (r.isCharacters() && !r.isWhitespace() && !cesta.isEmpty()) {
      QTreeWidgetItem *u = cesta.back();
      u->setText(1, u->text(1) + r.text().toString());
    }
  }
  if (r.hasError()) {
    qDeleteAll(koreny);
    auto *u = new QTreeWidgetItem(QStringList{QStringLiteral("(zpráva není platné XML)"), QString::fromUtf8(xml)});
    strom->addTopLevelItem(u);
    return;
  }
  strom->addTopLevelItems(koreny);
  strom->expandAll();
}

THX_F_LOGERP01::THX_F_LOGERP01(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_LOGERP01"));
  setFormCaption(kTitulek);
  setPosition(poScreenCenter);
  auto *l = new QVBoxLayout(this);
  auto *menu = new QMenuBar(this);
  menu->setObjectName(QStringLiteral("MM_LogErp"));
  QMenu *prehled = menu->addMenu(QStringLiteral("Přehled"));
  Act_Aktualizovat = hx::ui::akceOkna(this, "Act_Aktualizovat", QStringLiteral("Aktualizovat"), {}, QKeySequence(Qt::Key_F5));
  Act_NastaveniPrehledu = hx::ui::akceOkna(this, "Act_NastaveniPrehledu", QStringLiteral("Nastavení přehledu"));
  Act_NastaveniVyberu = hx::ui::akceOkna(this, "Act_NastaveniVyberu", QStringLiteral("Nastavení výběru"));
  Act_NastaveniVyberu->setEnabled(false);
  Act_Konec = hx::ui::akceOkna(this, "Act_Konec", QStringLiteral("Konec"), {}, QKeySequence(Qt::Key_Escape));
  for (QAction *a : {Act_Aktualizovat, Act_NastaveniPrehledu, Act_NastaveniVyberu})
    prehled->addAction(a);
  prehled->addSeparator();
  prehled->addAction(Act_Konec);
  l->setMenuBar(menu);
  S_Panely = new QSplitter(Qt::Horizontal, this);
  S_Panely->setObjectName(QStringLiteral("S_Panely"));
  G_LogErp = new TVkDBGrid(S_Panely);
  G_LogErp->setObjectName(QStringLiteral("G_LogErp"));
  G_LogErp->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_LogErp->setSelectionMode(QAbstractItemView::SingleSelection);
  G_LogErp->setEditTriggers(QAbstractItemView::NoEditTriggers);
  G_LogErp->setMinimumWidth(kMinSirkaSeznamu);
  m_model = new TModelLogErp(this);
  G_LogErp->setModel(m_model);
  TV_Obsah = new QTreeWidget(S_Panely);
  TV_Obsah->setObjectName(QStringLiteral("TV_Obsah"));
  TV_Obsah->setHeaderLabels({QStringLiteral("Prvek"), QStringLiteral("Hodnota")});
  TV_Obsah->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  S_Panely->addWidget(G_LogErp);
  S_Panely->addWidget(TV_Obsah);
  l->addWidget(S_Panely, 1);
  auto *tlacitka = new QHBoxLayout;
  auto *konec = new QPushButton(QStringLiteral("Konec"), this);
  konec->setObjectName(QStringLiteral("B_Konec"));
  TlacitkoZrusit = konec;
  tlacitka->addStretch();
  tlacitka->addWidget(konec);
  l->addLayout(tlacitka);
  resize(1200, 620);

  connect(Act_Aktualizovat, &QAction::triggered, this, [this] { NactiSeznam(m_recId); });
  connect(Act_NastaveniPrehledu, &QAction::triggered, this, [this] {
    THX_F_SYS01 okno(this);
    okno.ZmenaNastaveniPrehledu(G_LogErp, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
  });
  connect(Act_Konec, &QAction::triggered, this, [this] { setModalResult(mrCancel); });
  connect(konec, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
  connect(G_LogErp->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ZobrazObsah(); });

  if (HX_F_DM)
    HX_F_DM->NastavSpojeniForm(ADO_Spojeni, true);
  NactiPoziciOkna(this, true);
  NactiNastaveniGridu(this, G_LogErp);
  TRec_Params p{objectName(), QStringLiteral("LogErp_Width"), {}};
  const int sirka = NactiParametr(p) ? p.paramValue.toInt() : 0;
  S_Panely->setSizes({qMax(kMinSirkaSeznamu, sirka > 0 ? sirka : 660), 520});
  m_filtr.NactiParametry(objectName());
}

THX_F_LOGERP01::~THX_F_LOGERP01() {
  UlozPoziciOkna(this, true);
  UlozNastaveniGridu(this, G_LogErp);
  UlozParametr(TRec_Params{objectName(), QStringLiteral("LogErp_Width"), QString::number(G_LogErp->width())});
  m_filtr.UlozParametry(objectName());
}

void THX_F_LOGERP01::ZobrazLogErp(const TRec_Recepty &Rec_Recepty) {
  m_recId = Rec_Recepty.id;
  QTimer::singleShot(0, this, [this] { NactiSeznam(m_recId); });
  ShowModal();
}

void THX_F_LOGERP01::NactiSeznam(const QUuid &recId) {
  m_recId = recId;
  const int i = G_LogErp->currentIndex().row();
  const QUuid aktualni = i >= 0 && i < m_model->radky().size() ? m_model->radky().at(i).rec.id : QUuid();
  const QString podminka = m_filtr.SestavFiltrSQL();
  setFormCaption(podminka.isEmpty() ? kTitulek : kTitulek + QStringLiteral(" (výběr)"));
  try {
    m_model->nastav(NactiLogErp(ADO_Spojeni.db(), recId, podminka));
  } catch (const EHX_Databaze &e) {
    m_model->nastav({});
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kTitulek,
                                QStringLiteral("Přehled komunikace nelze načíst.\n\n%1").arg(e.zprava())});
  }
  int radek = m_model->rowCount() > 0 ? 0 : -1;
  for (int j = 0; j < m_model->radky().size(); ++j)
    if (!aktualni.isNull() && m_model->radky().at(j).rec.id == aktualni)
      radek = j;
  if (radek >= 0)
    G_LogErp->setCurrentIndex(m_model->index(radek, 0));
  ZobrazObsah();
}

void THX_F_LOGERP01::ZobrazObsah() {
  const int i = G_LogErp->currentIndex().row();
  ZobrazXmlStromem(TV_Obsah, i >= 0 && i < m_model->radky().size() ? m_model->radky().at(i).rec.obsah : QByteArray());
}
