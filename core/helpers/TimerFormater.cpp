/*
 * Turns a time span into text in two stages: the span is first split into hour, minute, second and
 * day strings, then these replace the numbered placeholders of the format text. The timer format
 * picks how each string is built, while the format text decides where it lands, so the two have to
 * agree. Adaptive layouts also shorten a local copy of the format text before the substitution.
 */
#include "core/helpers/TimerFormater.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Core {

namespace {

using engine::TimeSpan;

std::string Number(int64_t value) { return std::to_string(value); }

/// A value of at most 9 gets a leading "0".
std::string Pad(int64_t value) { return value <= 9 ? "0" + Number(value) : Number(value); }

// Erases only the first occurrence; a text without `what` stays as it is.
void RemoveFirst(std::string& text, std::string_view what) {
  const size_t at = text.find(what);
  if (at != std::string::npos) text.erase(at, what.size());
}

// For a text of nothing but white space, `first` reaches the end and `last` the beginning, so the
// comparison fails and the result is an empty string instead of an inverted range.
void Trim(std::string& text) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  const auto first = std::find_if_not(text.begin(), text.end(), isSpace);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
  text = first < last ? std::string(first, last) : std::string();
}

}  // namespace

// The four unit codes share one type and run from seconds up to days, so the compiler cannot catch
// swapped arguments.
TimerFormater::TimerFormater(TimerFormat timerFormat, std::string timerTextFormat,
                             std::string secondsTextCode, std::string minutesTextCode,
                             std::string hoursTextCode, std::string daysTextCode)
    : timerFormat(timerFormat),
      timerTextFormat(std::move(timerTextFormat)),
      secondsTextCode(std::move(secondsTextCode)),
      minutesTextCode(std::move(minutesTextCode)),
      hoursTextCode(std::move(hoursTextCode)),
      daysTextCode(std::move(daysTextCode)) {}

// Only the text changes; the parts are still built by the rules of the `timerFormat` given at
// construction.
void TimerFormater::SetFormat(std::string text) { timerTextFormat = std::move(text); }

// Zero filling is not visible here: several layouts share "{1}:{2}" and differ only in how
// GetFormatedTimerText builds the parts. That method also searches the format text for the string
// returned here, so both sides must use the same layout text.
std::string TimerFormater::ValidateTimerFormat(TimerFormat format) {
  switch (format) {
    case TimerFormat::Format_00_11_22: return "{0}:{1}:{2}";
    case TimerFormat::Format_0h_1m_2s: return "{0} {1} {2}";
    case TimerFormat::Format_0h_1m: return "{0} {1}";
    case TimerFormat::Format_1m_2s: return "{1} {2}";
    case TimerFormat::Format_1_2: return "{1}:{2}";
    case TimerFormat::Format_1_22: return "{1}:{2}";
    case TimerFormat::Format_00h_11m: return "{0} {1}";
    case TimerFormat::Format_33d_00h_or_00h_11m: return "{3} {0} {1}";
    case TimerFormat::Format_3d_0h_or_0h_1m_or_1m_2s: return "{3} {0} {1} {2}";
    case TimerFormat::Format_11_22: return "{1}:{2}";
    case TimerFormat::Format_33_00_or_00_11_or_11_22: return "";
    case TimerFormat::Format_2s: return "{2}";
    case TimerFormat::Format_3d_0h_or_0h_1m_or_11_22: return "{3} {0} {1}:{2}";
    default: return "";
  }
}

// Has to match the cases of GetFormatedTimerText that append a unit code.
// Format_3d_0h_or_0h_1m_or_11_22 counts too, although it drops the codes below one hour.
bool TimerFormater::HasTextCode(TimerFormat format) {
  switch (format) {
    case TimerFormat::Format_0h_1m_2s:
    case TimerFormat::Format_0h_1m:
    case TimerFormat::Format_1m_2s:
    case TimerFormat::Format_00h_11m:
    case TimerFormat::Format_33d_00h_or_00h_11m:
    case TimerFormat::Format_3d_0h_or_0h_1m_or_1m_2s:
    case TimerFormat::Format_2s:
    case TimerFormat::Format_3d_0h_or_0h_1m_or_11_22:
      return true;
    default:
      return false;
  }
}

