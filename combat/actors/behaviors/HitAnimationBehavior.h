#pragma once
// While its state is current, plays `defaultAnimation` on every hit of the owner, until the owner
// dies (hits after the death play nothing). The state may be left at any time.
#include <string_view>

#include "combat/animations/AnimationData.h"
#include "combat/animations/IAnimationOwner.h"
#include "combat/interactions/IDamageable.h"
#include "core/states/StateMachine.h"

namespace Core::Characters::Behaviors {

class HitAnimationBehavior : public Core::States::StateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Behaviors.HitAnimationBehavior";
  using IDamageable = Core::Characters::Interactions::Damageable::IDamageable;

  Core::Animations::AnimationData defaultAnimation;

  HitAnimationBehavior() = default;

  void Initialize(Core::States::StateMachine* machine) override {
    Core::Animations::IAnimationOwner* owner = nullptr;
    if (machine->TryGetFromContext(owner)) animationProvider = owner->AnimationProvider();
    machine->TryGetFromContext(damageable);
  }
  void OnEnter() override {
    if (!damageable) return;
    hit = damageable->OnHit().Subscribe([this](IDamageable&, Core::Characters::Interactions::Damageable::IDamageData&) {
      if (animationProvider) animationProvider->Play(defaultAnimation);
    });
    death = damageable->OnDeath().Subscribe([this](IDamageable&) { hit.Reset(); });
  }
  void OnUpdate() final {}
  bool HasFrameUpdate() const final { return false; }
  void OnExit() override {
    hit.Reset();
    death.Reset();
  }
  bool CanExit() override { return true; }

  template <class V>
  void Fields(V& v) {
    v("defaultAnimation", defaultAnimation);
  }

 private:
  Core::Animations::IAnimationProvider* animationProvider = nullptr;
  IDamageable* damageable = nullptr;
  engine::Subscription hit, death;
};

}  // namespace Core::Characters::Behaviors
