// The error file of a run: each line once, long lines too, in Windows-1250; birth numbers met once.
#include "takeover/chyby_prevodu.h"

#include "takeover/soubory_dos.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

namespace hx::prevzeti {
namespace {

TEST(ChybyPrevodu, KazdyRadekJednouIDlouhy) {
  QTemporaryDir adresar;
  const QString cesta = adresar.filePath(QStringLiteral("chyby.txt"));
  {
    // The inner block closes the old file before ChybyPrevodu opens the same path. Its text must
    // be gone from the result below.
    QFile stary(cesta);
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("stary obsah\r\n");
  }
  ChybyPrevodu chyby(cesta);
  const QString rc = QStringLiteral("8001011234");
  // The registration lines are longer than 70 characters: they too are written only once.
  ASSERT_GT(ChybaKonceRegistrace(rc).size(), 70);
  // Zapis returns true when it wrote the line and false when the same text was written before. The
  // two birth numbers differ in their last digit alone, so the whole text has to be compared.
  EXPECT_TRUE(chyby.Zapis(ChybaKonceRegistrace(rc)));
  EXPECT_FALSE(chyby.Zapis(ChybaKonceRegistrace(rc)));
  EXPECT_TRUE(chyby.Zapis(ChybaKonceRegistrace(QStringLiteral("8001011235"))));
  EXPECT_TRUE(chyby.Zapis(ChybaBezJmena(rc)));
  EXPECT_FALSE(chyby.Zapis(ChybaBezJmena(rc)));
  // Closing first makes sure that the lines are on the disk before they are read back.
  chyby.Zavri();
  QFile f(cesta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("*Registrace pacient\xf9* Rodn\xe9 \xe8\xedslo: 8001011234- chybn\xe9 datum konce registrace\r\n"
                                    "*Registrace pacient\xf9* Rodn\xe9 \xe8\xedslo: 8001011235- chybn\xe9 datum konce registrace\r\n"
                                    "*Kartoteka* Rodn\xe9 \xe8\xedslo: 8001011234- chyb\xed jm\xe9no\r\n"));
  EXPECT_THROW(ChybyPrevodu(QStringLiteral("/nonexistent/chyby.txt")), ChybaSouboruDos);
}

TEST(ChybyPrevodu, RodnaCislaBezPevneKapacity) {
  RodnaCislaPrevodu videna;
  // Each number is new, so each call both answers false and remembers it; the last one is
  // 0000039999.
  for (int i = 0; i < 40000; ++i)
    ASSERT_FALSE(videna.JeZpracovano(QString::number(i).rightJustified(10, QLatin1Char('0'))));
  EXPECT_TRUE(videna.JeZpracovano(QStringLiteral("0000039999"))) << "past the old limit of 30000";
  // Ten blanks are remembered like any other number.
  EXPECT_FALSE(videna.JeZpracovano(QStringLiteral("          ")));
  EXPECT_TRUE(videna.JeZpracovano(QStringLiteral("          "))) << "only the first blank birth number is taken";
}

} // namespace
} // namespace hx::prevzeti
