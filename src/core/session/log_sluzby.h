// The message log of an online service: one row per message, written on a connection of the log's own that is
// opened again when found lost, and every message it could not keep counted and told to the application's event
// log, so that a gap in the log is known and explained.
#pragma once

#include "core/session/HX_LOGAPP.h"
#include "core/types/datetime.h"
#include "platform/system.h"

#include <QtCore/QString>
#include <QtCore/QVariantList>
#include <QtSql/QSqlDatabase>

#include <memory>

class THX_Spojeni;

namespace hx::session {

/// Messages of this session that a log could not keep, and the reason of the last one.
struct TMezeryLogu {
  int pocet = 0;
  QString posledni;
};

class TLogSluzby {
public:
  /// `ucel` names the log's own connection.
  explicit TLogSluzby(const QString &ucel);
  ~TLogSluzby();
  TLogSluzby(const TLogSluzby &) = delete;
  TLogSluzby &operator=(const TLogSluzby &) = delete;

  /// Opens the connection with the session's login; false on any error (the reason in `PosledniChyba`).
  bool PripojDB();
  bool jePripojeno() const;
  /// The log's own connection (invalid while there is none).
  QSqlDatabase spojeni() const;
  /// Runs the insert with its values. A connection lost with the server shows only when a statement fails on
  /// it: then it is opened again and the row written once more. False when it still cannot be.
  bool zapis(const QString &sql, const QVariantList &hodnoty);
  QString PosledniChyba;

private:
  bool zapisJednou(const QString &sql, const QVariantList &hodnoty);
  QString m_ucel;
  std::unique_ptr<THX_Spojeni> m_spojeni;
};

/// Counts the message that was not kept and tells the event log under `zdroj`, with the log's own sentence.
void ZaznamenejMezeruLogu(TMezeryLogu &mezery, const QString &zdroj, const QString &text, const QString &metoda,
                          const QString &smer, const QString &duvod);

/// A value for a GUID column: NULL for the all-zero GUID.
QVariant GuidNeboNull(const QUuid &id);

/// The record of a message completed: direction, logging time, workstation and user.
template <class R> R DoplnRadekLogu(R rec, const char *smer) {
  rec.smer = QString::fromLatin1(smer);
  rec.datumCasKomunikace = TDateTime::now();
  rec.stanice = hx::platform::computerName().left(50);
  rec.userId = HX_AktualniUzivatelGuid ? HX_AktualniUzivatelGuid() : QUuid();
  return rec;
}

} // namespace hx::session
