#pragma once
// On each attack of its weapon, the animator below it cross-fades into animationData's state over
// its transition time in seconds, on its layer.
#include <string_view>

#include "combat/animations/AnimationData.h"
#include "combat/feedback/WeaponAttackFeedback.h"
#include "platform/engine/animation/Animator.h"

class OnWeaponAttackAnimation : public WeaponAttackFeedback {
 public:
  static constexpr std::string_view TypeName = "OnWeaponAttackAnimation";
  engine::Ref<engine::Animator> animator;
  Core::Animations::AnimationData animationData;

  OnWeaponAttackAnimation() = default;
  void Awake() override {
    if (!animator.Get()) animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    WeaponAttackFeedback::Awake();
  }
  template <class V>
  void Fields(V& v) {
    v("weapon", weapon);
    v("animator", animator);
    v("animationData", animationData);
  }

 protected:
  void React() override {
    if (auto* a = animator.Get()) a->CrossFadeInFixedTime(animationData.name, animationData.transitionTime, animationData.layer);
  }
};
