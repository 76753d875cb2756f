#pragma once
// An easing choice: the tweening library's named ease `easyValue` while `toggle` is set, else
// the curve `curveValue`, evaluated at the elapsed fraction of the tween times the time of the
// curve's last key. Defaults: the named ease InOutSine; the curve an ease-in-out from (0, 0) to
// (1, 1).
//
// In content it is an object, or short: a number (an ease code, see tween::Ease).
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Json.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Features::SimpleAnimation {

struct ChangableCurve {
  bool toggle = true;
  tween::Ease easyValue = tween::Ease::InOutSine;
  engine::AnimationCurve curveValue = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

  ChangableCurve() = default;
  ChangableCurve(tween::Ease ease) : easyValue(ease) {}  // NOLINT: reads like the ease it is
  ChangableCurve(engine::AnimationCurve curve) : toggle(false), curveValue(std::move(curve)) {}  // NOLINT

  /// The ease as a function of the elapsed fraction.
  tween::EaseFunction ToEaseFunction() const;
  operator tween::EaseFunction() const { return ToEaseFunction(); }  // NOLINT

  /// Sets this ease on a tween (the named ease directly, or the curve).
  template <class H>
  H& ApplyTo(H& handle) const {
    if (toggle) handle.SetEase(easyValue);
    else handle.SetEase(curveValue);
    return handle;
  }

  template <class V>
  void Fields(V& v) {
    v("toggle", toggle);
    v("easyValue", easyValue);
    v("curveValue", curveValue);
  }
};

}  // namespace Features::SimpleAnimation

namespace engine {

template <>
struct JsonField<Features::SimpleAnimation::ChangableCurve> {
  using T = Features::SimpleAnimation::ChangableCurve;
  static void Write(JsonWriter& w, const T& value);
  static bool Read(const JsonValue& j, T& value, JsonReader& r);
};

}  // namespace engine
