// Contract codes, contracted procedure values, transport rates and frequency limits: overlapping validities
// refused in every shape, the checks in their order, the price function's choice, the rate list, the limits'
// periods.
#include "codebooks/prices/smlouvy.h"

#include "ceny_fixture.h"

namespace {

using namespace hx::ceny;
using hx::ceny::testing::den;

// Calls the check, save, price and list functions for contracts directly, without windows, against
// the seeded test database. A check returns the first fault it finds as a text, with the control
// it belongs to, or an empty text when the record may be saved; the saves are separate calls that
// return the stored row. Several tests therefore change one record step by step and expect the
// next message each time. Days are fixed dates, so no result depends on the clock. The last test
// covers frequency limits, turning them into periods and counting lines against them.
class Smlouvy : public hx::ceny::testing::CenySuite {};

/// New periods against a stored one of 1.1.2020 to 31.12.2020 and whether they may be saved.
struct Obdobi {
  TDateTime datz, datu;
  // The expected answer of the check, the same for all three kinds of record tried below.
  bool prijato;
  const char *popis;
};
// First and last day both belong to a period. The refused rows share at least one day with 2020,
// two of them exactly one. The accepted rows start or end one day outside it, so a comparison
// wrong by a day at either end would show.
const Obdobi kObdobi[] = {
    {den(1, 3, 2020), den(30, 6, 2020), false, "inside"},
    {den(1, 1, 2019), den(31, 12, 2021), false, "wholly around"},
    {den(1, 6, 2019), den(1, 1, 2020), false, "ending on its first day"},
    {den(31, 12, 2020), den(31, 12, 2021), false, "starting on its last day"},
    {den(1, 1, 2020), den(31, 12, 2020), false, "the same"},
    {den(1, 1, 2021), TDateTime::openEnd(), true, "the day after"},
    {den(1, 1, 2010), den(31, 12, 2019), true, "the days before"},
};

TEST_F(Smlouvy, OverlappingValiditiesAreRefusedInEveryShape) {
  // Missing bindings are seeded partly as NULL and partly as empty text, while the records below
  // carry empty texts. The refusals come only if the two are treated as equal.
  sql("insert into CisSmluvniKody (datz, datu, kodPoj, icp, odb, stred, typkod, kod) values "
      "('2020-01-01', '2020-12-31', '111', '12345678', null, '', 'VYK', '01021')");
  sql("insert into CisSmluvniVykony (kodPoj, kod, datz, datu, naz) values (null, '01021', '2020-01-01', '2020-12-31', 'Vlastní')");
  sql("insert into CisSazbyDop (id, datz, datu, kodPoj, icp, stred, kodDop, smCena) values "
      "(gen_random_uuid(), '2020-01-01', '2020-12-31', '', '12345678', null, '12', 100)");
  for (const Obdobi &o : kObdobi) {
    TRec_CisSmluvniKody k{0, o.datz, o.datu, "111", "12345678", "", "", "", "VYK", "01021"};
    EXPECT_EQ(KontrolaSmluvnihoKodu(db(), k).ok(), o.prijato) << "contract code, " << o.popis;
    // Insurer and provider are left empty, which matches the stored value that applies to all
    // insurers.
    TRec_CisSmluvniVykony v;
    v.kod = "01021";
    v.datz = o.datz;
    v.datu = o.datu;
    EXPECT_EQ(KontrolaSmluvnihoVykonu(db(), v).ok(), o.prijato) << "procedure value, " << o.popis;
    TRec_CisSazbyDOP s{{}, o.datz, o.datu, "", "12345678", "", "12", 0, Currency()};
    EXPECT_EQ(KontrolaSazbyDopravy(db(), s).ok(), o.prijato) << "transport rate, " << o.popis;
  }
  // Another binding is another row; an empty text and NULL bind alike.
  TRec_CisSmluvniKody jinaPoj{0, den(1, 3, 2020), den(30, 6, 2020), "207", "12345678", "", "", "", "VYK", "01021"};
  // March to June lies inside the stored period, yet it passes, because insurer 207 is not the
  // stored 111.
  EXPECT_TRUE(KontrolaSmluvnihoKodu(db(), jinaPoj).ok());
  TRec_CisSmluvniVykony proPoj;
  proPoj.kodPoj = "111";
  proPoj.kod = "01021";
  proPoj.datz = den(1, 3, 2020);
  proPoj.datu = den(30, 6, 2020);
  EXPECT_TRUE(KontrolaSmluvnihoVykonu(db(), proPoj).ok()) << "a row of one insurer beside the row for all";
  // The edited row itself does not count.
  TRec_CisSmluvniKody sam{hodnota("select id from CisSmluvniKody").toInt(), den(1, 1, 2019), den(31, 12, 2021), "111",
                          "12345678", "", "", "", "VYK", "01021"};
  // The record spans 2019 to 2021 and encloses its own stored row; it passes because its id leaves
  // that row out.
  EXPECT_TRUE(KontrolaSmluvnihoKodu(db(), sam).ok());
}

TEST_F(Smlouvy, ContractCodeChecksComeInTheirOrder) {
  // The base record is shown to pass first, so a refusal further down comes from the change made
  // by that case.
  const TRec_CisSmluvniKody dobry{0, den(1, 1, 2024), TDateTime::openEnd(), "111", "12345678", "001", "", "140010", "VYK", "01021"};
  ASSERT_TRUE(KontrolaSmluvnihoKodu(db(), dobry).ok());
  // Several cases break two fields at once, and the expected text belongs to the one checked
  // earlier. An unknown insurer wins over an unknown provider, a provider over a specialty, a
  // specialty over a centre, a centre over a reversed period, and the period over an empty code.
  // The case starting in 1990 shows that the provider must be valid on the first day, not just
  // exist.
  struct Pripad {
    std::function<void(TRec_CisSmluvniKody &)> zmena;
    const char *text;
    const char *pole;
  } pripady[] = {
      {[](auto &r) { r.kodPoj = "999"; r.icp = "99999999"; }, "Zadaná pojišťovna neexistuje!", "E_KodPoj"},
      {[](auto &r) { r.icp = "99999999"; r.odb = "999"; }, "Zadané IČL/IČP neexistuje!", "E_ICP"},
      {[](auto &r) { r.datz = den(1, 1, 1990); }, "Zadané IČL/IČP neexistuje!", "E_ICP"},
      {[](auto &r) { r.odb = "999"; r.stred = "999999"; }, "Zadaný kód odbornosti neexistuje!", "E_Odbornost"},
      {[](auto &r) { r.stred = "999999"; r.datu = den(1, 1, 2000); }, "Zadané středisko neexistuje!", "E_Stred"},
      {[](auto &r) { r.datu = den(31, 12, 2023); r.kod.clear(); }, "Chybně zadané období platnosti!", "E_PlatnostOd"},
      {[](auto &r) { r.typKod.clear(); }, "Typ kódu musí být vyplněn!", "CB_TypKodu"},
      {[](auto &r) { r.kod.clear(); }, "Kód výkonu/léčiva musí být vyplněn!", "E_Kod"},
      {[](auto &r) { r.kod = "01022"; }, "Zadaný kód výkonu neexistuje!", "E_Kod"},
      {[](auto &r) { r.typKod = "DOP"; r.kod = "13"; }, "Zadaný kód dopravy neexistuje!", "E_Kod"},
      {[](auto &r) { r.typKod = "HVL"; r.kod = "0012346"; }, "Zadaný kód hromadně vyráběného LP neexistuje!", "E_Kod"},
      {[](auto &r) { r.typKod = "STO"; r.kod = "0000002"; }, "Zadaný kód stomatologického výrobku neexistuje!", "E_Kod"},
      {[](auto &r) { r.typKod = "DOP"; r.kod = "12"; }, "", ""},
  };
  for (const Pripad &p : pripady) {
    // A fresh copy for each case keeps one change from leaking into the next.
    TRec_CisSmluvniKody r = dobry;
    p.zmena(r);
    const ChybaZadani c = KontrolaSmluvnihoKodu(db(), r);
    EXPECT_EQ(c.text, QString::fromUtf8(p.text)) << p.pole;
    EXPECT_EQ(c.pole, QString::fromLatin1(p.pole));
  }
  // A procedure of the practice's contract with the insurer, or with all insurers, is a known code too.
  TRec_CisSmluvniKody vlastni = dobry;
  // Code 99999 is at first known only from a contract with insurer 207, while the record is for
  // 111, so it is refused. The second row, with an empty insurer, counts for all of them and makes
  // the code known.
  vlastni.kod = "99999";
  sql("insert into CisSmluvniVykony (kodPoj, kod, datz, datu, naz) values ('207', '99999', '2000-01-01', '9999-12-31', 'Jiná')");
  EXPECT_FALSE(KontrolaSmluvnihoKodu(db(), vlastni).ok()) << "another insurer's procedure";
  sql("insert into CisSmluvniVykony (kodPoj, kod, datz, datu, naz) values ('', '99999', '2000-01-01', '9999-12-31', 'Vlastní')");
  EXPECT_TRUE(KontrolaSmluvnihoKodu(db(), vlastni).ok());
  // The save leaves the auxiliary symbol as stored and writes empty bindings as NULL.
  const QSqlRecord r = UlozSmluvniKod(db(), vlastni, true);
  // The symbol is written straight into the table, because the record passed to the save does not
  // carry it. If the update wrote that empty field, PS1 would be lost.
  sql("update CisSmluvniKody set psymbol = 'PS1' where id = ?", {r.value("id")});
  vlastni.id = r.value("id").toInt();
  // Clearing the specialty before the second save shows that an update turns a stored 001 into
  // NULL; coalesce makes this visible in the joined text.
  vlastni.odb.clear();
  UlozSmluvniKod(db(), vlastni, false);
  EXPECT_EQ(hodnota("select psymbol || '/' || coalesce(odb, 'NULL') from CisSmluvniKody where id = ?", {vlastni.id}).toString(),
            "PS1/NULL");
}

TEST_F(Smlouvy, ProcedureValuesAndRatesCheckTheirOwnOrderAndStoreZerosAsNull) {
  // One record is completed field by field. Insurer 999 is reported although the last day is
  // missing too, so the insurer is checked before the period.
  TRec_CisSmluvniVykony v;
  v.kodPoj = "999";
  v.datz = den(1, 1, 2024);
  EXPECT_EQ(KontrolaSmluvnihoVykonu(db(), v).text, "Zadaná pojišťovna neexistuje!");
  v.kodPoj.clear();
  EXPECT_EQ(KontrolaSmluvnihoVykonu(db(), v).text, "Chybně zadané období platnosti!") << "an empty last day";
  v.datu = TDateTime::openEnd();
  EXPECT_EQ(KontrolaSmluvnihoVykonu(db(), v).text, "Kód zdravotního výkonu musí být vyplněn!");
  // Unlike a contract code, a procedure value may have a code found in no list, provided it has a
  // name.
  v.kod = "77777";
  v.naz = "Vlastní výkon";
  v.bod = 0;
  v.pma = Currency(12);
  ASSERT_TRUE(KontrolaSmluvnihoVykonu(db(), v).ok()) << "a code of the practice's own";
  const QSqlRecord r = UlozSmluvniVykon(db(), v, true);
  // Points set to 0 and the untouched tvy are both stored as NULL, as is the empty insurer, while
  // the amount of 12 is kept.
  EXPECT_TRUE(r.value("bod").isNull());
  EXPECT_TRUE(r.value("tvy").isNull());
  EXPECT_TRUE(r.value("kodPoj").isNull());
  EXPECT_DOUBLE_EQ(r.value("pma").toDouble(), 12.0);

  // Starts with no dates and an unknown insurer, so several faults wait behind the first one.
  TRec_CisSazbyDOP s{{}, {}, {}, "999", "", "", "", 0, Currency()};
  // The cases build on each other and must stay in this order. The third sets a last day before
  // the first day, but the insurer is reported; the fourth corrects the insurer and breaks the
  // centre; only when the fifth clears the centre does the reversed period come up.
  struct Pripad {
    std::function<void(TRec_CisSazbyDOP &)> zmena;
    const char *text;
  } pripady[] = {
      {[](auto &) {}, "Datum platnosti od musí být zadán!"},
      {[](auto &r) { r.datz = den(1, 1, 2024); }, "Datum platnosti do musí být zadán!"},
      {[](auto &r) { r.datu = den(1, 1, 2023); }, "Zadaná pojišťovna neexistuje!"},
      {[](auto &r) { r.kodPoj = "111"; r.stred = "999999"; }, "Zadané středisko neexistuje!"},
      {[](auto &r) { r.stred.clear(); }, "Chybně zadané období platnosti!"},
      {[](auto &r) { r.datu = TDateTime::openEnd(); }, "Kód dopravy musí být vyplněn!"},
      {[](auto &r) { r.kodDop = "13"; }, "Zadaný kód dopravy neexistuje!"},
      {[](auto &r) { r.kodDop = "12"; }, ""},
  };
  for (const Pripad &p : pripady) {
    // The change is applied to the shared record itself, not to a copy, which is what carries the
    // corrections forward.
    p.zmena(s);
    EXPECT_EQ(KontrolaSazbyDopravy(db(), s).text, QString::fromUtf8(p.text));
  }
  // After the last case the record is valid. It has no id, price or points, so the save must
  // supply an id and write the two zeros as NULL.
  const QSqlRecord sr = UlozSazbuDopravy(db(), s, true);
  EXPECT_FALSE(sr.value("id").isNull());
  EXPECT_TRUE(sr.value("smCena").isNull());
  EXPECT_TRUE(sr.value("smBody").isNull());
}

TEST_F(Smlouvy, ThePriceFunctionPrefersTheMostSpecificValidRate) {
  // Rates of code 12 priced by how specific they are: insurer 4, provider number 2, centre 1 (7 = exact).
  const struct {
    // A null pointer is stored as NULL and "" as an empty text. Both mean that the rate is not
    // bound to that field.
    const char *kodPoj, *icp, *stred;
    int cena;
  } sazby[] = {{"111", "12345678", "140010", 7}, {"111", "12345678", "", 6}, {"111", "", "140010", 5}, {"111", "", "", 4},
               {"", "12345678", "140010", 3},    {"", "12345678", "", 2},    {"", "", "140010", 1},    {nullptr, nullptr, nullptr, 0}};
  // The price is the rank plus 100, so the rate with no binding costs 100 and cannot be mistaken
  // for the 0 returned when nothing applies.
  for (const auto &s : sazby)
    sql("insert into CisSazbyDop (id, datz, datu, kodPoj, icp, stred, kodDop, smCena) values "
        "(gen_random_uuid(), '2020-01-01', '2020-12-31', ?, ?, ?, '12', ?)",
        {s.kodPoj ? QVariant(QString::fromLatin1(s.kodPoj)) : QVariant(QMetaType(QMetaType::QString)),
         s.icp ? QVariant(QString::fromLatin1(s.icp)) : QVariant(QMetaType(QMetaType::QString)),
         s.stred ? QVariant(QString::fromLatin1(s.stred)) : QVariant(QMetaType(QMetaType::QString)), s.cena + 100});
  // A bound field must match exactly, and among the matching rates the highest rank wins. For 207
  // with 12345678 and 140010 the rates for 111 drop out and 2 + 1 gives 103. For 111 with a
  // strange provider and centre the insurer alone gives 104. Empty arguments match only the
  // unbound rate. The last day of 2020 still has a price; the days just outside the year give 0.
  const struct {
    const char *kodPoj, *icp, *stred;
    TDateTime den;
    int cena;
  } pripady[] = {
      {"111", "12345678", "140010", den(15, 6, 2020), 107},
      {"111", "12345678", "999999", den(15, 6, 2020), 106},
      {"111", "87654321", "140010", den(15, 6, 2020), 105},
      {"111", "87654321", "999999", den(15, 6, 2020), 104},
      {"207", "12345678", "140010", den(15, 6, 2020), 103},
      {"207", "12345678", "999999", den(15, 6, 2020), 102},
      {"207", "87654321", "140010", den(15, 6, 2020), 101},
      {"207", "87654321", "999999", den(15, 6, 2020), 100},
      {"", "", "", den(15, 6, 2020), 100},
      {"111", "", "", den(31, 12, 2020), 104},
      {"111", "12345678", "140010", den(1, 1, 2021), 0},
      {"111", "12345678", "140010", den(31, 12, 2019), 0},
  };
  for (const auto &p : pripady)
    EXPECT_EQ(GetSaz_CisSazbyDop(db(), p.kodPoj, p.icp, p.stred, "12", p.den), Currency(p.cena))
        << p.kodPoj << "/" << p.icp << "/" << p.stred << " " << p.den.toString().toStdString();
  // A code without a rate gives zero rather than an exception.
  EXPECT_EQ(GetSaz_CisSazbyDop(db(), "111", "12345678", "140010", "13", den(15, 6, 2020)), Currency(0)) << "another code";
}

TEST_F(Smlouvy, TheRateListShowsEachRateOnceWithItsCodesName) {
  // Code 12 changed its name in the middle of 2020: a rate over the change is listed once, under the name
  // valid on its first day; a rate of a code without a version has no name.
  sql("insert into CisSazbyDop (id, datz, datu, kodDop, smCena) values "
      "(gen_random_uuid(), '2020-01-01', '2020-12-31', '12', 100), (gen_random_uuid(), '2021-01-01', '9999-12-31', '12', 120), "
      "(gen_random_uuid(), '2021-01-01', '9999-12-31', '55', 80)");
  // The same object is loaded three times; the counts 3, 1 and 1 show that a load replaces the
  // former rows.
  hx::ciselniky::RadkySeznamu r;
  // The arguments are the conditions, the order and the row limit, where 0 means no limit. The
  // order decides which row the indexes below refer to.
  hx::ciselniky::nactiSeznam(db(), DotazSazebDopravy({}, QStringLiteral("CisSazDop.kodDop, CisSazDop.datz"), 0), r);
  ASSERT_EQ(r.pocet(), 3);
  EXPECT_EQ(r.hodnota(0, "naz").toString(), "Sanitka");
  EXPECT_EQ(r.hodnota(1, "naz").toString(), "Sanitní vůz");
  // The rate for code 55 stays in the list with an empty name; requiring a matching name would
  // lose the row.
  EXPECT_TRUE(r.hodnota(2, "naz").isNull());
  hx::ciselniky::nactiSeznam(
      db(), DotazSazebDopravy({hx::ciselniky::zacinaNa(QStringLiteral("CisDOP.naz"), QStringLiteral("sanitní"))},
                              QStringLiteral("CisSazDop.datz"), 0),
      r);
  // The search text is in lower case and still finds the name beginning with a capital. "Sanitka"
  // does not begin with it, so only the rate from 2021 remains.
  EXPECT_EQ(r.pocet(), 1) << "the name search";
  // Descending order with a limit of one keeps code 55, so the limit is applied after sorting.
  hx::ciselniky::nactiSeznam(db(), DotazSazebDopravy({}, QStringLiteral("CisSazDop.kodDop desc"), 1), r);
  ASSERT_EQ(r.pocet(), 1) << "the row limit";
  EXPECT_EQ(r.hodnota(0, "kodDop").toString(), "55");
}

TEST_F(Smlouvy, FrequencyLimitsAreOnePerKindAndCodeAndStoreTheirCalendarPeriods) {
  // The check takes the day as an argument, and the code must be valid on it.
  const TDateTime dnes = den(15, 5, 2024);
  TRec_CisOmezeniFrekvence o{};
  o.typKod = "VYK";
  EXPECT_EQ(KontrolaOmezeniFrekvence(db(), o, dnes).text, "Kód výkonu/léčiva musí být vyplněn!");
  o.kod = "01022";
  EXPECT_EQ(KontrolaOmezeniFrekvence(db(), o, dnes).text, "Zadaný kód výkonu neexistuje!");
  // A contracted procedure makes a contract code known, but here it changes nothing and 01022
  // stays refused.
  sql("insert into CisSmluvniVykony (kod, datz, datu, naz) values ('01022', '2000-01-01', '9999-12-31', 'Vlastní')");
  EXPECT_FALSE(KontrolaOmezeniFrekvence(db(), o, dnes).ok()) << "only the insurer's list counts";
  o.kod = "01021";
  EXPECT_EQ(KontrolaOmezeniFrekvence(db(), o, den(1, 1, 1999)).text, "Zadaný kód výkonu neexistuje!") << "not valid that day";
  // Five years together with the calendar flag is contradictory input. The check lets it pass, and
  // the save settles it by storing one year.
  o.pocRoky = 2;
  o.roky = 5;
  o.kalendarniRoky = true;
  o.pocDny = 1;
  ASSERT_TRUE(KontrolaOmezeniFrekvence(db(), o, dnes).ok());
  const QSqlRecord r = UlozOmezeniFrekvence(db(), o, true);
  EXPECT_EQ(r.value("roky").toInt(), 1) << "a calendar year is one year";
  // Periods left at zero are stored as NULL, even for days, where a count of 1 was given.
  EXPECT_TRUE(r.value("dny").isNull());
  EXPECT_TRUE(r.value("mesice").isNull());
  EXPECT_EQ(r.value("kalendarniMesice").toInt(), 0);
  // The record still has id 0, so its own saved row counts as a duplicate of kind and code. With
  // the stored id set below, the same record passes.
  EXPECT_EQ(KontrolaOmezeniFrekvence(db(), o, dnes).text, "Zadaný kód (výkonu, ZÚM) již existuje!");
  o.id = r.value("id").toInt();
  EXPECT_TRUE(KontrolaOmezeniFrekvence(db(), o, dnes).ok()) << "the edited row itself";
  TRec_CisOmezeniFrekvence jinyTyp = o;
  jinyTyp.id = 0;
  jinyTyp.typKod = "DOP";
  jinyTyp.kod = "12";
  EXPECT_TRUE(KontrolaOmezeniFrekvence(db(), jinyTyp, dnes).ok()) << "a limit of another kind";
}

TEST_F(Smlouvy, LimitsCountTheLinesOfTheirPeriods) {
  // Days, months and years are all limited, the years by calendar, so one call shows three ways of
  // finding the first day of a period.
  TRec_CisOmezeniFrekvence o{};
  o.pocDny = 1;
  o.dny = 1;
  o.pocMesice = 2;
  o.mesice = 3;
  o.pocRoky = 4;
  o.roky = 1;
  o.kalendarniRoky = true;
  o.rozlisovatLekare = true;
  // A period ends on the given day and includes it. One day therefore starts on 15.5.2024 itself;
  // three months go back to 15.2. and start a day later, on 16.2.; a calendar year starts on 1.1.
  const QList<TRec_KontrolyOFR> obdobi = ObdobiOmezeniFrekvence(o, den(15, 5, 2024));
  ASSERT_EQ(obdobi.size(), 3);
  EXPECT_EQ(obdobi[0].dat, den(15, 5, 2024));
  EXPECT_EQ(obdobi[0].omezeni, "dny 1/1");
  EXPECT_EQ(obdobi[1].dat, den(16, 2, 2024));
  EXPECT_EQ(obdobi[1].omezeni, "měsíce 2/3");
  EXPECT_EQ(obdobi[2].dat, den(1, 1, 2024));
  EXPECT_EQ(obdobi[2].omezeni, "4x v kal. roku");
  EXPECT_TRUE(obdobi[2].rozlisovatLekare);
  // The flags are swapped: the calendar month starts on 1.5. and ignores the 3 still set in
  // mesice, while two plain years go back to 15.5.2022 and start on 16.5.
  o.kalendarniMesice = true;
  o.kalendarniRoky = false;
  o.roky = 2;
  o.pocDny = 0;
  // Without the days the list is shorter, so months move to index 0. Positions follow the limits
  // that are set and are not fixed by kind.
  const QList<TRec_KontrolyOFR> jina = ObdobiOmezeniFrekvence(o, den(15, 5, 2024));
  ASSERT_EQ(jina.size(), 2) << "a period without a count sets no limit";
  EXPECT_EQ(jina[0].dat, den(1, 5, 2024));
  EXPECT_EQ(jina[0].omezeni, "2x v kal. měsíci");
  EXPECT_EQ(jina[1].dat, den(16, 5, 2022));
  EXPECT_EQ(jina[1].omezeni, "roky 4/2");

  // Twice a quarter: the third line inside the window passes the limit, lines outside it do not count.
  const QList<TPolozkaOFR> radky{{den(1, 5, 2024), 1}, {den(1, 1, 2024), 5}, {den(20, 2, 2024), 1}, {den(15, 5, 2024), 1}};
  // The window runs from 16.2. to 15.5.2024 and allows 2. Lines of 1.5., 20.2. and 15.5. add up to
  // 3, which is returned because it is over the limit; the 5 of 1.1. lies before the window.
  EXPECT_EQ(PrekroceniOmezeniFrekvence(radky, obdobi[1], den(15, 5, 2024)), 3);
  // Without the line of 15.5. the sum is exactly 2. Reaching the limit is still allowed, and -1
  // reports that it was not passed.
  EXPECT_EQ(PrekroceniOmezeniFrekvence(radky.mid(0, 3), obdobi[1], den(15, 5, 2024)), -1);
}

} // namespace
