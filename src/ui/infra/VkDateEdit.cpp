// Date edit with a calendar button of the own control set.
#include "ui/infra/VkDateEdit.h"

#include <QtGui/QScreen>
#include <QtWidgets/QCalendarWidget>

namespace {
// The day before any date a practice enters stands for "no date": it is shown as an empty edit.
const QDate kPrazdne(1899, 12, 30);
} // namespace

TVkDateEdit::TVkDateEdit(QWidget *parent) : VkOvladaniCteni(parent) {
  setCalendarPopup(true);
  setDisplayFormat(QStringLiteral("d.M.yyyy"));
  setMinimumDate(kPrazdne);
  setMaximumDate(QDate(9999, 12, 31));
  setSpecialValueText(QStringLiteral(" "));
  setDatum(TDateTime());
  calendarWidget()->window()->installEventFilter(this);
}

bool TVkDateEdit::eventFilter(QObject *watched, QEvent *event) {
  QCalendarWidget *kalendar = calendarWidget();
  if (event->type() == QEvent::Show && kalendar && watched == kalendar->window()) {
    // An empty edit holds the day that stands for "no date"; its calendar opens at this month, not at the
    // end of 1899, and choosing nothing leaves the edit empty.
    if (JePrazdne()) {
      const QDate dnes = QDate::currentDate();
      kalendar->setCurrentPage(dnes.year(), dnes.month());
    }
    // An edit at the screen's edge opens its calendar where all of it can be seen.
    QWidget *okno = kalendar->window();
    if (const QScreen *obrazovka = okno->screen()) {
      const QRect plocha = obrazovka->availableGeometry();
      QRect g = okno->frameGeometry();
      if (g.right() > plocha.right())
        g.moveRight(plocha.right());
      if (g.bottom() > plocha.bottom())
        g.moveBottom(plocha.bottom());
      if (g.left() < plocha.left())
        g.moveLeft(plocha.left());
      if (g.top() < plocha.top())
        g.moveTop(plocha.top());
      okno->move(g.topLeft());
    }
  }
  return VkOvladaniCteni::eventFilter(watched, event);
}

TDateTime TVkDateEdit::Datum() const { return JePrazdne() ? TDateTime() : TDateTime::fromDate(date()); }

void TVkDateEdit::setDatum(TDateTime datum) { setDate(datum.isNull() ? kPrazdne : datum.toDate()); }
