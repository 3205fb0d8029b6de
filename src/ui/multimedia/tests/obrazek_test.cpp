// Pictures of the multimedia documentation: JPEG through libjpeg-turbo, the edits and writing by extension.
#include "ui/multimedia/obrazek.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImageReader>

#include <gtest/gtest.h>

namespace {

using namespace hx::ui;

/// Two pixels side by side on one row: red left, blue right.
QImage dvojice() {
  QImage o(2, 1, QImage::Format_ARGB32);
  o.setPixel(0, 0, qRgb(255, 0, 0));
  o.setPixel(1, 0, qRgb(0, 0, 255));
  return o;
}

// Fills the left half with red above green and the right half with blue. At 64 x 48 the red part
// is x < 32 and y < 24, so the edges fall inside the picture and a wrong size or swapped colours
// show up in the comparison.
QImage ctverce(int sirka, int vyska) {
  QImage o(sirka, vyska, QImage::Format_RGB32);
  for (int y = 0; y < vyska; ++y)
    for (int x = 0; x < sirka; ++x)
      o.setPixel(x, y, x < sirka / 2 ? (y < vyska / 2 ? qRgb(200, 30, 40) : qRgb(20, 180, 60)) : qRgb(30, 40, 210));
  return o;
}

// Gives the largest difference of a single colour channel over the pixels of `a`, leaving alpha
// out. The loops take their bounds from `a`, so the caller first asserts that `b` has the same
// size.
int nejvetsiOdchylka(const QImage &a, const QImage &b) {
  int odchylka = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      odchylka = std::max({odchylka, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
    }
  return odchylka;
}

TEST(Jpeg, QualityHundredKeepsSizeAndColours) {
  const QImage puvodni = ctverce(64, 48);
  const QByteArray jpeg = zakodujJpeg(puvodni, 100);
  // FF D8 is the marker that begins a JPEG stream.
  ASSERT_TRUE(jpeg.startsWith("\xFF\xD8"));
  const QImage zpet = dekodujJpeg(jpeg);
  ASSERT_EQ(zpet.size(), puvodni.size());
  // JPEG loses a little even at quality 100, so the colours are compared with a tolerance of 12
  // out of 255 instead of for equality.
  EXPECT_LE(nejvetsiOdchylka(puvodni, zpet), 12);
  EXPECT_FALSE(zpet.hasAlphaChannel());
  // Other readers take the file as an ordinary JPEG.
  QImage cizi;
  ASSERT_TRUE(cizi.loadFromData(jpeg, "JPEG"));
  EXPECT_EQ(cizi.size(), puvodni.size());
  // The larger output at 100 than at 20 shows that the quality argument reaches the encoder.
  EXPECT_GT(zakodujJpeg(puvodni, 100).size(), zakodujJpeg(puvodni, 20).size());
}

TEST(Jpeg, GreyAndTransparentPicturesAreWrittenToo) {
  // One byte per pixel instead of four: the encoder has to cope with a row layout other than
  // 32-bit colour.
  QImage sede = ctverce(16, 16).convertToFormat(QImage::Format_Grayscale8);
  EXPECT_EQ(dekodujJpeg(zakodujJpeg(sede)).size(), QSize(16, 16));
  QImage pruhledny(8, 8, QImage::Format_ARGB32);
  pruhledny.fill(Qt::transparent);
  const QImage bila = dekodujJpeg(zakodujJpeg(pruhledny));
  EXPECT_GE(qRed(bila.pixel(4, 4)), 250) << "transparent parts are white, as the view shows them";
}

TEST(Jpeg, DamagedOrEmptyDataIsRefusedWithAReason) {
  EXPECT_THROW(dekodujJpeg(QByteArray()), EChybaObrazku);
  try {
    // The call has to throw; FAIL() is reached when it returns normally.
    dekodujJpeg(QByteArray("this is no picture at all"));
    FAIL() << "garbage decoded";
  } catch (const EChybaObrazku &e) {
    EXPECT_TRUE(e.zprava().startsWith(QStringLiteral("Obrázek JPEG nelze přečíst"))) << e.zprava().toStdString();
  }
  EXPECT_THROW(zakodujJpeg(QImage()), EChybaObrazku);
}

TEST(UpravyObrazku, RotationsFlipsGreyAndNegative) {
  const QImage o = dvojice();
  // The 2 x 1 pair becomes 1 x 2, so the size alone tells a quarter turn from a flip.
  const QImage vpravo = otocObrazek(o, 90);
  ASSERT_EQ(vpravo.size(), QSize(1, 2));
  EXPECT_EQ(vpravo.pixel(0, 0), qRgb(255, 0, 0)) << "turned clockwise, the left pixel goes up";
  EXPECT_EQ(vpravo.pixel(0, 1), qRgb(0, 0, 255));
  const QImage vlevo = otocObrazek(o, 270);
  EXPECT_EQ(vlevo.pixel(0, 0), qRgb(0, 0, 255));
  // 90 and 270 degrees add up to a full turn, which brings red back to the left.
  EXPECT_EQ(otocObrazek(vpravo, 270).pixel(0, 0), qRgb(255, 0, 0));

  const QImage svisla = preklopOkoloSvisleOsy(o);
  EXPECT_EQ(svisla.pixel(0, 0), qRgb(0, 0, 255));
  // `vpravo` holds red above blue, so the flip over the horizontal axis puts blue on top.
  const QImage vodorovna = preklopOkoloVodorovneOsy(vpravo);
  EXPECT_EQ(vodorovna.pixel(0, 0), qRgb(0, 0, 255));
  EXPECT_EQ(preklopOkoloVodorovneOsy(o).pixel(0, 0), qRgb(255, 0, 0)) << "a single row has no top and bottom to swap";

  QImage barvy(1, 1, QImage::Format_ARGB32);
  barvy.setPixel(0, 0, qRgba(10, 20, 30, 255));
  // Each colour channel is subtracted from 255 (10 gives 245, 20 gives 235, 30 gives 225), while
  // alpha keeps its 255.
  EXPECT_EQ(negativ(barvy).pixel(0, 0), qRgba(245, 235, 225, 255)) << "the picture does not turn transparent";
  // Full red gives 60 and full blue 20. Qt's qGray would give 87 and 39, so these values pin the
  // module's own weights.
  const QRgb seda = odstinySedi(o).pixel(0, 0);
  EXPECT_EQ(seda, qRgba(60, 60, 60, 255));
  EXPECT_EQ(odstinySedi(o).pixel(1, 0), qRgba(20, 20, 20, 255));
}

TEST(ExportObrazku, FormatFollowsTheExtensionAndOthersAreRefused) {
  const struct {
    const char *soubor;
    FormatExportu format;
  } pripady[] = {{"a.JPG", FormatExportu::Jpeg},  {"b.jpeg", FormatExportu::Jpeg}, {"c.Bmp", FormatExportu::Bmp},
                 {"d.png", FormatExportu::Png},   {"e.gif", FormatExportu::Nepodporovany},
                 {"f", FormatExportu::Nepodporovany}, {"g.jpg.txt", FormatExportu::Nepodporovany}};
  // The cases cover mixed case, a name without an extension and a double one: in "g.jpg.txt" the
  // last extension decides, so it is refused.
  for (const auto &p : pripady)
    EXPECT_EQ(formatExportuPodleJmena(QString::fromLatin1(p.soubor)), p.format) << p.soubor;

  QTemporaryDir slozka;
  const QImage o = ctverce(20, 10);
  for (const char *nazev : {"x.jpg", "x.bmp", "x.png"}) {
    const QString cesta = slozka.filePath(QString::fromLatin1(nazev));
    QString chyba;
    ASSERT_TRUE(ulozObrazekDoSouboru(o, cesta, formatExportuPodleJmena(cesta), &chyba)) << chyba.toStdString();
    QImageReader cteni(cesta);
    // QImageReader calls the format "jpeg", so the suffix "jpg" is translated before comparing;
    // the other two suffixes equal their format names.
    EXPECT_EQ(cteni.format(), QFileInfo(cesta).suffix().toLatin1() == "jpg" ? QByteArray("jpeg") : QFileInfo(cesta).suffix().toLatin1());
    EXPECT_EQ(cteni.read().size(), o.size());
  }
  const QString gif = slozka.filePath(QStringLiteral("x.gif"));
  QString chyba;
  EXPECT_FALSE(ulozObrazekDoSouboru(o, gif, FormatExportu::Nepodporovany, &chyba));
  EXPECT_FALSE(chyba.isEmpty());
  // A refused export must leave no empty file behind.
  EXPECT_FALSE(QFile::exists(gif));
}

} // namespace
