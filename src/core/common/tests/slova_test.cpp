// Tests of numbers in words, weekday names, names, addresses and their splitters.
#include "core/common/HX_U_FCE_Slova.h"

#include "tisk.h"

#include <gtest/gtest.h>

namespace {

TEST(Slova, RimskaALatinska) {
  EXPECT_EQ(PrevedCisloNaRimske(4), QStringLiteral("IV"));
  EXPECT_EQ(PrevedCisloNaRimske(1994), QStringLiteral("MCMXCIV"));
  EXPECT_EQ(PrevedCisloNaRimske(3999), QStringLiteral("MMMCMXCIX"));
  EXPECT_EQ(PrevedCisloNaRimske(0), QString());
  EXPECT_EQ(PrevedCisloNaRimske(-5), QString());
  EXPECT_EQ(PrevedCisloNaRimske(25, true), QStringLiteral("vigintiquinque"));
  EXPECT_EQ(PrevedCisloNaRimske(12, true), QStringLiteral("duodecim"));
  EXPECT_EQ(PrevedCisloNaRimske(40, true), QStringLiteral("quadraginta"));
  EXPECT_EQ(PrevedCisloNaRimske(400, true), QStringLiteral("quadringenti"));
  EXPECT_EQ(PrevedCisloNaRimske(700, true), QStringLiteral("septingenti"));
  EXPECT_EQ(PrevedCisloNaRimske(800, true), QStringLiteral("octingenti"));
  EXPECT_EQ(PrevedCisloNaRimske(1, true), QStringLiteral("unam"));
  EXPECT_EQ(PrevedCisloNaRimske(0, true), QString());
}

TEST(Slova, TvarPoctu) {
  struct Pripad {
    qint64 pocet;
    const char *text;
  };
  const Pripad pripady[] = {{0, "0 řádků"},  {1, "1 řádek"},   {2, "2 řádky"},   {4, "4 řádky"},
                            {5, "5 řádků"},  {11, "11 řádků"}, {21, "21 řádků"}, {22, "22 řádků"},
                            {-1, "-1 řádek"}, {-3, "-3 řádky"}, {104, "104 řádků"}};
  for (const Pripad &p : pripady)
    EXPECT_EQ(PocetSlovem(p.pocet, QStringLiteral("řádek"), QStringLiteral("řádky"), QStringLiteral("řádků")),
              QString::fromUtf8(p.text))
        << p.pocet;
}

TEST(Slova, LatinskyPocetKrat) {
  EXPECT_EQ(PrevedCisloNaLatinskyPocetKrat(1), QStringLiteral("semel"));
  EXPECT_EQ(PrevedCisloNaLatinskyPocetKrat(3), QStringLiteral("ter"));
  EXPECT_EQ(PrevedCisloNaLatinskyPocetKrat(10), QStringLiteral("decies"));
  EXPECT_EQ(PrevedCisloNaLatinskyPocetKrat(12), QStringLiteral("duodecies"));
  EXPECT_EQ(PrevedCisloNaLatinskyPocetKrat(21), QStringLiteral("viciessemel"));
  EXPECT_EQ(PrevedCisloNaLatinskyPocetKrat(0), QString());
}

TEST(Slova, Cesky) {
  struct Pripad {
    qint32 n;
    bool muzsky;
    const char *slova;
  } const pripady[] = {
      {1, false, "jedna"},
      {1, true, "jeden"},
      {2, false, "dvě"},
      {2, true, "dvě"},
      {1000, true, "jedentisíc"},
      {1000000, true, "jedenmilion"},
      {5000000, true, "pětmilionů"},
      {1234567, true, "jedenmiliondvěstětřicetčtyřitisícpětsetšedesátsedm"},
      {2001, false, "dvatisícejedna"},
      {110, true, "stodeset"},
      {100, false, "sto"},
      {25000, true, "dvacetpěttisíc"},
      {21000, true, "dvacetjedentisíc"},
      {11000000, true, "jedenáctmilionů"},
      {999999, false, "devětsetdevadesátdevěttisícdevětsetdevadesátdevět"},
      {19, true, "devatenáct"},
      // Hundreds are glued like every other word.
      {200, false, "dvěstě"},
      {300, false, "třista"},
      {500, false, "pětset"},
      {0, true, ""},
      {-3, true, ""},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.slova);
    EXPECT_EQ(PrevedCisloNaSlova(p.n, p.muzsky), QString::fromUtf8(p.slova));
  }
}

