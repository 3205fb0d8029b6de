// The viewer of an online service's message log.
#include "ui/infra/prehled_komunikace.h"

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

namespace {
const char *const kSloupce[] = {"Datum, čas podání", "Datum, čas komunikace", "Metoda", "Směr", "Stanice"};
const char *const kPole[] = {"datumCasPodaniTxt", "datumCasKomunikaceTxt", "metoda", "smerTxt", "stanice"};
constexpr int kMinSirkaSeznamu = 300;
} // namespace

namespace hx::ui {

QList<TRadekKomunikace> NactiKomunikaci(const QSqlDatabase &db, const TPopisLoguKomunikace &log, const QUuid &id,
                                        const QString &podminka) {
  // The table and the column are the program's own names, never a user's text.
  QString sql = QStringLiteral("select t.id, t.metoda, t.smer, t.stanice, t.obsah, UplnyDatumCas(t.datumCasPodani) as "
                               "datumCasPodaniTxt, UplnyDatumCas(t.datumCasKomunikace) as datumCasKomunikaceTxt from %1 as t "
                               "where (t.%2 = ?)")
                    .arg(log.tabulka, log.sloupecZaznamu);
  if (!podminka.isEmpty())
    sql += QStringLiteral(" and ") + podminka;
  sql += QStringLiteral(" order by t.datumCasPodani, t.datumCasKomunikace, datumCasKomunikaceTxt");
  QSqlQuery q = hx::data::spust(db, sql, {id});
  QList<TRadekKomunikace> out;
  while (q.next())
    out << TRadekKomunikace{q.value(0).toUuid(),     q.value(1).toString(), q.value(2).toString(),
                            q.value(3).toString(),   q.value(4).toByteArray(), q.value(5).toString(),
                            q.value(6).toString()};
  return out;
}

QString TextSmeru(const QString &smer) {
  if (smer == QLatin1String("out"))
    return QStringLiteral("Dotaz");
  if (smer == QLatin1String("in"))
    return QStringLiteral("Odpověď");
  return smer;
}

void TModelKomunikace::nastav(const QList<TRadekKomunikace> &radky) {
  beginResetModel();
  m_radky = radky;
  endResetModel();
}
int TModelKomunikace::rowCount(const QModelIndex &p) const { return p.isValid() ? 0 : int(m_radky.size()); }
int TModelKomunikace::columnCount(const QModelIndex &p) const { return p.isValid() ? 0 : int(std::size(kSloupce)); }
QVariant TModelKomunikace::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || role != Qt::DisplayRole || index.row() >= m_radky.size())
    return {};
  const TRadekKomunikace &r = m_radky.at(index.row());
  switch (index.column()) {
  case 0: return r.datumCasPodaniTxt;
  case 1: return r.datumCasKomunikaceTxt;
  case 2: return r.metoda;
  case 3: return TextSmeru(r.smer);
  case 4: return r.stanice;
  }
  return {};
}
QVariant TModelKomunikace::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= int(std::size(kSloupce)))
    return {};
  if (role == hx::ui::RoleNazevPole)
    return QString::fromLatin1(kPole[section]);
  return role == Qt::DisplayRole ? QVariant(QString::fromUtf8(kSloupce[section])) : QVariant();
}

