/*
 * Compares the text produced by ToStringF, ToString and ToStringG with literal strings, mostly
 * through tables of value, digits and expected text. Float and double values have separate tables
 * because the fixed-point and shortest forms depend on which type the value arrives as: 12345675
 * passed as a float is already cut to seven digits, as a double it would keep fifteen. One further
 * test has no expected texts and instead reads the output back with the C library. The tests share
 * no mutable state and can run in any order.
 */
#include "platform/engine/NumberFormat.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>

namespace engine {
namespace {

const double kInf = std::numeric_limits<double>::infinity();

// Rounding happens twice. 1.005f is stored as about 1.004999995; seven digits make it 1.005000,
// and two decimals then give 1.01. Rounding the stored value directly would give 1.00.
TEST(NumberFormat, FixedPointOfFloatsReducesToSevenDigitsThenRoundsHalfAway) {
  struct Case { float value; int decimals; const char* text; };
  // A negative value that rounds to zero loses its sign (-0.04f gives "0.0"), while -0.05f still
  // reaches "-0.1". Digits past the seventh are filled with zeros, so 16777216 is written
  // 16777220.
  const Case cases[] = {
      {1.25f, 1, "1.3"},      {12.45f, 1, "12.5"},   {0.5f, 0, "1"},        {-0.5f, 0, "-1"},
      {1.5f, 0, "2"},         {2.5f, 0, "3"},        {2.25f, 1, "2.3"},     {-2.25f, 1, "-2.3"},
      {0.05f, 1, "0.1"},      {0.1f, 2, "0.10"},     {3.14159f, 0, "3"},    {9.5f, 0, "10"},
      {999.95f, 1, "1000.0"}, {1234.5678f, 2, "1234.57"}, {123456789.0f, 2, "123456800.00"},
      {1e-10f, 2, "0.00"},    {100.0f, 0, "100"},    {1.0f, 3, "1.000"},    {0.0f, 1, "0.0"},
      {-0.0f, 0, "0"},        {-0.0f, 1, "0.0"},     {-0.04f, 1, "0.0"},    {-0.05f, 1, "-0.1"},
      {0.3f, 1, "0.3"},       {16777216.0f, 0, "16777220"}, {1.005f, 2, "1.01"},
      {0.7f, 10, "0.7000000000"},
      // Exact ties at the seventh digit round away from zero.
      {12345675.0f, 0, "12345680"}, {12345665.0f, 0, "12345670"}, {12345664.0f, 0, "12345660"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToStringF(c.value, c.decimals), c.text) << c.value << " F" << c.decimals;
  }
}

// The same two steps with fifteen digits: 2.675 is stored slightly below its decimal value,
// becomes 2.67500000000000, and so ends as 2.68 and not 2.67.
TEST(NumberFormat, FixedPointOfDoublesReducesToFifteenDigits) {
  struct Case { double value; int decimals; const char* text; };
  // A negative count of decimals acts as zero, as the row with -3 shows. 99.995 checks that a
  // carry can lengthen the integer part.
  const Case cases[] = {
      {0.5, 0, "1"},          {-0.5, 0, "-1"},       {1.5, 0, "2"},        {2.5, 0, "3"},
      {1.25, 1, "1.3"},       {12.45, 1, "12.5"},    {2.675, 2, "2.68"},   {0.125, 2, "0.13"},
      {1.0 / 3.0, 5, "0.33333"}, {1234567.891, 1, "1234567.9"}, {-1234.5, 0, "-1235"},
      {0.1, 20, "0.10000000000000000000"}, {1e21, 0, "1000000000000000000000"},
      {123456789012345678.0, 0, "123456789012346000"}, {-0.0, 2, "0.00"}, {-0.001, 2, "0.00"},
      {99.995, 2, "100.00"},  {1e-7, 6, "0.000000"}, {5e-7, 6, "0.000001"}, {42.0, 0, "42"},
      {2.5, -3, "3"},
      // Exact ties at the fifteenth digit round away from zero.
      {1000000000000005.0, 0, "1000000000000010"}, {-1000000000000005.0, 0, "-1000000000000010"},
      {1000000000000004.0, 0, "1000000000000000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToStringF(c.value, c.decimals), c.text) << c.value << " F" << c.decimals;
  }
  EXPECT_EQ(ToStringF(1.0, 150), "1." + std::string(99, '0'));  // decimals capped at 99
  EXPECT_EQ(ToStringF(std::nan(""), 1), "NaN");
  EXPECT_EQ(ToStringF(kInf, 1), "Infinity");
  EXPECT_EQ(ToStringF(-kInf, 0), "-Infinity");
  EXPECT_EQ(ToStringF(std::numeric_limits<float>::infinity(), 2), "Infinity");
  // The largest double is about 1.8E+308, which takes 309 digits before the point; any buffer used
  // for the text has to hold them all.
  EXPECT_EQ(ToStringF(std::numeric_limits<double>::max(), 0).size(), 309u);
}

// The text has the fewest digits that still identify the float. The rows keep plain notation while
// the integer part is no longer than seven digits or the digits needed, whichever is more:
// 16777216 needs eight and stays plain, 1e7f needs one and becomes 1E+07.
TEST(NumberFormat, ShortestTextOfFloats) {
  struct Case { float value; const char* text; };
  // Negative zero keeps its sign here, unlike in the fixed-point and general forms.
  const Case cases[] = {
      {0.1f, "0.1"},          {1.0f, "1"},           {1e20f, "1E+20"},       {1e7f, "1E+07"},
      {9999999.0f, "9999999"}, {16777216.0f, "16777216"}, {123456792.0f, "1.2345679E+08"},
      {0.0001f, "0.0001"},    {0.00001f, "1E-05"},   {1.5e-6f, "1.5E-06"},   {-2.5f, "-2.5"},
      {0.0f, "0"},            {-0.0f, "-0"},         {0.3f, "0.3"},          {1.0f / 3.0f, "0.33333334"},
      {100.0f, "100"},        {1234567.0f, "1234567"}, {3.4028235e38f, "3.4028235E+38"},
      {1e-45f, "1E-45"},      {390.0f * 0.3f, "117.00001"}, {4.99f, "4.99"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToString(c.value), c.text) << c.value;
  EXPECT_EQ(ToString(std::numeric_limits<float>::quiet_NaN()), "NaN");
  EXPECT_EQ(ToString(-std::numeric_limits<float>::infinity()), "-Infinity");
}

// For doubles the plain limit is fifteen digits in place of seven: 1e14 has fifteen and stays
// plain, 1e15 has sixteen but needs only one, so it takes an exponent.
TEST(NumberFormat, ShortestTextOfDoubles) {
  struct Case { double value; const char* text; };
  const Case cases[] = {
      {0.1, "0.1"},        {1.0 / 3.0, "0.3333333333333333"}, {1e15, "1E+15"},
      {1e14, "100000000000000"}, {123456789012345680.0, "1.2345678901234568E+17"},
      {4.99, "4.99"},      {0.1 + 0.2, "0.30000000000000004"}, {1e-5, "1E-05"},
      {0.0001, "0.0001"},  {5e-324, "5E-324"}, {1.7976931348623157e308, "1.7976931348623157E+308"},
      {9007199254740992.0, "9007199254740992"}, {-123.456, "-123.456"}, {2.0, "2"},
      {6.3e17, "6.3E+17"}, {0.0, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToString(c.value), c.text) << c.value;
}

TEST(NumberFormat, ShortestTextReadsBackExactly) {
  // The fixed seed makes a failing value come up again on the next run.
  std::mt19937_64 bits(12345);
  for (int i = 0; i < 20000; ++i) {
    float f = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
    double d = std::bit_cast<double>(bits());
    // NaN and infinity are skipped, since the text "NaN" cannot carry the payload bits that the
    // comparison would demand.
    if (std::isfinite(f)) {
      std::string text = ToString(f);
      // strtof reads straight to float; going through a double would round twice and could miss
      // the last bit. Comparing bits also catches a lost sign on zero.
      ASSERT_EQ(std::bit_cast<std::uint32_t>(std::strtof(text.c_str(), nullptr)), std::bit_cast<std::uint32_t>(f))
          << text;
    }
    if (std::isfinite(d)) {
      std::string text = ToString(d);
      ASSERT_EQ(std::bit_cast<std::uint64_t>(std::strtod(text.c_str(), nullptr)), std::bit_cast<std::uint64_t>(d))
          << text;
    }
  }
}

// The notation is chosen after rounding: -99999.5 at five digits becomes 100000, whose exponent 5
// is not below the precision, so the result is -1E+05. Trailing zeros are dropped.
TEST(NumberFormat, GeneralFormatWithAPrecision) {
  struct Case { double value; int precision; const char* text; };
  const Case cases[] = {
      {12345678.0, 7, "1.234568E+07"}, {10000000.0, 7, "1E+07"}, {9999999.0, 7, "9999999"},
      {11.0, 7, "11"},    {0.5, 7, "0.5"},    {12345675.0, 7, "1.234568E+07"},
      {1.0 / 3.0, 3, "0.333"}, {0.0001234, 2, "0.00012"}, {0.00001234, 3, "1.23E-05"},
      {-0.0, 7, "0"},     {123.456, 2, "1.2E+02"}, {-99999.5, 5, "-1E+05"}, {0.1, 0, "0.1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToStringG(c.value, c.precision), c.text) << c.value << " G" << c.precision;
  }
  // Damage texts: a float rounded up, seven significant digits.
  EXPECT_EQ(ToStringG(std::ceil(10.2f), 7), "11");
  EXPECT_EQ(ToStringG(9999999.0f, 7), "9999999");
  EXPECT_EQ(ToStringG(10000000.0f, 7), "1E+07");
  EXPECT_EQ(ToStringG(12345678.0f, 7), "1.234568E+07");
  // The digits come from the exact value, about 3.40282347E+38. Rounding the shortest text
  // 3.4028235 half away from zero would give 3.402824 instead.
  EXPECT_EQ(ToStringG(3.4028235e38f, 7), "3.402823E+38");
  EXPECT_EQ(ToStringG(std::numeric_limits<float>::infinity(), 7), "Infinity");
}

TEST(NumberFormat, Integers) {
  EXPECT_EQ(ToString(0), "0");
  EXPECT_EQ(ToString(-5), "-5");
  EXPECT_EQ(ToString(1234567), "1234567");
  // The magnitude of INT_MIN does not fit in an int, so negating it before writing the digits
  // would overflow.
  EXPECT_EQ(ToString(INT_MIN), "-2147483648");
  EXPECT_EQ(ToString(std::int64_t{638'400'000'000'000'000}), "638400000000000000");
}

}  // namespace
}  // namespace engine
