/*
 * Turns an easing setting into a function of elapsed fraction, and reads and writes it as JSON.
 * Reading accepts a bare ease code or an object.
 */
#include "ui_anim/presets/ChangableCurve.h"

namespace Features::SimpleAnimation {

tween::EaseFunction ChangableCurve::ToEaseFunction() const {
  if (toggle) {
    const tween::Ease ease = easyValue;
    return [ease](float t) { return tween::Evaluate(ease, t); };
  }
  // With a last key at time 2, a fraction of 0.5 samples the curve at 1; an empty curve uses the
  // factor 1.
  const float last = curveValue.keys.empty() ? 1.0f : curveValue.keys.back().time;
  return [curve = curveValue, last](float t) { return curve.Evaluate(t * last); };
}

}  // namespace Features::SimpleAnimation

namespace engine {

using Features::SimpleAnimation::ChangableCurve;

void JsonField<ChangableCurve>::Write(JsonWriter& w, const ChangableCurve& value) {
  w.BeginObject();
  const_cast<ChangableCurve&>(value).Fields(w);
  w.EndObject();
}

bool JsonField<ChangableCurve>::Read(const JsonValue& j, ChangableCurve& value, JsonReader& r) {
  if (j.is_number()) {
    tween::Ease ease = tween::Ease::InOutSine;
    if (!r.Read(j, ease)) return false;
    // The short form replaces the whole value, so toggle is set again and curveValue returns to
    // its default.
    value = ChangableCurve(ease);
    return true;
  }
  if (!j.is_object()) {
    r.WrongType(j, "an ease code or an object");
    return false;
  }
  r.OverlayRecord(j, value);
  return true;
}

}  // namespace engine
