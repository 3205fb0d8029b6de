// The sizing rules every window follows: whole tab captions and column headers, a window no smaller
// than its contents ask, and one that fits the screen, scrollable inside when its contents cannot.
#include "ui/infra/rozmery.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>

#include <algorithm>

namespace hx::ui {

namespace {

void rozsirSekce(QHeaderView *h) {
  if (!h->model() || h->property("hx_rozsiruje").toBool())
    return;
  // A drag of the user may make a column narrower; only the program's widths are widened.
  if (QApplication::mouseButtons() != Qt::NoButton)
    return;
  h->setProperty("hx_rozsiruje", true);
  for (int i = 0; i < h->count(); ++i) {
    if (h->isSectionHidden(i) || h->sectionSize(i) == 0 || h->sectionResizeMode(i) != QHeaderView::Interactive)
      continue;
    if (h->model()->headerData(i, h->orientation(), Qt::DisplayRole).toString().isEmpty())
      continue;
    const int potreba = h->sectionSizeHint(i);
    if (h->sectionSize(i) < potreba)
      h->resizeSection(i, potreba);
  }
  h->setProperty("hx_rozsiruje", false);
}

// The last item of the window's layout when it is a row of buttons (and spacing) only.
QLayoutItem *radekTlacitek(QBoxLayout *hlavni) {
  if (!hlavni || hlavni->direction() != QBoxLayout::TopToBottom || hlavni->count() < 2)
    return nullptr;
  QLayoutItem *posledni = hlavni->itemAt(hlavni->count() - 1);
  QLayout *radek = posledni ? posledni->layout() : nullptr;
  if (!radek)
    return nullptr;
  bool tlacitko = false;
  for (int i = 0; i < radek->count(); ++i) {
    QLayoutItem *p = radek->itemAt(i);
    if (p->spacerItem())
      continue;
    if (!qobject_cast<QAbstractButton *>(p->widget()))
      return nullptr;
    tlacitko = true;
  }
  return tlacitko ? posledni : nullptr;
}

// Side tabs that cannot all stand whole beside the pages (sixteen pages of a detail on a 768-pixel
// screen) become a list of the pages' captions, read across, scrollable; the pages stay those of the
// tab widget, which the program and the tests keep using.
class SeznamStranek : public QListWidget {
public:
  explicit SeznamStranek(QTabWidget *stranky) : QListWidget(stranky->parentWidget()), m_stranky(stranky) {
    setObjectName(stranky->objectName() + QStringLiteral("_Seznam"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSpacing(3);
    for (int i = 0; i < stranky->count(); ++i)
      addItem(stranky->tabText(i));
    int sirka = 0;
    for (int i = 0; i < count(); ++i)
      sirka = std::max(sirka, fontMetrics().horizontalAdvance(item(i)->text()));
    setFixedWidth(sirka + 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16);
    stranky->installEventFilter(this);
    connect(this, &QListWidget::currentRowChanged, stranky, [this](int radek) {
      if (radek >= 0 && radek != m_stranky->currentIndex())
        m_stranky->setCurrentIndex(radek);
    });
    connect(stranky, &QTabWidget::currentChanged, this, [this] { sladit(); });
    sladit();
  }

protected:
  // Pages shown, hidden, renamed or enabled by the program reach the list with the tab widget's relayout.
  bool eventFilter(QObject *o, QEvent *e) override {
    if (o == m_stranky && (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Show))
      sladit();
    return QListWidget::eventFilter(o, e);
  }

private:
  void sladit() {
    const QSignalBlocker blok(this);
    for (int i = 0; i < count() && i < m_stranky->count(); ++i) {
      QListWidgetItem *p = item(i);
      if (p->text() != m_stranky->tabText(i))
        p->setText(m_stranky->tabText(i));
      setRowHidden(i, !m_stranky->isTabVisible(i));
      const Qt::ItemFlags f = m_stranky->isTabEnabled(i) ? (p->flags() | Qt::ItemIsEnabled) : (p->flags() & ~Qt::ItemIsEnabled);
      if (f != p->flags())
        p->setFlags(f);
    }
    if (currentRow() != m_stranky->currentIndex())
      setCurrentRow(m_stranky->currentIndex());
  }

  QTabWidget *m_stranky;
};

void bocniZalozkyDoSeznamu(QTabWidget *stranky, int vyska) {
  const QTabWidget::TabPosition poloha = stranky->tabPosition();
  if ((poloha != QTabWidget::West && poloha != QTabWidget::East) || !stranky->parentWidget() ||
      !stranky->parentWidget()->layout())
    return;
  int potreba = 0;
  for (int i = 0; i < stranky->count(); ++i)
    if (stranky->isTabVisible(i))
      // A side tab is as tall as its caption is long, with the style's padding.
      potreba += stranky->tabBar()->fontMetrics().horizontalAdvance(stranky->tabText(i)) +
                 2 * stranky->tabBar()->fontMetrics().height();
  if (potreba <= vyska)
    return;
  QWidget *rodic = stranky->parentWidget();
  auto *obal = new QWidget(rodic);
  obal->setObjectName(stranky->objectName() + QStringLiteral("_Obal"));
  QLayoutItem *puvodni = rodic->layout()->replaceWidget(stranky, obal, Qt::FindChildrenRecursively);
  if (!puvodni) {
    delete obal;
    return;
  }
  delete puvodni;
  auto *l = new QHBoxLayout(obal);
  l->setContentsMargins(0, 0, 0, 0);
  auto *seznam = new SeznamStranek(stranky);
  seznam->setParent(obal);
  stranky->setParent(obal);
  if (poloha == QTabWidget::West)
    l->addWidget(seznam);
  l->addWidget(stranky, 1);
  if (poloha == QTabWidget::East)
    l->addWidget(seznam);
  stranky->tabBar()->hide();
  stranky->show();
}

void doPosuvneOblasti(QWidget *form) {
  QLayout *puvodni = form->layout();
  auto *hlavni = qobject_cast<QBoxLayout *>(puvodni);
  QLayoutItem *tlacitka = radekTlacitek(hlavni);
  if (tlacitka)
    hlavni->takeAt(hlavni->count() - 1);
  auto *obsah = new QWidget;
  obsah->setObjectName(form->objectName() + QStringLiteral("_Obsah"));
  // The layout moves with the controls it manages, which become the inner widget's children.
  obsah->setLayout(puvodni);
  auto *oblast = new QScrollArea(form);
  oblast->setObjectName(QStringLiteral("SB_Obsah"));
  oblast->setWidgetResizable(true);
  oblast->setFrameShape(QFrame::NoFrame);
  oblast->setWidget(obsah);
  auto *nova = new QVBoxLayout(form);
  nova->setContentsMargins(0, 0, 0, 0);
  nova->addWidget(oblast, 1);
  if (tlacitka) {
    auto *radek = new QWidget(form);
    radek->setObjectName(QStringLiteral("P_Tlacitka"));
    auto *l = new QVBoxLayout(radek);
    l->setContentsMargins(puvodni->contentsMargins().left(), 0, puvodni->contentsMargins().right(),
                          puvodni->contentsMargins().bottom());
    l->addItem(tlacitka);
    // The buttons move into the row; a button the window hid stays hidden.
    for (int i = 0; i < tlacitka->layout()->count(); ++i)
      if (QWidget *w = tlacitka->layout()->itemAt(i)->widget()) {
        const bool skryte = w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
        w->setParent(radek);
        if (!skryte && form->isVisible())
          w->show();
      }
    nova->addWidget(radek);
    if (form->isVisible())
      radek->show();
  }
  if (form->isVisible())
    oblast->show();
  // The old layout had set the window's minimum to the whole contents; the new one sets it anew.
  nova->activate();
}

} // namespace

void HlidejZahlavi(QHeaderView *h) {
  if (!h || h->property("hx_zahlavi").toBool())
    return;
  h->setProperty("hx_zahlavi", true);
  const auto rozsir = [h] { rozsirSekce(h); };
  QObject::connect(h, &QHeaderView::sectionCountChanged, h, rozsir, Qt::QueuedConnection);
  QObject::connect(h, &QHeaderView::sectionResized, h, [h](int, int, int nova) {
    if (nova > 0)
      rozsirSekce(h);
  });
  rozsirSekce(h);
}

QSize DostupnaPlocha(const QWidget *form, const QWidget *mdiArea) {
  const QStyle *st = form->style();
  if (const auto *area = qobject_cast<const QMdiArea *>(mdiArea); area && area->isVisible() && area->viewport()->width() > 0) {
    const int ram = st->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, form);
    const int titulek = st->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, form);
    return area->viewport()->size() - QSize(2 * ram, 2 * ram + titulek);
  }
  const QScreen *s = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
  const QSize plocha = s ? s->availableGeometry().size() : QSize(1366, 768);
  // The title bar and the frame of the window manager.
  return plocha - QSize(16, 40);
}

int SirkaTitulku(const QWidget *okno, const QString &titulek) {
  // Title bars draw their captions bold, mostly somewhat larger than the window's own text.
  QFont pismo = QApplication::font("QMdiSubWindowTitleBar");
  pismo.setBold(true);
  pismo.setPointSizeF(pismo.pointSizeF() * 1.1);
  const int tlacitko = okno->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, okno);
  // The icon and three buttons, and the frame's margins around them.
  const int sirka = QFontMetrics(pismo).horizontalAdvance(titulek) + 5 * tlacitko + 24;
  const QScreen *s = okno->screen() ? okno->screen() : QGuiApplication::primaryScreen();
  return s ? std::min(sirka, s->availableGeometry().width()) : sirka;
}

