/*
 * Builds paused fade tweens from the preset's settings, one builder per target kind. Neither
 * builder applies startAlpha; LoopFadePreset uses it for the way back.
 */
#include "ui_anim/presets/FadePreset.h"

#include "platform/tween/TweenUi.h"

namespace Features::SimpleAnimation {

tween::Tween FadePreset::CreateTween(engine::Graphic* graphic, Action onAnimationEndCallback) {
  // Converting to float draws a random range once, here.
  const float time = animationTime;
  auto fade = tween::DOFade(graphic, targetAlpha, time);
  animationCurve.ApplyTo(fade);
  fade.SetDelay(delayTime);
  if (onAnimationEndCallback) fade.OnComplete(std::move(onAnimationEndCallback));
  fade.Pause();
  return fade;
}

tween::Tween FadePreset::CreateTween(engine::CanvasGroup* canvasGroup, Action onAnimationEndCallback) {
  const float time = animationTime;
  auto fade = tween::DOFade(canvasGroup, targetAlpha, time);
  // The callbacks may run after the group is destroyed, so they hold a weak reference and test it.
  const engine::Ref<engine::CanvasGroup> group(canvasGroup);
  // Copied so that the start and end callbacks agree even if the preset is edited in between.
  const bool changeInteractable = isChangeInteractable;
  fade.OnStart([group, changeInteractable] {
    if (!changeInteractable || !group) return;
    group->interactable = false;
    group->blocksRaycasts = false;
  });
  animationCurve.ApplyTo(fade);
  fade.SetDelay(delayTime);
  fade.SetUpdate(isIndependentUpdate);
  fade.OnComplete([group, changeInteractable, callback = std::move(onAnimationEndCallback)] {
    if (changeInteractable && group) {
      group->interactable = true;
      group->blocksRaycasts = true;
    }
    // Runs even if the group is gone.
    if (callback) callback();
  });
  fade.Pause();
  return fade;
}

}  // namespace Features::SimpleAnimation
