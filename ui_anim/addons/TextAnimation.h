#pragma once
// Animates the characters of the text on its own object with a text preset, through the
// TextAnimatorHolder beside it. Played: the start values are applied now when setStartValues is
// OnAnimationStart, then the preset's sequence is built and played. OnDisabled completes the
// sequence silently (the characters jump to their end values). Without a holder, or while the
// holder has no animator (the text is inactive), there is nothing to animate: the end is
// reported at once, with an error.
#include <memory>

#include "platform/engine/GameObject.h"
#include "ui_anim/addons/TextAnimatorHolder.h"
#include "ui_anim/components/TweenAnimation.h"
#include "ui_anim/presets/SetStartValuesType.h"

namespace Features::SimpleAnimation {

template <class Family, class Preset>
class TextAnimation : public TweenAnimation<Family> {
 public:
  Preset settings;

  template <class V>
  void Fields(V& v) {
    v("settings", settings);
  }

  TextAnimatorHolder* Holder() {
    if (!textAnimatorHolder.Get())
      textAnimatorHolder = engine::Ref<TextAnimatorHolder>(this->template GetComponent<TextAnimatorHolder>());
    return textAnimatorHolder.Get();
  }
  /// The holder's animator, or none.
  tween::TextAnimator* Animator() {
    TextAnimatorHolder* holder = Holder();
    return holder ? holder->Animator() : nullptr;
  }

  void PlayAnimation(Action onAnimationEndCallback) override {
    this->KillLast();
    TextAnimatorHolder* holder = Holder();
    std::shared_ptr<tween::TextAnimator> animator = holder ? holder->SharedAnimator() : nullptr;
    if (!animator) {
      this->PlayBuilt({}, onAnimationEndCallback, "A text animation");
      return;
    }
    if (settings.setStartValues == SetStartValuesType::OnAnimationStart) settings.SetStartValues(*animator);
    this->PlayBuilt(settings.CreateTween(animator, onAnimationEndCallback), onAnimationEndCallback,
                    "A text animation");
  }

  void OnDisabled() override { this->CompleteSilently(); }

 private:
  engine::Ref<TextAnimatorHolder> textAnimatorHolder{};
};

}  // namespace Features::SimpleAnimation
