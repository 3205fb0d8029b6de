// The layout check of a window as a nurse sees it: no two visible controls of a panel drawn over each other,
// none past its panel's edge, no label or box narrower than it needs, no edit narrower than its field, no hole
// where a hidden control stands in a row, no toolbar folding actions away, no box refusing the focus.
#pragma once

#include "ui/infra/VkForm.h"

#include <QtCore/QStringList>
#include <QtTest/QTest>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolBar>

#include <string>

namespace hx::ui::testing {

/// The widgets of a panel that a nurse sees: its labels, boxes and buttons, not the parts inside a box.
inline QList<QWidget *> viditelnePrvky(const QWidget *panel) {
  QList<QWidget *> v;
  for (QWidget *w : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
    // A zero-size widget (a spacer, an emptied placeholder) shows nothing that could be cut or covered.
    if (w->isVisible() && !w->size().isEmpty())
      v << w;
  return v;
}

inline std::string jmeno(const QWidget *w) {
  if (const auto *l = qobject_cast<const QLabel *>(w))
    return "\"" + l->text().toStdString() + "\"";
  if (const auto *b = qobject_cast<const QAbstractButton *>(w); b && w->objectName().isEmpty())
    return "\"" + b->text().toStdString() + "\"";
  return w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString();
}

/// The actions a toolbar folded behind its extension button "»" for want of room, or empty when all stand in it.
inline std::string skryteAkce(const QToolBar *t) {
  const auto *rozsireni = t->findChild<const QWidget *>(QStringLiteral("qt_toolbar_ext_button"));
  if (!rozsireni || !rozsireni->isVisible())
    return {};
  std::string skryte;
  for (QAction *a : t->actions())
    if (!a->isSeparator() && a->isVisible() && t->widgetForAction(a) && !t->widgetForAction(a)->isVisible())
      skryte += (skryte.empty() ? "\"" : ", \"") + a->text().toStdString() + "\"";
  return jmeno(t) + " folds " + skryte + " behind its \u00bb button";
}

/// Why a box or label is not whole, or empty when it is.
inline std::string neniCely(const QWidget *w) {
  if (const auto *t = qobject_cast<const QToolBar *>(w))
    return skryteAkce(t);
  // A box that refuses the focus leaves the keys typed after a click on it in the box that had the focus.
  if ((qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w)) && w->isEnabled() &&
      w->focusPolicy() == Qt::NoFocus)
    return jmeno(w) + " takes no focus: keys typed after a click on it go into the box before";
  if (const auto *l = qobject_cast<const QLabel *>(w); l && !l->wordWrap() && l->pixmap().isNull() &&
                                                       l->width() < l->sizeHint().width())
    return "label \"" + l->text().toStdString() + "\" cut";
  // A side tab folded to its strip shows only the strip; its pages stand behind it.
  if (const auto *t = qobject_cast<const QTabWidget *>(w);
      t && t->currentWidget() && (!t->currentWidget()->isVisible() || t->currentWidget()->width() < 8))
    return w->width() < t->tabBar()->sizeHint().width() ? jmeno(w) + " cuts its tabs" : std::string();
  // A least width the window sets stands in place of the content's, as in the layout itself: a panel that
  // folds sets it.
  if (w->width() < (w->minimumWidth() > 0 ? w->minimumWidth() : w->minimumSizeHint().width()))
    return jmeno(w) + " squeezed below its least width";
  const auto *e = qobject_cast<const QLineEdit *>(w);
  if (!e)
    return {};
  // The box's frame, margins and pick button around the text, as its own size hint counts them.
  const QFontMetrics fm = e->fontMetrics();
  const int okraj = e->QLineEdit::sizeHint().width() - fm.horizontalAdvance(QLatin1Char('x')) * 17;
  // A code or number is read whole; free text longer than a line of a box (a name, a street, a note) scrolls
  // within its box, and only what it holds must show whole.
  if (e->maxLength() <= 30 && e->width() < okraj + fm.horizontalAdvance(QString(e->maxLength(), QLatin1Char('0'))))
    return jmeno(e) + " narrower than its field of " + std::to_string(e->maxLength());
  if (e->width() < okraj + fm.horizontalAdvance(e->displayText()))
    return jmeno(e) + " cuts \"" + e->displayText().toStdString() + "\"";
  return {};
}

/// The hidden controls of a panel's grid whose cells keep their room: their column holds a shown control in
/// another row and a shown one stands after them in their own, so that a hole gapes between the boxes.
inline QStringList mezeryPanelu(const QWidget *panel) {
  QStringList n;
  const auto *g = qobject_cast<const QGridLayout *>(panel->layout());
  if (!g)
    return n;
  const auto ukazany = [panel](QLayoutItem *i) {
    return i && (i->layout() || (i->widget() && i->widget()->isVisibleTo(panel)));
  };
  for (int i = 0; i < g->count(); ++i) {
    const QWidget *w = g->itemAt(i)->widget();
    if (!w || w->isVisibleTo(panel))
      continue;
    int radek = 0, sloupec = 0, radku = 0, sloupcu = 0;
    g->getItemPosition(i, &radek, &sloupec, &radku, &sloupcu);
    bool sloupecDrzi = false, zaNim = false;
    for (int r = 0; r < g->rowCount(); ++r)
      for (int s = sloupec; s < sloupec + sloupcu && r != radek; ++s)
        sloupecDrzi = sloupecDrzi || (g->itemAtPosition(r, s) != g->itemAt(i) && ukazany(g->itemAtPosition(r, s)));
    for (int s = sloupec + sloupcu; s < g->columnCount(); ++s)
      zaNim = zaNim || ukazany(g->itemAtPosition(radek, s));
    if (sloupecDrzi && zaNim)
      n << QString::fromStdString(jmeno(w) + " hidden, leaves a hole in its row");
  }
  return n;
}

/// The findings of one panel's own controls, each a sentence; empty when the panel is sound.
inline QStringList nalezyPanelu(const QWidget *panel) {
  QStringList n = mezeryPanelu(panel);
  const QList<QWidget *> prvky = viditelnePrvky(panel);
  for (int a = 0; a < prvky.size(); ++a) {
    if (const std::string c = neniCely(prvky[a]); !c.empty())
      n << QString::fromStdString(c);
    if (!panel->rect().contains(prvky[a]->geometry()))
      n << QString::fromStdString(jmeno(prvky[a]) + " beyond the panel's edge");
    for (int b = a + 1; b < prvky.size(); ++b)
      if (prvky[a]->geometry().intersects(prvky[b]->geometry()))
        n << QString::fromStdString(jmeno(prvky[a]) + " over " + jmeno(prvky[b]));
  }
  return n;
}

/// A control a nurse reads as one box: what it holds inside is its own drawing, not a panel of controls.
inline bool jeOvladac(const QWidget *w) {
  return qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QComboBox *>(w) ||
         qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QLineEdit *>(w) ||
         qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLabel *>(w) ||
         qobject_cast<const QTabBar *>(w) || qobject_cast<const QProgressBar *>(w) ||
         qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QToolBar *>(w) ||
         qobject_cast<const QMenuBar *>(w) || qobject_cast<const QStatusBar *>(w) ||
         qobject_cast<const QSplitterHandle *>(w);
}

/// The findings of every visible panel of a window, each prefixed by its panel's name; a scroll area's
/// content counts as a panel of its own. The tab widget's bar and page frame touch by design and are
/// not compared.
inline QStringList nalezyOkna(const QWidget *okno) {
  QStringList n;
  if (!okno->isVisible() || okno->size().isEmpty())
    return n;
  if (const auto *s = qobject_cast<const QScrollArea *>(okno)) {
    if (s->widget())
      n << nalezyOkna(s->widget());
    return n;
  }
  if (jeOvladac(okno))
    return n;
  if (!qobject_cast<const QTabWidget *>(okno)) {
    const QString jm = QString::fromStdString(jmeno(okno));
    for (const QString &c : nalezyPanelu(okno))
      n << jm + QStringLiteral(": ") + c;
  }
  for (const QWidget *w : viditelnePrvky(okno))
    n << nalezyOkna(w);
  return n;
}

/// The room of a window on a 1366 × 768 screen, where it is shown as an MDI child and so sized by the same
/// rules as in the program. A window of the main window has the screen less the task bar, the title, the
/// menu, the toolbar and the status bar; a modal dialog has about the whole screen (its own frame and the
/// task bar take what the MDI frame would).
class Obrazovka1366 {
public:
  explicit Obrazovka1366(bool dialog = false) {
    m_plocha.resize(1366, dialog ? 768 : 620);
    m_plocha.show();
  }
  /// Shows the window in the room; false when it was not drawn.
  bool zobraz(TVkForm *f) {
    // The room is measured when the window is placed: the area must have its size by then.
    if (!QTest::qWaitForWindowExposed(&m_plocha))
      return false;
    f->ZobrazMDI(&m_plocha);
    return QTest::qWaitFor([f] { return f->isVisible(); });
  }
  /// The findings of the window: its frame past the room, then those of its panels. With HX_SNIMEK_OKEN
  /// set to a folder, a picture of the window goes there under its name.
  QStringList nalezy(TVkForm *f, const QString &nazev) const {
    QCoreApplication::sendPostedEvents();
    QStringList n;
    const QWidget *ram = f->Okno();
    if (ram->width() > m_plocha.viewport()->width() || ram->height() > m_plocha.viewport()->height())
      n << QStringLiteral("the window of %1 × %2 does not fit the screen").arg(ram->width()).arg(ram->height());
    // A window whose content scrolls while the screen has room beside it hides what it need not.
    for (const QScrollArea *s : f->findChildren<QScrollArea *>())
      if (s->isVisible() && s->widget() && !qobject_cast<const QAbstractScrollArea *>(s->parentWidget())) {
        const QSize obsah = s->widget()->minimumSizeHint().expandedTo(s->widget()->minimumSize());
        const QSize videt = s->viewport()->size();
        // Room narrower than a scroll bar spares no scrolling.
        const int pruh = s->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, s);
        const QSize volno = m_plocha.viewport()->size() - ram->size();
        if ((obsah.width() > videt.width() && volno.width() > pruh) ||
            (obsah.height() > videt.height() && volno.height() > pruh))
          n << QStringLiteral("%1 scrolls its %2 × %3 in %4 × %5 while the screen has %6 × %7 more")
                   .arg(s->objectName())
                   .arg(obsah.width())
                   .arg(obsah.height())
                   .arg(videt.width())
                   .arg(videt.height())
                   .arg(volno.width())
                   .arg(volno.height());
      }
    if (const QString cil = qEnvironmentVariable("HX_SNIMEK_OKEN"); !cil.isEmpty())
      f->grab().save(cil + QLatin1Char('/') + nazev + QStringLiteral(".png"));
    return n << nalezyOkna(f);
  }

private:
  QMdiArea m_plocha;
};

} // namespace hx::ui::testing
