// The error protocol without its windows: splitting records, reading a file to rows with its refusals, the
// store with its nulls, the delete of one protocol and the 12209 export.
#include "billing/run/chybovy_protokol.h"

#include "core/data/HX_U_DM.h"
#include "testing/pgtest.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace {

using hx::billing::TZahlaviProtokolu;

// Checks the protocol functions directly, first on byte arrays and then against a database.
// `zaznam` builds a full record whose batch, document, codes and statement vary, and this header
// supplies the values that don't come from the lines. The parsing tests need no database. The
// database fixture empties the table before each test, and its `nacti` parses and stores in one
// go, so the delete and export tests work on rows that took the real path.
const TZahlaviProtokolu Zahlavi{QStringLiteral("111"), QStringLiteral("P1"), TDateTime::fromDate(2026, 3, 2)};

/// A record of the batch and document with the error code, insurer code and assessor's statement.
QByteArray zaznam(int davka, const char *doklad, const char *kodChyby = "", const char *kod = "",
                  const char *vyjadreni = "") {
  // The name is quoted because it contains a comma; unquoted, it would push every later field one
  // place to the right.
  return QByteArray("12345678,\"Ordinace, s.r.o.\",") + QByteArray::number(davka) +
         ",01,1,03/2026,20,2,,,,,,," + doklad + ",12345678,001,7801011234,123.45,,305,,,,,hlavicka,1,2,05.03.2026,," +
         kod + ",1.5,99.99," + kodChyby + ",Popis," + vyjadreni + ",1\r\n";
}

// Each quote switches between inside and outside, and a comma separates only outside. One quote is
// then dropped at either end of a field independently, so `""b` becomes `"b` and `c""` becomes
// `c"`, while quotes in the middle stay. Spaces around a field are trimmed, and an empty line
// still gives one empty field.
TEST(ChybovyProtokol, RecordsSplitByTheQuoteToggle) {
  struct Pripad {
    const char *radka;
    QStringList pole;
  } const pripady[] = {
      {"x,\"a,b\",y", {"x", "a,b", "y"}},
      {" 12 ,\"\",", {"12", "", ""}},
      {"a,\"\"b,c\"\",d", {"a", "\"b", "c\"", "d"}}, // doubled quotes toggle twice: the commas split
      {"say \"hi\" there,z", {"say \"hi\" there", "z"}},
      {"", {""}},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.radka);
    EXPECT_EQ(hx::billing::RozdelRadekProtokolu(QString::fromUtf8(p.radka)), p.pole);
  }
  // Sixty commas would make 61 fields; the splitter stops at 50.
  EXPECT_EQ(hx::billing::RozdelRadekProtokolu(QString(60, QLatin1Char(','))).size(), 50);
}

TEST(ChybovyProtokol, RecordFieldsConvertAndTheRequiredIntegersRefuse) {
  QList<TRec_ProtChyby> chyby;
  QString chyba;
  // "abc" stands where the document number belongs. That field is optional, so the load succeeds
  // and the number reads as 0.
  ASSERT_TRUE(hx::billing::NactiChybovyProtokol(zaznam(7, "abc"), "p.111", Zahlavi, chyby, chyba)) << chyba.toStdString();
  ASSERT_EQ(chyby.size(), 1);
  const TRec_ProtChyby &r = chyby.first();
  EXPECT_EQ(r.nazevICZ, "Ordinace, s.r.o.");
  EXPECT_EQ(r.davka, 7);
  EXPECT_EQ(r.doklad, 0) << "a document number that is no number is left out";
  EXPECT_EQ(r.cenaDokladu.toString(2, QLatin1Char('.')), "123.45");
  EXPECT_EQ(r.chyba, 305);
  EXPECT_EQ(r.datum, TDateTime::fromDate(2026, 3, 5));
  EXPECT_DOUBLE_EQ(r.mnozstvi, 1.5);
  EXPECT_EQ(r.cenaVykazana.toString(2, QLatin1Char('.')), "99.99");
  EXPECT_TRUE(r.opraveno);
  EXPECT_EQ(r.protId, "P1");

  struct Pripad {
    QByteArray obsah;
    int radek, pole;
  } const pripady[] = {
      {"a,b,x,,,,1,1\r\n", 1, 3},
      {"a,b,1,,,,1,\r\n", 1, 8},
      {";comment\r\n" + zaznam(1, "1") + "\r\n" + zaznam(2, "2"), 3, 3}, // an empty line is a record without a batch
      {zaznam(1, "1") + "a,b,1,,,,x,1\n", 2, 7},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.obsah.toStdString());
    // The list still holds rows from the earlier successful load, and must come back empty after a
    // refusal, even when good records preceded the bad one.
    EXPECT_FALSE(hx::billing::NactiChybovyProtokol(p.obsah, "p.111", Zahlavi, chyby, chyba));
    EXPECT_TRUE(chyby.isEmpty());
    EXPECT_TRUE(chyba.contains("p.111")) << chyba.toStdString();
    EXPECT_TRUE(chyba.contains(QStringLiteral("řádek %1, pole %2").arg(p.radek).arg(p.pole))) << chyba.toStdString();
  }
}

