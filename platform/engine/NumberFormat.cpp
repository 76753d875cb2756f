#include "platform/engine/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;
constexpr int kMaxDecimals = 99;
// Enough digits for the exact decimal expansion of any double.
constexpr int kExactPrecision = 770;

// A finite value as decimal digits: value = ±0.d1d2d3... × 10^scale. No leading or trailing
// zeros in digits; zero has no digits.
struct Decimal {
  bool negative = false;
  std::string digits;
  int scale = 0;
};

void StripTrailingZeros(Decimal& d) {
  size_t end = d.digits.find_last_not_of('0');
  d.digits.erase(end == std::string::npos ? 0 : end + 1);
  if (d.digits.empty()) d.scale = 0;
}

// Parses to_chars' scientific output "[-]d[.ddd]e±xx".
Decimal ParseScientific(std::string_view text) {
  Decimal d;
  if (!text.empty() && text.front() == '-') {
    d.negative = true;
    text.remove_prefix(1);
  }
  size_t e = text.find('e');
  d.digits.reserve(e);
  for (char c : text.substr(0, e)) {
    if (c != '.') d.digits.push_back(c);
  }
  int exponent = 0;
  std::string_view exp = text.substr(e + 1);
  if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
  std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
  d.scale = exponent + 1;
  StripTrailingZeros(d);
  return d;
}

// A finite double (every float is one exactly) as decimal digits, exact in its first `needed`
// digits and in whether the rest is below, at or above half a unit of the last of them, so that
// rounding to `needed` digits is decided on the exact value. Tries a short expansion first and
// falls back to the full one only when that cannot tell a tie from a value just below it.
Decimal Expand(double value, int needed) {
  static thread_local char buffer[kExactPrecision + 32];
  auto expand = [&](int precision) {
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision);
    return std::string_view(buffer, result.ptr - buffer);
  };
  int precision = std::min(needed + 20, kExactPrecision);
  std::string_view text = expand(precision);
  if (precision < kExactPrecision) {
    // The digits from the first one dropped on: "5000…" may come from "4999…" rounded up.
    // The text is "[-]d.ddd…e±xx", so digit k >= 1 sits after the sign, the first digit and '.'.
    std::string_view mantissa = text.substr(0, text.find('e'));
    size_t tail = (text.front() == '-' ? 1 : 0) + 1 + static_cast<size_t>(needed);
    if (needed > 0 && tail < mantissa.size() && mantissa[tail] == '5' &&
        mantissa.find_first_not_of('0', tail + 1) == std::string_view::npos) {
      text = expand(kExactPrecision);
    }
  }
  Decimal d = ParseScientific(text);
  if (d.digits.empty()) d.negative = std::signbit(value);
  return d;
}

template <class T>
Decimal Shortest(T value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  Decimal d = ParseScientific(std::string_view(buffer, result.ptr - buffer));
  if (d.digits.empty()) d.negative = std::signbit(value);
  return d;
}

// Keeps the first `count` digits, rounding half away from zero on the digits dropped.
void RoundTo(Decimal& d, int count) {
  if (count >= static_cast<int>(d.digits.size())) return;
  if (count < 0) {
    d.digits.clear();
    d.scale = 0;
    return;
  }
  bool up = d.digits[count] >= '5';
  d.digits.resize(count);
  if (up) {
    int i = count - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.scale;
    }
  }
  StripTrailingZeros(d);
}

// The digit at decimal position `index` (0 is the first digit after the point of 0.d1d2...),
// '0' outside the digits.
char DigitAt(const Decimal& d, int index) {
  return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "Infinity" : "-Infinity";
}

std::string Fixed(double value, int significant, int decimals) {
  if (!std::isfinite(value)) return NonFinite(value);
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  Decimal d = Expand(value, significant);
  RoundTo(d, significant);
  RoundTo(d, d.scale + decimals);
  std::string text;
  if (d.negative && !d.digits.empty()) text.push_back('-');
  if (d.scale > 0) {
    for (int i = 0; i < d.scale; ++i) text.push_back(DigitAt(d, i));
  } else {
    text.push_back('0');
  }
  if (decimals > 0) {
    text.push_back('.');
    for (int i = 0; i < decimals; ++i) text.push_back(DigitAt(d, d.scale + i));
  }
  return text;
}

// The general layout: plain while -4 <= exponent < maxDigits, scientific otherwise.
std::string General(const Decimal& d, int maxDigits, bool signOfZero) {
  std::string text;
  if (d.negative && (signOfZero || !d.digits.empty())) text.push_back('-');
  if (d.digits.empty()) {
    text.push_back('0');
    return text;
  }
  int position = d.scale;
  bool scientific = position > maxDigits || position < -3;
  if (scientific) position = 1;
  int next = 0;
  if (position > 0) {
    for (int i = 0; i < position; ++i) text.push_back(DigitAt(d, next++));
  } else {
    text.push_back('0');
  }
  if (next < static_cast<int>(d.digits.size())) {
    text.push_back('.');
    for (int i = position; i < 0; ++i) text.push_back('0');
    text.append(d.digits, next, std::string::npos);
  }
  if (scientific) {
    int exponent = d.scale - 1;
    text.push_back('E');
    text.push_back(exponent < 0 ? '-' : '+');
    int magnitude = std::abs(exponent);
    if (magnitude < 10) text.push_back('0');
    text.append(std::to_string(magnitude));
  }
  return text;
}

template <class T>
std::string ShortestText(T value, int minDigits) {
  if (!std::isfinite(value)) return NonFinite(value);
  Decimal d = Shortest(value);
  return General(d, std::max(static_cast<int>(d.digits.size()), minDigits), true);
}

std::string GeneralText(double value, int precision) {
  if (!std::isfinite(value)) return NonFinite(value);
  precision = std::min(precision, kMaxDecimals);
  Decimal d = Expand(value, precision);
  RoundTo(d, precision);
  return General(d, precision, false);
}

}  // namespace

std::string ToStringF(double value, int decimals) { return Fixed(value, kDoubleDigits, decimals); }

std::string ToStringF(float value, int decimals) { return Fixed(value, kFloatDigits, decimals); }

std::string ToString(double value) { return ShortestText(value, kDoubleDigits); }

std::string ToString(float value) { return ShortestText(value, kFloatDigits); }

std::string ToString(int value) { return std::to_string(value); }

std::string ToString(std::int64_t value) { return std::to_string(value); }

std::string ToStringG(double value, int precision) {
  return precision < 1 ? ToString(value) : GeneralText(value, precision);
}

std::string ToStringG(float value, int precision) {
  return precision < 1 ? ToString(value) : GeneralText(value, precision);
}

}  // namespace engine
