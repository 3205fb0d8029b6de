// Tests of the stored-password scrambling and its key setting.
#include "core/common/HX_U_FCE_Sifra.h"

#include "platform/registry.h"
#include "core/common/HX_U_FCE_Text.h"

#include "tisk.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QByteArray Klic = QByteArrayLiteral("klíč instalace");

TEST(Sifra, TamAZpet) {
  QByteArray vse;
  for (int b = 0; b < 256; ++b)
    vse.append(char(b));
  for (const QByteArray &t : {QByteArray(), QByteArray("a"), QByteArray("ab"), QByteArray("heslo123"), vse,
                              vse + vse.left(17)}) {
    SCOPED_TRACE(t.size());
    const QByteArray z = ZakodujText(t, Klic);
    EXPECT_EQ(z.size(), t.size());
    EXPECT_EQ(DekodujText(z, Klic), t);
    EXPECT_EQ(ZakodujText(t, Klic), z); // no random element
    if (t.size() > 1) {
      EXPECT_NE(z, t);
      EXPECT_NE(ZakodujText(t, QByteArrayLiteral("jiný klíč")), z);
    }
  }
}

TEST(Sifra, ZnamyTextNeprozradiJiny) {
  // Passwords that share a prefix do not share the scrambled prefix, nor the last bytes.
  const QByteArray a = ZakodujText(QByteArrayLiteral("tajneheslo1"), Klic);
  const QByteArray b = ZakodujText(QByteArrayLiteral("tajneheslo2"), Klic);
  EXPECT_NE(a.left(5), b.left(5));
  EXPECT_NE(a.right(5), b.right(5));
}

TEST(Sifra, HexaBinarniUlozeni) {
  const QByteArray z = ZakodujText(QByteArrayLiteral("Heslo-ěščř"), Klic);
  EXPECT_EQ(DekodujText(PrevedHexNaRetezec(PrevedRetezecNaHex(z)), Klic), QByteArrayLiteral("Heslo-ěščř"));
}

TEST(Sifra, KlicZRegistru) {
  QTemporaryDir adresar;
  hx::platform::Registry registr(adresar.filePath(QStringLiteral("registry.ini")));
  EXPECT_EQ(KlicZakodovani(registr), VychoziKlicZakodovani());
  const QString zaklad = QStringLiteral("SOFTWARE\\Tarvin\\HX");
  ASSERT_TRUE(registr.writeBinary(zaklad, QString::fromLatin1(NazevHodnotyKlice), QByteArray("\x01\x02klic", 6)));
  EXPECT_EQ(KlicZakodovani(registr), QByteArray("\x01\x02klic", 6));
  ASSERT_TRUE(registr.writeString(zaklad, QString::fromLatin1(NazevHodnotyKlice), QStringLiteral("textový")));
  EXPECT_EQ(KlicZakodovani(registr), QStringLiteral("textový").toUtf8());
  const QByteArray z = ZakodujText(QByteArrayLiteral("x"), KlicZakodovani(registr));
  EXPECT_EQ(DekodujText(z, QStringLiteral("textový").toUtf8()), QByteArrayLiteral("x"));
}

TEST(Sifra, VychoziKlicProgramu) {
  // The test main points the registry at an empty private file: the built-in key applies.
  EXPECT_EQ(DekodujText(ZakodujText(QByteArrayLiteral("sa"))), QByteArrayLiteral("sa"));
  EXPECT_EQ(ZakodujText(QByteArrayLiteral("sa")), ZakodujText(QByteArrayLiteral("sa"), VychoziKlicZakodovani()));
}

} // namespace
