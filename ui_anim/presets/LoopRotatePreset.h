#pragma once
// A rotation that loops: each pass waits `delayBetweenLoop`, then plays the rotate preset's
// tween with its own completion removed; `loopCount` passes (negative: stored as 2147483647,
// practically endless) with `loopType`, after the start delay `delayTime` (waited once), on real
// time when isIndependentUpdate. Once all passes are done: the end callback, then back to rest
// when isResetValuesOnCompleted. Returned paused.
#include "platform/tween/Tween.h"
#include "ui_anim/presets/RotatePreset.h"

namespace Features::SimpleAnimation {

class LoopRotatePreset : public RotatePreset {
 public:
  int loopCount = -1;
  tween::LoopType loopType = tween::LoopType::Restart;
  ChangableFloat delayBetweenLoop = 0.0f;

  tween::Tween CreateTween(engine::Transform* transform, engine::Vector3 defaultRotation,
                           Action onAnimationEndCallback) override;

  template <class V>
  void Fields(V& v) {
    RotatePreset::Fields(v);
    v("loopCount", loopCount);
    v("loopType", loopType);
    v("delayBetweenLoop", delayBetweenLoop);
  }
};

}  // namespace Features::SimpleAnimation