std::string TimerFormater::GetFormatedTimerText(TimeSpan time) {
  const TimeSpan span(std::max<int64_t>(time.Ticks(), 0));
  // Totals run past the next larger unit, for layouts that do not show that unit. For 26 h 5 min,
  // totalHours is 26 while days is 1 and hoursLeft is 2.
  const int64_t totalHours = span.Ticks() / TimeSpan::TicksPerHour;
  const int64_t totalMinutes = span.Ticks() / TimeSpan::TicksPerMinute;
  const int64_t totalSeconds = span.Ticks() / TimeSpan::TicksPerSecond;
  const int64_t days = span.Days();
  const int hoursLeft = span.Hours(), minutes = span.Minutes(), seconds = span.Seconds();

  // Parts in placeholder order: {0} hours, {1} minutes, {2} seconds, {3} days.
  std::array<std::string, 4> parts = {Number(totalHours), Number(minutes), Number(seconds), Number(days)};
  // A copy, because the adaptive layouts cut it down; the next call may need the units hidden in
  // this one.
  std::string format = timerTextFormat;

  switch (timerFormat) {
    case TimerFormat::Format_00_11_22:
      parts[0] = Pad(totalHours), parts[1] = Pad(minutes), parts[2] = Pad(seconds);
      break;
    // Both layouts share this case: Format_0h_1m has no {2} in its layout text, so its seconds
    // string is simply not placed.
    case TimerFormat::Format_0h_1m_2s:
    case TimerFormat::Format_0h_1m:
      parts[0] = Number(totalHours) + hoursTextCode;
      parts[1] = Number(minutes) + minutesTextCode;
      parts[2] = Number(seconds) + secondsTextCode;
      break;
    // No hours are shown, so they are carried in the minutes: 1 h 5 min 7 s gives 65 and 7.
    case TimerFormat::Format_1m_2s:
      parts[1] = Number(totalMinutes) + minutesTextCode;
      parts[2] = Number(seconds) + secondsTextCode;
      break;
    case TimerFormat::Format_1_2:
      parts[1] = Number(totalMinutes);
      break;
    // Differs from Format_1_2 only in the filled seconds: 1 min 5 s reads 1:05 here and 1:5 there.
    case TimerFormat::Format_1_22:
      parts[1] = Number(totalMinutes), parts[2] = Pad(seconds);
      break;
    case TimerFormat::Format_00h_11m:
      parts[0] = Pad(totalHours) + hoursTextCode;
      parts[1] = Pad(minutes) + minutesTextCode;
      break;
    case TimerFormat::Format_33d_00h_or_00h_11m:
      // Below one day totalHours equals the hours left, and the day part is blanked. From one day
      // on the minutes are blanked instead: 26 h 5 min gives 01 and 02 with the day and hour
      // codes.
      if (days < 1) {
        parts[3] = "";
        parts[0] = Pad(totalHours) + hoursTextCode;
        parts[1] = Pad(minutes) + minutesTextCode;
      } else {
        parts[3] = Pad(days) + daysTextCode;
        parts[0] = Pad(hoursLeft) + hoursTextCode;
        parts[1] = "";
      }
      break;
    case TimerFormat::Format_11_22:
      parts[1] = Pad(minutes), parts[2] = Pad(seconds);
      break;
    // Seconds are the only unit shown, so 1 min 30 s becomes 90.
    case TimerFormat::Format_2s:
      parts[2] = Number(totalSeconds) + secondsTextCode;
      break;
    case TimerFormat::Format_3d_0h_or_0h_1m_or_1m_2s:
    case TimerFormat::Format_3d_0h_or_0h_1m_or_11_22: {
      // The two largest units; the layout is cut down to the two parts shown, so that no
      // separator of a hidden part is left behind.
      std::string_view shown;
      std::array<std::string_view, 2> hidden;
      if (days >= 1) {
        parts[3] = Number(days) + daysTextCode;
        parts[0] = Number(hoursLeft) + hoursTextCode;
        shown = "{3} {0}", hidden = {"{1}", "{2}"};
      } else if (hoursLeft >= 1) {
        parts[0] = Number(hoursLeft) + hoursTextCode;
        parts[1] = Number(minutes) + minutesTextCode;
        shown = "{0} {1}", hidden = {"{3}", "{2}"};
      } else if (timerFormat == TimerFormat::Format_3d_0h_or_0h_1m_or_1m_2s) {
        parts[1] = Number(minutes) + minutesTextCode;
        parts[2] = Number(seconds) + secondsTextCode;
        shown = "{1} {2}", hidden = {"{3}", "{0}"};
      } else {
        parts[1] = Pad(minutes), parts[2] = Pad(seconds);
        shown = "{1}:{2}", hidden = {"{3}", "{0}"};
      }
      const std::string layout = ValidateTimerFormat(timerFormat);
      // With a prefix "Left: " and a span over a day, "Left: {3} {0} {1}:{2}" becomes "Left: {3}
      // {0}". If the format text does not contain the exact layout, only the hidden placeholders
      // are taken out and its own separators stay.
      if (const size_t at = format.find(layout); at != std::string::npos) {
        format.replace(at, layout.size(), shown);
      } else {
        for (std::string_view h : hidden) RemoveFirst(format, h);
      }
      // Runs before the values go in, so white space inside a unit code survives, while outer
      // white space of a prefix or suffix is cut.
      Trim(format);
      break;
    }
    default:
      break;
  }

  // Composite substitution of {0}..{3}; "{{" and "}}" stand for single braces.
  builder.clear();
  // A single pass that never rescans inserted parts, so braces in a unit code come out unchanged.
  // "{{0}}" yields "{0}": the first brace is followed by a brace and not a digit, so the escape
  // branch takes it. Other text, such as "{4}", is copied as it stands.
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '{' && i + 2 < format.size() && format[i + 1] >= '0' && format[i + 1] <= '3' &&
        format[i + 2] == '}') {
      builder += parts[format[i + 1] - '0'];
      i += 2;
    } else if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      builder += c;
      ++i;
    } else {
      builder += c;
    }
  }
  return builder;
}

}  // namespace Core
