// Shared helpers of the multimedia windows: their stored parameters, their actions and device menus.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QKeySequence>

#include <functional>
#include <optional>

class QAction;
class QMenu;
class QWidget;

namespace hx::ui {

/// A parameter of a window in the user's settings document; nothing when it is not stored.
std::optional<QString> nactiParametrOkna(const QString &okno, const QString &parametr);
void ulozParametrOkna(const QString &okno, const QString &parametr, const QString &hodnota);


/// The device choices of a submenu whose first item is "Aktualizovat": the old choices go, then a
/// separator and one checkable action per device (its index as data, `predpona` + index as name) that
/// calls `vyber` with its index. The actions belong to `okno`.
void naplnNabidkuZarizeni(QMenu *nabidka, QList<QAction *> &akce, const QStringList &nazvy, QWidget *okno,
                          const QString &predpona, const std::function<void(qint32)> &vyber);
/// The index of the device choice remembered under the window's parameter, -1 when nothing is stored
/// or the device is gone.
qint32 ulozeneZarizeni(const QList<QAction *> &akce, const QString &okno, const QString &parametr);
/// Checks the choice with that index and unchecks the others.
void zaskrtniZarizeni(const QList<QAction *> &akce, qint32 index);

} // namespace hx::ui
