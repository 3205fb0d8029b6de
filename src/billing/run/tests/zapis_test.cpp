// Batch files from billed documents, byte for byte against lines composed from the layouts under two releases:
// the batch header, each document's records and their order, CP852, CR LF, the file per insurer and the stream.
#include "billing/run/vyuctovani.h"
#include "billing/run/zapis_davek.h"

#include "core/data/HX_U_DM.h"
#include "testing/pgtest.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>

#include <functional>

using namespace hx::billing;

namespace {

// Pads on the right to exactly `w` bytes; the `true` also cuts a longer value to its first `w`
// bytes, so one field can never shift those after it. The width counts bytes, which is why names
// must be passed already in CP852.
QByteArray L(const char *s, int w) { return QByteArray(s).leftJustified(w, ' ', true); }
// The same fixed width with the padding on the left, for numbers: R("1234", 7) gives three spaces
// and then 1234. A value that is too long keeps its first `w` bytes, so a width given too small
// here loses the last digits.
QByteArray R(const char *s, int w) { return QByteArray(s).rightJustified(w, ' ', true); }

class ZapisDavek : public hx::testing::DatabaseSuite {
protected:
  // The statement is decoded as UTF-8 because the literals hold Czech letters. Values in `hodnoty`
  // are bound to the question marks in order; a null QVariant stores null.
  static void sql(const char *prikaz, const QVariantList &hodnoty = {}) {
    hx::data::spust(db(), QString::fromUtf8(prikaz), hodnoty);
  }
  // `s_nactene` is static and so outlives the fixture object; it is dropped here so that no test
  // exports from rows that an earlier test's run read.
  void TearDown() override {
    s_nactene.reset();
    DatabaseSuite::TearDown();
  }
  // Tests also call this again in their own bodies to begin a further pass from fresh rows, so
  // everything it inserts has to be deleted first. The detail tables of kinds 05, 12, 14, 34 and
  // 36 are not cleared here; a test that uses them clears them itself.
  void SetUp() override {
    DatabaseSuite::SetUp();
    for (const char *s : {"delete from PojDavky", "delete from PojDoklady", "delete from PojVykony", "delete from PojLeciva",
                          "delete from PojDiagnozy", "delete from PojNahrady", "delete from PojVykony80",
                          "delete from CisPojistovny where kodpoj in ('111', '211')",
                          "delete from CisNahrady where kod in ('K1', 'K2')"})
      sql(s);
    // The last value is `iczico`. With 0, insurer 111's batch header carries the provider number
    // 12345000 from the rate; with 1, insurer 211's carries the practice's 87654321 from
    // `kontext()`.
    sql("insert into CisPojistovny (kodpoj, nazev, iczico) values ('111', 'Pojišťovna', 0), ('211', 'Jiná', 1)");
    // These pairs must agree with `Kody` and `KodyNah` in `kontext()`. K1 is written as A, while
    // the empty code of K2 leaves it without a record.
    sql("insert into CisNahrady (kod, kodNah) values ('K1', 'A'), ('K2', '')");
    // Ambulatory care with a line diagnosis, an other diagnosis and two compensations, one without a batch code.
    sql("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, icp, odb, stred, kodpoj, cispojist, maxDat, "
        "druhPojisteni) values ('00000000-0000-0000-0000-000000000001', 2024, 3, 1234, 1234, '01', '12345678', '001', "
        "'123456', '111', '7103150005', '2024-03-15', '1')");
    // The fraction in 123.7 tells cutting from rounding: the document and line records show 123,
    // the batch header shows 124. At a rate of 1 the header's amount is 123.70 for the points plus
    // 123.40 for the drug, 247.10. The count of 2 does not multiply the points.
    sql("insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, odb, body, pma, porCis) values "
        "('00000000-0000-0000-0000-000000000011', 2024, 1234, '2024-03-15', '09513', 2, '001', 123.7, 0, 1)");
    // Each type ends up in a different record: H in the document's A record, V in the line named
    // by `idVyk`, O in a G record of its own.
    sql("insert into PojDiagnozy (id, rok, dokl, typ, idVyk, dia) values (gen_random_uuid(), 2024, 1234, 'H', null, "
        "'J069'), (gen_random_uuid(), 2024, 1234, 'V', '00000000-0000-0000-0000-000000000011', 'J069'), "
        "(gen_random_uuid(), 2024, 1234, 'O', null, 'I10')");
    sql("insert into PojNahrady (id, rok, dokl, typ, nah) values (gen_random_uuid(), 2024, 1234, 'H', 'K1'), "
        "(gen_random_uuid(), 2024, 1234, 'H', 'K2')");
    // Its drugs.
    sql("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, icp, odb, stred, kodpoj, cispojist, maxDat, "
        "druhPojisteni) values (gen_random_uuid(), 2024, 3, 1235, 1234, '03', '12345678', '001', '123456', '111', "
        "'7103150005', '2024-03-15', '1')");
    // `ldoklpo` 1234 ties the drug document to the care document above, and both go into one
    // batch, where this one is number 2. The quantity 1.5 is written as 1.500 and the price 123.4
    // as 123.40.
    sql("insert into PojLeciva (id, rok, dokl, ldoklpo, datLec, typKod, kod, zvl, mno, cena, porCis) values "
        "(gen_random_uuid(), 2024, 1235, 1234, '2024-03-15', '1', '0012345', 'A', 1.5, 123.4, 1)");
    // A registration document of another insurer, whose files carry the practice's number.
    sql("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, icp, odb, kodpoj, maxDat, druhPojisteni) values "
        "(gen_random_uuid(), 2024, 3, 1300, 1300, '80', '12345678', '001', '211', '2024-03-01', '1')");
    sql("insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, porCis) values "
        "('00000000-0000-0000-0000-000000000021', 2024, 1300, '2024-03-01', '01', 1, 1)");
    // The registered person is stored per line through `idVyk`; the document itself has no insured
    // number. The á in the surname checks the recoding, since it takes two bytes in UTF-8 and one,
    // 0xA0, in CP852.
    sql("insert into PojVykony80 (id, rok, dokl, idVyk, cisPojist, prijmeni, jmeno) values (gen_random_uuid(), 2024, "
        "1300, '00000000-0000-0000-0000-000000000021', '8055121234', 'Nováková', 'Jana')");
  }

