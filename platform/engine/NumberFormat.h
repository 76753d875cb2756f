#pragma once
// Numbers as texts, always with "." as the decimal separator and never with group separators.
//
// ToStringF(value, decimals) is the fixed-point format "F<decimals>": the value is first reduced
// to 15 significant digits (double) or 7 (float), then rounded half away from zero to the
// decimals asked: 1.25f -> "1.3", 12.45f -> "12.5", 0.5 -> "1" (F0), -0.5 -> "-1". A result
// whose digits are all zero carries no sign ("0", "0.0"). NaN and infinities are "NaN",
// "Infinity" and "-Infinity".
//
// ToString(value) is the shortest text that reads back to the same float or double, in the
// general form: plain digits while the decimal exponent is at least -4 and below max(15, digits)
// for a double or max(7, digits) for a float, otherwise scientific with a signed exponent of at
// least two digits: 0.1f -> "0.1", 1.0f -> "1", 1e20f -> "1E+20", 1e7f -> "1E+07",
// 1e-5 -> "1E-05". Negative zero is "-0", so that it reads back as itself.
//
// ToStringG(value, precision) is the general format "G<precision>": the value reduced to
// precision significant digits (rounded half away from zero), trailing zeros dropped, plain
// while the exponent is at least -4 and below precision, else scientific as above:
// ToStringG(12345678.0f, 7) -> "1.234568E+07", ToStringG(9999999.0f, 7) -> "9999999".
// A precision below 1 means the shortest round-trip text (ToString).
//
// Decimals and precisions above 99 are treated as 99, negative decimals as 0.
#include <cstdint>
#include <string>

namespace engine {

std::string ToStringF(double value, int decimals);
std::string ToStringF(float value, int decimals);

std::string ToString(double value);
std::string ToString(float value);
std::string ToString(int value);
std::string ToString(std::int64_t value);

std::string ToStringG(double value, int precision);
std::string ToStringG(float value, int precision);

}  // namespace engine
