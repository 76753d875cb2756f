/*
 * Spawns a particle effect on the unit's parts and moves its emission from the start rate towards
 * the end rate as health falls. OnEnter subscribes to the health value and spawns the effects;
 * each change then runs ChangeEmissionValue, which gives one rate from EmissionFor to the effects
 * still alive. OnExit stops listening and, with despawnOnExit, despawns the effects.
 */
#include "gameplay/states/behaviors/ChainUnitHitVfxEmissionBehavior.h"

#include "combat/interactions/IHealthOwner.h"
#include "gameplay/states/ContextBinding.h"
#include "platform/engine/Mathf.h"

namespace Core::Characters::States::Behaviors::Combat {

void ChainUnitHitVfxEmissionBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  Core::Characters::Interactions::Damageable::IHealthOwner* owner = nullptr;
  if (stateMachine->TryGetFromContext(owner)) healthProvider = owner->HealthProvider();
  chainUnit = BindChainUnit<IUnit>(stateMachine);
}

// With the default range of 0 to 5, 25 health of 100 is 0.75 lost and gives 3.75. The clamp keeps
// health above the maximum at the start rate, and a maximum of 0 or less counts as everything
// lost, which also avoids the division.
float ChainUnitHitVfxEmissionBehavior::EmissionFor(float value, float maximum) const {
  const float lost = maximum > 0.0f ? 1.0f - value / maximum : 1.0f;
  return startEmissionValue + (endEmissionValue - startEmissionValue) * engine::Mathf::Clamp01(lost);
}

void ChainUnitHitVfxEmissionBehavior::OnEnter() {
  canExit = true;
  valueChanged.Reset();
  if (!healthProvider || !chainUnit) return;
  valueChanged = healthProvider->OnValueChanged().Subscribe([this](Core::Characters::Interactions::Damageable::IHealthProvider&, float) { ChangeEmissionValue(); });
  if (!isSpawned || canRepeat) SpawnVfx();
}

void ChainUnitHitVfxEmissionBehavior::OnExit() {
  valueChanged.Reset();
  if (despawnOnExit) Despawn();
}

void ChainUnitHitVfxEmissionBehavior::SpawnVfx() {
  spawnedVfx.clear();
  const VfxPlacement placement{spawnPositionOffset, spawnRotationOffset, parentToPart, lookAtPartForward};
  for (ChainUnitPart* part : chainUnit->UnitParts())
    if (auto* effect = placement.Spawn(vfxPrefab, part->Rotator(), VfxPlacement::Variant::A)) {
      effect->emissionRateOverTime = startEmissionValue;
      spawnedVfx.emplace_back(effect);
    }
  // Despawn does not clear this flag, so without canRepeat the effects are spawned only once, by
  // the first entry that gets past the checks.
  isSpawned = true;
}

void ChainUnitHitVfxEmissionBehavior::ChangeEmissionValue() {
  if (!healthProvider) return;
  const float target = EmissionFor(healthProvider->Value(), healthProvider->MaxValue());
  for (auto& effect : spawnedVfx)
    if (auto* e = effect.Get()) e->emissionRateOverTime = target;
}

void ChainUnitHitVfxEmissionBehavior::Despawn() {
  for (size_t i = spawnedVfx.size(); i-- > 0;) VfxPlacement::Despawn(spawnedVfx[i].Get());
  spawnedVfx.clear();
}

}  // namespace Core::Characters::States::Behaviors::Combat
