// Tests of number, date, GUID and version helpers.
#include "core/common/HX_U_FCE_Cisla.h"

#include "tisk.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

Currency c(qint64 raw) { return Currency::fromRaw(raw); }

TEST(Cisla, PrevedTextNaCastku) {
  struct Pripad {
    const char *text;
    char oddelovac;
    qint64 raw;
  } const pripady[] = {
      {"12.50", '.', 125000},  {"", '.', 0},        {"12,5a", '.', 0},        {"1.234.50", '.', 0},
      {"-3,25", '.', -32500},  {" 7.5 ", '.', 75000}, {"12,5", '.', 125000},   {"1 234.5", '.', 0},
      {"0.00005", '.', 0},     {"0.00015", '.', 2},  {"0.000151", '.', 2},     {"2.5E2", '.', 2500000},
      {"abc", '.', 0},         {"12;5", ';', 125000},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.text);
    EXPECT_EQ(PrevedTextNaCastku(QString::fromUtf8(p.text), QLatin1Char(p.oddelovac)), c(p.raw));
  }
  EXPECT_DOUBLE_EQ(PrevedTextNaCislo(QStringLiteral("12.50"), QLatin1Char('.')), 12.5);
  EXPECT_DOUBLE_EQ(PrevedTextNaCislo(QStringLiteral("x"), QLatin1Char('.')), 0.0);
  EXPECT_DOUBLE_EQ(PrevedTextNaCislo(QStringLiteral("1.5"), QLatin1Char('.'), FormatCisel), 1.5);
}

TEST(Cisla, ZapisNezavisiNaLokaleProcesu) {
  // The process locale of a Czech workstation uses a decimal comma; our readers must not care.
  const char *puvodni = std::setlocale(LC_NUMERIC, nullptr);
  const std::string zaloha = puvodni ? puvodni : "C";
  std::setlocale(LC_NUMERIC, "cs_CZ.UTF-8");
  EXPECT_DOUBLE_EQ(PrevedTextSTeckouNaCislo(QStringLiteral("1.25")), 1.25);
  EXPECT_EQ(FormatujCislo(1234.5, 2, FormatCisel), QStringLiteral("1234.50"));
  std::setlocale(LC_NUMERIC, zaloha.c_str());
}

TEST(Cisla, STeckou) {
  EXPECT_EQ(PrevedTextSTeckouNaCastku(QStringLiteral("1.23456")), c(12346));
  EXPECT_EQ(PrevedTextSTeckouNaCastku(QStringLiteral("1.23455")), c(12346));
  EXPECT_EQ(PrevedTextSTeckouNaCastku(QStringLiteral("1.23465")), c(12346));
  EXPECT_EQ(PrevedTextSTeckouNaCastku(QStringLiteral("-0.00005")), c(0));
  EXPECT_DOUBLE_EQ(PrevedTextSTeckouNaCislo(QStringLiteral("-2.5")), -2.5);
  EXPECT_THROW(PrevedTextSTeckouNaCislo(QStringLiteral("1.2.3")), EHX_Konverze);
  EXPECT_THROW(PrevedTextSTeckouNaCislo(QString()), EHX_Konverze);
  EXPECT_THROW(PrevedTextSTeckouNaCastku(QStringLiteral("12a")), EHX_Konverze);
  EXPECT_EQ(PrevedTextSTeckouNaBcd(QStringLiteral("0012.3400")).toString(), QStringLiteral("12.34"));
  EXPECT_EQ(PrevedTextSTeckouNaBcd(QStringLiteral("-0.000000000000000000000001")).toString(),
            QStringLiteral("-0.000000000000000000000001"));
  EXPECT_EQ(PrevedTextSTeckouNaBcd(QStringLiteral("1500")).toString(), QStringLiteral("1500"));
  EXPECT_EQ(PrevedTextSTeckouNaBcd(QStringLiteral("0")).toString(), QStringLiteral("0"));
  EXPECT_THROW(PrevedTextSTeckouNaBcd(QStringLiteral("x")), EHX_Konverze);
}

TEST(Cisla, TestyTextu) {
  EXPECT_TRUE(JeCiselnyText(QStringLiteral("0123")));
  EXPECT_TRUE(JeCiselnyText(QString()));
  EXPECT_FALSE(JeCiselnyText(QStringLiteral("12 3")));
  EXPECT_FALSE(JeCiselnyText(QStringLiteral("-1")));
  EXPECT_TRUE(JeCeleCislo(QStringLiteral("-2147483648")));
  EXPECT_TRUE(JeCeleCislo(QStringLiteral("2147483647")));
  EXPECT_FALSE(JeCeleCislo(QStringLiteral("2147483648")));
  EXPECT_FALSE(JeCeleCislo(QStringLiteral("")));
  EXPECT_FALSE(JeCeleCislo(QStringLiteral("-")));
  EXPECT_FALSE(JeCeleCislo(QStringLiteral("12a")));
  EXPECT_EQ(OdstranMezeryCisla(QStringLiteral("123 456 789")), QStringLiteral("123456789"));
  EXPECT_EQ(OdstranMezeryCisla(QStringLiteral("12 3a")), QStringLiteral("12 3a"));
  EXPECT_EQ(OdstranMezeryCisla(QStringLiteral("123")), QStringLiteral("123"));
}