  /// An optical aid, a phoniatric aid with its indication group, a transport and a doctor's trip, each with one
  /// line; in the batches from `prvniDavka` on, one each, when it is given.
  static void vlozPomuckyAPrepravy(int prvniDavka = 0) {
    // Counts up once per document in the order of the calls below: from 504, kinds 12, 14, 34 and
    // 36 get batches 504, 505, 506 and 507. Changing the order of the calls changes which batch
    // holds which kind.
    int davka = prvniDavka;
    // The id is fixed by the caller because the detail rows refer to it through `dokId`. Without
    // `prvniDavka` both the batch and the position in it stay null, which leaves the document for
    // a run to place.
    const auto hlavicka = [&](const char *id, int dokl, const char *typ) {
      sql("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, icp, odb, kodpoj, cispojist, icpZad, maxDat, "
          "druhPojisteni, davka, porDav) values (?::uuid, 2024, 3, ?, ?, ?, '12345678', '001', '111', '7103150005', "
          "'12345678', '2024-03-15', '1', ?, ?)",
          {QString::fromLatin1(id), dokl, dokl, QString::fromLatin1(typ), prvniDavka ? QVariant(davka++) : QVariant(),
           prvniDavka ? QVariant(1) : QVariant()});
    };
    // An optical aid with one aid line.
    hlavicka("00000000-0000-0000-0000-000000000012", 1400, "12");
    sql("insert into PojDoklady12 (id, dokId, datVyd, rodPris, uhrada, zvlPol) values (gen_random_uuid(), "
        "'00000000-0000-0000-0000-000000000012', '2024-03-15', 'R', '1', ' ')");
    sql("insert into PojLeciva (id, rok, dokl, ldoklpo, datLec, typKod, kod, mno, cena, porCis) values "
        "(gen_random_uuid(), 2024, 1400, 1400, '2024-03-15', '3', '0012345', 1, 250, 1)");
    // A phoniatric aid: its indication group in the header and one aid line.
    hlavicka("00000000-0000-0000-0000-000000000014", 1450, "14");
    // The first line has a fixed id because the detail row below names it as the indication group.
    // Its code 0000001 is then written in the F record, and only the second line, 0012345, becomes
    // an M record.
    sql("insert into PojLeciva (id, rok, dokl, ldoklpo, datLec, typKod, kod, mno, cena, porCis) values "
        "('00000000-0000-0000-0000-000000000141', 2024, 1450, 1450, '2024-03-15', '3', '0000001', 1, 100, 1), "
        "(gen_random_uuid(), 2024, 1450, 1450, '2024-03-15', '3', '0012345', 1, 250, 2)");
    sql("insert into PojDoklady14 (id, dokId, datVyd, rodPris, uhrada, zvlPol, indSkupinaLecId) values "
        "(gen_random_uuid(), '00000000-0000-0000-0000-000000000014', '2024-03-15', 'R', '1', ' ', "
        "'00000000-0000-0000-0000-000000000141')");
    // A transport with one procedure line.
    hlavicka("00000000-0000-0000-0000-000000000034", 1500, "34");
    sql("insert into PojDoklady34 (id, dokId, spz, datTrans, odjezd, prijezd, doprovod, imobilniPacient) values "
        "(gen_random_uuid(), '00000000-0000-0000-0000-000000000034', '1A23456', '2024-03-15', '2024-03-15 08:00', "
        "'2024-03-15 09:00', 0, 0)");
    sql("insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, odb, body, pma, porCis) values "
        "(gen_random_uuid(), 2024, 1500, '2024-03-15', '98001', 1, '001', 10, 0, 1)");
    // A doctor's trip with one trip line.
    hlavicka("00000000-0000-0000-0000-000000000036", 1600, "36");
    sql("insert into PojDoklady36 (id, dokId, kodDop) values (gen_random_uuid(), "
        "'00000000-0000-0000-0000-000000000036', 'A1')");
    // The trip line has an empty procedure code and a count of 12, which the V record shows in a
    // field four wide. Its id is fixed so that the next insert can attach the patient and the
    // times to it.
    sql("insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, odb, body, pma, porCis) values "
        "('00000000-0000-0000-0000-000000000361', 2024, 1600, '2024-03-15', '', 12, '001', 0, 0, 1)");
    sql("insert into PojVykony36 (id, rok, dokl, idVyk, cisPojist, odjezd, prijezd) values (gen_random_uuid(), 2024, "
        "1600, '00000000-0000-0000-0000-000000000361', '7103150005', '2024-03-15 08:00', '2024-03-15 09:00')");
  }

