#pragma once
// A scale that loops: each pass plays the scale preset's tween (its start scale is set once, at
// build), then waits `delayBetweenLoop`; `loopCount` passes (negative: stored as 2147483647,
// practically endless) with `loopType`, after the start delay `delayTime` (waited once), on real
// time when isIndependentUpdate. The end callback runs once, when all passes are done. Returned
// paused.
#include "platform/tween/Tween.h"
#include "ui_anim/presets/ScalePreset.h"

namespace Features::SimpleAnimation {

class LoopScalePreset : public ScalePreset {
 public:
  int loopCount = -1;
  tween::LoopType loopType = tween::LoopType::Restart;
  ChangableFloat delayBetweenLoop = 0.0f;

  tween::Tween CreateTween(engine::Transform* transform, Action onAnimationEndCallback) override;

  template <class V>
  void Fields(V& v) {
    ScalePreset::Fields(v);
    v("loopCount", loopCount);
    v("loopType", loopType);
    v("delayBetweenLoop", delayBetweenLoop);
  }
};

}  // namespace Features::SimpleAnimation
