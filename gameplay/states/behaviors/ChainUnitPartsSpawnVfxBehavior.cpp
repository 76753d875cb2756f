/*
 * Spawns an effect at each part of the unit on entry or on exit, as workMode selects, and keeps
 * the results in spawnedVfx so that Despawn can return them.
 */
#include "gameplay/states/behaviors/ChainUnitPartsSpawnVfxBehavior.h"

#include "gameplay/states/ContextBinding.h"

namespace Core::Characters::States::Behaviors::Combat {

void ChainUnitPartsSpawnVfxBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  chainUnit = BindChainUnit<IUnit>(stateMachine);
}

void ChainUnitPartsSpawnVfxBehavior::OnEnter() {
  canExit = true;
  if (workMode == WorkMode::OnEnterState && (canRepeat || !isSpawned)) SpawnVfx();
}

void ChainUnitPartsSpawnVfxBehavior::OnExit() {
  // Despawning comes first because it empties the whole list; after SpawnVfx it would take back
  // the effects just made for this exit.
  if (despawnOnExit) Despawn();
  if (workMode == WorkMode::OnExitState && (canRepeat || !isSpawned)) SpawnVfx();
}

void ChainUnitPartsSpawnVfxBehavior::SpawnVfx() {
  spawnedVfx.clear();
  if (chainUnit) {
    // With useVfxData set there is no fallback to vfxPrefab: a null vfxData gives no prefab, and
    // nothing spawns.
    const engine::ParticleSystem* prefab = useVfxData ? (vfxData ? vfxData->GetVfx(chainUnit->PartsMesh()) : nullptr) : vfxPrefab;
    const VfxPlacement placement{spawnPositionOffset, spawnRotationOffset, parentToPart, lookAtPartForward};
    if (prefab)
      for (ChainUnitPart* part : chainUnit->UnitParts())
        if (auto* effect = placement.Spawn(prefab, part->Rotator(), VfxPlacement::Variant::A)) spawnedVfx.emplace_back(effect);
  }
  isSpawned = true;
}

void ChainUnitPartsSpawnVfxBehavior::Despawn() {
  for (size_t i = spawnedVfx.size(); i-- > 0;) VfxPlacement::Despawn(spawnedVfx[i].Get());
  spawnedVfx.clear();
}

}  // namespace Core::Characters::States::Behaviors::Combat
