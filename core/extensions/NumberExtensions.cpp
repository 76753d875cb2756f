/*
 * Rounds, remaps and shortens numbers, builds display text from them, and offers small string
 * helpers for colour tags, capitals and stripping digits. The functions share no state, and
 * several integer ones compute in a wider type before narrowing the result. The longest path is
 * DeclOfNum, which picks a noun form and passes it to Composite, which in turn calls FormatNumber
 * for each number item. An unknown rounding direction throws, while a zero multiple or a bad noun
 * format is logged and answered with a fallback.
 */
#include "core/extensions/NumberExtensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "platform/engine/Debug.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/ColorUtility.h"
#include "platform/engine/NumberFormat.h"
#include "platform/engine/TextCase.h"

namespace Extensions {

namespace {

// __extension__ keeps pedantic builds from warning about the non-standard 128-bit type.
__extension__ typedef __int128 Int128;

using engine::Mathf;

}  // namespace

int RoundToValue(float value, int multiple, RoundType roundTowards) {
  // Checked before the multiple, so an unknown direction throws even when the multiple is 0.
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
    // In the default rounding mode ties go to the even count: with multiple 5, 12.5 gives 2.5,
    // then 2, then 10, while 17.5 gives 3.5, then 4, then 20.
    case RoundType::CLOSEST: rounded = std::nearbyint(static_cast<double>(quotient)); break;
  }
  // Multiplied in 64 bits, because the count times the multiple can leave the int range.
  const int64_t product = static_cast<int64_t>(Mathf::ToInt(rounded)) * multiple;
  const int result = Mathf::ToInt(static_cast<double>(product));
  // A positive value that lands on 0 falls back to plain rounding: 3 with multiple 10 and DOWN
  // gives floor(0.3) = 0, so 3 is returned.
  if (value > 0 && result <= 0) return Mathf::RoundToInt(value);
  return result;
}

int ToCycledIndex(int index, int collectionSize, int cycleOffset) {
  if (index < collectionSize) {
    // A negative index passes the test above even for an empty collection, where the modulo would
    // divide by zero.
    if (collectionSize == 0) return index;
    return static_cast<int>(static_cast<int64_t>(index) % collectionSize);
  }
  const int64_t divisor = static_cast<int64_t>(collectionSize) - cycleOffset;
  if (divisor == 0) return index;
  // Past the end, only the items from cycleOffset on repeat. With size 5 and offset 2 the divisor
  // is 3, so indices 5, 6, 7, 8 map to 2, 3, 4, 2.
  return static_cast<int>(cycleOffset + (static_cast<int64_t>(index) - cycleOffset) % divisor);
}

float detail::RemapFloat(float Value, float oldMin, float oldMax, float newMin, float newMax) {
  float t = 0;
  // An empty old range leaves t at 0 and so yields newMin. A reversed range works, since both
  // differences change sign: 5 in 10..0 gives -5 / -10 = 0.5.
  if (oldMin != oldMax) t = std::clamp((Value - oldMin) / (oldMax - oldMin), 0.0f, 1.0f);
  return newMin + (newMax - newMin) * t;
}

int detail::RemapInt(int Value, int oldMin, int oldMax, int newMin, int newMax) {
  // The fraction is cut toward zero: 1 in 0..3 mapped to 0..10 is 3.33 and gives 3.
  return Mathf::ToInt(std::trunc(RemapFloat(static_cast<float>(Value), static_cast<float>(oldMin),
                                     static_cast<float>(oldMax), static_cast<float>(newMin),
                                     static_cast<float>(newMax))));
}

