#pragma once
// A move that loops `loopCount` times (negative: stored as 2147483647, practically endless) with
// `loopType`, after the start delay `delayTime` (waited once, before the first pass), on real
// time when isIndependentUpdate. Returned paused; delayTime and delayBetweenLoop are read once
// per build.
//  - Transform form: each pass waits `delayBetweenLoop`, then plays the move preset's sequence,
//    whose completion (end callback, then the reset when isResetValuesOnCompleted) runs after
//    every pass; the same runs again once all passes are done.
//  - RectTransform form: each pass plays the move (its own completion removed), then waits
//    `delayBetweenLoop`; the end callback and the reset run once, when all passes are done.
#include "platform/tween/Tween.h"
#include "ui_anim/presets/MovePreset.h"

namespace Features::SimpleAnimation {

class LoopMovePreset : public MovePreset {
 public:
  int loopCount = -1;
  tween::LoopType loopType = tween::LoopType::Restart;
  ChangableFloat delayBetweenLoop = 0.0f;

  tween::Tween CreateTween(engine::Transform* transform, engine::Vector3 defaultPosition,
                           Action onAnimationEndCallback) override;
  tween::Tween CreateTween(engine::RectTransform* rectTransform, engine::Vector3 defaultPosition,
                           Action onAnimationEndCallback) override;

  template <class V>
  void Fields(V& v) {
    MovePreset::Fields(v);
    v("loopCount", loopCount);
    v("loopType", loopType);
    v("delayBetweenLoop", delayBetweenLoop);
  }
};

}  // namespace Features::SimpleAnimation
