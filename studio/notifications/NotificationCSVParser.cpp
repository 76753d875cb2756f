/*
 * Turns the schedule text into reminders in one pass. ParseNotificationData splits the text into
 * lines, takes the language order from the header, works out which two columns hold the wanted
 * texts, and then reads each row through the day, interval and fire time parsers. The interval is
 * read before the fire time, because an empty fire time is counted from it. Rows that do not read
 * are logged and left out, while an empty result means the caller has to fall back.
 */
#include "studio/notifications/NotificationCSVParser.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace Wexlor::HalvoraExternals::Notifications {

namespace {

// Returns at least one part, even for an empty text, which is why the caller may read lines[0]
// unchecked. Empty fields are kept: "a,,b" gives "a", "" and "b". The parts are views into `text`,
// so they must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::string_view WithoutCarriageReturn(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

/// A whole number of 1 to `maxDigits` digits in [0, max]; nothing otherwise.
std::optional<int> Number(std::string_view text, size_t maxDigits, int max) {
  // The length is limited before any arithmetic: the longest text allowed here, 8 digits, reaches
  // 99,999,999 and fits an int. Leading zeros pass, so "07" reads as 7, while signs and spaces are
  // refused.
  if (text.empty() || text.size() > maxDigits) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > max) return std::nullopt;
  return value;
}

