#pragma once
// A show animation that swaps a picture: puts `startSprite` on the image at once and, after
// `delay` seconds of real time (it runs at normal speed also while the game's time scale is 0),
// puts `targetSprite` on it and reports its end. Stopping pauses the wait; deactivation kills it,
// so neither the target sprite nor the end report follows. `image` is the image on the same
// object (taken from it at creation when content leaves it unset).
#include <string_view>

#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/tween/Tween.h"
#include "ui_anim/helpers/SimpleAnimationOnEnableHelper.h"

namespace Features::SimpleAnimation {

class OnEnableChangeSpriteAnimation : public OnEnableAnimationBase {
 public:
  static constexpr std::string_view TypeName = "Features.SimpleAnimation.OnEnableChangeSpriteAnimation";

  engine::Ref<engine::Image> image;
  engine::Sprite startSprite;
  engine::Sprite targetSprite;
  /// Seconds of real time.
  float delay = 0;

  template <class V>
  void Fields(V& v) {
    v("image", image);
    v("startSprite", startSprite);
    v("targetSprite", targetSprite);
    v("delay", delay);
  }

  /// Puts `sprite` on the image at once.
  void SetSprite(const engine::Sprite& sprite);

  void PlayAnimation(Action onAnimationEndCallback) override;
  void StopAnimation() override;
  void OnDisabled() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  tween::Tween delayTween{};
};

}  // namespace Features::SimpleAnimation
