#pragma once
// A scale of an element's local scale: set to `startScale` at once (when the tween is built, not
// when it is played), then tweened to `targetScale` over `animationTime` seconds after
// `delayTime`, eased, on real time when isIndependentUpdate. Returned paused; the end callback
// runs when it completes.
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tween.h"
#include "ui_anim/helpers/IAnimatable.h"
#include "ui_anim/presets/ChangableCurve.h"
#include "ui_anim/presets/ChangableFloat.h"

namespace Features::SimpleAnimation {

class ScalePreset {
 public:
  virtual ~ScalePreset() = default;

  engine::Vector3 startScale;
  engine::Vector3 targetScale;
  ChangableFloat delayTime = 0.0f;
  ChangableFloat animationTime = 0.3f;
  ChangableCurve animationCurve = tween::Ease::InOutSine;
  bool isIndependentUpdate = false;

  virtual tween::Tween CreateTween(engine::Transform* transform, Action onAnimationEndCallback);

  template <class V>
  void Fields(V& v) {
    v("startScale", startScale);
    v("targetScale", targetScale);
    v("delayTime", delayTime);
    v("animationTime", animationTime);
    v("animationCurve", animationCurve);
    v("isIndependentUpdate", isIndependentUpdate);
  }
};

}  // namespace Features::SimpleAnimation
