#pragma once
// A fade of a graphic's colour alpha or of a canvas group's alpha to `targetAlpha` over
// `animationTime` seconds (after `delayTime`), eased by `animationCurve`. Both builders return
// the tween paused; the caller plays it. Every ChangableFloat is read when the tween is built.
//  - Graphic form: always on the game's scaled time (isIndependentUpdate is not looked at).
//  - Canvas group form: on real time when isIndependentUpdate; with isChangeInteractable the
//    group neither takes input nor blocks the pointer from the moment the fade starts (after its
//    delay) until it completes, when both come back on (also after a fade to 0).
// The end callback (may be empty) runs when the tween completes (after the group's flags).
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/tween/Tween.h"
#include "ui_anim/helpers/IAnimatable.h"
#include "ui_anim/presets/ChangableCurve.h"
#include "ui_anim/presets/ChangableFloat.h"

namespace Features::SimpleAnimation {

class FadePreset {
 public:
  virtual ~FadePreset() = default;

  float startAlpha = 0;
  float targetAlpha = 0;
  bool isChangeInteractable = true;
  ChangableFloat delayTime = 0.0f;
  ChangableFloat animationTime = 0.3f;
  ChangableCurve animationCurve = tween::Ease::InOutSine;
  bool isIndependentUpdate = false;

  virtual tween::Tween CreateTween(engine::Graphic* graphic, Action onAnimationEndCallback);
  virtual tween::Tween CreateTween(engine::CanvasGroup* canvasGroup, Action onAnimationEndCallback);

  template <class V>
  void Fields(V& v) {
    v("startAlpha", startAlpha);
    v("targetAlpha", targetAlpha);
    v("isChangeInteractable", isChangeInteractable);
    v("delayTime", delayTime);
    v("animationTime", animationTime);
    v("animationCurve", animationCurve);
    v("isIndependentUpdate", isIndependentUpdate);
  }
};

}  // namespace Features::SimpleAnimation
