// The single-instance guard: one running copy per session name, and the hand-over to it.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include <QtCore/QByteArray>
#include <QtCore/QStringList>

#include <map>
#include <memory>

class QSocketNotifier;

namespace hx::platform {

/// In place of a named mutex and a posted window message: a lock on a file of the session's name
/// marks the running copy (the system drops it with the process, however it ends), and a local socket
/// of the same name carries the hand-over from a later copy. Both are private to the
/// operating-system account. The socket is a plain one of the system's, watched by the event loop, so
/// that the start does not load the toolkit's network library and the libraries under it.
class InstanceGuard : public QObject {
  Q_OBJECT
public:
  explicit InstanceGuard(const QString &name, QObject *parent = nullptr);
  ~InstanceGuard() override;

  /// True when this process is the first copy for the name; it then listens for later copies.
  /// False when another copy holds the name: that copy has been told to come to the front.
  bool acquire();
  bool isHeld() const { return m_held; }
  QString serverName() const { return m_serverName; }

  /// The hand-over message; anything else a later copy might send is ignored.
  static constexpr quint32 HandOverWord = 777378;

Q_SIGNALS:
  /// A later copy for the same name was started: restore the main window and bring it forward.
  void activationRequested();

private:
  void onNewConnection();
  void onReadable(int spojeni);
  void zavriSpojeni(int spojeni);

  QString m_serverName;
  int m_zamek = -1;  ///< the locked file, open for as long as the copy runs
  int m_server = -1; ///< the listening socket
  QSocketNotifier *m_serverNotifier = nullptr;
  struct Spojeni {
    QSocketNotifier *notifier;
    QByteArray prijato;
  };
  std::map<int, Spojeni> m_spojeni; ///< later copies' connections by their sockets
  bool m_held = false;
};

/// Starts a later step of this program (the update's copy and finish steps) detached in `slozka`,
/// handing it the end of this copy as an event it can wait for: the read end of a pipe whose write end
/// only this process holds, so that the system closes it when the process ends, however it ends.
bool spustNaslednouKopii(const QString &program, const QStringList &argumenty, const QString &slozka);
/// In a step started so: waits until the copy that started it has ended, at most `nejvyseMs`; true when
/// it has or when the step was started otherwise (there is then nothing to wait for).
bool pockejNaKonecPredchoziKopie(int nejvyseMs);

} // namespace hx::platform
