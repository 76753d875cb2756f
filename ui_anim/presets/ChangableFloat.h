#pragma once
// A number setting that is either fixed or drawn at random each time it is read: `singleValue`
// while `toggle` is set, else a uniform random value between rangeValue.x and rangeValue.y
// (the engine's random range, both ends included), drawn anew at every read.
//
// In content it is an object {"toggle": false, "rangeValue": {"x": 0.2, "y": 0.4}}, or short:
// a number (a fixed value) or an array of two numbers (a range).
#include "platform/engine/Json.h"
#include "platform/engine/Vector2.h"

namespace Features::SimpleAnimation {

struct ChangableFloat {
  bool toggle = true;
  float singleValue = 0;
  engine::Vector2 rangeValue;

  ChangableFloat() = default;
  /// A fixed value.
  ChangableFloat(float value) : singleValue(value) {}  // NOLINT: reads like the number it is
  /// A range.
  ChangableFloat(engine::Vector2 range) : toggle(false), rangeValue(range) {}  // NOLINT

  float Value() const;
  operator float() const { return Value(); }  // NOLINT: every read is a Value()

  template <class V>
  void Fields(V& v) {
    v("toggle", toggle);
    v("singleValue", singleValue);
    v("rangeValue", rangeValue);
  }
};

}  // namespace Features::SimpleAnimation

namespace engine {

template <>
struct JsonField<Features::SimpleAnimation::ChangableFloat> {
  using T = Features::SimpleAnimation::ChangableFloat;
  static void Write(JsonWriter& w, const T& value);
  static bool Read(const JsonValue& j, T& value, JsonReader& r);
};

}  // namespace engine
