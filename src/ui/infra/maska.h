// The masks of the boxes, set and read in one way for the whole program, and typing into edits with an input mask,
// a validator, a date or a number, and the wheel over them: where a click puts the cursor, what typing there makes
// of the value, and a word when a character is refused.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QStringView>

#include <optional>
#include <vector>

class QLineEdit;

namespace hx::ui {

/// An edit mask as the forms were designed with it ("999999-9999;0; "), made for the line edit.
struct TMaska {
  QString qt;           ///< the line edit's mask, without its blank
  bool literaly = true; ///< the mask's literals belong to the value
  QChar prazdny;        ///< what an empty place shows
};

/// The one conversion of an edit mask. Before the first ";" the places: "0" a digit that must be typed, "9" one that
/// may, "L"/"l" a letter, "A"/"a" a letter or digit, "C"/"c" any character, "#" a digit or a sign; ">" and "<" the
/// case of what follows, "<>" no case again; ":" and "/" the time and date separators (":" and "."), "_" a space,
/// "\" the next character as it is; "!" (optional places shown as leading blanks) has no twin and is dropped; any
/// other character is a literal. After the first ";" "0" when the literals are not part of the value; after the
/// second the blank ("_" when the mask says none, a space when it gives an empty one). `velka` makes what is typed
/// upper case.
TMaska PrevedMasku(QStringView maska, bool velka = false);
/// Gives the edit the mask (an empty one takes the edit's mask off). Every masked box of the program is set here:
/// the line edit leaves a space blank out of its `inputMask()`, so the blank is kept with the edit.
void NastavMasku(QLineEdit *e, QStringView maska, bool velka = false);
/// The mask `NastavMasku` gave the edit, while the edit still has it; none for an edit without a mask.
std::optional<TMaska> MaskaPole(const QLineEdit *e);
/// What a save stores of a box: of a masked one the characters typed into its places (its blanks left out) with its
/// literals when the mask keeps them, nothing when no place is filled, surrounding spaces dropped; of another its
/// text without surrounding spaces.
QString HodnotaMasky(const QLineEdit *e);

/// A line edit that holds a date or a time as text in `format` ("dd.MM.yyyy", "d.M.yyyy HH:mm"; empty: a plain
/// edit again) is typed into as a date edit is: digits typed after a click or a focus fill the part the cursor stood
/// in and those after it, a whole date typed after a click into its month or year is read from the day, and a date
/// that cannot be is told at the edit, which keeps its earlier text.
void NastavPoleData(QLineEdit *e, const QString &format);

/// Each place of a field under a line edit's mask (without its blank): true where something is typed, false for a
/// literal.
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
/// - digits typed into a date or time edit (or a line edit holding a date, `NastavPoleData`) fill the part the
///   cursor was put in and those after it, as typed with the separators or without them ("17.12.2026",
///   "17122026", "5.3"), and a date that cannot be is told at the edit and the edit keeps its earlier date;
/// - a digit typed into a number edit that shows zero replaces the zero;
/// - the wheel changes a number, a date or a list only once it has the focus; before that the form
///   under it scrolls.
void NastavPsaniDoPoli();

/// A character the edit's mask or validator refuses, typed or pasted, shows `text` as a tip at the edit
/// instead of disappearing without a word.
void OhlasOdmitnuteZnaky(QLineEdit *edit, const QString &text);

} // namespace hx::ui
