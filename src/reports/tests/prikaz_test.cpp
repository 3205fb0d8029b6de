// The commissions' bank file byte for byte against hand-composed files: "UHL1" for the bank 0100, "HD:11"
// otherwise, with and without payments; the due date before a weekend 15th; the commission's rounding.
#include "reports/prikaz_banky.h"

#include <gtest/gtest.h>

using namespace hx::sestavy;

namespace {

Currency kc(int k) { return Currency(k); }

// Six payments, of which the file takes two: S1 with 1234 and 12345678 with 12. The other four
// each miss one condition: an amount above zero, payment by transfer, a known amount, an account.
// The two add up to 1246 crowns, written in hundredths as the 124600 of the total line.
QList<TPlatbaProvize> mesic() {
  return {
      {QStringLiteral("S1"), QStringLiteral("Středisko"), QStringLiteral("35-1234567/0300"), kc(1234), true},
      {QStringLiteral("S2"), QStringLiteral("Nula"), QStringLiteral("1/0300"), kc(0), true},             // a 0 % step
      {QStringLiteral("S3"), QStringLiteral("Hotově"), QStringLiteral("2/0300"), kc(50), false},         // not by transfer
      {QStringLiteral("S4"), QStringLiteral("Bez stupně"), QStringLiteral("3/0300"), std::nullopt, true}, // no step
      {QStringLiteral("S5"), QStringLiteral("Bez účtu"), QString(), kc(70), true},
      {QStringLiteral("12345678"), QStringLiteral("MUDr. Lékař"), QStringLiteral("987654321/0800"), kc(12), true},
  };
}

// In the UHL1 header the name loses its diacritics and is cut to 20 characters, "Ambulance Cista
// s.r."; the last two texts show up only in the HD:11 records, as DI and at the end of UD.
TPrikazce prikazce(const char *banka) {
  return {QStringLiteral("Ambulance Čistá s.r.o. Praha"), QStringLiteral("19-123457"), QString::fromLatin1(banka),
          QStringLiteral("Ambulance"), QStringLiteral("Běžný účet")};
}

} // namespace

TEST(PrikazBanky, Uhl1ForTheBank0100) {
  // 10 March 2026 gives the header date 100326, but the due date is Friday 130326, as the 15th is
  // a Sunday. Account parts are filled with zeros to six and ten digits, so a missing prefix
  // becomes 000000.
  EXPECT_EQ(SouborPrikazu(prikazce("0100"), mesic(), QDate(2026, 3, 10)),
            QByteArray("UHL1100326Ambulance Cista s.r.0000000000001999\r\n"
                       "1 1501 009000 0100\r\n"
                       "2  124600 130326\r\n"
                       "000019-0000123457 000035-0001234567 123400 0 03000308 0 \r\n"
                       "000019-0000123457 000000-0987654321 001200 0 08000308 0 \r\n"
                       "3 +\r\n"
                       "5 +\r\n"));
  // Without payments the UHL1 frame is still written, with a total of 000000, whereas HD:11 yields
  // no bytes at all.
  EXPECT_EQ(SouborPrikazu(prikazce("0100"), {}, QDate(2026, 8, 3)),
            QByteArray("UHL1030826Ambulance Cista s.r.0000000000001999\r\n"
                       "1 1501 009000 0100\r\n"
                       "2  000000 140826\r\n"
                       "3 +\r\n"
                       "5 +\r\n"));
}

TEST(PrikazBanky, Hd11RecordsForOtherBanks) {
  // Every payment is a record of its own with a running number and the payee's bank: 1 0300, then
  // 2 0800. Here the date is written year first, the amount 1200 gets no leading zeros and a
  // missing prefix stays empty.
  EXPECT_EQ(SouborPrikazu(prikazce("0800"), mesic(), QDate(2026, 8, 10)),
            QByteArray("HD:11 260810 0800 1 0300\r\nKC:123400 000000 CZK\r\nUD:19 0000123457 Bezny ucet\r\nAD:\r\n"
                       "DI:Ambulance\r\nUK:35 0001234567 Stredisko\r\nAK:\r\nKI:Stredisko\r\nEC:0308\r\nZD:S1\r\nZK:S1\r\n"
                       "AV:PROVIZE-Stredisko\r\n"
                       "HD:11 260810 0800 2 0800\r\nKC:1200 000000 CZK\r\nUD:19 0000123457 Bezny ucet\r\nAD:\r\n"
                       "DI:Ambulance\r\nUK: 0987654321 MUDr. Lekar\r\nAK:\r\nKI:MUDr. Lekar\r\nEC:0308\r\nZD:12345678\r\n"
                       "ZK:12345678\r\nAV:PROVIZE-MUDr. Lekar\r\n"));
  EXPECT_TRUE(SouborPrikazu(prikazce("0800"), {}, QDate(2026, 8, 10)).isEmpty());
}

TEST(PrikazBanky, DueDateDefaultNameAndCommissionRounding) {
  struct {
    QDate dnes, splatnost;
  } const dny[] = {{QDate(2026, 3, 1), QDate(2026, 3, 13)},    // Sunday 15th
                   {QDate(2026, 8, 31), QDate(2026, 8, 14)},   // Saturday 15th
                   {QDate(2026, 4, 20), QDate(2026, 4, 15)}};  // a Wednesday stays
  // The due date stays in the month of the given day even when it has already passed: 31 August
  // yields 14 August.
  for (const auto &d : dny)
    EXPECT_EQ(DatumSplatnostiPrikazu(d.dnes), d.splatnost) << d.dnes.toString().toStdString();
  EXPECT_EQ(VychoziSouborPrikazu(QStringLiteral("0100"), 2025, 3), QStringLiteral("prikaz_03_2025.kpc"));
  EXPECT_EQ(VychoziSouborPrikazu(QStringLiteral("0800"), 2025, 11), QStringLiteral("prikaz_11_2025.cdf"));
  struct {
    const char *castka;
    double procenta;
    int provize;
  } const provize[] = {{"125", 10, 12}, {"135", 10, 14}, {"1000", 0, 0}, {"99.99", 100, 100}, {"1234.5678", 5, 62}};
  // 12.5 goes down to 12 and 13.5 up to 14, so a half goes to the even crown; 1234.5678 at 5 % is
  // 61.728 and becomes 62.
  for (const auto &p : provize)
    EXPECT_EQ(VypoctiProvizi(*Currency::parse(QString::fromLatin1(p.castka), QLatin1Char('.')), p.procenta), Currency(p.provize))
        << p.castka;
}
