// A whole DOS take-over over an export folder composed from the line layouts: the rows it writes, a stop midway
// that leaves the database as it was, the deletions of earlier take-overs, and the dialog that runs it.
#include "takeover/beh_dos.h"

#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "takeover/tests/prevod_fixture.h"
#include "testing/pacienti.h"
#include "testing/pgtest.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>

#include <map>

namespace hx::prevzeti {
namespace {

/// A fixed-column line: each text at its 1-based column, spaces between.
QByteArray radek(std::initializer_list<std::pair<int, QByteArray>> pole) {
  // Fields are laid over the line one after another, so where two overlap the later pair wins. A
  // text is not cut to a width: one longer than its field runs on into the columns of the next.
  QByteArray r;
  for (const auto &[sloupec, text] : pole) {
    // Padding ends one column short of the field. For {7, rc} after the six characters of "000001"
    // the size already equals 7 - 1 and nothing is added; {47, poj} after a ten-digit rc fills
    // columns 17 to 46 with spaces.
    if (r.size() < sloupec - 1)
      r = r.leftJustified(sloupec - 1, ' ');
    // The text replaces as many characters as it has and what stood beyond it stays. An empty text
    // replaces nothing, so such a field just stretches the line up to the column before it.
    r = r.left(sloupec - 1) + text + r.mid(sloupec - 1 + text.size());
  }
  return r;
}
// Zeros go in front: cislo(77, 6) gives "000077". A number with more digits than the width keeps
// them all.
QByteArray cislo(qint64 n, int sirka = 7) { return QByteArray::number(n).rightJustified(sirka, '0'); }

// Opening with WriteOnly empties a file that already exists, so a test can write over a file of
// the folder. A failed ASSERT_TRUE leaves just this function and the calling test goes on. The
// file is closed when f goes out of scope, before the take-over reads it.
void zapis(const QString &adresar, const char *nazev, const QList<QByteArray> &radky, const QByteArray &konec = {}) {
  QFile f(QDir(adresar).filePath(QString::fromLatin1(nazev)));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  for (const QByteArray &r : radky)
    f.write(r + "\r\n");
  // The tail goes out as it is, without a line end, which lets slozka put a Ctrl-Z and one more
  // patient line right behind the last CRLF.
  f.write(konec);
}

QByteArray pacient(const QByteArray &rc, const QByteArray &poj, const QByteArray &jmeno, const QByteArray &datNar,
                   const QByteArray &cisPojist = {}, const QByteArray &obec = {}) {
  // The empty field at column 244 pads the line to 243 characters, so it has the same length
  // whether or not an insurance number and a town are given.
  return radek({{1, "000001"}, {7, rc}, {47, poj}, {51, jmeno}, {81, datNar}, {89, cisPojist}, {134, obec}, {244, ""}});
}

// The columns inside zbytek count from its own start: its column k lands at column od - 1 + k of
// the line, so with od = 19 the birth number at inner column 21 stands at column 39. Column 8
// holds "1", the kind of a header; the dated lines below it carry "2" or "3" there.
QByteArray hlavicka(qint64 dokl, const QByteArray &zbytek, int od = 19) {
  return radek({{1, cislo(dokl)}, {8, "1"}, {od, zbytek}});
}

/// The fixture folder: every kind of file, the three code pages, a Ctrl-Z and lines of no kind.
void slozka(const QString &a) {
  // Windows-1250 ("č" 0xE8) with a Ctrl-Z after which nothing counts.
  zapis(a, "medpac13.txt",
        {pacient("8001011234", "222", "Nov\xe1\xe8\x65k,Jan MUDr. Navic", "19800101", "8001011234", "Praha"),
         pacient("9002022222", "111", "", "19900202"), pacient("9002022222", "111", "Pozdni Jmeno", "19900202")},
        "\x1a" + pacient("1111111111", "111", "Za Koncem", "19700101"));
  // Kamenický ("ř" 0xA9): the 2012 line of a birth number of 2013 is skipped whole.
  zapis(a, "medpac12.txt",
        {pacient("8001011234", "111", "Starsi Verze", "19800101", "9999999999"),
         pacient("7501011111", "111", "\x9e\x65hor Ji\xa9\xa1", "19750101")});
  // Code page 852 ("č" 0x9F), a date of birth before 1890.
  zapis(a, "medpac92.txt", {pacient("5001011111", "111", "\xac\x65rn\xa0 Eva", "18800101", {}, "Dob\xfd\x61ny")});
  // The two registrations differ in their state at column 36: "+" is taken over, "-" is not. The
  // end date 99999999 stands for a registration without an end.
  zapis(a, "medrep.txt",
        {radek({{7, "8001011234"}, {17, "205"}, {20, "20050101"}, {28, "99999999"}, {36, "+"}, {37, "0000012"}, {44, "12345678"}}),
         radek({{7, "7501011111"}, {17, "111"}, {20, "20050101"}, {28, "99999999"}, {36, "-"}})});
  // The list ties a document to its batch by period as well as by number. Document 1 is listed for
  // 0113 with batch 77, document 2 for 0213 with batch 88, so document 2 met in pidv0113.txt finds
  // no batch.
  zapis(a, "pjddok13.txt",
        {radek({{7, cislo(1)}, {14, cislo(0)}, {49, "0113"}, {107, cislo(77, 6)}}),
         radek({{7, cislo(2)}, {14, cislo(0)}, {49, "0213"}, {107, cislo(88, 6)}})});
  zapis(a, "pidv0113.txt",
        {hlavicka(1, radek({{1, "11111111"}, {9, "205"}, {12, "S00001"}, {18, "001"}, {21, "8001011234"}, {31, "J06  "},
                            {36, "I10  E11  "}, {57, "00AB"}})),
         radek({{1, cislo(1)}, {8, "2"}, {27, "20130105"}, {35, "01021"}, {40, "1"}, {41, "000"}, {44, "J06  "},
                {49, cislo(100)}, {56, "     12.50"}}),
         radek({{1, cislo(1)}, {8, "2"}, {27, "20130107"}, {35, "01022"}, {40, "2"}, {41, "002"}, {49, cislo(0)}}),
         radek({{1, cislo(1)}, {8, "9"}, {9, "vedeni"}}), "0000001",
         // A document outside the batch list for this period.
         hlavicka(2, radek({{1, "11111111"}, {9, "205"}, {21, "8001011234"}})),
         radek({{1, cislo(2)}, {8, "2"}, {27, "20130110"}, {35, "01021"}, {40, "1"}}),
         // A header followed only by drugs of another drug document: the header is not written, the drug
         // document is, with the header's patient and provider.
         hlavicka(4, radek({{1, "22222222"}, {9, "205"}, {21, "8001011234"}})),
         radek({{1, cislo(4)}, {8, "3"}, {9, cislo(5)}, {27, "20130111"}, {35, "H"}, {36, "0012345"}, {44, "2.5"}, {55, "100.00"}}),
         radek({{1, cislo(4)}, {8, "3"}, {9, cislo(5)}, {27, "20130112"}, {35, "H"}, {36, "0012346"}, {44, "1"}, {55, "10.00"}})});
  // One document with two insured persons, so neither can stand for the whole document. "AB00CD"
  // is read in pieces of two characters, of which "00" means none.
  zapis(a, "pndv0113.txt",
        {hlavicka(10, radek({{1, "33333333"}, {9, "111"}, {18, "001"}})),
         radek({{1, cislo(10)}, {8, "2"}, {27, "20130115"}, {35, "8001011234"}, {45, "02100"}, {55, "AB00CD"}, {71, cislo(5)}}),
         radek({{1, cislo(10)}, {8, "2"}, {27, "20130116"}, {35, "7501011111"}, {45, "02100"}, {71, cislo(5)}})});
  // Kamenický headers: "Tábor" with "á" 0xA0 and "ř" 0xA9 in "Řečice"-like text.
  zapis(a, "padv0113.txt",
        {hlavicka(20, radek({{1, "44444444"}, {9, "205"}, {12, "S00001"}, {18, "1A23456"}, {25, "8001011234"},
                             {35, "S72  "}, {65, "20130120"}, {73, "07"}, {75, "T\xa0\x62or"}, {95, "St\xa9\x65\x64isko"},
                             {115, "X"}})),
         radek({{1, cislo(20)}, {8, "2"}, {19, "06500"}, {24, "0002"}, {28, "    12.600"}, {38, "     20.00"}})});
  // Two rides with the same transport code D1, one in 2013 and one in 2011, when the code set up
  // in SetUp is not yet valid. The departure " 830" has a space in place of the leading zero, and
  // the second ride names no town.
  zapis(a, "pcdv0113.txt",
        {hlavicka(30, radek({{1, "55555555"}, {9, "205"}, {12, "S00001"}, {18, "001"}, {21, "D1"}})),
         // Code page 852 ("č" 0x9F): "Říčany" is 0xFC 0xA1 0x9F any.
         radek({{1, cislo(30)}, {8, "2"}, {19, "20130125"}, {27, "8001011234"}, {37, "S72  "}, {42, "AB"}, {44, "     50.00"},
                {54, "0010"}, {58, " 830"}, {62, "0915"}, {66, "\xfc\xa1\x9f\x61ny"}}),
         radek({{1, cislo(30)}, {8, "2"}, {19, "20110101"}, {27, "8001011234"}, {54, "0010"}, {58, "0700"}, {62, "0800"}})});
  // Findings of a year 14 suffix, dated 05.03.14: 2014.
  zapis(a, "mednal14.txt",
        {radek({{1, "000000001"}, {10, "00"}, {12, "05.03.14"}, {21, "11111111"}, {29, "8001011234"}, {39, "205"},
                {42, "Kontrola"}}),
         radek({{1, "000000001"}, {10, "01"}, {12, "text n\xe1lezu \xe8\xe1st"}}),
         radek({{1, "000000002"}, {10, "00"}, {12, "06.03.14"}, {29, "3333333333"}})});
  // The key stands in columns 1 to 10, the name in 11 to 60 and the text from 61 on.
  zapis(a, "medvzo.txt", {radek({{1, "F1"}, {11, "Vzor \xe8\xed"}, {61, "text vzoru"}})});
}

// The take-over writes for good here, with no transaction around a test to undo it. Each test
// therefore begins with vycisti() and can then count whole tables.
class BehDos : public hx::testing::DatabaseSuite {
protected:
  // The base class goes first, since sql() needs its connection. The list of transport codes is
  // cut down to one code valid in 2013 alone, so the points of the rides do not depend on what the
  // database was filled with.
  void SetUp() override {
    DatabaseSuite::SetUp();
    sql("delete from CisVZP_Doprava");
    sql("insert into CisVZP_Doprava (kod, datz, datu, bod) values ('D1', '2013-01-01', '2013-12-31', 3)");
  }
  void sql(const char *text, const QVariantList &h = {}) { hx::data::spust(db(), QString::fromUtf8(text), h); }
  // Gives -1 when the query returns no row, which no count can equal.
  qint64 pocet(const char *text, const QVariantList &h = {}) {
    QSqlQuery q = hx::data::spust(db(), QString::fromUtf8(text), h);
    return q.next() ? q.value(0).toLongLong() : -1;
  }
  // Reads the first column of the first row. Without a row it gives an invalid QVariant, whose
  // toString() is empty and isNull() true, just as for a NULL value.
  QVariant hodnota(const char *text, const QVariantList &h = {}) {
    QSqlQuery q = hx::data::spust(db(), QString::fromUtf8(text), h);
    return q.next() ? q.value(0) : QVariant();
  }
  // A snapshot of row counts, not of contents: two snapshots are equal when each table has as many
  // rows as before, whatever the rows hold.
  std::map<std::string, qint64> stav() {
    std::map<std::string, qint64> m;
    for (const char *t : {"Kartoteka", "KartotekaEvidence", "KartotekaPojisteni", "KartotekaRegistrace", "Nalezy", "Dekursy",
                          "TextoveVzory", "PojDoklady", "PojVykony", "PojLeciva", "PojDiagnozy", "PojNahrady"})
      m[t] = pocet(QStringLiteral("select count(*) from %1").arg(QLatin1String(t)).toUtf8().constData());
    return m;
  }
  // Rows that point to others go first: PojDoklady34 and PojDoklady36 hold the id of a document in
  // dokId, and the cards, insurances, registrations and findings hold the id of a patient in
  // pacId, so Kartoteka comes last.
  void vycisti() {
    for (const char *t : {"PojDoklady34", "PojDoklady36", "PojDoklady", "PojVykony05", "PojVykony36", "PojVykony", "PojLeciva",
                          "PojDiagnozy", "PojNahrady", "Nalezy", "Dekursy", "TextoveVzory", "KartotekaRegistrace",
                          "KartotekaPojisteni", "KartotekaEvidence", "Kartoteka"})
      hx::data::spust(db(), QStringLiteral("delete from %1").arg(QLatin1String(t)));
  }
  // The current day is passed in and fixed, so the results do not depend on the day the tests run.
  // The switches for what to take over and what to delete keep their defaults; a test changes
  // those it needs.
  NastaveniPrevoduDos nastaveni(const QString &adresar) {
    NastaveniPrevoduDos n;
    n.adresar = adresar;
    n.pracoviste = QStringLiteral("PRAC1");
    n.dnes = QDate(2026, 12, 17);
    return n;
  }
};

TEST_F(BehDos, SlozkaSeVsemiDruhySouboru) {
  vycisti();
  QTemporaryDir adr;
  slozka(adr.path());
  ProtokolPrevodu protokol;
  const VysledekPrevodu v = ProvedPrevodDos(db(), nastaveni(adr.path()), protokol);
  ASSERT_TRUE(v.ok) << v.chyba.toStdString();

  // Patients: the 2013 line wins, a blank name marks its birth number, nothing after the Ctrl-Z.
  EXPECT_EQ(pocet("select count(*) from Kartoteka"), 3);
  // The name field "Nováček,Jan MUDr. Navic" is split into surname, first name and title, and the
  // word left over is dropped. Insurer 222 is stored as 205. The line of medpac12.txt for the same
  // birth number changes nothing.
  EXPECT_EQ(hodnota("select prijmeni || '|' || jmeno || '|' || titul || '|' || kodPoj || '|' || tObec from Kartoteka "
                    "where rodCis = '8001011234'").toString(),
            QStringLiteral("Nováček|Jan|MUDr.|205|Praha"));
  // Number and insurer are joined into one text: 8001011234 followed by 205. The number 9999999999
  // of the older line would show here if that line were read.
  EXPECT_EQ(hodnota("select p.cisPojist || p.kodPoj from KartotekaPojisteni p join Kartoteka k on k.id = p.pacId "
                    "where k.rodCis = '8001011234'").toString(), QStringLiteral("8001011234205"));
  // The line with a blank name uses up birth number 9002022222, so "Pozdni Jmeno" on the next line
  // is skipped too. 1111111111 stands behind the Ctrl-Z.
  EXPECT_EQ(pocet("select count(*) from Kartoteka where rodCis = '9002022222' or rodCis = '1111111111'"), 0);
  EXPECT_EQ(hodnota("select prijmeni from Kartoteka where rodCis = '7501011111'").toString(), QStringLiteral("Řehor"));
  // The year 1880 is refused as a date of birth, yet the patient is kept with an empty date and a
  // line in the error file.
  EXPECT_EQ(hodnota("select prijmeni from Kartoteka where rodCis = '5001011111' and datNar is null").toString(),
            QStringLiteral("Černá"));
  // The mark HXDOS in prevod is how a later run tells the rows it may delete from those made in
  // HX.
  EXPECT_EQ(pocet("select count(*) from Kartoteka where prevod = 'HXDOS'"), 3);
  // Registrations: state "-" is not taken over.
  EXPECT_EQ(pocet("select count(*) from KartotekaRegistrace"), 1);

  // Documents of "pidv": the batch of the listed period, none for a document outside the list.
  EXPECT_EQ(hodnota("select davka from PojDoklady where dokl = 1").toInt(), 77);
  EXPECT_TRUE(hodnota("select davka from PojDoklady where dokl = 2").isNull());
  // The first and last date come from the dated lines, 5 and 7 January, as the header of document
  // 1 gives no date.
  EXPECT_EQ(hodnota("select typdok || '|' || to_char(minDat, 'YYYY-MM-DD') || '|' || to_char(maxDat, 'YYYY-MM-DD') || '|' || "
                    "mesic || '|' || rok || '|' || pracoviste from PojDoklady where dokl = 1").toString(),
            QStringLiteral("01|2013-01-05|2013-01-07|1|2013|PRAC1"));
  EXPECT_EQ(pocet("select count(*) from PojDiagnozy where dokl = 1 and typ = 'H' and dia = 'J06'"), 1);
  // The header holds "I10  E11  ", read in pieces of five characters, so it gives two rows.
  EXPECT_EQ(pocet("select count(*) from PojDiagnozy where dokl = 1 and typ = 'O'"), 2);
  // From "00AB" the piece "00" is skipped and AB alone is stored.
  EXPECT_EQ(hodnota("select string_agg(nah, ',') from PojNahrady where dokl = 1 and typ = 'H'").toString(), QStringLiteral("AB"));
  EXPECT_EQ(pocet("select count(*) from PojDiagnozy d join PojVykony v on v.id = d.idVyk where d.typ = 'V' and v.kod = '01021' "
                  "and v.dokl = 1"), 1);
  // "     12.50" comes back as 12.5000 because the column keeps four decimals. The specialty 000
  // is stored as NULL, shown here as "-".
  EXPECT_EQ(hodnota("select body || '|' || pma || '|' || coalesce(odb, '-') from PojVykony where dokl = 1 and kod = '01021'").toString(),
            QStringLiteral("100|12.5000|-"));
  EXPECT_EQ(pocet("select count(*) from PojDoklady where dokl = 4"), 0) << "a header without a dated line is not written";
  // Document 5 has no header of its own. Its patient and provider come from header 4, and ldoklpo
  // keeps the number 4 under which its drug lines stood.
  EXPECT_EQ(hodnota("select typdok || '|' || ldoklpo || '|' || icp || '|' || (pacId = (select id from Kartoteka where "
                    "rodCis = '8001011234'))::text from PojDoklady where dokl = 5").toString(),
            QStringLiteral("03|4|22222222|true"));
  EXPECT_EQ(pocet("select count(*) from PojLeciva where dokl = 5 and ldoklpo = 4"), 2);

  // "pndv" with two insured persons: no patient, no insurance number; each line keeps its number.
  EXPECT_EQ(hodnota("select coalesce(cispojist, '-') || '|' || coalesce(pacId, 0) from PojDoklady where dokl = 10").toString(),
            QStringLiteral("-|0"));
  EXPECT_EQ(hodnota("select string_agg(cisPojist, ',' order by cisPojist) from PojVykony05 where dokl = 10").toString(),
            QStringLiteral("7501011111,8001011234"));
  EXPECT_EQ(hodnota("select string_agg(n.nah, ',' order by n.nah) from PojNahrady n where n.dokl = 10 and n.typ = 'V'").toString(),
            QStringLiteral("AB,CD")) << "the compensation piece 00 is skipped";

  // "padv" at 7:00 in a Kamenický header.
  EXPECT_EQ(hodnota("select to_char(datVyk, 'YYYY-MM-DD HH24:MI') || '|' || body || '|' || pocet from PojVykony where dokl = 20")
                .toString(),
            QStringLiteral("2013-01-20 07:00|13|2"));
  // The document itself keeps the bare day: the hour that went into its line does not appear in
  // its first and last date.
  EXPECT_EQ(hodnota("select to_char(minDat, 'YYYY-MM-DD HH24:MI') || '|' || to_char(maxDat, 'YYYY-MM-DD HH24:MI') from "
                    "PojDoklady where dokl = 20").toString(),
            QStringLiteral("2013-01-20 00:00|2013-01-20 00:00"));
  // rtrim takes off the blanks that the town columns may carry at their end. The "X" at the end of
  // the header becomes doprovod 1.
  EXPECT_EQ(hodnota("select spz || '|' || rtrim(odkudObec) || '|' || rtrim(kamObec) || '|' || doprovod from PojDoklady34 d34 join PojDoklady d "
                    "on d.id = d34.dokId where d.dokl = 20").toString(),
            QStringLiteral("1A23456|Tábor|Středisko|1"));

  // "pcdv": the hour with a space, the points from the transport code valid that day (none in 2011).
  EXPECT_EQ(hodnota("select string_agg(coalesce(body, 0)::text || '/' || kod, ',' order by datVyk) from PojVykony where dokl = 30")
                .toString(),
            QStringLiteral("0/D1,30/D1"));
  // The condition on cilObec picks the first of the two rides, as the other one has no town.
  EXPECT_EQ(hodnota("select to_char(odjezd, 'HH24:MI') || '|' || to_char(prijezd, 'HH24:MI') || '|' || rtrim(cilObec) from PojVykony36 "
                    "where dokl = 30 and cilObec is not null").toString(),
            QStringLiteral("08:30|09:15|Říčany"));
  EXPECT_EQ(hodnota("select kodDop from PojDoklady36 d36 join PojDoklady d on d.id = d36.dokId where d.dokl = 30").toString(),
            QStringLiteral("D1"));

  // Findings of year 14 dated 2014; one of a patient not in the register gets its error line.
  EXPECT_EQ(hodnota("select to_char(datVysetreni, 'YYYY-MM-DD') || '|' || textNalez from Nalezy").toString(),
            QStringLiteral("2014-03-05|text nálezu část"));
  EXPECT_EQ(hodnota("select nazev || '|' || textVzor from TextoveVzory where prevod = 'HXDOS'").toString(),
            QStringLiteral("Vzor čí|text vzoru"));

  QFile p(QDir(adr.path()).filePath(QStringLiteral("protokol.txt")));
  ASSERT_TRUE(p.open(QIODevice::ReadOnly));
  const QByteArray text = p.readAll();
  // The file is compared as Windows-1250 bytes. The letter after \x9e is written \x65 because a
  // hex escape takes in every hex digit that follows it. The count 3 includes the line with the
  // blank name, which also turns the state to "chyby".
  EXPECT_TRUE(text.contains("medpac13.txt - chyby, nahr\xe1no polo\x9e\x65k: 3\r\n")) << text.constData();
  EXPECT_TRUE(text.contains("pndv0113.txt - OK - nahr\xe1no polo\x9e\x65k: 3\r\n"));
  EXPECT_TRUE(text.contains("pidv0113.txt - OK, nahr\xe1no polo\x9e\x65k: 10\r\n"));
  QFile c(QDir(adr.path()).filePath(QStringLiteral("chyby.txt")));
  ASSERT_TRUE(c.open(QIODevice::ReadOnly));
  // The whole file is compared, so anything reported beyond these three lines would fail. The
  // patient skipped because of a newer line and the one behind the Ctrl-Z leave no trace, and
  // 9002022222 is named once for its two lines.
  EXPECT_EQ(c.readAll(), QByteArray("*Kartoteka* Rodn\xe9 \xe8\xedslo: 9002022222- chyb\xed jm\xe9no\r\n"
                                    "*Kartoteka* Rodn\xe9 \xe8\xedslo: 5001011111- chybn\xe9 dat. narozen\xed\r\n"
                                    "*N\xe1lezy* Rodn\xe9 \xe8\xedslo: 3333333333 nen\xed v kartot\xe9\x63\x65\r\n"));

  // A second run replaces the documents and registrations it wrote and adds no patient, card or template twice.
  const auto pred = stav();
  NastaveniPrevoduDos znovu = nastaveni(adr.path());
  // The findings of the first run are deleted before they are read again, so their count too must
  // come out the same.
  znovu.smazatNalezy = true;
  ASSERT_TRUE(ProvedPrevodDos(db(), znovu, protokol).ok);
  EXPECT_EQ(stav(), pred);
}

TEST_F(BehDos, ZastaveniUprostredNechavaDatabaziBezeZmeny) {
  vycisti();
  // A patient from before the run makes the snapshot differ from an empty database, so wiping the
  // tables would not pass for leaving them unchanged.
  hx::testing::VlozPacienta(db(), {.prijmeni = QStringLiteral("Puvodni"), .rodCis = QStringLiteral("6606060606")});
  const auto pred = stav();
  struct Pripad {
    const char *nazev;
    // A std::function rather than a plain function pointer, because the second case captures this
    // to reach the database.
    std::function<void(const QString &)> vada;
    const char *zprava;
  };
  // The refusing constraint stands last since it stays on the table until after the loop; a case
  // added behind it would run into it as well. PostgreSQL checks the rows already there when a
  // constraint is added, so PojVykony must hold no 01022 by then, which vycisti() and the undone
  // first case see to.
  const Pripad pripady[] = {
      {"a whole number that holds none",
       [](const QString &a) {
         zapis(a, "pidv0213.txt", {hlavicka(7, "11111111"), radek({{1, "00000x7"}, {8, "2"}, {27, "20130201"}})});
       },
       "Soubor pidv0213.txt, řádek 2: pole „číslo dokladu“ neobsahuje celé číslo („00000x7“)."},
      {"a row the database refuses",
       [this](const QString &) { sql("alter table PojVykony add constraint test_kod check (kod <> '01022')"); },
       "Soubor pidv0113.txt, řádek 3: databáze odmítla zápis do tabulky PojVykony"},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.nazev);
    QTemporaryDir adr;
    slozka(adr.path());
    p.vada(adr.path());
    ProtokolPrevodu protokol;
    const VysledekPrevodu v = ProvedPrevodDos(db(), nastaveni(adr.path()), protokol);
    EXPECT_FALSE(v.ok);
    // Just the beginning is compared, because the message on a refused row may go on with the
    // words of the database.
    EXPECT_TRUE(v.chyba.startsWith(QString::fromUtf8(p.zprava))) << v.chyba.toStdString();
    EXPECT_EQ(stav(), pred);
    // The log is a file and not part of what is undone in the database, so the user still gets it
    // after a stop.
    EXPECT_TRUE(QFile::exists(QDir(adr.path()).filePath(QStringLiteral("protokol.txt"))));
  }
  // The folder from slozka contains code 01022, so another test on the same database would be
  // refused if the constraint stayed.
  sql("alter table PojVykony drop constraint test_kod");
}

TEST_F(BehDos, NenacteneSouboryDokladuMajiRadekVProtokoluIChybach) {
  vycisti();
  QTemporaryDir adr;
  const QString a = adr.path();
  zapis(a, "medpac13.txt", {pacient("8001011234", "111", "Novak Jan", "19800101", "8001011234")});
  // Header and dated line are joined by hand into one entry with a CRLF between them, and zapis
  // adds the last one, so each file gets two lines.
  const QByteArray doklad = hlavicka(1, radek({{1, "11111111"}, {9, "111"}, {21, "8001011234"}})) + "\r\n" +
                            radek({{1, cislo(1)}, {8, "2"}, {27, "20130105"}, {35, "01021"}, {40, "1"}});
  zapis(a, "pjddok13.txt", {radek({{7, cislo(1)}, {14, cislo(0)}, {49, "0113"}, {107, cislo(77, 6)}})});
  zapis(a, "pidv0113.txt", {doklad});
  struct Pripad {
    const char *soubor;
    const char *duvod;
  };
  // Three names fail by their form, the one in capitals among them, since the match heeds case.
  // The other two have a good name but no usable list for their year: for 12 it does not exist,
  // for 11 it is empty.
  const Pripad pripady[] = {
      // A month and year run together into three digits, as a "%1" + "13" name would come out.
      {"pidv013.txt", "název neodpovídá druhu dokladu, měsíci a roku (např. pidv0113.txt)"},
      {"pxdv0113.txt", "název neodpovídá druhu dokladu, měsíci a roku (např. pidv0113.txt)"},
      {"PIDV0213.TXT", "název neodpovídá druhu dokladu, měsíci a roku (např. pidv0113.txt)"},
      {"pidv0112.txt", "chybí seznam dokladů pjddok12.txt"},
      {"psdv0311.txt", "seznam dokladů pjddok11.txt je prázdný"},
  };
  // Each file gets the same good document, so nothing but its name or its list can keep it out.
  for (const Pripad &p : pripady)
    zapis(a, p.soubor, {doklad});
  // A list of zero bytes, so that psdv0311.txt is reported for an empty list and not for a missing
  // one.
  zapis(a, "pjddok11.txt", {});
  ProtokolPrevodu protokol;
  const VysledekPrevodu v = ProvedPrevodDos(db(), nastaveni(a), protokol);
  // Files left out do not fail the run; they are reported and the rest is taken over.
  ASSERT_TRUE(v.ok) << v.chyba.toStdString();
  EXPECT_EQ(pocet("select count(*) from PojDoklady"), 1) << "only the file of a known name with its year's list";
  EXPECT_EQ(hodnota("select davka from PojDoklady where rok = 2013 and mesic = 1").toInt(), 77);

  QFile c(QDir(a).filePath(QStringLiteral("chyby.txt")));
  ASSERT_TRUE(c.open(QIODevice::ReadOnly));
  // Latin-1 turns each byte into one character, so nothing is lost and the Windows-1250 bytes of
  // the expected line, converted the same way, can be searched for in it.
  const QString chyby = QString::fromLatin1(c.readAll());
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.soubor);
    const QString soubor = QString::fromLatin1(p.soubor), duvod = QString::fromUtf8(p.duvod);
    EXPECT_TRUE(protokol.radky().contains(soubor + QStringLiteral(" - nenačten: ") + duvod)) << protokol.radky().join(QLatin1Char('\n')).toStdString();
    const QByteArray radek = hx::text::zakoduj(QStringLiteral("*Doklady* Soubor ") + soubor + QStringLiteral(" nenačten: ") + duvod,
                                               hx::text::KodovaStranka::Win1250);
    EXPECT_TRUE(chyby.contains(QString::fromLatin1(radek + "\r\n"))) << chyby.toStdString();
  }
  // The word after the name matters: the reason for a bad name quotes pidv0113.txt as its example,
  // so the name alone does occur in the file.
  EXPECT_FALSE(chyby.contains(QStringLiteral("pidv0113.txt nen"))) << "a file that was read has no line";
}