TEST(Cisla, Zaokrouhleni) {
  EXPECT_EQ(ZaokrouhliNaHalere(0.125), c(1200));
  EXPECT_EQ(ZaokrouhliNaHalere(0.375), c(3800));
  EXPECT_EQ(ZaokrouhliNaHalere(-1.006), c(-10100));
  struct Pripad {
    double x;
    int desetinna;
    const char *text;
  } const pripady[] = {
      {1234.5, 2, "1234.50"},     {0, 2, "0.00"},      {-0.5, 2, "-0.50"},       {1234567.891, 2, "1234567.89"},
      {1.005, 2, "1.01"},         {2.675, 2, "2.68"},  {-0.001, 2, "0.00"},      {0.995, 2, "1.00"},
      {999.995, 2, "1000.00"},    {1e20, 2, "100000000000000000000.00"},      {12.3456, 0, "12"},
      {0.0049, 2, "0.00"},        {0.005, 2, "0.01"},  {-12.345, 2, "-12.35"},  {9.5, 0, "10"},
      {0.5, 0, "1"},              {1e-20, 2, "0.00"},  {-0.004, 1, "0.0"},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.text);
    EXPECT_EQ(FormatujCislo(p.x, p.desetinna, FormatCisel), QString::fromLatin1(p.text));
  }
  EXPECT_EQ(FormatujCislo(-0.5, 2, FormatCZ), QStringLiteral("-0,50"));
}

TEST(Datumy, PrevodyTextu) {
  TDateTime d(1.0);
  EXPECT_FALSE(PrevedDDMMRRRRNaDatum(QStringLiteral("31022024"), d));
  EXPECT_TRUE(d.isNull());
  EXPECT_TRUE(PrevedDDMMRRRRNaDatum(QStringLiteral("29022024"), d));
  EXPECT_EQ(d.toDate(), QDate(2024, 2, 29));
  EXPECT_FALSE(PrevedDDMMRRRRNaDatum(QStringLiteral("2902202"), d));
  EXPECT_FALSE(PrevedDDMMRRRRNaDatum(QStringLiteral("29.02.24"), d));
  EXPECT_TRUE(PrevedRRRRMMDDNaDatum(QStringLiteral("20240305"), d));
  EXPECT_EQ(d.toDate(), QDate(2024, 3, 5));
  EXPECT_FALSE(PrevedRRRRMMDDNaDatum(QStringLiteral("20241305"), d));
  TDateTime t;
  EXPECT_TRUE(PrevedHHMMNaCas(QStringLiteral("1407"), t));
  EXPECT_EQ(t.toTime(), QTime(14, 7));
  EXPECT_DOUBLE_EQ(t.datePart().days(), 0.0);
  EXPECT_FALSE(PrevedHHMMNaCas(QStringLiteral("2460"), t));
  EXPECT_TRUE(t.isNull());
}

TEST(Datumy, JePlatneDatum) {
  EXPECT_TRUE(JePlatneDatum(QStringLiteral("5.3.2024")));
  EXPECT_TRUE(JePlatneDatum(QStringLiteral(" 05.03.2024 ")));
  EXPECT_TRUE(JePlatneDatum(QStringLiteral("29.2.2024")));
  EXPECT_FALSE(JePlatneDatum(QStringLiteral("29.2.2023")));
  EXPECT_FALSE(JePlatneDatum(QStringLiteral("5/3/2024")));
  EXPECT_FALSE(JePlatneDatum(QStringLiteral("x.3.2024")));
  EXPECT_FALSE(JePlatneDatum(QString()));
  TDateTime d;
  ASSERT_TRUE(PrevedTextNaDatum(QStringLiteral("5.3.24"), d));
  EXPECT_EQ(d.toDate(), QDate(2024, 3, 5));
  ASSERT_TRUE(PrevedTextNaDatum(QStringLiteral("5.3."), d));
  EXPECT_EQ(d.toDate(), QDate(QDate::currentDate().year(), 3, 5));
  EXPECT_EQ(FormatujDatum(TDateTime::fromDate(2024, 3, 5)), QStringLiteral("5.3.2024"));
  EXPECT_EQ(FormatujDatum(TDateTime()), QString());
}

