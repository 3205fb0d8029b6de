// Helpers of the windows: key hand-over, combo-box choice, menu copies, check-box cells, file deletion, text insertion.
#pragma once

#include <QtCore/QString>

class QComboBox;
class QMenu;
class QMenuBar;
class QPainter;
class QPixmap;
class QRect;
class QTextEdit;
class QWidget;

// Keyboard hand-over between a list's search edit and its grid.

/// Sends the key to the window as a press and a release; false for no window.
bool PredejKlavesu(QWidget *okno, int klavesa);
/// Sends a typed character the same way, with Shift around it for an upper-case letter.
bool PredejZnak(QWidget *okno, QChar znak);
/// The Shift / Ctrl key alone, pressed or released.
void PredejShift(QWidget *okno, bool stisknuto);
void PredejCtrl(QWidget *okno, bool stisknuto);

/// Empty text clears the choice; otherwise the last item equal to the text is chosen, and nothing
/// changes when none is.
void VyberPolozkuComboBox(QComboBox *comboBox, const QString &text);

/// Copies the source menu's entries under the target: submenus with their entries, actions of the
/// window shared (the same QAction), separators, and captions of plain menu items.
void KopirujMenu(QMenu *cil, const QMenu *zdroj);
/// The same into a menu bar.
void KopirujMenuDoActionBaru(QMenuBar *cil, const QMenu *zdroj);
/// Every menu bar of the window takes its parent's colours and background.
void NastavVzhledMenu(QWidget *okno);

/// Draws the check-box image centred in a grid cell, never left of or above the cell, cut to the
/// cell when the image is larger.
void VykresliZaskrtnuti(QPainter *painter, const QRect &bunka, const QPixmap &obrazek);

/// Deletes a file, also a read-only one; a missing file counts as deleted. A failure is shown
/// ("Vymazání souboru") and gives false.
bool SmazSoubor(const QString &cesta);
/// Deletes every file of the folder that matches the mask (hidden files and subfolders are left);
/// false when a deletion failed.
bool SmazSouboryMaska(const QString &adresar, const QString &maska);

/// Inserts plain text at the caret, or after the last character, as one editing step.
void VlozTextDoEditoru(const QString &text, QTextEdit *editor, bool naKonec);
