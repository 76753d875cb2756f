#pragma once
// A shake that loops: each pass plays the shake preset's sequence with every channel's delay
// taken out (so the channels start together), then waits `delayBetweenLoop`; `loopCount` passes
// (negative: stored as 2147483647, practically endless) with `loopType`. The start delay is the
// largest of the three channel delays (each read once), waited before the first pass. Always on
// the game's scaled time; the end callback runs once, when all passes are done. Returned paused.
#include "platform/tween/Tween.h"
#include "ui_anim/presets/ShakePreset.h"

namespace Features::SimpleAnimation {

class LoopShakePreset : public ShakePreset {
 public:
  int loopCount = -1;
  tween::LoopType loopType = tween::LoopType::Restart;
  ChangableFloat delayBetweenLoop = 0.0f;

  tween::Tween CreateTween(engine::Transform* transform, Action onAnimationEndCallback) override;

  template <class V>
  void Fields(V& v) {
    ShakePreset::Fields(v);
    v("loopCount", loopCount);
    v("loopType", loopType);
    v("delayBetweenLoop", delayBetweenLoop);
  }
};

}  // namespace Features::SimpleAnimation
