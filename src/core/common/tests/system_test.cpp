// Tests of keyboard texts, file deletion, drive probes and secure-protocol sets.
#include "core/common/HX_U_FCE_System.h"

#include "tisk.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Klavesy, SestavTextKlavesy) {
  struct Pripad {
    int klavesa;
    Qt::KeyboardModifiers shift;
    const char *text;
  } const pripady[] = {
      {Qt::Key_F1, Qt::NoModifier, "F1"},
      {Qt::Key_F12, Qt::ControlModifier, "Ctrl+F12"},
      {Qt::Key_F11, Qt::ShiftModifier, "Shift+F11"},
      {Qt::Key_K, Qt::AltModifier, "Alt+K"},
      {Qt::Key_K, Qt::ControlModifier, "Ctrl+K"},
      {Qt::Key_1, Qt::ShiftModifier | Qt::ControlModifier, "Shift+Ctrl+1"},
      {Qt::Key_K, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, "Shift+Ctrl+Alt+K"},
      {Qt::Key_K, Qt::ShiftModifier, ""},
      {Qt::Key_K, Qt::NoModifier, ""},
      {Qt::Key_Escape, Qt::ControlModifier, ""},
      {Qt::Key_Space, Qt::ControlModifier, ""},
      {Qt::Key_Aacute, Qt::ControlModifier, "Ctrl+Á"},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.text);
    EXPECT_EQ(SestavTextKlavesy(p.klavesa, p.shift), QString::fromUtf8(p.text));
  }
  EXPECT_TRUE(JeVyhrazenaKlavesa(QStringLiteral("Ctrl+C")));
  EXPECT_FALSE(JeVyhrazenaKlavesa(QStringLiteral("Ctrl+K")));
  EXPECT_TRUE(JeZnakVyhledavani(QChar(u'ř')));
  EXPECT_TRUE(JeZnakVyhledavani(QLatin1Char('\\')));
  EXPECT_FALSE(JeZnakVyhledavani(QLatin1Char(' ')));
  EXPECT_FALSE(JeZnakVyhledavani(QChar(u'ĺ')));
  EXPECT_EQ(OdstranAmpersandy(QStringLiteral("&Uložit && zavřít")), QStringLiteral("Uložit  zavřít"));
}

TEST(Soubory, SmazSoubor) {
  QTemporaryDir adresar;
  const QString cesta = adresar.filePath(QStringLiteral("jen-ke-cteni.txt"));
  {
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }
  QFile::setPermissions(cesta, QFileDevice::ReadOwner);
  EXPECT_TRUE(hx::infra::smazSoubor(cesta));
  EXPECT_FALSE(QFile::exists(cesta));
  EXPECT_TRUE(hx::infra::smazSoubor(cesta)); // a missing file counts as deleted
  QString chyba;
  ASSERT_TRUE(QDir(adresar.path()).mkdir(QStringLiteral("slozka")));
  EXPECT_FALSE(hx::infra::smazSoubor(adresar.filePath(QStringLiteral("slozka")), &chyba));
  EXPECT_FALSE(chyba.isEmpty());
}

TEST(Disky, TypMedia) {
  EXPECT_EQ(hx::infra::typMedia(true, true, 1457664), 2);  // a 1.44 MB diskette
  EXPECT_EQ(hx::infra::typMedia(true, true, -1), 2);       // no diskette in the drive
  EXPECT_EQ(hx::infra::typMedia(true, true, 16000000000), 1);
  EXPECT_EQ(hx::infra::typMedia(false, true, 1457664), 1); // a folder on the diskette
  EXPECT_EQ(hx::infra::typMedia(true, false, 1457664), 1);
  QTemporaryDir adresar;
  qint32 typ = 0;
  EXPECT_TRUE(ZjistiTypMedia(adresar.path(), typ));
  EXPECT_EQ(typ, 1);
  EXPECT_TRUE(JeDiskPripraven(adresar.path()));
  EXPECT_FALSE(JeDiskPripraven(QString()));
}

TEST(Protokoly, PrevedProtokolyTLS) {
  EXPECT_EQ(PrevedProtokolyTLS(ProtokolTLS12 | ProtokolTLS13), ProtokolTLS12 | ProtokolTLS13);
  EXPECT_EQ(PrevedProtokolyTLS(TProtokolySOAP::fromInt(0x3F)).toInt(), 0x3F);
  EXPECT_EQ(PrevedProtokolyTLS({}).toInt(), 0);
  EXPECT_EQ(PrevedProtokolyTLS(ProtokolSSL2).toInt(), ProtokolSSL2);
}

TEST(Pocitac, Nazev) { EXPECT_FALSE(ZjistiNazevPocitace().isEmpty()); }

} // namespace
