// The version a program file carries, read from the file itself, and the shell's other build constants.
#include "app/shell/verzeprogramu.h"

#include "core/session/HX_U_DB01.h"

#include <QtCore/QFile>

namespace hx::shell {

namespace {

// The mark and the version follow each other in the program's read-only data; the reader below
// looks for the mark followed by a digit, so the mark text of the reader itself never matches.
constexpr char kZnacka[] = "@(#)HX FileVersion ";

} // namespace

// Kept whole in the file: the compiler may neither drop it nor fold the version out of it.
extern "C" __attribute__((used)) const char hx_verze_souboru[] = "@(#)HX FileVersion " HX_FILE_VERSION;

QString VerzeProgramu() {
  const char *volatile text = hx_verze_souboru;
  return QString::fromLatin1(text + sizeof(kZnacka) - 1);
}

QString ZjistiVerziSouboru(const QString &soubor) {
  QFile f(soubor);
  if (!f.open(QIODevice::ReadOnly))
    return {};
  const QByteArray znacka(kZnacka);
  // Read in blocks that overlap by the mark's length plus the longest version text.
  constexpr qint64 kBlok = 1 << 20;
  const qint64 presah = znacka.size() + 64;
  QByteArray okno;
  while (true) {
    const QByteArray dalsi = f.read(kBlok);
    if (dalsi.isEmpty())
      break;
    okno += dalsi;
    qsizetype od = 0;
    while ((od = okno.indexOf(znacka, od)) >= 0) {
      qsizetype i = od + znacka.size();
      if (i < okno.size() && okno.at(i) >= '0' && okno.at(i) <= '9') {
        qsizetype konec = i;
        while (konec < okno.size() && ((okno.at(konec) >= '0' && okno.at(konec) <= '9') || okno.at(konec) == '.'))
          ++konec;
        if (konec < okno.size())
          return QString::fromLatin1(okno.mid(i, konec - i));
        break; // the version runs past the block; read on
      }
      od = i;
    }
    if (okno.size() > presah)
      okno = okno.right(presah);
  }
  return {};
}

QString VerzeKompilatoru() {
#if defined(__clang__)
  return QStringLiteral("Clang %1.%2.%3").arg(__clang_major__).arg(__clang_minor__).arg(__clang_patchlevel__);
#elif defined(__GNUC__)
  return QStringLiteral("GCC %1.%2.%3").arg(__GNUC__).arg(__GNUC_MINOR__).arg(__GNUC_PATCHLEVEL__);
#else
  return QStringLiteral("C++ %1").arg(__cplusplus);
#endif
}

bool JeNovejsiVerze(const QString &nova, const QString &stara) {
  qint64 n = 0, s = 0;
  return VerzeNaCislo(nova, n) && VerzeNaCislo(stara, s) && n > s;
}

} // namespace hx::shell
