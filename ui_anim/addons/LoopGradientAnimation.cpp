/*
 * Plays a LoopGradientPreset on the object's own gradient: each play calls KillLast, finds the
 * gradient, has the preset build a paused loop and hands that to PlayBuilt.
 */
#include "ui_anim/addons/LoopGradientAnimation.h"

#include "platform/engine/GameObject.h"

namespace Features::SimpleAnimation {

ui_effects::Gradient* LoopGradientAnimation::WorkGradient() {
  if (!workGradient.Get()) workGradient = engine::Ref<ui_effects::Gradient>(GetComponent<ui_effects::Gradient>());
  return workGradient.Get();
}

void LoopGradientAnimation::PlayAnimation(Action onAnimationEndCallback) {
  KillLast();
  ui_effects::Gradient* gradient = WorkGradient();
  // Without a gradient PlayBuilt gets an empty tween. The callback is copied, so both calls have
  // it.
  PlayBuilt(gradient ? settings.CreateTween(gradient, onAnimationEndCallback) : tween::Tween(), onAnimationEndCallback,
            "A gradient sweep");
}

void LoopGradientAnimation::OnDisabled() { CompleteSilently(settings.loopType == tween::LoopType::Incremental); }

}  // namespace Features::SimpleAnimation
