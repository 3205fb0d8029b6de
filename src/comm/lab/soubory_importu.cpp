// The files of a lab-import batch.
#include "comm/lab/soubory_importu.h"

#include "comm/lab/seznam_slozek.h"
#include "core/data/ParametryImpXML.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <algorithm>

namespace hx::lab {

// Turns folder entries into the candidate files of a batch and those into text records.
// KandidatiDavky picks the entries and runs SouboryVeSlozce on each, which lists the files of one
// type and works out their archive paths through JmenoArchivu; ZaznamySouboru then flattens the
// result. Files are only looked up here, not opened, copied or moved.
QString JmenoArchivu(const QString &jmeno) {
  // One lower-case letter is enough: "LAB1.XML" becomes "LAB1.XML.BAK", but "Lab1.XML" becomes
  // "Lab1.XML.bak".
  const bool mala = std::any_of(jmeno.begin(), jmeno.end(), [](QChar c) { return c.isLower(); });
  return jmeno + (mala ? QStringLiteral(".bak") : QStringLiteral(".BAK"));
}

namespace {

// An unset folder and one that does not exist both come back empty, so the caller needs a single
// test before falling back.
QString existujiciSlozka(const QString &slozka) {
  const QString s = NormalizujSlozku(slozka);
  return !s.isEmpty() && QFileInfo(s).isDir() ? s : QString();
}

} // namespace

QList<TSouborDavky> SouboryVeSlozce(const QString &zaznam, const QString &slozkaProArchivaci, bool archivovat) {
  QList<TSouborDavky> soubory;
  const QStringList c = zaznam.split(QLatin1Char(';'));
  const QString slozka = NormalizujSlozku(c.value(0));
  QString typ = c.value(2).trimmed();
  if (typ.isEmpty())
    typ = QStringLiteral("1");
  // A folder that is missing or cannot be reached yields no files and no error, so the other
  // entries of the batch still go on.
  if (slozka.isEmpty() || !QFileInfo(slozka).isDir())
    return soubory;
  QString archiv = existujiciSlozka(c.value(1));
  if (archiv.isEmpty())
    archiv = existujiciSlozka(slozkaProArchivaci);
  // Any type other than "2" looks for XML files, yet the rows carry the type as it was given.
  const QString maska = typ == QLatin1String("2") ? QStringLiteral("*.txt") : QStringLiteral("*.xml");
  // The masks match regardless of letter case, as the folders of the laboratories' Windows shares do.
  QDir d(slozka, maska, QDir::Name, QDir::Files | QDir::System);
  d.setFilter(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
  d.setNameFilters({maska});
  for (const QFileInfo &f : d.entryInfoList()) {
    TSouborDavky s;
    s.impSoubor = slozka + f.fileName();
    s.impTypSouboru = typ;
    if (!archiv.isEmpty() && archivovat)
      s.bakSoubor = archiv + JmenoArchivu(f.fileName());
    s.datCas = TDateTime::fromDateTime(f.lastModified());
    s.velikost = f.size();
    soubory << s;
  }
  // The comparison is by character code, so "B.xml" comes before "a.xml".
  std::sort(soubory.begin(), soubory.end(),
            [](const TSouborDavky &a, const TSouborDavky &b) { return a.impSoubor < b.impSoubor; });
  return soubory;
}

QList<TSouborDavky> KandidatiDavky(const TParametryImpXML &p, bool zeZvoleneSlozky) {
  // The empty middle part leaves the archive to the common folder: "C:/in;;2" splits into "C:/in",
  // "" and "2".
  const QStringList zaznamy = zeZvoleneSlozky ? QStringList{p.PosledniVybranaSlozka + QStringLiteral(";;") +
                                                            p.PosledniVybranyTypSouboru}
                                              : p.ImpSlozky;
  QList<TSouborDavky> kandidati;
  // Sorting holds within one folder only; across folders the order of the entries decides.
  for (const QString &z : zaznamy)
    kandidati << SouboryVeSlozce(z, p.SlozkaProArchivaci.trimmed(), p.ArchivovatZdrojoveSoubory);
  return kandidati;
}

QStringList ZaznamySouboru(const QList<TSouborDavky> &soubory) {
  QStringList z;
  for (const TSouborDavky &s : soubory)
    z << s.impSoubor + QLatin1Char(';') + s.bakSoubor + QLatin1Char(';') + s.impTypSouboru;
  return z;
}

} // namespace hx::lab
