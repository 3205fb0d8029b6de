// Helpers the flow module's frames share: their code and text fields, and the function right of an operation.
#pragma once

#include <QtCore/QString>

class QWidget;
class TVkComboEdit;
class TVkEdit;

namespace hx::objednavky {

/// A code field with its picker button, of at most `delka` characters matching `vzor`.
TVkComboEdit *KodovePole(QWidget *rodic, const char *nazev, int delka, const QString &vzor);
TVkEdit *TextovePole(QWidget *rodic, const char *nazev, int delka);
/// The signed-in user's right of the kind (`a` update, `n` new, `z` delete) on the right code; without it the
/// rights message under the operation's caption.
bool MaPravo(const QString &kod, char typ, const QString &titulek);

} // namespace hx::objednavky
