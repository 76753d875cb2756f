/*
 * Pins down the number and text helpers: rounding, index cycling, remapping, short number texts,
 * colour tags, capitalisation and noun forms. Most tests run a table of inputs and expected
 * results through one helper and stream the input into the failure message, so a broken row can be
 * told apart. Where a helper reports bad input through the engine log, the test silences the
 * console and inspects the captured messages instead.
 */
#include "core/extensions/NumberExtensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Debug.h"

namespace {

using Extensions::RoundType;

// CLOSEST sends ties to the even multiple: 25 is 2.5 tens and gives 20, while 35 is 3.5 tens and
// gives 40. Values from 0 up to the multiple are only rounded to a whole number, so 3 stays 3 and
// does not become 0. Negative values do go to a multiple, and DOWN means towards minus infinity:
// -12 gives -20.
TEST(RoundToValue, CasesOfTheRewardRounding) {
  struct Case {
    float value;
    int multiple;
    RoundType mode;
    int expected;
  };
  const Case cases[] = {
      {25, 10, RoundType::CLOSEST, 20},  {35, 10, RoundType::CLOSEST, 40},   {45, 10, RoundType::CLOSEST, 40},
      {3, 10, RoundType::CLOSEST, 3},    {4.6f, 10, RoundType::CLOSEST, 5},  {5, 10, RoundType::CLOSEST, 5},
      {0.5f, 10, RoundType::CLOSEST, 0}, {0.4f, 10, RoundType::CLOSEST, 0},  {-3, 10, RoundType::CLOSEST, 0},
      {12, 10, RoundType::UP, 20},       {12, 10, RoundType::DOWN, 10},      {4, 10, RoundType::DOWN, 4},
      {-12, 10, RoundType::DOWN, -20},   {117, 10, RoundType::CLOSEST, 120}, {390 * 0.3f, 10, RoundType::UP, 120},
      {-25, 10, RoundType::CLOSEST, -20},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Extensions::RoundToValue(c.value, c.multiple, c.mode), c.expected)
        << c.value << " to " << c.multiple << " mode " << static_cast<int>(c.mode);
  }
}

TEST(RoundToValue, ZeroMultipleHugeValuesAndUnknownMode) {
  engine::Debug::SetConsoleEnabled(false);
  // A zero multiple cannot be divided by, so the value is rounded to a whole number and the error
  // is logged.
  EXPECT_EQ(Extensions::RoundToValue(7.5f, 0, RoundType::CLOSEST), 8);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "multiple is 0"));
  // Out of the int range: clamped, never overflowing.
  EXPECT_EQ(Extensions::RoundToValue(3e10f, 10, RoundType::CLOSEST), 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
  // would not give an int.
  EXPECT_EQ(Extensions::RoundToValue(-3e10f, 10, RoundType::DOWN), -2147483647 - 1);
  // A cast can produce an enum value outside the named modes; that has to throw, not fall through
  // to some default rounding.
  EXPECT_THROW(Extensions::RoundToValue(1, 10, static_cast<RoundType>(7)), std::invalid_argument);
}

// An index below the size is returned unchanged, even -1. Beyond it only the part from the offset
// on repeats: with size 5 and offset 2 the tail has 3 items, so index 9 becomes 2 + (9 - 2) % 3 =
// 3. A size of 0, or an offset equal to the size, leaves no tail and the index comes back as it
// was.
TEST(ToCycledIndex, TailRepeatsFromTheOffset) {
  struct Case {
    int index, size, offset, expected;
  };
  const Case cases[] = {
      {7, 5, 0, 2}, {3, 5, 2, 3}, {9, 5, 2, 3}, {-1, 5, 0, -1}, {5, 5, 2, 2}, {6, 5, 2, 3},
      {7, 5, 2, 4}, {8, 5, 2, 2}, {4, 5, 2, 4}, {3, 0, 0, 3},   {7, 5, 5, 7}, {2, 3, 2, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Extensions::ToCycledIndex(c.index, c.size, c.offset), c.expected)
        << c.index << " " << c.size << " " << c.offset;
  }
}

