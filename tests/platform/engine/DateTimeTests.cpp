/*
 * Checks time spans and calendar dates against known tick counts, texts and limits. Both types
 * rest on a 64-bit count of ticks, ten million to the second: a span is a signed length, and a
 * date counts from 1 January of year 1 and also carries a kind. Subtracting two dates gives a
 * span, and adding a span gives a date again. A rule that runs through the tests is that results
 * beyond the range stop at its ends instead of wrapping around.
 */
#include "platform/engine/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/Debug.h"
#include "platform/engine/TimeSpan.h"

namespace engine {
namespace {

TEST(TimeSpan, FactoriesRoundToTheNearestTickAndClamp) {
  struct Case { TimeSpan span; std::int64_t ticks; };
  // TimeSpan(1, 2, 3) means hours, minutes and seconds: 3,723 seconds, or 37'230'000'000 ticks.
  // With five arguments the first is days. NaN becomes 0, and values too large for 64 bits stop at
  // the nearest end.
  const Case cases[] = {
      {TimeSpan::FromSeconds(1.5), 15'000'000},
      {TimeSpan::FromSeconds(0.3), 3'000'000},  // 0.3 * 1e7 is 2999999.9999...
      {TimeSpan::FromMilliseconds(0.5), 5'000},
      {TimeSpan::FromMinutes(1.5), 900'000'000},
      {TimeSpan::FromHours(-2), -72'000'000'000},
      {TimeSpan::FromDays(1), 864'000'000'000},
      {TimeSpan::FromSeconds(std::nan("")), 0},
      {TimeSpan::FromSeconds(1e300), INT64_MAX},
      {TimeSpan::FromDays(-1e300), INT64_MIN},
      {TimeSpan(1, 2, 3), 37'230'000'000},
      {TimeSpan(1, 2, 3, 4, 5), 937'840'050'000},
  };
  for (const Case& c : cases) EXPECT_EQ(c.span.Ticks(), c.ticks) << c.span;
}

TEST(TimeSpan, ComponentsAndTotals) {
  TimeSpan span = TimeSpan(1, 2, 3, 4, 5);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 2);
  EXPECT_EQ(span.Minutes(), 3);
  EXPECT_EQ(span.Seconds(), 4);
  EXPECT_EQ(span.Milliseconds(), 5);
  // The Total readings express the whole span in one unit with a fraction, while Days, Hours and
  // the rest give just the part left over by the larger units.
  EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(90).TotalMinutes(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromMilliseconds(1500).TotalSeconds(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(2).TotalMilliseconds(), 2000.0);
  // -90.5 seconds splits into -1 minute, -30 seconds and -500 milliseconds. Each part carries the
  // sign and is cut toward zero, so the parts add up to the span again.
  TimeSpan negative = TimeSpan::FromSeconds(-90.5);
  EXPECT_EQ(negative.Minutes(), -1);
  EXPECT_EQ(negative.Seconds(), -30);
  EXPECT_EQ(negative.Milliseconds(), -500);
  EXPECT_EQ(negative.Duration(), TimeSpan::FromSeconds(90.5));
}

TEST(TimeSpan, ArithmeticSaturatesAndCompares) {
  TimeSpan a = TimeSpan::FromSeconds(10), b = TimeSpan::FromSeconds(4);
  EXPECT_EQ(a + b, TimeSpan::FromSeconds(14));
  EXPECT_EQ(a - b, TimeSpan::FromSeconds(6));
  EXPECT_EQ(-a, TimeSpan::FromSeconds(-10));
  a += b;
  a -= TimeSpan::FromSeconds(1);
  EXPECT_EQ(a, TimeSpan::FromSeconds(13));
  EXPECT_LT(b, a);
  EXPECT_GE(a, a);
  EXPECT_NE(a, b);
  EXPECT_EQ(TimeSpan::MaxValue + TimeSpan::FromSeconds(1), TimeSpan::MaxValue);
  EXPECT_EQ(TimeSpan::MinValue - TimeSpan::FromSeconds(1), TimeSpan::MinValue);
  // The lowest 64-bit value has no positive counterpart, so plain negation would overflow. The
  // result stops at MaxValue, one tick short, and Duration does the same.
  EXPECT_EQ(-TimeSpan::MinValue, TimeSpan::MaxValue);
  EXPECT_EQ(TimeSpan::MinValue.Duration(), TimeSpan::MaxValue);
  EXPECT_EQ(TimeSpan::Zero.Ticks(), 0);
}

TEST(TimeSpan, Text) {
  EXPECT_EQ(TimeSpan::Zero.ToString(), "00:00:00");
  // The fraction has seven digits, one per tick: 5 milliseconds are 50,000 ticks, written as
  // 0050000. Days and the fraction are left out when they are zero, as the texts around this one
  // show.
  EXPECT_EQ(TimeSpan(1, 2, 3, 4, 5).ToString(), "1.02:03:04.0050000");
  EXPECT_EQ(TimeSpan::FromSeconds(-90).ToString(), "-00:01:30");
  // The magnitude of MinValue does not fit a signed 64-bit number, so this fails if the text is
  // made by simply negating the ticks first.
  EXPECT_EQ(TimeSpan::MinValue.ToString(), "-10675199.02:48:05.4775808");
}

TEST(DateTime, CalendarAnchors) {
  EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
  // A millisecond has 10,000 ticks, so 9,999 more after .999 reach the last tick of year 9999.
  EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9'999, DateTime::MaxTicks);
  EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
  EXPECT_EQ(DateTime::UnixEpoch.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::MinValue.Year(), 1);
  EXPECT_EQ(DateTime::MaxValue.Year(), 9999);
  EXPECT_EQ(DateTime::MaxValue.Month(), 12);
  EXPECT_EQ(DateTime::MaxValue.Day(), 31);
}

TEST(DateTime, LeapYearsAndMonthLengths) {
  struct Case { int year; bool leap; };
  // 1900 and 2100 divide by 100 but not by 400 and are common years; 400 and 2000 divide by 400
  // and are leap years.
  const Case cases[] = {{1, false}, {4, true}, {100, false}, {400, true}, {1900, false},
                        {2000, true}, {2023, false}, {2024, true}, {2100, false}, {9996, true}};
  for (const Case& c : cases) EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap) << c.year;
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
  // A month that does not exist has 0 days; it is not clamped to December here, unlike in the
  // constructor.
  EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);
  EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 1)).TotalDays(), 29.0);
  EXPECT_EQ((DateTime(2023, 3, 1) - DateTime(2023, 2, 1)).TotalDays(), 28.0);
  EXPECT_EQ((DateTime(2001, 1, 1) - DateTime(2000, 1, 1)).TotalDays(), 366.0);
}

TEST(DateTime, EveryDayReadsBackItsOwnDate) {
  // Walks the whole calendar one day at a time: the date fields advance by exactly one day and
  // building a date from them gives the same ticks back.
  int year = 1, month = 1, day = 1;
  // Day 0, 1 January of year 1, is a Monday in this calendar.
  int dayOfWeek = static_cast<int>(DayOfWeek::Monday);
  // MaxTicks is the last tick of the final day, so the division drops the part of a day and gives
  // that day's index, which the loop must include.
  const std::int64_t lastDay = DateTime::MaxTicks / TimeSpan::TicksPerDay;
  for (std::int64_t d = 0; d <= lastDay; ++d) {
    // Noon is used so that the fields are read from a time inside the day, while the date built
    // from them below must come back as midnight.
    DateTime date(d * TimeSpan::TicksPerDay + 12 * TimeSpan::TicksPerHour);
    // ASSERT ends the test at the first wrong day; EXPECT could repeat one mistake for millions of
    // days.
    ASSERT_EQ(date.Year(), year) << d;
    ASSERT_EQ(date.Month(), month) << d;
    ASSERT_EQ(date.Day(), day) << d;
    ASSERT_EQ(static_cast<int>(date.DayOfWeek()), dayOfWeek) << d;
    ASSERT_EQ(DateTime(year, month, day).Ticks(), d * TimeSpan::TicksPerDay) << d;
    if (++day > DateTime::DaysInMonth(year, month)) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
    dayOfWeek = (dayOfWeek + 1) % 7;
  }
  // After 31 December 9999 the counters roll over once more, so 10000 shows that the walk ended
  // exactly at the end of the calendar.
  EXPECT_EQ(year, 10000);
}

TEST(DateTime, FieldsOfAMoment) {
  DateTime t(2024, 2, 29, 13, 45, 30, 250, DateTimeKind::Local);
  EXPECT_EQ(t.Year(), 2024);
  EXPECT_EQ(t.Month(), 2);
  EXPECT_EQ(t.Day(), 29);
  EXPECT_EQ(t.Hour(), 13);
  EXPECT_EQ(t.Minute(), 45);
  EXPECT_EQ(t.Second(), 30);
  EXPECT_EQ(t.Millisecond(), 250);
  // 31 days of January plus 29 of February.
  EXPECT_EQ(t.DayOfYear(), 60);
  EXPECT_EQ(t.DayOfWeek(), DayOfWeek::Thursday);
  EXPECT_EQ(t.Kind(), DateTimeKind::Local);
  EXPECT_EQ(t.Date(), DateTime(2024, 2, 29));
  // Checked separately because comparing dates ignores the kind, so the line above would pass with
  // the wrong one.
  EXPECT_EQ(t.Date().Kind(), DateTimeKind::Local);
  EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 13, 45, 30, 250));
  EXPECT_EQ(DateTime(1970, 1, 1).DayOfWeek(), DayOfWeek::Thursday);
  EXPECT_EQ(DateTime(2000, 1, 1).DayOfWeek(), DayOfWeek::Saturday);
  EXPECT_EQ(DateTime(2023, 12, 31).DayOfYear(), 365);
  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
  // WithKind changes the label and leaves the clock reading alone: 13:45:30 stays as it is and the
  // text gains a "Z".
  EXPECT_EQ(t.WithKind(DateTimeKind::Utc).ToString(), "2024-02-29T13:45:30.2500000Z");
  EXPECT_EQ(t.ToString(), "2024-02-29T13:45:30.2500000");
}

