// Computer name, operating-system account and temporary folder.
#include "platform/system.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QSysInfo>

#include <pwd.h>
#include <time.h>
#include <unistd.h>

namespace hx::platform {

QString computerName() {
  QString name = QSysInfo::machineHostName();
  const qsizetype dot = name.indexOf(QLatin1Char('.'));
  // The name is cut at the first dot, so pc1.example.org gives pc1. A dot at the very start is
  // left, as cutting there would give an empty name.
  if (dot > 0)
    name.truncate(dot);
  return name;
}

QString dnsHostName() {
  // The array is zeroed and its last byte is kept from gethostname, so the text is terminated even
  // if a long name is cut.
  char buf[256] = {};
  if (gethostname(buf, sizeof buf - 1) == 0 && buf[0] != '\0')
    return QString::fromLocal8Bit(buf);
  return computerName();
}

QString osUserName() {
  // The effective user decides, the same one that soukromaSlozka compares with a folder's owner.
  // USER serves only when the account has no entry.
  if (const passwd *pw = getpwuid(geteuid()); pw && pw->pw_name)
    return QString::fromLocal8Bit(pw->pw_name);
  return qEnvironmentVariable("USER");
}

namespace {

// The folder exists, is no link, belongs to this account and is for it alone (made so when it was
// just created).
QString soukromaSlozka(const QString &cesta) {
  if (cesta.isEmpty())
    return {};
  // Remembered before mkpath, because afterwards a new folder looks like one that was there.
  const bool nova = !QFileInfo::exists(cesta);
  if (nova && !QDir().mkpath(cesta))
    return {};
  const QFileInfo fi(cesta);
  if (fi.isSymLink() || !fi.isDir() || fi.ownerId() != ::geteuid())
    return {};
  // Qt reports the current user's rights as well as the owner's, so both sets are allowed here;
  // with the owner's alone a private folder would look open.
  const QFileDevice::Permissions jenVlastnik = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                               QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
  // An existing folder open to others is narrowed: 0755 becomes 0700.
  if (nova || (fi.permissions() & ~jenVlastnik))
    QFile::setPermissions(cesta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  return QDir::cleanPath(fi.absoluteFilePath());
}

} // namespace

QString dataFolder() {
  QString cesta = qEnvironmentVariable("HX_DATA_DIR");
  if (cesta.isEmpty()) {
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    // HX_DATA_DIR is taken as it stands; only the default locations get /hx added.
    cesta = (xdg.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : xdg) + QStringLiteral("/hx");
  }
  return soukromaSlozka(cesta);
}

QString runtimeFolder() {
  // Qt checks the session's folder: it answers nothing for one of another account.
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (!runtime.isEmpty()) {
    const QString hx = soukromaSlozka(runtime + QStringLiteral("/hx"));
    if (!hx.isEmpty())
      return hx;
  }
  const QString data = dataFolder();
  return data.isEmpty() ? QString() : soukromaSlozka(data + QStringLiteral("/run"));
}

QString tempFolder() {
  QString path = QDir::tempPath();
  // The size check keeps the root folder as a single slash.
  while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
    path.chop(1);
  return path;
}

void nastavCasovePasmo() {
  if (!qEnvironmentVariableIsSet("TZ"))
    qputenv("TZ", ":/etc/localtime");
  // The C library takes the zone from TZ here, so this must follow the assignment.
  tzset();
}

bool potvrdSoubor(QSaveFile &f) {
  if (f.flush())
    return f.commit();
  // Drops the temporary file, so the target keeps its old content.
  f.cancelWriting();
  return false;
}

} // namespace hx::platform