// The type of the first argument picks the form. The float form clamps to the target range,
// accepts a reversed source (0.25 in 1..0 is three quarters of the way, so 75) and returns the
// target's start when the source range is empty. The int form drops the fraction: 2 * 10 / 3 gives
// 6.
TEST(Remap, FloatIntAndUnsignedForms) {
  EXPECT_FLOAT_EQ(Extensions::Remap(0.5f, 0, 1, 0.15f, 1), 0.575f);
  EXPECT_FLOAT_EQ(Extensions::Remap(0.0f, 0, 1, 0.15f, 1), 0.15f);
  EXPECT_FLOAT_EQ(Extensions::Remap(-1.0f, 0, 1, 0.15f, 1), 0.15f);
  EXPECT_FLOAT_EQ(Extensions::Remap(2.0f, 0, 1, 10, 20), 20.0f);
  EXPECT_FLOAT_EQ(Extensions::Remap(5.0f, 3, 3, 10, 20), 10.0f);
  EXPECT_FLOAT_EQ(Extensions::Remap(0.25f, 1, 0, 0, 100), 75.0f);
  EXPECT_EQ(Extensions::Remap(1, 0, 3, 0, 10), 3);
  EXPECT_EQ(Extensions::Remap(2, 0, 3, 0, 10), 6);
  EXPECT_EQ(Extensions::Remap(uint64_t{1}, 0, 3, 0, 3), 1u);  // exact, not 0.999...
  EXPECT_EQ(Extensions::Remap(uint64_t{5}, 0, 10, 100, 200), 150u);
  EXPECT_EQ(Extensions::Remap(uint64_t{20}, 0, 10, 100, 200), 300u);  // not clamped
  // A falling target range must not wrap around in unsigned arithmetic: 100 less 7 tenths of 100
  // is 30.
  EXPECT_EQ(Extensions::Remap(uint64_t{7}, 0, 10, 100, 0), 30u);
}

TEST(InRange, EitherBoundMayBeTheLarger) {
  EXPECT_TRUE(Extensions::InRange(2, 1, 3));
  EXPECT_TRUE(Extensions::InRange(2, 3, 1));
  // The bounds themselves count as inside.
  EXPECT_TRUE(Extensions::InRange(3, 3, 1));
  EXPECT_FALSE(Extensions::InRange(3.5f, 3, 1));
}

// One decimal is shown while the scaled amount is below 100, and that choice is made before
// rounding. So 99999, which is 99.999k, prints as "100.0k", while 100000 prints as "100k".
// Rounding does not move an amount to the next unit either: 999999 stays "1000k".
TEST(FormatToBigNumber, ShortenedTexts) {
  struct Case {
    uint64_t amount;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1.0k"},
      {1250, "1.3k"},  // a tie rounds away from zero
      {1500, "1.5k"},
      {12345, "12.3k"},
      {99999, "100.0k"},
      {100000, "100k"},
      {999999, "1000k"},
      {1000000, "1.0m"},
      {2500000000ull, "2.5b"},
      {150000000000ull, "150b"},
      {1000000000000ull, "1.0t"},
      {500000000000000ull, "500t"},
      {1000000000000000ull, "1.0q"},
      {25000000000000000ull, "25.0q"},
  };
  for (const Case& c : cases) EXPECT_EQ(Extensions::FormatToBigNumber(c.amount), c.text) << c.amount;
  EXPECT_EQ(Extensions::FormatIntToBigNumber(1500), "1.5k");
  EXPECT_EQ(Extensions::FormatIntToBigNumber(2147483647), "2.1b");
  EXPECT_EQ(Extensions::FormatIntToBigNumber(-1500), "-1.5k");
  // The lowest int has no positive counterpart in int, so its magnitude has to be formed in a
  // wider or unsigned type.
  EXPECT_EQ(Extensions::FormatIntToBigNumber(-2147483647 - 1), "-2.1b");
}

