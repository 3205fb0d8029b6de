// Fixed-point money with four decimals, held as a 64-bit count of ten-thousandths.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringView>
#include <QtCore/QtGlobal>

#include <compare>
#include <optional>

/// Sums of money and counts with four decimals. Arithmetic is exact; products and quotients are
/// rounded to the fourth decimal half to even, as the processor rounded them in the original
/// program, and `rounded` offers the commercial rounding used for amounts on documents.
class Currency {
public:
  static constexpr qint64 Scale = 10000;

  enum class Rounding {
    HalfAwayFromZero, ///< 0.125 -> 0.13, -0.125 -> -0.13: commercial rounding
    HalfEven,         ///< 0.125 -> 0.12: banker's rounding
    TowardZero,
  };

  constexpr Currency() = default;
  constexpr explicit Currency(int whole) : m_raw(qint64(whole) * Scale) {}
  static constexpr Currency fromRaw(qint64 tenThousandths) {
    Currency c;
    c.m_raw = tenThousandths;
    return c;
  }
  /// Nearest value with four decimals; NaN and out-of-range values give nothing.
  static std::optional<Currency> fromDouble(double value);
  /// Whole units and a fraction of ten-thousandths, for literals in code and tests.
  static constexpr Currency fromUnits(qint64 whole, qint64 tenThousandths = 0) {
    return fromRaw(whole * Scale + (whole < 0 ? -tenThousandths : tenThousandths));
  }

  /// Reads "1234,5", "-0.0001", "1 234,50" (blanks as thousands separators) with `decimalSeparator`.
  /// More than four decimals, letters, or a value beyond the 64-bit range give nothing.
  static std::optional<Currency> parse(QStringView text, QChar decimalSeparator = QLatin1Char(','));

  constexpr qint64 raw() const { return m_raw; }
  double toDouble() const { return double(m_raw) / double(Scale); }
  /// Fixed decimals (0 to 4), rounded half away from zero; no thousands separator.
  QString toString(int decimals = 2, QChar decimalSeparator = QLatin1Char(',')) const;

  Currency rounded(int decimals, Rounding mode = Rounding::HalfAwayFromZero) const;
  /// The whole units, cut toward zero.
  constexpr qint64 trunc() const { return m_raw / Scale; }
  constexpr bool isZero() const { return m_raw == 0; }

  constexpr Currency operator-() const { return fromRaw(-m_raw); }
  constexpr Currency operator+(Currency o) const { return fromRaw(m_raw + o.m_raw); }
  constexpr Currency operator-(Currency o) const { return fromRaw(m_raw - o.m_raw); }
  constexpr Currency operator*(qint64 n) const { return fromRaw(m_raw * n); }
  Currency operator*(Currency o) const;
  /// Throws std::domain_error on division by zero.
  Currency operator/(Currency o) const;
  Currency operator/(qint64 n) const;
  Currency &operator+=(Currency o) { m_raw += o.m_raw; return *this; }
  Currency &operator-=(Currency o) { m_raw -= o.m_raw; return *this; }

  constexpr auto operator<=>(const Currency &) const = default;

private:
  qint64 m_raw = 0;
};
