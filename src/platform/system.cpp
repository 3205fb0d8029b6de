// Computer name, operating-system account and temporary folder.
#include "platform/system.h"

#include <QtCore/QDir>
#include <QtCore/QSysInfo>

#include <pwd.h>
#include <time.h>
#include <unistd.h>

namespace hx::platform {

QString computerName() {
  QString name = QSysInfo::machineHostName();
  const qsizetype dot = name.indexOf(QLatin1Char('.'));
  if (dot > 0)
    name.truncate(dot);
  return name;
}

QString dnsHostName() {
  char buf[256] = {};
  if (gethostname(buf, sizeof buf - 1) == 0 && buf[0] != '\0')
    return QString::fromLocal8Bit(buf);
  return computerName();
}

QString osUserName() {
  if (const passwd *pw = getpwuid(geteuid()); pw && pw->pw_name)
    return QString::fromLocal8Bit(pw->pw_name);
  return qEnvironmentVariable("USER");
}

QString tempFolder() {
  QString path = QDir::tempPath();
  while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
    path.chop(1);
  return path;
}

void nastavCasovePasmo() {
  if (!qEnvironmentVariableIsSet("TZ"))
    qputenv("TZ", ":/etc/localtime");
  tzset();
}

} // namespace hx::platform
