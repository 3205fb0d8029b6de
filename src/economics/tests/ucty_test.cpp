// The accounts' rules: VAT and the rounding of a receipt, the header and item checks, the receipt number series
// and issuing a receipt in one transaction, also from eight workstations at once.
#include "economics/tests/ucty_fixture.h"

#include "economics/HX_U_UCTY02.h"

#include <QtCore/QMutex>

#include <thread>
#include <vector>

namespace hx::ucty::testing {
namespace {

// The literal must be a valid amount with a decimal point, as the parsed result is dereferenced
// without a test. Parsing text keeps the expected amounts exact, with no detour through double.
Currency kc(const char *s) { return *Currency::parse(QString::fromLatin1(s), QLatin1Char('.')); }

// Halves go to the even haléř in both directions from zero, so tax on 1.25 and on -1.25 differs
// just in sign and a reversed item cancels the original.
TEST(UctyCeny, DphPolozkyZaokrouhlujePolovinuKSudemuHaleri) {
  struct {
    const char *cena;
    double dph;
    const char *ocekavano;
  } pripady[] = {
      {"1.25", 10, "0.12"},   // 0.125 to the even haléř
      {"1.35", 10, "0.14"},   // 0.135 to the even haléř upward
      {"100.40", 0, "0.00"},
      {"100.00", 21, "21.00"},
      {"100.40", 21, "21.08"}, // 21.084
      {"-1.25", 10, "-0.12"},
  };
  for (const auto &p : pripady)
    EXPECT_EQ(DphPolozky(kc(p.cena), p.dph), kc(p.ocekavano)) << p.cena << " " << p.dph;
}

// The receipt's total with VAT is rounded to whole crowns, and the difference is spread over the
// items in proportion to their totals. For 100.20 and 50.30 the difference is -0.50; the first
// item's share is 0.50 * 100.20 / 150.50, about 0.33, and the second bears the remaining 0.17. The
// items therefore still add up exactly to the rounded total.
TEST(UctyCeny, ZaokrouhleniDokladuRozlozenyRozdil) {
  struct Pripad {
    const char *mena;
    QList<std::pair<const char *, double>> polozky; // price, rate
    QList<const char *> celkem;                      // the items' totals after rounding
  };
  const Pripad pripady[] = {
      {"CZK", {{"100.40", 0}, {"50.30", 0}}, {"100.60", "50.40"}}, // 150.70 -> 151.00: 0.20 and 0.10
      {"CZK", {{"150.50", 0}}, {"150.00"}},                        // half to the even crown down
      {"CZK", {{"151.50", 0}}, {"152.00"}},                        // and up
      {"CZK", {{"100.20", 0}, {"50.30", 0}}, {"99.87", "50.13"}},  // 150.50 -> 150: -0.33 and -0.17
      {"CZK", {{"151.00", 0}}, {"151.00"}},                        // whole already
      {"EUR", {{"100.40", 0}, {"50.30", 0}}, {"100.40", "50.30"}}, // another currency is not rounded
      {"CZK", {{"100.40", 21}}, {"121.00"}},                       // 121.48 -> 121
  };
  for (const Pripad &p : pripady) {
    TUcet u;
    u.Zahlavi.kodMeny = QString::fromLatin1(p.mena);
    for (const auto &[cena, dph] : p.polozky) {
      TRec_UctyPolozky pol{};
      pol.cenaPol = kc(cena);
      pol.dphPol = dph;
      TRec_UctyDokladyPolozky d{};
      // Rounding works on the totals with VAT, so these must be filled in first: 100.40 at 21 %
      // gets VAT of 21.08 and a total of 121.48.
      SpocitejCenyPolozky(pol, d);
      u.AddPolozka(pol, d);
    }
    ZaokrouhliCenyDokladu(u);
    // Comparing whole lists also checks that rounding neither adds nor drops an item and keeps
    // their order.
    QList<Currency> ocekavano, skutecne;
    for (const char *c : p.celkem)
      ocekavano << kc(c);
    for (const auto &pol : u.Polozky)
      skutecne << pol.Doklad.cenaCelkemPol;
    EXPECT_EQ(skutecne, ocekavano) << p.mena << " " << p.polozky.first().first;
  }
  // The VAT of a rounded item is taken out of its new total: 121.00 at 21 % holds 21.00.
  TUcet u;
  u.Zahlavi.kodMeny = QStringLiteral("CZK");
  TRec_UctyPolozky pol{};
  pol.cenaPol = kc("100.40");
  pol.dphPol = 21;
  TRec_UctyDokladyPolozky d{};
  SpocitejCenyPolozky(pol, d);
  u.AddPolozka(pol, d);
  ZaokrouhliCenyDokladu(u);
  // Before rounding the VAT was 21.08. Leaving it there would make the receipt state a tax that
  // does not match its total of 121.00.
  EXPECT_EQ(u.Polozky.first().Doklad.cenaDphPol, kc("21.00"));
}

// The later date is added first, so the header's range has to come from comparing the items and
// not from their order. One advance-payment item among two is enough to mark the whole account.
TEST(UctyModel, PolozkyUrcujiDatumyAZalohuZahlavi) {
  TUcet u;
  // The id has to be known before items are added, because AddPolozka writes it into each item as
  // the link to its account.
  u.Zahlavi.id = QUuid::createUuid();
  TRec_UctyPolozky a{}, b{};
  a.datPol = den(5, 3, 2025);
  b.datPol = den(2, 3, 2025);
  b.zaloha = true;
  u.AddPolozka(a, {});
  u.AddPolozka(b, {});
  // The header's dates and its advance flag are checked after this explicit call, which derives
  // them from the items present.
  u.UpdateDatesZahlavi();
  EXPECT_EQ(u.Zahlavi.minDat, den(2, 3, 2025));
  EXPECT_EQ(u.Zahlavi.maxDat, den(5, 3, 2025));
  EXPECT_TRUE(u.Zahlavi.zaloha);
  // The current index counts from zero and follows the item added last, here the second.
  EXPECT_EQ(u.PolozkyInd, 1);
  EXPECT_EQ(u.Polozky.at(0).Polozka.ucetId, u.Zahlavi.id);
  u.Clear();
  EXPECT_EQ(u.PolozkyPocet(), 0);
}

// The suite adds nothing of its own; the separate type groups the checks under their own name in
// the test run.
class UctyKontroly : public UctySuite {};

// Each case spoils one field of a valid header and expects the message together with the name of
// the field it belongs to. Empty expectations stand for a header that passes.
TEST_F(UctyKontroly, ZahlaviHlasiPrvniChybuSPolem) {
  struct {
    std::function<void(TRec_Ucty &)> zmena;
    const char *zprava, *pole;
  } pripady[] = {
      {[](TRec_Ucty &) {}, "", ""},
      {[](TRec_Ucty &z) { z.icp.clear(); }, "IČL/IČP musí být vyplněné!", "icp"},
      {[](TRec_Ucty &z) { z.icp = QStringLiteral("99999000"); }, "Zadané IČL/IČP neexistuje!", "icp"},
      {[](TRec_Ucty &z) { z.icp = QStringLiteral("22222000"); }, "Chybně zadané IČL/IČP!", "icp"},
      {[](TRec_Ucty &z) { z.odb.clear(); }, "Odbornost musí být vyplněná!", "odb"},
      {[](TRec_Ucty &z) { z.odb = QStringLiteral("999"); }, "Zadaná odbornost neexistuje!", "odb"},
      {[](TRec_Ucty &z) { z.stred.clear(); }, "Středisko musí být vyplněné!", "stred"},
      {[](TRec_Ucty &z) { z.stred = QStringLiteral("999999"); }, "Zadané středisko neexistuje!", "stred"},
      {[](TRec_Ucty &z) { z.cispojist = QStringLiteral("12345678"); }, "Chybně vyplněné číslo pojištěnce!", "cispojist"},
      {[](TRec_Ucty &z) { z.pracoviste = QStringLiteral("NIC"); }, "Zadané pracoviště neexistuje!", "pracoviste"},
      {[](TRec_Ucty &z) { z.ordinace = QStringLiteral("NIC"); }, "Zadaná ordinace neexistuje!", "ordinace"},
  };
  for (const auto &p : pripady) {
    // A fresh header for each case keeps one change from leaking into the next.
    TRec_Ucty z = zahlavi();
    p.zmena(z);
    // The second argument turns on the check of workplace and surgery, which the last two cases
    // need.
    const TChybaUctu c = KontrolaZahlaviUctu(z, true);
    EXPECT_EQ(c.zprava, QString::fromUtf8(p.zprava));
    EXPECT_EQ(c.pole, QString::fromLatin1(p.pole)) << p.zprava;
  }
  // In the desk's mode the workplace and surgery are the desk's own and not checked.
  TRec_Ucty z = zahlavi();
  z.pracoviste = QStringLiteral("NIC");
  EXPECT_TRUE(KontrolaZahlaviUctu(z, false).ok());
}

// A number of doubtful validity is not an error but a question the user may answer with yes. The
// message then stays empty and the text comes in otazka. A missing number passes, while eight
// digits are refused outright, as the header test shows.
TEST_F(UctyKontroly, CisloPojistenceDevetADesetZnakuSOtazkou) {
  TRec_Ucty z = zahlavi();
  z.cispojist = hx::registr::testing::rc("800101");
  EXPECT_TRUE(KontrolaCislaPojistenceUctu(false, z).ok()) << z.cispojist.toStdString();
  z.cispojist = QStringLiteral("800101123"); // nine digits: a number of someone born before 1954 passes
  EXPECT_TRUE(KontrolaCislaPojistenceUctu(false, z).zprava.isEmpty());
  // 11 times 727364657 is 8001011227, which leaves a remainder of 8.
  z.cispojist = QStringLiteral("8001011235"); // ten digits not divisible by 11
  const TChybaUctu c = KontrolaCislaPojistenceUctu(false, z);
  EXPECT_TRUE(c.zprava.isEmpty());
  // The start and the end of the question are fixed here, and the reasons listed between them are
  // left open.
  EXPECT_TRUE(c.otazka.startsWith(QStringLiteral("Při kontrole čísla pojištěnce byly zjištěny chyby,\n\n")));
  EXPECT_TRUE(c.otazka.endsWith(QStringLiteral("\n\nPřejete si jej přesto ponechat?")));
  EXPECT_EQ(c.titulekOtazky, QStringLiteral("Chyba v čísle pojištěnce"));
  z.cispojist.clear();
  EXPECT_TRUE(KontrolaCislaPojistenceUctu(false, z).ok());
}

// Accounts and plans share one check but not all rules. A plan may lie far in the future and mix
// years, while both need a date and a single currency, each with wording of its own. The cases
// change the item, the header or the summary of the account's other items.
TEST_F(UctyKontroly, PolozkyUctuAPlanu) {
  const TDateTime dnes = TDateTime::today();
  const TDateTime loni = TDateTime::fromDate(QDate::currentDate().addYears(-1));
  struct {
    const char *typ;
    std::function<void(TRec_UctyPolozky &, TRec_Ucty &, TOstatniPolozky &)> zmena;
    const char *zprava, *pole;
  } pripady[] = {
      {"U", [](auto &, auto &, auto &) {}, "", ""},
      {"U", [](auto &p, auto &, auto &) { p.datPol = TDateTime(); }, "Datum položky účtu za ošetření musí být zadaný!", "datum"},
      {"P", [](auto &p, auto &, auto &) { p.datPol = TDateTime(); }, "Datum položky cenového plánu ošetření musí být zadaný!",
       "datum"},
      {"U", [&](auto &p, auto &, auto &) { p.datPol = dnes.addDays(3); }, "Příliš vysoké datum položky účtu za ošetření!",
       "datum"},
      {"U", [&](auto &p, auto &, auto &) { p.datPol = dnes.addDays(2); }, "", ""}, // within the tolerance
      {"P", [&](auto &p, auto &, auto &) { p.datPol = dnes.addDays(300); }, "", ""},
      {"U", [&](auto &, auto &, auto &o) { o = {loni, loni, 1, true}; },
       "Na jednom účtu za ošetření mohou být řádky pouze z jednoho roku!", "datum"},
      {"P", [&](auto &, auto &, auto &o) { o = {loni, loni, 1, true}; }, "", ""},
      {"U", [](auto &p, auto &, auto &) { p.kodPol.clear(); }, "Kód položky musí být vyplněný!", "kod"},
      {"U", [](auto &p, auto &, auto &) { p.kodPol = QStringLiteral("NENI"); }, "Zadaná ceníková položka neexistuje!", "kod"},
      {"U", [](auto &p, auto &, auto &) { p.kodPol = QStringLiteral("K4"); }, "Zadaná ceníková položka neexistuje!", "kod"},
      {"U", [](auto &p, auto &, auto &) { p.kodPol = QStringLiteral("K4"), p.varPol = QStringLiteral("B"); }, "", ""},
      {"U", [](auto &p, auto &, auto &) { p.mnoPol = 0; }, "Množství musí být vyplněné!", "mnozstvi"},
      {"U", [](auto &p, auto &z, auto &) { p.kodPol = QStringLiteral("E1"), z.kodMeny = QStringLiteral("CZK"); },
       "Na jednom účtu nelze kombinovat více měn!", "kod"},
      {"P", [](auto &p, auto &z, auto &) { p.kodPol = QStringLiteral("E1"), z.kodMeny = QStringLiteral("CZK"); },
       "Na jednom cenovém plánu ošetření nelze kombinovat více měn!", "kod"},
      // The only item, corrected, may change the account's currency; with another item beside it, it may not.
      {"U", [](auto &p, auto &z, auto &o) { p.kodPol = QStringLiteral("E1"), z.kodMeny = QStringLiteral("CZK"), o.nova = false, o.pocet = 1; },
       "", ""},
      {"U", [](auto &p, auto &z, auto &o) { p.kodPol = QStringLiteral("E1"), z.kodMeny = QStringLiteral("CZK"), o.nova = false, o.pocet = 2; },
       "Na jednom účtu nelze kombinovat více měn!", "kod"},
  };
  for (const auto &p : pripady) {
    // The header starts without a currency, so a case meets the currency rule just when it sets
    // CZK itself and asks for E1.
    TRec_Ucty z = zahlavi(p.typ, "");
    // The base item is valid. Cases that replace the code keep the text and price of K1, as the
    // check looks the code up again on its own.
    TRec_UctyPolozky pol = polozka("K1");
    TOstatniPolozky o;
    p.zmena(pol, z, o);
    TRec_Cenik c;
    // The 2 is the tolerance in days counted from dnes: an account item two days ahead passes and
    // one three days ahead is refused.
    const TChybaUctu ch = KontrolaPolozkyUctu(db(), z, pol, o, 2, dnes, c);
    EXPECT_EQ(ch.zprava, QString::fromUtf8(p.zprava)) << p.typ;
    EXPECT_EQ(ch.pole, QString::fromLatin1(p.pole)) << p.zprava;
    if (ch.ok()) {
      // On success the check also hands back the price list row it found, so the caller need not
      // search again.
      EXPECT_FALSE(c.kod.isEmpty());
    }
  }
}

// Tests here alter the series' bounds and flags in dm; SetUp puts them back before the next test.
class UctyCisla : public UctySuite {};

// Receipts a practice user wrote with a client of his own, at the top of the series, far above its last number and at
// its next: the next receipt takes the series' next free number, and nothing says the series is spent.
TEST_F(UctyCisla, DokladZapsanyMimoProgramRaduNebereANeposouva) {
  const qint32 rok = QDate::currentDate().year() + 3;
  dm->Rec_CisRada_Ucty = {1, 99999999};
  // This number is written over the program's own connection and so counts as the last one of the
  // series.
  sql("insert into UctyDoklady (id, ucetId, rok, cisDok) values (gen_random_uuid(), gen_random_uuid(), ?, 1)", {rok});
  {
    // The client object lives in its own block, so it is gone before the program asks for the next
    // number.
    const hx::testing::KlientPraxe jeho(database(), QStringLiteral("ucty"));
    for (const qint64 c : {qint64(99999999), qint64(500000), qint64(2)})
      hx::data::spust(jeho.db(), QStringLiteral("insert into UctyDoklady (id, ucetId, rok, cisDok) values "
                                                "(gen_random_uuid(), gen_random_uuid(), ?, ?)"),
                      {rok, c});
  }
  qint64 dalsi = 0;
  // The series' own last number is 1. The next would be 2, but a foreign row occupies it, so 3 is
  // offered. The foreign 500000 and 99999999 do not raise the start, and the upper bound does not
  // count as reached.
  ASSERT_TRUE(ZjistiDalsiCisloDokladu(db(), AktualniRadaUctu(), rok, dalsi));
  EXPECT_EQ(dalsi, 3);
  // The transaction is left uncommitted, since just the number granted matters. It must equal the
  // one previewed above.
  hx::data::Transakce t(db());
  EXPECT_EQ(PridelCisloRady(db(), AktualniRadaUctu(), rok), 3);
}

TEST_F(UctyCisla, RadaPrvniADalsiCisloAVycerpani) {
  const qint32 rok = QDate::currentDate().year();
  // Three accounts are stored before any is issued; storing alone takes no number, so the first
  // one issued gets 1.
  const TRec_Ucty a = ulozenyUcet({polozka("K1")});
  const TRec_Ucty b = ulozenyUcet({polozka("K2")});
  const TRec_Ucty c = ulozenyUcet({polozka("K3")});
  TRec_UctyDoklady d;
  ASSERT_TRUE(PridelCisloDokladuUctu(db(), a, UcetDoklad_Hotovostni, vydani(), d));
  EXPECT_EQ(d.cisDok, 1);
  ASSERT_TRUE(PridelCisloDokladuUctu(db(), b, UcetDoklad_Hotovostni, vydani(), d));
  EXPECT_EQ(d.cisDok, 2);
  qint64 dalsi = 0;
  EXPECT_TRUE(ZjistiDalsiCisloDokladu(db(), AktualniRadaUctu(), rok, dalsi));
  EXPECT_EQ(dalsi, 3);
  // The highest number equals the upper bound: no number, nothing stored.
  dm->Rec_CisRada_Ucty = {1, 2};
  EXPECT_FALSE(ZjistiDalsiCisloDokladu(db(), AktualniRadaUctu(), rok, dalsi));
  EXPECT_THROW(PridelCisloDokladuUctu(db(), c, UcetDoklad_Hotovostni, vydani(), d), EHX_RadaUctuVycerpana);
  // The refused attempt must leave no receipt behind. Account c is issued successfully further
  // down, which shows that it stayed usable.
  EXPECT_EQ(pocet("select count(*) from UctyDoklady where ucetId = ?", {c.id.toString(QUuid::WithoutBraces)}), 0);
  EXPECT_EQ(TextChybyCiselneRadyUctu(),
            QStringLiteral("Není možně přidělit číslo účtu.\n\nPravděpodobně došlo k překročení nastavené číselné řady účtů!"));
  // A lower bound of 0 with no numbers yet grants none.
  dm->Rec_CisRada_Ucty = {0, 10};
  // The following year has no receipts, so the answer depends on the bounds alone.
  EXPECT_FALSE(ZjistiDalsiCisloDokladu(db(), AktualniRadaUctu(), rok + 1, dalsi));
  // Narrowed bounds start a new run inside them.
  dm->Rec_CisRada_Ucty = {100, 200};
  // The stored numbers 1 and 2 lie below the new lower bound and are passed over, which makes 100
  // the first number.
  ASSERT_TRUE(PridelCisloDokladuUctu(db(), c, UcetDoklad_Hotovostni, vydani(), d));
  EXPECT_EQ(d.cisDok, 100);
}

// Each series is told apart by its type, its code and its year. For surgery ORD1 neither the 50 of
// ORD2 nor last year's 80 counts, so it starts at 1. The workplace series continues from 60 and
// the common one, with null type and code, from 70.
TEST_F(UctyCisla, RadyOrdinaciPracovistARokuSeNeovlivnuji) {
  const qint32 rok = QDate::currentDate().year();
  sql(QStringLiteral("insert into Ucty (id, typUcet, rok) values (gen_random_uuid(), 'U', ?)"), {rok});
  sql(QStringLiteral("insert into UctyDoklady (id, ucetId, typRad, kodRad, rok, cisDok) values (gen_random_uuid(), "
                     "gen_random_uuid(), 'O', 'ORD2', ?, 50), (gen_random_uuid(), gen_random_uuid(), 'P', 'PRAK', ?, 60), "
                     "(gen_random_uuid(), gen_random_uuid(), null, null, ?, 70), (gen_random_uuid(), gen_random_uuid(), 'O', "
                     "'ORD1', ?, 80)"),
      {rok, rok, rok, rok - 1});
  struct {
    bool ord, prac;
    qint64 ocekavano;
  } pripady[] = {{true, false, 1}, {false, true, 61}, {false, false, 71}};
  for (const auto &p : pripady) {
    // Both flags are written in each case, because the values set by the previous one would
    // otherwise still hold.
    dm->Rec_Param_Ucty.SamostatnaCiselnaRadaUctuProOrdinaci = p.ord;
    dm->Rec_Param_Ucty.SamostatnaCiselnaRadaUctuProPracoviste = p.prac;
    qint64 c = 0;
    EXPECT_TRUE(ZjistiDalsiCisloDokladu(db(), AktualniRadaUctu(), rok, c));
    EXPECT_EQ(c, p.ocekavano) << p.ord << p.prac;
  }
}

// Issuing writes the number, the provider's details, the issuer, the registration data and the
// rounded prices together. The account was stored unrounded, so the totals read back show that
// rounding happens at issue.
TEST_F(UctyCisla, VydaniZapiseDokladCenyAPoskytovatele) {
  dm->Rec_Param_Ucty.SamostatnaCiselnaRadaUctuProOrdinaci = true;
  parametry->Rec_Parametry.eet.eetTrzbyAutomatickyRegistrovat = true;
  parametry->Rec_Parametry.eet.eetProvozovna = QStringLiteral("11");
  // A VAT number of a birth-number-based payer: "CZ" and ten digits.
  parametry->Rec_Parametry.dic = QStringLiteral("CZ8551011234");
  const TRec_Ucty u = ulozenyUcet({polozka("K1"), polozka("K2")});
  TRec_UctyDoklady d;
  ASSERT_TRUE(PridelCisloDokladuUctu(db(), u, UcetDoklad_Hotovostni, vydani(), d));
  const QString g = u.id.toString(QUuid::WithoutBraces);
  // The receipt identifier OORD11 is composed of the series type O, the code ORD1 and the number
  // 1. The -1 and the dash come from coalesce: the cashless mark of a cash receipt and the fiscal
  // code are both still null here.
  EXPECT_EQ(radky("select typRad, kodRad, cisDok, poskytIc, poskytDic, poskytNaz1, poskytObec, UserName, vystavil, "
                  "coalesce(bezhotovostniDoklad, -1), eetProvozovna, eetPokladna, eetCisloUctenky, coalesce(eetFik, '-') "
                  "from UctyDoklady where ucetId = '" + g + "'"),
            QStringList{QStringLiteral("O|ORD1|1|12345678|CZ8551011234|Ordinace Zdravá|Brno|%1|J. Účetní|-1|11|PC-SESTRA|OORD11|-")
                            .arg(uzivatel())});
  // The item keeps its price of 100.40 while the receipt's row carries the rounded total of
  // 100.60. The total of 150.70 goes up to 151.00, with 0.20 added to the first item and 0.10 to
  // the second.
  EXPECT_EQ(radky("select p.cenaPol, d.cenaDphPol, d.cenaCelkemPol from UctyPolozky p join UctyDokladyPolozky d on "
                  "d.polozkaId = p.id where p.ucetId = '" + g + "' order by p.cenaPol desc"),
            (QStringList{"100.4|0|100.6", "50.3|0|50.4"}));
  // A second number is refused and nothing changes.
  EXPECT_THROW(PridelCisloDokladuUctu(db(), u, UcetDoklad_Hotovostni, vydani(), d), std::logic_error);
  // Still two rows, one per item of the only account issued so far, so the refused call did not
  // write its prices again.
  EXPECT_EQ(pocet("select count(*) from UctyDokladyPolozky"), 2);
  // A computer name longer than the register's 20 characters is cut to them.
  const TRec_Ucty dlouhy = ulozenyUcet({polozka("K2")});
  TUlozeniUctu v = vydani();
  v.pokladna = QStringLiteral("ambulance-sestra-velmi-dlouhy-nazev");
  ASSERT_TRUE(PridelCisloDokladuUctu(db(), dlouhy, UcetDoklad_Hotovostni, v, d));
  EXPECT_EQ(d.eetPokladna, QStringLiteral("ambulance-sestra-vel"));
  // A cashless document gets no registration data unless the practice registers cashless payments.
  const TRec_Ucty b = ulozenyUcet({polozka("K3")});
  // Automatic registration is still turned on from above; the kind of document is what keeps the
  // identifier null.
  ASSERT_TRUE(PridelCisloDokladuUctu(db(), b, UcetDoklad_Bezhotovostni, vydani(), d));
  EXPECT_EQ(radky("select bezhotovostniDoklad, coalesce(eetCisloUctenky, '-') from UctyDoklady where ucetId = '" +
                  b.id.toString(QUuid::WithoutBraces) + "'"),
            QStringList{"1|-"});
}

// The two failures are reported differently: issuing a plan is a misuse and throws, while an
// account that is not in the database gives false, which a caller can meet in normal work.
TEST_F(UctyCisla, PlanAChybejiciUcetNelzeVydat) {
  const TRec_Ucty p = ulozenyUcet({polozka("K1")}, "P");
  TRec_UctyDoklady d;
  EXPECT_THROW(PridelCisloDokladuUctu(db(), p, UcetDoklad_Hotovostni, vydani(), d), std::logic_error);
  TRec_Ucty neni = zahlavi();
  // A new id that was never stored stands for an account missing from the database.
  neni.id = QUuid::createUuid();
  EXPECT_FALSE(PridelCisloDokladuUctu(db(), neni, UcetDoklad_Hotovostni, vydani(), d));
  EXPECT_EQ(pocet("select count(*) from UctyDoklady where cisDok is not null"), 0);
}

// Eight threads, each with its own connection, issue one account each in the same series. Reading
// the highest number and storing the next must not interleave between them, or two would get the
// same number or one would fail.
TEST_F(UctyCisla, OsmStanicVydavaNarazVJedneRade) {
  constexpr int kStanic = 8;
  QList<TRec_Ucty> ucty;
  for (int i = 0; i < kStanic; ++i)
    ucty << ulozenyUcet({polozka("K1")});
  // The mutex guards the two result lists, which the threads share.
  QMutex m;
  QList<qint64> cisla;
  QStringList chyby;
  std::vector<std::thread> vlakna;
  // Everything taken from the fixture is read here, before the threads start, so they do not touch
  // the session's connection or dm through these helpers.
  const QString host = database().host(), nazev = database().name();
  const TUlozeniUctu u = vydani();
  for (int i = 0; i < kStanic; ++i)
    vlakna.emplace_back([&, i] {
      // Qt allows a connection to be used just in the thread that opened it, so each needs a name
      // of its own.
      const QString jmeno = QStringLiteral("stanice%1").arg(i);
      {
        // An exception leaving a thread's function would end the whole process, so it is caught
        // here and its text kept for the main thread.
        try {
          QSqlDatabase s = hx::data::OtevriSpojeni(jmeno, host, -1, nazev, {}, {});
          TRec_UctyDoklady d;
          if (!PridelCisloDokladuUctu(s, ucty.at(i), UcetDoklad_Hotovostni, u, d))
            throw std::runtime_error("account not found");
          // The lock is taken after the number has been issued. Holding it earlier would line the
          // stations up and the test would no longer try them at once.
          QMutexLocker z(&m);
          cisla << d.cisDok;
        } catch (const std::exception &e) {
          QMutexLocker z(&m);
          chyby << QString::fromUtf8(e.what());
        }
      }
      // The block above has already destroyed the connection object and the exception, if there
      // was one, has been handled. Qt requires that no QSqlDatabase copy is in use when a
      // connection is removed.
      QSqlDatabase::removeDatabase(jmeno);
    });
  // The lists may be read without the lock once all threads have been joined.
  for (std::thread &v : vlakna)
    v.join();
  EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
  // The stations finish in no fixed order. After sorting, the exact list from 1 to 8 rules out
  // both duplicates and gaps.
  std::sort(cisla.begin(), cisla.end());
  EXPECT_EQ(cisla, (QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(UctyCisla, JedenUcetDvakratNeniMozneUlozitSeStejnymCislem) {
  // The index guards the series even against a writer that does not take its lock.
  const qint32 rok = QDate::currentDate().year();
  // Both rows have random account ids, so what collides is the year and the number. The series
  // type and code are left out and stay null in both, which means the index has to treat two nulls
  // as equal.
  sql(QStringLiteral("insert into UctyDoklady (id, ucetId, rok, cisDok) values (gen_random_uuid(), gen_random_uuid(), ?, 5)"),
      {rok});
  QSqlQuery q(db());
  q.prepare(QStringLiteral("insert into UctyDoklady (id, ucetId, rok, cisDok) values (gen_random_uuid(), gen_random_uuid(), ?, 5)"));
  q.addBindValue(rok);
  // The query is run directly because the failure is the expected result.
  EXPECT_FALSE(q.exec());
}

// A receipt can be issued in another user's name, given the right to do so. It then carries that
// user as issuer and separately the signed-in user who wrote it.
TEST_F(UctyCisla, VystaveniJmenemJinehoUzivateleJenSPravem) {
  sql(QStringLiteral("insert into Users (UserName, prijmeni, jmeno, podpis, zablokovany) values ('hx_sestra', 'Malá', "
                     "'Eva', 'E. Malá', 0), ('hx_blok', 'Zamčený', 'Jan', 'J. Z.', 1) on conflict do nothing"));
  const auto uzivatele = NactiUzivateleVystaveni(db());
  QStringList jmena;
  for (const auto &[kod, jmeno] : uzivatele)
    jmena << kod;
  EXPECT_TRUE(jmena.contains(QStringLiteral("hx_sestra")));
  EXPECT_FALSE(jmena.contains(QStringLiteral("hx_blok"))) << "blocked users are not offered";
  TVystavitel v;
  // An empty choice means the signed-in user. Nobody else is involved, so zapsal stays empty.
  EXPECT_TRUE(VystavitelDleVolby(QString(), v));
  EXPECT_EQ(v.userName, uzivatel());
  EXPECT_TRUE(v.zapsal.isEmpty());
  // Without the right the choice is refused.
  dm->Rec_Akt_Uzivatel.kontrolaOpravneni = true;
  // The rights object is built anew after the flag changes, and the global pointer is moved to it
  // at once, because the assignment destroys the object it pointed to before.
  dmopr = std::make_unique<THX_F_DMOPR>();
  HX_F_DMOPR = dmopr.get();
  EXPECT_FALSE(VystavitelDleVolby(QStringLiteral("hx_sestra"), v));
  dm->Rec_Akt_Uzivatel.kontrolaOpravneni = false;
  dmopr = std::make_unique<THX_F_DMOPR>();
  HX_F_DMOPR = dmopr.get();
  ASSERT_TRUE(VystavitelDleVolby(QStringLiteral("hx_sestra"), v));
  EXPECT_EQ(v.podpis, QStringLiteral("E. Malá"));
  EXPECT_EQ(v.zapsal, uzivatel());
  const TRec_Ucty u = ulozenyUcet({polozka("K1")});
  TUlozeniUctu ul = vydani();
  // The issuer chosen above replaces the signed-in one that vydani filled in; series and cash desk
  // stay as they were.
  ul.vystavitel = v;
  TRec_UctyDoklady d;
  ASSERT_TRUE(PridelCisloDokladuUctu(db(), u, UcetDoklad_Hotovostni, ul, d));
  EXPECT_EQ(radky("select UserName, vystavil, UserNameZapsal from UctyDoklady"),
            QStringList{QStringLiteral("hx_sestra|E. Malá|%1").arg(uzivatel())});
}

} // namespace
} // namespace hx::ucty::testing
