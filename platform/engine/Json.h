#pragma once
// JSON for records that list their fields once:
//
//   struct SaveData {
//     int currentValue = 1;
//     std::string uniqueID;
//     template <class V> void Fields(V& v) { v("currentValue", currentValue); v("uniqueID", uniqueID); }
//   };
//
// The same Fields function drives writing (Json::ToJson) and overlaying (Json::Overlay).
//
// Writing: compact text, every listed field in order; bool as true/false; integers exact (64-bit
// included); enums as their integers; floats as the shortest text that reads back to the same
// value, without a decimal point when the value is whole (1.0f -> 1, 0.1f -> 0.1), except -0.0,
// which keeps its sign (a JSON "-0" would read back as the integer 0); a float that is not
// finite is written as null (JSON has no such numbers); strings escaped (quote, backslash,
// control characters; malformed UTF-8 becomes U+FFFD so the text always reads back); vectors as
// arrays; std::map<std::string, X> and nested records as objects.
//
// Overlay: a member that matches a field replaces it; a field with no member keeps its value;
// unknown members are ignored; nested records overlay recursively, in place; a list or map
// present in the text replaces the whole list or map, each element built from its type's
// defaults and then overlaid. Integers and floats accept any JSON number: a fraction read into
// an integer is truncated toward zero, and a value outside the field's range is clamped to it
// (with an error line). Enums are read from numbers. A member of the wrong type changes nothing
// of that member and logs an error naming it; the other members still apply. A list with an
// element of the wrong type keeps its old content whole. Empty (or blank) text changes nothing.
// Invalid JSON, or a top level that is not an object, changes nothing and logs an error.
// Every error line starts with the caller's prefix (for example "[REMOTECONFIG] ").
//
// Other kinds of field are added by specialising engine::JsonField<T> with
//   static void Write(JsonWriter& w, const T& value);
//   static bool Read(const JsonValue& j, T& value, JsonReader& r);  // false: value unchanged
// Read reports a wrong JSON type with r.WrongType(j, "an object") and returns false. A header
// that declares such a kind for its own type includes only JsonFwd.h and defines the two
// functions in its .cpp, so what includes the header does not compile the JSON library.
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/JsonFwd.h"

namespace engine {

/// Compact JSON text writer. Also the visitor handed to a record's Fields when writing.
class JsonWriter {
 public:
  void Null();
  void Bool(bool value);
  void Int(std::int64_t value);
  void UInt(std::uint64_t value);
  void Float(float value);
  void Double(double value);
  void String(std::string_view value);
  void BeginObject();
  void Key(std::string_view name);
  void EndObject();
  void BeginArray();
  void EndArray();

  template <class T>
  void Write(const T& value) {
    JsonField<T>::Write(*this, value);
  }
  /// Visitor form: one member per field.
  template <class T>
  void operator()(std::string_view name, const T& field) {
    Key(name);
    Write(field);
  }

  const std::string& Text() const { return text; }
  std::string TakeText() { return std::move(text); }

 private:
  void Separate();
  template <class T>
  void Real(double value, T shortest);
  std::string text;
  bool first = true;  // no member or element written yet in the innermost object or array
};

/// Overlay reader. Also the visitor handed to a record's Fields when overlaying.
class JsonReader {
 public:
  explicit JsonReader(std::string_view logPrefix = {}) : prefix(logPrefix) {}

  /// Overlays the members of `object` (which must be a JSON object) onto `record`.
  template <JsonRecord T>
  void OverlayRecord(const JsonValue& object, T& record) {
    const JsonValue* outer = current;
    current = &object;
    record.Fields(*this);
    current = outer;
  }
  /// Reads one value into `field`; false (field unchanged) when it cannot be taken.
  template <class T>
  bool Read(const JsonValue& j, T& field) {
    return JsonField<T>::Read(j, field, *this);
  }
  /// Visitor form: the member named like the field, if any, replaces it.
  template <class T>
  void operator()(std::string_view name, T& field) {
    if (current == nullptr) return;
    auto it = current->find(name);
    if (it == current->end()) return;
    PushMember(name);
    Read(*it, field);
    path.pop_back();
  }

