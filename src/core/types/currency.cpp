// Currency parsing, formatting and rounded arithmetic on 128-bit intermediates.
#include "core/types/currency.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

using i128 = __int128;

// Divides and rounds by the given mode; den is positive.
i128 divRound(i128 num, i128 den, Currency::Rounding mode) {
  i128 q = num / den;
  i128 r = num % den;
  if (r == 0 || mode == Currency::Rounding::TowardZero)
    return q;
  const i128 twice = (r < 0 ? -r : r) * 2;
  const int sign = num < 0 ? -1 : 1;
  if (twice > den || (twice == den && (mode == Currency::Rounding::HalfAwayFromZero || (q % 2) != 0)))
    q += sign;
  return q;
}

qint64 checked(i128 v) {
  if (v > std::numeric_limits<qint64>::max() || v < std::numeric_limits<qint64>::min())
    throw std::overflow_error("Currency overflow");
  return static_cast<qint64>(v);
}

constexpr qint64 kPow10[] = {1, 10, 100, 1000, 10000};

} // namespace

std::optional<Currency> Currency::fromDouble(double value) {
  if (!std::isfinite(value))
    return std::nullopt;
  const double scaled = value * double(Scale);
  if (std::fabs(scaled) >= 9.2e18)
    return std::nullopt;
  // nearbyint follows the default rounding mode, to even, like the FPU store of the original.
  return fromRaw(static_cast<qint64>(std::nearbyint(scaled)));
}

std::optional<Currency> Currency::parse(QStringView text, QChar decimalSeparator) {
  text = text.trimmed();
  if (text.isEmpty())
    return std::nullopt;
  bool negative = false;
  qsizetype i = 0;
  if (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+')) {
    negative = text[0] == QLatin1Char('-');
    ++i;
  }
  i128 whole = 0;
  qint64 frac = 0;
  int fracDigits = 0;
  bool seenSeparator = false;
  bool anyDigit = false;
  // Blanks (also the non-breaking ones of formatted amounts) group the whole part by thousands.
  bool grouped = false;
  int groupDigits = 0;
  for (; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == decimalSeparator && !seenSeparator) {
      if (grouped && groupDigits != 3)
        return std::nullopt;
      seenSeparator = true;
      continue;
    }
    if (!seenSeparator && anyDigit && (c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F))) {
      if ((grouped && groupDigits != 3) || groupDigits == 0)
        return std::nullopt;
      grouped = true;
      groupDigits = 0;
      continue;
    }
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
      return std::nullopt;
    anyDigit = true;
    ++groupDigits;
    const int d = c.unicode() - '0';
    if (seenSeparator) {
      if (++fracDigits > 4)
        return std::nullopt;
      frac = frac * 10 + d;
    } else {
      whole = whole * 10 + d;
      if (whole > i128(std::numeric_limits<qint64>::max() / Scale) + 1)
        return std::nullopt;
    }
  }
  if (!anyDigit || (grouped && !seenSeparator && groupDigits != 3))
    return std::nullopt;
  frac *= kPow10[4 - fracDigits];
  i128 raw = whole * Scale + frac;
  if (negative)
    raw = -raw;
  if (raw > std::numeric_limits<qint64>::max() || raw < std::numeric_limits<qint64>::min())
    return std::nullopt;
  return fromRaw(static_cast<qint64>(raw));
}

QString Currency::toString(int decimals, QChar decimalSeparator) const {
  decimals = std::clamp(decimals, 0, 4);
  const qint64 r = rounded(decimals).m_raw;
  const bool negative = r < 0;
  const quint64 mag = negative ? quint64(0) - quint64(r) : quint64(r);
  QString s = QString::number(mag / quint64(Scale));
  if (decimals > 0) {
    const quint64 frac = (mag % quint64(Scale)) / quint64(kPow10[4 - decimals]);
    s += decimalSeparator;
    s += QStringLiteral("%1").arg(frac, decimals, 10, QLatin1Char('0'));
  }
  return negative ? QLatin1Char('-') + s : s;
}

Currency Currency::rounded(int decimals, Rounding mode) const {
  decimals = std::clamp(decimals, 0, 4);
  const qint64 unit = kPow10[4 - decimals];
  return fromRaw(checked(divRound(m_raw, unit, mode) * unit));
}

Currency Currency::operator*(Currency o) const {
  return fromRaw(checked(divRound(i128(m_raw) * o.m_raw, Scale, Rounding::HalfEven)));
}

Currency Currency::operator/(Currency o) const {
  if (o.m_raw == 0)
    throw std::domain_error("Currency division by zero");
  i128 num = i128(m_raw) * Scale;
  i128 den = o.m_raw;
  if (den < 0) {
    num = -num;
    den = -den;
  }
  return fromRaw(checked(divRound(num, den, Rounding::HalfEven)));
}

Currency Currency::operator/(qint64 n) const {
  if (n == 0)
    throw std::domain_error("Currency division by zero");
  i128 num = m_raw;
  i128 den = n;
  if (den < 0) {
    num = -num;
    den = -den;
  }
  return fromRaw(checked(divRound(num, den, Rounding::HalfEven)));
}
