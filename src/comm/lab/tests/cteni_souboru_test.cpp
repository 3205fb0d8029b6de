// A batch's source file read and parsed without the window: a DASTA file, a text report, and files that fail.
#include "comm/lab/cteni_souboru.h"
#include "import_fixture.h"

#include <QtCore/QDir>

using namespace labtest;

// Checks how an import source is read and parsed by type, and how the result tells its failures
// apart. The first test hands bytes straight to RozeberSouborImportu; the second goes through
// NactiSouborImportu with a real path in a temporary folder, then builds the user's message from
// the error it got.
TEST(SourceFileRead, DastaAndTextTakenWhole) {
  const QByteArray xml = dasta(QStringLiteral("LAB1"), QStringLiteral("03.01.01"),
                               {ip(QStringLiteral("7501011234"), QStringLiteral("Nováková"), QString())});
  const hx::lab::TNactenySoubor d = hx::lab::RozeberSouborImportu(QStringLiteral("1"), xml);
  EXPECT_TRUE(d.ok);
  EXPECT_TRUE(d.chyba.isEmpty());
  EXPECT_EQ(d.obsah, xml);
  ASSERT_TRUE(d.xml);
  EXPECT_NE(d.xml->Koren(), nullptr);

  // A text report is not parsed: any bytes are taken as they are.
  const hx::lab::TNactenySoubor t = hx::lab::RozeberSouborImportu(QStringLiteral("2"), QByteArray("<nedokonceny"));
  // The unclosed tag is not well-formed XML, so success here shows that type "2" bypasses the
  // parser.
  EXPECT_TRUE(t.ok);
  EXPECT_EQ(t.obsah, QByteArray("<nedokonceny"));
}

TEST(SourceFileRead, MalformedAndMissingFilesSayWhy) {
  QTemporaryDir slozka;
  ASSERT_TRUE(slozka.isValid());
  const QString cesta = slozka.filePath(QStringLiteral("vadny.xml"));
  QFile f(cesta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<?xml version=\"1.0\"?><dasta><is>");
  // Closing flushes the buffered bytes; otherwise the reader could find an empty file.
  f.close();

  const hx::lab::TNactenySoubor n = hx::lab::NactiSouborImportu(cesta, QStringLiteral("1"));
  EXPECT_FALSE(n.ok);
  // precteno separates the two failures: true for a file that was read but is malformed, false
  // below for one that does not exist.
  EXPECT_TRUE(n.precteno);
  EXPECT_FALSE(n.chyba.isEmpty());
  EXPECT_FALSE(n.podrobnost.isEmpty());
  const QString zprava = hx::lab::ZpravaChybySouboru(cesta, n.chyba);
  EXPECT_TRUE(zprava.startsWith(QStringLiteral("Při pokusu o import vstupního souboru došlo k chybě!\n\n"))) << zprava.toStdString();
  EXPECT_TRUE(zprava.contains(QDir::toNativeSeparators(cesta)));
  EXPECT_TRUE(zprava.endsWith(n.chyba));

  const hx::lab::TNactenySoubor chybi = hx::lab::NactiSouborImportu(slozka.filePath(QStringLiteral("neni.xml")), QStringLiteral("1"));
  EXPECT_FALSE(chybi.ok);
  EXPECT_FALSE(chybi.precteno);
  EXPECT_FALSE(chybi.chyba.isEmpty());
}
