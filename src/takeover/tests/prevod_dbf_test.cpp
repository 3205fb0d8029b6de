// The take-overs from Dent, Dentist and J.H.Ambulance over dBase tables that shapelib writes for the test.
#include "takeover/prevod_dbf.h"

#include "takeover/prevod.h"
#include "takeover/soubory_dos.h"
#include "takeover/tabulka_dbf.h"

#include "core/data/HX_U_DM.h"
#include "takeover/tests/prevod_fixture.h"
#include "testing/pacienti.h"
#include "testing/pgtest.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <functional>
#include <vector>

namespace hx::prevzeti {
namespace {

using testing::PoleDbf;
using testing::tabulka;

// Fixture for the dBase take-overs. A test writes its tables into a temporary folder, runs
// ProvedPrevodDbf over that folder and compares the rows left in the database, read back as texts
// joined by "|". The runs share one database, so SetUp() empties the tables they write to and
// seeds the insurers again.
class PrevodDbf : public hx::testing::DatabaseSuite {
protected:
  void SetUp() override {
    DatabaseSuite::SetUp();
    // KartotekaRegistrace, KartotekaPojisteni and KartotekaEvidence point to Kartoteka through
    // pacId, so they are emptied before it.
    for (const char *t : {"KartotekaRegistrace", "KartotekaPojisteni", "KartotekaEvidence", "Kartoteka", "CisPojistovny"})
      hx::data::spust(db(), QStringLiteral("delete from %1").arg(QLatin1String(t)));
    // Only 111 and 205 are known insurers. The tests rely on a code such as 999 being absent here:
    // it must come out as NULL in kodPoj.
    hx::data::spust(db(), QStringLiteral("insert into CisPojistovny (kodpoj, nazev) values ('111', 'VZP'), ('205', 'ČPZP')"));
  }
  QStringList radky(const char *sql) { return testing::RadkyDotazu(db(), sql); }
  // The values differ from each other so that a result shows where each one went: pracoviste lands
  // on the card, lekar in kodICL and registrator in kodReg. Whatever is not set here keeps the
  // default of the struct, and a test changes it on the returned copy.
  NastaveniPrevoduDbf nastaveni(ZdrojDbf zdroj, const QString &adresar) {
    NastaveniPrevoduDbf n;
    n.zdroj = zdroj;
    n.adresar = adresar;
    n.pracoviste = QStringLiteral("ZUB");
    n.lekar = QStringLiteral("12345678");
    n.registrator = QStringLiteral("014");
    return n;
  }
  // ADD_FAILURE reports the error text but does not end the test, so callers wrap the result in
  // ASSERT_TRUE. The protocol is dropped here; tests that read it, or that expect the run to fail,
  // call ProvedPrevodDbf themselves.
  VysledekPrevodu spust(const NastaveniPrevoduDbf &n) {
    ProtokolPrevodu p;
    VysledekPrevodu v = ProvedPrevodDbf(db(), n, p);
    if (!v.ok)
      ADD_FAILURE() << v.chyba.toStdString();
    return v;
  }
};

// Six source rows give four new patients: one row repeats a birth number and one belongs to a
// patient already present.
TEST_F(PrevodDbf, DentPacientiKartyRegistraceAPojisteni) {
  QTemporaryDir adr;
  // This patient has the birth number of the last source row but was not taken over, so his prevod
  // is NULL. The queries on prevod tell him apart by that.
  hx::testing::VlozPacienta(db(), {.prijmeni = QStringLiteral("Uz Tady"), .rodCis = QStringLiteral("6606066666")});
  // The bytes 0xC8, 0xFD and 0xE1 are Č, ý and á in Windows-1250. The "e" after \xc8 is written as
  // \x65 because a plain e is a hex digit and would be read as part of the escape.
  tabulka(adr.filePath(QStringLiteral("REGISTR.DBF")),
          {{"RODNECISLO", 'C', 10}, {"CISLOPOJIS", 'C', 3}, {"PRIJMENI", 'C', 30}, {"JMENO", 'C', 24}, {"TITUL", 'C', 10},
           {"ULICE", 'C', 30}, {"OBEC", 'C', 30}, {"PSC", 'C', 5}, {"ZAHAJREG", 'D', 8}, {"KONECREG", 'D', 8}},
          {
              {"8001011234", "111", "\xc8\x65rn\xfd", "Jan", "MUDr.", "Dlouh\xe1 1", "Praha", "11000", "20100104", ""},
              {"8001011234", "111", "Dvakrat", "Jan", "", "", "", "", "20100104", ""},
              {"7001011234", "111", "Bezreg", "Eva", "", "", "", "", "", ""},
              {"9913991111", "205", "Nedekodovany", "Petr", "", "", "", "", "", ""},
              {"7501015555", "999", "Neznama", "Pojistovna", "", "", "", "", "20000101", "20051231"},
              {"6606066666", "111", "Uz Tady", "Jiny", "", "", "", "", "20000101", ""},
          });
  ASSERT_TRUE(spust(nastaveni(ZdrojDbf::Dent, adr.path())).ok);
  // The date of birth comes from the birth number: 8001011234 gives 1980-01-01, while 9913991111
  // has month 13 and gives NULL. Insurer 999 is not in CisPojistovny and becomes NULL, but the
  // patient is still written. Of the two rows with 8001011234 the first one counts, so "Dvakrat"
  // does not appear.
  EXPECT_EQ(radky("select rodCis, kodPoj, prijmeni, titul, tUlice, tPSC, to_char(datNar, 'YYYY-MM-DD'), prevod from Kartoteka "
                  "where prevod is not null order by rodCis"),
            (QStringList{QStringLiteral("7001011234|111|Bezreg|-|-|-|1970-01-01|DENT"),
                         QStringLiteral("7501015555|-|Neznama|-|-|-|1975-01-01|DENT"),
                         QStringLiteral("8001011234|111|Černý|MUDr.|Dlouhá 1|11000|1980-01-01|DENT"),
                         QStringLiteral("9913991111|205|Nedekodovany|-|-|-|-|DENT")}));
  // The date of the card is ZAHAJREG, and pece is 1 just where that date is filled in. An ended
  // registration does not change this: 7501015555 ended in 2005 and still has 1.
  EXPECT_EQ(radky("select k.rodCis, e.pracoviste, to_char(e.zalKar, 'YYYY-MM-DD'), e.pece from KartotekaEvidence e join Kartoteka k "
                  "on k.id = e.pacId order by k.rodCis"),
            (QStringList{QStringLiteral("7001011234|ZUB|-|-"), QStringLiteral("7501015555|ZUB|2000-01-01|1"),
                         QStringLiteral("8001011234|ZUB|2010-01-04|1"), QStringLiteral("9913991111|ZUB|-|-")}))
      << "the patient already present gets no card";
  // A registration needs ZAHAJREG, so two of the four patients have one. An empty KONECREG becomes
  // the open end 9999-12-31. The unknown insurer does not prevent the registration, it only leaves
  // kodPoj NULL.
  EXPECT_EQ(radky("select k.rodCis, to_char(r.datz, 'YYYY-MM-DD'), to_char(r.datu, 'YYYY-MM-DD'), r.kodReg, r.kodICL, r.kodPoj, "
                  "r.stavReg from KartotekaRegistrace r join Kartoteka k on k.id = r.pacId order by k.rodCis"),
            (QStringList{QStringLiteral("7501015555|2000-01-01|2005-12-31|014|12345678|-|2"),
                         QStringLiteral("8001011234|2010-01-04|9999-12-31|014|12345678|111|2")}));
  // 7501015555 has no known insurer and so gets no insurance row. The three others show where the
  // start date comes from: the start of registration (2010-01-04), without it the date of birth
  // (1970-01-01), and with neither 1992-01-01.
  EXPECT_EQ(radky("select k.rodCis, to_char(p.datz, 'YYYY-MM-DD'), p.kodPoj, p.cisPojist from KartotekaPojisteni p join Kartoteka k "
                  "on k.id = p.pacId order by k.rodCis"),
            (QStringList{QStringLiteral("7001011234|1970-01-01|111|7001011234"),
                         QStringLiteral("8001011234|2010-01-04|111|8001011234"),
                         QStringLiteral("9913991111|1992-01-01|205|9913991111")}));
  // The counts are kept to compare with those after the second run. UNION ALL is needed because a
  // plain UNION would merge equal counts into one row.
  const QStringList pred = radky("select count(*) from Kartoteka union all select count(*) from KartotekaEvidence union all "
                                 "select count(*) from KartotekaPojisteni union all select count(*) from KartotekaRegistrace");
  ASSERT_TRUE(spust(nastaveni(ZdrojDbf::Dent, adr.path())).ok);
  EXPECT_EQ(radky("select count(*) from Kartoteka union all select count(*) from KartotekaEvidence union all "
                  "select count(*) from KartotekaPojisteni union all select count(*) from KartotekaRegistrace"),
            pred)
      << "a second run writes nothing twice";

  // Deleting the earlier take-over keeps the patient made in HX.
  NastaveniPrevoduDbf smazat = nastaveni(ZdrojDbf::Dent, adr.path());
  // With smazat set, the run first deletes what an earlier take-over from the same source wrote
  // and then takes the rows over again.
  smazat.smazat = true;
  // Counted before the deleting run: the four patients marked DENT, without the one whose prevod
  // is NULL.
  EXPECT_EQ(SpoctiMazaniKartoteky(db(), ZnackaZdroje(ZdrojDbf::Dent)).pacientu, 4);
  ASSERT_TRUE(spust(smazat).ok);
  EXPECT_EQ(radky("select prijmeni from Kartoteka where prevod is null"), QStringList{QStringLiteral("Uz Tady")});
  // Four again, since the same run deletes the marked patients and writes them anew from the
  // unchanged table.
  EXPECT_EQ(radky("select count(*) from Kartoteka where prevod = 'DENT'"), QStringList{QStringLiteral("4")});
}

TEST_F(PrevodDbf, DentistPrihlaseniAOdhlaseni) {
  QTemporaryDir adr;
  // PRIHLAS, ODHLAS and REGISTR are text columns of eight characters holding YYYYMMDD, not dBase
  // dates as in the Dent table.
  tabulka(adr.filePath(QStringLiteral("ADRESY.DBF")),
          {{"RC", 'C', 10}, {"POJIST", 'C', 3}, {"PRIJMENI", 'C', 30}, {"JMENO", 'C', 24}, {"TITUL", 'C', 10}, {"ULICE", 'C', 30},
           {"MESTO", 'C', 30}, {"PSC", 'C', 5}, {"PRIHLAS", 'C', 8}, {"ODHLAS", 'C', 8}, {"REGISTR", 'C', 8}},
          {{"8001011234", "111", "Odhlaseny", "Jan", "", "", "Brno", "", "20080101", "20090101", "20080202"},
           {"7001011234", "111", "Prihlaseny", "Eva", "", "", "", "", "20080101", "", ""}});
  ASSERT_TRUE(spust(nastaveni(ZdrojDbf::Dentist, adr.path())).ok);
  // A filled ODHLAS leaves the card without a date and without pece, while the insurance of both
  // patients still starts on the day in PRIHLAS.
  EXPECT_EQ(radky("select k.prijmeni, k.tObec, to_char(e.zalKar, 'YYYY-MM-DD'), e.pece, to_char(p.datz, 'YYYY-MM-DD') from Kartoteka k "
                  "join KartotekaEvidence e on e.pacId = k.id join KartotekaPojisteni p on p.pacId = k.id order by k.prijmeni"),
            (QStringList{QStringLiteral("Odhlaseny|Brno|-|-|2008-01-01"), QStringLiteral("Prihlaseny|-|2008-01-01|1|2008-01-01")}));
  // The registration starts on the day in REGISTR (20080202), not in PRIHLAS (20080101), and its
  // end stays open even with ODHLAS filled in. The second patient has no REGISTR and so no
  // registration.
  EXPECT_EQ(radky("select to_char(datz, 'YYYY-MM-DD'), to_char(datu, 'YYYY-MM-DD') from KartotekaRegistrace"),
            QStringList{QStringLiteral("2008-02-02|9999-12-31")});
}

TEST_F(PrevodDbf, JHAmbulanceLogopedieObceAKodovaStranka) {
  QTemporaryDir adr;
  // In code page 852 the bytes 0xFC, 0xA1 and 0x9F are Ř, í and č, which gives "Říčany". The "a"
  // is escaped because it is a hex digit too.
  tabulka(adr.filePath(QStringLiteral("BYDLISTE.DBF")), {{"KOD", 'C', 5}, {"NAZEVOBCE", 'C', 30}},
          {{"00001", "\xfc\xa1\x9f\x61ny"}});
  // RODCIS is 11 wide to hold the slash, and PSC is a numeric column here, so an empty postcode
  // can also arrive as 0.
  const std::vector<PoleDbf> pole = {{"RODCIS", 'C', 11}, {"POJISTOVNA", 'C', 3}, {"PRIJMENI", 'C', 30}, {"JMENO", 'C', 24},
                                     {"TITULY", 'C', 10}, {"ULICE", 'C', 30},     {"PSC", 'N', 5},       {"KODOBCE", 'C', 5},
                                     {"POHLAVI", 'C', 1}, {"DATNAR", 'D', 8},     {"OZS", 'C', 10}};
  // The slash is dropped from the birth number, so the second row is the first patient again and
  // is skipped. The third row has another value in OZS and is left out. In the fourth, postcode 0
  // and town code 99999 (not in BYDLISTE) both become NULL, and DATNAR 19750102 wins over the
  // 1975-01-01 of the birth number.
  tabulka(adr.filePath(QStringLiteral("OLZAKLAD.DBF")), pole,
          {{"800101/1234", "111", "\xac\x65rn\xa0", "Eva", "", "", "11000", "00001", "Z", "", "logop"},
           {"8001011234", "111", "Znovu", "Bez lomitka", "", "", "", "", "M", "", "logop"},
           {"7001011234", "111", "Jina", "Ambulance", "", "", "", "", "M", "", "jine"},
           {"7501015555", "111", "Bez", "Obce", "", "", "0", "99999", "M", "19750102", "logop"}});
  NastaveniPrevoduDbf n = nastaveni(ZdrojDbf::JHAmbulance, adr.path());
  // Must match the bytes in the two tables above; read in another code page, the names would not
  // compare equal.
  n.stranka = KodovaStrankaDos::Latin2;
  ProtokolPrevodu protokol;
  const VysledekPrevodu prvni = ProvedPrevodDbf(db(), n, protokol);
  ASSERT_TRUE(prvni.ok) << prvni.chyba.toStdString();
  EXPECT_EQ(radky("select rodCis, prijmeni, tObec, tPSC, pohlavi, to_char(datNar, 'YYYY-MM-DD') from Kartoteka order by rodCis"),
            (QStringList{QStringLiteral("7501015555|Bez|-|-|M|1975-01-02"), QStringLiteral("8001011234|Černá|Říčany|11000|F|1980-01-01")}));
  // This source writes patients but neither cards nor registrations.
  EXPECT_EQ(radky("select count(*) from KartotekaEvidence union all select count(*) from KartotekaRegistrace"),
            (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
  // The number counts the rows of the source table, not the two patients written.
  EXPECT_EQ(protokol.radky().value(0), QStringLiteral("Kartotéka - import položky: 4"));

  // A table that cannot be opened stops the run and names it; nothing is written.
  QFile::remove(CestaBezOhleduNaVelikost(adr.filePath(QStringLiteral("BYDLISTE.DBF"))));
  // The first run left its protocol in the folder. It is removed so that the last check proves the
  // stopped run wrote one of its own.
  QFile::remove(adr.filePath(QStringLiteral("protokol.txt")));
  // Clears the patients of the first run, so that a count of 0 below shows that the second one
  // wrote none.
  hx::data::spust(db(), QStringLiteral("delete from Kartoteka"));
  ProtokolPrevodu p2;
  const VysledekPrevodu v = ProvedPrevodDbf(db(), n, p2);
  EXPECT_FALSE(v.ok);
  EXPECT_TRUE(v.chyba.contains(QStringLiteral("BYDLISTE.DBF"))) << v.chyba.toStdString();
  EXPECT_EQ(radky("select count(*) from Kartoteka"), QStringList{QStringLiteral("0")});
  EXPECT_TRUE(QFile::exists(adr.filePath(QStringLiteral("protokol.txt"))));
}

// A table whose header promises more rows than the file holds, cut short or with a forged count, is refused
// before anything is written; the patient already present stays alone.
TEST_F(PrevodDbf, PoskozenaTabulkaSeOdmitneANicNezapise) {
  // A way to damage a good table: nazev labels the case in the test output, poskod changes the
  // bytes of the file in place, and zprava is the end of the expected message, after the path of
  // the table.
  struct Pripad {
    const char *nazev;
    std::function<void(QByteArray &)> poskod;
    const char *zprava;
  };
  // The header: the record count at byte 4, the header's length at 8 and the row's at 10 (little-endian).
  auto u16 = [](const QByteArray &b, int i) { return int(quint8(b[i])) | int(quint8(b[i + 1])) << 8; };
  // The damaged table has four rows of 68 bytes: a deletion mark of 1 and fields of 10, 3, 30 and
  // 24. The first case keeps the header and 2 * 68 + 34 = 170 bytes, so two whole rows remain. The
  // other cases change only the count and leave all four rows in the file.
  const std::vector<Pripad> pripady = {
      {"cut in its third row",
       [&](QByteArray &b) { b.truncate(u16(b, 8) + 2 * u16(b, 10) + u16(b, 10) / 2); },
       "je poškozená: hlavička uvádí 4 řádků, soubor jich obsahuje 2."},
      {"promising 200 000 rows",
       [](QByteArray &b) {
         // 200000 is 0x00030D40, so the loop writes 40 0D 03 00, the lowest byte first.
         const quint32 n = 200000;
         for (int i = 0; i < 4; ++i)
           b[4 + i] = char((n >> (8 * i)) & 0xff);
       },
       "je poškozená: hlavička uvádí 200000 řádků, soubor jich obsahuje 4."},
      // The count's top bit set: read as the count without it, the table would be empty or hold fewer rows.
      {"with the top bit of its count set",
       [](QByteArray &b) { b[7] = char(quint8(b[7]) | 0x80); },
       "je poškozená: hlavička uvádí 2147483652 řádků, soubor jich obsahuje 4."},
      {"with a count of 2^31",
       [](QByteArray &b) {
         // With the low bytes at zero, the count without its top bit would be 0 and the table
         // would pass as an empty one.
         for (int i = 0; i < 3; ++i)
           b[4 + i] = 0;
         b[7] = char(0x80);
       },
       "je poškozená: hlavička uvádí 2147483648 řádků, soubor jich obsahuje 4."},
      {"with a count of -1 as a signed number",
       [](QByteArray &b) {
         // Four bytes of 0xFF are -1 when read as signed and 4294967295 as unsigned; the message
         // must give the unsigned number.
         for (int i = 0; i < 4; ++i)
           b[4 + i] = char(0xff);
       },
       "je poškozená: hlavička uvádí 4294967295 řádků, soubor jich obsahuje 4."},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.nazev);
    QTemporaryDir adr;
    const QString cesta = adr.filePath(QStringLiteral("REGISTR.DBF"));
    tabulka(cesta, {{"RODNECISLO", 'C', 10}, {"CISLOPOJIS", 'C', 3}, {"PRIJMENI", 'C', 30}, {"JMENO", 'C', 24}},
            {{"8001011234", "111", "Prvni", "Jan"},
             {"7001011234", "111", "Druhy", "Eva"},
             {"7501015555", "111", "Treti", "Petr"},
             {"6606066666", "111", "Ctvrty", "Pavel"}});
    // shapelib names the file in lower case; the take-over finds it whatever its case.
    const QString soubor = CestaBezOhleduNaVelikost(cesta);
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly));
    QByteArray b = f.readAll();
    p.poskod(b);
    // readAll() left the position at the end of the file, hence the seek. The file is emptied
    // first because the cut content is shorter than what was there, and the old tail would
    // otherwise stay behind it.
    f.resize(0);
    f.seek(0);
    f.write(b);
    f.close();
    // Put in anew for each case, because the end of the loop empties Kartoteka. His birth number
    // is also that of the fourth source row.
    hx::testing::VlozPacienta(db(), {.prijmeni = QStringLiteral("Uz Tady"), .rodCis = QStringLiteral("6606066666")});
    ProtokolPrevodu protokol;
    const VysledekPrevodu v = ProvedPrevodDbf(db(), nastaveni(ZdrojDbf::Dent, adr.path()), protokol);
    EXPECT_FALSE(v.ok);
    // Compared whole, unlike the errors tied to a row: the message carries the full path, in the
    // separators of the platform and in the case the file really has.
    EXPECT_EQ(v.chyba, QStringLiteral("Tabulka %1 %2").arg(QDir::toNativeSeparators(soubor), QString::fromUtf8(p.zprava)));
    EXPECT_EQ(radky("select prijmeni from Kartoteka"), QStringList{QStringLiteral("Uz Tady")});
    hx::data::spust(db(), QStringLiteral("delete from Kartoteka"));
  }
}

// The rows are written a few hundred at a time: a row the database refuses in a later batch still stops the run
// naming its own row of the table, and nothing of the run stays.
TEST_F(PrevodDbf, OdmitnutyRadekZastaviCelyPrevod) {
  QTemporaryDir adr;
  std::vector<std::vector<QByteArray>> zdroj;
  // The birth numbers run from 7001010000 up by one, so the last four digits of a number are the
  // index of its row.
  for (int i = 0; i < 450; ++i)
    zdroj.push_back({QByteArray::number(7001010000LL + i), "111", "Pacient" + QByteArray::number(i), "Jan", "", "", "", "", "20100104", ""});
  tabulka(adr.filePath(QStringLiteral("REGISTR.DBF")),
          {{"RODNECISLO", 'C', 10}, {"CISLOPOJIS", 'C', 3}, {"PRIJMENI", 'C', 30}, {"JMENO", 'C', 24}, {"TITUL", 'C', 10},
           {"ULICE", 'C', 30}, {"OBEC", 'C', 30}, {"PSC", 'C', 5}, {"ZAHAJREG", 'D', 8}, {"KONECREG", 'D', 8}},
          zdroj);
  // Refuses index 436, which is row 437 when counted from 1 as the message does. The row is far
  // enough down that earlier batches have already been sent.
  hx::data::spust(db(), QStringLiteral("alter table KartotekaPojisteni add constraint test_rc check (cisPojist <> '7001010436')"));
  ProtokolPrevodu protokol;
  const VysledekPrevodu v = ProvedPrevodDbf(db(), nastaveni(ZdrojDbf::Dent, adr.path()), protokol);
  // The constraint is there for the one run only and goes before the results are checked.
  hx::data::spust(db(), QStringLiteral("alter table KartotekaPojisteni drop constraint test_rc"));
  EXPECT_FALSE(v.ok);
  EXPECT_TRUE(v.chyba.startsWith(QStringLiteral("Tabulka REGISTR.DBF, řádek 437: databáze odmítla zápis do tabulky KartotekaPojisteni")))
      << v.chyba.toStdString();
  EXPECT_EQ(radky("select count(*) from Kartoteka union all select count(*) from KartotekaEvidence union all "
                  "select count(*) from KartotekaRegistrace union all select count(*) from KartotekaPojisteni"),
            (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
  // value(1) gives an empty string when the protocol is shorter, so a missing line fails the
  // comparison instead of reading past the list.
  EXPECT_EQ(protokol.radky().value(1), QStringLiteral("Převod byl přerušen, databáze zůstala beze změny:"));
}

TEST(TabulkaDbfCislo, CeleCisloVRozsahuJinakChybaSRadkemAPolem) {
  QTemporaryDir adr;
  const QString cesta = adr.filePath(QStringLiteral("CISLA.DBF"));
  // The first two are whole numbers, "12.00" included. The others must be refused: too large, not
  // a number, infinite, or with a fraction as in "12.5".
  const std::vector<QByteArray> hodnoty = {"12.00", "-42", "9223372036854775807", "1e19", "-1e300", "nan", "inf", "12.5"};
  std::vector<std::vector<QByteArray>> radky;
  for (const QByteArray &h : hodnoty)
    radky.push_back({h});
  // A text column 24 wide stores each value just as written, so "nan" and "1e19" reach cislo()
  // unchanged.
  tabulka(cesta, {{"N", 'C', 24}}, radky);
  TabulkaDbf t(cesta);
  ASSERT_EQ(t.nazvyPoli(), QList<QByteArray>{"N"});
  ASSERT_EQ(t.pocet(), int(hodnoty.size()));
  EXPECT_EQ(t.cislo(0, "N"), 12);
  EXPECT_EQ(t.cislo(1, "N"), -42);
  // A double holds 2^63 - 1 only as 2^63, which no qint64 holds.
  for (int i = 2; i < t.pocet(); ++i) {
    SCOPED_TRACE(hodnoty[size_t(i)].constData());
    try {
      // Must throw; the line after it runs only if a value came back. An exception of another type
      // is not caught here and fails the test too.
      t.cislo(i, "N");
      ADD_FAILURE() << "a value that is no whole number of the program's was taken";
    } catch (const ChybaSouboruDos &e) {
      EXPECT_TRUE(e.zprava().startsWith(QStringLiteral("Tabulka CISLA.DBF, řádek %1: pole „N“").arg(i + 1))) << e.zprava().toStdString();
    }
  }
}

TEST(PrevodDbfKody, Registratori) {
  for (const char *k : {"001", "002", "014", "603"})
    EXPECT_TRUE(JePlatnyRegistrator(QString::fromLatin1(k)));
  // The code has to match whole: "14" without its leading zero is not "014".
  for (const char *k : {"", "003", "14"})
    EXPECT_FALSE(JePlatnyRegistrator(QString::fromLatin1(k)));
}

} // namespace
} // namespace hx::prevzeti
