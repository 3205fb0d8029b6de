// Invoice files from stored invoices, byte for byte: the header with its counts per insurer, requests for payment
// with their batches, pseudo-batches of the listed insurers, advance payments, and the account split.
#include "billing/run/zapis_faktur.h"

#include "core/data/HX_U_DM.h"
#include "testing/pgtest.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace hx::billing;

namespace {

// Pads on the right, and cuts a longer text because of the last argument, so a field keeps its
// width and those after it do not shift.
QByteArray L(const char *s, int w) { return QByteArray(s).leftJustified(w, ' ', true); }
// The same for fields that the file aligns to the right, such as numbers.
QByteArray R(const char *s, int w) { return QByteArray(s).rightJustified(w, ' ', true); }

class ZapisFaktur : public hx::testing::DatabaseSuite {
protected:
  static void sql(const char *prikaz, const QVariantList &hodnoty = {}) {
    hx::data::spust(db(), QString::fromUtf8(prikaz), hodnoty);
  }
  // Stores an invoice that differs from the others in id, type, number and payer alone. The amount
  // to pay is 500.50 throughout, so the expected files show whether it or the sum of the items was
  // written.
  static void faktura(const char *id, int typ, qint64 cislo, const char *platce) {
    sql("insert into Faktury (id, typFak, rok, mesic, cisFak, poskytIcz, poskytIc, poskytPobocka, poskytBUcet, poskytBKod, "
        "platceKodPoj, datVys, datSpl, celkemKUhrade, poskytPoznamka, druhPojisteni, druhPece) values (?, ?, 2024, 3, ?, "
        "'12345000', '87654321', '01', '19-123456789', '0800', ?, '2024-04-02', '2024-04-16', 500.5, 'Poznámka', '1', 'A')",
        {QString::fromLatin1(id), typ, cislo, QString::fromLatin1(platce)});
  }
  void SetUp() override {
    DatabaseSuite::SetUp();
    for (const char *s : {"delete from FakturyPolozky", "delete from Faktury", "delete from PojDavky",
                          "delete from CisPojistovny where kodpoj in ('111', '205', '211')"})
      sql(s);
    sql("insert into CisPojistovny (kodpoj, kodpob, nazev) values ('111', '0100', 'A'), ('205', '0500', 'B'), "
        "('211', '1100', 'C')");
    // Batch 100 appears in the file with 1000 points, rounded from 1000.4, and 15.00 in money,
    // which is pma 10 plus zum 5.
    sql("insert into PojDavky (rok, mesic, davka, body, katb, pma, zum, pau, druhpoj, druhPece) values "
        "(2024, 3, 100, 1000.4, 0, 10, 5, 0, '1', 'A'), (2024, 3, 101, 200, 0, 0, 0, 0, '1', 'A')");
    // The number is 2^32 + 3, so a cut to 32 bits would show up as 3.
    faktura("00000000-0000-0000-0000-0000000000f1", 1, 4294967299LL, "111");
    // This invoice reaches its batch through the item, which names batch 100; the item's own
    // amount of 0 does not appear in the file.
    sql("insert into FakturyPolozky (id, fakId, rok, mesic, davka, kcBDph, druhUhrady, poradi) values (gen_random_uuid(), "
        "'00000000-0000-0000-0000-0000000000f1', 2024, 3, 100, 0, '3', 1)");
    faktura("00000000-0000-0000-0000-0000000000f2", 2, 7, "211");
    sql("insert into FakturyPolozky (id, fakId, rok, mesic, davka, kcBDph, druhUhrady, poradi) values (gen_random_uuid(), "
        "'00000000-0000-0000-0000-0000000000f2', 2024, 3, 0, 1250.75, '2', 1)");
    // This period invoice is written with a V record and 500.50 to pay. Its batch count is 2, as
    // the pseudo-batch 999998 is included, but the totals stay at 200 points and 0.00: the 300.00
    // of the item stands in the pseudo-batch's own line.
    faktura("00000000-0000-0000-0000-0000000000f3", 2, 8, "205");
    // The item below carries batch number 0, so batch 101 can be found only by the invoice year
    // and number stored on it.
    sql("update PojDavky set fakRok = 2024, fakCisFak = 8 where davka = 101");
    sql("insert into FakturyPolozky (id, fakId, rok, mesic, davka, kcBDph, druhUhrady, poradi) values (gen_random_uuid(), "
        "'00000000-0000-0000-0000-0000000000f3', 2024, 3, 0, 300, '1', 1)");
  }
};

TEST_F(ZapisFaktur, InvoicesOfThreeInsurersGiveThreeFilesByteForByte) {
  THX_F_VYUC07_Nastaveni n;
  for (qint64 c : {4294967299LL, 7LL, 8LL}) {
    TRec_Faktury f;
    // Year and number are enough to name an invoice; the writer reads the rest from the database.
    f.rok = 2024;
    f.cisFak = c;
    n.ExportovaneFaktury << f;
  }
  QTemporaryDir cil;
  n.CilFaktur = cil.path();
  TZapisFaktur z(db());
  ASSERT_TRUE(z.ExportFaktur(n, nullptr));
  EXPECT_EQ(z.PoleVyexportovanychSouboru.size(), 3);
  // Returns a text that no expected file matches when the file cannot be opened, so an absent file
  // is told apart from an empty one.
  auto soubor = [&](const char *nazev) {
    QFile f(QDir(cil.path()).filePath(QString::fromLatin1(nazev)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
  };
  const QByteArray crlf = "\r\n";
  // v and zz are the counts of V and Z records that follow. The stored account 19-123456789 is
  // split into a prefix of width 6 and a number of width 10.
  auto hlavicka = [&](const char *platce, const char *pob, const char *v, const char *zz) {
    return "F" + R("1.00", 4) + "12345000" "87654321" "01" + QByteArray(platce) + L(pob, 4) + R(v, 2) + R(zz, 2) +
           "0800" + L("", 10) + R("19", 6) + R("123456789", 10) + " " + L("", 4) + crlf;
  };
  // In the file á takes a single byte, so the width of 73 counts bytes and characters alike.
  const QByteArray poznamka = L("Pozn\xa0mka", 73);
  EXPECT_EQ(soubor("FDAVKA.111"),
            hlavicka("111", "0100", "1", "0") + "V" + R("4294967299", 10) + "02042024" "16042024" "03" "2024" +
                R("500.50", 18) + R("1000", 16) + R("15.00", 18) + R("1", 6) + R("1", 2) + L("A", 2) + poznamka + crlf +
                "D" + R("100", 6) + "03" "2024" "1" + R("1000", 16) + R("15.00", 18) + crlf);
  // The advance payment shows 1250.75, the sum of its items, and not the 500.50 of the invoice.
  // Its note is two characters narrower than in a V record.
  EXPECT_EQ(soubor("FDAVKA.211"), hlavicka("211", "1100", "0", "1") + "Z" + R("7", 10) + "02042024" "16042024" "03" "2024" +
                                      R("1250.75", 18) + R("1", 2) + "2" "M" + L("A", 2) + L("Pozn\xa0mka", 71) + crlf);
  // Insurer 205 takes a period invoice as a request for payment: its batch, then a pseudo-batch per item.
  EXPECT_EQ(soubor("FDAVKA.205"),
            hlavicka("205", "0500", "1", "0") + "V" + R("8", 10) + "02042024" "16042024" "03" "2024" + R("500.50", 18) +
                R("200", 16) + R("0.00", 18) + R("2", 6) + R("1", 2) + L("A", 2) + poznamka + crlf + "D" + R("101", 6) +
                "03" "2024" "1" + R("200", 16) + R("0.00", 18) + crlf + "D" + R("999998", 6) + "03" "2024" "3" +
                R("0", 16) + R("300.00", 18) + crlf);
}

// A dash after at most six characters splits the account there. Otherwise the last ten characters
// are the number and the rest is the prefix: 191234567890 gives 19 and 1234567890. In 1234567-890
// the part before the dash has seven characters, so the same cut applies and the dash stays inside
// the number.
TEST(RozdeleniUctu, PrefixAndNumber) {
  struct {
    const char *ucet, *predcisli, *cislo;
  } pripady[] = {{"19-123456789", "19", "123456789"},
                 {"123456-1234567890", "123456", "1234567890"},
                 {"1234567890", "", "1234567890"},
                 {"191234567890", "19", "1234567890"},
                 {"1234567-890", "1", "234567-890"}};
  for (const auto &p : pripady) {
    // Fresh strings for each row, so that a part left over from the row before cannot pass for a
    // result.
    QString a, b;
    RozdelUcet(QString::fromLatin1(p.ucet), a, b);
    EXPECT_EQ(a, QString::fromLatin1(p.predcisli)) << p.ucet;
    EXPECT_EQ(b, QString::fromLatin1(p.cislo)) << p.ucet;
  }
}

} // namespace
