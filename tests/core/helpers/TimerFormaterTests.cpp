/*
 * Checks how a time span becomes text. A layout value selects a template with numbered
 * placeholders, the caller may put its own words around that template, and the formatter fills in
 * the numbers with their unit codes. Fixed layouts keep all their parts, while adaptive ones
 * choose parts by the size of the span. Most cases sit in tables that compare the exact text,
 * spaces included.
 */
#include "core/helpers/TimerFormater.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Core::TimerFormater;
using Format = Core::TimerFormater::TimerFormat;
using engine::TimeSpan;

// Wraps the layout's own template in the prefix and suffix, as a caller would, and passes the unit
// codes smallest first: seconds, minutes, hours, days.
std::string Text(Format format, TimeSpan time, const std::string& prefix = "", const std::string& suffix = "") {
  TimerFormater formater(format, prefix + TimerFormater::ValidateTimerFormat(format) + suffix, "s", "m", "h", "d");
  return formater.GetFormatedTimerText(time);
}

TEST(TimerFormater, EveryLayout) {
  const TimeSpan short_(0, 1, 5, 7);  // 1 h 5 min 7 s
  const TimeSpan long_(2, 3, 4, 5);   // 2 d 3 h 4 min 5 s
  struct Case {
    Format format;
    const char* forShort;
    const char* forLong;
  };
  // A layout without days or hours carries them into its largest unit: 2 d 3 h is 51 h, and 51 h 4
  // min is 3064 min. Format_11_22 is the exception and drops the hours, so 1 h 5 min 7 s reads
  // "05:07".
  const Case cases[] = {
      {Format::None, "", ""},
      {Format::Format_00_11_22, "01:05:07", "51:04:05"},
      {Format::Format_0h_1m_2s, "1h 5m 7s", "51h 4m 5s"},
      {Format::Format_0h_1m, "1h 5m", "51h 4m"},
      {Format::Format_1m_2s, "65m 7s", "3064m 5s"},
      {Format::Format_1_2, "65:7", "3064:5"},
      {Format::Format_1_22, "65:07", "3064:05"},
      {Format::Format_00h_11m, "01h 05m", "51h 04m"},
      {Format::Format_33d_00h_or_00h_11m, " 01h 05m", "02d 03h "},
      {Format::Format_3d_0h_or_0h_1m_or_1m_2s, "1h 5m", "2d 3h"},
      {Format::Format_11_22, "05:07", "04:05"},
      {Format::Format_33_00_or_00_11_or_11_22, "", ""},
      {Format::Format_2s, "3907s", "183845s"},
      {Format::Format_3d_0h_or_0h_1m_or_11_22, "1h 5m", "2d 3h"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(c.format, short_), c.forShort) << static_cast<int>(c.format);
    EXPECT_EQ(Text(c.format, long_), c.forLong) << static_cast<int>(c.format);
  }
}

TEST(TimerFormater, SmallSpansAndPadding) {
  struct Case {
    Format format;
    TimeSpan time;
    const char* text;
  };
  // The adaptive layouts change parts at exact borders: 3600 s already reads "1h 0m", while 59 s
  // keeps its zero minutes as "0m 59s". Hours in Format_00_11_22 may grow past two digits, and 100
  // h in Format_11_22 leaves only "00:00".
  const Case cases[] = {
      {Format::Format_3d_0h_or_0h_1m_or_1m_2s, TimeSpan::FromSeconds(59), "0m 59s"},
      {Format::Format_3d_0h_or_0h_1m_or_1m_2s, TimeSpan::FromSeconds(60), "1m 0s"},
      {Format::Format_3d_0h_or_0h_1m_or_1m_2s, TimeSpan::FromSeconds(3600), "1h 0m"},
      {Format::Format_3d_0h_or_0h_1m_or_1m_2s, TimeSpan::FromSeconds(427), "7m 7s"},
      {Format::Format_3d_0h_or_0h_1m_or_11_22, TimeSpan::FromSeconds(427), "07:07"},
      {Format::Format_3d_0h_or_0h_1m_or_11_22, TimeSpan::FromSeconds(9), "00:09"},
      {Format::Format_1_22, TimeSpan::FromSeconds(9), "0:09"},
      {Format::Format_1_2, TimeSpan::FromSeconds(9), "0:9"},
      {Format::Format_00_11_22, TimeSpan::FromHours(100), "100:00:00"},
      {Format::Format_11_22, TimeSpan::FromHours(100), "00:00"},
      {Format::Format_00_11_22, TimeSpan::Zero, "00:00:00"},
      {Format::Format_00_11_22, TimeSpan::FromSeconds(-5), "00:00:00"},  // never negative
      {Format::Format_33d_00h_or_00h_11m, TimeSpan(12, 0, 0, 0), "12d 00h "},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(c.format, c.time), c.text) << static_cast<int>(c.format);
}

