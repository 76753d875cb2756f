/*
 * Resolves a number setting that is fixed or random, and reads and writes it as JSON. Reading
 * accepts a number, a pair or an object.
 */
#include "ui_anim/presets/ChangableFloat.h"

#include "platform/engine/Random.h"

namespace Features::SimpleAnimation {

float ChangableFloat::Value() const {
  return toggle ? singleValue : engine::Random::Range(rangeValue.x, rangeValue.y);
}

}  // namespace Features::SimpleAnimation

namespace engine {

using Features::SimpleAnimation::ChangableFloat;

void JsonField<ChangableFloat>::Write(JsonWriter& w, const ChangableFloat& value) {
  w.BeginObject();
  // Fields is non-const because it takes members by reference; the cast lets the writer use the
  // same field list.
  const_cast<ChangableFloat&>(value).Fields(w);
  w.EndObject();
}

bool JsonField<ChangableFloat>::Read(const JsonValue& j, ChangableFloat& value, JsonReader& r) {
  if (j.is_number()) {
    float single = 0;
    if (!r.Read(j, single)) return false;
    value = ChangableFloat(single);
    return true;
  }
  if (j.is_array()) {
    float ends[2] = {0, 0};
    if (j.size() != 2) {
      r.Error("a range needs two numbers");
      return false;
    }
    for (size_t i = 0; i < 2; ++i) {
      r.PushIndex(i);
      bool ok = r.Read(j[i], ends[i]);
      // Pop comes before the failure check, so every PushIndex is matched even when an element
      // cannot be read.
      r.Pop();
      if (!ok) return false;
    }
    // Assigned only after both ends are read: [0.2, 0.4] clears toggle and sets rangeValue to
    // (0.2, 0.4).
    value = ChangableFloat(Vector2(ends[0], ends[1]));
    return true;
  }
  if (!j.is_object()) {
    r.WrongType(j, "a number, a range of two numbers or an object");
    return false;
  }
  r.OverlayRecord(j, value);
  return true;
}

}  // namespace engine
