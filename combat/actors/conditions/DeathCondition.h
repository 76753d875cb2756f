/*
 * Turns the owner's death event into a flag that IsDone reads. Initialize finds the damageable,
 * entry clears the flag and subscribes, and exit drops the subscription.
 */
#pragma once
// Done once the owner (its IDamageable) has died since the state was entered.
#include <string_view>

#include "combat/interactions/IDamageable.h"
#include "core/states/StateMachine.h"

namespace Core::Characters::Conditions {

class DeathCondition : public Core::States::StateCondition {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Conditions.DeathCondition";
  using IDamageable = Core::Characters::Interactions::Damageable::IDamageable;

  void Initialize(Core::States::StateMachine* machine) override { machine->TryGetFromContext(damageable); }
  void OnEnter() override {
    // Cleared on each entry, so a death seen during an earlier visit does not finish this one.
    isDead = false;
    // With no IDamageable in the context the condition stays not done.
    if (!damageable) return;
    death = damageable->OnDeath().Subscribe([this](IDamageable&) {
      death.Reset();
      isDead = true;
    });
  }
  void OnUpdate() final {}
  bool HasFrameUpdate() const final { return false; }
  void OnExit() override { death.Reset(); }
  bool IsDone() override { return isDead; }

  template <class V>
  void Fields(V&) {}

 private:
  IDamageable* damageable = nullptr;
  bool isDead = false;
  engine::Subscription death;
};

}  // namespace Core::Characters::Conditions
