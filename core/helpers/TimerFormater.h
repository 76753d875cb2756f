#pragma once
// Writes a time span as text in one of the timer layouts: clock layouts (01:05:07), unit layouts
// with editable unit codes (1h 5m 7s) and adaptive layouts that show the two largest units.
#include <string>
#include <string_view>

#include "platform/engine/TimeSpan.h"

namespace Core {

class TimerFormater {
 public:
  /// The layouts; 0/1/2/3 in a name stand for hours, minutes, seconds and days, a doubled digit
  /// for a two-digit zero-filled value.
  enum class TimerFormat : int {
    None = 0,
    Format_00_11_22 = 1,
    Format_0h_1m_2s = 2,
    Format_0h_1m = 3,
    Format_1m_2s = 4,
    Format_1_2 = 5,
    Format_1_22 = 6,
    Format_00h_11m = 7,
    Format_33d_00h_or_00h_11m = 8,
    Format_3d_0h_or_0h_1m_or_1m_2s = 9,
    Format_11_22 = 10,
    Format_33_00_or_00_11_or_11_22 = 11,
    Format_2s = 12,
    Format_3d_0h_or_0h_1m_or_11_22 = 13,
  };

  TimerFormater(TimerFormat timerFormat, std::string timerTextFormat, std::string secondsTextCode,
                std::string minutesTextCode, std::string hoursTextCode, std::string daysTextCode);
  virtual ~TimerFormater() = default;

  /// Replaces the format text (usually a prefix, the layout text and a suffix).
  virtual void SetFormat(std::string timerTextFormat);

  /// The layout text of a format, with {0} hours, {1} minutes, {2} seconds, {3} days; "" for
  /// values outside 1..13.
  static std::string ValidateTimerFormat(TimerFormat timerFormat);
  /// Whether the layout uses unit codes.
  static bool HasTextCode(TimerFormat timerFormat);

  /// The format text with the parts of `time` filled in. A negative span is shown as zero.
  std::string GetFormatedTimerText(engine::TimeSpan time);

 private:
  TimerFormat timerFormat = TimerFormat::Format_00_11_22;
  std::string timerTextFormat;
  std::string secondsTextCode = "s";
  std::string minutesTextCode = "m";
  std::string hoursTextCode = "h";
  std::string daysTextCode = "d";
  std::string builder;  // reused for every text
};

}  // namespace Core
