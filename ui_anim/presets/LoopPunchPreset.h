#pragma once
// A punch that loops: each pass plays the punch preset's sequence with every channel's delay
// taken out (so the channels start together), then waits `delayBetweenLoop`; `loopCount` passes
// (negative: stored as 2147483647, practically endless) with `loopType`. The start delay is the
// largest of the three channel delays (each read once), waited before the first pass. Always on
// the game's scaled time; the end callback runs once, when all passes are done. Returned paused.
#include "platform/tween/Tween.h"
#include "ui_anim/presets/PunchPreset.h"

namespace Features::SimpleAnimation {

class LoopPunchPreset : public PunchPreset {
 public:
  int loopCount = -1;
  tween::LoopType loopType = tween::LoopType::Restart;
  ChangableFloat delayBetweenLoop = 0.0f;

  /// Loops never use a rotation override.
  tween::Tween CreateTween(engine::Transform* transform, Action onAnimationEndCallback,
                           const PunchSettings* rotationPreset = nullptr) override;

  template <class V>
  void Fields(V& v) {
    PunchPreset::Fields(v);
    v("loopCount", loopCount);
    v("loopType", loopType);
    v("delayBetweenLoop", delayBetweenLoop);
  }
};

}  // namespace Features::SimpleAnimation