TEST(DateTime, AddingTimeCrossesMonthsYearsAndLeapDays) {
  EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2023, 2, 28).AddDays(1), DateTime(2023, 3, 1));
  EXPECT_EQ(DateTime(2023, 12, 31, 23, 59, 59).AddSeconds(1), DateTime(2024, 1, 1));
  EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(-0.5), DateTime(2023, 12, 31, 23, 59, 59, 500));
  EXPECT_EQ(DateTime(2024, 1, 1).AddHours(36), DateTime(2024, 1, 2, 12, 0, 0));
  EXPECT_EQ(DateTime(2024, 1, 1).AddMinutes(90), DateTime(2024, 1, 1, 1, 30, 0));
  EXPECT_EQ(DateTime(2024, 1, 1).AddMilliseconds(1.5).Ticks(), DateTime(2024, 1, 1).Ticks() + 15'000);
  EXPECT_EQ(DateTime(2024, 1, 1).AddTicks(7).Ticks(), DateTime(2024, 1, 1).Ticks() + 7);
  // The target month may be too short for the day, in which case its last day is taken: 31 January
  // plus one month is 29 February in 2024. The same holds for a leap day moved to a common year.
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2024, 3, 31).AddMonths(-1), DateTime(2024, 2, 29));
  // Month 11 plus 3 is 14, which wraps to month 2 of the next year; the time of day is kept.
  EXPECT_EQ(DateTime(2024, 11, 15, 8, 0, 0).AddMonths(3), DateTime(2025, 2, 15, 8, 0, 0));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  EXPECT_EQ(DateTime(2024, 1, 1) + TimeSpan::FromDays(1), DateTime(2024, 1, 2));
  EXPECT_EQ(DateTime(2024, 1, 1) - TimeSpan::FromDays(1), DateTime(2023, 12, 31));
  DateTime moving(2024, 1, 1, DateTimeKind::Utc);
  moving += TimeSpan::FromMinutes(5);
  EXPECT_EQ(moving.Minute(), 5);
  EXPECT_EQ(moving.AddSeconds(3).Kind(), DateTimeKind::Utc);
}