void VlozDoPlochy(QWidget *okno, const QRect &plocha) {
  if (plocha.isEmpty())
    return;
  // The frame's rectangle: a top-level window's title bar lies above its position.
  const QRect r = okno->isWindow() ? okno->frameGeometry() : okno->geometry();
  const QPoint posun = okno->pos() - r.topLeft();
  const int x = std::max(plocha.left(), std::min(r.left(), plocha.right() + 1 - r.width()));
  const int y = std::max(plocha.top(), std::min(r.top(), plocha.bottom() + 1 - r.height()));
  if (x != r.left() || y != r.top())
    okno->move(QPoint(x, y) + posun);
}

QSize UpravRozmery(QWidget *form, QSize dostupna) {
  if (!form->property("hx_rozmery").toBool()) {
    form->setProperty("hx_rozmery", true);
    for (QTabWidget *t : form->findChildren<QTabWidget *>())
      bocniZalozkyDoSeznamu(t, dostupna.height() - 120);
    for (QTabBar *t : form->findChildren<QTabBar *>()) {
      t->setElideMode(Qt::ElideNone);
      t->setExpanding(false);
      // Tabs that fit the room all stand in the bar, and the window grows to them; more tabs than that
      // scroll, each still whole.
      const bool vodorovne = t->shape() == QTabBar::RoundedNorth || t->shape() == QTabBar::RoundedSouth ||
                             t->shape() == QTabBar::TriangularNorth || t->shape() == QTabBar::TriangularSouth;
      int potreba = 0;
      for (int i = 0; i < t->count(); ++i)
        if (t->isTabVisible(i))
          potreba += t->fontMetrics().horizontalAdvance(t->tabText(i)) + 2 * t->fontMetrics().height();
      t->setUsesScrollButtons(potreba > (vodorovne ? dostupna.width() : dostupna.height()) - 60);
      // A window that measured its layout before (its size from its size hint) keeps the tab widget's
      // old minimum, from the bar that could scroll: the window would not grow to the whole tabs.
      if (QWidget *stranky = t->parentWidget())
        stranky->updateGeometry();
    }
    for (QHeaderView *h : form->findChildren<QHeaderView *>())
      if (h->orientation() == Qt::Horizontal)
        HlidejZahlavi(h);
  }
  QSize velikost = form->size();
  if (!form->layout())
    return velikost;
  form->ensurePolished();
  // Every layout measures its items again, the tab bars as they are now among them.
  for (QLayout *l : form->findChildren<QLayout *>())
    l->invalidate();
  form->layout()->invalidate();
  QSize potreba = form->layout()->totalMinimumSize();
  if ((potreba.width() > dostupna.width() || potreba.height() > dostupna.height()) &&
      !form->findChild<QScrollArea *>(QStringLiteral("SB_Obsah"), Qt::FindDirectChildrenOnly)) {
    // The window that must scroll grows to its content as far as the room goes, so that no more of it
    // scrolls than must: it keeps no designed size smaller than the room.
    // The scroll bar of the overflowing side takes room across it.
    const int pruh = form->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, form);
    velikost = velikost.expandedTo(potreba + QSize(potreba.height() > dostupna.height() ? pruh : 0,
                                                   potreba.width() > dostupna.width() ? pruh : 0));
    doPosuvneOblasti(form);
    potreba = form->layout()->totalMinimumSize();
  }
  return velikost.expandedTo(potreba).boundedTo(dostupna);
}

} // namespace hx::ui
