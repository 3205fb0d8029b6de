// Typing into edits with an input mask, a validator, a date or a number, and the wheel over them: where
// a click puts the cursor, what typing there makes of the value, and a word when a character is refused.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>
#include <vector>

class QLineEdit;

namespace hx::ui {

/// Each place of a field under the mask (its part before ";"): true where something is typed, false for a literal.
QList<bool> MistaMasky(const QString &maska);
/// The place where typing goes on after the last character typed into the masked edit (0 when nothing
/// is typed; a separator right after it is skipped): where a click beyond the typed part puts the cursor.
int KonecZadaneCastiMasky(const QLineEdit *edit);

/// The parts of a date or a time that typing fills, in the order the edit shows them.
enum class CastData { Den, Mesic, Rok, Hodina, Minuta, Sekunda };

/// What typing `psano` (digits and separators) gives the parts `casti` in turn: the digits typed for
/// each part (empty where none came). A part is closed by a separator, by its full length or by a first
/// digit that no longer value of the part can start with ("5" of a day); the next digit goes on into the
/// next part. Empty when a digit would make a part's value impossible (a 13th month, a minute 60) or has
/// no part left to go to.
std::optional<QStringList> RozdelPsaniData(const std::vector<CastData> &casti, const QString &psano);

/// Once for the application (every base form and own control asks for it; a second call does nothing):
/// - a click into a masked edit behind what has been typed puts the cursor at the end of the typed part,
///   and the first key after a click or focus where no place is left (a full time) types the field anew;
/// - digits typed into a date or time edit fill the part the cursor was put in and those after it, as
///   typed with the separators or without them ("17.12.2026", "17122026", "5.3"), and a date that cannot
///   be is told at the edit and the edit keeps its earlier date;
/// - a digit typed into a number edit that shows zero replaces the zero;
/// - the wheel changes a number, a date or a list only once it has the focus; before that the form
///   under it scrolls.
void NastavPsaniDoPoli();

/// A character the edit's mask or validator refuses, typed or pasted, shows `text` as a tip at the edit
/// instead of disappearing without a word.
void OhlasOdmitnuteZnaky(QLineEdit *edit, const QString &text);

} // namespace hx::ui
