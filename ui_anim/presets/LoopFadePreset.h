#pragma once
// A fade that loops: each pass fades to `targetAlpha` (the fade preset's tween), fades back to
// `startAlpha` over `animationTime` with the same ease, then waits `delayBetweenLoop`; the
// passes repeat `loopCount` times (negative: stored as 2147483647, practically endless) with
// `loopType`, after the start delay `delayTime`, waited once before the first pass. The end
// callback runs after every fade back, once per pass. Always on the game's scaled time. Both
// builders return the loop paused; delayTime and delayBetweenLoop are read once per build.
#include "platform/tween/Tween.h"
#include "ui_anim/presets/FadePreset.h"

namespace Features::SimpleAnimation {

class LoopFadePreset : public FadePreset {
 public:
  int loopCount = -1;
  tween::LoopType loopType = tween::LoopType::Restart;
  ChangableFloat delayBetweenLoop = 0.0f;

  tween::Tween CreateTween(engine::Graphic* graphic, Action onAnimationEndCallback) override;
  tween::Tween CreateTween(engine::CanvasGroup* canvasGroup, Action onAnimationEndCallback) override;

  template <class V>
  void Fields(V& v) {
    FadePreset::Fields(v);
    v("loopCount", loopCount);
    v("loopType", loopType);
    v("delayBetweenLoop", delayBetweenLoop);
  }

 private:
  template <class Target>
  tween::Tween Loop(Target* target, Action onAnimationEndCallback);
};

}  // namespace Features::SimpleAnimation
