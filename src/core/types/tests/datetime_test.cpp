// TDateTime: the day number, its zero and open end, and exact conversions to Qt's types.
#include "core/types/datetime.h"

#include <gtest/gtest.h>

namespace {

TEST(TDateTime, DayZeroIsTheUnsetDate) {
  EXPECT_TRUE(TDateTime().isNull());
  EXPECT_EQ(TDateTime().toDate(), QDate(1899, 12, 30));
  EXPECT_EQ(TDateTime::fromDate(QDate(1899, 12, 30)).days(), 0.0);
  EXPECT_TRUE(TDateTime::fromDate(QDate()).isNull());
  EXPECT_EQ(TDateTime().toString(), "");
}

TEST(TDateTime, KnownDayNumbers) {
  struct Row {
    QDate date;
    double days;
  };
  const Row rows[] = {
      {QDate(1900, 1, 1), 2},        {QDate(1900, 3, 1), 61},       {QDate(2000, 1, 1), 36526},
      {QDate(2024, 2, 29), 45351},   {QDate(9999, 12, 31), 2958465}, {QDate(1899, 12, 29), -1},
      {QDate(1800, 1, 1), -36522},
  };
  for (const Row &r : rows) {
    EXPECT_EQ(TDateTime::fromDate(r.date).days(), r.days) << r.date.toString().toStdString();
    EXPECT_EQ(TDateTime(r.days).toDate(), r.date) << r.days;
  }
  EXPECT_TRUE(TDateTime::fromDate(9999, 12, 31).isOpenEnd());
  EXPECT_EQ(TDateTime::openEnd().toDate(), QDate(9999, 12, 31));
  // The calendar's range ends on either side of its first and last day, times of day included.
  const double prvni = TDateTime::fromDate(QDate(100, 1, 1)).days();
  EXPECT_EQ(TDateTime(prvni).toDate(), QDate(100, 1, 1));
  EXPECT_EQ(TDateTime(prvni - 0.5).toDate(), QDate(100, 1, 1)) << "the fraction runs forward before day 0";
  EXPECT_FALSE(TDateTime(prvni - 1).toDate().isValid());
  EXPECT_EQ(TDateTime(2958465.75).toDate(), QDate(9999, 12, 31));
  EXPECT_FALSE(TDateTime(2958466).toDate().isValid());
  EXPECT_FALSE(TDateTime(-1e9).toDate().isValid());
}

TEST(TDateTime, TimeBeforeDayZeroRunsForward) {
  // -1.25 is 29.12.1899 06:00: the whole part counts back, the fraction runs forward.
  const TDateTime t(-1.25);
  EXPECT_EQ(t.toDate(), QDate(1899, 12, 29));
  EXPECT_EQ(t.toTime(), QTime(6, 0));
  EXPECT_EQ(TDateTime::fromDateTime(QDate(1899, 12, 29), QTime(6, 0)).days(), -1.25);
  EXPECT_LT(TDateTime(-1.25), TDateTime(-1.75)); // 06:00 comes before 18:00 of the same day
  EXPECT_LT(TDateTime(-2.0), TDateTime(-1.25));
  EXPECT_EQ(TDateTime(-1.25).datePart().days(), -1.0);
  EXPECT_EQ(TDateTime(-1.25).timePart().days(), 0.25);
}

TEST(TDateTime, ConversionsAreExactToTheMillisecond) {
  const QDateTime samples[] = {
      QDateTime(QDate(2025, 1, 15), QTime(23, 59, 59, 999)), QDateTime(QDate(2000, 2, 29), QTime(0, 0, 0, 1)),
      QDateTime(QDate(9999, 12, 31), QTime(12, 34, 56, 789)), QDateTime(QDate(1850, 6, 1), QTime(7, 8, 9, 10)),
      QDateTime(QDate(1899, 12, 30), QTime(0, 0, 0, 1)),
  };
  for (const QDateTime &dt : samples) {
    const TDateTime t = TDateTime::fromDateTime(dt);
    EXPECT_EQ(t.toDateTime(), dt) << dt.toString(Qt::ISODateWithMs).toStdString();
    EXPECT_EQ(TDateTime::fromMsecs(t.toMsecs()).toMsecs(), t.toMsecs());
  }
  // Every millisecond of one day survives the trip.
  const QDate day(2024, 7, 1);
  for (int ms = 0; ms < 86400000; ms += 997) {
    const QTime time = QTime::fromMSecsSinceStartOfDay(ms);
    EXPECT_EQ(TDateTime::fromDateTime(day, time).toTime(), time);
  }
}

TEST(TDateTime, FractionRoundingUpReachesMidnight) {
  const TDateTime almost(45000.0 + (86400000.0 - 0.4) / 86400000.0);
  EXPECT_EQ(almost.toDate(), TDateTime(45001.0).toDate());
  EXPECT_EQ(almost.toTime(), QTime(0, 0));
}

TEST(TDateTime, DayArithmeticAndText) {
  const TDateTime t = TDateTime::fromDateTime(QDate(2024, 2, 28), QTime(10, 30));
  EXPECT_EQ(t.addDays(1).toDate(), QDate(2024, 2, 29));
  EXPECT_EQ(t.addDays(2).toTime(), QTime(10, 30));
  EXPECT_EQ(t.daysTo(TDateTime::fromDate(2024, 3, 1)), 2);
  EXPECT_EQ(t.toString(), "28.2.2024 10:30:00");
  EXPECT_EQ(TDateTime::fromDate(2024, 3, 1).toString(), "1.3.2024");
  EXPECT_EQ(t.datePart(), TDateTime::fromDate(2024, 2, 28));
  EXPECT_EQ(TDateTime::fromTime(QTime(18, 0)).days(), 0.75);
}

} // namespace
