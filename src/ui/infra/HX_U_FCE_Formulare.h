// Window, grid and tab state in the user's settings document, per-window parameters, the switch of a
// window between MDI child and modal dialog, centring, and the user's special fonts.
#pragma once

#include "core/data/types/HX_U_FCE_Typy.h"

#include <QtCore/QString>
#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

class QTabBar;
class QTextEdit;
class QWidget;
class TVkDBGrid;
class TVkForm;

// Parameters under "Forms/<window>/Parameters" (or the root's "Parameters" for an empty form name)
// and whole nodes under the root. Without a loaded settings document every reader returns false.

/// True and `paramValue` filled when the parameter element exists; nothing is created.
bool NactiParametr(TRec_Params &param);
/// Creates the elements as needed and sets the parameter's text.
bool UlozParametr(const TRec_Params &param);
/// Deletes the parameter element; true when it existed (the window and its Parameters are created).
bool SmazParametr(const TRec_Params &param);
bool NactiParametrUzel(const QString &formName, const QString &paramName, QDomElement &uzel);
/// Replaces the parameter element by `uzel` (renamed to the parameter name) when it has children.
bool UlozParametrUzel(const QString &formName, const QString &paramName, const QDomElement &uzel);
void SmazParametrUzel(const QString &formName, const QString &paramName);
bool NactiUzelNastaveni(const QString &nazev, QDomElement &uzel);
/// Replaces every root child of that name by `uzel` when it has children.
bool UlozUzelNastaveni(const QString &nazev, const QDomElement &uzel);
/// A document to build nodes in before they are stored.
QDomDocument VytvorXMLDokument();
void UvolniXMLDokument(QDomDocument &dokument);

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
