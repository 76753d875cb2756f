#pragma once
// Reads the reminder schedule, a CSV text of the remote configuration ("NotificationData").
//
// Lines end with a line feed (a carriage return before it is dropped); fields are split at every
// comma (there is no quoting). Line 0 is the header: its first three columns (weekday, fire time,
// repeat interval) are not read; every further column is "<language>_<anything>", and the
// schedule's languages are the distinct language codes in order of first appearance. The
// columns then come in pairs, title and body, one pair per language in that order. Every further
// line is one reminder with id = its line number: weekday ("monday" ... "sunday", lower case;
// anything else means today), fire time "H:M" (empty: now plus the interval), repeat interval
// "D:H:M" (hours 0-23, minutes 0-59; empty: one day), then the language pairs. Times are the
// device's local time.
//
// A schedule is usable only when it has a language column and "en" is one of its languages.
// A line that is empty is passed over; a line without the title and body of the chosen language,
// or with a fire time or interval that does not read, is logged and skipped (its id is not
// reused); when every line was skipped the schedule counts as unusable.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/DateTime.h"
#include "platform/engine/TimeSpan.h"
#include "studio/notifications/Notification.h"

namespace Wexlor::HalvoraExternals::Notifications {

class NotificationCSVParser {
 public:
  static constexpr char CSV_LINE_SEPERATOR = '\n';
  static constexpr char CSV_FIELD_SEPERATOR = ',';
  static constexpr char CSV_FIRETIME_SEPERATOR = ':';
  static constexpr char CSV_LANGUAGE_SEPERATOR = '_';
  static constexpr int CVS_COLUMN_DAY_INDEX = 0;
  static constexpr int CVS_COLUMN_FIRETIME_INDEX = 1;
  static constexpr int CVS_COLUMN_INTERVAL_INDEX = 2;
  /// Days, hours and minutes separated by literal colons.
  static constexpr const char* REPEAT_INTERVAL_FORMAT = "d\\:h\\:m";

  /// Weekday texts (case-sensitive).
  static inline const std::map<std::string, engine::DayOfWeek, std::less<>> days = {
      {"monday", engine::DayOfWeek::Monday},       {"tuesday", engine::DayOfWeek::Tuesday},
      {"wednesday", engine::DayOfWeek::Wednesday}, {"thursday", engine::DayOfWeek::Thursday},
      {"friday", engine::DayOfWeek::Friday},       {"saturday", engine::DayOfWeek::Saturday},
      {"sunday", engine::DayOfWeek::Sunday},
  };

  /// The reminders in line order, with the texts of `notificationLanguage` when the schedule has
  /// it and of "en" otherwise; nothing when the schedule is unusable.
  static std::optional<std::vector<Notification>> ParseNotificationData(std::string_view notificationDataContent,
                                                                       std::string_view notificationLanguage);
  /// The language codes of a header line, distinct, in order of first appearance.
  static std::vector<std::string> GetAvailableLanguages(std::string_view header);
  /// The weekday of a weekday text; today's for any other text.
  static engine::DayOfWeek ParsePlannedDay(std::string_view text);
  /// One day for an empty text, else the exact "D:H:M" reading; nothing when it does not read.
  static std::optional<engine::TimeSpan> ParseRepeatInterval(std::string_view text);
  /// The first delivery: now plus `repeatInterval` for an empty text; otherwise the hours
  /// (before the first colon) and minutes (after the last) on the next `plannedDay` from today,
  /// today included, a week later when that is today and the time has passed. Nothing when the
  /// time does not read (hours 0-23, minutes 0-59).
  static std::optional<engine::DateTime> ParseFireTime(engine::DayOfWeek plannedDay, std::string_view text,
                                                       engine::TimeSpan repeatInterval);
  /// The device's local now.
  static engine::DateTime Now();
};

}  // namespace Wexlor::HalvoraExternals::Notifications
