/*
 * Takes hits off the unit's health while the state is current. OnEnter subscribes to the
 * Damageable's OnHit, the handler turns each hit into an amount with DamageOf and removes it, and
 * OnExit drops the subscription, which ends the handling.
 */
#include "gameplay/states/behaviors/ChainUnitHitBehavior.h"

#include "combat/interactions/DamageEffectType.h"
#include "gameplay/states/ContextBinding.h"

namespace Core::Characters::States::Behaviors::Combat {

// Critical effects are skipped because the damage value already includes the critical multiplier.
// A hit of 10 with Fire 5 and Critical 20 takes off 15.
float ChainUnitHitBehavior::DamageOf(const Unit::IDamageData& data) {
  float damage = data.GetDamageValue();
  for (const auto& effect : data.GetDamageEffects())
    if (effect.type != Core::Characters::Interactions::Damageable::DamageEffectType::Critical) damage += effect.value;
  return damage;
}

void ChainUnitHitBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  chainUnit = BindChainUnit<Core::States::IStatesOwner>(stateMachine);
  Core::Characters::Interactions::Damageable::IHealthOwner* healthOwner = nullptr;
  if (stateMachine->TryGetFromContext(healthOwner)) healthProvider = healthOwner->HealthProvider();
  stateMachine->TryGetFromContext(damageable);
}

void ChainUnitHitBehavior::OnEnter() {
  canExit = true;
  // Dropped before the checks, so an entry that returns early is not left with an earlier
  // subscription.
  hit.Reset();
  if (!chainUnit || !healthProvider || !damageable) return;
  hit = damageable->OnHit.Subscribe([this](Core::Interactions::Damageable::Damageable&, Unit::IDamageData& data) {
    healthProvider->Remove(DamageOf(data));
    if (healthProvider->Value() <= 0.0f && canInvokeDeath) chainUnit->InvokeOnDeath();
  });
}

void ChainUnitHitBehavior::OnExit() { hit.Reset(); }

}  // namespace Core::Characters::States::Behaviors::Combat
