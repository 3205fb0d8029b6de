// Keyboard texts, search characters, files, drives, secure-protocol sets and the computer's name.
#include "core/common/HX_U_FCE_System.h"

#include "platform/system.h"
#include "core/common/HX_U_FCE_Cisla.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStorageInfo>
#include <QtCore/QStringList>

namespace {

// Builds and checks shortcut texts, deletes files, examines drives and converts protocol sets.
// `ZjistiTypMedia` gathers the facts about a drive from Qt and, through `jeVyjimatelny`, from the
// kernel, and leaves the decision to `hx::infra::typMedia`, which touches no device.
// `JeVyhrazenaKlavesa` compares whole texts in the spelling that `SestavTextKlavesy` produces, so
// the two must change together.
constexpr qint64 VelikostDiskety = 1500000;

// The kernel's removable flag of the block device (a partition asks its disk).
bool jeVyjimatelny(const QStorageInfo &disk) {
  // Device links are resolved to the kernel's own name. File systems without a device node fail
  // the check below and count as fixed.
  const QString zarizeni = QFileInfo(QString::fromLocal8Bit(disk.device())).canonicalFilePath();
  if (!zarizeni.startsWith(QLatin1String("/dev/")))
    return false;
  const QString nazev = QFileInfo(zarizeni).fileName();
  const QString blok = QStringLiteral("/sys/class/block/") + nazev;
  // A partition's directory has no such file, so for sdb1 the second path climbs to the disk sdb.
  // The first file that opens decides.
  for (const QString &soubor : {blok + QStringLiteral("/removable"), blok + QStringLiteral("/../removable")}) {
    QFile f(soubor);
    if (f.open(QIODevice::ReadOnly))
      return f.readAll().trimmed() == "1";
  }
  return false;
}

} // namespace

bool JeZnakVyhledavani(QChar znak) { return !znak.isNull() && ZnakyVyhledavani.contains(znak); }

QString SestavTextKlavesy(int klavesa, Qt::KeyboardModifiers shift) {
  QString znak;
  // Qt's codes for function keys lie far above 255, so they cannot be mistaken for the characters
  // tested below.
  const bool funkcni = klavesa >= Qt::Key_F1 && klavesa <= Qt::Key_F12;
  if (funkcni)
    znak = QStringLiteral("F%1").arg(klavesa - Qt::Key_F1 + 1);
  else if (klavesa > 0 && klavesa < 256 && JeZnakVyhledavani(QChar(klavesa)))
    znak = QChar(klavesa);
  if (znak.isEmpty())
    return QString();
  // A character with Shift alone or with no modifier is ordinary typing, not a shortcut.
  if (!funkcni && !(shift & (Qt::ControlModifier | Qt::AltModifier)))
    return QString();
  QStringList casti;
  // The order is fixed as Shift, Ctrl, Alt, so one combination has one text to compare.
  if (shift & Qt::ShiftModifier)
    casti << QStringLiteral("Shift");
  if (shift & Qt::ControlModifier)
    casti << QStringLiteral("Ctrl");
  if (shift & Qt::AltModifier)
    casti << QStringLiteral("Alt");
  casti << znak;
  return casti.join(QLatin1Char('+'));
}

bool JeVyhrazenaKlavesa(const QString &textKlavesy) {
  return textKlavesy == QLatin1String("Ctrl+A") || textKlavesy == QLatin1String("Ctrl+C") ||
         textKlavesy == QLatin1String("Ctrl+V");
}

QString OdstranAmpersandy(const QString &titulek) {
  QString t = titulek;
  t.remove(QLatin1Char('&'));
  return t;
}

namespace hx::infra {

bool smazSoubor(const QString &cesta, QString *chyba) {
  const QFileInfo info(cesta);
  // `exists` follows links and reports a dangling one as missing; the second test lets the link
  // itself still be deleted.
  if (!info.exists() && !info.isSymLink())
    return true;
  QFile soubor(cesta);
  // Permissions set through a link would change its target, so links are left alone.
  if (!info.isSymLink())
    soubor.setPermissions(soubor.permissions() | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
  if (soubor.remove())
    return true;
  if (chyba)
    *chyba = soubor.errorString();
  return false;
}

int typMedia(bool jeKorenem, bool vyjimatelny, qint64 velikost) {
  return jeKorenem && vyjimatelny && velikost < VelikostDiskety ? 2 : 1;
}

} // namespace hx::infra

bool JeDiskPripraven(const QString &cesta) {
  if (cesta.isEmpty())
    return false;
  const QStorageInfo disk(cesta);
  if (!disk.isValid())
    return false;
  {
    QFile probuzeni(QDir(disk.rootPath()).filePath(QStringLiteral("KDAVKA.TMP")));
    if (probuzeni.open(QIODevice::ReadOnly))
      probuzeni.close();
  }
  // Queried anew, because the first object holds what was read before the medium was woken.
  QStorageInfo obnoveny(cesta);
  obnoveny.refresh();
  return obnoveny.isValid() && obnoveny.isReady() && obnoveny.bytesTotal() >= 0;
}

bool ZjistiTypMedia(const QString &cilovyAdresar, qint32 &typMedia) {
  // Set first, so the result is defined also when the path lies on no valid file system.
  typMedia = 1;
  const QStorageInfo disk(cilovyAdresar);
  if (!disk.isValid())
    return true;
  // Both paths are cleaned, so a trailing slash or ".." does not hide a root.
  const bool koren = QDir::cleanPath(QFileInfo(cilovyAdresar).absoluteFilePath()) == QDir::cleanPath(disk.rootPath());
  const qint64 velikost = disk.isReady() ? disk.bytesTotal() : -1;
  // The kernel is asked only for a root, since any other folder gives 1 anyway.
  typMedia = hx::infra::typMedia(koren, koren && jeVyjimatelny(disk), velikost);
  return true;
}

TVerzeTLSSet PrevedProtokolyTLS(TProtokolySOAP protokoly) {
  // The mask keeps the six declared flags and drops any other bit.
  return protokoly & TProtokolyTLS::fromInt(0x3F);
}

QString ZjistiNazevPocitace() { return hx::platform::dnsHostName(); }
