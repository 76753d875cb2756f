/*
 * Builds time spans from fractional units and writes them as text. The factories share one
 * conversion that scales to ticks and rounds, and ToString splits the magnitude into days, clock
 * fields and a fraction by division and remainder.
 */
#include "platform/engine/TimeSpan.h"

#include <ostream>

#include <cmath>

#include "platform/engine/Mathf.h"

namespace engine {
namespace {

TimeSpan FromUnits(double value, double ticksPerUnit) {
  // Rounding comes before the integer conversion and sends halves away from zero; 1.5 milliseconds
  // become 15,000 ticks.
  return TimeSpan(Mathf::ToLong(std::round(value * ticksPerUnit)));
}

// The value must be below 100 to give two digits; callers pass remainders of 24 or 60.
void AppendTwoDigits(std::string& text, std::uint64_t value) {
  text.push_back(static_cast<char>('0' + value / 10));
  text.push_back(static_cast<char>('0' + value % 10));
}

}  // namespace

TimeSpan TimeSpan::FromDays(double value) { return FromUnits(value, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double value) { return FromUnits(value, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double value) { return FromUnits(value, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double value) { return FromUnits(value, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return FromUnits(value, TicksPerMillisecond); }

TimeSpan TimeSpan::Duration() const { return ticks < 0 ? -*this : *this; }

std::string TimeSpan::ToString() const {
  std::string text;
  if (ticks < 0) text.push_back('-');
  // The magnitude as unsigned, so that MinValue has one too.
  std::uint64_t magnitude = ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
  // Days are left out when zero, but the clock fields are not: 93,784 seconds give 1.02:03:04.
  std::uint64_t days = magnitude / TicksPerDay;
  if (days > 0) text += std::to_string(days) + ".";
  AppendTwoDigits(text, magnitude / TicksPerHour % 24);
  text.push_back(':');
  AppendTwoDigits(text, magnitude / TicksPerMinute % 60);
  text.push_back(':');
  AppendTwoDigits(text, magnitude / TicksPerSecond % 60);
  std::uint64_t fraction = magnitude % TicksPerSecond;
  if (fraction > 0) {
    std::string digits = std::to_string(fraction);
    // Zeros on the left keep each digit's place value: 50,000 ticks are 5 milliseconds and print
    // as .0050000.
    text += "." + std::string(7 - digits.size(), '0') + digits;
  }
  return text;
}

std::ostream& operator<<(std::ostream& out, const TimeSpan& value) { return out << value.ToString(); }

}  // namespace engine
