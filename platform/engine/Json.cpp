/*
 * Turns values into JSON text and checks parsed JSON values on their way back into typed fields.
 * The writer appends to one string and tracks commas with a single flag, so its calls must come in
 * document order, with a key before each object member's value. The reader's numeric conversions
 * either store a value, clamped and logged if it was out of range, or log a type mismatch and
 * return false. Its messages name the place through a stack of path segments. Parsing catches the
 * library's exceptions, so malformed text ends as a logged error and an empty result.
 */
#include "platform/engine/Json.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include "platform/engine/Debug.h"

namespace engine {

// ---- JsonWriter ----

void JsonWriter::Separate() {
  // `first` means that no comma is due. An array holding 1 and 2 becomes [1,2]: the bracket sets
  // the flag, the 1 clears it, and the 2 therefore gets a comma.
  if (!first) text.push_back(',');
  first = false;
}

void JsonWriter::Null() {
  Separate();
  text += "null";
}

void JsonWriter::Bool(bool value) {
  Separate();
  text += value ? "true" : "false";
}

namespace {
// Numbers in their shortest exact text (floats: the shortest that reads back the same value).
template <class T>
void AppendNumber(std::string& text, T value) {
  // The longest texts fit: 20 characters for a 64-bit integer, 24 for a double. to_chars writes no
  // terminator, so the end comes from result.ptr.
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  text.append(buffer, result.ptr);
}
}  // namespace

void JsonWriter::Int(std::int64_t value) {
  Separate();
  AppendNumber(text, value);
}

void JsonWriter::UInt(std::uint64_t value) {
  Separate();
  AppendNumber(text, value);
}

// `shortest` is the value in the type whose shortest text is written (a float's text is shorter
// than the same value's as a double).
template <class T>
void JsonWriter::Real(double value, T shortest) {
  // JSON has no text for infinity or NaN. This must come before Separate, because Null separates
  // for itself and a second call would add a stray comma.
  if (!std::isfinite(value)) {
    Null();
    return;
  }
  Separate();
  if (value == 0 && std::signbit(value)) {
    text += "-0.0";  // "-0" reads back as the integer 0, without its sign
    return;
  }
  AppendNumber(text, shortest);
}

// Widening to double is exact, so the checks in Real hold for the float too. 0.1f is written as
// 0.1; as a double it would be 0.10000000149011612.
void JsonWriter::Float(float value) { Real(static_cast<double>(value), value); }

void JsonWriter::Double(double value) { Real(value, value); }

namespace {

// Length of the well-formed UTF-8 sequence starting at s[i], or 0 when it is malformed.
size_t Utf8Length(std::string_view s, size_t i) {
  // The caller guarantees that i is inside s. The bytes E2 82 AC give 3, while a lone 82 gives 0.
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i);
  size_t n;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) lo = 0xA0;  // no overlong forms
    if (c == 0xED) hi = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  // Must precede the reads below, which would otherwise run past the end of a truncated sequence.
  if (i + n > s.size()) return 0;
  if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
  for (size_t k = 2; k < n; ++k) {
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  }
  return n;
}

}  // namespace

void JsonWriter::String(std::string_view value) {
  Separate();
  text.push_back('"');
  for (size_t i = 0; i < value.size();) {
    unsigned char c = static_cast<unsigned char>(value[i]);
    if (c >= 0x80) {
      size_t n = Utf8Length(value, i);
      // Only one byte is skipped, so decoding resumes at the very next one. A text ending in the
      // cut-off sequence E2 82 yields two replacement escapes.
      if (n == 0) {
        text += "\\ufffd";
        ++i;
      } else {
        text.append(value.data() + i, n);
        i += n;
      }
      continue;
    }
    switch (c) {
      case '"': text += "\\\""; break;
      case '\\': text += "\\\\"; break;
      case '\b': text += "\\b"; break;
      case '\f': text += "\\f"; break;
      case '\n': text += "\\n"; break;
      case '\r': text += "\\r"; break;
      case '\t': text += "\\t"; break;
      default:
        if (c < 0x20) {
          text += fmt::format("\\u{:04x}", c);
        } else {
          text.push_back(static_cast<char>(c));
        }
    }
    ++i;
  }
  text.push_back('"');
}

