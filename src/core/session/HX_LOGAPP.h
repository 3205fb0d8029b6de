// The application event log: events of long-running work, in AplikacniLog after login, in a text file before.
#pragma once

#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <atomic>
#include <functional>

/// One event.
struct TRec_AplikacniLog {
  TGUID id;
  TDateTime dobaUdalosti; ///< 0 means now
  TTypUdalosti typUdalosti = Log_Info;
  QString stanice;        ///< empty means this computer
  TGUID userId;           ///< the null GUID means the signed-in user
  QString modul;
  QString udalost;
};

/// The log's writer into the table. Safe to call from worker threads: their events are queued and
/// written by the component's own thread on a connection the session lends it (Qt connections belong
/// to the thread that opened them); an event that the table refuses then goes to the text file.
class THX_LOGAPP : public QObject {
  Q_OBJECT
public:
  explicit THX_LOGAPP(QObject *owner = nullptr);
  ~THX_LOGAPP() override;

  /// Opens the writer's connection; false on any error.
  bool PripojDB();
  /// Safe from any thread: it does not touch the connection.
  bool jePripojeno() const { return m_pripojeno.load(); }
  /// Appends one row (on the component's thread; server errors are thrown as EHX_Databaze), or queues
  /// it when called from another thread.
  bool ZaznamUdalosti(const TRec_AplikacniLog &zaznam);
  /// Writes what worker threads have queued.
  void vyprazdniFrontu();

private:
  void zapis(const TRec_AplikacniLog &zaznam);

  QMutex m_mutex;
  QList<TRec_AplikacniLog> m_fronta;
  bool m_naplanovano = false;
  std::atomic<bool> m_pripojeno{false};
};

/// The shell's log component once a user is signed in and its connection is open; null otherwise.
extern THX_LOGAPP *HX_LOGAPP;
/// Information events are written only in debugging mode (/ladeni).
extern bool HX_LogovatInformace;
/// The signed-in user's GUID for events that name no user; the shell installs it.
extern std::function<QUuid()> HX_AktualniUzivatelGuid;
/// The text file of events before login; empty for "HXLog.txt" in the account's data folder (tests
/// set their own). It is written for the account alone (0600).
extern QString HX_SouborLogu;

bool ZapisUdalostAplikace(TTypUdalosti typ, const QString &modul, const QString &udalost);
/// Completes the event and writes it: true when it went to the table, false when to the text file.
bool ZapisZaznamAplikacnihoLogu(TRec_AplikacniLog zaznam);
/// The line the text file gets for an event (without the line end).
QString RadekLogu(const TRec_AplikacniLog &zaznam, const QDateTime &cas);
