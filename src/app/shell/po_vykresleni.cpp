// Work of the start put off until the window the user waits for has been painted.
#include "app/shell/po_vykresleni.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <utility>

void TPoVykresleni::naplanuj(QObject *vlastnik, std::function<void()> prace) {
  QTimer::singleShot(0, vlastnik, [vlastnik, prace = std::move(prace)]() mutable {
    QWidget *okno = QApplication::activeModalWidget();
    if (!okno || !okno->isVisible()) {
      prace();
      return;
    }
    new TPoVykresleni(vlastnik, okno, std::move(prace));
  });
}

bool TPoVykresleni::eventFilter(QObject *o, QEvent *e) {
  // Posted behind the paint, so that the painted window reaches the screen first.
  if (e->type() == QEvent::Paint || e->type() == QEvent::Hide)
    spust();
  return QObject::eventFilter(o, e);
}

TPoVykresleni::TPoVykresleni(QObject *vlastnik, QWidget *okno, std::function<void()> prace)
    : QObject(vlastnik), m_okno(okno), m_prace(std::move(prace)) {
  okno->installEventFilter(this);
  connect(okno, &QObject::destroyed, this, &TPoVykresleni::spust);
}

void TPoVykresleni::spust() {
  if (!m_prace)
    return;
  if (m_okno)
    m_okno->removeEventFilter(this);
  QTimer::singleShot(0, parent(), std::exchange(m_prace, {}));
  deleteLater();
}
