// Per-window parameters and named nodes of the user's settings document, and the element helpers that
// the window state shares with them.
#pragma once

#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QString>
#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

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

namespace hx::data::nastaveni {

/// Element names come from window, grid, tab bar and field names; false for a name XML does not allow.
bool jePlatnyNazev(const QString &nazev);
/// True when the data module holds a loaded settings document.
bool jeDokument();
QDomDocument &dokument();
/// The first child element of that name; created at the end when missing and `vytvorit` is set.
QDomElement dite(QDomElement rodic, const QString &nazev, bool vytvorit);
/// The window's element under "Forms".
QDomElement uzelOkna(const QString &nazev, bool vytvorit);
void odeberDeti(QDomElement e);
/// The child element of that name holds the text alone.
void nastavText(QDomElement rodic, const QString &nazev, const QString &hodnota);
/// Appends a copy of a caller's node under the given name; a node without children adds nothing.
void pripojKopii(QDomElement rodic, const QDomElement &uzel, const QString &nazev);

} // namespace hx::data::nastaveni
