// Edits of the request editors: the time of day typed into a mask, and the width of a box that must show its field
// whole.
#pragma once

#include <QtCore/QString>
#include <QtCore/QTime>

class QLineEdit;

namespace hx::desk::zadanky {

/// The time typed as H:mm; invalid for an empty or impossible time.
QTime casZTextu(const QString &t);
/// A code, a number or a short text shows whole: the box is as wide as its field of digits, with its frame and
/// its button, and does not grow.
void sirkaPole(QLineEdit *e);

} // namespace hx::desk::zadanky