  /// Path segments for messages: a record member, a list element, a map entry.
  void PushMember(std::string_view name) { path.push_back({name, 0, Segment::Member}); }
  void PushIndex(size_t index) { path.push_back({{}, index, Segment::Index}); }
  void PushEntry(std::string_view key) { path.push_back({key, 0, Segment::Entry}); }
  void Pop() { path.pop_back(); }
  /// The current member's path, e.g. settingsOrders[2].order.
  std::string Path() const;

  /// Logs that the value at the current path has the wrong JSON type.
  void WrongType(const JsonValue& j, std::string_view expected);
  /// Logs any other problem with the value at the current path.
  void Error(std::string_view problem);

  bool ReadSigned(const JsonValue& j, std::int64_t min, std::int64_t max, std::int64_t& out);
  bool ReadUnsigned(const JsonValue& j, std::uint64_t max, std::uint64_t& out);
  bool ReadFloat(const JsonValue& j, double min, double max, double& out);
  /// A number into a float: any number that rounds to a finite float is taken (the text of the
  /// largest float reads as a double just above it); a larger one is clamped with an error.
  bool ReadSingle(const JsonValue& j, float& out);

  std::string_view LogPrefix() const { return prefix; }
  int ErrorCount() const { return errors; }

  /// Set by the content loader while it reads a scene or prefab (references resolve in it).
  ContentContext* context = nullptr;

 private:
  struct Segment {
    enum Kind { Member, Index, Entry };  // record member, list element, map entry
    std::string_view name;
    size_t index;
    Kind kind;
  };
  std::string_view prefix;
  const JsonValue* current = nullptr;
  std::vector<Segment> path;
  int errors = 0;
};

/// Names a JSON value's type for messages ("a string", "an array", ...).
std::string_view JsonTypeName(const JsonValue& j);

class Json {
 public:
  /// Compact JSON text of a value (normally a record).
  template <class T>
  static std::string ToJson(const T& value) {
    JsonWriter w;
    w.Write(value);
    return w.TakeText();
  }
  /// The same as a parsed value, for code that works on JSON trees.
  template <class T>
  static JsonValue ToValue(const T& value) {
    return JsonValue::parse(ToJson(value));
  }

  /// Lays `text` over `record`. True when everything in the text applied without an error.
  template <JsonRecord T>
  static bool Overlay(std::string_view text, T& record, std::string_view logPrefix = {}) {
    if (IsBlank(text)) return true;
    std::optional<JsonValue> value = Parse(text, logPrefix);
    return value && Overlay(*value, record, logPrefix);
  }
  // Text given as std::string or a literal (a std::string would otherwise also convert to a
  // JsonValue holding that string).
  template <JsonRecord T>
  static bool Overlay(const std::string& text, T& record, std::string_view logPrefix = {}) {
    return Overlay(std::string_view(text), record, logPrefix);
  }
  template <JsonRecord T>
  static bool Overlay(const char* text, T& record, std::string_view logPrefix = {}) {
    return Overlay(std::string_view(text), record, logPrefix);
  }
  /// Lays a parsed value over `record` (same rules as the text form).
  template <JsonRecord T>
  static bool Overlay(const JsonValue& value, T& record, std::string_view logPrefix = {}) {
    if (!CheckTopLevel(value, logPrefix)) return false;
    JsonReader reader(logPrefix);
    reader.OverlayRecord(value, record);
    return reader.ErrorCount() == 0;
  }
  /// A T built with its defaults, then overlaid with `text`.
  template <JsonRecord T>
  static T Load(std::string_view text, std::string_view logPrefix = {}) {
    T record{};
    Overlay(text, record, logPrefix);
    return record;
  }

  /// Parses text; on a syntax error logs it (with line and column) and returns nothing.
  static std::optional<JsonValue> Parse(std::string_view text, std::string_view logPrefix = {});
  static bool IsBlank(std::string_view text);