bool IsBlankLine(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

engine::DateTime NotificationCSVParser::Now() {
  return engine::DateTime(engine::WallClock::LocalNowTicks(), engine::DateTimeKind::Local);
}

std::vector<std::string> NotificationCSVParser::GetAvailableLanguages(std::string_view header) {
  std::vector<std::string> languages;
  std::vector<std::string_view> columns = Split(WithoutCarriageReturn(header), CSV_FIELD_SEPERATOR);
  // For the columns "day,time,interval,en_title,en_body,ua_title,ua_body" the result is "en",
  // "ua". A column without an underscore counts whole as a code.
  for (size_t i = 3; i < columns.size(); ++i) {
    std::string_view column = columns[i];
    const size_t underscore = column.find(CSV_LANGUAGE_SEPERATOR);
    std::string code(underscore == std::string_view::npos ? column : column.substr(0, underscore));
    if (std::find(languages.begin(), languages.end(), code) == languages.end()) languages.push_back(std::move(code));
  }
  return languages;
}

engine::DayOfWeek NotificationCSVParser::ParsePlannedDay(std::string_view text) {
  auto it = days.find(text);
  return it != days.end() ? it->second : Now().DayOfWeek();
}

std::optional<engine::TimeSpan> NotificationCSVParser::ParseRepeatInterval(std::string_view text) {
  // An empty interval is a valid value, unlike a malformed one, which makes the caller skip the
  // row.
  if (text.empty()) return engine::TimeSpan::FromDays(1);
  std::vector<std::string_view> parts = Split(text, CSV_FIRETIME_SEPERATOR);
  if (parts.size() != 3) return std::nullopt;
  std::optional<int> d = Number(parts[0], 8, 99'999'999), h = Number(parts[1], 2, 23), m = Number(parts[2], 2, 59);
  if (!d || !h || !m) return std::nullopt;
  return engine::TimeSpan(*d, *h, *m, 0);
}

std::optional<engine::DateTime> NotificationCSVParser::ParseFireTime(engine::DayOfWeek plannedDay,
                                                                     std::string_view text,
                                                                     engine::TimeSpan repeatInterval) {
  const engine::DateTime now = Now();
  // The planned weekday plays no part here: with an empty interval as well, the first delivery is
  // this time tomorrow.
  if (text.empty()) return now + repeatInterval;
  const size_t first = text.find(CSV_FIRETIME_SEPERATOR);
  const size_t last = text.rfind(CSV_FIRETIME_SEPERATOR);
  if (first == std::string_view::npos) return std::nullopt;
  std::optional<int> hours = Number(text.substr(0, first), 2, 23);
  std::optional<int> minutes = Number(text.substr(last + 1), 2, 59);
  if (!hours || !minutes) return std::nullopt;
  const int today = static_cast<int>(now.DayOfWeek());
  // Adding 7 keeps the left side of % from going negative. With Friday as 5 and Monday as 1, (1 -
  // 5 + 7) % 7 gives 3 days ahead; the same weekday gives 0.
  const int daysAhead = (static_cast<int>(plannedDay) - today + 7) % 7;
  engine::DateTime candidate = now.Date().AddDays(daysAhead) + engine::TimeSpan(*hours, *minutes, 0);
  // Only a time planned for today can already have passed, as any other weekday lies at least one
  // midnight ahead. A time equal to now is kept.
  if (static_cast<int>(plannedDay) == today && candidate < now) candidate = candidate.AddDays(7);
  return candidate;
}

std::optional<std::vector<Notification>> NotificationCSVParser::ParseNotificationData(
    std::string_view content, std::string_view language) {
  std::vector<std::string_view> lines = Split(content, CSV_LINE_SEPERATOR);
  const std::vector<std::string> languages = GetAvailableLanguages(lines[0]);
  // Requiring "en" here guarantees that the fallback search below finds an entry, so `chosen` can
  // be dereferenced.
  if (languages.empty() || std::find(languages.begin(), languages.end(), "en") == languages.end()) return std::nullopt;
  auto chosen = std::find(languages.begin(), languages.end(), language);
  if (chosen == languages.end()) chosen = std::find(languages.begin(), languages.end(), "en");
  // The language's position gives its column pair: with "en", "ua" and "ua" chosen, k is 1, the
  // title is field 5 and the body field 6.
  const size_t k = static_cast<size_t>(chosen - languages.begin());
  const size_t titleColumn = 3 + 2 * k, bodyColumn = 4 + 2 * k;

  std::vector<Notification> notifications;
  int skipped = 0;
  for (size_t i = 1; i < lines.size(); ++i) {
    std::string_view line = WithoutCarriageReturn(lines[i]);
    if (IsBlankLine(line)) continue;
    // The id counts blank and skipped lines too, so a bad row does not shift the ids of the rows
    // after it.
    const int id = static_cast<int>(i);
    auto skip = [&](std::string_view why) {
      engine::Debug::LogError(fmt::format("Notifications: schedule line {} skipped ({}).", id, why));
      ++skipped;
    };
    std::vector<std::string_view> fields = Split(line, CSV_FIELD_SEPERATOR);
    // The body is the highest field read, so this one check covers every index used below,
    // including the first three columns.
    if (fields.size() <= bodyColumn) {
      skip(fmt::format("{} fields, the \"{}\" texts need {}", fields.size(), *chosen, bodyColumn + 1));
      continue;
    }
    const engine::DayOfWeek day = ParsePlannedDay(fields[CVS_COLUMN_DAY_INDEX]);
    std::optional<engine::TimeSpan> interval = ParseRepeatInterval(fields[CVS_COLUMN_INTERVAL_INDEX]);
    if (!interval) {
      skip(fmt::format("the repeat interval \"{}\" is not days:hours:minutes", fields[CVS_COLUMN_INTERVAL_INDEX]));
      continue;
    }
    std::optional<engine::DateTime> fireTime = ParseFireTime(day, fields[CVS_COLUMN_FIRETIME_INDEX], *interval);
    if (!fireTime) {
      skip(fmt::format("the fire time \"{}\" is not hours:minutes", fields[CVS_COLUMN_FIRETIME_INDEX]));
      continue;
    }
    notifications.push_back(Notification{id, *fireTime, *interval, std::string(fields[titleColumn]),
                                         std::string(fields[bodyColumn])});
  }
  // A schedule with only a header or blank lines has skipped nothing and returns an empty list,
  // which schedules no reminder instead of the default one.
  if (notifications.empty() && skipped > 0) {
    engine::Debug::LogError("Notifications: no line of the schedule could be read; the default reminder is used.");
    return std::nullopt;
  }
  return notifications;
}

}  // namespace Wexlor::HalvoraExternals::Notifications
