// Invoices on a real database: the number series, the rounding rule, the dates and lines, saving with the batch
// links, cancelling invoices and batch files against their submissions, and the invoices the billing run proposes.
#include "billing/run/fakturace.h"

#include "core/data/HX_U_DM.h"
#include "testing/pgtest.h"

#include <QtSql/QSqlQuery>

#include <atomic>

using namespace hx::billing;

namespace {

// Reads the amount from text with a decimal point, so four decimals such as 1234.2567 arrive
// without a detour through double. The result is dereferenced at once: the literal must be a valid
// amount.
Currency kc(const char *s) { return *Currency::parse(QString::fromLatin1(s), QLatin1Char('.')); }

// Rule 1 rounds to halves: 1234.25 is 2468.5 halves, which goes to the even 2468, so 1234.00,
// while 1234.75 is 2469.5 halves and goes to 2470, so 1235.00. Rule 2 rounds to whole units:
// 1234.50 gives 1234 and 1235.50 gives 1236. Rule 0 just takes off the deductions. For a rule it
// does not know, such as 7, the function returns its last argument, here 42.
TEST(Fakturace, TheAmountToPayIsRoundedByThePracticeRuleWithHalvesToEven) {
  const struct {
    qint16 pravidlo;
    const char *celkem, *srazky, *kUhrade;
  } pripady[] = {
      {1, "1234.26", "0", "1234.50"}, {1, "1234.25", "0", "1234.00"}, {1, "1234.75", "0", "1235.00"},
      {2, "1234.50", "0", "1234"},    {2, "1235.50", "0", "1236"},    {2, "1300.50", "66", "1234"},
      {0, "1234.2567", "0.0067", "1234.25"}, {7, "1", "0", "42"},
  };
  for (const auto &p : pripady)
    EXPECT_EQ(ZaokrouhliKUhrade(kc(p.celkem), kc(p.srazky), p.pravidlo, Currency(42)), kc(p.kUhrade))
        << p.pravidlo << " " << p.celkem;
}

// The result is the earlier of the month's end and the issue date: issued on 10 March, January's
// invoice gets 31 January; issued on 10 January, it gets the 10th. With the last argument true the
// earlier issue date is passed over, and February of the leap year 2024 ends on the 29th.
TEST(Fakturace, TheTaxDateIsTheMonthsLastDayOrAnEarlierIssueDate) {
  EXPECT_EQ(DatumDanovehoPlneni(2024, 1, TDateTime::fromDate(2024, 3, 10), false), TDateTime::fromDate(2024, 1, 31));
  EXPECT_EQ(DatumDanovehoPlneni(2024, 1, TDateTime::fromDate(2024, 1, 10), false), TDateTime::fromDate(2024, 1, 10));
  EXPECT_EQ(DatumDanovehoPlneni(2024, 2, TDateTime::fromDate(2024, 2, 10), true), TDateTime::fromDate(2024, 2, 29));
}

TEST(Fakturace, LinesOfBatchesPeriodAndCapitation) {
  TRec_PojDavky a, b;
  a.rok = b.rok = 2024;
  a.mesic = b.mesic = 3;
  a.davka = 100;
  a.body = 1000.5;
  a.sazbod = kc("1.1");
  a.pma = kc("10");
  a.druhUhrady = "3";
  b.davka = 101; // amount 0 still gives a line
  b.druhUhrady = "2";
  TRec_FakturyPolozky obdobi, kapitace;
  obdobi.rok = kapitace.rok = 2024;
  obdobi.mesic = kapitace.mesic = 3;
  obdobi.druhUhrady = "4";
  kapitace.kcBDph = kc("500");

  // Type 1 gives a line per batch and then the capitation; the period record is left out, hence
  // three lines and not four.
  const QList<TRec_FakturyPolozky> d = SestavPolozkyFaktury(1, {a, b}, obdobi, kapitace);
  ASSERT_EQ(d.size(), 3);
  // 1000.5 points at 1.1 make 1100.55, and pma adds 10. The line gets druhUhrady 1 although the
  // batch itself carries 3.
  EXPECT_EQ(d[0].kcBDph, kc("1110.55"));
  EXPECT_EQ(d[0].druhUhrady, "1");
  EXPECT_EQ(d[1].kcBDph, Currency());
  EXPECT_EQ(d[2].druhUhrady, "2");
  // The capitation line belongs to no batch, which the batch number 0 says.
  EXPECT_EQ(d[2].davka, 0);

  EXPECT_TRUE(SestavPolozkyFaktury(2, {a}, obdobi, {}).isEmpty()) << "a period amount of 0 gives no line";
  obdobi.kcBDph = kc("900");
  // Type 2 takes the period record with its own druhUhrady and then the capitation; the batch
  // passed in gives no line of its own.
  const QList<TRec_FakturyPolozky> o = SestavPolozkyFaktury(2, {a}, obdobi, kapitace);
  ASSERT_EQ(o.size(), 2);
  EXPECT_EQ(o[0].druhUhrady, "4");
  // Type 0 yields nothing even when every source holds an amount.
  EXPECT_TRUE(SestavPolozkyFaktury(0, {a}, obdobi, kapitace).isEmpty());
}

// Tests in this suite work on real tables, emptied before each test, and the helpers write rows
// directly with SQL. This lets a test set up states that saving through UlozFakturu would refuse
// or change.
class FakturaceDb : public hx::testing::DatabaseSuite {
protected:
  void SetUp() override {
    DatabaseSuite::SetUp();
    // Lines and items are deleted before the invoices and submissions they belong to, an order
    // that also holds under foreign keys.
    for (const char *s : {"delete from FakturyPolozky", "delete from Faktury", "delete from PojDavky",
                          "delete from PojDoklady", "delete from PodaniPolozky", "delete from Podani",
                          "delete from CisSazby", "delete from CisPojistovny where kodpoj in ('111', '211')"})
      sql(s);
    // Insurer 211 has an export code that differs from its own code and 111 has none, so the
    // number series can be seen to prefer the export code and to fall back on kodpoj.
    sql("insert into CisPojistovny (kodpoj, kodpob, nazev, exportKodpoj) values ('111', '0100', 'A', null), "
        "('211', '1100', 'B', '213')");
  }
  static QSqlQuery sql(const char *prikaz, const QVariantList &hodnoty = {}) {
    return hx::data::spust(db(), QString::fromUtf8(prikaz), hodnoty);
  }
  // Returns the first column of the first row, or -1 when there is no row. A null column reads as
  // 0 and a true boolean as 1, so -1 and 0 mean different things.
  static qint64 cislo(const char *prikaz, const QVariantList &hodnoty = {}) {
    QSqlQuery q = sql(prikaz, hodnoty);
    return q.next() ? q.value(0).toLongLong() : -1;
  }
  static void ulozenaFaktura(qint16 rok, qint64 cisFak) {
    sql("insert into Faktury (id, rok, cisFak) values (gen_random_uuid(), ?, ?)", {rok, cisFak});
  }
  // Stores a batch of 100 points at rate 1 together with one document, numbered ten times the
  // batch number and linked to it. Without a file name the column is null; with fakCisFak 0 both
  // the invoice year and number are null, which is how a batch not yet invoiced looks.
  static TRec_PojDavky davka(int cislo, const char *soubor = nullptr, qint64 fakCisFak = 0) {
    sql("insert into PojDavky (rok, mesic, davka, kodpoj, charakter, typ, druhpoj, body, katb, sazbod, pma, zum, pau, "
        "pocet, soubor, fakRok, fakCisFak, druhUhrady) values (2024, 3, ?, '111', 'P', '98', '1', 100, 0, 1, 0, 0, 0, "
        "1, ?, ?, ?, '3')",
        {cislo, soubor ? QVariant(QString::fromLatin1(soubor)) : QVariant(QMetaType(QMetaType::QString)),
         fakCisFak ? QVariant(2024) : QVariant(QMetaType(QMetaType::Int)),
         fakCisFak ? QVariant(fakCisFak) : QVariant(QMetaType(QMetaType::LongLong))});
    sql("insert into PojDoklady (id, rok, mesic, dokl, ldoklpo, typdok, davka, porDav) values (gen_random_uuid(), 2024, "
        "3, ?, ?, '01', ?, 1)",
        {cislo * 10, cislo * 10, cislo});
    // Read back from the table, so the caller gets the record as the database holds it. The query
    // goes by the batch number alone: use each number once per test.
    QSqlQuery q = sql("select * from PojDavky where davka = ?", {cislo});
    return hx::data::nactiRadky<TRec_PojDavky>(q).value(0);
  }
  // A submission counts as sent once datCasPodani is filled; otherwise it stays null. Its item
  // points at the batch file by the id that PojDavky keeps in soubor.
  static void podani(const QUuid &idTyp, bool odeslano) {
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    sql("insert into Podani (id, kodPoj, typ, datCasVytvoreni, datCasPodani) values (?, '111', 'VYU', now(), ?)",
        {id, odeslano ? QVariant(QDateTime::currentDateTime()) : QVariant(QMetaType(QMetaType::QDateTime))});
    sql("insert into PodaniPolozky (id, idPodani, typ, idTyp) values (gen_random_uuid(), ?, 'KDAVKA', ?)",
        {id, idTyp.toString(QUuid::WithoutBraces)});
  }
  // Describes a number series: whether the year and the insurer's code lead the number, and how
  // many digits the running part has.
  static TRec_Parametry_Fakturace rada(bool rok, bool kod, int rozsah) {
    TRec_Parametry_Fakturace p;
    p.fakRok = rok;
    p.fakKodPoj = kod;
    p.fakRozsah = rozsah;
    return p;
  }
};

// Invoices a practice user without the invoices' right wrote with a client of his own, at the top of the series and
// at its next number: the series proposes its next free number past them, neither stopped nor pushed.
TEST_F(FakturaceDb, AnInvoiceWrittenOutsideTheProgramNeitherStopsNorPushesTheSeries) {
  ulozenaFaktura(2027, 1);
  {
    // The practice user's connection lives in this block alone; the number is then asked for over
    // the suite's own connection.
    const hx::testing::KlientPraxe jeho(database(), QStringLiteral("faktury"));
    hx::data::spust(jeho.db(), QStringLiteral("insert into Faktury (id, rok, cisFak) values (gen_random_uuid(), 2027, 999999), "
                                              "(gen_random_uuid(), 2027, 500000), (gen_random_uuid(), 2027, 2)"));
  }
  // With 1 and 2 taken the next free number is 3. Going on from the highest would give 1000000,
  // beyond six digits. Rows written over the suite's own connection do push the series: in the
  // next test 5000000 leads to 5000001.
  EXPECT_EQ(ZjistiDalsiCisloFaktury(db(), rada(false, false, 6), 2027, "111"), 3);
}

TEST_F(FakturaceDb, TheNumberSeriesByYearInsurerAndDigits) {
  // Read as year 2024, insurer 111 and running number 0001.
  ulozenaFaktura(2024, 20241110001);
  ulozenaFaktura(2023, 7);
  ulozenaFaktura(2024, 5000000); // outside every series below but the plain one
  // With year, code and four digits the candidates for 2024 and 111 run from 20241110001, so the
  // stored one leads to 20241110002, while 2025 starts afresh. Six digits alone cannot reach
  // 5000000 and start at 1; seven digits can, and go on to 5000001. With the year and no digits
  // the series is the single number 2025.
  const struct {
    TRec_Parametry_Fakturace p;
    qint16 rok;
    const char *kodPoj;
    qint64 dalsi;
  } pripady[] = {
      {rada(true, true, 4), 2024, "111", 20241110002},
      {rada(true, true, 4), 2025, "111", 20251110001},
      {rada(true, true, 4), 2024, "211", 20242130001}, // the export code
      {rada(false, false, 6), 2024, "111", 1},        // the number of 2023 does not count
      {rada(false, false, 7), 2024, "111", 5000001},
      {rada(true, false, 0), 2025, "111", 2025},
      {rada(false, false, 0), 2024, "111", 0},        // no pattern, no number
  };
  for (const auto &c : pripady)
    EXPECT_EQ(ZjistiDalsiCisloFaktury(db(), c.p, c.rok, QString::fromLatin1(c.kodPoj)), c.dalsi)
        << c.rok << " " << c.kodPoj << " " << c.p.fakRozsah;
  ulozenaFaktura(2025, 2025);
  // A used-up series answers 0, just like settings without a pattern, so the caller has to take 0
  // as "no number to propose".
  EXPECT_EQ(ZjistiDalsiCisloFaktury(db(), rada(true, false, 0), 2025, "111"), 0) << "a series of one number is full";
}

TEST_F(FakturaceDb, SavingStoresLinesLinksTheBatchesAndMovesPastANumberTakenMeanwhile) {
  // Two batches of 100 each, which the invoice total of 200 below matches.
  const TRec_PojDavky a = davka(100), b = davka(101);
  TRec_Faktury f;
  f.typFak = 1;
  f.rok = 2024;
  f.mesic = 3;
  f.platceKodPoj = "111";
  f.platceNaz1 = "Pojišťovna";
  // Differs from the payer on purpose: for this invoice the save replaces the recipient's name
  // with the payer's.
  f.prijemceNaz1 = "jiný příjemce";
  f.cisFak = 20241110001;
  f.celkem = kc("200");
  const TRec_Parametry_Fakturace p = rada(true, true, 4);

  ulozenaFaktura(2023, 20241110001); // another year: no duplicate
  ulozenaFaktura(2024, 20241110001); // taken by another workstation since the number was proposed
  // No proposed number is passed, so the number counts as chosen by the user and a duplicate is
  // refused. chybaCisla tells the caller that the number is what has to change.
  const TUlozeniFaktury u = UlozFakturu(db(), p, f, SestavPolozkyFaktury(1, {a, b}, {}, {}), {a, b});
  EXPECT_FALSE(u.ulozeno) << "the check before saving names the duplicate";
  EXPECT_EQ(u.zprava, "Duplicitní číslo faktury!");
  EXPECT_TRUE(u.chybaCisla);

  // The number is refused by the unique index once, as when another workstation stored it in the very moment:
  // the save moves to the next free number of the series.
  ulozenaFaktura(2024, 20241110002);
  // Number 5 is free and passes the check before saving, so the refusal can come from the insert
  // alone. Since 1 and 2 are stored, the save then lands on 3 and not on 6.
  f.cisFak = 20241110005;
  // The counter is a sequence because nextval is not undone by a rollback: the first insert draws
  // 1 and fails, the repeated one draws 2 and passes. A flag kept in a table would be rolled back
  // with the failed insert, and each repeat would fail again.
  sql("create sequence hx_test_jednou");
  sql("create or replace function hx_test_obsad() returns trigger language plpgsql as $$ begin "
      "if nextval('hx_test_jednou') = 1 then raise unique_violation; end if; return new; end $$");
  sql("create trigger hx_test_obsad before insert on Faktury for each row execute function hx_test_obsad()");
  const TUlozeniFaktury v = UlozFakturu(db(), p, f, SestavPolozkyFaktury(1, {a, b}, {}, {}), {a, b});
  sql("drop trigger hx_test_obsad on Faktury");
  ASSERT_TRUE(v.ulozeno) << v.zprava.toStdString();
  // The save writes the final number and the new id back into f; the queries below rely on both.
  EXPECT_EQ(f.cisFak, 20241110003) << "the number taken in the very moment moves on to the next";
  EXPECT_EQ(f.prijemceNaz1, "Pojišťovna");
  EXPECT_EQ(cislo("select count(*) from FakturyPolozky where fakId = ?", {f.id.toString(QUuid::WithoutBraces)}), 2);
  // Joining with a null gives null, and string_agg skips nulls, so the result is non-null if at
  // least one line has its batch, order and druhUhrady filled. The boolean is read as 1.
  EXPECT_EQ(cislo("select string_agg(davka::text || ':' || poradi || ':' || druhUhrady, ',' order by poradi) is not null "
                  "from FakturyPolozky"),
            1);
  // The batches must carry the number the invoice ended up with, not the 20241110005 it was first
  // tried under.
  EXPECT_EQ(cislo("select count(*) from PojDavky where fakRok = 2024 and fakCisFak = 20241110003"), 2);

  // A batch invoiced meanwhile fails the second invoice whole.
  TRec_Faktury g = f;
  g.cisFak = 20241110009;
  // The record a was read before the first save and still shows no invoice, so the refusal has to
  // rest on the row in the database. The number itself is free, and still no invoice row may
  // remain.
  const TUlozeniFaktury w = UlozFakturu(db(), p, g, {}, {a});
  EXPECT_FALSE(w.ulozeno);
  EXPECT_TRUE(w.zprava.endsWith("Faktura nebyla uložena!"));
  EXPECT_EQ(cislo("select count(*) from Faktury where cisFak = 20241110009"), 0);

  f.cisFak = 0;
  EXPECT_EQ(UlozFakturu(db(), p, f, {}, {}).zprava, "Číslo faktury musí být vyplněné!");
}

// Eight workstations open invoices at once and save them: each saves under the number the series proposed
// when its window opened; a proposal another station took meanwhile moves on, none is refused.
TEST_F(FakturaceDb, EightStationsSavingAtOnceAllStoreUnderDistinctNumbersWithoutGaps) {
  // 8 stations with 40 invoices each make 320, well within the four digits of the series.
  constexpr int kStanic = 8, kFaktur = 40;
  const TRec_Parametry_Fakturace p = rada(true, true, 4);
  std::atomic<int> chyb{0};
  // Each station works on the connection it is handed and not on db(), as Qt allows a connection
  // to be used only in the thread that created it. Failures are counted in an atomic because the
  // stations run side by side.
  hx::testing::naStanicich(database(), kStanic, [p, &chyb](QSqlDatabase &spojeni, int) {
    for (int i = 0; i < kFaktur; ++i) {
      TRec_Faktury f;
      f.typFak = 2;
      f.rok = 2024;
      f.mesic = 3;
      f.platceKodPoj = QStringLiteral("111");
      f.cisFak = ZjistiDalsiCisloFaktury(spojeni, p, f.rok, f.platceKodPoj);
      // Kept apart because the save may change f.cisFak. A number equal to the proposal may move
      // on when it is taken; one that differs from it was typed by the user and may not.
      const qint64 navrh = f.cisFak;
      TRec_FakturyPolozky l;
      l.rok = 2024;
      l.mesic = 3;
      l.kcBDph = kc("100");
      if (!UlozFakturu(spojeni, p, f, {l}, {}, navrh).ulozeno)
        ++chyb;
    }
  });
  EXPECT_EQ(chyb.load(), 0);
  const qint64 n = kStanic * kFaktur;
  EXPECT_EQ(cislo("select count(*) from Faktury"), n);
  EXPECT_EQ(cislo("select count(distinct cisFak) from Faktury"), n);
  EXPECT_EQ(cislo("select min(cisFak) from Faktury"), 20241110001);
  // 320 distinct numbers between 20241110001 and 20241110320 leave no room for a gap.
  EXPECT_EQ(cislo("select max(cisFak) from Faktury"), 20241110000 + n) << "no gaps";
  EXPECT_EQ(cislo("select count(*) from FakturyPolozky"), n) << "each invoice with its line, none twice";
  // A number the user typed over the proposal is his: a taken one is refused, not moved on.
  TRec_Faktury g;
  g.rok = 2024;
  g.platceKodPoj = QStringLiteral("111");
  g.cisFak = 20241110007;
  // The proposal would have been 20241110321, and f.cisFak differs from it, so the taken number
  // 20241110007 is refused and the count of invoices stays the same.
  const TUlozeniFaktury u = UlozFakturu(db(), p, g, {}, {}, 20241110000 + n + 1);
  EXPECT_FALSE(u.ulozeno);
  EXPECT_EQ(u.zprava, "Duplicitní číslo faktury!");
  EXPECT_EQ(cislo("select count(*) from Faktury"), n);
  EXPECT_EQ(ZpravaJinehoCislaFaktury(20241110001, 20241110002),
            "Číslo faktury 20241110001 mezitím použila jiná pracovní stanice.\n\nFaktura byla uložena pod číslem "
            "20241110002.");
}

// A save waits for the table another connection writes in; a wait that runs out says who holds it and
// stores nothing.
TEST_F(FakturaceDb, ASaveWhoseSeriesIsHeldTooLongNamesTheHolderAndStoresNothing) {
  // A connection under a name of its own, since adding one under the default name would replace
  // the existing default. The application_name set below is what the save's message later shows in
  // brackets.
  QSqlDatabase jine = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("hx_drzitel_faktur"));
  jine.setHostName(database().host());
  jine.setDatabaseName(database().name());
  jine.setConnectOptions(QStringLiteral("application_name=drzitel"));
  ASSERT_TRUE(jine.open());
  hx::data::spust(jine, QStringLiteral("begin"));
  // An insert takes this same lock mode, and two such locks do not block each other, so the save
  // must ask for a stronger one to be held up here. The lock lasts until the transaction ends,
  // hence the explicit begin.
  hx::data::spust(jine, QStringLiteral("lock table Faktury in row exclusive mode"));
  // Makes the wait run out after a tenth of a second. The setting belongs to the session and is
  // reset right after the save, before other statements run on this connection.
  sql("set lock_timeout = '100ms'");
  TRec_Faktury f;
  f.rok = 2024;
  f.cisFak = 20241110001;
  const TUlozeniFaktury u = UlozFakturu(db(), rada(true, true, 4), f, {}, {}, f.cisFak);
  sql("reset lock_timeout");
  hx::data::spust(jine, QStringLiteral("rollback"));
  EXPECT_FALSE(u.ulozeno);
  EXPECT_TRUE(u.zprava.contains(QStringLiteral("Faktury právě zapisuje jiné spojení"))) << u.zprava.toStdString();
  EXPECT_TRUE(u.zprava.contains(QStringLiteral("(drzitel)"))) << u.zprava.toStdString();
  EXPECT_EQ(cislo("select count(*) from Faktury"), 0);
  // removeDatabase needs the connection closed and no QSqlDatabase object still referring to it,
  // so the variable is overwritten with an empty one first.
  jine.close();
  jine = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("hx_drzitel_faktur"));
}

