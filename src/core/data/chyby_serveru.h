// Czech texts for the common errors of the database server and of the connection to it.
#pragma once

#include <QtCore/QString>

#include <functional>

namespace hx::data {

/// The kinds of server error a user meets most often.
enum class DruhChybyServeru {
  Jina,
  ChybneHeslo,
  NeznamyUzivatel,
  OdmitnutyUcetSystemu,
  PrihlaseniNepovoleno,
  NeznamaDatabaze,
  ServerNedostupny,
  SpojeniPreruseno,
  ZamcenyZaznam,
  ChybiOpravneni,
  MocPripojeni,
  VzajemneZablokovani,
  PrilisDlouhaHodnota,
  DuplicitniKlic,
};

/// What the error is, from its SQLSTATE, or for a failed connection (which has none) from libpq's text.
DruhChybyServeru DruhChyby(const QString &sqlState, const QString &textServeru);

/// The Czech text shown to users for the error; empty for errors of no common kind, whose server text
/// is shown as it stands.
QString CeskaZpravaChyby(const QString &sqlState, const QString &textServeru);

/// Told the server's own text of every error that gets a Czech text, so that the event log keeps it;
/// the shell installs it. Called on the window thread only.
std::function<void(const QString &ceskyText, const QString &textServeru)> &zaznamChybyServeru();

} // namespace hx::data