  /// A run over the month; with `predane`, as a run that writes its files: its rows kept in `s_nactene`.
  static QList<TRec_PojDavky> vyuctuj(TDatoveRozhrani dr, const QStringList &typy = {"01", "03", "80"},
                                      bool predane = true) {
    THX_F_VYUC01_Nastaveni n;
    n.rok = 2024;
    n.dokladyPoj = typy;
    n.druhyPojisteni = QStringList{"1"};
    n.datVyuct = TDateTime::fromDate(2024, 4, 2);
    // Both insurers need a rate valid for the month. The value of a point is 1, so points and
    // money are the same number in the expected totals.
    for (const char *poj : {"111", "211"}) {
      TRec_Sazby s;
      s.Rec_CisSazby.kod_poj = QString::fromLatin1(poj);
      s.Rec_CisSazby.datz = TDateTime::fromDate(2000, 1, 1);
      s.Rec_CisSazby.sazBod = Currency(1);
      s.Rec_CisSazby.icz = "12345000";
      s.druhPoj = "1";
      s.stav = true;
      n.TabSazby << s;
    }
    // With null, `get()` passes a null pointer both to the loading and to the assembling below, so
    // nothing is kept and a later export has to read the rows again.
    s_nactene = predane ? std::make_shared<TDokladyBehu>() : nullptr;
    QList<TRec_MD_Doklad> d = NactiDoklady(db(), n, s_nactene.get());
    // The documents are sorted before they are assembled, as batch numbers and positions come from
    // the order of the list: 111 gets the first batch and 211 the second.
    SetridDoklady(d, n.typDeleniDavek);
    // Batch numbers are taken from the range 100 to 999, so the two batches of the usual run are
    // 100 and 101, the numbers written into the expected headers.
    TSestaveniDavek s(db(), n, dr, {100, 999});
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and so cannot be
    // used in a function that returns one. After a failure the caller still gets the list, and
    // should check its size before indexing it.
    EXPECT_TRUE(s.SestavDavky(d, {}, s_nactene.get()));
    return s.PoleSestavenychDavek;
  }
  /// The month's run of ambulatory care, drugs and registrations under the newest release, its batches written to a
  /// stream; empty when the export fails.
  static QByteArray vyuctujDoProudu(bool predane) {
    THX_F_VYUC04_Nastaveni n;
    // Must come before the next line: `vyuctuj` replaces `s_nactene`, and copying the pointer
    // first would hand the export the rows of an earlier run.
    n.ExportovaneDavky = vyuctuj(DatoveRozhrani_DR62_012025, {"01", "03", "80"}, predane);
    n.NacteneDoklady = s_nactene;
    n.TypVystupuSouboru = VystupSouboruStream;
    QBuffer stream;
    stream.open(QIODevice::WriteOnly);
    TZapisDavek z(db(), kontext(), DatoveRozhrani_DR62_012025);
    EXPECT_TRUE(z.ExportDavek(n, &stream));
    return stream.data();
  }
  /// The documents and lines the last run read, as the run's window hands them to the export of its batches.
  inline static std::shared_ptr<TDokladyBehu> s_nactene;
  // `Kody` and `KodyNah` are parallel lists: the code at one index is written as the batch code at
  // the same index. Adding to one without the other would break the pairing.
  static TKontextZaznamu kontext() {
    TKontextZaznamu k;
    k.ic = "87654321";
    k.kdavkyVcetneCenovychAtributu = true;
    k.Kody = QStringList{"K1", "K2"};
    k.KodyNah = QStringList{"A", ""};
    return k;
  }

