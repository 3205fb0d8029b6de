// A PostgreSQL server of one test alone, for tests that stop and start the server under a signed-in session.
#pragma once

#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

namespace hx::testing {

/// A cluster in a temporary folder (scripts/db-cluster.sh), started by the constructor and stopped with the
/// object; the test's own account signs in to it as a superuser through the socket. Throws
/// std::runtime_error when the server cannot be started.
class SoukromyServer {
public:
  SoukromyServer();
  ~SoukromyServer();
  SoukromyServer(const SoukromyServer &) = delete;
  SoukromyServer &operator=(const SoukromyServer &) = delete;

  /// The socket folder.
  QString host() const { return m_host; }
  /// Creates a practice database of the name on this server with the program's upgrade script, as the run's
  /// template is made; throws std::runtime_error when it cannot.
  void vytvorDatabaziPraxe(const QString &nazev);
  /// Stops the server as an administrator would (fast: sessions are ended, nothing waits for them).
  void zastav();
  /// Starts it again on the same data.
  void spust();

private:
  QTemporaryDir m_adresar;
  QString m_host;
};

} // namespace hx::testing
