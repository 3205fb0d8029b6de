// Unpacking of the update's ZIP packages, refusing entries that would land outside the target folder.
#include "app/shell/rozbaleni.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>

#include <zip.h>

#include <sys/stat.h>

#include <memory>

namespace hx::shell {

namespace {

struct Polozka {
  zip_uint64_t index = 0;
  QString nazev;
  bool adresar = false;
  quint32 mod = 0; ///< Unix mode bits when the archive carries them, else 0
  qint64 velikost = 0; ///< the unpacked size the archive gives
};

QString chybaZip(zip_t *z) { return QString::fromUtf8(zip_strerror(z)); }

} // namespace

bool JeBezpecnyNazevPolozky(const QString &nazev) {
  if (nazev.isEmpty() || nazev.startsWith(QLatin1Char('/')) || nazev.contains(QLatin1Char('\\')))
    return false;
  if (nazev.size() >= 2 && nazev.at(1) == QLatin1Char(':'))
    return false;
  for (const QChar ch : nazev)
    if (ch.unicode() < 0x20 || ch.unicode() == 0x7F)
      return false;
  const QStringList casti = nazev.split(QLatin1Char('/'));
  for (qsizetype i = 0; i < casti.size(); ++i) {
    const QString &c = casti.at(i);
    if (c == QLatin1String("..") || c == QLatin1String("."))
      return false;
    // Only a directory entry ends with "/", which leaves one empty last part.
    if (c.isEmpty() && i != casti.size() - 1)
      return false;
  }
  return true;
}

namespace {

// The archive's entries with their sizes added up, each refused that is unsafe, a second of one name or a link.
bool ctiPolozky(zip_t *z, QList<Polozka> &polozky, qint64 &celkem, QString &proc) {
  const auto chyba = [&proc](const QString &text) {
    proc = text;
    return false;
  };
  const zip_int64_t pocet = zip_get_num_entries(z, 0);
  QSet<QString> nazvy;
  for (zip_int64_t i = 0; i < pocet; ++i) {
    zip_stat_t st;
    if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0)
      return chyba(chybaZip(z));
    Polozka p;
    p.index = zip_uint64_t(i);
    p.nazev = QString::fromUtf8(st.name);
    if (!JeBezpecnyNazevPolozky(p.nazev))
      return chyba(QStringLiteral("Archiv obsahuje nepřípustnou cestu: %1").arg(p.nazev));
    p.adresar = p.nazev.endsWith(QLatin1Char('/'));
    // Two entries of one name would leave whichever came last; file names are compared as the
    // installation's file system of the original compared them, without regard to case.
    const QString klic = (p.adresar ? p.nazev.chopped(1) : p.nazev).toLower();
    if (nazvy.contains(klic))
      return chyba(QStringLiteral("Archiv obsahuje název dvakrát: %1").arg(p.nazev));
    nazvy.insert(klic);
    zip_uint8_t os = 0;
    zip_uint32_t atributy = 0;
    if (zip_file_get_external_attributes(z, p.index, 0, &os, &atributy) == 0 && os == ZIP_OPSYS_UNIX) {
      const quint32 mod = atributy >> 16;
      if (S_ISLNK(mod))
        return chyba(QStringLiteral("Archiv obsahuje symbolický odkaz: %1").arg(p.nazev));
      p.mod = mod & 0777;
    }
    p.velikost = (st.valid & ZIP_STAT_SIZE) ? qint64(st.size) : 0;
    celkem += p.velikost;
    polozky.append(p);
  }
  return true;
}

// One entry's content into its open file, stopped where it gives more than it or the signed list says.
bool zapisObsah(zip_file_t *vstup, QFile &vystup, const Polozka &p, const QString &cesta, qint64 limit, qint64 &zapsano,
                QString &proc) {
  const auto chyba = [&proc](const QString &text) {
    proc = text;
    return false;
  };
  char buf[64 * 1024];
  zip_int64_t n = 0;
  qint64 polozkaZapsano = 0;
  while ((n = zip_fread(vstup, buf, sizeof buf)) > 0) {
    polozkaZapsano += n;
    zapsano += n;
    // An entry that gives more than its header says, or more than the signed list allows, stops here.
    if (polozkaZapsano > p.velikost || (limit >= 0 && zapsano > limit))
      return chyba(QStringLiteral("%1: obsah je větší, než uvádí archiv nebo podepsaný seznam.").arg(p.nazev));
    if (vystup.write(buf, n) != n)
      return chyba(QStringLiteral("%1: %2").arg(cesta, vystup.errorString()));
  }
  if (n < 0)
    return chyba(QStringLiteral("%1: %2").arg(p.nazev, QString::fromUtf8(zip_file_strerror(vstup))));
  return true;
}

// The unpacked file's permissions from the mode bits the archive gives (0 for none).
QFile::Permissions pravaSouboru(quint32 modArchivu) {
  const quint32 mod = modArchivu ? (modArchivu & 0755) | 0600 : 0644;
  QFile::Permissions prava;
  if (mod & 0400)
    prava |= QFile::ReadOwner | QFile::ReadUser;
  if (mod & 0200)
    prava |= QFile::WriteOwner | QFile::WriteUser;
  if (mod & 0100)
    prava |= QFile::ExeOwner | QFile::ExeUser;
  if (mod & 0040)
    prava |= QFile::ReadGroup;
  if (mod & 0010)
    prava |= QFile::ExeGroup;
  if (mod & 0004)
    prava |= QFile::ReadOther;
  if (mod & 0001)
    prava |= QFile::ExeOther;
  return prava;
}

} // namespace