TEST(DateTime, DifferencesAndComparisons) {
  DateTime a(2024, 5, 1, 10, 0, 0), b(2024, 5, 3, 12, 30, 0);
  TimeSpan gap = b - a;
  EXPECT_EQ(gap.Days(), 2);
  EXPECT_EQ(gap.Hours(), 2);
  EXPECT_EQ(gap.Minutes(), 30);
  EXPECT_DOUBLE_EQ(gap.TotalHours(), 50.5);
  // Swapping the operands gives the same length with the opposite sign.
  EXPECT_EQ((a - b), -gap);
  EXPECT_LT(a, b);
  EXPECT_GT(b, a);
  EXPECT_NE(a, b);
  // Kinds are not compared.
  EXPECT_EQ(DateTime(5, DateTimeKind::Utc), DateTime(5, DateTimeKind::Local));
}

TEST(DateTime, UnixTimes) {
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(0), DateTime::UnixEpoch);
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).Kind(), DateTimeKind::Utc);
  DateTime t = DateTime::FromUnixTimeSeconds(1'700'000'000);
  EXPECT_EQ(t, DateTime(2023, 11, 14, 22, 13, 20));
  EXPECT_EQ(t.ToUnixTimeSeconds(), 1'700'000'000);
  EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1'700'000'000'123).ToUnixTimeMilliseconds(), 1'700'000'000'123);
  EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1'700'000'000'123).Millisecond(), 123);
  // Before 1970 the readings round toward the past.
  EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59).ToUnixTimeSeconds(), -1);
  // Half a second before 1970 reads as -1, not 0. Cutting toward zero would give the same second
  // for half a second before and half a second after the epoch.
  EXPECT_EQ(DateTime(DateTime::UnixEpochTicks - 5'000'000).ToUnixTimeSeconds(), -1);
  EXPECT_EQ(DateTime(DateTime::UnixEpochTicks + 5'000'000).ToUnixTimeSeconds(), 0);
  EXPECT_EQ(DateTime(DateTime::UnixEpochTicks - 1).ToUnixTimeMilliseconds(), -1);
  // Year 1 begins 719,162 days before 1970, and at 86,400 seconds a day that makes 62,135,596,800
  // seconds.
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(-62'135'596'800), DateTime::MinValue);
  // Far outside the calendar: clamped to its ends.
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(std::numeric_limits<std::int64_t>::max()), DateTime::MaxValue);
  // Seconds this large overflow 64 bits once turned into ticks, so the limit has to be applied
  // before the multiplication.
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(std::numeric_limits<std::int64_t>::min()), DateTime::MinValue);
  EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-1'000'000'000'000'000), DateTime::MinValue);
}

