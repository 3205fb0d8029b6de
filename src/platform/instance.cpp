// Lock and local socket of the single-instance guard.
#include "platform/instance.h"

#include "platform/system.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QSocketNotifier>
#include <QtCore/QtEndian>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace hx::platform {

namespace {

// The inherited read end of the pipe of the copy that started this one.
constexpr const char *kKonecPredchozi = "HX_KONEC_PREDCHOZI_KOPIE";

// Session names may hold any characters; the file and socket names hold a digest of them. Both lie in
// the account's private runtime folder, where no other account can put a file of the name first.
QString safeName(const QString &name) {
  const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  const QString base = QStringLiteral("hx-%1-%2").arg(::getuid()).arg(QString::fromLatin1(digest));
  const QString folder = runtimeFolder();
  return folder.isEmpty() ? base : folder + QLatin1Char('/') + base;
}

// The socket's address; false when the path is longer than an address holds.
bool adresa(const QString &cesta, sockaddr_un &a) {
  const QByteArray c = QFile::encodeName(cesta);
  std::memset(&a, 0, sizeof a);
  a.sun_family = AF_UNIX;
  if (size_t(c.size()) >= sizeof a.sun_path)
    return false;
  std::memcpy(a.sun_path, c.constData(), size_t(c.size()));
  return true;
}

// The hand-over as the first copy reads it: the word twice, in network order.
void predej(const QString &cesta) {
  sockaddr_un a;
  if (!adresa(cesta, a))
    return;
  const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0)
    return;
  if (::connect(s, reinterpret_cast<const sockaddr *>(&a), sizeof a) == 0) {
    const quint32 slovo = qToBigEndian(InstanceGuard::HandOverWord);
    const quint32 zprava[2] = {slovo, slovo};
    [[maybe_unused]] const ssize_t n = ::send(s, zprava, sizeof zprava, MSG_NOSIGNAL);
  }
  ::close(s);
}

} // namespace

InstanceGuard::InstanceGuard(const QString &name, QObject *parent) : QObject(parent), m_serverName(safeName(name)) {}

InstanceGuard::~InstanceGuard() {
  while (!m_spojeni.empty())
    zavriSpojeni(m_spojeni.begin()->first);
  if (m_server >= 0) {
    delete m_serverNotifier;
    ::close(m_server);
    ::unlink(QFile::encodeName(m_serverName).constData());
  }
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
    predej(m_serverName);
    return false;
  }
  m_held = true;
  // Without the socket later copies cannot hand over, but this copy still runs as the first one. The
  // lock is held, so a socket of the name is a crashed copy's.
  sockaddr_un a;
  if (!adresa(m_serverName, a))
    return true;
  ::unlink(a.sun_path);
  m_server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (m_server < 0)
    return true;
  // Only the account reaches the socket, whatever the folder's rights.
  const mode_t maska = ::umask(077);
  const bool pripraveno = ::bind(m_server, reinterpret_cast<const sockaddr *>(&a), sizeof a) == 0 &&
                          ::listen(m_server, 8) == 0;
  ::umask(maska);
  if (!pripraveno) {
    ::close(m_server);
    m_server = -1;
    return true;
  }
  m_serverNotifier = new QSocketNotifier(m_server, QSocketNotifier::Read, this);
  connect(m_serverNotifier, &QSocketNotifier::activated, this, &InstanceGuard::onNewConnection);
  return true;
}

void InstanceGuard::onNewConnection() {
  for (;;) {
    const int spojeni = ::accept4(m_server, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (spojeni < 0)
      return;
    auto *n = new QSocketNotifier(spojeni, QSocketNotifier::Read, this);
    m_spojeni[spojeni] = {n, {}};
    connect(n, &QSocketNotifier::activated, this, [this, spojeni] { onReadable(spojeni); });
  }
}

void InstanceGuard::onReadable(int spojeni) {
  Spojeni &s = m_spojeni.at(spojeni);
  char buf[64];
  const ssize_t n = ::recv(spojeni, buf, sizeof buf, 0);
  if (n < 0 && (errno == EAGAIN || errno == EINTR))
    return;
  if (n > 0)
    s.prijato.append(buf, n);
  // One message a connection: the hand-over or anything else, which is ignored; then it is closed.
  if (n > 0 && s.prijato.size() < qsizetype(2 * sizeof(quint32)))
    return;
  bool predano = false;
  if (s.prijato.size() >= qsizetype(2 * sizeof(quint32))) {
    const uchar *d = reinterpret_cast<const uchar *>(s.prijato.constData());
    predano = qFromBigEndian<quint32>(d) == HandOverWord && qFromBigEndian<quint32>(d + 4) == HandOverWord;
  }
  zavriSpojeni(spojeni);
  if (predano)
    Q_EMIT activationRequested();
}

void InstanceGuard::zavriSpojeni(int spojeni) {
  const auto it = m_spojeni.find(spojeni);
  if (it == m_spojeni.end())
    return;
  it->second.notifier->setEnabled(false);
  it->second.notifier->deleteLater();
  ::close(spojeni);
  m_spojeni.erase(it);
}

bool spustNaslednouKopii(const QString &program, const QStringList &argumenty, const QString &slozka) {
  int konce[2];
  if (::pipe2(konce, O_CLOEXEC) != 0)
    return false;
  // Only the read end reaches the new copy; the write end stays with this process to its end.
  ::fcntl(konce[0], F_SETFD, 0);
  QProcess p;
  p.setProgram(program);
  p.setArguments(argumenty);
  p.setWorkingDirectory(slozka);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QString::fromLatin1(kKonecPredchozi), QString::number(konce[0]));
  p.setProcessEnvironment(env);
  const bool spusteno = p.startDetached();
  ::close(konce[0]);
  if (!spusteno)
    ::close(konce[1]);
  return spusteno;
}

bool pockejNaKonecPredchoziKopie(int nejvyseMs) {
  bool ok = false;
  const int konec = qEnvironmentVariableIntValue(kKonecPredchozi, &ok);
  qunsetenv(kKonecPredchozi);
  struct stat st;
  if (!ok || konec < 0 || ::fstat(konec, &st) != 0 || !S_ISFIFO(st.st_mode))
    return true;
  ::fcntl(konec, F_SETFD, FD_CLOEXEC);
  // Nothing is ever written: the pipe reads its end when the last holder of the write end is gone.
  QDeadlineTimer doba(nejvyseMs);
  bool skoncila = false;
  for (;;) {
    pollfd p{konec, POLLIN, 0};
    const int n = ::poll(&p, 1, int(doba.remainingTime()));
    if (n < 0 && errno == EINTR)
      continue;
    if (n > 0) {
      char c;
      skoncila = ::read(konec, &c, 1) <= 0;
      if (!skoncila && !doba.hasExpired())
        continue;
    }
    break;
  }
  ::close(konec);
  return skoncila;
}

} // namespace hx::platform
