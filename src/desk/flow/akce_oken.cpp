// Actions, their buttons and list column headers of the appointment and waiting-room windows.
#include "desk/flow/akce_oken.h"

#include "ui/infra/VkDBGrid.h"

#include <QtGui/QAction>
#include <QtWidgets/QPushButton>

namespace hx::objednavky {

// Builds actions, buttons that mirror them, and header data for list columns. VytvorAkci gives the
// action to the window, and its shortcut works only while focus is inside that window.
QAction *VytvorAkci(QWidget *okno, const char *nazev, const QString &text, const QKeySequence &klavesa) {
  auto *a = new QAction(text, okno);
  a->setObjectName(QLatin1String(nazev));
  if (!klavesa.isEmpty()) {
    a->setShortcut(klavesa);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  }
  okno->addAction(a);
  return a;
}

QPushButton *TlacitkoAkce(QWidget *rodic, QAction *akce) {
  auto *b = new QPushButton(akce->text(), rodic);
  // Cuts the four characters of "Act_": "Act_Zavrit" gives "B_Zavrit".
  b->setObjectName(QStringLiteral("B_") + akce->objectName().mid(4));
  b->setToolTip(akce->toolTip());
  b->setEnabled(akce->isEnabled());
  QObject::connect(b, &QPushButton::clicked, akce, &QAction::trigger);
  // Keeps the button's enabled state in step; later text changes are not carried over.
  QObject::connect(akce, &QAction::changed, b, [akce, b] { b->setEnabled(akce->isEnabled()); });
  return b;
}

QVariant HlavickaSloupce(const char *pole, const char *titulek, int role) {
  if (role == hx::ui::RoleNazevPole)
    return QString::fromLatin1(pole);
  if (role == Qt::DisplayRole)
    return QString::fromUtf8(titulek);
  return {};
}

} // namespace hx::objednavky
