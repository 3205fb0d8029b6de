// The SMS gateway and its two threads: `THX_SMS` times the cycles, `THX_SMSKOM` runs one cycle on its own two
// connections (the queued messages sent, the delivery reports fetched, written and confirmed). Windows only queue
// rows in `SMSKomunikace`; the threads never touch a window and hand their notices over by queued calls.
#pragma once

#include "comm/services/sms_odpovedi.h"
#include "core/data/records_messages.h"
#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QMutex>
#include <QtCore/QStringList>
#include <QtCore/QThread>
#include <QtCore/QUuid>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace hx::sms {

/// The gateway service that answers for every row.
inline const QUuid kSluzbaId{QStringLiteral("{3A9F2A34-4794-48A5-9EFA-691038A38BA9}")};
/// The gateway's name in the log lines.
inline const QString kNazevBrany = QStringLiteral("SMS brána");
/// How often a row the gateway refused is offered again, when the parameter file does not say.
inline constexpr int kVychoziMaxOpakovani = 3;

/// The interval between cycles.
struct TRec_ParametrySmsKomunikace {
  qint32 prodleva = 10;
  QString prodlevaJednotky = QStringLiteral("Minuty");
};
/// Milliseconds of the interval; -1 for a unit other than "Vteřiny", "Minuty", "Hodiny".
qint64 DelkaIntervaluMs(const TRec_ParametrySmsKomunikace &p);

/// The values of `SmsBrana.xml`.
struct TParametrySmsBrany {
  QString Url;
  qint32 QueryCount = 0;
  QString Login;
  QString Password;
  /// "MaxOpakovani" (optional): how many refusals a row may get before it is no longer offered.
  qint32 MaxOpakovani = kVychoziMaxOpakovani;
};
/// Reads the parameter file; false with the reason when it is missing, not well-formed, lacks an element or
/// holds a count that is not a whole number. A document type declaration is refused.
bool NactiSmsBranu(const QString &soubor, TParametrySmsBrany &p, QString &chyba);

/// The request document of one message, and the description items of the log line.
QByteArray SestavZpravuSms(const TRec_SMSKomunikace &r, QStringList *popis = nullptr);

/// An address of an operation: Url + operation, "?" and the items (values percent-encoded) when there are any.
/// `proLog` leaves the password item out.
QString AdresaOperace(const TParametrySmsBrany &p, const QString &operace, QList<std::pair<QString, QString>> polozky,
                      bool proLog);

/// What the threads take from the window thread when they are made.
struct TProstrediSms {
  /// The Qt connection of the session; each cycle opens two copies of it on its own thread.
  QString spojeni;
  /// The interval (`THX_F.NactiParametrySmsKomunikace`), read on the window thread.
  std::function<TRec_ParametrySmsKomunikace()> nactiInterval;
  /// The update right on "SMSKOM" of the signed-in user, asked on the window thread.
  std::function<bool()> maPravo;
  /// One line of the application log; empty: `ZapisUdalostAplikace` on the window thread.
  std::function<void(TTypUdalosti, const QString &modul, const QString &text)> log;
  QString souborParametru;
  /// The time limit of one HTTP exchange: for the connection, and for an answer that stands still.
  int limitHttpMs = 30000;
};
/// The environment of the session: its connection, the interval and the right, the parameter file in the
/// working directory.
TProstrediSms ProstrediRelace(std::function<TRec_ParametrySmsKomunikace()> nactiInterval);

/// The result of a sending the gateway took but the table did not: written back before anything else is sent.
struct TNezapsanyVysledek {
  TRec_SMSKomunikace rec;
  bool odeslano = false;
};

/// One communication cycle.
class THX_SMSKOM : public QThread {
public:
  /// `nezapsany` outlives the cycle (it is the timer thread's): a write-back that failed stays there.
  THX_SMSKOM(TProstrediSms prostredi, std::optional<TNezapsanyVysledek> *nezapsany, QObject *parent = nullptr);
  ~THX_SMSKOM() override;

  /// The whole cycle on the calling thread.
  void Cyklus();
  QString StatusKomunikace() const;

protected:
  void run() override { Cyklus(); }

private:
  struct Stav;
  std::unique_ptr<Stav> d;
};

/// The timer thread. The four flags belong to its owner (the main window's control), which sets them; the
/// thread polls them every 200 ms.
class THX_SMS : public QThread {
public:
  struct TPriznaky {
    std::atomic<bool> *Pozastaveno;
    std::atomic<bool> *ZmenaStavu;
    std::atomic<bool> *OdeslatPrijmoutIhned;
    std::atomic<bool> *ProvedJednuSmsKomunikaci;
  };
  THX_SMS(TProstrediSms prostredi, TPriznaky priznaky, QObject *parent = nullptr);
  /// Asks the thread to end and waits for it, serving its hand-overs meanwhile.
  ~THX_SMS() override;

  QString StavSms() const;
  QString StatusKomunikace() const;
  /// A cycle runs (`THX_F.HX_SMSKOM` is set).
  bool BeziCyklus() const { return m_cyklus.load(); }
  /// Called from the thread whenever its state changes (the status and the action refresh).
  std::function<void()> zmenaStavu;

protected:
  void run() override;

private:
  void nastavStav(const QString &s);
  void oznam();
  void log(TTypUdalosti typ, const QString &text);
  void provedCyklus();
  TProstrediSms m_prostredi;
  TPriznaky m_priznaky;
  mutable QMutex m_zamek;
  QString m_stav;
  QString m_status;
  std::atomic<bool> m_cyklus{false};
  std::optional<TNezapsanyVysledek> m_nezapsany;
};

/// What the SMS control window asks of the main window's SMS control; the shell installs it.
struct TOvladaniSms {
  std::function<bool()> beziVlakno;     ///< `THX_F.HX_SMS` is set
  std::function<bool()> pozastaveno;    ///< its `Pozastaveno`
  std::function<bool()> beziCyklus;     ///< `THX_F.HX_SMSKOM` is set
  std::function<bool()> poSpusteni;     ///< `THX_F.SmsKomunikacePoSpusteni`
  std::function<QString()> stavSms;     ///< the status text, or empty without a thread
  std::function<void()> volbaPoSpusteni, spustit, zastavit, pokracovat, pozastavit, odeslatPrijmout;
  std::function<TRec_ParametrySmsKomunikace()> nactiParametry;
  std::function<void(const TRec_ParametrySmsKomunikace &)> ulozParametry;
  /// The other way: the window, when it is open, shows the control's new state (the module installs it).
  std::function<void()> obnovOkno;
};
TOvladaniSms &ovladaniSms();


} // namespace hx::sms
