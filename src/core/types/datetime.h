// The date-and-time value of the data layer: days since 30.12.1899, the fraction being the time of day.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QTime>

#include <compare>

/// A day number as the stored data and the insurers' files know it. 0 (30.12.1899) stands for a date
/// that is not set; 31.12.9999 is the open end of a validity. Before day 0 the whole part counts the
/// days backward while the fraction still runs forward through the day (-1.25 is 29.12.1899 06:00),
/// as in the original program. Conversions to and from Qt are exact to the millisecond.
class TDateTime {
public:
  static constexpr double OpenEndDays = 2958465.0;        // 31.12.9999
  static constexpr qint64 MsecsPerDay = 86400000;

  constexpr TDateTime() = default;
  constexpr explicit TDateTime(double days) : m_days(days) {}

  static TDateTime fromDate(const QDate &date);
  static TDateTime fromDate(int year, int month, int day) { return fromDate(QDate(year, month, day)); }
  static TDateTime fromTime(const QTime &time);
  /// Local wall-clock time; the time zone of the QDateTime is not converted.
  static TDateTime fromDateTime(const QDateTime &dt);
  static TDateTime fromDateTime(const QDate &date, const QTime &time);
  static constexpr TDateTime openEnd() { return TDateTime(OpenEndDays); }
  static TDateTime now();
  static TDateTime today();

  constexpr double days() const { return m_days; }
  constexpr bool isNull() const { return m_days == 0.0; }
  constexpr bool isOpenEnd() const { return m_days >= OpenEndDays && m_days < OpenEndDays + 1.0; }

  /// The calendar day; an invalid QDate for a value outside 1.1.100 .. 31.12.9999 (not for 0).
  QDate toDate() const;
  QTime toTime() const;
  QDateTime toDateTime() const;

  /// Whole days (Delphi's Trunc of a date value), and the time of day alone.
  TDateTime datePart() const;
  TDateTime timePart() const;
  /// Milliseconds since 30.12.1899 00:00, rounded to the nearest millisecond.
  qint64 toMsecs() const;
  static TDateTime fromMsecs(qint64 msecs);

  TDateTime addDays(int n) const { return fromMsecs(toMsecs() + qint64(n) * MsecsPerDay); }
  TDateTime addMsecs(qint64 n) const { return fromMsecs(toMsecs() + n); }
  /// Whole days from this date to the other one (dates only).
  int daysTo(const TDateTime &other) const;

  /// d.M.yyyy, with " H:mm:ss" when a time of day is set; empty for a date not set.
  QString toString() const;

  // Values compare by the moment they denote, so that times before day 0 order correctly.
  std::partial_ordering operator<=>(const TDateTime &o) const { return toMsecs() <=> o.toMsecs(); }
  bool operator==(const TDateTime &o) const { return toMsecs() == o.toMsecs(); }

private:
  double m_days = 0.0;
};

using TDate = TDateTime;
using TTime = TDateTime;
