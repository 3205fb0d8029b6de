// The sizing rules every window follows: whole tab captions and column headers, a window no smaller
// than its contents ask, and one that fits the screen, scrollable inside when its contents cannot.
#include "ui/infra/rozmery.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTabBar>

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

QSize UpravRozmery(QWidget *form, QSize dostupna) {
  if (!form->property("hx_rozmery").toBool()) {
    form->setProperty("hx_rozmery", true);
    for (QTabBar *t : form->findChildren<QTabBar *>()) {
      t->setElideMode(Qt::ElideNone);
      t->setUsesScrollButtons(true);
      t->setExpanding(false);
    }
    for (QHeaderView *h : form->findChildren<QHeaderView *>())
      if (h->orientation() == Qt::Horizontal)
        HlidejZahlavi(h);
  }
  QSize velikost = form->size();
  if (!form->layout())
    return velikost;
  form->ensurePolished();
  QSize potreba = form->layout()->totalMinimumSize();
  if ((potreba.width() > dostupna.width() || potreba.height() > dostupna.height()) &&
      !form->findChild<QScrollArea *>(QStringLiteral("SB_Obsah"), Qt::FindDirectChildrenOnly)) {
    doPosuvneOblasti(form);
    potreba = form->layout()->totalMinimumSize();
  }
  return velikost.expandedTo(potreba).boundedTo(dostupna);
}

} // namespace hx::ui
