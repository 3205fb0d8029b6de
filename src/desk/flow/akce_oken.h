// What the appointment and waiting-room windows build alike: a named action with its shortcut, the button that runs
// it, and the header of a list column bound to its field.
#pragma once

#include <QtCore/QVariant>
#include <QtGui/QKeySequence>

class QAction;
class QPushButton;
class QString;
class QWidget;

namespace hx::objednavky {

/// An action of the window under its control name; a shortcut works while the focus is inside the window.
QAction *VytvorAkci(QWidget *okno, const char *nazev, const QString &text, const QKeySequence &klavesa = {});
/// A button "B_" + the action's name without "Act_", running it and enabled with it.
QPushButton *TlacitkoAkce(QWidget *rodic, QAction *akce);
/// A column header: the caption, and the field name the stored grid layout knows it by.
QVariant HlavickaSloupce(const char *pole, const char *titulek, int role);

} // namespace hx::objednavky