uint64_t detail::RemapUInt64(uint64_t Value, uint64_t oldMin, uint64_t oldMax, uint64_t newMin, uint64_t newMax) {
  if (oldMax == oldMin) return newMin;
  const Int128 den = static_cast<Int128>(oldMax) - static_cast<Int128>(oldMin);
  // Signed differences allow a Value below oldMin and a descending new range, which unsigned
  // subtraction would wrap.
  const Int128 num = (static_cast<Int128>(Value) - static_cast<Int128>(oldMin)) *
                     (static_cast<Int128>(newMax) - static_cast<Int128>(newMin));
  // newMin joins the numerator so that the whole sum is truncated once. For 1 in 0..3 mapped to
  // 10..0 this is (30 - 10) / 3 = 6; adding the truncated -10 / 3 to 10 would give 7.
  const Int128 total = static_cast<Int128>(newMin) * den + num;
  Int128 result = total / den;
  // Unlike the float version, a Value outside the old range is extrapolated: 15 in 0..10 mapped to
  // 0..100 gives 150. Only the limits of uint64_t cap the result.
  if (result < 0) result = 0;
  if (result > static_cast<Int128>(std::numeric_limits<uint64_t>::max())) {
    return std::numeric_limits<uint64_t>::max();
  }
  return static_cast<uint64_t>(result);
}

// The bounds may come in either order, and both count as inside.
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
    // Each letter has two rows, so the decimal is dropped from three whole digits on: 12'345 is
    // shown from 12.345 with one decimal, 123'456 from 123.456 with none. The rows must stay in
    // descending order, as the first match returns.
    if (Value >= u.from) {
      const float quotient = static_cast<float>(Value) / u.divisor;
      return engine::ToStringF(quotient, u.oneDecimal ? 1 : 0) + u.letter;
    }
  }
  return std::to_string(Value);
}

std::string FormatIntToBigNumber(int Value) {
  // Widened before the negation, since the lowest int has no positive counterpart in int.
  if (Value < 0) return "-" + FormatToBigNumber(static_cast<uint64_t>(-static_cast<int64_t>(Value)));
  return FormatToBigNumber(static_cast<uint64_t>(Value));
}

uint64_t FormatToNumber(uint64_t Value, uint64_t formatNumber) {
  // A step of 0 would divide by zero. A value below the step is kept instead of dropping to 0: 30
  // with step 50 stays 30.
  if (formatNumber == 0 || Value <= formatNumber) return Value;
  return Value - Value % formatNumber;
}

