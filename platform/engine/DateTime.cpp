/*
 * Converts between tick counts and calendar fields with integer arithmetic alone. Constructors
 * check and clamp their fields, turn the date into a day number and add the time of day; the date
 * readers divide ticks by a day's length and run the reverse conversion. Both directions share a
 * calendar whose years start on 1 March. Day, hour and smaller additions funnel through AddTicks,
 * while AddMonths works on the calendar date because months differ in length. Ticks never leave
 * 0..MaxTicks, so plain division and remainder are enough here.
 */
#include "platform/engine/DateTime.h"

#include <ostream>

#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/Mathf.h"

namespace engine {
namespace {

constexpr std::int64_t kMaxTicks = DateTime::MaxTicks;

// Days since 0001-01-01 of a proleptic Gregorian date (valid fields).
std::int64_t DaysFromCivil(int year, int month, int day) {
  // Counted in years that start on 1 March, so the leap day is the last day of its year.
  std::int64_t y = year - (month <= 2 ? 1 : 0);
  // Plain division suffices because callers pass years from 1 up, so y is never negative.
  std::int64_t era = y / 400;
  std::int64_t yearOfEra = y - era * 400;
  // Months count from March as 0, and (153 * m + 2) / 5 gives the days before month m: 0, 31, 61
  // and so on. For 2000-02-29, m is 11, giving 337 + 28 = 365, the last day of the shifted year.
  std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // era * 146097 + dayOfEra counts from 0000-03-01, which is 306 days before 0001-01-01.
  return era * 146097 + dayOfEra - 306;
}

struct Civil {
  int year;
  int month;
  int day;
};

// Inverse of DaysFromCivil.
Civil CivilFromDays(std::int64_t days) {
  std::int64_t z = days + 306;  // days since 0000-03-01 (never negative here)
  std::int64_t era = z / 146097;
  std::int64_t dayOfEra = z - era * 146097;
  // Removes the leap days so that dividing by 365 gives the year. The last term matters on the
  // final day of an era: for 2000-02-29, dayOfEra is 146096, and 146096 - 100 + 4 - 1 = 145999
  // gives year 399; without the - 1 it would give 400.
  std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  std::int64_t mp = (5 * dayOfYear + 2) / 153;
  int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February belong to the previous shifted year, so they get the 1 back that
  // DaysFromCivil took off.
  int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

std::int64_t ClampTicks(std::int64_t ticks) { return ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks); }

// Only ever clears valid, so one flag started as true gathers the outcome of several checks.
int CheckedField(int value, int min, int max, bool& valid) {
  if (value >= min && value <= max) return value;
  valid = false;
  return value < min ? min : max;
}

std::int64_t TicksFromFields(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  bool valid = true;
  year = CheckedField(year, 1, 9999, valid);
  month = CheckedField(month, 1, 12, valid);
  // Year and month must be clamped first: the day's limit depends on both, and DaysInMonth returns
  // 0 for a bad month. 2023-02-30 becomes 2023-02-28.
  day = CheckedField(day, 1, DateTime::DaysInMonth(year, month), valid);
  hour = CheckedField(hour, 0, 23, valid);
  minute = CheckedField(minute, 0, 59, valid);
  second = CheckedField(second, 0, 59, valid);
  millisecond = CheckedField(millisecond, 0, 999, valid);
  if (!valid) {
    Debug::LogError("DateTime: a field is out of range and was clamped, giving " +
                    std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day) +
                    " " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                    std::to_string(second) + "." + std::to_string(millisecond));
  }
  return DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
         minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
         millisecond * TimeSpan::TicksPerMillisecond;
}

// Floor division for the Unix readings (times before 1970 round toward the past).
std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
  // C++ division truncates toward zero, so a negative inexact quotient needs one less: -1 tick in
  // seconds gives 0, corrected to -1. Expects a positive b.
  std::int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

// Expects a non-negative value, since a minus sign would count toward the width. Longer numbers
// are kept whole.
void AppendPadded(std::string& text, std::int64_t value, size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) text.append(width - digits.size(), '0');
  text += digits;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : ticks(TicksFromFields(year, month, day, hour, minute, second, millisecond)), kind(kind) {}

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
  std::int64_t offset = 0;
  // On overflow the builtin stores a wrapped product, possibly of the wrong sign, so the offset is
  // replaced by the extreme on the input's side.
  if (__builtin_mul_overflow(seconds, TimeSpan::TicksPerSecond, &offset)) {
    offset = seconds > 0 ? INT64_MAX : INT64_MIN;
  }
  return DateTime(TimeSpan::AddTicks(UnixEpochTicks, offset), DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
  std::int64_t offset = 0;
  if (__builtin_mul_overflow(milliseconds, TimeSpan::TicksPerMillisecond, &offset)) {
    offset = milliseconds > 0 ? INT64_MAX : INT64_MIN;
  }
  return DateTime(TimeSpan::AddTicks(UnixEpochTicks, offset), DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixTimeSeconds() const {
  return FloorDivide(ticks - UnixEpochTicks, TimeSpan::TicksPerSecond);
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
  return FloorDivide(ticks - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

int DateTime::Year() const { return CivilFromDays(ticks / TimeSpan::TicksPerDay).year; }

int DateTime::Month() const { return CivilFromDays(ticks / TimeSpan::TicksPerDay).month; }

int DateTime::Day() const { return CivilFromDays(ticks / TimeSpan::TicksPerDay).day; }

int DateTime::DayOfYear() const {
  std::int64_t days = ticks / TimeSpan::TicksPerDay;
  // Both day numbers share one origin, so their difference is zero-based: 1 March 2023 gives 59 +
  // 1 = 60.
  return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

engine::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<engine::DayOfWeek>((ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(ticks - ticks % TimeSpan::TicksPerDay, kind); }

DateTime DateTime::AddTicks(std::int64_t value) const {
  return DateTime(ClampTicks(TimeSpan::AddTicks(ticks, value)), kind);
}

DateTime DateTime::AddMilliseconds(double value) const {
  return AddTicks(TimeSpan::FromMilliseconds(value).Ticks());
}

DateTime DateTime::AddSeconds(double value) const { return AddTicks(TimeSpan::FromSeconds(value).Ticks()); }

DateTime DateTime::AddMinutes(double value) const { return AddTicks(TimeSpan::FromMinutes(value).Ticks()); }

DateTime DateTime::AddHours(double value) const { return AddTicks(TimeSpan::FromHours(value).Ticks()); }

DateTime DateTime::AddDays(double value) const { return AddTicks(TimeSpan::FromDays(value).Ticks()); }

DateTime DateTime::AddMonths(int months) const {
  Civil date = CivilFromDays(ticks / TimeSpan::TicksPerDay);
  // Months are counted from year 0, so January of year 1 is 12 and anything lower is out of range.
  // The sum is 64-bit, so a huge months value cannot overflow it. Results out of range become the
  // exact first or last tick, dropping the time of day.
  std::int64_t monthIndex = static_cast<std::int64_t>(date.year) * 12 + (date.month - 1) + months;
  if (monthIndex < 12) return DateTime(0, kind);
  if (monthIndex >= 10000 * 12) return DateTime(kMaxTicks, kind);
  int year = static_cast<int>(monthIndex / 12);
  int month = static_cast<int>(monthIndex % 12) + 1;
  // 31 January 2024 plus one month has index 24289, hence February 2024 and day 29. Going back a
  // month then gives 29 January, not the 31st.
  int day = Mathf::Min(date.day, DaysInMonth(year, month));
  return DateTime(DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + ticks % TimeSpan::TicksPerDay, kind);
}

std::string DateTime::ToString() const {
  std::string text;
  Civil date = CivilFromDays(ticks / TimeSpan::TicksPerDay);
  AppendPadded(text, date.year, 4);
  text.push_back('-');
  AppendPadded(text, date.month, 2);
  text.push_back('-');
  AppendPadded(text, date.day, 2);
  text.push_back('T');
  AppendPadded(text, Hour(), 2);
  text.push_back(':');
  AppendPadded(text, Minute(), 2);
  text.push_back(':');
  AppendPadded(text, Second(), 2);
  text.push_back('.');
  // Seven digits hold every tick within the second, so no precision is lost.
  AppendPadded(text, ticks % TimeSpan::TicksPerSecond, 7);
  // Local and Unspecified times print alike, so the text does not preserve the kind.
  if (kind == DateTimeKind::Utc) text.push_back('Z');
  return text;
}

std::ostream& operator<<(std::ostream& out, const DateTime& value) { return out << value.ToString(); }

}  // namespace engine
