// The cost calculator's rules: minutes of a year, the price of a minute, the checks with their limits, the overlap
// of periods, the items, and storing and deleting with the items in one transaction.
#include "economics/kalkulace.h"

#include "economics/tests/ucty_fixture.h"

namespace hx::kalkulace {
namespace {

using hx::registr::testing::den;

// The parsed value is dereferenced without a check, so each literal passed here has to be a
// readable amount with a dot before its decimals.
Currency kc(const char *s) { return *Currency::parse(QString::fromLatin1(s), QLatin1Char('.')); }

// The defaults give (220 + 20) * 8 * 60 = 115 200 minutes a year. The price per minute stays at
// its initial zero, so the checks have to work it out unless a test types one in.
TRec_Kalkulace kalkulace(TDateTime od, TDateTime do_, qint32 dny = 220, qint16 dovolena = 20, double doba = 8) {
  TRec_Kalkulace k{};
  k.kodOrd = QStringLiteral("ORD1");
  k.platnost_od = od;
  k.platnost_do = do_;
  k.prac_dny = dny;
  k.dovolena = dovolena;
  k.prac_doba = doba;
  return k;
}

TEST(KalkulaceCena, CenaMinutyPoCtyrechAPakDvouDesetinach) {
  // The row with one day and one hour makes a year of 60 minutes, which puts 7.50 exactly on the
  // tie at 0.125 and 7.80 just above it. The row without days has zero minutes and has to give a
  // zero price instead of a division by zero.
  struct {
    const char *celkem;
    qint32 dny, dovolena;
    double doba;
    const char *cena;
  } pripady[] = {
      {"150000", 220, 20, 8, "1.30"}, // 115 200 minutes: the holidays are added; q = 1.3021
      {"7.50", 1, 0, 1, "0.12"},      // q = 0.1250: the tie goes to the even haléř
      {"7.80", 1, 0, 1, "0.13"},      // q = 0.1300
      {"0.20", 100, 0, 8, "0.00"},    // under one haléř
      {"100", 0, 0, 8, "0.00"},       // no minutes
  };
  for (const auto &p : pripady)
    EXPECT_EQ(VypocitejCenuMinuty(kc(p.celkem), p.dny, p.dovolena, p.doba), kc(p.cena)) << p.celkem;
  // Compared exactly: 240 * 8 * 60 is a whole number that a double holds without rounding.
  EXPECT_EQ(MinutRok(220, 20, 8), 115200.0);
}

TEST(KalkulaceKontroly, PoradiAMezeKontrol) {
  const TDateTime od = den(1, 1, 2025), do_ = den(31, 12, 2025);
  // Each row changes one thing in a valid record and names the message and the input field
  // expected back; two empty texts mean that the checks passed. The limits 500, 100 and 24 are
  // themselves allowed, while 501, 101 and 25 are refused. An end equal to the start is refused
  // too. The haléř row spreads 0.20 over 100 * 8 * 60 = 48 000 minutes, which rounds to zero.
  struct {
    std::function<void(TRec_Kalkulace &)> zmena;
    const char *celkem;
    const char *zprava, *pole;
  } pripady[] = {
      {[](auto &) {}, "150000", "", ""},
      {[](auto &k) { k.platnost_od = den(31, 12, 1999); }, "150000", "Chybný datum začátku platnosti!", "ED_Od"},
      {[](auto &k) { k.platnost_od = TDateTime(); }, "150000", "Chybný datum začátku platnosti!", "ED_Od"},
      {[&](auto &k) { k.platnost_do = od; }, "150000", "Datum konce platnosti musí být vyšší, než začátku!", "ED_Do"},
      {[](auto &k) { k.prac_dny = 500, k.dovolena = 100, k.prac_doba = 24; }, "150000", "", ""},
      {[](auto &k) { k.prac_dny = 501; }, "150000", "Chybný počet dní", "EV_Dny"},
      {[](auto &k) { k.prac_dny = 0; }, "150000", "Chybný počet dní", "EV_Dny"},
      {[](auto &k) { k.dovolena = 101; }, "150000", "Chyba dnů dovolené", "EV_Dovolena"},
      {[](auto &k) { k.prac_doba = 25; }, "150000", "Chybná délka pracovní doby", "EV_Doba"},
      {[](auto &k) { k.prac_doba = 0; }, "150000", "Chybná délka pracovní doby", "EV_Doba"},
      {[](auto &k) { k.prac_dny = -5; }, "150000", "", ""}, // lower bounds are not checked
      {[](auto &k) { k.prac_dny = 100, k.dovolena = 0; }, "0.20", "Výsledek výpočtu ceny za minutu je nižší, než jeden haléř",
       "EV_MinCena"},
      {[](auto &) {}, "0", "Chybí cena za minutu a/nebo seznam kalkulačních položek", "EV_MinCena"},
      {[](auto &k) { k.cenaMin = Currency::fromUnits(2, 5000); }, "0", "", ""}, // a typed price without items
  };
  for (const auto &p : pripady) {
    // A fresh record for each row, because the check may write the price into it and that would
    // carry over to the next row.
    TRec_Kalkulace k = kalkulace(od, do_);
    p.zmena(k);
    const TChybaKalkulace c = KontrolaKalkulace(k, kc(p.celkem), {}, false);
    EXPECT_EQ(c.zprava, QString::fromUtf8(p.zprava)) << p.celkem;
    EXPECT_EQ(c.pole, QString::fromLatin1(p.pole)) << p.zprava;
  }
  TRec_Kalkulace k = kalkulace(od, do_);
  // The check also has an effect: with a total of 150000 and no typed price it stores the computed
  // 1.30 in the record.
  KontrolaKalkulace(k, kc("150000"), {}, false);
  EXPECT_EQ(k.cenaMin, kc("1.30"));
  k = kalkulace(od, do_);
  k.cenaMin = Currency::fromUnits(2, 5000);
  // With a zero total there is nothing to compute from, so the typed price of 2.50 has to survive
  // the check.
  KontrolaKalkulace(k, {}, {}, false);
  EXPECT_EQ(k.cenaMin, kc("2.50"));
}

TEST(KalkulaceKontroly, PrekryvObdobiVcetneKrajnichDnu) {
  const QList<TRec_Kalkulace> ulozene{kalkulace(den(1, 1, 2024), den(31, 12, 2024))};
  // A period beginning on the day another ends meets it.
  const TChybaKalkulace c = KontrolaPrekryvuObdobi(ulozene, kalkulace(den(31, 12, 2024), den(30, 6, 2025)), false);
  // The message quotes the stored period, not the new one, with days and months unpadded and a
  // line break before the dates.
  EXPECT_EQ(c.zprava, QStringLiteral("Datum se překrývá s kalkulací pro období \n1.1.2024-31.12.2024"));
  EXPECT_EQ(c.pole, QStringLiteral("ED_Do"));
  // The day after the stored end is free: both border days belong to a period, so neighbours have
  // to be one day apart.
  EXPECT_TRUE(KontrolaPrekryvuObdobi(ulozene, kalkulace(den(1, 1, 2025), den(31, 12, 2025)), false).ok());
  // A correction does not meet itself.
  EXPECT_TRUE(KontrolaPrekryvuObdobi(ulozene, kalkulace(den(1, 1, 2024), den(30, 11, 2024)), true).ok());
}

TEST(KalkulaceKontroly, Polozky) {
  // Number 1 is taken by the stored item. The same number is refused for a new item and accepted
  // for an edited one. A name made of blanks counts as missing, and so does a zero value.
  QList<TRec_KPolozky> seznam{{QUuid(), QUuid(), 1, QStringLiteral("Nájem"), kc("120000")}};
  struct {
    qint16 cislo;
    const char *text, *hodnota;
    bool nova;
    const char *zprava;
  } pripady[] = {
      {2, "Energie", "30000", true, ""},
      {0, "Energie", "30000", true, "Chybí číslo kalk. položky"},
      {2, "  ", "30000", true, "Chybí název kalk. položky"},
      {2, "Energie", "0", true, "Chybí hodnota"},
      {1, "Energie", "30000", true, "Opakuje se číslo kalk. položky"},
      {1, "Nájem", "130000", false, ""}, // an edited item keeps its number
  };
  for (const auto &p : pripady) {
    const TRec_KPolozky pol{QUuid(), QUuid(), p.cislo, QString::fromUtf8(p.text), kc(p.hodnota)};
    EXPECT_EQ(KontrolaPolozky(seznam, pol, p.nova).zprava, QString::fromUtf8(p.zprava)) << p.cislo << p.text;
  }
}

class KalkulaceDb : public hx::ucty::testing::UctySuite {
protected:
  void SetUp() override {
    UctySuite::SetUp();
    // A fatal failure in the base SetUp returns from that method alone, so without this test the
    // deletes would still run on a fixture that is not ready.
    if (HasFatalFailure())
      return;
    // Items go before their calculations, the order that a foreign key between the two tables
    // would need.
    sql(QStringLiteral("delete from KalkulacePolozky"));
    sql(QStringLiteral("delete from Kalkulace"));
  }
};

TEST_F(KalkulaceDb, UlozeniOpravaAZruseniSPolozkami) {
  TRec_Kalkulace k = kalkulace(den(1, 1, 2025), den(31, 12, 2025));
  k.cenaMin = kc("1.30");
  QList<TRec_KPolozky> pol{{QUuid(), QUuid(), 1, QStringLiteral("Nájem"), kc("120000")},
                           {QUuid(), QUuid(), 2, QStringLiteral("Energie"), kc("30000")}};
  {
    // The caller opens the transaction and commits it; the save just works inside it. The braces
    // end the transaction object's life before the results are read back.
    hx::data::Transakce t(db());
    ASSERT_TRUE(UlozKalkulaci(db(), k, pol, true));
    t.commit();
  }
  ASSERT_EQ(NactiKalkulace(db(), QStringLiteral("ORD1")).size(), 1);
  EXPECT_EQ(SectiPolozky(NactiPolozky(db(), k.id, false)), kc("150000"));
  // Read with true, the list starts with item number 2, so this order does not follow the item
  // numbers.
  EXPECT_EQ(NactiPolozky(db(), k.id, true).first().polozka, QStringLiteral("Energie"));
  // The correction saves a shorter list. The item missing from it has to disappear from the table,
  // which the count of one below proves.
  pol.removeLast();
  k.prac_dny = 200;
  {
    hx::data::Transakce t(db());
    ASSERT_TRUE(UlozKalkulaci(db(), k, pol, false));
    t.commit();
  }
  EXPECT_EQ(NactiKalkulace(db(), QStringLiteral("ORD1")).first().prac_dny, 200);
  EXPECT_EQ(NactiPolozky(db(), k.id, false).size(), 1);
  // A stored calculation another workstation deleted meanwhile writes nothing.
  TRec_Kalkulace pryc = k;
  pryc.id = QUuid::createUuid();
  {
    hx::data::Transakce t(db());
    // The refusal is reported by the return value, and this block does not commit. The item count
    // afterwards shows that the record with the unknown id left no items behind.
    EXPECT_FALSE(UlozKalkulaci(db(), pryc, pol, false));
  }
  EXPECT_EQ(pocet("select count(*) from KalkulacePolozky"), 1);
  {
    hx::data::Transakce t(db());
    ZrusKalkulaci(db(), k.id);
    t.commit();
  }
  // Neither count can be negative, so a zero sum means that both tables are empty: deleting by the
  // calculation's id took its item along.
  EXPECT_EQ(pocet("select count(*) from Kalkulace") + pocet("select count(*) from KalkulacePolozky"), 0);
}

} // namespace
} // namespace hx::kalkulace
