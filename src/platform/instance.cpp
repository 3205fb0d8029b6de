// Lock and local socket of the single-instance guard.
#include "platform/instance.h"

#include "platform/system.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace hx::platform {

namespace {

// Session names may hold any characters; the file and socket names hold a digest of them. Both lie in
// the account's private runtime folder, where no other account can put a file of the name first.
QString safeName(const QString &name) {
  const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  const QString base = QStringLiteral("hx-%1-%2").arg(::getuid()).arg(QString::fromLatin1(digest));
  const QString folder = runtimeFolder();
  return folder.isEmpty() ? base : folder + QLatin1Char('/') + base;
}

} // namespace

InstanceGuard::InstanceGuard(const QString &name, QObject *parent) : QObject(parent), m_serverName(safeName(name)) {}

InstanceGuard::~InstanceGuard() {
  if (m_server)
    m_server->close();
  if (m_zamek >= 0)
    ::close(m_zamek);
}

bool InstanceGuard::acquire() {
  if (m_held)
    return true;
  // Without a private folder the guard cannot be kept safely; the copy then runs as the first one.
  if (!m_serverName.contains(QLatin1Char('/'))) {
    m_held = true;
    return true;
  }
  // A lock, not the file's content, marks the copy: nothing stale stays after a crash, and taking it
  // writes nothing to the disk.
  m_zamek = ::open(QFile::encodeName(m_serverName + QStringLiteral(".lock")).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (m_zamek < 0 || ::flock(m_zamek, LOCK_EX | LOCK_NB) != 0) {
    if (m_zamek >= 0)
      ::close(m_zamek);
    m_zamek = -1;
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (socket.waitForConnected(1000)) {
      QDataStream out(&socket);
      out << HandOverWord << HandOverWord;
      socket.waitForBytesWritten(1000);
      socket.disconnectFromServer();
    }
    return false;
  }
  m_held = true;
  QLocalServer::removeServer(m_serverName);
  m_server = new QLocalServer(this);
  m_server->setSocketOptions(QLocalServer::UserAccessOption);
  connect(m_server, &QLocalServer::newConnection, this, &InstanceGuard::onNewConnection);
  // Without the socket later copies cannot hand over, but this copy still runs as the first one.
  m_server->listen(m_serverName);
  return true;
}

void InstanceGuard::onNewConnection() {
  while (QLocalSocket *socket = m_server->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      if (socket->bytesAvailable() < qint64(2 * sizeof(quint32)))
        return;
      QDataStream in(socket);
      quint32 w = 0, l = 0;
      in >> w >> l;
      if (w == HandOverWord && l == HandOverWord)
        Q_EMIT activationRequested();
      socket->disconnectFromServer();
    });
  }
}

} // namespace hx::platform