void JsonWriter::BeginObject() {
  Separate();
  text.push_back('{');
  first = true;
}

void JsonWriter::Key(std::string_view name) {
  // String also writes the comma that divides this member from the previous one.
  String(name);
  text.push_back(':');
  first = true;  // the value that follows takes no comma
}

void JsonWriter::EndObject() {
  text.push_back('}');
  // The closed container is itself a value in its parent, so whatever follows needs a comma. That
  // is why one flag is enough without a stack, even after an empty container: [[],1].
  first = false;
}

void JsonWriter::BeginArray() {
  Separate();
  text.push_back('[');
  first = true;
}

void JsonWriter::EndArray() {
  text.push_back(']');
  first = false;
}

// ---- JsonReader ----

std::string JsonReader::Path() const {
  // Indexes attach directly and names are joined by dots, as in units[2].name.
  std::string out;
  for (const Segment& s : path) {
    if (s.kind == Segment::Index) {
      out += fmt::format("[{}]", s.index);
    } else {
      if (!out.empty()) out.push_back('.');
      out += s.name;
    }
  }
  return out;
}

void JsonReader::WrongType(const JsonValue& j, std::string_view expected) {
  std::string keeps = "it keeps its value";
  if (!path.empty() && path.back().kind != Segment::Member) {
    // An element that cannot be read leaves the whole list or map as it was.
    Segment last = path.back();
    // Dropped for a moment so that Path names the container: for list[2] the message says that
    // "list" keeps its old content. The segment must go back before Error, which prints the full
    // path.
    path.pop_back();
    keeps = fmt::format("\"{}\" keeps its old content", Path());
    path.push_back(last);
  }
  Error(fmt::format("is {} where {} was expected; {}", JsonTypeName(j), expected, keeps));
}

void JsonReader::Error(std::string_view problem) {
  ++errors;
  Debug::LogError(fmt::format("{}JSON member \"{}\" {}.", prefix, Path(), problem));
}

// Returns true when `out` was set, even if clamped; on a wrong type `out` stays untouched.
bool JsonReader::ReadSigned(const JsonValue& j, std::int64_t min, std::int64_t max, std::int64_t& out) {
  // Tested first because is_number_integer is also true for unsigned values, and reading one above
  // the int64 range as signed would turn it negative.
  if (j.is_number_unsigned()) {
    std::uint64_t v = j.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(max)) {
      Error(fmt::format("({}) is out of range; clamped to {}", v, max));
      out = max;
    } else {
      out = static_cast<std::int64_t>(v);
    }
    return true;
  }
  if (j.is_number_integer()) {
    std::int64_t v = j.get<std::int64_t>();
    if (v < min || v > max) {
      out = v < min ? min : max;
      Error(fmt::format("({}) is out of range; clamped to {}", v, out));
    } else {
      out = v;
    }
    return true;
  }
  if (j.is_number_float()) {
    // Fractions are cut toward zero before the range check, so with a minimum of -128 the value
    // -128.7 is accepted as -128.
    double v = std::trunc(j.get<double>());
    // Both limits are exact in double: min = -2^k and upper = max + 1 = 2^k.
    double upper = static_cast<double>(max / 2 + 1) * 2.0;
    // For max = 127, upper is (63 + 1) * 2 = 128. The strict bound matters for the int64 maximum,
    // which as a double rounds up to 2^63; the cast below would then be undefined.
    if (v < static_cast<double>(min) || v >= upper) {
      out = v < static_cast<double>(min) ? min : max;
      Error(fmt::format("({}) is out of range; clamped to {}", j.get<double>(), out));
    } else {
      out = static_cast<std::int64_t>(v);
    }
    return true;
  }
  WrongType(j, "a number");
  return false;
}

