// The export of received packets: one file per packet, byte for byte, names kept inside the folder.
#include "comm/lab/HX_U_FCE_DASTA.h"
#include "comm/lab/export_paketu.h"
#include "comm/lab/import_dasta.h"
#include "import_fixture.h"

#include <QtCore/QFileInfo>

using namespace labtest;

namespace {
class ExportPaketu : public LabSuite {};
} // namespace

// Received packets are exported in four situations: two headers or more sharing one packet, a
// header with none, a year without data and a missing folder. The imported bytes are kept in
// obsah, so the written file can be compared with what came in.
TEST_F(ExportPaketu, OnePerPacketEqualToTheImportedBytes) {
  pacient("7501011234", "Nováková");
  pacient("8001010009", "Dvořák");
  // One file, two patients and two sampling times: three headers, one packet.
  const QByteArray obsah = dasta("EXP1", "03.01.01",
                                 {ip("7501011234", QString::fromUtf8("Nováková"),
                                     "<v>" + vr("00001", {}, "2024-03-05T08:15:00", num(1)) +
                                         vr("00002", {}, "2024-03-06T08:15:00", num(2)) + "</v>"),
                                  ip("8001010009", QString::fromUtf8("Dvořák"),
                                     "<v>" + vr("00001", {}, "2024-03-05T08:15:00", num(3)) + "</v>")});
  const hx::lab::TSouborImportu s = zapis(obsah, QStringLiteral("Příjem.xml"));
  TDastaXml xml;
  QString chyba;
  ASSERT_TRUE(xml.Nacti(obsah, chyba));
  hx::lab::ImportDastaSouboru(kontext(), s, xml);
  // Nováková has two sampling times and Dvořák one, which makes 2 + 1 headers, while the file
  // itself is stored once.
  ASSERT_EQ(pocet("select count(*) from LabHlav"), 3);
  // A header without a packet, and a packet stored under a path.
  hx::data::spust(db(), "insert into LabHlav (id, pacId, datPrijmu) values (?, 1, localtimestamp)",
                  {QUuid::createUuid().toString(QUuid::WithoutBraces)});
  const QString id2 = QUuid::createUuid().toString(QUuid::WithoutBraces);
  hx::data::spust(db(), "insert into ElKomIn (id, jmSoubor, obsah, idSoubor) values (?, '../../etc/x.xml', 'abc', 'X')", {id2});
  hx::data::spust(db(), "insert into LabHlav (id, pacId, datPrijmu, souborId) values (?, 1, localtimestamp, ?)",
                  {QUuid::createUuid().toString(QUuid::WithoutBraces), id2});

  QTemporaryDir cil;
  QList<std::pair<int, int>> kroky;
  const hx::lab::TVysledekExportu v = hx::lab::ExportujPakety(
      db(), {QDate::currentDate().year(), cil.path()}, [&](qint32 a, qint32 b) { kroky << std::pair{a, b}; });
  // Three imported headers share one packet and the inserted header points to the second, hence
  // two packets for four headers that have one.
  EXPECT_EQ(v.paketu, 2);
  EXPECT_EQ(v.hlavicekBezPaketu, 1);
  // The callback gets the packets done and the total, so it counts packets and not headers.
  EXPECT_EQ(kroky, (QList<std::pair<int, int>>{{1, 2}, {2, 2}}));
  QFile f(cil.filePath(QString::fromUtf8("Příjem.xml")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), obsah);
  // The stored name '../../etc/x.xml' loses its folders and lands as x.xml directly in the target.
  EXPECT_TRUE(QFileInfo::exists(cil.filePath("x.xml")));
  EXPECT_EQ(QDir(cil.path()).entryList(QDir::Files).size(), 2);

  EXPECT_EQ(hx::lab::ExportujPakety(db(), {1999, cil.path()}).paketu, 0);
  // The target folder is not created when it is missing; the export throws.
  EXPECT_THROW(hx::lab::ExportujPakety(db(), {QDate::currentDate().year(), cil.filePath("neni/ani")}), std::runtime_error);
}