TEST(Datumy, Obdobi) {
  EXPECT_EQ(ZjistiPrvniDenMesice(2024, 2).toDate(), QDate(2024, 2, 1));
  EXPECT_EQ(ZjistiPosledniDenMesice(2024, 2).toDate(), QDate(2024, 2, 29));
  EXPECT_EQ(ZjistiPosledniDenMesice(2023, 12).toDate(), QDate(2023, 12, 31));
  EXPECT_EQ(ZjistiPrvniDenRoku(2025).toDate(), QDate(2025, 1, 1));
  EXPECT_EQ(ZjistiPrvniDenTydne(2021, 1).toDate(), QDate(2021, 1, 4));
  EXPECT_EQ(ZjistiPrvniDenTydne(2020, 53).toDate(), QDate(2020, 12, 28));
  EXPECT_EQ(ZjistiPrvniDenTydne(2026, 1).toDate(), QDate(2025, 12, 29));
  const TDateTime cas = TDateTime::fromDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 45));
  const TDateTime oriznuty = OrizniCasNaMinuty(cas);
  EXPECT_EQ(oriznuty.toTime(), QTime(14, 7));
  EXPECT_DOUBLE_EQ(oriznuty.datePart().days(), 0.0);
}

TEST(Guid, Texty) {
  const QString t = VytvorGuidText();
  EXPECT_EQ(t.size(), 36);
  EXPECT_FALSE(t.contains(QLatin1Char('{')) || t.contains(QLatin1Char('}')));
  EXPECT_EQ(t, t.toUpper());
  EXPECT_TRUE(JePrazdnyGuid(VratPrazdnyGuid()));
  EXPECT_FALSE(JePrazdnyGuid(VytvorGuid()));
  EXPECT_EQ(GuidNaText(VratPrazdnyGuid()), QStringLiteral("{00000000-0000-0000-0000-000000000000}"));
}

TEST(Verze, Porovnani) {
  qint32 a, b, cc, d;
  RozdelCisloVerze(QStringLiteral("1.92.2.1226.7"), a, b, cc, d);
  EXPECT_EQ((std::array{a, b, cc, d}), (std::array{1, 92, 2, 1226}));
  RozdelCisloVerze(QStringLiteral("3.1"), a, b, cc, d);
  EXPECT_EQ((std::array{a, b, cc, d}), (std::array{3, 1, 0, 0}));
  EXPECT_THROW(RozdelCisloVerze(QStringLiteral("1.x.2"), a, b, cc, d), EHX_Konverze);
  EXPECT_THROW(RozdelCisloVerze(QStringLiteral("1..2"), a, b, cc, d), EHX_Konverze);
  RozdelCisloVerze3(QStringLiteral("2.11.4.9"), a, b, cc);
  EXPECT_EQ((std::array{a, b, cc}), (std::array{2, 11, 4}));

  EXPECT_TRUE(JeVerzeDatabazeAlespon(QStringLiteral("1.92.2.1226"), QStringLiteral("1.92.2.1226")));
  EXPECT_FALSE(JeVerzeDatabazeAlespon(QStringLiteral("1.92.2.1226"), QStringLiteral("1.92.2.999")));
  EXPECT_TRUE(JeVerzeDatabazeAlespon(QStringLiteral("1.99.9999.9999"), QStringLiteral("1.100.0.0")));
  EXPECT_FALSE(JeVerzeDatabazeAlespon(QStringLiteral("2.0.0.0"), QStringLiteral("1.10000.0.0")));

  EXPECT_TRUE(JeVerzeDatabazeAlespon(QStringLiteral("9.0")));
  ZdrojVerzeDatabaze() = [] { return QStringLiteral("1.38.1.790"); };
  EXPECT_TRUE(JeVerzeDatabazeAlespon(QStringLiteral("1.38.1.790")));
  EXPECT_FALSE(JeVerzeDatabazeAlespon(QStringLiteral("1.38.1.791")));
  ZdrojVerzeDatabaze() = nullptr;
}

} // namespace

TEST(LogickeHodnoty, TextyObouZapisu) {
  const struct {
    const char *text;
    std::optional<bool> hodnota;
  } pripady[] = {{"True", true}, {"true", true}, {" FALSE ", false}, {"-1", true}, {"0", false}, {"1", true},
                 {"0,0", false}, {"2.5", true}, {"", std::nullopt}, {"ano", std::nullopt}};
  for (const auto &p : pripady)
    EXPECT_EQ(PrevedTextNaLogickou(QString::fromUtf8(p.text)), p.hodnota) << p.text;
}
