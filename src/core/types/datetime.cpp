// Conversions of the day-number date to Qt's calendar types.
#include "core/types/datetime.h"

#include <cmath>

namespace {

// A constant, not a computed value: TDateTime values of other files may be built during static
// initialisation, before a computed constant would be.
constexpr qint64 kJulianDay0 = 2415019; // QDate(1899, 12, 30).toJulianDay()
// The days a date may fall on, 1.1.100 and 31.12.9999: bounds of the day number, so that a date's year is not
// taken apart from its day number once more for the check.
constexpr qint64 kPrvniDen = 1757585, kPosledniDen = 5373484;

} // namespace

qint64 TDateTime::toMsecs() const {
  // The whole part is the day, the fraction's magnitude the time of day, also before day 0. A
  // fraction that rounds up to a whole day lands on the next midnight by itself.
  const double whole = std::trunc(m_days);
  const qint64 ms = static_cast<qint64>(std::llround(std::fabs(m_days - whole) * double(MsecsPerDay)));
  return static_cast<qint64>(whole) * MsecsPerDay + ms;
}

TDateTime TDateTime::fromMsecs(qint64 msecs) {
  qint64 day = msecs / MsecsPerDay;
  qint64 ms = msecs % MsecsPerDay;
  if (ms < 0) {
    day -= 1;
    ms += MsecsPerDay;
  }
  const double frac = double(ms) / double(MsecsPerDay);
  return TDateTime(day >= 0 ? double(day) + frac : double(day) - frac);
}

TDateTime TDateTime::fromDate(const QDate &date) {
  if (!date.isValid())
    return TDateTime();
  return TDateTime(double(date.toJulianDay() - kJulianDay0));
}

TDateTime TDateTime::fromTime(const QTime &time) {
  if (!time.isValid())
    return TDateTime();
  return fromMsecs(time.msecsSinceStartOfDay());
}

TDateTime TDateTime::fromDateTime(const QDate &date, const QTime &time) {
  if (!date.isValid())
    return TDateTime();
  const qint64 day = date.toJulianDay() - kJulianDay0;
  return fromMsecs(day * MsecsPerDay + (time.isValid() ? time.msecsSinceStartOfDay() : 0));
}

TDateTime TDateTime::fromDateTime(const QDateTime &dt) {
  if (!dt.isValid())
    return TDateTime();
  return fromDateTime(dt.date(), dt.time());
}

TDateTime TDateTime::now() { return fromDateTime(QDateTime::currentDateTime()); }

TDateTime TDateTime::today() { return fromDate(QDate::currentDate()); }

QDate TDateTime::toDate() const {
  qint64 ms = toMsecs();
  qint64 day = ms / MsecsPerDay;
  if (ms % MsecsPerDay < 0)
    day -= 1;
  const qint64 jd = kJulianDay0 + day;
  if (jd < kPrvniDen || jd > kPosledniDen)
    return QDate();
  return QDate::fromJulianDay(jd);
}

QTime TDateTime::toTime() const {
  qint64 ms = toMsecs() % MsecsPerDay;
  if (ms < 0)
    ms += MsecsPerDay;
  return QTime::fromMSecsSinceStartOfDay(int(ms));
}

QDateTime TDateTime::toDateTime() const { return QDateTime(toDate(), toTime()); }

TDateTime TDateTime::datePart() const {
  qint64 ms = toMsecs();
  qint64 day = ms / MsecsPerDay;
  if (ms % MsecsPerDay < 0)
    day -= 1;
  return TDateTime(double(day));
}

TDateTime TDateTime::timePart() const {
  qint64 ms = toMsecs() % MsecsPerDay;
  if (ms < 0)
    ms += MsecsPerDay;
  return fromMsecs(ms);
}

int TDateTime::daysTo(const TDateTime &other) const {
  return int(other.datePart().days() - datePart().days());
}

QString TDateTime::toString() const {
  if (isNull())
    return QString();
  const QDate d = toDate();
  QString s = QStringLiteral("%1.%2.%3").arg(d.day()).arg(d.month()).arg(d.year(), 4, 10, QLatin1Char('0'));
  const QTime t = toTime();
  if (t.msecsSinceStartOfDay() != 0)
    s += QLatin1Char(' ') + t.toString(QStringLiteral("H:mm:ss"));
  return s;
}
