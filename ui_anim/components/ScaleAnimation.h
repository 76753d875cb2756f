#pragma once
// Scales its own object with a scale preset (which sets the start scale at once when it builds).
// OnDisabled rewinds.
#include "ui_anim/components/TweenAnimation.h"

namespace Features::SimpleAnimation {

template <class Family, class Preset>
class ScaleAnimation : public TweenAnimation<Family> {
 public:
  Preset settings;

  template <class V>
  void Fields(V& v) {
    v("settings", settings);
  }

  void PlayAnimation(Action onAnimationEndCallback) override {
    this->KillLast();
    engine::Transform* t = this->transform();
    this->PlayBuilt(t ? settings.CreateTween(t, onAnimationEndCallback) : tween::Tween(), onAnimationEndCallback,
                    "A scale");
  }

  void OnDisabled() override { this->RewindSilently(); }
};

}  // namespace Features::SimpleAnimation
