#include "gameplay/states/behaviors/ChainSpawnVfxBehavior.h"

#include "gameplay/states/ContextBinding.h"
#include "gameplay/states/behaviors/ChainSpread.h"

namespace Core::Characters::States::Behaviors {

void ChainSpawnVfxBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  chainUnit = BindChainUnit<IUnit>(stateMachine);
}

void ChainSpawnVfxBehavior::OnEnter() {
  canExit = true;
  if (canRepeat || !isSpawned) SpawnChainVfx();
}

void ChainSpawnVfxBehavior::OnExit() {
  if (despawnOnExit) DespawnChainVfx();
}

void ChainSpawnVfxBehavior::SpawnChainVfx() {
  vfxByUnitsParts = std::make_shared<Table>();
  vfxByUnits = std::make_shared<Table>();
  const VfxPlacement placement{spawnPositionOffset, spawnRotationOffset, parentToPart, lookAtPartForward};
  ChainUnitsController* controller = ChainSpread::ControllerOf(chainUnit);
  if (chainUnit && controller) {
    if (behaviorType == BehaviorType::UnitCenter) {
      for (ChainUnit* unit : controller->Units())
        if (auto* effect = placement.Spawn(vfxPrefab, unit->GetCenterPoint(), VfxPlacement::Variant::A))
          vfxByUnits->emplace(unit, Recorded{engine::Ref<engine::Object>(unit), engine::Ref<engine::ParticleSystem>(effect)});
    } else if (behaviorType == BehaviorType::SpreadFromUnit) {
      // The step keeps its own handles on the table and the template: it may outlive this copy.
      auto table = vfxByUnitsParts;
      const engine::ParticleSystem* prefab = vfxPrefab;
      ChainSpread::Start(*chainUnit, delay, [table, prefab, placement](ChainUnit& unit) {
        bool spawned = false;
        for (ChainUnitPart* part : unit.UnitParts()) {
          if (table->contains(part)) continue;
          if (auto* effect = placement.Spawn(prefab, part->Rotator(), VfxPlacement::Variant::A)) {
            table->emplace(part, Recorded{engine::Ref<engine::Object>(part), engine::Ref<engine::ParticleSystem>(effect)});
            spawned = true;
          }
        }
        return spawned;
      });
    }
  }
  isSpawned = true;
}

void ChainSpawnVfxBehavior::DespawnChainVfx() {
  for (const auto& table : {vfxByUnitsParts, vfxByUnits}) {
    if (!table) continue;
    for (auto& [key, entry] : *table)
      if (entry.owner.Get()) VfxPlacement::Despawn(entry.effect.Get());
  }
}

size_t ChainSpawnVfxBehavior::LiveEffects() const {
  size_t n = 0;
  for (const auto& table : {vfxByUnitsParts, vfxByUnits})
    if (table)
      for (auto& [key, entry] : *table)
        if (entry.effect.Get() && entry.effect->gameObject()->activeSelf()) ++n;
  return n;
}

}  // namespace Core::Characters::States::Behaviors