uint64_t AutoFormatToNumber(uint64_t Value) {
  static constexpr uint64_t steps[] = {10, 50, 100, 500, 1'000, 100'000, 1'000'000, 100'000'000, 1'000'000'000};
  uint64_t step = 0;
  // The last match wins, so the steps must ascend. For 1'234 the tenth is 123, the step 100 and
  // the result 1'200. The step is at most a tenth of the value, so less than a tenth is lost;
  // below 100 no step fits and the value stays.
  for (uint64_t s : steps)
    if (s <= Value / 10) step = s;
  return step == 0 ? Value : FormatToNumber(Value, step);
}

int AutoFormatToNumber(int Value) {
  if (Value < 0) return Value;
  // The rounding only goes down, so the result fits back into int.
  return static_cast<int>(AutoFormatToNumber(static_cast<uint64_t>(Value)));
}

uint64_t Sum(std::span<const uint64_t> values) {
  uint64_t sum = 0;
  for (uint64_t v : values) sum += v;
  return sum;
}

std::string SetColor(std::string_view targetString, const engine::Color& color) {
  return fmt::format("<color=#{}>{}</color>", engine::ColorUtility::ToHtmlStringRGB(color), targetString);
}

// The colour is inserted as given, with no '#' added as in the overload above; a hex value must
// bring its own.
std::string SetColor(std::string_view targetString, std::string_view color) {
  return fmt::format("<color={}>{}</color>", color, targetString);
}

std::string Remove(std::string_view sourceString, std::string_view removeString) {
  std::string result(sourceString);
  // Only the first occurrence goes. An empty removeString is found at 0 and erases nothing.
  const size_t at = result.find(removeString);
  if (at != std::string::npos) result.erase(at, removeString.size());
  return result;
}

std::string UppercaseWords(std::string_view value) {
  using engine::TextCase;
  std::string result;
  result.reserve(value.size());
  bool wordStart = true;
  for (size_t i = 0; i < value.size();) {
    char32_t c = 0;
    const size_t length = TextCase::Decode(value, i, c);
    // Moving on by one byte here keeps the loop from stalling on a sequence that cannot be
    // decoded.
    if (length == 0) {  // not UTF-8: the byte stays as it is
      result += value[i++];
      wordStart = false;
      continue;
    }
    const char32_t upper = wordStart && TextCase::IsLower(c) ? TextCase::ToUpper(c) : c;
    if (upper == c) {
      result.append(value.substr(i, length));
    } else {
      TextCase::Encode(upper, result);
    }
    // Only a plain space opens a new word; a letter after a tab or hyphen keeps its case.
    wordStart = c == U' ';
    i += length;
  }
  return result;
}

namespace {

/// One standard number format (D, N, F, G or X, with an optional precision) applied to an int;
/// nothing for anything else.
std::optional<std::string> FormatNumber(int number, std::string_view pattern) {
  if (pattern.empty()) return std::to_string(number);
  const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(pattern[0])));
  std::string_view digits = pattern.substr(1);
  // At most two digits, so the precision is 0 to 99 and stoi cannot overflow.
  if (digits.size() > 2 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  // A missing precision differs from 0: "F" writes two decimals, "F0" none.
  const bool hasPrecision = !digits.empty();
  const int precision = hasPrecision ? std::stoi(std::string(digits)) : 0;
  const int64_t value = number;
  const uint64_t magnitude = static_cast<uint64_t>(value < 0 ? -value : value);
  const std::string sign = value < 0 ? "-" : "";
  switch (kind) {
    case 'G':
      if (hasPrecision) return std::nullopt;
      return std::to_string(number);
    case 'D': {
      std::string text = std::to_string(magnitude);
      // The zeros pad the digits alone and the sign comes after: -7 with "D3" gives "-007".
      if (static_cast<int>(text.size()) < precision) text.insert(0, static_cast<size_t>(precision) - text.size(), '0');
      return sign + text;
    }
    case 'N':
    case 'F': {
      std::string whole = std::to_string(magnitude);
      if (kind == 'N') {
        // Working from the right keeps the remaining positions valid: 1234567 takes a comma at 4,
        // then at 1, giving "1,234,567".
        for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(static_cast<size_t>(at), ",");
      }
      const int decimals = hasPrecision ? precision : 2;
      if (decimals > 0) whole += "." + std::string(static_cast<size_t>(decimals), '0');
      return sign + whole;
    }
    case 'X': {
      // Negative numbers show their 32-bit two's complement, so -1 gives "FFFFFFFF"; the case of
      // the digits follows the pattern letter.
      const auto bits = static_cast<uint32_t>(number);
      std::string text = pattern[0] == 'x' ? fmt::format("{:x}", bits) : fmt::format("{:X}", bits);
      if (static_cast<int>(text.size()) < precision) text.insert(0, static_cast<size_t>(precision) - text.size(), '0');
      return text;
    }
    default:
      return std::nullopt;
  }
}

/// Composite formatting as the noun-form texts are written: "{index[,alignment][:format]}" items
/// (index 0 the number, 1 the noun), "{{" and "}}" for braces. Nothing, with the reason in
/// `problem`, for anything else.
std::optional<std::string> Composite(std::string_view format, int number, std::string_view noun, std::string& problem) {
  std::string out;
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  for (size_t i = 0; i < format.size();) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      problem = "a '}' without its '{' (write \"}}\" for a brace)";
      return std::nullopt;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    // The first '}' ends the item, so a number format cannot contain an escaped brace.
    const size_t close = format.find('}', i);
    if (close == std::string_view::npos) {
      problem = "an item without its closing '}'";
      return std::nullopt;
    }
    std::string_view item = format.substr(i + 1, close - i - 1);
    i = close + 1;
    if (item.find('{') != std::string_view::npos) {
      problem = "a '{' inside an item";
      return std::nullopt;
    }
    // index
    size_t at = 0;
    while (at < item.size() && isDigit(item[at])) ++at;
    // Nine digits at most keep stoi within int.
    if (at == 0 || at > 9) {
      problem = "an item without an argument number";
      return std::nullopt;
    }
    const int index = std::stoi(std::string(item.substr(0, at)));
    while (at < item.size() && item[at] == ' ') ++at;
    // alignment
    int alignment = 0;
    if (at < item.size() && item[at] == ',') {
      ++at;
      while (at < item.size() && item[at] == ' ') ++at;
      const bool left = at < item.size() && item[at] == '-';
      if (left) ++at;
      const size_t from = at;
      while (at < item.size() && isDigit(item[at])) ++at;
      if (at == from || at - from > 6) {
        problem = "an alignment that is not a number below 1000000";
        return std::nullopt;
      }
      alignment = std::stoi(std::string(item.substr(from, at - from)));
      // The sign carries the side: negative pads on the right, positive on the left.
      if (left) alignment = -alignment;
      while (at < item.size() && item[at] == ' ') ++at;
    }
    std::string_view pattern;
    if (at < item.size() && item[at] == ':') {
      pattern = item.substr(at + 1);
      // Everything after the colon belongs to the pattern; moving to the end lets the leftover
      // check below pass.
      at = item.size();
    }
    if (at != item.size()) {
      problem = "an item that is not {index[,alignment][:format]}";
      return std::nullopt;
    }
    std::string text;
    if (index == 0) {
      std::optional<std::string> formatted = FormatNumber(number, pattern);
      if (!formatted) {
        problem = "the number format \"" + std::string(pattern) + "\" is not one of D, N, F, G, X";
        return std::nullopt;
      }
      text = std::move(*formatted);
    } else if (index == 1) {
      text = std::string(noun);  // a text takes no format
    } else {
      problem = "argument " + std::to_string(index) + " does not exist (0 is the number, 1 the noun)";
      return std::nullopt;
    }
    const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    // The width is a minimum and longer text is not cut: 42 in "{0,5}" gets three spaces in front,
    // in "{0,-5}" three behind.
    if (text.size() < width) {
      if (alignment > 0) {
        text.insert(0, width - text.size(), ' ');
      } else {
        text.append(width - text.size(), ' ');
      }
    }
    out += text;
  }
  return out;
}

}  // namespace