TEST_F(FakturaceDb, CancellingAnInvoiceFreesItsBatchesOnlyWithoutASentSubmission) {
  const QUuid soubor = QUuid::createUuid();
  // Batch 100 lies in a file and belongs to invoice 5; batch 101 has no file and belongs to
  // invoice 6, so no submission can be found for it.
  davka(100, qPrintable(soubor.toString(QUuid::WithoutBraces)), 5);
  davka(101, nullptr, 6);
  TRec_Faktury f5, f6;
  f5.id = QUuid::createUuid();
  f5.rok = f6.rok = 2024;
  f5.cisFak = 5;
  f6.id = QUuid::createUuid();
  f6.cisFak = 6;
  for (const TRec_Faktury &f : {f5, f6})
    sql("insert into Faktury (id, rok, cisFak) values (?, ?, ?)", {f.id.toString(QUuid::WithoutBraces), f.rok, f.cisFak});

  EXPECT_FALSE(ZjistiPodaniFaktury(db(), f6).nalezeno);
  // True asks for the batches to be freed: the invoice number of batch 101 becomes null and the
  // batch can be invoiced again.
  ASSERT_TRUE(ZrusFakturu(db(), f6, true));
  EXPECT_EQ(cislo("select count(*) from PojDavky where davka = 101 and fakCisFak is null"), 1);

  podani(soubor, false);
  podani(soubor, true); // the batch file went to the insurer with this invoice
  // The same file hangs on an unsent and a sent submission; one sent submission is enough to keep
  // the batches invoiced.
  const TPodaniObsahu p = ZjistiPodaniFaktury(db(), f5);
  EXPECT_TRUE(p.nalezeno);
  EXPECT_TRUE(p.odeslano) << "the sent submission counts before the unsent one";
  // The invoice row goes, but batch 100 keeps its 2024 and 5.
  ASSERT_TRUE(ZrusFakturu(db(), f5, !p.odeslano));
  EXPECT_EQ(cislo("select count(*) from Faktury"), 0);
  EXPECT_EQ(cislo("select fakCisFak from PojDavky where davka = 100"), 5) << "its batches stay invoiced";
  EXPECT_FALSE(ZrusFakturu(db(), f5, true)) << "gone meanwhile";

  // The number the kept batches still carry is no free number: a new invoice under it would take them over.
  ulozenaFaktura(2024, 4);
  EXPECT_EQ(KontrolaCislaFaktury(db(), 2024, 5), "Duplicitní číslo faktury!");
  // The highest invoice stored is 4, but batch 100 still holds 5, so the next number is 6. The
  // series has to look at the batches as well as at the invoices.
  EXPECT_EQ(ZjistiDalsiCisloFaktury(db(), rada(false, false, 6), 2024, "111"), 6);
}

