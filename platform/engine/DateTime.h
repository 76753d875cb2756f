#pragma once
// A calendar date and time as 100-nanosecond ticks since 0001-01-01 00:00 in the proleptic
// Gregorian calendar, with a kind flag (Local, Utc, Unspecified) that is carried along but never
// converted here: the wall clock (Time) supplies "now" and the local offset.
// Ticks are kept within [MinValue, MaxValue] (0 to 9999-12-31 23:59:59.9999999): the Add*
// functions and the constructors clamp instead of overflowing. Comparisons use ticks only.
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "platform/engine/TimeSpan.h"

namespace engine {

enum class DateTimeKind : int { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : int { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

class DateTime {
 public:
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
  /// Ticks of 1970-01-01 00:00.
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

  static const DateTime MinValue;
  static const DateTime MaxValue;
  /// 1970-01-01 00:00 UTC.
  static const DateTime UnixEpoch;

  constexpr DateTime() = default;
  /// Clamped into [0, MaxTicks].
  constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)), kind(kind) {}
  /// Out-of-range fields are logged as an error and clamped (year to 1..9999, month to 1..12,
  /// day to the month's days, hour to 0..23, minute and second to 0..59, millisecond to 0..999).
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static bool IsLeapYear(int year);
  /// Days in the month, 0 for a month outside 1..12.
  static int DaysInMonth(int year, int month);

  /// A UTC time from seconds / milliseconds since 1970-01-01 00:00 UTC.
  static DateTime FromUnixTimeSeconds(std::int64_t seconds);
  static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);
  /// Whole seconds / milliseconds since 1970-01-01 00:00, rounded down (toward the past). The
  /// kind is not looked at: convert a local time to UTC first.
  std::int64_t ToUnixTimeSeconds() const;
  std::int64_t ToUnixTimeMilliseconds() const;

  constexpr std::int64_t Ticks() const { return ticks; }
  constexpr DateTimeKind Kind() const { return kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  /// Day of the year, 1..366.
  int DayOfYear() const;
  int Hour() const { return static_cast<int>(ticks / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks / TimeSpan::TicksPerMillisecond % 1000); }
  engine::DayOfWeek DayOfWeek() const;
  /// Midnight of the same day, same kind.
  DateTime Date() const;
  /// Time since midnight.
  TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }
  /// The same ticks with another kind.
  DateTime WithKind(DateTimeKind newKind) const { return DateTime(ticks, newKind); }

  DateTime AddTicks(std::int64_t value) const;
  DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
  /// Fractions are rounded to the nearest tick; the result is clamped into [MinValue, MaxValue].
  DateTime AddMilliseconds(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddDays(double value) const;
  /// Same day of month where it exists, else the month's last day.
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const { return AddMonths(years * 12); }

  /// "yyyy-MM-ddTHH:mm:ss.fffffff" (with a trailing "Z" for UTC).
  std::string ToString() const;

  friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks - b.ticks); }
  friend DateTime operator-(DateTime a, TimeSpan b) { return a.AddTicks(-b.Ticks()); }
  friend DateTime operator+(DateTime a, TimeSpan b) { return a.AddTicks(b.Ticks()); }
  DateTime& operator+=(TimeSpan b) { return *this = *this + b; }
  DateTime& operator-=(TimeSpan b) { return *this = *this - b; }
  friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
  friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }

 private:
  std::int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks};
inline constexpr DateTime DateTime::UnixEpoch{DateTime::UnixEpochTicks, DateTimeKind::Utc};

/// Writes ToString().
std::ostream& operator<<(std::ostream& out, const DateTime& value);

}  // namespace engine