std::string DeclOfNum(int number, std::string_view title1, std::string_view title2,
                      std::string_view title5, std::string_view format) {
  const int64_t magnitude = std::abs(static_cast<int64_t>(number));
  // Indexed by the last digit, with 5 to 9 sharing the last entry: 1 takes title1, 2 to 4 take
  // title2, 0 and 5 to 9 take title5.
  static constexpr int cases[] = {2, 0, 1, 1, 1, 2};
  std::string_view titles[] = {title1, title2, title5};
  const int64_t lastTwo = magnitude % 100;
  // The last two digits are tested first, as 5 to 19 take title5 whatever their last digit: 12
  // gives title5, but 22 gives title2 and 21 title1.
  const int form = (lastTwo > 4 && lastTwo < 20) ? 2 : cases[std::min<int64_t>(magnitude % 10, 5)];
  std::string problem;
  if (std::optional<std::string> text = Composite(format, number, titles[form], problem)) return *text;
  // On a bad format the caller gets the raw text back, with no item filled in.
  engine::Debug::LogError(fmt::format("DeclOfNum: bad format \"{}\": {}; the text is kept as it is.", format, problem));
  return std::string(format);
}

std::string RemoveNumbers(std::string_view input) {
  std::string result;
  result.reserve(input.size());
  for (char c : input) {
    // Every '-' goes too, hyphens between words included.
    if ((c < '0' || c > '9') && c != '-') result += c;
  }
  return result;
}

std::string RemoveNumbersAndPunctuation(std::string_view input) {
  std::string result;
  result.reserve(input.size());
  for (char c : input) {
    const auto u = static_cast<unsigned char>(c);
    // ispunct is only asked about ASCII, so the bytes of multi-byte UTF-8 characters are kept.
    // "Lv. 12!" becomes "Lv ", as spaces stay.
    const bool punctuation = u < 0x80 && std::ispunct(u) != 0;
    if ((c < '0' || c > '9') && !punctuation) result += c;
  }
  return result;
}

}  // namespace Extensions