TEST(ChybovyProtokol, CommentsAreSkippedAndAStatementReplacesItsDocumentsRow) {
  // Traced for document 10: the plain row is replaced by "Souhlas", and "Znovu" is then added
  // because the row before it already has a statement. With document 11 and the "x;y" record that
  // makes four rows out of five records.
  const QByteArray obsah = ";header, skipped\r\n" + zaznam(1, "10") + zaznam(1, "10", "", "", "Souhlas") +
                           zaznam(1, "10", "", "", "Znovu") + zaznam(1, "11") + "x;y,z,2,,,,1,1\n";
  QList<TRec_ProtChyby> chyby;
  QString chyba;
  ASSERT_TRUE(hx::billing::NactiChybovyProtokol(obsah, "p.111", Zahlavi, chyby, chyba)) << chyba.toStdString();
  ASSERT_EQ(chyby.size(), 4);
  EXPECT_EQ(chyby[0].vyjadreniLikvidatora, "Souhlas");
  EXPECT_EQ(chyby[1].vyjadreniLikvidatora, "Znovu") << "a row with a statement is not replaced";
  EXPECT_EQ(chyby[2].doklad, 11);
  EXPECT_EQ(chyby[3].icz, "x;y") << "a semicolon later in a line is a record";
}

class ChybovyProtokolDb : public hx::testing::DatabaseSuite {
protected:
  void SetUp() override {
    DatabaseSuite::SetUp();
    hx::data::spust(db(), QStringLiteral("delete from Chyby"));
  }
  static void nacti(const QByteArray &obsah, const QString &protId) {
    QList<TRec_ProtChyby> chyby;
    QString chyba;
    // A copy, since the shared header is constant and only the protocol id differs between loads.
    TZahlaviProtokolu z = Zahlavi;
    z.protId = protId;
    // A fatal assertion leaves just this helper, and needs it to return void; the calling test
    // carries on.
    ASSERT_TRUE(hx::billing::NactiChybovyProtokol(obsah, "p.111", z, chyby, chyba)) << chyba.toStdString();
    ASSERT_TRUE(hx::billing::UlozChybovyProtokol(db(), chyby));
  }
  // The condition is pasted into the statement as SQL, so "true" counts the whole table.
  static int pocet(const QString &kde) {
    QSqlRecord r;
    hx::data::prvniRadek(db(), "select count(*) from Chyby where " + kde, {}, r);
    return r.value(0).toInt();
  }
};

TEST_F(ChybovyProtokolDb, StoreLeavesEmptyValuesNullAndAStoppedStoreKeepsNothing) {
  // The first record's unreadable document number was parsed as 0 and is stored as null. The
  // second has eight fields: its zero document count becomes null too, whereas `chyba` and
  // `opraveno` are stored as 0.
  nacti(zaznam(3, "abc") + "a,,4,,,,0,0\r\n", "P1");
  EXPECT_TRUE(hx::billing::JeProtokolNacten(db(), "P1"));
  EXPECT_FALSE(hx::billing::JeProtokolNacten(db(), "P2"));
  EXPECT_EQ(pocet("davka = 3 and doklad is null and nazevICZ = 'Ordinace, s.r.o.' and cenaDokladu = 123.45"), 1);
  EXPECT_EQ(pocet("davka = 4 and nazevICZ is null and pocetDokladu is null and cenaDokladu is null and datum is null "
                  "and mnozstvi is null and chyba = 0 and opraveno = 0 and datNac is not null"),
            1);

  QList<TRec_ProtChyby> chyby;
  QString chyba;
  ASSERT_TRUE(hx::billing::NactiChybovyProtokol(zaznam(5, "1") + zaznam(6, "2"), "p.111", Zahlavi, chyby, chyba));
  // The callback returns true on its first call and false on its second, so the store is stopped
  // partway. Neither batch 5 nor batch 6 may remain.
  int kroky = 0;
  EXPECT_FALSE(hx::billing::UlozChybovyProtokol(db(), chyby, [&kroky] { return ++kroky < 2; }));
  EXPECT_EQ(pocet("davka in (5, 6)"), 0);
}

TEST_F(ChybovyProtokolDb, DeleteTakesOnlyTheChosenProtocol) {
  nacti(zaznam(1, "1") + zaznam(2, "2"), "P1");
  nacti(zaznam(3, "3"), "P2");
  // The result is the number of rows deleted, here the two records of P1.
  EXPECT_EQ(hx::billing::ZrusChybovyProtokol(db(), "P1"), 2);
  EXPECT_EQ(pocet("true"), 1);
  EXPECT_TRUE(hx::billing::JeProtokolNacten(db(), "P2"));
}

TEST_F(ChybovyProtokolDb, Export12209WritesSevenDigitLinesPerInsurerAndLeavesOut999And990) {
  // Codes 999 and 990 have the right error but are left out of the code list, and 205 is absent
  // because its error is 305.
  nacti(zaznam(1, "1234", "12209", "207") + zaznam(1, "56", "12209", "207") + zaznam(1, "77", "12209", "211") +
            zaznam(1, "88", "12209", "999") + zaznam(1, "89", "12209", "990") + zaznam(1, "90", "305", "205"),
        "P1");
  EXPECT_EQ(hx::billing::KodyChyb12209(db()), QStringList({"207", "211"}));
  // Lines keep the order of the records, with 1234 before 56, and each ends with CR LF.
  EXPECT_EQ(hx::billing::ExportChyb12209(db(), "207"), QByteArray("0001234\r\n0000056\r\n"));
  EXPECT_EQ(hx::billing::SouborExportu12209("/tmp/x", "207"), "/tmp/x/vyst207.txt");
  // A code with a slash, a backslash or dots that could lead elsewhere, or an empty one, gives an
  // empty path instead of a file name.
  for (const char *kod : {"/../../ab", "..", "a\\b", ""})
    EXPECT_TRUE(hx::billing::SouborExportu12209("/tmp/x", kod).isEmpty()) << kod;
}

} // namespace
