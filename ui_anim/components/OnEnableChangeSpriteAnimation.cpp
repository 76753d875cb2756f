/*
 * One delayed call carries the whole animation, and replaying, stopping, deactivating and
 * destroying all act on its single handle.
 */
#include "ui_anim/components/OnEnableChangeSpriteAnimation.h"

#include "platform/engine/GameObject.h"

namespace Features::SimpleAnimation {

void OnEnableChangeSpriteAnimation::Awake() {
  if (!image.WasSet()) image = GetComponent<engine::Image>();
  OnEnableAnimationBase::Awake();
}

void OnEnableChangeSpriteAnimation::OnDestroy() {
  delayTween.Kill();
  OnEnableAnimationBase::OnDestroy();
}

void OnEnableChangeSpriteAnimation::SetSprite(const engine::Sprite& sprite) {
  if (image) image->sprite = sprite;
}

void OnEnableChangeSpriteAnimation::PlayAnimation(Action onAnimationEndCallback) {
  // Without this, a replay during the wait would let the older call swap the sprite early and
  // report its own end.
  delayTween.Kill();
  SetSprite(startSprite);
  // The call holds its own copies, so changing the fields during the wait affects only the next
  // play.
  delayTween = tween::DelayedCall(
      delay,
      [target = image, sprite = targetSprite, callback = std::move(onAnimationEndCallback)] {
        if (target) target->sprite = sprite;
        // Reported even when the image is gone, so whoever waits for the end still gets it.
        if (callback) callback();
      },
      true);
  delayTween.SetTarget(this);
}

void OnEnableChangeSpriteAnimation::StopAnimation() { delayTween.Pause(); }

void OnEnableChangeSpriteAnimation::OnDisabled() { delayTween.Kill(); }

}  // namespace Features::SimpleAnimation
