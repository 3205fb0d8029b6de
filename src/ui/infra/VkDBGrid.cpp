// Data grid of the own control set.
#include "ui/infra/VkDBGrid.h"

#include "core/common/HX_U_FCE_Cisla.h"

#include <QtCore/QHash>
#include <QtSql/QSqlQueryModel>
#include <QtSql/QSqlRecord>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace {

/// The widths of texts measured for the grids' columns, of the font they were measured in. A grid of another font
/// starts them anew; so many texts that they would hold memory for nothing start them anew too.
QHash<QString, int> &zmereneSirky(const QFont &pismo) {
  static QFont posledni;
  static QHash<QString, int> sirky;
  constexpr qsizetype kNejvicTextu = 100000;
  // Fonts compared as they are: their key is a text written anew at each call, dearer than the widths it guards.
  if (pismo != posledni || sirky.size() > kNejvicTextu) {
    posledni = pismo;
    sirky.clear();
  }
  return sirky;
}

/// Days in the Czech short form (5.3.2024, a time after it when one is set) whatever the workstation's
/// locale; every other value as the toolkit shows it.
class TDelegatMrizky : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QString displayText(const QVariant &hodnota, const QLocale &jazyk) const override {
    if (hodnota.typeId() == QMetaType::QDate)
      return FormatujDatum(TDateTime::fromDate(hodnota.toDate()));
    if (hodnota.typeId() == QMetaType::QDateTime)
      return hodnota.toDateTime().isValid() ? TDateTime::fromDateTime(hodnota.toDateTime()).toString() : QString();
    return QStyledItemDelegate::displayText(hodnota, jazyk);
  }
};

/// The grid's column header. A caption's size depends on its text, its font, the sort mark and the style alone: it
/// is measured once for them, not shaped again each time the columns are fitted to their contents.
class TZahlaviMrizky : public QHeaderView {
public:
  using QHeaderView::QHeaderView;

protected:
  QSize sectionSizeFromContents(int logicalIndex) const override {
    const QAbstractItemModel *m = model();
    // A size of the model's own or a picture is taken as Qt takes it.
    if (!m || m->headerData(logicalIndex, orientation(), Qt::SizeHintRole).isValid() ||
        m->headerData(logicalIndex, orientation(), Qt::DecorationRole).isValid())
      return QHeaderView::sectionSizeFromContents(logicalIndex);
    ensurePolished();
    // The sizes are those of the header's style and font: another one measures anew. The header's font is compared
    // as it is, its key being a text written anew at each call, dearer than the sizes it guards.
    if (m_styl != style() || m_pismo != font()) {
      m_velikosti.clear();
      m_styl = style();
      m_pismo = font();
    }
    const QVariant pismo = m->headerData(logicalIndex, orientation(), Qt::FontRole);
    const bool vlastniPismo = pismo.isValid() && pismo.canConvert<QFont>();
    const QString text = m->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    // A null caption takes no margin where an empty one does.
    const QString klic = QString(QLatin1Char(isSortIndicatorShown() ? 'S' : 's')) +
                         QLatin1Char(text.isNull() ? 'N' : 'n') +
                         (vlastniPismo ? qvariant_cast<QFont>(pismo).key() : QString()) + QChar(0) + text;
    if (const auto it = m_velikosti.constFind(klic); it != m_velikosti.constEnd())
      return *it;
    constexpr qsizetype kNejviceTitulku = 10000;
    if (m_velikosti.size() > kNejviceTitulku)
      m_velikosti.clear();
    return *m_velikosti.insert(klic, QHeaderView::sectionSizeFromContents(logicalIndex));
  }
  bool event(QEvent *e) override {
    // Another style or font measures anew; the key names them, the sizes of the old ones would only stay unused.
    if (e->type() == QEvent::StyleChange || e->type() == QEvent::FontChange)
      m_velikosti.clear();
    return QHeaderView::event(e);
  }

private:
  mutable QHash<QString, QSize> m_velikosti;
  mutable const QStyle *m_styl = nullptr;
  mutable QFont m_pismo;
};

} // namespace

