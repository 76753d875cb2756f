#pragma once
// Moves the characters of a text one after another (the sequence of TextTweenBuild.h): with
// FromValue every character starts `offset` away and moves back to its place, with ToValue it
// starts in place and moves to `offset`.
#include <memory>

#include "platform/engine/Vector3.h"
#include "platform/tween/TextAnimator.h"
#include "platform/tween/Tween.h"
#include "ui_anim/helpers/IAnimatable.h"
#include "ui_anim/presets/AnimateType.h"
#include "ui_anim/presets/ChangableCurve.h"
#include "ui_anim/presets/ChangableFloat.h"
#include "ui_anim/presets/SetStartValuesType.h"

namespace Features::SimpleAnimation {

class TextMovePreset {
 public:
  engine::Vector3 offset;
  SetStartValuesType setStartValues = SetStartValuesType::OnAnimationStart;
  AnimateType animateType = AnimateType::FromValue;
  bool reverseCharOrder = false;
  ChangableFloat delayTime = 0.0f;
  ChangableFloat animationTime = 0.3f;
  /// Percent of animationTime each character spends moving.
  float animationTimeMovePercent = 80;
  ChangableCurve animationCurve = tween::Ease::InOutSine;

  tween::Tween CreateTween(const std::shared_ptr<tween::TextAnimator>& animator, Action onAnimationEndCallback);
  /// Every character's offset: `offset` (FromValue) or none (ToValue).
  void SetStartValues(tween::TextAnimator& animator) const;
  /// Where the characters go: none (FromValue) or `offset` (ToValue).
  engine::Vector3 GetTargetOffset() const;

  template <class V>
  void Fields(V& v) {
    v("offset", offset);
    v("setStartValues", setStartValues);
    v("animateType", animateType);
    v("reverseCharOrder", reverseCharOrder);
    v("delayTime", delayTime);
    v("animationTime", animationTime);
    v("animationTimeMovePercent", animationTimeMovePercent);
    v("animationCurve", animationCurve);
  }
};

}  // namespace Features::SimpleAnimation