  /// The expected files of the two insurers under the release.
  static std::pair<QByteArray, QByteArray> ocekavane(bool nove) {
    const QByteArray crlf = "\r\n";
    // The newer release adds two version fields of 13 bytes to the batch header, one per kind of
    // document in the batch; the older one has nothing there, not even blanks. For the batch of
    // registrations the second field is blank.
    const QByteArray verze1 = nove ? L("01:6.2.46", 13) + L("03:6.2.46", 13) : QByteArray();
    // Neighbouring literals are joined by the compiler, so each quoted piece can stand for one
    // field. Reading the header: batch 100, 2 documents, 124 points, 247.10 in money. The releases
    // also differ in the V record, where points take 5 bytes and then 7, and in the L record,
    // which gains 5 blanks.
    const QByteArray a = "D" "P" "98" "12345000" "1200" "2024" "03" + R("100", 6) + R("2", 3) + R("124", 11) +
                         R("247.10", 18) + "1" + verze1 + " " + crlf +
                         "A" + R("1234", 7) + "0" "0" + R("1", 3) + "111" "1" "12345678" "123456" "001" "7103150005" +
                         L("J069", 5) + " " + L("", 8) + R("0", 7) + L("", 10) + R("0.00", 10) + R("123", 7) + " " + crlf +
                         "V" "15032024" "09513" "2" "001" + L("J069", 5) + R("123", nove ? 7 : 5) + " " + crlf +
                         "NA " + crlf + "G" + L("I10", 5) + " " + crlf +
                         "Z" + R("1235", 7) + "0" "0" + R("2", 3) + "12345678" "123456" "001" "7103150005" + L("", 5) +
                         L("", 10) + R("123.40", 11) + " " + crlf +
                         "L" "15032024" "1" "A" "0012345" + R("1.500", 11) + R("123.40", 10) + (nove ? L("", 5) : "") +
                         " " + crlf;
    // Insurer 211 has `iczico`: the practice's number in the batch header and the provider field.
    const QByteArray b = "D" "P" "80" "87654321" "8700" "2024" "03" + R("101", 6) + R("1", 3) + R("0", 11) +
                         R("0.00", 18) + "1" + (nove ? L("80:6.2.46", 13) + L("", 13) : QByteArray()) + " " + crlf +
                         "H" "211" "87654321" + R("1300", 7) + "2024" "03" "001" " " + crlf +
                         "I" + R("1", 4) + L("Nov\xa0" "kov\xa0", 30) + L("Jana", 24) + "8055121234" "01032024" " " + crlf;
    // The order is that of the batches, 111 and then 211, so the pair can be matched to `davky[0]`
    // and `davky[1]`, and the two joined give the expected stream.
    return {a, b};
  }
};

TEST_F(ZapisDavek, FilesAreByteExactUnderTwoReleasesAndTheirSizesAreTheBatchSizes) {
  for (bool nove : {false, true})
    // Sized and written from the rows the run read, and sized from the line sums and written from the rows read
    // again.
    for (const bool predane : {true, false}) {
      SCOPED_TRACE(predane ? "the run's rows" : "read again");
      // Each of the four passes needs documents that no run has put into a batch yet, and an empty
      // PojDavky, or the batch numbers and the count of rows without a file would depend on the
      // pass before.
      SetUp();
      const TDatoveRozhrani dr = nove ? DatoveRozhrani_DR62_012025 : DatoveRozhrani_DR62_012010;
      const QList<TRec_PojDavky> davky = vyuctuj(dr, {"01", "03", "80"}, predane);
      // ASSERT, since both elements are indexed further down.
      ASSERT_EQ(davky.size(), 2);
      // Created inside the loop, so each pass writes to a new empty directory and never meets the
      // files of the previous one.
      QTemporaryDir cil;
      THX_F_VYUC04_Nastaveni n;
      n.ExportovaneDavky = davky;
      n.CilDavek = cil.path();
      n.NacteneDoklady = s_nactene;
      TZapisDavek z(db(), kontext(), dr);
      ASSERT_TRUE(z.ExportDavek(n, nullptr));
      // The export writes back into the settings it is given. The output type was left unset here;
      // with a directory and no stream it becomes the disk, and the counter stands at 2 after two
      // files.
      EXPECT_EQ(n.TypVystupuSouboru, VystupSouboruNaDisk);
      EXPECT_EQ(n.CisloExportu, 2);
      ASSERT_EQ(z.PoleVyexportovanychSouboru.size(), 2);
      EXPECT_NE(z.PoleVyexportovanychSouboru[0], z.PoleVyexportovanychSouboru[1]);

      QFile f1(QDir(cil.path()).filePath("KDAVKA.111")), f2(QDir(cil.path()).filePath("KDAVKA.211"));
      ASSERT_TRUE(f1.open(QIODevice::ReadOnly));
      ASSERT_TRUE(f2.open(QIODevice::ReadOnly));
      // The files are read as binary and compared whole, so a wrong line end, a wrong width or a
      // letter outside CP852 fails here. EXPECT lets the second file be compared even when the
      // first differs.
      const auto [a, b] = ocekavane(nove);
      const QByteArray s1 = f1.readAll(), s2 = f2.readAll();
      EXPECT_EQ(s1, a) << "release " << int(dr);
      EXPECT_EQ(s2, b) << "release " << int(dr);
      EXPECT_EQ(s1.size(), davky[0].deldav) << "the run counts what the writer writes";
      EXPECT_EQ(s2.size(), davky[1].deldav);

      // SetUp emptied the table, so these rows are this pass's two batches only. Setting `soubor`
      // is the work of the export, both in the database and in the list held by the settings, not
      // in the copy `davky`.
      QSqlQuery q = hx::data::spust(db(), QStringLiteral("select count(*) from PojDavky where soubor is null"));
      q.next();
      EXPECT_EQ(q.value(0).toInt(), 0) << "every batch row names its file";
      EXPECT_EQ(n.ExportovaneDavky[0].soubor, z.PoleVyexportovanychSouboru[0]);
    }
}

TEST_F(ZapisDavek, AStreamTakesEveryFileInOrderAndAnExistingFileIsAsked) {
  const QList<TRec_PojDavky> davky = vyuctuj(DatoveRozhrani_DR62_012025);
  THX_F_VYUC04_Nastaveni n;
  n.ExportovaneDavky = davky;
  n.TypVystupuSouboru = VystupSouboruStream;
  QBuffer stream;
  stream.open(QIODevice::WriteOnly);
  TZapisDavek z(db(), kontext(), DatoveRozhrani_DR62_012025);
  ASSERT_TRUE(z.ExportDavek(n, &stream));
  const auto [a, b] = ocekavane(true);
  // The files follow each other with nothing between them.
  EXPECT_EQ(stream.data(), a + b);

  // A repeated export keeps each batch's file; the second write of the same name asks, and Interrupt skips it.
  QTemporaryDir cil;
  // The stream export left its own type in the settings, so it is reset; with the directory below
  // and a null stream the next export goes to disk.
  n.TypVystupuSouboru = VystupSouboruNone;
  n.CilDavek = cil.path();
  QFile stary(QDir(cil.path()).filePath("KDAVKA.111"));
  ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
  stary.write("old");
  stary.close();
  QStringList dotazy;
  // Called with the insurer's code when the target file already exists. The second parameter can
  // be changed by the callback, but is left alone here.
  z.existujiciSoubor = [&](const QString &kodPoj, QString &) {
    dotazy << kodPoj;
    return AkcePrerusit;
  };
  // False reports the file that was skipped, although the export went on to the next insurer. Only
  // 111 is asked about, since KDAVKA.211 does not exist yet.
  EXPECT_FALSE(z.ExportDavek(n, nullptr));
  EXPECT_EQ(dotazy, QStringList{"111"});
  // The same object exported two files to the stream before, so a size of 1 also shows that the
  // list starts again with each export. Its only entry is the file of 211, the second batch.
  ASSERT_EQ(z.PoleVyexportovanychSouboru.size(), 1);
  EXPECT_EQ(z.PoleVyexportovanychSouboru[0], davky.size() ? n.ExportovaneDavky[1].soubor : QUuid());
  ASSERT_TRUE(stary.open(QIODevice::ReadOnly));
  EXPECT_EQ(stary.readAll(), "old");

  // Numbered files on a disk: the counter goes on from the settings.
  n.AutomatickyCislovat = true;
  // The counter is raised before it is used: from 11 the files are 00012 and 00013, padded to five
  // digits. These names are new, so the callback, which is still set and would interrupt, is not
  // needed and the export succeeds.
  n.CisloExportu = 11;
  EXPECT_TRUE(z.ExportDavek(n, nullptr));
  EXPECT_TRUE(QFile::exists(QDir(cil.path()).filePath("KDAVKA00012.111")));
  EXPECT_TRUE(QFile::exists(QDir(cil.path()).filePath("KDAVKA00013.211")));
}

TEST_F(ZapisDavek, AnInsurersBatchesOfTwoYearsKeepTheirOwnDocumentsInOneFile) {
  const QList<TRec_PojDavky> davky = vyuctuj(DatoveRozhrani_DR62_012025);
  // The older document below is inserted straight into batch 100. The test only means something if
  // the run's batch has that same number, leaving the year as the sole difference.
  ASSERT_EQ(davky[0].davka, 100);
  // The same sheet and batch numbers a year earlier, with another procedure.
  sql("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, icp, odb, stred, kodpoj, cispojist, maxDat, "
      "druhPojisteni, davka, porDav) values (gen_random_uuid(), 2023, 3, 1234, 1234, '01', '12345678', '001', "
      "'123456', '111', '7103150005', '2023-03-15', '1', 100, 1)");
  // Lines belong to a document by year and document number. Both years now have a document 1234,
  // so the different code 09511 shows whose line was written.
  sql("insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, odb, body, pma, porCis) values "
      "(gen_random_uuid(), 2023, 1234, '2023-03-15', '09511', 1, '001', 10, 0, 1)");
  TRec_PojDavky starsi = davky[0];
  starsi.rok = 2023;
  starsi.pocet = 1;
  THX_F_VYUC04_Nastaveni n;
  // Given newest first on purpose of the check further down: the export itself has to put the
  // earlier year in front.
  n.ExportovaneDavky = {davky[0], starsi};
  n.TypVystupuSouboru = VystupSouboruStream;
  // The run handed its own year's rows: the other year's batch is read.
  n.NacteneDoklady = s_nactene;
  QBuffer stream;
  stream.open(QIODevice::WriteOnly);
  TZapisDavek z(db(), kontext(), DatoveRozhrani_DR62_012025);
  ASSERT_TRUE(z.ExportDavek(n, &stream));
  const QByteArray s = stream.data();
  EXPECT_EQ(z.PoleVyexportovanychSouboru.size(), 1) << "one insurer, one file";
  // One V record per batch. If the lines were looked up without the year, each document 1234 would
  // get both lines and the count would be 4.
  EXPECT_EQ(s.count("\r\nV"), 2) << s.constData();
  // `indexOf` gives -1 for text that is not found. The check on `r2023` rules that out, and
  // `r2024` being greater than it then proves the second one was found too.
  const qsizetype r2023 = s.indexOf("V" "15032023" "09511"), r2024 = s.indexOf("V" "15032024" "09513");
  EXPECT_GE(r2023, 0) << s.constData();
  EXPECT_GT(r2024, r2023) << "the earlier year's batch comes first, each with its own lines";
  EXPECT_GT(s.indexOf("D" "P" "98" "12345000" "1200" "2024"), s.indexOf("D" "P" "98" "12345000" "1200" "2023"));
}

// A document's lines are written by line number (a line without one last), then date, then code, the codes in the
// database's own order of letters (Czech: "CH" after "H"), whatever order the lines were stored in.
TEST_F(ZapisDavek, LinesGoByNumberDateAndCodeInTheDatabasesOrderOfLetters) {
  // The rows separate the three keys. C0001 comes before B0001 because its date is earlier, A0001
  // comes last because its line number is null, and I, CH, H and h share number and date, so only
  // the order of letters decides among them.
  const struct {
    const char *kod;
    QVariant porCis, datum;
  } radky[] = {{"A0001", QVariant(QMetaType(QMetaType::Int)), "2024-03-15"},
               {"B0001", 3, "2024-03-17"},
               {"I0001", 2, "2024-03-15"},
               {"CH001", 2, "2024-03-15"},
               {"C0001", 3, "2024-03-16"},
               {"H0001", 2, "2024-03-15"},
               {"h0001", 2, "2024-03-15"},
               {"00001", 1, "2024-03-15"}};
  for (const bool predane : {true, false}) {
    SCOPED_TRACE(predane ? "the run's rows" : "read again");
    // The fixture has already prepared the first pass; only the second needs the tables filled
    // again, which also removes document 1236 with its lines.
    if (!predane)
      SetUp();
    sql("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, icp, odb, stred, kodpoj, cispojist, maxDat, "
        "druhPojisteni) values (gen_random_uuid(), 2024, 3, 1236, 1236, '01', '12345678', '001', '123456', '111', "
        "'7103150005', '2024-03-17', '1')");
    // Stored out of their order.
    for (const auto &r : radky)
      sql("insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, odb, body, pma, porCis) values (gen_random_uuid(), "
          "2024, 1236, ?::timestamp, ?, 1, '001', 1, 0, ?::smallint)",
          {r.datum, QString::fromLatin1(r.kod), r.porCis});
    QStringList podleServeru;
    // The expected order is asked from the server and not written by hand, so it follows the
    // collation, including H against h. PostgreSQL puts nulls last in ascending order, which
    // matches the rule for a line without a number.
    QSqlQuery q = hx::data::spust(
        db(), QStringLiteral("select kod from PojVykony where rok = 2024 and dokl = 1236 order by porCis, datVyk, kod"));
    while (q.next())
      podleServeru << q.value(0).toString();
    ASSERT_EQ(podleServeru.size(), 8);
    // Guards the test itself: in a database that sorts by bytes CH001 would come before H0001, and
    // the comparison below would no longer show that the Czech order is kept.
    EXPECT_LT(podleServeru.indexOf("H0001"), podleServeru.indexOf("CH001")) << "the database sorts the Czech way";
    const QByteArray s = vyuctujDoProudu(predane);
    // Cuts the stream at the record of document 1236, as document 1234 has a V record too. What
    // follows the document's own lines are drugs and registrations, which have none.
    const qsizetype doklad = s.indexOf("A" + R("1236", 7));
    ASSERT_GE(doklad, 0) << s.constData();
    QStringList zapsane;
    // In a V record the letter takes byte 0 and the date bytes 1 to 8, so the code is the five
    // bytes from 9.
    for (const QByteArray &radek : s.mid(doklad).split('\n'))
      if (radek.startsWith('V'))
        zapsane << QString::fromLatin1(radek.mid(9, 5));
    EXPECT_EQ(zapsane, podleServeru);
  }
}

} // namespace

