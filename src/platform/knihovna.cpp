// Opening a shared library on first use and resolving its symbols all at once.
#include "platform/knihovna.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QLibrary>

#include <vector>

namespace hx::platform {

// Works in two passes so that a failure leaves the caller's pointers untouched: addresses are
// first collected, then copied. If the third of nine symbols is missing, the two already found are
// dropped and no slot changes.
bool otevriKnihovnu(const QString &nazev, int verze, std::initializer_list<Symbol> symboly, QString *chyba) {
  QLibrary knihovna(nazev, verze);
  if (!knihovna.load()) {
    if (chyba)
      *chyba = knihovna.errorString();
    return false;
  }
  std::vector<void *> adresy;
  for (const Symbol &s : symboly) {
    void *a = reinterpret_cast<void *>(knihovna.resolve(s.nazev));
    if (!a) {
      if (chyba)
        *chyba = QStringLiteral("V knihovně %1 chybí funkce %2.").arg(knihovna.fileName(), QLatin1String(s.nazev));
      // No slot has been written yet, so no pointer into the library is left behind.
      knihovna.unload();
      return false;
    }
    adresy.push_back(a);
  }
  auto a = adresy.begin();
  for (const Symbol &s : symboly)
    *s.cil = *a++;
  // QLibrary's destructor does not unload, so the addresses outlive the local object.
  return true;
}

void *funkceModulu(const QString &nazev, const char *funkce, QString *chyba) {
  QStringList slozky{QCoreApplication::applicationDirPath()};
#ifdef HX_MODULE_DIR
  slozky << QStringLiteral(HX_MODULE_DIR);
#endif
  for (const QString &slozka : std::as_const(slozky)) {
    QLibrary knihovna(QDir(slozka).filePath(nazev));
    // resolve() loads the library itself when needed, so one null covers both a missing file and a
    // missing function.
    if (void *f = reinterpret_cast<void *>(knihovna.resolve(funkce)))
      return f;
    // A later folder overwrites the reason, so the last place tried is the one reported.
    if (chyba)
      *chyba = knihovna.errorString();
  }
  return nullptr;
}

} // namespace hx::platform
