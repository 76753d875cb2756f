#pragma once
// Fades the characters of a text one after another to `targetAlpha` (the sequence of
// TextTweenBuild.h); the start values give every character the alpha `startAlpha`, its colour
// kept.
#include <memory>

#include "platform/tween/TextAnimator.h"
#include "platform/tween/Tween.h"
#include "ui_anim/helpers/IAnimatable.h"
#include "ui_anim/presets/ChangableCurve.h"
#include "ui_anim/presets/ChangableFloat.h"
#include "ui_anim/presets/SetStartValuesType.h"

namespace Features::SimpleAnimation {

class TextFadePreset {
 public:
  float startAlpha = 0;
  float targetAlpha = 0;
  SetStartValuesType setStartValues = SetStartValuesType::OnAnimationStart;
  bool reverseCharOrder = false;
  ChangableFloat delayTime = 0.0f;
  ChangableFloat animationTime = 0.3f;
  /// Percent of animationTime each character spends fading.
  float animationTimeMovePercent = 80;
  ChangableCurve animationCurve = tween::Ease::InOutSine;

  tween::Tween CreateTween(const std::shared_ptr<tween::TextAnimator>& animator, Action onAnimationEndCallback);
  void SetStartValues(tween::TextAnimator& animator) const;

  template <class V>
  void Fields(V& v) {
    v("startAlpha", startAlpha);
    v("targetAlpha", targetAlpha);
    v("setStartValues", setStartValues);
    v("reverseCharOrder", reverseCharOrder);
    v("delayTime", delayTime);
    v("animationTime", animationTime);
    v("animationTimeMovePercent", animationTimeMovePercent);
    v("animationCurve", animationCurve);
  }
};

}  // namespace Features::SimpleAnimation
