// Currency: exact parsing and formatting, rounding modes, arithmetic without drift.
#include "core/types/currency.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
  const char *text;
  char separator;
  std::optional<qint64> raw;
};

void PrintTo(const ParseCase &c, std::ostream *os) { *os << '"' << c.text << '"'; }

class CurrencyParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CurrencyParse, ReadsExactlyOrRefuses) {
  const ParseCase &c = GetParam();
  const auto got = Currency::parse(QString::fromUtf8(c.text), QLatin1Char(c.separator));
  ASSERT_EQ(got.has_value(), c.raw.has_value()) << c.text;
  if (got) {
    EXPECT_EQ(got->raw(), *c.raw) << c.text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CurrencyParse,
    ::testing::Values(ParseCase{"0", ',', 0}, ParseCase{"12,5", ',', 125000}, ParseCase{"-0,0001", ',', -1},
                      ParseCase{"1 234,56", ',', 12345600}, ParseCase{"1\u00a0234,56", ',', 12345600},
                      ParseCase{"0.1", '.', 1000}, ParseCase{"+7", ',', 70000}, ParseCase{",5", ',', 5000},
                      ParseCase{"  3,25  ", ',', 32500},
                      ParseCase{"922337203685477,5807", ',', std::numeric_limits<qint64>::max()},
                      ParseCase{"-922337203685477,5808", ',', std::numeric_limits<qint64>::min()},
                      ParseCase{"922337203685477,5808", ',', std::nullopt},
                      ParseCase{"1,00001", ',', std::nullopt}, ParseCase{"1.5", ',', std::nullopt},
                      ParseCase{"1,2,3", ',', std::nullopt}, ParseCase{"", ',', std::nullopt},
                      ParseCase{"-", ',', std::nullopt}, ParseCase{"12a", ',', std::nullopt},
                      ParseCase{" 1", ',', 10000}, ParseCase{"1 ,5", ',', std::nullopt},
                      ParseCase{"12 34", ',', std::nullopt}, ParseCase{"1 234 567", ',', 12345670000}));

TEST(Currency, FormatsWithRequestedDecimals) {
  EXPECT_EQ(Currency::fromRaw(12345678).toString(), "1234,57");
  EXPECT_EQ(Currency::fromRaw(12345678).toString(4, '.'), "1234.5678");
  EXPECT_EQ(Currency::fromRaw(-5000).toString(0), "-1");
  EXPECT_EQ(Currency::fromRaw(-4999).toString(0), "0");
  EXPECT_EQ(Currency::fromRaw(50).toString(2), "0,01");
  EXPECT_EQ(Currency::fromRaw(std::numeric_limits<qint64>::min() + 5000).toString(0), "-922337203685477");
}

TEST(Currency, RoundsByMode) {
  const Currency c = Currency::fromRaw(1250); // 0,125
  EXPECT_EQ(c.rounded(2).raw(), 1300);
  EXPECT_EQ(c.rounded(2, Currency::Rounding::HalfEven).raw(), 1200);
  EXPECT_EQ(Currency::fromRaw(1350).rounded(2, Currency::Rounding::HalfEven).raw(), 1400);
  EXPECT_EQ((-c).rounded(2).raw(), -1300);
  EXPECT_EQ(Currency::fromRaw(19999).rounded(0, Currency::Rounding::TowardZero).raw(), 10000);
  EXPECT_EQ(Currency::fromRaw(-19999).rounded(0, Currency::Rounding::TowardZero).raw(), -10000);
}

TEST(Currency, ArithmeticIsExact) {
  // A thousand additions of 0,10 is 100 exactly, where doubles drift.
  Currency sum;
  for (int i = 0; i < 1000; ++i)
    sum += *Currency::parse(u"0,1");
  EXPECT_EQ(sum, Currency(100));

  EXPECT_EQ((Currency::fromUnits(3, 3333) * Currency(3)).raw(), 99999);
  EXPECT_EQ((Currency(1) / Currency(3)).raw(), 3333);
  EXPECT_EQ((Currency(2) / Currency(3)).raw(), 6667);
  EXPECT_EQ((Currency(-2) / Currency(3)).raw(), -6667);
  EXPECT_EQ((Currency(1) / qint64(-8)).raw(), -1250);
  // Products round half to even at the fourth decimal: 0,0005 * 0,5 -> 0,00025 -> 0,0002.
  EXPECT_EQ((Currency::fromRaw(5) * Currency::fromRaw(5000)).raw(), 2);
  EXPECT_EQ((Currency::fromRaw(15) * Currency::fromRaw(5000)).raw(), 8);
  EXPECT_THROW(Currency(1) / Currency(), std::domain_error);
  EXPECT_THROW(Currency::fromRaw(std::numeric_limits<qint64>::max()) * Currency(2), std::overflow_error);
  EXPECT_EQ(Currency::fromUnits(-2, 5000).raw(), -25000);
  EXPECT_EQ(Currency::fromUnits(-2, 5000).trunc(), -2);
}

TEST(Currency, FromDoubleTakesTheNearestValue) {
  EXPECT_EQ(Currency::fromDouble(0.1)->raw(), 1000);
  EXPECT_EQ(Currency::fromDouble(1234.56789)->raw(), 12345679);
  EXPECT_EQ(Currency::fromDouble(-0.00005)->raw(), 0);
  EXPECT_FALSE(Currency::fromDouble(std::nan("")));
  EXPECT_FALSE(Currency::fromDouble(1e300));
  EXPECT_DOUBLE_EQ(Currency::fromRaw(12345).toDouble(), 1.2345);
}

} // namespace
