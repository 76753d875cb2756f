/*
 * Writes the start scale straight to a live element, then configures a single tween toward the
 * target, so the element already shows the start scale while the paused tween waits.
 */
#include "ui_anim/presets/ScalePreset.h"

#include "platform/tween/TransformTweens.h"

namespace Features::SimpleAnimation {

tween::Tween ScalePreset::CreateTween(engine::Transform* transform, Action onAnimationEndCallback) {
  if (engine::Alive(transform)) transform->localScale = startScale;
  const float time = animationTime;
  auto scale = tween::DOScale(transform, targetScale, time);
  animationCurve.ApplyTo(scale);
  scale.SetDelay(delayTime);
  scale.SetUpdate(isIndependentUpdate);
  if (onAnimationEndCallback) scale.OnComplete(std::move(onAnimationEndCallback));
  scale.Pause();
  return scale;
}

}  // namespace Features::SimpleAnimation
