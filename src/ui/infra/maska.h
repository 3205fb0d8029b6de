// Typing into edits with an input mask or a validator: where a click puts the cursor, and a word when a
// character is refused.
#pragma once

#include <QtCore/QString>

class QLineEdit;

namespace hx::ui {

/// The place where typing goes on after the last character typed into the masked edit (0 when nothing
/// is typed; a separator right after it is skipped): where a click beyond the typed part puts the cursor.
int KonecZadaneCastiMasky(const QLineEdit *edit);

/// Once for the application: a click into a masked edit behind what has been typed puts the cursor at
/// the end of the typed part. Without it the toolkit leaves the cursor at the mask's end, where every
/// further character is dropped.
void NastavKliknutiDoMasek();

/// A character the edit's mask or validator refuses, typed or pasted, shows `text` as a tip at the edit
/// instead of disappearing without a word.
void OhlasOdmitnuteZnaky(QLineEdit *edit, const QString &text);

} // namespace hx::ui