TVkDBGrid::TVkDBGrid(QWidget *parent) : VkOvladani(parent) {
  {
    // The table's own header is clickable; this one is, too.
    auto *zahlavi = new TZahlaviMrizky(Qt::Horizontal, this);
    zahlavi->setObjectName(horizontalHeader()->objectName());
    zahlavi->setSectionsClickable(horizontalHeader()->sectionsClickable());
    setHorizontalHeader(zahlavi);
  }
  setItemDelegate(new TDelegatMrizky(this));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  horizontalHeader()->setSectionsMovable(true);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setVisible(false);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

void TVkDBGrid::setModel(QAbstractItemModel *model) {
  m_sirkaSkrytych.clear();
  VkOvladani::setModel(model);
}

int TVkDBGrid::PocetSloupcu() const { return model() ? model()->columnCount() : 0; }

int TVkDBGrid::SloupecNaPozici(int pozice) const { return horizontalHeader()->logicalIndex(pozice); }

int TVkDBGrid::PoziceSloupce(int sloupec) const { return horizontalHeader()->visualIndex(sloupec); }

QString TVkDBGrid::FieldName(int sloupec) const {
  if (!model())
    return {};
  const QVariant pole = model()->headerData(sloupec, Qt::Horizontal, hx::ui::RoleNazevPole);
  if (pole.isValid())
    return pole.toString();
  if (const auto *dotaz = qobject_cast<const QSqlQueryModel *>(model()))
    return dotaz->record().fieldName(sloupec);
  return TitleCaption(sloupec);
}

QString TVkDBGrid::TitleCaption(int sloupec) const {
  return model() ? model()->headerData(sloupec, Qt::Horizontal, Qt::DisplayRole).toString() : QString();
}

int TVkDBGrid::SirkaSloupce(int sloupec) const {
  if (horizontalHeader()->isSectionHidden(sloupec))
    return m_sirkaSkrytych.value(sloupec, horizontalHeader()->defaultSectionSize());
  return horizontalHeader()->sectionSize(sloupec);
}

bool TVkDBGrid::JeSloupecViditelny(int sloupec) const { return !horizontalHeader()->isSectionHidden(sloupec); }

void TVkDBGrid::NastavSirkuSloupce(int sloupec, int sirka) {
  if (horizontalHeader()->isSectionHidden(sloupec))
    m_sirkaSkrytych.insert(sloupec, sirka);
  else
    horizontalHeader()->resizeSection(sloupec, sirka);
}

void TVkDBGrid::NastavViditelnostSloupce(int sloupec, bool viditelny) {
  QHeaderView *h = horizontalHeader();
  if (viditelny == !h->isSectionHidden(sloupec))
    return;
  if (!viditelny) {
    m_sirkaSkrytych.insert(sloupec, h->sectionSize(sloupec));
    h->hideSection(sloupec);
    return;
  }
  const int sirka = m_sirkaSkrytych.take(sloupec);
  h->showSection(sloupec);
  if (sirka > 0)
    h->resizeSection(sloupec, sirka);
}

void TVkDBGrid::PresunSloupec(int sloupec, int pozice) {
  QHeaderView *h = horizontalHeader();
  const int z = h->visualIndex(sloupec);
  if (z >= 0 && pozice >= 0 && pozice < h->count() && z != pozice)
    h->moveSection(z, pozice);
}

void TVkDBGrid::PrizpusobSloupceRadkumVPohledu() {
  const QAbstractItemModel *m = model();
  const int radku = m ? m->rowCount(rootIndex()) : 0;
  if (!isVisible() || radku == 0) {
    resizeColumnsToContents();
    return;
  }
  // The view may not yet have scrolled to its current row (its scroll range is set when it is next laid out): the
  // rows in view are those it shows once it has.
  const int vyska = std::max(1, rowHeight(std::max(0, rowAt(0))));
  const int vPohledu = std::max(1, (viewport()->height() + vyska - 1) / vyska);
  int od = std::max(0, rowAt(0));
  const int aktualni = currentIndex().row();
  if (aktualni >= od + vPohledu)
    od = aktualni - vPohledu + 1;
  else if (aktualni >= 0 && aktualni < od)
    od = aktualni;
  od = std::clamp(od, 0, radku - 1);
  m_mereniOd = od;
  m_mereniDo = std::min(radku - 1, od + vPohledu - 1);
  QHeaderView *h = horizontalHeader();
  const int presnost = h->resizeContentsPrecision();
  h->setResizeContentsPrecision(m_mereniDo - m_mereniOd + 1);
  resizeColumnsToContents();
  h->setResizeContentsPrecision(presnost);
  m_mereniOd = m_mereniDo = -1;
}

// The grid is painted anew when it loses the focus, so that no row keeps the focused look.
void TVkDBGrid::focusOutEvent(QFocusEvent *event) {
  VkOvladani::focusOutEvent(event);
  viewport()->update();
}

int TVkDBGrid::sizeHintForColumn(int column) const {
  const QAbstractItemModel *m = model();
  const auto *delegat = qobject_cast<const QStyledItemDelegate *>(itemDelegate());
  const int radku = m ? m->rowCount(rootIndex()) : 0;
  const bool vPohledu = m_mereniOd >= 0;
  // Beyond the rows Qt measures itself, or with a delegate of the column's own, Qt's pass over the cells decides
  // (over the rows in view as many as the precision the fit sets).
  if (!m_sirkaPodleTextu || !delegat || itemDelegateForColumn(column) || radku == 0 ||
      (!vPohledu && radku > horizontalHeader()->resizeContentsPrecision()))
    return QTableView::sizeHintForColumn(column);
  const int od = vPohledu ? std::min(m_mereniOd, radku - 1) : 0, po = vPohledu ? std::min(m_mereniDo, radku - 1) : radku - 1;
  ensurePolished();
  const QFontMetrics metrika(font());
  const QLocale jazyk = locale();
  // A text's width depends on the text and the font alone: one measured in any grid of the same font is not shaped
  // again, so the dates, codes and numbers that recur from patient to patient are measured once in the run.
  QHash<QString, int> &zmereno = zmereneSirky(font());
  const auto sirkaTextu = [&](const QVariant &hodnota) {
    const QString text = delegat->displayText(hodnota, jazyk);
    auto it = zmereno.constFind(text);
    if (it == zmereno.constEnd()) {
      // The delegate shows each line of a text on a line of its own.
      int sirka = 0;
      for (const QStringView radek : QStringView(text).split(QChar::LineSeparator))
        sirka = std::max(sirka, metrika.horizontalAdvance(radek.toString()));
      it = zmereno.insert(text, sirka);
    }
    return *it;
  };
  // The same value shows the same text: a number or a text met before in the column is not shown again, which
  // for numbers saves the locale's formatting of every cell.
  QHash<std::pair<int, qint64>, int> podleCisla;
  QHash<QString, int> podleRetezce;
  int nejsirsi = -1, radekNejsirsiho = -1, prvni = -1;
  for (int r = od; r <= po; ++r) {
    if (isRowHidden(r))
      continue;
    if (prvni < 0)
      prvni = r;
    const QVariant hodnota = m->index(r, column, rootIndex()).data(Qt::DisplayRole);
    if (!hodnota.isValid())
      continue;
    int sirka = 0;
    switch (const int typ = hodnota.typeId(); typ) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short: {
      const qint64 n = typ == QMetaType::Int        ? hodnota.value<int>()
                       : typ == QMetaType::LongLong ? hodnota.value<qlonglong>()
                                                    : hodnota.value<short>();
      const std::pair<int, qint64> klic{typ, n};
      auto it = podleCisla.constFind(klic);
      if (it == podleCisla.constEnd())
        it = podleCisla.insert(klic, sirkaTextu(hodnota));
      sirka = *it;
      break;
    }
    case QMetaType::QString: {
      const QString retezec = hodnota.toString();
      auto it = podleRetezce.constFind(retezec);
      if (it == podleRetezce.constEnd())
        it = podleRetezce.insert(retezec, sirkaTextu(hodnota));
      sirka = *it;
      break;
    }
    default:
      sirka = sirkaTextu(hodnota);
    }
    if (sirka > nejsirsi) {
      nejsirsi = sirka;
      radekNejsirsiho = r;
    }
  }
  if (prvni < 0)
    return QTableView::sizeHintForColumn(column);
  int sirka = sizeHintForIndex(m->index(prvni, column, rootIndex())).width();
  if (radekNejsirsiho >= 0)
    sirka = std::max(sirka, sizeHintForIndex(m->index(radekNejsirsiho, column, rootIndex())).width());
  return showGrid() ? sirka + 1 : sirka;
}