TPrehledKomunikace::TPrehledKomunikace(const TPopisLoguKomunikace &log, QWidget *parent)
    : TVkForm(parent), m_log(log), ADO_Spojeni(log.jmenoOkna.toLower()) {
  setObjectName(log.jmenoOkna);
  setFormCaption(log.titulek);
  setPosition(poScreenCenter);
  auto *l = new QVBoxLayout(this);
  auto *menu = new QMenuBar(this);
  menu->setObjectName(QStringLiteral("MM_") + log.jmenoGridu.mid(2));
  QMenu *prehled = menu->addMenu(log.nabidka);
  const auto napoveda = [&log](int i) { return i < log.napovedy.size() ? log.napovedy.at(i) : QString(); };
  const QString p = QStringLiteral("Act_") + log.prefixAkci;
  Act_Aktualizovat = hx::ui::akceOkna(this, p + QStringLiteral("Aktualizovat"), QStringLiteral("Aktualizovat"), napoveda(0),
                                      QKeySequence(Qt::Key_F5));
  Act_NastaveniPrehledu = hx::ui::akceOkna(this, p + (log.prefixAkci.isEmpty() ? QStringLiteral("NastaveniPrehledu")
                                                                                : QStringLiteral("Nastaveni")),
                                           QStringLiteral("Nastavení přehledu"), napoveda(1));
  Act_NastaveniVyberu = hx::ui::akceOkna(this, p + (log.prefixAkci.isEmpty() ? QStringLiteral("NastaveniVyberu")
                                                                              : QStringLiteral("Filtr")),
                                         QStringLiteral("Nastavení výběru"), napoveda(2));
  Act_NastaveniVyberu->setEnabled(false);
  Act_Konec = hx::ui::akceOkna(this, p + (log.prefixAkci.isEmpty() ? QStringLiteral("Konec") : QStringLiteral("Exit")),
                               QStringLiteral("Konec"), napoveda(3), QKeySequence(Qt::Key_Escape));
  prehled->addAction(Act_Aktualizovat);
  prehled->addSeparator();
  prehled->addAction(Act_NastaveniPrehledu);
  prehled->addAction(Act_NastaveniVyberu);
  prehled->addSeparator();
  prehled->addAction(Act_Konec);
  l->setMenuBar(menu);
  S_Panely = new QSplitter(Qt::Horizontal, this);
  S_Panely->setObjectName(QStringLiteral("S_Panely"));
  m_grid = new TVkDBGrid(S_Panely);
  m_grid->setObjectName(log.jmenoGridu);
  m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
  m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_grid->setMinimumWidth(kMinSirkaSeznamu);
  m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
  m_grid->addActions({Act_Aktualizovat, Act_NastaveniPrehledu, Act_NastaveniVyberu, Act_Konec});
  m_model = new TModelKomunikace(this);
  m_grid->setModel(m_model);
  // Wide enough for the times with their milliseconds and the longest operation names; stored settings win.
  const int sirky[] = {170, 170, 270, 70, 110};
  for (int i = 0; i < int(std::size(sirky)); ++i)
    m_grid->horizontalHeader()->resizeSection(i, sirky[i]);
  TV_Obsah = new QTreeWidget(S_Panely);
  TV_Obsah->setObjectName(QStringLiteral("TV_Obsah"));
  TV_Obsah->setHeaderLabels({QStringLiteral("Prvek"), QStringLiteral("Hodnota")});
  TV_Obsah->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  S_Panely->addWidget(m_grid);
  S_Panely->addWidget(TV_Obsah);
  l->addWidget(S_Panely, 1);
  auto *tlacitka = new QHBoxLayout;
  auto *konec = new QPushButton(QStringLiteral("Konec"), this);
  konec->setObjectName(QStringLiteral("B_Konec"));
  TlacitkoZrusit = konec;
  tlacitka->addStretch();
  tlacitka->addWidget(konec);
  l->addLayout(tlacitka);
  resize(1340, 640);

  connect(Act_Aktualizovat, &QAction::triggered, this, [this] { NactiSeznam(m_id); });
  connect(Act_NastaveniPrehledu, &QAction::triggered, this, [this] {
    THX_F_SYS01 okno(this);
    okno.ZmenaNastaveniPrehledu(m_grid, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
  });
  connect(Act_Konec, &QAction::triggered, this, [this] { setModalResult(mrCancel); });
  connect(konec, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
  connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ZobrazObsah(); });

  if (HX_F_DM)
    HX_F_DM->NastavSpojeniForm(ADO_Spojeni, true);
  NactiPoziciOkna(this, true);
  NactiNastaveniGridu(this, m_grid);
  TRec_Params par{objectName(), log.parametrSirky, {}};
  const int sirka = NactiParametr(par) ? par.paramValue.toInt() : 0;
  S_Panely->setSizes({qMax(kMinSirkaSeznamu, sirka > 0 ? sirka : 830), 500});
}

TPrehledKomunikace::~TPrehledKomunikace() {
  UlozPoziciOkna(this, true);
  UlozNastaveniGridu(this, m_grid);
  UlozParametr(TRec_Params{objectName(), m_log.parametrSirky, QString::number(m_grid->width())});
}

void TPrehledKomunikace::zobrazModalne(const QUuid &id) {
  m_id = id;
  QTimer::singleShot(0, this, [this] { NactiSeznam(m_id); });
  ShowModal();
}

void TPrehledKomunikace::NactiSeznam(const QUuid &id) {
  m_id = id;
  const int i = m_grid->currentIndex().row();
  const QUuid aktualni = i >= 0 && i < m_model->radky().size() ? m_model->radky().at(i).id : QUuid();
  const QString podminka = podminkaFiltru();
  setFormCaption(podminka.isEmpty() ? m_log.titulek : m_log.titulek + QStringLiteral(" (výběr)"));
  try {
    m_model->nastav(NactiKomunikaci(ADO_Spojeni.db(), m_log, id, podminka));
  } catch (const EHX_Databaze &e) {
    m_model->nastav({});
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, m_log.titulek,
                                QStringLiteral("Přehled komunikace nelze načíst.\n\n%1").arg(e.zprava())});
  }
  int radek = m_model->rowCount() > 0 ? 0 : -1;
  for (int j = 0; j < m_model->radky().size(); ++j)
    if (!aktualni.isNull() && m_model->radky().at(j).id == aktualni)
      radek = j;
  if (radek >= 0)
    m_grid->setCurrentIndex(m_model->index(radek, 0));
  ZobrazObsah();
}

void TPrehledKomunikace::ZobrazObsah() {
  const int i = m_grid->currentIndex().row();
  ZobrazXmlStromem(TV_Obsah, i >= 0 && i < m_model->radky().size() ? m_model->radky().at(i).obsah : QByteArray());
}

} // namespace hx::ui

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
