// A window's named actions: caption, hints, and a key that acts while the focus is in the window.
#pragma once

#include <QtCore/QFlags>
#include <QtCore/QString>
#include <QtGui/QKeySequence>

class QAction;
class QObject;
class QWidget;

namespace hx::ui {

/// Where a window's actions part from the plain form (the hint as the tool tip, nothing in the status
/// bar, the key acting inside the window only).
enum class VolbaAkce {
  /// Without a hint the tool tip is the caption as written at creation; without this flag Qt shows the
  /// caption of the moment, its accelerator and ellipsis left out.
  TipZTitulku = 0x1,
  /// The hint shows in the status bar as well.
  StavovyTip = 0x2,
  /// The key acts anywhere in the top-level window, not only while the focus is in this window.
  KlavesaCelehoOkna = 0x4,
};
Q_DECLARE_FLAGS(VolbyAkce, VolbaAkce)
Q_DECLARE_OPERATORS_FOR_FLAGS(VolbyAkce)

/// A named action with its caption and hint, entered in no window (the main window's menus take it).
QAction *pojmenovanaAkce(QObject *vlastnik, const QString &nazev, const QString &text, const QString &napoveda = {},
                         VolbyAkce volby = {});

/// A named action entered in the window; its key, when it has one, acts while the focus is in the window.
QAction *akceOkna(QWidget *okno, const QString &nazev, const QString &text, const QString &napoveda = {},
                  const QKeySequence &klavesa = {}, VolbyAkce volby = {});
QAction *akceOkna(QWidget *okno, const char *nazev, const QString &text, const QString &napoveda = {},
                  const QKeySequence &klavesa = {}, VolbyAkce volby = {});

} // namespace hx::ui