bool RozbalArchiv(const QString &archiv, const QString &cil, QString *chyba, QStringList *soubory, qint64 limit) {
  // What this run made, so that a failure takes all of it back, however deep.
  QStringList vytvoreneSoubory;
  QStringList vytvoreneSlozky;
  auto neuspech = [&](const QString &proc) {
    for (const QString &f : std::as_const(vytvoreneSoubory))
      QFile::remove(f);
    for (auto it = vytvoreneSlozky.crbegin(); it != vytvoreneSlozky.crend(); ++it)
      QDir().rmdir(*it);
    if (soubory)
      soubory->clear();
    if (chyba)
      *chyba = proc;
    return false;
  };
  int kod = 0;
  std::unique_ptr<zip_t, decltype(&zip_discard)> z(zip_open(QFile::encodeName(archiv).constData(), ZIP_RDONLY, &kod),
                                                   &zip_discard);
  if (!z) {
    zip_error_t e;
    zip_error_init_with_code(&e, kod);
    const QString text = QString::fromUtf8(zip_error_strerror(&e));
    zip_error_fini(&e);
    return neuspech(QStringLiteral("Archiv %1 nelze otevřít: %2").arg(archiv, text));
  }
  QList<Polozka> polozky;
  qint64 celkem = 0;
  if (QString proc; !ctiPolozky(z.get(), polozky, celkem, proc))
    return neuspech(proc);
  if (limit >= 0 && celkem > limit)
    return neuspech(QStringLiteral("Rozbalený obsah archivu (%1 B) je větší, než uvádí podepsaný seznam (%2 B).")
                        .arg(celkem)
                        .arg(limit));
  if (!QDir().mkpath(cil))
    return neuspech(QStringLiteral("Složku %1 nelze vytvořit.").arg(cil));
  const QDir koren(cil);
  // Each folder on an entry's path is checked before anything is made in it: one standing there
  // already may be a link that leads elsewhere.
  auto pripravSlozky = [&](const QString &nazev, bool adresar) {
    QStringList casti = nazev.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!adresar)
      casti.removeLast();
    QString cesta = koren.path();
    for (const QString &c : std::as_const(casti)) {
      cesta += QLatin1Char('/') + c;
      const QFileInfo fi(cesta);
      if (fi.isSymLink() || (fi.exists() && !fi.isDir()))
        return false;
      if (!fi.exists()) {
        if (!QDir().mkdir(cesta))
          return false;
        vytvoreneSlozky.append(cesta);
      }
    }
    return true;
  };
  qint64 zapsano = 0;
  for (const Polozka &p : polozky) {
    const QString cesta = koren.filePath(p.nazev);
    if (!pripravSlozky(p.nazev, p.adresar))
      return neuspech(QStringLiteral("Archiv obsahuje nepřípustnou cestu: %1").arg(p.nazev));
    if (p.adresar)
      continue;
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> vstup(zip_fopen_index(z.get(), p.index, 0), &zip_fclose);
    if (!vstup)
      return neuspech(QStringLiteral("%1: %2").arg(p.nazev, chybaZip(z.get())));
    // A file left there earlier might be a link planted to redirect the write.
    if (QFileInfo(cesta).isSymLink())
      QFile::remove(cesta);
    QFile vystup(cesta);
    if (!vystup.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
      return neuspech(QStringLiteral("%1: %2").arg(cesta, vystup.errorString()));
    vytvoreneSoubory.append(cesta);
    if (QString proc; !zapisObsah(vstup.get(), vystup, p, cesta, limit, zapsano, proc))
      return neuspech(proc);
    // The last bytes may still wait in the file's buffer: a disk that refuses them cuts the file.
    if (!vystup.flush())
      return neuspech(QStringLiteral("%1: %2").arg(cesta, vystup.errorString()));
    vystup.close();
    // Execute bits come with the archive; write access stays the owner's alone.
    QFile::setPermissions(cesta, pravaSouboru(p.mod));
    if (soubory)
      soubory->append(p.nazev);
  }
  return true;
}

} // namespace hx::shell
