#include "core/extensions/NumberExtensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/engine/Debug.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/ColorUtility.h"
#include "platform/engine/NumberFormat.h"

namespace Extensions {

namespace {

__extension__ typedef __int128 Int128;

using engine::Mathf;

}  // namespace

int RoundToValue(float value, int multiple, RoundType roundTowards) {
  if (roundTowards != RoundType::UP && roundTowards != RoundType::DOWN &&
      roundTowards != RoundType::CLOSEST) {
    throw std::invalid_argument(fmt::format("RoundToValue: unknown rounding direction {}",
                                            static_cast<int>(roundTowards)));
  }
  if (multiple == 0) {
    engine::Debug::LogError("RoundToValue: the multiple is 0; rounding to a whole number.");
    return Mathf::RoundToInt(value);
  }
  const float quotient = value / static_cast<float>(multiple);
  double rounded = 0;
  switch (roundTowards) {
    case RoundType::UP: rounded = std::ceil(quotient); break;
    case RoundType::DOWN: rounded = std::floor(quotient); break;
    case RoundType::CLOSEST: rounded = std::nearbyint(static_cast<double>(quotient)); break;
  }
  const int64_t product = static_cast<int64_t>(Mathf::ToInt(rounded)) * multiple;
  const int result = Mathf::ToInt(static_cast<double>(product));
  if (value > 0 && result <= 0) return Mathf::RoundToInt(value);
  return result;
}

int ToCycledIndex(int index, int collectionSize, int cycleOffset) {
  if (index < collectionSize) {
    if (collectionSize == 0) return index;
    return static_cast<int>(static_cast<int64_t>(index) % collectionSize);
  }
  const int64_t divisor = static_cast<int64_t>(collectionSize) - cycleOffset;
  if (divisor == 0) return index;
  return static_cast<int>(cycleOffset + (static_cast<int64_t>(index) - cycleOffset) % divisor);
}

float detail::RemapFloat(float Value, float oldMin, float oldMax, float newMin, float newMax) {
  float t = 0;
  if (oldMin != oldMax) t = std::clamp((Value - oldMin) / (oldMax - oldMin), 0.0f, 1.0f);
  return newMin + (newMax - newMin) * t;
}

int detail::RemapInt(int Value, int oldMin, int oldMax, int newMin, int newMax) {
  return Mathf::ToInt(std::trunc(RemapFloat(static_cast<float>(Value), static_cast<float>(oldMin),
                                     static_cast<float>(oldMax), static_cast<float>(newMin),
                                     static_cast<float>(newMax))));
}

uint64_t detail::RemapUInt64(uint64_t Value, uint64_t oldMin, uint64_t oldMax, uint64_t newMin, uint64_t newMax) {
  if (oldMax == oldMin) return newMin;
  const Int128 den = static_cast<Int128>(oldMax) - static_cast<Int128>(oldMin);
  const Int128 num = (static_cast<Int128>(Value) - static_cast<Int128>(oldMin)) *
                     (static_cast<Int128>(newMax) - static_cast<Int128>(newMin));
  const Int128 total = static_cast<Int128>(newMin) * den + num;
  Int128 result = total / den;
  if (result < 0) result = 0;
  if (result > static_cast<Int128>(std::numeric_limits<uint64_t>::max())) {
    return std::numeric_limits<uint64_t>::max();
  }
  return static_cast<uint64_t>(result);
}

bool InRange(float Value, float num1, float num2) {
  return Value >= std::min(num1, num2) && Value <= std::max(num1, num2);
}

std::string FormatToBigNumber(uint64_t Value) {
  struct Unit {
    uint64_t from;       // first amount of this row
    float divisor;
    bool oneDecimal;
    const char* letter;
  };
  // Rows from the largest down; the first whose start the amount reaches is used.
  static constexpr Unit units[] = {
      {1'000'000'000'000'000ull, 1e15f, true, "q"},
      {100'000'000'000'000ull, 1e12f, false, "t"},
      {1'000'000'000'000ull, 1e12f, true, "t"},
      {100'000'000'000ull, 1e9f, false, "b"},
      {1'000'000'000ull, 1e9f, true, "b"},
      {100'000'000ull, 1e6f, false, "m"},
      {1'000'000ull, 1e6f, true, "m"},
      {100'000ull, 1e3f, false, "k"},
      {1'000ull, 1e3f, true, "k"},
  };
  for (const Unit& u : units) {
    if (Value >= u.from) {
      const float quotient = static_cast<float>(Value) / u.divisor;
      return engine::ToStringF(quotient, u.oneDecimal ? 1 : 0) + u.letter;
    }
  }
  return std::to_string(Value);
}

std::string FormatIntToBigNumber(int Value) {
  if (Value < 0) return "-" + FormatToBigNumber(static_cast<uint64_t>(-static_cast<int64_t>(Value)));
  return FormatToBigNumber(static_cast<uint64_t>(Value));
}

uint64_t FormatToNumber(uint64_t Value, uint64_t formatNumber) {
  if (formatNumber == 0 || Value <= formatNumber) return Value;
  return Value - Value % formatNumber;
}

uint64_t Sum(std::span<const uint64_t> values) {
  uint64_t sum = 0;
  for (uint64_t v : values) sum += v;
  return sum;
}

std::string SetColor(std::string_view targetString, const engine::Color& color) {
  return fmt::format("<color=#{}>{}</color>", engine::ColorUtility::ToHtmlStringRGB(color), targetString);
}

std::string SetColor(std::string_view targetString, std::string_view color) {
  return fmt::format("<color={}>{}</color>", color, targetString);
}

std::string Remove(std::string_view sourceString, std::string_view removeString) {
  std::string result(sourceString);
  const size_t at = result.find(removeString);
  if (at != std::string::npos) result.erase(at, removeString.size());
  return result;
}

std::string UppercaseWords(std::string_view value) {
  std::string result(value);
  for (size_t i = 0; i < result.size(); ++i) {
    const bool wordStart = i == 0 || result[i - 1] == ' ';
    if (wordStart && result[i] >= 'a' && result[i] <= 'z') result[i] = static_cast<char>(result[i] - 'a' + 'A');
  }
  return result;
}

std::string DeclOfNum(int number, std::string_view title1, std::string_view title2,
                      std::string_view title5, std::string_view format) {
  const int64_t magnitude = std::abs(static_cast<int64_t>(number));
  static constexpr int cases[] = {2, 0, 1, 1, 1, 2};
  std::string_view titles[] = {title1, title2, title5};
  const int64_t lastTwo = magnitude % 100;
  const int form = (lastTwo > 4 && lastTwo < 20) ? 2 : cases[std::min<int64_t>(magnitude % 10, 5)];
  try {
    return fmt::format(fmt::runtime(format), number, titles[form]);
  } catch (const fmt::format_error& e) {
    engine::Debug::LogError(fmt::format("DeclOfNum: bad format \"{}\": {}", format, e.what()));
    return std::string(format);
  }
}

std::string RemoveNumbers(std::string_view input) {
  std::string result;
  result.reserve(input.size());
  for (char c : input) {
    if ((c < '0' || c > '9') && c != '-') result += c;
  }
  return result;
}

}  // namespace Extensions
