#pragma once
// A length of time as a signed count of 100-nanosecond ticks. The From* factories round to the
// nearest tick and clamp to [MinValue, MaxValue] (NaN gives Zero); the Total* readings are
// doubles, the component readings (Days, Hours, ...) are whole parts truncated toward zero and
// carry the sign of the span. Arithmetic saturates at MinValue and MaxValue instead of
// overflowing.
#include <cstdint>
#include <iosfwd>
#include <string>

namespace engine {

class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerMinute = 600'000'000;
  static constexpr std::int64_t TicksPerHour = 36'000'000'000;
  static constexpr std::int64_t TicksPerDay = 864'000'000'000;

  static const TimeSpan Zero;
  static const TimeSpan MaxValue;
  static const TimeSpan MinValue;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
      : ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
              seconds * TicksPerSecond + milliseconds * TicksPerMillisecond) {}

  static TimeSpan FromDays(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMilliseconds(double value);
  static constexpr TimeSpan FromTicks(std::int64_t value) { return TimeSpan(value); }

  constexpr std::int64_t Ticks() const { return ticks; }
  constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }
  constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

  /// Absolute value (MinValue gives MaxValue).
  TimeSpan Duration() const;
  /// "[-][d.]hh:mm:ss[.fffffff]", the constant format.
  std::string ToString() const;

  constexpr TimeSpan operator-() const { return ticks == INT64_MIN ? TimeSpan(INT64_MAX) : TimeSpan(-ticks); }
  constexpr TimeSpan operator+() const { return *this; }
  friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(AddTicks(a.ticks, b.ticks)); }
  friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(SubtractTicks(a.ticks, b.ticks)); }
  constexpr TimeSpan& operator+=(TimeSpan o) { return *this = *this + o; }
  constexpr TimeSpan& operator-=(TimeSpan o) { return *this = *this - o; }
  friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
  friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

 /// a + b and a - b, saturated to the int64 range.
  static constexpr std::int64_t AddTicks(std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    if (__builtin_add_overflow(a, b, &result)) return b > 0 ? INT64_MAX : INT64_MIN;
    return result;
  }
  static constexpr std::int64_t SubtractTicks(std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    if (__builtin_sub_overflow(a, b, &result)) return b < 0 ? INT64_MAX : INT64_MIN;
    return result;
  }

 private:
  std::int64_t ticks = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};

/// Writes ToString().
std::ostream& operator<<(std::ostream& out, const TimeSpan& value);

}  // namespace engine