TEST(Slova, NazevDne) {
  EXPECT_EQ(ZjistiNazevDne(TDateTime::fromDate(2024, 3, 4)), QStringLiteral("pondělí"));
  EXPECT_EQ(ZjistiNazevDne(TDateTime::fromDate(2024, 3, 7)), QStringLiteral("čtvrtek"));
  EXPECT_EQ(ZjistiNazevDne(TDateTime::fromDate(2024, 3, 10)), QStringLiteral("neděle"));
}

TEST(Jmena, JmenoAAdresa) {
  const TPoradiUdaju jmenoPrvni{0, 0};
  const TPoradiUdaju prijmeniPrvni{1, 1};
  EXPECT_EQ(SestavJmeno(QString(), QStringLiteral("Novák"), QStringLiteral("Jan"), QString(), jmenoPrvni),
            QStringLiteral("Jan Novák"));
  EXPECT_EQ(SestavJmeno(QStringLiteral("MUDr."), QStringLiteral("Nováková"), QStringLiteral("Eva"),
                        QStringLiteral("Ph.D."), prijmeniPrvni),
            QStringLiteral("MUDr. Nováková Eva Ph.D."));
  EXPECT_EQ(SestavAdresu(QStringLiteral("Dlouhá 5"), QStringLiteral("Praha"), QStringLiteral("11000"), jmenoPrvni),
            QStringLiteral("Dlouhá 5, Praha, 11000"));
  EXPECT_EQ(SestavAdresu(QStringLiteral("Dlouhá 5"), QStringLiteral("Praha"), QStringLiteral("11000"), prijmeniPrvni),
            QStringLiteral("Dlouhá 5, 11000, Praha"));
  EXPECT_EQ(SestavAdresu(QString(), QStringLiteral("Lhota"), QString(), jmenoPrvni), QStringLiteral("Lhota"));
}

TEST(Jmena, RozdelAdresu) {
  struct Pripad {
    const char *ulice, *obec;
    const char *nazevUlice;
    qint32 popisne;
    const char *orientacni, *nazevObce;
  } const pripady[] = {
      {"Nádražní 1234/5a", "Praha", "Nádražní", 1234, "5a", "Praha"},
      {"", "Horní Lhota 25", "", 25, "", "Horní Lhota"},
      {"Dlouhá a/b", "Brno", "Dlouhá a/b", 0, "", "Brno"},
      {"Dlouhá 12", "Brno", "Dlouhá", 12, "", "Brno"},
      {"Dlouhá 5b/12", "Brno", "Dlouhá", 12, "5b", "Brno"},
      {"Na Příkopě", "Praha", "Na Příkopě", 0, "", "Praha"},
      {"Hlavní", "Lhota 7/2", "Hlavní", 7, "2", "Lhota"},
      // Only the house number goes: a street named after a date keeps its number.
      {"28. října 28", "Ostrava", "28. října", 28, "", "Ostrava"},
      {"Dlouhá", "25", "Dlouhá", 0, "", "25"},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.ulice);
    const TRec_PodrobnaAdresa a =
        RozdelAdresu(QString::fromUtf8(p.ulice), QString::fromUtf8(p.obec), QStringLiteral("11000"));
    EXPECT_EQ(a.NazevUlice, QString::fromUtf8(p.nazevUlice));
    EXPECT_EQ(a.CisloPopisne, p.popisne);
    EXPECT_EQ(a.CisloOrientacni, QString::fromUtf8(p.orientacni));
    EXPECT_EQ(a.NazevObce, QString::fromUtf8(p.nazevObce));
    EXPECT_EQ(a.PSC, QStringLiteral("11000"));
    EXPECT_TRUE(a.CisloDomu.isEmpty() && a.NazevStatu.isEmpty());
  }
}

TEST(Jmena, RozdelCisloUctu) {
  struct Pripad {
    const char *ucet, *predcisli, *cislo, *banka;
  } const pripady[] = {
      {"123-4567890123/0100", "123", "4567890123", "0100"},
      {"123-45/0100", "", "12345", "0100"},
      {"1234567-890123/0100", "", "1234567890123", "0100"},
      {"19-2000145399/0800", "19", "2000145399", "0800"},
      {"2000145399", "", "2000145399", ""},
      {"1-2-3456/0300", "1", "23456", "0300"},
      {"", "", "", ""},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.ucet);
    QString a = QStringLiteral("x"), b = QStringLiteral("x"), c = QStringLiteral("x");
    RozdelCisloUctu(QString::fromUtf8(p.ucet), a, b, c);
    EXPECT_EQ(a, QString::fromUtf8(p.predcisli));
    EXPECT_EQ(b, QString::fromUtf8(p.cislo));
    EXPECT_EQ(c, QString::fromUtf8(p.banka));
  }
}

} // namespace