// Rounds down to a multiple of the step, so 1234 with step 100 gives 1200. A value below the step
// is kept instead of becoming 0, and a step of 0 returns the value unchanged.
TEST(NumberHelpers, FormatToNumberAndSum) {
  EXPECT_EQ(Extensions::FormatToNumber(1234, 100), 1200u);
  EXPECT_EQ(Extensions::FormatToNumber(100, 100), 100u);
  EXPECT_EQ(Extensions::FormatToNumber(99, 100), 99u);
  EXPECT_EQ(Extensions::FormatToNumber(99, 0), 99u);
  const uint64_t values[] = {1, 2, UINT64_MAX};
  EXPECT_EQ(Extensions::Sum(values), 2u);  // unsigned wrap-around
}

TEST(TextHelpers, ColourTagsAndTexts) {
  EXPECT_EQ(Extensions::SetColor("x", engine::Color::white), "<color=#FFFFFF>x</color>");
  // A channel of 0.5 is 127.5 out of 255 and rounds up to 128, which is hex 80.
  EXPECT_EQ(Extensions::SetColor("Service registered A.", engine::Color(0.5f, 0.5f, 0.5f, 1)),
            "<color=#808080>Service registered A.</color>");
  EXPECT_EQ(Extensions::SetColor("x", "red"), "<color=red>x</color>");
  // Only the first occurrence is removed.
  EXPECT_EQ(Extensions::Remove("a-b-c", "-"), "ab-c");
  EXPECT_EQ(Extensions::Remove("abc", "z"), "abc");
  EXPECT_EQ(Extensions::UppercaseWords("hello big world"), "Hello Big World");
  EXPECT_EQ(Extensions::UppercaseWords("a\tb-c d"), "A\tb-c D");
  EXPECT_EQ(Extensions::RemoveNumbers("a-1b2"), "ab");
}

TEST(UppercaseWords, LettersOfEveryScriptStartTheirWords) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"привет большой мир", "Привет Большой Мир"},
      {"élan vital über alles", "Élan Vital Über Alles"},
      {"ąžuolas ir ėglė", "Ąžuolas Ir Ėglė"},
      {"αβγ δέλτα", "Αβγ Δέλτα"},
      {"ёлка\tёж-ёж ёж", "Ёлка\tёж-ёж Ёж"},  // only a space starts a word
      {"Já ÉS", "Já ÉS"},                   // upper-case letters stay as they are
      {"7 ℃ 日本 ß", "7 ℃ 日本 ß"},           // no letter with a capital form
      {"a\xff b", "A\xff B"},              // a byte that is not UTF-8 stays
  };
  for (const Case& c : cases) EXPECT_EQ(Extensions::UppercaseWords(c.in), c.out) << c.in;
}

// {0} is the number and {1} the noun form chosen for it. The digit count applies before the width:
// 3 with {0,6:D2} becomes "03" and is then padded to six characters. A negative width aligns left,
// and doubled braces print a single one.
TEST(DeclOfNum, StandardFormatItems) {
  engine::Debug::SetConsoleEnabled(false);
  struct Case {
    int number;
    const char* format;
    const char* out;
  };
  const Case cases[] = {
      {7, "{0:D3} {1}", "007 many"},
      {-7, "{0:D3}", "-007"},
      {1234, "{0:D2}", "1234"},
      {5, "[{0,3}] {1}", "[  5] many"},
      {5, "[{0,-3}]", "[5  ]"},
      {21, "{1,5}|{0}", "  one|21"},
      {1234567, "{0:N0} {1}", "1,234,567 many"},
      {-1234, "{0:N0}", "-1,234"},
      {1234, "{0:N2}", "1,234.00"},
      {12, "{0:N0}", "12"},
      {3, "{0,6:D2}", "    03"},
      {3, "{{{0}}} {1}", "{3} few"},
      {2, "{0} {1} {0}", "2 few 2"},
      {42, "{0:} {0:d3}", "42 042"},
  };
  for (const Case& c : cases) {
    // Cleared on each pass, so a logged error is blamed on the format that caused it.
    engine::Debug::ClearCapture();
    EXPECT_EQ(Extensions::DeclOfNum(c.number, "one", "few", "many", c.format), c.out) << c.format;
    EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 0u) << c.format;
  }
  // Anything else is logged and the format text is kept as it is.
  for (const char* bad : {"{0:Q3}", "{2}", "{0", "}{0}", "{0:D}x{", "{-1}", "{0,}", "{ 0}", "{0,9999999}", "{}"}) {
    // Without this, the error from an earlier bad format would satisfy the check for the current
    // one.
    engine::Debug::ClearCapture();
    EXPECT_EQ(Extensions::DeclOfNum(5, "one", "few", "many", bad), bad) << bad;
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "DeclOfNum")) << bad;
  }
}