TEST_F(ZapisDavek, AProceduresDiagnosisIsItsOwnAndTheMainDiagnosisStandsInTheDocumentsRecord) {
  // A second line without a diagnosis of its own, and one with its own: the line's record carries what the line
  // has, whether the rows are the run's or read again; the document's main diagnosis goes to its A record only.
  for (const bool predane : {true, false}) {
    SCOPED_TRACE(predane ? "the run's rows" : "read again");
    SetUp();
    sql("insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, odb, body, pma, porCis) values "
        "('00000000-0000-0000-0000-000000000012', 2024, 1234, '2024-03-16', '09511', 1, '001', 50, 0, 2), "
        "('00000000-0000-0000-0000-000000000013', 2024, 1234, '2024-03-17', '09511', 1, '001', 50, 0, 3)");
    sql("insert into PojDiagnozy (id, rok, dokl, typ, idVyk, dia) values (gen_random_uuid(), 2024, 1234, 'V', "
        "'00000000-0000-0000-0000-000000000013', 'J040')");
    QStringList diagnozy;
    for (const QByteArray &radek : vyuctujDoProudu(predane).split('\n')) {
      if (radek.startsWith('A')) {
        // The fields before the diagnosis in the A record add up to 44 bytes:
        // 1+7+1+1+3+3+1+8+6+3+10.
        EXPECT_EQ(radek.mid(44, 5), L("J069", 5)) << "the main diagnosis";
      }
      // Here the diagnosis begins at 18, after the letter, the date (8), the code (5), the count
      // (1) and the department (3). These offsets are the same in both releases.
      if (radek.startsWith('V'))
        diagnozy << QString::fromLatin1(radek.mid(18, 5));
    }
    EXPECT_EQ(diagnozy, QStringList({"J069 ", "     ", "J040 "}));
  }
}

