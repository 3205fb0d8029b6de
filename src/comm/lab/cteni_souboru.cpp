// The read of one source file of a lab batch.
#include "comm/lab/cteni_souboru.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace {

// Reads one lab file into a result record, reporting failures as text in chyba. NactiSouborImportu
// opens and size-checks the file, then RozeberSouborImportu parses the bytes by type; this helper
// serves failures before reading, so ok and precteno stay false.
hx::lab::TNactenySoubor neprecteny(const QString &chyba) {
  hx::lab::TNactenySoubor n;
  n.chyba = chyba;
  return n;
}

} // namespace

namespace hx::lab {

TNactenySoubor RozeberSouborImportu(const QString &typ, const QByteArray &obsah) {
  TNactenySoubor n;
  n.precteno = true;
  n.obsah = obsah;
  n.ok = true;
  // A failed parse leaves precteno true with ok false, and keeps the bytes.
  if (typ == QLatin1String("1")) {
    n.xml = std::make_unique<TDastaXml>();
    n.ok = n.xml->Nacti(n.obsah, n.chyba, &n.podrobnost);
  }
  return n;
}

TNactenySoubor NactiSouborImportu(const QString &cesta, const QString &typ) {
  QFile f(cesta);
  if (!f.open(QIODevice::ReadOnly))
    return neprecteny(f.errorString());
  // Tested before readAll, so an oversized file is not loaded.
  if (f.size() > MaxVelikostDasta)
    return neprecteny(QStringLiteral("Soubor je větší než %1 MiB.").arg(MaxVelikostDasta / (1024 * 1024)));
  return RozeberSouborImportu(typ, f.readAll());
}

QString ZpravaChybySouboru(const QString &cesta, const QString &chyba) {
  return QStringLiteral("Při pokusu o import vstupního souboru došlo k chybě!\n\n") + QDir::toNativeSeparators(cesta) +
         QStringLiteral("\n") + chyba;
}

} // namespace hx::lab
