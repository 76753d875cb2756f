#pragma once
// Rotates its own object with a rotate preset, relative to the resting rotation saved at its
// first play (Euler degrees in the preset's space) and never refreshed. The hide and loop
// rotations apply the start rotation themselves when played with setStartValues
// OnAnimationStart (whatever isResetValuesOnStart says); the show rotation leaves it to the
// preset's own play and start steps. OnDisabled rewinds.
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"
#include "ui_anim/components/AnimationRole.h"
#include "ui_anim/components/TweenAnimation.h"
#include "ui_anim/presets/SetStartValuesType.h"

namespace Features::SimpleAnimation {

template <class Family, class Preset, AnimationRole Role>
class RotateAnimation : public TweenAnimation<Family> {
 public:
  Preset settings;

  template <class V>
  void Fields(V& v) {
    v("settings", settings);
  }

  engine::Vector3 DefaultRotation() const { return defaultRotation; }

  void PlayAnimation(Action onAnimationEndCallback) override {
    this->KillLast();
    engine::Transform* t = this->transform();
    if (!t) {
      this->PlayBuilt({}, onAnimationEndCallback, "A rotation");
      return;
    }
    if (!isDefaultValuesSaved) {
      defaultRotation = settings.GetDefaultRotation(t);
      isDefaultValuesSaved = true;
    }
    if (Role != AnimationRole::Show && settings.setStartValues == SetStartValuesType::OnAnimationStart)
      settings.SetStartValues(t, defaultRotation);
    this->PlayBuilt(settings.CreateTween(t, defaultRotation, onAnimationEndCallback), onAnimationEndCallback,
                    "A rotation");
  }

  void OnDisabled() override { this->RewindSilently(); }

 private:
  engine::Vector3 defaultRotation{};
  bool isDefaultValuesSaved{};
};

}  // namespace Features::SimpleAnimation
