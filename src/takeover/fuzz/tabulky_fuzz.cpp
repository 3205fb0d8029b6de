// The fuzz harness of the table readers: any bytes are taken as a table file of the take-over and read whole
// through the reader's every kind of field. A table either opens or is refused with a message that names it, a
// field either reads or throws naming the table; nothing else may happen (a crash, a sanitizer report, a hang).
#include "takeover/fuzz/tabulky_fuzz.h"

#include "takeover/soubory_dos.h"
#include "takeover/tabulka_dbf.h"
#include "takeover/tabulka_paradox.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

void over(bool podminka, const char *co) {
  if (!podminka) {
    std::fprintf(stderr, "broken promise: %s\n", co);
    std::abort();
  }
}

// The readers open files by name: each input is written to one file of this process, over and over.
QString zapis(const uint8_t *data, size_t size, const char *pripona) {
  const QString cesta = QDir::temp().filePath(QStringLiteral("hx-fuzz-%1.%2").arg(getpid()).arg(QLatin1String(pripona)));
  QFile f(cesta);
  over(f.open(QIODevice::WriteOnly | QIODevice::Truncate), "the input can be written");
  over(f.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size), "the input is written whole");
  return cesta;
}

void jmenuje(const hx::prevzeti::ChybaSouboruDos &e, const QString &cesta) {
  over(e.zprava().contains(QFileInfo(cesta).fileName()), "the message names the table");
}

} // namespace

int hxFuzzTabulkaDbf(const uint8_t *data, size_t size) {
  using namespace hx::prevzeti;
  const QString cesta = zapis(data, size, "DBF");
  try {
    TabulkaDbf t(cesta);
    const QList<QByteArray> pole = t.nazvyPoli();
    over(t.pocet() >= 0 && qint64(t.pocet()) <= qint64(size), "no more rows than the file can hold");
    for (int r = 0; r < t.pocet(); ++r) {
      try {
        t.smazany(r);
        for (const QByteArray &p : pole) {
          t.text(r, p.constData());
          t.datum(r, p.constData());
          try {
            t.cislo(r, p.constData());
          } catch (const ChybaSouboruDos &e) {
            jmenuje(e, cesta);
          }
        }
      } catch (const ChybaSouboruDos &e) {
        jmenuje(e, cesta);
      }
    }
  } catch (const ChybaSouboruDos &e) {
    jmenuje(e, cesta);
  }
  return 0;
}

int hxFuzzTabulkaParadox(const uint8_t *data, size_t size) {
  using namespace hx::prevzeti;
  const QString cesta = zapis(data, size, "DB");
  try {
    TabulkaParadox t(cesta);
    const QList<QString> pole = t.nazvyPoli();
    over(t.pocet() >= 0 && qint64(t.pocet()) <= qint64(size), "no more rows than the file can hold");
    for (int r = 0; r < t.pocet(); ++r) {
      try {
        t.Nacti(r);
        for (const QString &p : pole) {
          const QByteArray n = p.toLatin1();
          t.text(n.constData());
          t.datum(n.constData());
          t.realne(n.constData());
          try {
            t.cislo(n.constData());
          } catch (const ChybaSouboruDos &e) {
            jmenuje(e, cesta);
          }
        }
      } catch (const ChybaSouboruDos &e) {
        jmenuje(e, cesta);
      }
    }
  } catch (const ChybaSouboruDos &e) {
    jmenuje(e, cesta);
  }
  return 0;
}
