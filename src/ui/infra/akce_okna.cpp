// A window's named actions: caption, hints, and a key that acts while the focus is in the window.
#include "ui/infra/akce_okna.h"

#include <QtGui/QAction>
#include <QtWidgets/QWidget>

namespace hx::ui {

QAction *pojmenovanaAkce(QObject *vlastnik, const QString &nazev, const QString &text, const QString &napoveda,
                         VolbyAkce volby) {
  auto *a = new QAction(text, vlastnik);
  a->setObjectName(nazev);
  if (!napoveda.isEmpty())
    a->setToolTip(napoveda);
  else if (volby.testFlag(VolbaAkce::TipZTitulku))
    a->setToolTip(text);
  if (volby.testFlag(VolbaAkce::StavovyTip))
    a->setStatusTip(napoveda);
  return a;
}

QAction *akceOkna(QWidget *okno, const QString &nazev, const QString &text, const QString &napoveda,
                  const QKeySequence &klavesa, VolbyAkce volby) {
  QAction *a = pojmenovanaAkce(okno, nazev, text, napoveda, volby);
  if (!klavesa.isEmpty()) {
    a->setShortcut(klavesa);
    // A window beside others in the main window (a desk page, an MDI child) must not take their keys.
    if (!volby.testFlag(VolbaAkce::KlavesaCelehoOkna))
      a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  }
  okno->addAction(a);
  return a;
}

QAction *akceOkna(QWidget *okno, const char *nazev, const QString &text, const QString &napoveda,
                  const QKeySequence &klavesa, VolbyAkce volby) {
  return akceOkna(okno, QString::fromLatin1(nazev), text, napoveda, klavesa, volby);
}

} // namespace hx::ui