TEST(TimerFormater, PrefixSuffixAndUnitCodes) {
  const TimeSpan long_(2, 3, 4, 5);
  const TimeSpan minutes = TimeSpan::FromSeconds(307);
  // Adaptive layouts trim the whole text and leave no gap where hidden parts stood.
  EXPECT_EQ(Text(Format::Format_3d_0h_or_0h_1m_or_1m_2s, long_, "Word "), "Word 2d 3h");
  EXPECT_EQ(Text(Format::Format_3d_0h_or_0h_1m_or_1m_2s, minutes, "Word "), "Word 5m 7s");
  EXPECT_EQ(Text(Format::Format_3d_0h_or_0h_1m_or_11_22, minutes, "Next in ", "!"), "Next in 05:07!");
  EXPECT_EQ(Text(Format::Format_3d_0h_or_0h_1m_or_1m_2s, long_, "", "   "), "2d 3h");
  // A fixed layout is not trimmed, so the three spaces of the suffix stay.
  EXPECT_EQ(Text(Format::Format_0h_1m, long_, "", "   "), "51h 4m   ");
  // This layout has an empty template, which leaves just the prefix and suffix.
  EXPECT_EQ(Text(Format::Format_33_00_or_00_11_or_11_22, long_, "Soon", "!"), "Soon!");

  // Placeholders are numbered {0} hours, {1} minutes, {2} seconds and {3} days, which is not the
  // order of the unit codes in the constructor. Each code follows its number without a space.
  TimerFormater formater(Format::Format_0h_1m_2s, "{0} {1} {2}", "sec", "min", "hr", "day");
  EXPECT_EQ(formater.GetFormatedTimerText(TimeSpan(0, 1, 5, 7)), "1hr 5min 7sec");
  // Replaces the text only; the layout and the unit codes stay, and placeholders may be reordered
  // or left out.
  formater.SetFormat("left: {2} ({0})");
  EXPECT_EQ(formater.GetFormatedTimerText(TimeSpan(0, 1, 5, 7)), "left: 7sec (1hr)");
  EXPECT_EQ(formater.GetFormatedTimerText(TimeSpan(0, 1, 5, 7)), "left: 7sec (1hr)");  // format kept
}

TEST(TimerFormater, LayoutTablesAndUnitCodeLayouts) {
  // 14 and -1 lie just outside the known values 0 to 13 and give an empty template instead of a
  // failure.
  EXPECT_EQ(TimerFormater::ValidateTimerFormat(static_cast<Format>(14)), "");
  EXPECT_EQ(TimerFormater::ValidateTimerFormat(static_cast<Format>(-1)), "");
  EXPECT_EQ(TimerFormater::ValidateTimerFormat(Format::Format_3d_0h_or_0h_1m_or_11_22), "{3} {0} {1}:{2}");
  for (int f = 0; f <= 13; ++f) {
    // Lists the layouts by their numeric value, so inserting or reordering enumerators changes
    // what is expected here.
    const bool expected = f == 2 || f == 3 || f == 4 || f == 7 || f == 8 || f == 9 || f == 12 || f == 13;
    EXPECT_EQ(TimerFormater::HasTextCode(static_cast<Format>(f)), expected) << f;
  }
}

}  // namespace