TEST(DateTime, OutOfRangeValuesClampInsteadOfOverflowing) {
  EXPECT_EQ(DateTime::MaxValue.AddDays(1), DateTime::MaxValue);
  // The sum itself would overflow, so comparing it with the maximum afterwards would come too
  // late.
  EXPECT_EQ(DateTime::MaxValue.AddTicks(INT64_MAX), DateTime::MaxValue);
  EXPECT_EQ(DateTime::MinValue.AddSeconds(-1), DateTime::MinValue);
  EXPECT_EQ(DateTime::MinValue.AddTicks(INT64_MIN), DateTime::MinValue);
  EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(std::nan("")), DateTime(2024, 1, 1));
  // One month on would be January 10000. The result is the last tick of the calendar, not midnight
  // of its last day.
  EXPECT_EQ(DateTime(9999, 12, 1).AddMonths(1), DateTime::MaxValue);
  EXPECT_EQ(DateTime(1, 2, 1).AddMonths(-5), DateTime::MinValue);
  EXPECT_EQ(DateTime(-5), DateTime::MinValue);
  EXPECT_EQ(DateTime(INT64_MAX), DateTime::MaxValue);
}

TEST(DateTime, InvalidFieldsAreLoggedAndClamped) {
  // The capture is shared with other tests, so it is emptied before errors are counted.
  Debug::ClearCapture();
  EXPECT_EQ(DateTime(2023, 2, 29), DateTime(2023, 2, 28));
  EXPECT_EQ(Debug::Count(LogType::Error), 1u);
  // Each field is limited on its own and nothing carries over: month 13 becomes 12, day 40 becomes
  // 31, hour 25 becomes 23, and 61 becomes 59 for minutes and seconds.
  EXPECT_EQ(DateTime(2023, 13, 40, 25, 61, 61), DateTime(2023, 12, 31, 23, 59, 59));
  EXPECT_EQ(DateTime(0, 0, 0), DateTime::MinValue);
  EXPECT_EQ(DateTime(2023, 1, 1, 0, 0, 0, 1000), DateTime(2023, 1, 1, 0, 0, 0, 999));
  EXPECT_TRUE(Debug::Contains(LogType::Error, "DateTime"));
  // Emptied again so that a count of 0 shows that the largest valid time on a leap day logs
  // nothing.
  Debug::ClearCapture();
  DateTime valid(2024, 2, 29, 23, 59, 59, 999);
  EXPECT_EQ(Debug::Count(LogType::Error), 0u);
  EXPECT_EQ(valid.Day(), 29);
}

}  // namespace
}  // namespace engine
