#pragma once
// The head's animations: the attack ones play when the head reaches the player, the death ones
// when its chain dies. Each is played with no callback, in list order; entries that no longer
// exist are skipped.
#include <string_view>
#include <vector>

#include "combat/animations/AnimationBase.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"

class ChainUnitAnimator : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "ChainUnitAnimator";

  std::vector<engine::Ref<Core::Units::Animation::AnimationBase>> attackAnimations;
  std::vector<engine::Ref<Core::Units::Animation::AnimationBase>> deathAnimations;

  void PlayAttackAnimation() { PlayAll(attackAnimations); }
  void PlayDeathAnimation() { PlayAll(deathAnimations); }

  template <class V>
  void Fields(V& v) {
    v("attackAnimations", attackAnimations);
    v("deathAnimations", deathAnimations);
  }

 private:
  static void PlayAll(const std::vector<engine::Ref<Core::Units::Animation::AnimationBase>>& animations) {
    for (const auto& a : animations)
      if (auto* animation = a.Get()) animation->Play();
  }
};