TEST_F(FakturaceDb, ASubmissionSentWhileTheCancelWaitsForItsAnswerStillKeepsTheBatchesInvoiced) {
  const QUuid soubor = QUuid::createUuid();
  davka(100, qPrintable(soubor.toString(QUuid::WithoutBraces)), 5);
  TRec_Faktury f;
  f.id = QUuid::createUuid();
  f.rok = 2024;
  f.cisFak = 5;
  sql("insert into Faktury (id, rok, cisFak) values (?, ?, ?)", {f.id.toString(QUuid::WithoutBraces), f.rok, f.cisFak});
  // This answer is outdated by the time of the cancel: it says nothing was submitted, so the call
  // below asks for the batches to be freed.
  const TPodaniObsahu p = ZjistiPodaniFaktury(db(), f);
  ASSERT_FALSE(p.nalezeno);
  podani(soubor, true); // another workstation sent the batch file with this invoice meanwhile
  // The cancel succeeds, but it looks for a sent submission again itself and overrules the
  // argument: batch 100 keeps number 5.
  ASSERT_TRUE(ZrusFakturu(db(), f, !p.odeslano));
  EXPECT_EQ(cislo("select fakCisFak from PojDavky where davka = 100"), 5) << "the insurer has the batches invoiced";
}

TEST_F(FakturaceDb, CancellingABatchFileChecksEveryBatchAndFreesTheDocumentsOfAll) {
  // The file id that ties batches 100, 101 and 102 together; cancelling one of them means
  // cancelling the file.
  const char *s = "00000000-0000-0000-0000-0000000000a1";
  const TRec_PojDavky a = davka(100, s), b = davka(101, s);
  davka(102, s, 77);
  const TRec_PojDavky samotna = davka(103);

  // The check starts from batch 100 but goes through the whole file, and the refusal names the
  // batch that stands in the way, 102, and not the harmless 101.
  EXPECT_TRUE(KontrolaZruseniDavky(db(), a).odmitnuti.contains("101") == false);
  EXPECT_TRUE(KontrolaZruseniDavky(db(), a).odmitnuti.contains("102")) << "another batch of the file is invoiced";
  sql("update PojDavky set fakCisFak = 0 where davka = 102"); // a year without a number is no invoice
  const TKontrolaZruseniDavky k = KontrolaZruseniDavky(db(), b);
  EXPECT_TRUE(k.odmitnuti.isEmpty());
  EXPECT_TRUE(k.celySoubor);
  // One question for the user at this point. Once the file has been sent, a second one joins it,
  // while an unsent submission refuses outright.
  ASSERT_EQ(k.dotazy.size(), 1);

  podani(QUuid::fromString(QLatin1String(s)), false);
  EXPECT_TRUE(KontrolaZruseniDavky(db(), a).odmitnuti.contains("nebylo ještě odesláno"));
  sql("update Podani set datCasPodani = now()");
  EXPECT_EQ(KontrolaZruseniDavky(db(), a).dotazy.size(), 2);

  // A submission not sent yet that holds the file since the question was answered still refuses the cancel.
  sql("update Podani set datCasPodani = null");
  // ZrusDavky repeats the check when it runs and throws, with nothing deleted: the four batches
  // are still there.
  EXPECT_THROW(ZrusDavky(db(), a), EHX_Databaze);
  EXPECT_EQ(cislo("select count(*) from PojDavky"), 4);
  sql("update Podani set datCasPodani = now()");

  // Called with batch 100, it removes the three batches of the file. Their three documents stay
  // and lose both the batch number and the order within it, so they can go into another batch.
  EXPECT_EQ(ZrusDavky(db(), a), 3);
  EXPECT_EQ(cislo("select count(*) from PojDavky"), 1);
  EXPECT_EQ(cislo("select count(*) from PojDoklady where davka is null and porDav is null"), 3);
  // A batch without a file is cancelled alone; a second attempt finds no row and reports 0.
  EXPECT_EQ(ZrusDavky(db(), samotna), 1);
  EXPECT_EQ(cislo("select count(*) from PojDoklady where davka is not null"), 0);
  EXPECT_EQ(ZrusDavky(db(), samotna), 0) << "gone meanwhile";
}

