// The actions of the exchange windows: named, with their hint and key, entered in the window.
#pragma once

#include <QtGui/QAction>
#include <QtGui/QKeySequence>
#include <QtWidgets/QWidget>

namespace hx::billing {

inline QAction *akceOkna(QWidget *okno, const char *nazev, const QString &text, const QString &napoveda = {},
                         const QKeySequence &klavesa = {}) {
  auto *a = new QAction(text, okno);
  a->setObjectName(QString::fromLatin1(nazev));
  a->setToolTip(napoveda.isEmpty() ? text : napoveda);
  a->setStatusTip(napoveda);
  a->setShortcut(klavesa);
  okno->addAction(a);
  return a;
}

} // namespace hx::billing
