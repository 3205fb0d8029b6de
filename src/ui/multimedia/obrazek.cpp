// Pictures of the multimedia documentation: JPEG through libjpeg-turbo, the edits of the picture window,
// and writing a picture to a file by its extension.
#include "ui/multimedia/obrazek.h"

#include "platform/system.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtGui/QPainter>
#include <QtGui/QTransform>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace hx::ui {

namespace {

// libjpeg ends the process on an error unless the handler jumps back; the jump lands in the caller's
// setjmp, which then cleans up and throws.
struct ChybaJpeg {
  jpeg_error_mgr pub;
  std::jmp_buf navrat;
  char zprava[JMSG_LENGTH_MAX];
};

void koncemChyby(j_common_ptr cinfo) {
  auto *chyba = reinterpret_cast<ChybaJpeg *>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, chyba->zprava);
  std::longjmp(chyba->navrat, 1);
}

void bezVypisu(j_common_ptr) {}

QString textChyby(const ChybaJpeg &chyba) { return QString::fromLocal8Bit(chyba.zprava); }

// Compressing and decompressing run in plain functions whose locals are trivially destructible, so that
// the jump out of libjpeg skips no destructor.
bool zakoduj(const QImage &rgb, int kvalita, unsigned char **vystup, unsigned long *velikost, ChybaJpeg &chyba) {
  jpeg_compress_struct cinfo;
  cinfo.err = jpeg_std_error(&chyba.pub);
  chyba.pub.error_exit = koncemChyby;
  chyba.pub.output_message = bezVypisu;
  if (setjmp(chyba.navrat)) {
    jpeg_destroy_compress(&cinfo);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, vystup, velikost);
  cinfo.image_width = JDIMENSION(rgb.width());
  cinfo.image_height = JDIMENSION(rgb.height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, kvalita, TRUE);
  // Full colour resolution: halved chroma would blur the colour edges of a clinical picture.
  for (int i = 0; i < cinfo.num_components; ++i)
    cinfo.comp_info[i].h_samp_factor = cinfo.comp_info[i].v_samp_factor = 1;
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW radek = const_cast<JSAMPROW>(rgb.constScanLine(int(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &radek, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

bool dekoduj(const QByteArray &jpeg, QImage &obrazek, ChybaJpeg &chyba) {
  jpeg_decompress_struct cinfo;
  cinfo.err = jpeg_std_error(&chyba.pub);
  chyba.pub.error_exit = koncemChyby;
  chyba.pub.output_message = bezVypisu;
  if (setjmp(chyba.navrat)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(jpeg.constData()), static_cast<unsigned long>(jpeg.size()));
  jpeg_read_header(&cinfo, TRUE);
  // CMYK files (Adobe writes them inverted) are turned to RGB here: libjpeg does not convert them.
  const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
  cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRX;
  jpeg_start_decompress(&cinfo);
  obrazek = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB32);
  if (obrazek.isNull()) {
    std::snprintf(chyba.zprava, sizeof chyba.zprava, "image of %ux%u pixels does not fit into memory",
                  cinfo.output_width, cinfo.output_height);
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  // From libjpeg's own pool, so that a jump out of the loop leaks nothing.
  unsigned char *cmykRadek =
      cmyk ? static_cast<unsigned char *>((*cinfo.mem->alloc_small)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                                     size_t(cinfo.output_width) * 4))
           : nullptr;
  while (cinfo.output_scanline < cinfo.output_height) {
    uchar *cil = obrazek.scanLine(int(cinfo.output_scanline));
    JSAMPROW radek = cmyk ? cmykRadek : cil;
    jpeg_read_scanlines(&cinfo, &radek, 1);
    if (!cmyk)
      continue;
    auto *pixely = reinterpret_cast<QRgb *>(cil);
    for (JDIMENSION x = 0; x < cinfo.output_width; ++x) {
      const unsigned char *p = cmykRadek + x * 4;
      const int k = p[3];
      pixely[x] = qRgb(p[0] * k / 255, p[1] * k / 255, p[2] * k / 255);
    }
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

} // namespace

QByteArray zakodujJpeg(const QImage &obrazek, int kvalita) {
  if (obrazek.isNull() || obrazek.width() == 0 || obrazek.height() == 0)
    throw EChybaObrazku(QStringLiteral("Prázdný obrázek nelze uložit jako JPEG."));
  // Transparent parts are shown on white, as the picture view shows them.
  QImage rgb;
  if (obrazek.hasAlphaChannel()) {
    QImage podklad(obrazek.size(), QImage::Format_RGB32);
    podklad.fill(Qt::white);
    QPainter malir(&podklad);
    malir.drawImage(0, 0, obrazek);
    malir.end();
    rgb = podklad.convertToFormat(QImage::Format_RGB888);
  } else {
    rgb = obrazek.convertToFormat(QImage::Format_RGB888);
  }
  ChybaJpeg chyba{};
  unsigned char *vystup = nullptr;
  unsigned long velikost = 0;
  const bool ok = zakoduj(rgb, std::clamp(kvalita, 1, 100), &vystup, &velikost, chyba);
  QByteArray data;
  if (ok)
    data = QByteArray(reinterpret_cast<const char *>(vystup), qsizetype(velikost));
  std::free(vystup);
  if (!ok)
    throw EChybaObrazku(QStringLiteral("Obrázek nelze převést do formátu JPEG: %1").arg(textChyby(chyba)));
  return data;
}

QImage dekodujJpeg(const QByteArray &jpeg) {
  if (jpeg.isEmpty())
    throw EChybaObrazku(QStringLiteral("Uložený obrázek je prázdný."));
  ChybaJpeg chyba{};
  QImage obrazek;
  if (!dekoduj(jpeg, obrazek, chyba))
    throw EChybaObrazku(QStringLiteral("Obrázek JPEG nelze přečíst: %1").arg(textChyby(chyba)));
  return obrazek;
}

QImage otocObrazek(const QImage &obrazek, int stupnuPoSmeru) {
  return obrazek.transformed(QTransform().rotate(stupnuPoSmeru));
}

QImage preklopOkoloVodorovneOsy(const QImage &obrazek) { return obrazek.mirrored(false, true); }

QImage preklopOkoloSvisleOsy(const QImage &obrazek) { return obrazek.mirrored(true, false); }

QImage odstinySedi(const QImage &obrazek) {
  QImage vysledek = obrazek.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < vysledek.height(); ++y) {
    auto *p = reinterpret_cast<QRgb *>(vysledek.scanLine(y));
    for (int x = 0; x < vysledek.width(); ++x) {
      // The intensity weights of the picture view (out of 256).
      const int i = (qRed(p[x]) * 61 + qGreen(p[x]) * 174 + qBlue(p[x]) * 21) >> 8;
      p[x] = qRgb(i, i, i);
    }
  }
  return vysledek;
}

QImage negativ(const QImage &obrazek) {
  QImage vysledek = obrazek.convertToFormat(QImage::Format_ARGB32);
  vysledek.invertPixels(QImage::InvertRgb);
  return vysledek;
}

FormatExportu formatExportuPodleJmena(const QString &soubor) {
  const QString pripona = QFileInfo(soubor).suffix().toLower();
  if (pripona == QLatin1String("jpg") || pripona == QLatin1String("jpeg"))
    return FormatExportu::Jpeg;
  if (pripona == QLatin1String("bmp"))
    return FormatExportu::Bmp;
  if (pripona == QLatin1String("png"))
    return FormatExportu::Png;
  return FormatExportu::Nepodporovany;
}

bool ulozObrazekDoSouboru(const QImage &obrazek, const QString &soubor, FormatExportu format, QString *chyba) {
  auto selhani = [chyba](const QString &duvod) {
    if (chyba)
      *chyba = duvod;
    return false;
  };
  QByteArray data;
  try {
    switch (format) {
    case FormatExportu::Jpeg: data = zakodujJpeg(obrazek, 100); break;
    case FormatExportu::Bmp:
    case FormatExportu::Png: break;
    case FormatExportu::Nepodporovany:
      return selhani(QStringLiteral("Obrázek lze uložit jen jako JPEG (.jpg, .jpeg), bitmapu (.bmp) nebo PNG (.png)."));
    }
  } catch (const EChybaObrazku &e) {
    return selhani(e.zprava());
  }
  // The whole file or none: a failed write leaves an existing file as it was.
  QSaveFile f(soubor);
  if (!f.open(QIODevice::WriteOnly))
    return selhani(f.errorString());
  bool zapsano = false;
  if (format == FormatExportu::Jpeg)
    zapsano = f.write(data) == data.size();
  else
    zapsano = obrazek.convertToFormat(format == FormatExportu::Bmp ? QImage::Format_RGB32 : QImage::Format_ARGB32)
                  .save(&f, format == FormatExportu::Bmp ? "BMP" : "PNG");
  if (!zapsano) {
    f.cancelWriting();
    return selhani(f.errorString());
  }
  if (!hx::platform::potvrdSoubor(f))
    return selhani(f.errorString());
  return true;
}

} // namespace hx::ui
