// Window, grid and tab state in the user's settings document, the switch of a window between MDI child
// and modal dialog, centring, and the user's special fonts. Per-window parameters are window-free.
#pragma once

#include "core/data/parametry_formularu.h"

#include <QtCore/QString>

class QTabBar;
class QTextEdit;
class QWidget;
class TVkDBGrid;
class TVkForm;

// Placement of a window: its element is named by the form's object name, with "_Modal" for the
// placement it has as a modal dialog. `form` is a TVkForm or any top-level window.

/// False without writing when the user does not keep window placement.
bool UlozPoziciOkna(QWidget *form, bool modalni);
/// Restores the placement; centres the form and returns false when nothing is stored.
bool NactiPoziciOkna(QWidget *form, bool modalni);
/// Only the size and window state, under an element name of the caller's (empty = form name).
bool UlozVelikostOkna(QWidget *form, const QString &nazevElementu, bool modalni);
bool NactiVelikostOkna(QWidget *form, const QString &nazevElementu, bool modalni);
/// Centres an MDI child in the main window's MDI area and any other window in the screen's work area.
void VycentrujFormular(QWidget *form);
/// An MDI child becomes a hidden ordinary window, ready to be shown modally at its modal placement.
void PrepniNaModalni(TVkForm *form, bool &modalni);
/// A window that is not an MDI child goes back into the MDI area at its MDI placement.
void PrepniNaMDI(TVkForm *form, bool &modalni);

/// False when the user does not keep grid layouts; a grid without columns writes nothing.
bool UlozNastaveniGridu(QWidget *form, TVkDBGrid *grid);
/// Applies the special fonts and row colours, then the stored column order, visibility and widths.
bool NactiNastaveniGridu(QWidget *form, TVkDBGrid *grid);
/// The model column of the first column bound to the field (case-sensitive), -1 when none.
int NajdiSloupecGridu(const TVkDBGrid *grid, const QString &fieldName);

/// Tab layout of a tab bar. A tab's Tag is its `tabData` as an integer (0 when it has none).
bool UlozNastaveniZalozek(QWidget *form, QTabBar *tabBar);
bool NactiNastaveniZalozek(QWidget *form, QTabBar *tabBar);

/// With the user's special text font on, sets it on the editor and returns true.
bool NastavPismoTextu(QTextEdit *edit);
/// The editor's font and colour become the default of its text.
void NastavVychoziAtributyTextu(QTextEdit *edit);