// The last digit decides: 1 takes "one", 2 to 4 take "few", the rest "many". Numbers ending in 11
// to 14 are the exception, so 111 is "many" although it ends in 1. The sign is ignored.
TEST(DeclOfNum, NounForms) {
  struct Case {
    int number;
    const char* form;
  };
  const Case cases[] = {{1, "one"},   {21, "one"},  {3, "few"},   {22, "few"},  {5, "many"},  {11, "many"},
                        {12, "many"}, {14, "many"}, {100, "many"}, {111, "many"}, {0, "many"}, {-21, "one"},
                        {-3, "few"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Extensions::DeclOfNum(c.number, "one", "few", "many", "{0} {1}"),
              std::to_string(c.number) + " " + c.form);
  }
  engine::Debug::SetConsoleEnabled(false);
  // One bad brace spoils the whole format: even the valid {0} before it is left unreplaced.
  EXPECT_EQ(Extensions::DeclOfNum(2, "a", "b", "c", "{0} {"), "{0} {");
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "DeclOfNum"));
}

}  // namespace

// Values are cut down, never rounded up, to a step that depends on their size: 1234 drops to 1200
// in hundreds, but 5678 drops to 5500 in five hundreds. Values under 100 stay exact. The int form
// leaves negative numbers untouched.
TEST(NumberHelpers, AutoFormatToNumberKeepsTheLeadingDigits) {
  struct Case {
    uint64_t value, expected;
  };
  const Case cases[] = {
      {0, 0},         {7, 7},         {99, 99},      {100, 100},   {123, 120},       {499, 490},
      {1234, 1200},   {5678, 5500},   {9999, 9500},  {10000, 10000}, {123456, 123000},
      {1'234'567, 1'200'000}, {12'345'678, 12'000'000}, {5'000'000'001, 5'000'000'000},
      {18'446'744'073'709'551'615ull, 18'446'744'073'000'000'000ull},
  };
  for (const Case& c : cases) EXPECT_EQ(Extensions::AutoFormatToNumber(c.value), c.expected) << c.value;
  EXPECT_EQ(Extensions::AutoFormatToNumber(1234), 1200);
  EXPECT_EQ(Extensions::AutoFormatToNumber(-1234), -1234);
  EXPECT_EQ(Extensions::AutoFormatToNumber(2'147'483'647), 2'100'000'000);
}

TEST(TextHelpers, RemoveNumbersAndPunctuation) {
  // Spaces are kept, so removing "12," leaves two of them side by side. A hex escape swallows
  // every hex digit that follows it; the letter t ends the escape here, but a letter from a to f
  // would become part of it.
  const std::pair<const char*, const char*> cases[] = {
      {"a-1b2", "ab"},
      {"Level 12, stage 3.", "Level  stage "},
      {"x!y?z(w)", "xyzw"},
      {"no change", "no change"},
      {"", ""},
      {"\xc3\xa9t\xc3\xa9 2024!", "\xc3\xa9t\xc3\xa9 "},  // letters beyond ASCII stay
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(Extensions::RemoveNumbersAndPunctuation(input), expected) << input;
}
