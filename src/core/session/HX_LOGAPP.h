// The application event log: events of long-running work, in AplikacniLog after login, in a text file before.
#pragma once

#include "core/data/types/HX_U_FCE_Typy.h"

#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <functional>
#include <memory>

class THX_Spojeni;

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

/// The log's writer into the table. Safe to call from worker threads: each thread writes through a
/// connection of its own, cloned from the session's.
class THX_LOGAPP : public QObject {
  Q_OBJECT
public:
  explicit THX_LOGAPP(QObject *owner = nullptr);
  ~THX_LOGAPP() override;

  /// Opens the writer's connection; false on any error.
  bool PripojDB();
  bool jePripojeno() const;
  /// Appends one row; server errors are thrown as EHX_Databaze.
  bool ZaznamUdalosti(const TRec_AplikacniLog &zaznam);

private:
  QString m_vzor; ///< the connection that worker threads clone
  std::unique_ptr<THX_Spojeni> m_spojeni;
  QMutex m_mutex;
};

/// The shell's log component once a user is signed in and its connection is open; null otherwise.
extern THX_LOGAPP *HX_LOGAPP;
/// Information events are written only in debugging mode (/ladeni).
extern bool HX_LogovatInformace;
/// The signed-in user's GUID for events that name no user; the shell installs it.
extern std::function<QUuid()> HX_AktualniUzivatelGuid;
/// The text file of events before login, "HXLog.txt" in the current folder unless changed (tests).
extern QString HX_SouborLogu;

bool ZapisUdalostAplikace(TTypUdalosti typ, const QString &modul, const QString &udalost);
/// Completes the event and writes it: true when it went to the table, false when to the text file.
bool ZapisZaznamAplikacnihoLogu(TRec_AplikacniLog zaznam);
/// The line the text file gets for an event (without the line end).
QString RadekLogu(const TRec_AplikacniLog &zaznam, const QDateTime &cas);
