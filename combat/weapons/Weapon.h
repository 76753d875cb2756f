#pragma once
// A weapon model held by an actor. Attack events come from the actor's attack behaviour: start
// on the attack clip's start event, attack right after Attack on its release event, end on its
// end event. The pause between two attacks is GetAttackRecoveryTime(attacks per second) seconds
// of game time.
#include "combat/interactions/IDamageData.h"
#include "combat/interactions/IInteractionData.h"
#include "combat/stats/IStatsProvider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Core::Weapons {

class WeaponData;

class Weapon : public engine::Behaviour {
 public:
  using IDamageData = Core::Characters::Interactions::Damageable::IDamageData;
  using IInteractionData = Core::Characters::Interactions::IInteractionData;

  engine::Event<Weapon&> OnAttackStart;
  engine::Event<Weapon&> OnAttack;
  engine::Event<Weapon&> OnAttackEnd;

  WeaponData* Data() const { return data; }

  virtual void Initialize(WeaponData* data, Core::Stats::IStatsProvider* statsProvider) = 0;
  virtual void Attack(const IInteractionData& interactionData, const std::shared_ptr<IDamageData>& damageData) = 0;
  virtual bool CanAttack() = 0;

  void InvokeOnAttackStart() { OnAttackStart.Invoke(*this); }
  void InvokeOnAttack() { OnAttack.Invoke(*this); }
  void InvokeOnAttackEnd() { OnAttackEnd.Invoke(*this); }

  /// 1 / attacksPerSecond.
  static float GetAttackRecoveryTime(float attacksPerSecond) { return 1.0f / attacksPerSecond; }

 protected:
  WeaponData* data = nullptr;
};

}  // namespace Core::Weapons
