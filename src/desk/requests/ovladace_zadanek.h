// Edits of the request editors: the masks the forms were designed with, read and written as Qt's input masks,
// the time of day typed into a mask, and the width of a box that must show its field whole.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringView>
#include <QtCore/QTime>

class QLineEdit;

namespace hx::desk::zadanky {

/// A Delphi edit mask as a Qt input mask; `literaly` tells whether the mask's literals belong to the value.
QString qtMaska(QStringView delphi, bool velka, bool &literaly);
/// Sets the edit's mask from the Delphi mask, upper case when `velka`.
void nastavMasku(QLineEdit *e, const char *maska, bool velka);
/// The value of a masked edit: without its blanks, and without its literals unless the mask keeps them.
QString hodnotaMasky(const QLineEdit *e);
/// The time typed as H:mm; invalid for an empty or impossible time.
QTime casZTextu(const QString &t);
/// A code, a number or a short text shows whole: the box is as wide as its field of digits, with its frame and
/// its button, and does not grow.
void sirkaPole(QLineEdit *e);

} // namespace hx::desk::zadanky
