#pragma once
// A shake of an element's local scale, rotation and position: each enabled channel shakes for
// its duration with its strength and `vibrato` (random offsets turned at most 90 degrees from
// the opposite of the previous one, fading out) and ends exactly where it started. Channels are
// joined in the order scale, rotation, position with the punch's start rule (each further one
// starts its own delay after the start of the one before). Every ChangableFloat is read when the
// sequence is built; the offsets come from the engine's random generator when a channel starts.
// Returned running, on scaled time unless the caller sets its update mode; the end callback runs
// when it completes. With every channel off the sequence completes on its first update.
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tween.h"
#include "ui_anim/helpers/IAnimatable.h"
#include "ui_anim/presets/ChangableCurve.h"
#include "ui_anim/presets/ChangableFloat.h"

namespace Features::SimpleAnimation {

class ShakePreset {
 public:
  struct ShakeSettings {
    engine::Vector3 strength = engine::Vector3::one;
    int vibrato = 10;
    ChangableFloat delay = 0.0f;
    ChangableFloat duration = 0.3f;
    ChangableCurve curve = tween::Ease::InOutSine;

    template <class V>
    void Fields(V& v) {
      v("strength", strength);
      v("vibrato", vibrato);
      v("delay", delay);
      v("duration", duration);
      v("curve", curve);
    }
  };

  /// Degrees the direction of each shake offset may turn away from the opposite of the last.
  static constexpr float randomness = 90.0f;

  virtual ~ShakePreset() = default;

  bool isShakeScaleEnabled = false;
  ShakeSettings shakeScaleSettings;
  bool isShakeRotationEnabled = false;
  ShakeSettings shakeRotationSettings;
  bool isShakePositionEnabled = false;
  ShakeSettings shakePositionSettings;

  void EnableShakeScale() { isShakeScaleEnabled = true; }
  void DisableShakeScale() { isShakeScaleEnabled = false; }
  void EnableShakeRotation() { isShakeRotationEnabled = true; }
  void DisableShakeRotation() { isShakeRotationEnabled = false; }
  void EnableShakePosition() { isShakePositionEnabled = true; }
  void DisableShakePosition() { isShakePositionEnabled = false; }

  virtual tween::Tween CreateTween(engine::Transform* transform, Action onAnimationEndCallback);

  template <class V>
  void Fields(V& v) {
    v("isShakeScaleEnabled", isShakeScaleEnabled);
    v("shakeScaleSettings", shakeScaleSettings);
    v("isShakeRotationEnabled", isShakeRotationEnabled);
    v("shakeRotationSettings", shakeRotationSettings);
    v("isShakePositionEnabled", isShakePositionEnabled);
    v("shakePositionSettings", shakePositionSettings);
  }
};

}  // namespace Features::SimpleAnimation
