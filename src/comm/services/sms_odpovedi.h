// The SMS gateway's replies, read apart from the communication cycle: the reply to a sent message and the reply
// to the fetch of delivery reports, over a small element tree that also reads the gateway's parameter file.
#pragma once

#include "core/types/currency.h"
#include "core/types/datetime.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

namespace hx::sms {

/// An element tree read from a reply: the element's name, its text and its children.
struct TUzel {
  QString nazev;
  QString text;
  QList<TUzel> deti;
  /// The text of the first child of that name; empty (and `nalezeno` false) when there is none.
  QString dite(const QString &n, bool *nalezeno = nullptr) const;
};

/// Reads a document; throws std::invalid_argument with the Czech reason for one that is not well-formed, holds
/// a document type declaration (and with it any entity) or nests deeper than any reply of the gateway.
TUzel CtiXml(const QByteArray &data);

/// The gateway's time stamp yyyymmddhhnnss; throws std::invalid_argument for anything else.
TDateTime PrevedSmsCasNaDatum(const QString &cas);

/// The reply to one sent message: a status (a code and its text), the message taken, or neither.
struct TOdpovedOdeslani {
  enum class Druh { Status, Prijata, Neznama };
  Druh druh = Druh::Neznama;
  QString kod, zprava;
  QString smsId;
  TDateTime odeslani;
  qint16 smsPocet = 0;
  Currency smsCena;
};
/// Throws std::invalid_argument with the Czech reason for a reply that cannot be read, or for a taken message
/// without its identifier, or whose time, number of parts or price is not one.
TOdpovedOdeslani CtiOdpovedOdeslani(const QByteArray &telo);

/// The reply to the fetch of messages and delivery reports: a status, the messages, or neither.
struct TOdpovedPrijmu {
  enum class Druh { Status, Zpravy, Neznama };
  Druh druh = Druh::Neznama;
  QString kod, zprava;
  QList<TUzel> zpravy;
};
/// Throws std::invalid_argument with the Czech reason for a reply that cannot be read.
TOdpovedPrijmu CtiOdpovedPrijmu(const QByteArray &telo);

} // namespace hx::sms