TEST_F(ZapisDavek, AnUnknownCompensationTakesNoPlaceOfTheTwo) {
  // After the known K1 and the unknown K2 come K3 and K4: two lines are written, for K1 and K3.
  sql("delete from CisNahrady where kod in ('K3', 'K4')");
  sql("insert into CisNahrady (kod, kodNah) values ('K3', 'B'), ('K4', 'C')");
  sql("insert into PojNahrady (id, rok, dokl, typ, nah) values (gen_random_uuid(), 2024, 1234, 'H', 'K3'), "
      "(gen_random_uuid(), 2024, 1234, 'H', 'K4')");
  const QList<TRec_PojDavky> davky = vyuctuj(DatoveRozhrani_DR62_012025);
  THX_F_VYUC04_Nastaveni n;
  n.ExportovaneDavky = davky;
  n.TypVystupuSouboru = VystupSouboruStream;
  QBuffer stream;
  stream.open(QIODevice::WriteOnly);
  TKontextZaznamu k = kontext();
  // Both lists are extended in the same order, keeping K3 with B and K4 with C.
  k.Kody << "K3" << "K4";
  k.KodyNah << "B" << "C";
  TZapisDavek z(db(), k, DatoveRozhrani_DR62_012025);
  ASSERT_TRUE(z.ExportDavek(n, &stream));
  // The records must follow each other directly, so K2 leaves no blank N record between them. C is
  // then the third known code and is dropped by the limit of two.
  EXPECT_TRUE(stream.data().contains("\r\nNA \r\nNB \r\nG"));
  EXPECT_FALSE(stream.data().contains("NC "));
  // SetUp removes only K1 and K2, so the two codes added here are deleted by the test.
  sql("delete from CisNahrady where kod in ('K3', 'K4')");
}

TEST_F(ZapisDavek, TheRunCountsTheLineEndsOfAidAndTransportDocuments) {
  // Removes the documents from SetUp, leaving just the four kinds inserted below. The detail
  // tables are cleared because SetUp does not touch them.
  sql("delete from PojDoklady");
  sql("delete from PojDoklady12");
  sql("delete from PojDoklady14");
  sql("delete from PojDoklady34");
  sql("delete from PojDoklady36");
  sql("delete from PojVykony36");
  vlozPomuckyAPrepravy();

  for (TDatoveRozhrani dr : {DatoveRozhrani_DR62_012010, DatoveRozhrani_DR62_012025})
    for (const bool predane : {true, false}) {
      // Puts the same four documents back to the state before a run, so the next pass can place
      // them again without inserting them anew.
      sql("update PojDoklady set davka = null, porDav = null");
      sql("delete from PojDavky");
      const QList<TRec_PojDavky> davky = vyuctuj(dr, {"12", "14", "34", "36"}, predane);
      ASSERT_EQ(davky.size(), 4);
      // Each batch is exported alone, so the length of the stream is the length of that one file,
      // header and line ends included, and a difference points to a single kind of document.
      for (const TRec_PojDavky &b : davky) {
        THX_F_VYUC04_Nastaveni e;
        e.ExportovaneDavky = {b};
        e.TypVystupuSouboru = VystupSouboruStream;
        e.NacteneDoklady = s_nactene;
        QBuffer stream;
        stream.open(QIODevice::WriteOnly);
        TZapisDavek z(db(), kontext(), dr);
        ASSERT_TRUE(z.ExportDavek(e, &stream));
        EXPECT_EQ(stream.data().size(), b.deldav)
            << "batch type " << b.typ.toStdString() << ", release " << int(dr) << (predane ? ", the run's rows" : "");
      }
    }
}

