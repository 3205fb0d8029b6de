// The insured-number check files without their windows: which documents take part, the answer's groups and
// wrong numbers, and the corrections from the covering period.
#include "billing/run/kontrola_cp.h"

#include "core/data/HX_U_DM.h"
#include "testing/pgtest.h"

#include <QtCore/QBuffer>
#include <QtCore/QUuid>
#include <QtSql/QSqlRecord>

namespace {

TDateTime den(int d, int m, int r) { return TDateTime::fromDate(r, m, d); }

// Works directly on the functions behind the windows, on a table emptied before each test.
// doklad() returns the GUID of its row, and pojistovna() reads that row back after a correction,
// so each document's outcome is checked by itself.
class KontrolaCP : public hx::testing::DatabaseSuite {
protected:
  void SetUp() override {
    DatabaseSuite::SetUp();
    hx::data::spust(db(), QStringLiteral("delete from PojDoklady"));
  }
  // Static because doklad() is, and not reset between tests: the numbers just go on rising, which
  // keeps them distinct within a test.
  static inline int s_dokl = 0;
  // By default a document has neither a patient nor a batch (both null) and so takes part in the
  // check; the tests pass pacId or davka to take it out.
  static QUuid doklad(const char *cislo, const char *maxDat, const char *kodpoj = "111", int rok = 2026,
                      QVariant pacId = {}, QVariant davka = {}) {
    const QUuid id = QUuid::createUuid();
    hx::data::spust(db(),
                    QStringLiteral("insert into PojDoklady (id, rok, dokl, cispojist, maxDat, kodpoj, druhPojisteni, "
                                   "pacId, davka) values (?, ?, ?, ?, ?, ?, '1', ?, ?)"),
                    {id.toString(QUuid::WithoutBraces), rok, ++s_dokl, QString::fromLatin1(cislo), QString::fromLatin1(maxDat),
                     QString::fromLatin1(kodpoj), pacId, davka});
    return id;
  }
  // Joins insurer and kind of insurance into one text, so a single comparison covers both
  // corrected columns: 207 and 1 read as "2071".
  static QString pojistovna(const QUuid &id) {
    QSqlRecord r;
    hx::data::prvniRadek(db(), QStringLiteral("select kodpoj || druhPojisteni from PojDoklady where id = ?"),
                         {id.toString(QUuid::WithoutBraces)}, r);
    return r.value(0).toString();
  }
};

// Left out are the eight-digit number, the document with patient 5, the one in batch 12 and the
// one of 2025. The 0 given as patient beside a batch stands for no patient.
TEST_F(KontrolaCP, ExportTakesTheYearsUnbilledDocumentsWithoutAPatientOnce) {
  doklad("7801011234", "2026-01-10");
  doklad("7801011234", "2026-02-10");
  doklad("0051010007", "2026-02-10");
  doklad("12345678", "2026-02-10");
  doklad("6001011234", "2026-02-10", "111", 2026, 5);
  doklad("6101011234", "2026-02-10", "111", 2026, 0, 12);
  doklad("6201011234", "2025-02-10", "111", 2025);
  QBuffer b;
  b.open(QIODevice::WriteOnly);
  for (const QString &c : hx::billing::NactiCislaPojistencuProKontrolu(db(), 2026))
    ASSERT_TRUE(hx::registr::ZapisRadkuI01(b, c));
  // Sorted by number, not by insertion: 0051010007 was added third and comes first.
  EXPECT_EQ(b.data(), QByteArray("0051010007\r\n7801011234\r\n"));
}

TEST_F(KontrolaCP, AnswerGroupsRunsOfLinesAndReportsUnconfirmedNumbers) {
  const QByteArray obsah = "78010112341207A10101202031122099\r\n"
                           "78010112341207A10101202101012100\r\n"
                           "78010112340110A10101202031122099\r\n" // insurer 110: reported, the run goes on
                           "78010112341211N20101202231129999\r\n"
                           "0051010007099\r\n"                     // not insured: no group of its own
                           "00510100071205A10101202031122099\r\n"
                           "78010112341111A10101202331122023\r\n"; // a second run of the same number
  hx::billing::TOdpovedCP o;
  QString chyba;
  ASSERT_TRUE(hx::billing::NactiOdpovedCP(obsah, "a.O01", o, chyba)) << chyba.toStdString();
  ASSERT_EQ(o.skupiny.size(), 3);
  // In the order met. 7801011234 stands here and also has groups, since one of its lines was
  // reported while others gave periods.
  EXPECT_EQ(o.chybnaCisla, QStringList({"7801011234", "0051010007"}));
  const auto &p = o.skupiny[0].pojisteni;
  ASSERT_EQ(p.size(), 3);
  EXPECT_EQ(p[0].kodPoj, "207");
  EXPECT_EQ(p[0].platnostOd, den(1, 1, 2020));
  EXPECT_EQ(p[0].platnostDo, den(31, 12, 2099));
  // The line's 01012100 becomes 31 December 9999, while 31122099 above is kept as it stands.
  EXPECT_EQ(p[1].platnostDo, den(31, 12, 9999)) << "an end after 2099 is open";
  EXPECT_EQ(p[2].kodPoj, "211") << "the mark at position 15 is not used";
  EXPECT_EQ(p[2].druhPojisteni, "2");
  EXPECT_EQ(o.skupiny[1].cisPojist, "0051010007");
  EXPECT_EQ(o.skupiny[2].pojisteni.first().kodPoj, "111");

  // An empty answer, a month 13 and letters in a date. The same o still holds the groups of the
  // good answer on the first pass, so its emptiness shows that a refusal clears the output.
  for (const char *spatny : {"", "78010112341207A13201202031122099\r\n", "78010112341207A101012020xx122099\n"}) {
    SCOPED_TRACE(spatny);
    EXPECT_FALSE(hx::billing::NactiOdpovedCP(spatny, "a.O01", o, chyba));
    EXPECT_TRUE(o.skupiny.isEmpty());
    EXPECT_TRUE(chyba.contains("a.O01")) << chyba.toStdString();
  }
  // Lines are counted from 1 and include those that open no group: the fault is on the second line
  // although the first is a not insured number.
  EXPECT_FALSE(hx::billing::NactiOdpovedCP("0051010007099\r\n78010112341207A13201202031122099\r\n", "a.O01", o, chyba));
  EXPECT_TRUE(chyba.contains(QStringLiteral("řádek 2"))) << chyba.toStdString();
}

TEST_F(KontrolaCP, DocumentsTakeTheFirstCoveringPeriodAndOthersStay) {
  // Each document stands for one case: moved, already right (twice), dated before the periods,
  // with a patient, and in a batch. The last four start with 205 or 111 so that an unwanted change
  // would show.
  const QUuid duben = doklad("7801011234", "2026-04-15");
  const QUuid brezen = doklad("7801011234", "2026-03-20");
  const QUuid stejny = doklad("7801011234", "2026-03-01");
  const QUuid mimo = doklad("7801011234", "2025-12-31", "205");
  const QUuid pacient = doklad("7801011234", "2026-04-15", "205", 2026, 8);
  const QUuid vyuctovany = doklad("7801011234", "2026-04-15", "205", 2026, 0, 3);
  // The third period overlaps the other two, so order decides: 15 April fits 207 and 211 and takes
  // 207, 20 March fits 111 and 211 and keeps 111.
  const hx::billing::TSkupinaCP s{"7801011234",
                                  {{"111", "1", den(1, 1, 2026), den(31, 3, 2026)},
                                   {"207", "1", den(1, 4, 2026), den(31, 12, 9999)},
                                   {"211", "1", den(1, 1, 2026), den(31, 12, 9999)}}};
  int nepokryte = 0;
  // The result counts changed rows only; the two March documents are covered but already have
  // insurer 111 and kind 1.
  EXPECT_EQ(hx::billing::OpravDokladyCP(db(), 2026, s, &nepokryte), 1) << "only the April document changes";
  EXPECT_EQ(nepokryte, 1) << "the document of December, which no period covers, is counted";
  EXPECT_EQ(pojistovna(duben), "2071");
  EXPECT_EQ(pojistovna(brezen), "1111");
  EXPECT_EQ(pojistovna(stejny), "1111");
  EXPECT_EQ(pojistovna(mimo), "2051");
  EXPECT_EQ(pojistovna(pacient), "2051");
  EXPECT_EQ(pojistovna(vyuctovany), "2051");
}

// Two documents of one number need the same change and another connection holds one of them. The
// other is free, so finding no 207 at the end means that the number's documents are corrected
// together or not at all.
TEST_F(KontrolaCP, ADocumentHeldElsewhereRollsItsNumberBack) {
  const QUuid a = doklad("7801011234", "2026-04-15", "205");
  doklad("7801011234", "2026-04-16", "205");
  const hx::testing::TestDatabase &d = database();
  {
    // The inner block ends the transaction and releases the connection object before
    // removeDatabase below; Qt requires that no QSqlDatabase for the name is still in use by then.
    QSqlDatabase jina = d.open(QStringLiteral("kontrola_cp_jina"));
    hx::data::Transakce t(jina);
    // The row lock lasts as long as the transaction t, that is over the whole attempt that
    // follows.
    hx::data::spust(jina, QStringLiteral("select 1 from PojDoklady where id = ? for update"), {a.toString(QUuid::WithoutBraces)});
    const hx::billing::TSkupinaCP s{"7801011234", {{"207", "1", den(1, 1, 2026), den(31, 12, 9999)}}};
    try {
      hx::billing::OpravDokladyCP(db(), 2026, s);
      ADD_FAILURE() << "a held document must be refused";
    } catch (const EHX_Databaze &e) {
      // The caller can tell a document locked by someone else from other database errors.
      EXPECT_TRUE(e.jeZamceno());
    }
  }
  QSqlDatabase::removeDatabase(QStringLiteral("kontrola_cp_jina"));
  QSqlRecord r;
  hx::data::prvniRadek(db(), QStringLiteral("select count(*) from PojDoklady where kodpoj = '207'"), {}, r);
  EXPECT_EQ(r.value(0).toInt(), 0);
}

} // namespace
