/*
 * Spawns a single effect at the unit's centre on entry or on exit, as workMode selects, and tracks
 * it in spawnedVfx for Despawn.
 */
#include "gameplay/states/behaviors/ChainUnitSpawnVfxBehavior.h"

#include "gameplay/states/ContextBinding.h"

namespace Core::Characters::States::Behaviors {

void ChainUnitSpawnVfxBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  chainUnit = BindChainUnit<IUnit>(stateMachine);
}

void ChainUnitSpawnVfxBehavior::OnEnter() {
  canExit = true;
  if (workMode == WorkMode::OnEnterState && (canRepeat || !isSpawned)) SpawnVfx();
}

void ChainUnitSpawnVfxBehavior::OnExit() {
  // The old effect goes before a new one is spawned, since Despawn would otherwise also remove the
  // effect meant to outlast the state.
  if (despawnOnExit) Despawn();
  if (workMode == WorkMode::OnExitState && (canRepeat || !isSpawned)) SpawnVfx();
}

void ChainUnitSpawnVfxBehavior::SpawnVfx() {
  spawnedVfx.clear();
  if (chainUnit) {
    const VfxPlacement placement{spawnPositionOffset, spawnRotationOffset, parentToPart, lookAtPartForward};
    if (auto* effect = placement.Spawn(vfxPrefab, chainUnit->GetCenterPoint(), VfxPlacement::Variant::B))
      spawnedVfx.emplace_back(effect);
  }
  // Counts the attempt, not the result: with canRepeat off, a call that made no effect still
  // blocks later ones.
  isSpawned = true;
}

void ChainUnitSpawnVfxBehavior::Despawn() {
  for (size_t i = spawnedVfx.size(); i-- > 0;) VfxPlacement::Despawn(spawnedVfx[i].Get());
  spawnedVfx.clear();
}

}  // namespace Core::Characters::States::Behaviors
