// A tool of the build: writes the main window's pictures as the program would hold them after reading them, so
// that the program takes their pixels without decoding a file at its start.
// pixely_ikon <picture.png> <output> [<picture.png> <output> ...]
// Output: the width, the height and the format of the pixels (three 32-bit numbers, little-endian), then the rows.
#include <QtCore/QFile>
#include <QtCore/QtEndian>
#include <QtGui/QImage>
#include <QtGui/QImageReader>

#include <cstdio>

int main(int argc, char **argv) {
  if (argc < 3 || argc % 2 == 0) {
    std::fputs("usage: pixely_ikon <picture.png> <output> ...\n", stderr);
    return 2;
  }
  for (int i = 1; i + 1 < argc; i += 2) {
    QImageReader cteni(QString::fromLocal8Bit(argv[i]), "png");
    QImage obraz = cteni.read();
    if (obraz.isNull()) {
      std::fprintf(stderr, "pixely_ikon: %s: %s\n", argv[i], qPrintable(cteni.errorString()));
      return 1;
    }
    // The format a picture takes when it becomes a pixmap of the raster painter.
    obraz = obraz.convertToFormat(obraz.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    QFile vystup(QString::fromLocal8Bit(argv[i + 1]));
    if (!vystup.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      std::fprintf(stderr, "pixely_ikon: %s: %s\n", argv[i + 1], qPrintable(vystup.errorString()));
      return 1;
    }
    const quint32 hlavicka[3] = {qToLittleEndian(quint32(obraz.width())), qToLittleEndian(quint32(obraz.height())),
                                 qToLittleEndian(quint32(obraz.format()))};
    bool ok = vystup.write(reinterpret_cast<const char *>(hlavicka), sizeof hlavicka) == qint64(sizeof hlavicka);
    for (int y = 0; ok && y < obraz.height(); ++y) {
      const qint64 delka = qint64(obraz.width()) * 4;
      ok = vystup.write(reinterpret_cast<const char *>(obraz.constScanLine(y)), delka) == delka;
    }
    if (!ok || !vystup.flush()) {
      std::fprintf(stderr, "pixely_ikon: %s: %s\n", argv[i + 1], qPrintable(vystup.errorString()));
      return 1;
    }
  }
  return 0;
}