TEST_F(BehDos, SmazaniJenZaznamuPredchozichPrevodu) {
  vycisti();
  QTemporaryDir adr;
  slozka(adr.path());
  ProtokolPrevodu protokol;
  ASSERT_TRUE(ProvedPrevodDos(db(), nastaveni(adr.path()), protokol).ok);
  // Made in HX: a patient of its own, a daily note for a taken-over patient, a document.
  hx::testing::VlozPacienta(db(), {.prijmeni = QStringLiteral("Vlastni"), .rodCis = QStringLiteral("6606060606")});
  // The note hangs on a patient taken over, so it goes when that patient is deleted, though it was
  // written in HX. The finding and the document below have no such tie and must stay.
  sql("insert into Dekursy (pacId, textDekurs) select id, 'v HX' from Kartoteka where rodCis = '8001011234'");
  sql("insert into Nalezy (pacId, textNalez) select id, 'vlastni' from Kartoteka where rodCis = '6606060606'");
  sql("insert into PojDoklady (id, rok, dokl, typdok) values (gen_random_uuid(), 2020, 1, '01')");

  NastaveniPrevoduDos n = nastaveni(adr.path());
  n.smazatKartoteku = true;
  // SpoctiMazani just counts, for the question put to the user: the three patients and the rows
  // tied to them are still there when the run starts.
  const PoctyMazani pocty = SpoctiMazani(db(), n);
  EXPECT_EQ(pocty.pacientu, 3);
  EXPECT_EQ(pocty.nalezu, 2) << "the finding taken over and the note made in HX for a patient taken over";
  EXPECT_GT(pocty.dokladu, 0);
  EXPECT_TRUE(OtazkaMazani(QStringLiteral("HX DOS"), pocty).contains(QStringLiteral("pacienti z předchozího převodu: 3")));

  // Of the four switches only kartoteka is on in the end.
  n.kartoteka = n.nalezy = n.vzory = false;
  n.doklady = false;
  n.kartoteka = true;
  // An empty folder gives the run nothing to read, so what the tables hold afterwards is what the
  // deletion left.
  const QString bezSouboru = adr.filePath(QStringLiteral("prazdna"));
  QDir().mkpath(bezSouboru);
  n.adresar = bezSouboru;
  ASSERT_TRUE(ProvedPrevodDos(db(), n, protokol).ok);
  // The one patient left is "Vlastni", which has no mark of a take-over.
  EXPECT_EQ(pocet("select count(*) from Kartoteka"), 1);
  EXPECT_EQ(pocet("select count(*) from Nalezy where textNalez = 'vlastni'"), 1);
  EXPECT_EQ(pocet("select count(*) from Dekursy"), 0);
  EXPECT_EQ(pocet("select count(*) from PojDoklady where prevod is null"), 1);
}

} // namespace
} // namespace hx::prevzeti