bool JsonReader::ReadUnsigned(const JsonValue& j, std::uint64_t max, std::uint64_t& out) {
  if (j.is_number_unsigned()) {
    std::uint64_t v = j.get<std::uint64_t>();
    out = v > max ? max : v;
    if (v > max) Error(fmt::format("({}) is out of range; clamped to {}", v, max));
    return true;
  }
  if (j.is_number_integer()) {
    std::int64_t v = j.get<std::int64_t>();
    // Checked before the casts below, which would wrap a negative value to a huge positive one.
    if (v < 0) {
      out = 0;
      Error(fmt::format("({}) is out of range; clamped to 0", v));
    } else {
      out = static_cast<std::uint64_t>(v) > max ? max : static_cast<std::uint64_t>(v);
      if (out != static_cast<std::uint64_t>(v)) Error(fmt::format("({}) is out of range; clamped to {}", v, max));
    }
    return true;
  }
  if (j.is_number_float()) {
    double v = std::trunc(j.get<double>());
    double upper = static_cast<double>(max / 2 + 1) * 2.0;  // max + 1 = 2^k, exact
    // -0.5 has already been truncated to negative zero, which is not below 0, so it reads as 0
    // without an error.
    if (v < 0 || v >= upper) {
      out = v < 0 ? 0 : max;
      Error(fmt::format("({}) is out of range; clamped to {}", j.get<double>(), out));
    } else {
      out = static_cast<std::uint64_t>(v);
    }
    return true;
  }
  WrongType(j, "a number");
  return false;
}

// Both limits are inclusive, and the result stays a double.
bool JsonReader::ReadFloat(const JsonValue& j, double min, double max, double& out) {
  if (!j.is_number()) {
    WrongType(j, "a number");
    return false;
  }
  double v = j.get<double>();
  if (v < min || v > max) {
    out = v < min ? min : max;
    Error(fmt::format("({}) is out of range; clamped to {}", v, out));
  } else {
    out = v;
  }
  return true;
}

bool JsonReader::ReadSingle(const JsonValue& j, float& out) {
  if (!j.is_number()) {
    WrongType(j, "a number");
    return false;
  }
  const double v = j.get<double>();
  // Halfway between the largest float and 2^128: from here on a double rounds to infinity.
  constexpr double limit = 0x1.ffffffp127;
  constexpr float largest = std::numeric_limits<float>::max();
  // Doubles slightly above the largest float but below the limit still round to it, so they pass
  // unreported. 1e39 is clamped and logged.
  if (v >= limit || v <= -limit) {
    out = v > 0 ? largest : -largest;
    Error(fmt::format("({}) is out of range; clamped to {}", v, out));
  } else {
    out = static_cast<float>(v);
  }
  return true;
}

// The names carry their article because they are set into sentences such as "is a string where a
// number was expected".
std::string_view JsonTypeName(const JsonValue& j) {
  switch (j.type()) {
    case JsonValue::value_t::null: return "null";
    case JsonValue::value_t::object: return "an object";
    case JsonValue::value_t::array: return "an array";
    case JsonValue::value_t::string: return "a string";
    case JsonValue::value_t::boolean: return "a boolean";
    case JsonValue::value_t::number_integer:
    case JsonValue::value_t::number_unsigned:
    case JsonValue::value_t::number_float: return "a number";
    case JsonValue::value_t::binary: return "binary data";
    case JsonValue::value_t::discarded: return "nothing";
  }
  return "unknown";
}

// ---- Json ----

bool Json::IsBlank(std::string_view text) {
  // These four are the whitespace characters JSON allows. Empty text counts as blank.
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
  }
  return true;
}

std::optional<JsonValue> Json::Parse(std::string_view text, std::string_view logPrefix) {
  try {
    return JsonValue::parse(text);
  } catch (const JsonValue::exception& e) {
    // Syntax errors and numbers too large for a double ("1e400").
    // e.what() reads "[json.exception.parse_error.101] parse error at line 1, column 5: ...".
    std::string_view what = e.what();
    // The bracketed library tag is cut off only when both its start and its end are found;
    // otherwise the message is logged whole.
    if (size_t close = what.find("] "); what.starts_with("[json.exception") && close != std::string_view::npos) {
      what.remove_prefix(close + 2);
    }
    Debug::LogError(fmt::format("{}Invalid JSON ({}); nothing was changed.", logPrefix, what));
    return std::nullopt;
  }
}

// Parse accepts any JSON value, including a bare number or array; this is the separate check that
// the root is an object.
bool Json::CheckTopLevel(const JsonValue& value, std::string_view logPrefix) {
  if (value.is_object()) return true;
  Debug::LogError(fmt::format("{}JSON top level is {} where an object was expected; nothing was changed.",
                              logPrefix, JsonTypeName(value)));
  return false;
}

}  // namespace engine
