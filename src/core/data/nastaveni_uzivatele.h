// The per-user settings document (window state, options, windows to reopen): its read and store in
// table Settings, and the user's options in its "Parameters" node.
#pragma once

#include "core/types/HX_U_FCE_Typy.h"

#include <QtSql/QSqlDatabase>
#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

class TUzivatelParametry;

namespace hx::data {

/// The settings document and its three main nodes, where the reader puts them.
struct TDokumentNastaveni {
  QDomDocument &xml;
  QDomElement &settings;
  QDomElement &forms;
  QDomElement &params;
};

/// Reads the settings document of a user (an empty one when the user has none yet) and finds or adds
/// its main nodes; server and parser errors are thrown.
void nactiDokumentNastaveni(const QSqlDatabase &db, qint32 userId, TDokumentNastaveni d);
/// Stores the document for a user, replacing the row the user had; server errors are thrown.
void ulozDokumentNastaveni(const QSqlDatabase &db, qint32 userId, const QDomDocument &xml);
/// The options of the "Parameters" node; the special fonts start from `vychozi`, in the system's
/// window-text colour.
void nactiParametryUzivatele(const QDomElement &params, TFontRecord vychozi, TUzivatelParametry &u);
/// Writes the options into the "Parameters" node.
void zapisParametryUzivatele(QDomDocument &xml, QDomElement &params, const TUzivatelParametry &u);

} // namespace hx::data