TEST_F(FakturaceDb, TheRunInvoicesItsBatchesByTheRateRow) {
  // One rate row steers the whole test: rate type 2 for a period invoice, corrective batches not
  // allowed, no monthly flat amount, and a note that the capitation invoice takes over.
  sql("insert into CisSazby (kod_poj, datz, typSaz, fakOprDav, autFakObdZP, neexpAutFakObdZP, sazKap, mesPau, pozn) "
      "values ('111', '2000-01-01', 2, 0, 0, 1, 40, 0, 'Smlouva')");
  THX_F_VYUC01_Nastaveni n;
  n.obdZprac = {2024, 3};
  n.datVyuct = TDateTime::fromDate(2024, 4, 2);
  n.automatickyFakturovatKapitaci = true;
  // Each batch is worth 100.13: 100.004 points at rate 1 round to 100.00, and pma 0.126 rounds to
  // 0.13.
  auto batch = [](const char *typ, const char *charakter, int mesic, qint16 typSaz) {
    TRec_PojDavky b;
    b.rok = 2024;
    b.mesic = qint8(mesic);
    b.kodpoj = "111";
    b.typ = QString::fromLatin1(typ);
    b.charakter = QString::fromLatin1(charakter);
    b.druhpoj = "1";
    b.typSaz = typSaz;
    b.body = 100.004;
    b.sazbod = Currency(1);
    b.pma = kc("0.126");
    b.pozn = "pozn";
    return b;
  };
  // Answers 1500 whichever batch and rate row it is asked about, so the capitation below depends
  // on the settings alone.
  const auto kapitace = [](const TRec_PojDavky &, const TRec_CisSaz &) -> std::optional<Currency> { return kc("1500"); };

  // Three reasons for no invoice at all: batch type 80, a corrective batch while fakOprDav is 0,
  // and a run for March that holds nothing but a February batch.
  EXPECT_FALSE(NavrhniFaktury(db(), {batch("80", "P", 3, 2)}, n, kapitace).fakturovat);
  EXPECT_FALSE(NavrhniFaktury(db(), {batch("98", "O", 3, 2)}, n, kapitace).fakturovat) << "corrective without fakOprDav";
  EXPECT_FALSE(NavrhniFaktury(db(), {batch("98", "P", 2, 2)}, n, kapitace).fakturovat) << "only earlier periods";

  // A period invoice of the summed batches with a separate capitation invoice.
  TNavrhFaktur v = NavrhniFaktury(db(), {batch("98", "P", 3, 2), batch("98", "P", 2, 2)}, n, kapitace);
  ASSERT_TRUE(v.fakturovat);
  EXPECT_EQ(v.faktura.typFak, 2);
  EXPECT_EQ(v.faktura.celkem, kc("200.26")) << "each batch's parts rounded to hellers";
  // Comes from neexpAutFakObdZP = 1 in the rate row.
  EXPECT_TRUE(v.obdobniNeexportovat);
  // Year 0 marks an empty capitation line; the 1500 goes to the separate invoice instead.
  EXPECT_EQ(v.kapitace.rok, 0);
  ASSERT_TRUE(v.samostatnaKapitace);
  EXPECT_EQ(v.kapitacniFaktura.typFak, 2);
  EXPECT_EQ(v.kapitacniFaktura.celkem, kc("1500"));
  EXPECT_EQ(v.kapitacniFaktura.poskytPoznamka, "Smlouva - Kapitační platba");

  // Added to the batch invoice as a line instead.
  n.pripocitavatKapitaci = true;
  v = NavrhniFaktury(db(), {batch("98", "P", 3, 2)}, n, kapitace);
  EXPECT_FALSE(v.samostatnaKapitace);
  EXPECT_EQ(v.kapitace.kcBDph, kc("1500"));
  EXPECT_EQ(v.kapitace.druhUhrady, "2");

  // A corrective batch the rate row allows is invoiced for batches.
  sql("update CisSazby set fakOprDav = 1, mesPau = 900");
  v = NavrhniFaktury(db(), {batch("98", "O", 3, 2)}, n, kapitace);
  ASSERT_TRUE(v.fakturovat);
  // The corrective batch gets type 1 although the rate row is of type 2.
  EXPECT_EQ(v.faktura.typFak, 1);
  v = NavrhniFaktury(db(), {batch("98", "P", 3, 2)}, n, kapitace);
  // With mesPau set, the flat 900 takes the place of the 100.13 worked out from the batch.
  EXPECT_EQ(v.faktura.celkem, kc("900")) << "the monthly flat amount";
}

} // namespace