 private:
  static bool CheckTopLevel(const JsonValue& value, std::string_view logPrefix);
};

// ---- Field kinds ----

template <>
struct JsonField<bool> {
  static void Write(JsonWriter& w, bool value) { w.Bool(value); }
  static bool Read(const JsonValue& j, bool& value, JsonReader& r) {
    if (!j.is_boolean()) {
      r.WrongType(j, "true or false");
      return false;
    }
    value = j.get<bool>();
    return true;
  }
};

template <std::integral T>
  requires(!std::same_as<T, bool>)
struct JsonField<T> {
  static void Write(JsonWriter& w, T value) {
    if constexpr (std::is_signed_v<T>) {
      w.Int(value);
    } else {
      w.UInt(value);
    }
  }
  static bool Read(const JsonValue& j, T& value, JsonReader& r) {
    if constexpr (std::is_signed_v<T>) {
      std::int64_t v = 0;
      if (!r.ReadSigned(j, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v)) return false;
      value = static_cast<T>(v);
    } else {
      std::uint64_t v = 0;
      if (!r.ReadUnsigned(j, std::numeric_limits<T>::max(), v)) return false;
      value = static_cast<T>(v);
    }
    return true;
  }
};

template <std::floating_point T>
struct JsonField<T> {
  static void Write(JsonWriter& w, T value) {
    if constexpr (std::is_same_v<T, float>) {
      w.Float(value);
    } else {
      w.Double(static_cast<double>(value));
    }
  }
  static bool Read(const JsonValue& j, T& value, JsonReader& r) {
    if constexpr (std::is_same_v<T, float>) {
      return r.ReadSingle(j, value);
    } else {
      double v = 0;
      if (!r.ReadFloat(j, -static_cast<double>(std::numeric_limits<T>::max()),
                       static_cast<double>(std::numeric_limits<T>::max()), v)) {
        return false;
      }
      value = static_cast<T>(v);
      return true;
    }
  }
};

template <class T>
  requires std::is_enum_v<T>
struct JsonField<T> {
  using Underlying = std::underlying_type_t<T>;
  static void Write(JsonWriter& w, T value) { JsonField<Underlying>::Write(w, static_cast<Underlying>(value)); }
  static bool Read(const JsonValue& j, T& value, JsonReader& r) {
    Underlying v{};
    if (!JsonField<Underlying>::Read(j, v, r)) return false;
    value = static_cast<T>(v);
    return true;
  }
};

template <>
struct JsonField<std::string> {
  static void Write(JsonWriter& w, const std::string& value) { w.String(value); }
  static bool Read(const JsonValue& j, std::string& value, JsonReader& r) {
    if (!j.is_string()) {
      r.WrongType(j, "a string");
      return false;
    }
    value = j.get_ref<const std::string&>();
    return true;
  }
};

template <class E>
struct JsonField<std::vector<E>> {
  static void Write(JsonWriter& w, const std::vector<E>& list) {
    w.BeginArray();
    for (const E& e : list) w.Write(e);
    w.EndArray();
  }
  static bool Read(const JsonValue& j, std::vector<E>& list, JsonReader& r) {
    if (!j.is_array()) {
      r.WrongType(j, "an array");
      return false;
    }
    std::vector<E> fresh;
    fresh.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      E element{};
      r.PushIndex(i);
      bool ok = r.Read(j[i], element);
      r.Pop();
      if (!ok) return false;
      fresh.push_back(std::move(element));
    }
    list = std::move(fresh);
    return true;
  }
};

template <class V>
struct JsonField<std::map<std::string, V>> {
  static void Write(JsonWriter& w, const std::map<std::string, V>& map) {
    w.BeginObject();
    for (const auto& [key, value] : map) w(key, value);
    w.EndObject();
  }
  static bool Read(const JsonValue& j, std::map<std::string, V>& map, JsonReader& r) {
    if (!j.is_object()) {
      r.WrongType(j, "an object");
      return false;
    }
    std::map<std::string, V> fresh;
    for (auto it = j.begin(); it != j.end(); ++it) {
      V value{};
      r.PushEntry(it.key());
      bool ok = r.Read(it.value(), value);
      r.Pop();
      if (!ok) return false;
      fresh.insert_or_assign(it.key(), std::move(value));
    }
    map = std::move(fresh);
    return true;
  }
};

template <JsonRecord T>
struct JsonField<T> {
  static void Write(JsonWriter& w, const T& record) {
    w.BeginObject();
    // Fields is shared with the overlay and so not const; the writer only reads.
    const_cast<T&>(record).Fields(w);
    w.EndObject();
  }
  static bool Read(const JsonValue& j, T& record, JsonReader& r) {
    if (!j.is_object()) {
      r.WrongType(j, "an object");
      return false;
    }
    r.OverlayRecord(j, record);
    return true;
  }
};

}  // namespace engine