namespace {

/// The document records of a batch under the release: its file without the batch header line.
QByteArray zaznamyDavky(const QSqlDatabase &db, const TKontextZaznamu &k, TDatoveRozhrani dr, qint32 davka) {
  // Only the fields that find the batch are filled in, with a size. No rows are handed over, so
  // the documents are read from the database by year and batch number.
  TRec_PojDavky b;
  b.rok = 2024;
  b.davka = davka;
  b.kodpoj = "111";
  b.deldav = 10000;
  THX_F_VYUC04_Nastaveni n;
  n.ExportovaneDavky = {b};
  n.TypVystupuSouboru = VystupSouboruStream;
  QBuffer stream;
  stream.open(QIODevice::WriteOnly);
  TZapisDavek z(db, k, dr);
  // The text returned on failure equals no expected record, so the caller's comparison fails and
  // shows it.
  if (!z.ExportDavek(n, &stream))
    return "(nezapsáno)";
  const QByteArray s = stream.data();
  // The header is the first line; the 2 skips its CR and LF.
  return s.mid(s.indexOf("\r\n") + 2);
}

} // namespace

// Every document kind the batch file has, each under the older and the newer release, against its records
// composed by hand from the layouts (the batch header and kinds 01, 03 and 80 are the first test's).
TEST_F(ZapisDavek, EveryDocumentKindIsWrittenByteForByteUnderBothReleases) {
  for (const char *s : {"delete from PojDoklady", "delete from PojDoklady12", "delete from PojDoklady14",
                        "delete from PojDoklady34", "delete from PojDoklady36", "delete from PojVykony36",
                        "delete from PojVykony05"})
    sql(s);
  const char *hlava = "insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, icp, odb, stred, kodpoj, cispojist, "
                      "icpZad, odbZad, stredZad, datZad, maxDat, druhPojisteni, davka, porDav) values ";
  // The values must follow the column order of `hlava`. The last two are the batch and the
  // position in it, set by hand, as this test makes no run.
  const auto doklad = [&](const char *hodnoty) { sql((QByteArray(hlava) + hodnoty).constData()); };
  // Dental care and its drugs, in one batch.
  doklad("('00000000-0000-0000-0000-000000002001', 2024, 3, 2001, 2001, '01s', '12345678', '001', '123456', '111', "
         "'7103150005', null, null, null, null, '2024-03-15', '1', 501, 1)");
  sql("insert into PojDiagnozy (id, rok, dokl, typ, idVyk, dia) values (gen_random_uuid(), 2024, 2001, 'H', null, 'K021')");
  sql("insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, odb, body, pma, kva, zub, porCis) values "
      "(gen_random_uuid(), 2024, 2001, '2024-03-15', '09513', 1, '001', 50, 0, '1', '6', 1)");
  doklad("(gen_random_uuid(), 2024, 3, 2002, 2001, '03s', '12345678', '001', '123456', '111', '7103150005', null, null, "
         "null, null, '2024-03-15', '1', 501, 2)");
  sql("insert into PojLeciva (id, rok, dokl, ldoklpo, datLec, typKod, kod, mno, cena, kva, zub, porCis) values "
      "(gen_random_uuid(), 2024, 2002, 2001, '2024-03-15', '1', '0012345', 1, 30, '2', '4', 1)");
  // Care of patients of the insurers' contracts: the compensation on the second line only.
  doklad("(gen_random_uuid(), 2024, 3, 3001, 3001, '05', '12345678', '001', '123456', '111', null, null, null, null, "
         "null, '2024-03-15', '1', 502, 1)");
  // The ids are fixed because the insured person and the compensation are attached to single
  // lines.
  sql("insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, body, pma, porCis) values "
      "('00000000-0000-0000-0000-000000003011', 2024, 3001, '2024-03-15', '09543', 1, 10, 0, 1), "
      "('00000000-0000-0000-0000-000000003012', 2024, 3001, '2024-03-15', '09544', 1, 12, 0, 2)");
  sql("insert into PojVykony05 (id, rok, dokl, idVyk, cisPojist) values (gen_random_uuid(), 2024, 3001, "
      "'00000000-0000-0000-0000-000000003011', '8001011234'), (gen_random_uuid(), 2024, 3001, "
      "'00000000-0000-0000-0000-000000003012', '8002021234')");
  // The N record repeats the insured number of its line, 8002021234, since the document has no
  // patient of its own.
  sql("insert into PojNahrady (id, rok, dokl, typ, idVyk, nah) values (gen_random_uuid(), 2024, 3001, 'V', "
      "'00000000-0000-0000-0000-000000003012', 'K1')");
  // A referral voucher.
  doklad("(gen_random_uuid(), 2024, 3, 4001, 4001, '06', '12345678', '001', '123456', '111', '7103150005', '87654321', "
         "'002', '654321', '2024-03-14', '2024-03-15', '1', 503, 1)");
  sql("insert into PojDiagnozy (id, rok, dokl, typ, idVyk, dia) values (gen_random_uuid(), 2024, 4001, 'H', null, 'J069')");
  sql("insert into PojVykony (id, rok, dokl, datVyk, kod, pocet, body, pma, porCis) values "
      "(gen_random_uuid(), 2024, 4001, '2024-03-15', '09511', 1, 30, 0, 1)");
  vlozPomuckyAPrepravy(504);
  // Rows for the batches that the documents above were put into by hand. Type 98 in all seven has
  // no effect on the comparison, because the header line is cut off before it.
  for (const qint32 davka : {501, 502, 503, 504, 505, 506, 507})
    sql(QStringLiteral("insert into PojDavky (rok, mesic, davka, charakter, typ, kodpoj, icz, pocet, body, katb, pma, "
                       "zum, pau, sazbod, druhpoj, deldav) values (2024, 3, %1, 'P', '98', '111', '12345000', 1, 0, 0, "
                       "0, 0, 0, 1, '1', 10000)")
            .arg(davka)
            .toUtf8()
            .constData());

  const QByteArray e = "\r\n";
  const QByteArray nic5 = L("", 5), nic30 = L("", 30);
  // The older release's layouts, then the newer one's where the release changes them.
  const auto dental = [&](bool nove) {
    return "A" + R("2001", 7) + "0" "0" + R("1", 3) + "111" "1" "12345678" "123456" "001" "7103150005" + L("K021", 5) +
           " " + L("", 8) + R("0", 7) + L("", 10) + R("0.00", 10) + R("50", 7) + " " + e +
           "V" "15032024" "09513" "1" "001" + nic5 + R("50", nove ? 7 : 5) + "1" "6" " " " " " " + e +
           "Z" + R("2002", 7) + "0" "0" + R("2", 3) + "12345678" "123456" "001" "7103150005" + nic5 + L("", 10) +
           R("30.00", 11) + " " + e +
           "L" "15032024" "1" " " "0012345" + R("1.000", 11) + R("30.00", 10) + "2" "4" " " " " " " + e;
  };
  // The unnamed parameter keeps one signature for all the cases, although this layout does not
  // change. The document's 22 points are the sum of its lines, 10 and 12.
  const auto smluvni = [&](bool) {
    return "P" + R("3001", 7) + "111" "12345678" "123456" "001" + R("0.00", 10) + R("22", 7) + R("1", 3) + " " + e +
           "V" "15032024" "8001011234" "09543" + nic5 + " " + e + "V" "15032024" "8002021234" "09544" + nic5 + " " + e +
           "N" "8002021234" "A" " " + e;
  };
  // The referring side comes from `icpZad`, `datZad`, `odbZad` and `stredZad`. Its date, 14 March,
  // is a day before the care, so swapping the two dates would show.
  const auto poukaz = [&](bool) {
    return "E" + R("4001", 7) + "0" "0" + R("1", 3) + "111" "1" "12345678" "123456" "001" "7103150005" + L("J069", 5) +
           " " "87654321" + R("0", 7) + "14032024" + R("0.00", 10) + R("30", 7) + "002" "654321" " " + e +
           "V" "15032024" "09511" "1" " " + e;
  };
  const auto bryle = [&](bool) {
    return "B" + R("1", 3) + "7103150005" "15032024" "12345678" "R" "1" " " + nic5 + " " + L("", 8) + e +
           "M" "0012345" + R("250.00", 7) + " " + e;
  };
  // Both the field order and the widths change with the release: the price takes 8 bytes and then
  // 10, and the newer header adds a date and long blank fields. The group code 0000001 is in the
  // header under both.
  const auto foniatrie = [&](bool nove) {
    const QByteArray f = "F" + R("1", 3) + "7103150005" "15032024" "12345678" "R";
    return (nove ? f + " " " " "0000001" + nic5 + L("", 8) + " " "15032024" + L("", 36) + L("", 36)
                 : f + "1" " " "0000001" + nic5 + " ") +
           e + "M" "0012345" + R("250.00", nove ? 10 : 8) + " " + (nove ? " " : "") + e;
  };
  const auto doprava = [&](bool) {
    // The same bytes in both releases: the newer layout's patient flag takes the place of the record's type.
    return "T" + R("1500", 7) + "0" "0" + R("1", 3) + "111" "1" "12345678" + L("", 6) + L("", 3) + "7103150005" + nic5 +
           " " "12345678" + R("0", 7) + R("0.00", 10) + R("10", 7) + "1A23456" "15032024" "0800" "0900" + L("", 8) +
           "0" + nic30 + nic30 + nic5 + L("", 8) + "0" + nic30 + nic30 + nic5 + " " " " + e +
           "V" "98001" + R("1", 4) + R("10", 5) + " " + e;
  };
  // The blank after the count is two bytes in the older layout and one in the newer, the only
  // difference between them; the header record is the same.
  const auto cesta = [&](bool nove) {
    return "J" + R("1600", 7) + "111" "12345678" + L("", 6) + "001" + R("0.00", 10) + R("0", 7) + R("1", 3) + "A1" " " +
           "12345678" + R("0.00", 9) + e +
           "V" "15032024" "7103150005" + R("12", 4) + L("", nove ? 1 : 2) + L("", 8) + "0" + nic30 + nic30 + nic5 +
           L("", 8) + "0" + nic30 + nic30 + nic5 + " " "111" + e;
  };
  const struct {
    const char *druh;
    qint32 davka;
    std::function<QByteArray(bool)> ocekavano;
  } pripady[] = {{"01s, 03s", 501, dental}, {"05", 502, smluvni}, {"06", 503, poukaz}, {"12", 504, bryle},
                 {"14", 505, foniatrie},    {"34", 506, doprava},  {"36", 507, cesta}};
  // The same stored rows serve both releases, since exporting does not move documents between
  // batches. EXPECT lets the rest of the 14 comparisons go on after a mismatch.
  for (const auto &p : pripady)
    for (const bool nove : {false, true}) {
      const TDatoveRozhrani dr = nove ? DatoveRozhrani_DR62_012025 : DatoveRozhrani_DR62_012010;
      EXPECT_EQ(zaznamyDavky(db(), kontext(), dr, p.davka), p.ocekavano(nove)) << p.druh << ", release " << int(dr);
    }
}
