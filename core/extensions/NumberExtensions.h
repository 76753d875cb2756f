#pragma once
// Number, rounding and text helpers of the game's toolbox.
#include <concepts>
#include <cstdint>
#include <type_traits>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/Color.h"

namespace Extensions {

/// Rounding direction of RoundToValue.
enum class RoundType : int { UP = 0, DOWN = 1, CLOSEST = 2 };

/// `value` rounded to a multiple of `multiple`; a positive value that would round to 0 or less
/// keeps its own value rounded to a whole number (ties to even). A `multiple` of 0 logs an error
/// and rounds to a whole number. Throws std::invalid_argument for an unknown direction.
int RoundToValue(float value, int multiple, RoundType roundTowards);

/// An index into a collection whose tail, from `cycleOffset` on, repeats without end.
int ToCycledIndex(int index, int collectionSize, int cycleOffset);

namespace detail {
float RemapFloat(float Value, float oldMin, float oldMax, float newMin, float newMax);
int RemapInt(int Value, int oldMin, int oldMax, int newMin, int newMax);
uint64_t RemapUInt64(uint64_t Value, uint64_t oldMin, uint64_t oldMax, uint64_t newMin, uint64_t newMax);
}  // namespace detail

/// Maps `Value` from [oldMin, oldMax] onto [newMin, newMax]; the form is chosen by the type of
/// `Value` (the bounds convert to it).
/// - float: clamped to the new range; an empty old range maps to newMin.
/// - int: the float mapping on the converted arguments, truncated towards 0.
/// - uint64_t: not clamped; exact, truncated. The caller keeps oldMin <= Value and
///   oldMin < oldMax (an empty old range gives newMin).
template <class T>
  requires std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, uint64_t>
T Remap(T Value, std::type_identity_t<T> oldMin, std::type_identity_t<T> oldMax, std::type_identity_t<T> newMin,
        std::type_identity_t<T> newMax) {
  if constexpr (std::same_as<T, float>) {
    return detail::RemapFloat(Value, oldMin, oldMax, newMin, newMax);
  } else if constexpr (std::same_as<T, int>) {
    return detail::RemapInt(Value, oldMin, oldMax, newMin, newMax);
  } else {
    return detail::RemapUInt64(Value, oldMin, oldMax, newMin, newMax);
  }
}

/// Whether `Value` lies between the two bounds (both included), whichever is the larger.
bool InRange(float Value, float num1, float num2);

/// The shortened display text of an amount: 999, 1.0k, 100k, 2.5b, 1.0q ...
std::string FormatToBigNumber(uint64_t Value);
/// The same for a 32-bit amount; a negative amount is written as its magnitude with a minus sign.
std::string FormatIntToBigNumber(int Value);

/// `Value` rounded down to a multiple of `formatNumber` when it is greater than it; unchanged
/// otherwise (and for a `formatNumber` of 0).
uint64_t FormatToNumber(uint64_t Value, uint64_t formatNumber);

/// `Value` rounded down (FormatToNumber) to the largest step of the ladder 10, 50, 100, 500,
/// 1,000, 100,000, 1,000,000, 100,000,000, 1,000,000,000 that is at most a tenth of it, so that
/// its leading digits stay (1,234 gives 1,200, 5,678 gives 5,500); a value below 100 has no such
/// step and stays unchanged.
uint64_t AutoFormatToNumber(uint64_t Value);
/// The same for a 32-bit amount; a negative amount stays unchanged.
int AutoFormatToNumber(int Value);

/// The sum in unsigned 64-bit arithmetic.
uint64_t Sum(std::span<const uint64_t> values);

/// The text wrapped in the rich-text colour tag of `color` ("<color=#RRGGBB>...</color>").
std::string SetColor(std::string_view targetString, const engine::Color& color);
/// The text wrapped in "<color=" + color + ">" ... "</color>".
std::string SetColor(std::string_view targetString, std::string_view color);

/// The text without the first occurrence of `removeString`.
std::string Remove(std::string_view sourceString, std::string_view removeString);

/// The first character and every lower-case letter after a space (U+0020), upper-cased; letters
/// of any script (UTF-8), by Unicode's case mappings.
std::string UppercaseWords(std::string_view value);

/// `format` filled with `number` ({0}) and its noun form ({1}): title1 for 1, 21, ...; title2 for
/// 2-4, 22-24, ...; title5 for the rest. A negative number takes the form of its magnitude.
/// Items are written {index[,alignment][:format]} ("{0:D3}", "{0,3}", "{0:N0}"); the number
/// takes the standard formats D, N, F, G and X with an optional precision ("." and ","
/// separators), "{{" and "}}" are braces. A format with anything else is logged and returned
/// as it is.
std::string DeclOfNum(int number, std::string_view title1, std::string_view title2,
                      std::string_view title5, std::string_view format);

/// The text without digits and hyphen-minus characters.
std::string RemoveNumbers(std::string_view input);

/// The text without digits, hyphen-minus and any other ASCII punctuation character
/// (!"#$%&'()*+,-./:;<=>?@[\]^_`{|}~); letters, spaces and other characters stay.
std::string RemoveNumbersAndPunctuation(std::string_view input);

}  // namespace Extensions
