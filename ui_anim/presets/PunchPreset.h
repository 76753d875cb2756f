#pragma once
// A punch of an element's local scale, rotation and position: each enabled channel springs out
// by its strength and back to where it was, `vibrato` swings over its duration, the swings past
// the start scaled by elasticity. The channels are joined in the order scale, rotation,
// position: the first enabled one starts after its own delay, each further one its own delay
// after the start of the one before (delays 0.1, 0.2 and 0.3 start at 0.1, 0.3 and 0.6 s).
// Every ChangableFloat is read when the sequence is built. The sequence is returned running (it
// starts on the library's next update unless the caller pauses it), on scaled time unless the
// caller sets its update mode; the end callback runs when it completes. With every channel off
// the sequence is empty and completes on its first update.
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tween.h"
#include "ui_anim/helpers/IAnimatable.h"
#include "ui_anim/presets/ChangableCurve.h"
#include "ui_anim/presets/ChangableFloat.h"

namespace Features::SimpleAnimation {

class PunchPreset {
 public:
  struct PunchSettings {
    engine::Vector3 strength = engine::Vector3::one;
    int vibrato = 10;
    ChangableFloat elasticity = 1.0f;
    ChangableFloat delay = 0.0f;
    ChangableFloat duration = 0.3f;
    ChangableCurve curve = tween::Ease::InOutSine;

    template <class V>
    void Fields(V& v) {
      v("strength", strength);
      v("vibrato", vibrato);
      v("elasticity", elasticity);
      v("delay", delay);
      v("duration", duration);
      v("curve", curve);
    }
  };

  virtual ~PunchPreset() = default;

  bool isPunchScaleEnabled = false;
  PunchSettings punchScaleSettings;
  bool isPunchRotationEnabled = false;
  PunchSettings punchRotationSettings;
  bool isPunchPositionEnabled = false;
  PunchSettings punchPositionSettings;

  void EnablePunchScale() { isPunchScaleEnabled = true; }
  void DisablePunchScale() { isPunchScaleEnabled = false; }
  void EnablePunchRotation() { isPunchRotationEnabled = true; }
  void DisablePunchRotation() { isPunchRotationEnabled = false; }
  void EnablePunchPosition() { isPunchPositionEnabled = true; }
  void DisablePunchPosition() { isPunchPositionEnabled = false; }

  /// The rotation channel uses `rotationPreset` when one is given, else its own settings.
  virtual tween::Tween CreateTween(engine::Transform* transform, Action onAnimationEndCallback,
                                   const PunchSettings* rotationPreset = nullptr);

  template <class V>
  void Fields(V& v) {
    v("isPunchScaleEnabled", isPunchScaleEnabled);
    v("punchScaleSettings", punchScaleSettings);
    v("isPunchRotationEnabled", isPunchRotationEnabled);
    v("punchRotationSettings", punchRotationSettings);
    v("isPunchPositionEnabled", isPunchPositionEnabled);
    v("punchPositionSettings", punchPositionSettings);
  }
};

}  // namespace Features::SimpleAnimation
