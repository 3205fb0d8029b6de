// Waiting in a test for the modal window of a class: the step runs once it is shown, inside its event loop.
#pragma once

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <functional>

namespace hx::doklady::testing {

/// Runs `krok` on the shown modal window of the class `Okno` (the dialog itself or the form inside its frame).
template <class Okno> void azSeUkaze(QObject *vlastnik, std::function<void(Okno *)> krok) {
  auto *casovac = new QTimer(vlastnik);
  casovac->setInterval(5);
  QObject::connect(casovac, &QTimer::timeout, [casovac, krok] {
    QWidget *modalni = QApplication::activeModalWidget();
    auto *okno = modalni ? qobject_cast<Okno *>(modalni) : nullptr;
    if (modalni && !okno)
      okno = modalni->findChild<Okno *>();
    if (!okno || !okno->isVisible())
      return;
    casovac->stop();
    casovac->deleteLater();
    krok(okno);
  });
  casovac->start();
}

} // namespace hx::doklady::testing
