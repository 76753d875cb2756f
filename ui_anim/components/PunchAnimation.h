#pragma once
// Punches or shakes its own object with a punch or shake preset (scale, rotation and position
// channels; no rotation override). OnDisabled completes silently: the object is back at rest.
#include <type_traits>

#include "ui_anim/components/TweenAnimation.h"

namespace Features::SimpleAnimation {

template <class Family, class Preset>
class PunchAnimation : public TweenAnimation<Family> {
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
                    "A punch or shake");
  }

  void OnDisabled() override {
    bool endThisPass = false;
    if constexpr (requires { settings.loopType; }) endThisPass = settings.loopType == tween::LoopType::Incremental;
    this->CompleteSilently(endThisPass);
  }
};

}  // namespace Features::SimpleAnimation
