/*
 * Spawns effects along a chain and remembers them so that they can be returned later. OnEnter
 * leads to SpawnChainVfx, which starts two new tables: vfxByUnits holds effects at unit centres,
 * keyed by unit, and vfxByUnitsParts holds those at parts, keyed by part. The static Record
 * functions do the spawning and take all they need as arguments, so a spread's step can call them
 * without this object. DespawnChainVfx and LiveEffects read both tables.
 */
#include "gameplay/states/behaviors/ChainSpawnVfxBehavior.h"

#include "gameplay/states/ContextBinding.h"
#include "gameplay/states/behaviors/ChainSpread.h"
#include "platform/engine/Debug.h"

namespace Core::Characters::States::Behaviors {

void ChainSpawnVfxBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  chainUnit = BindChainUnit<IUnit>(stateMachine);
}

void ChainSpawnVfxBehavior::OnEnter() {
  canExit = true;
  // With canRepeat off, later entries skip the spawn and the tables keep the records of the
  // earlier one.
  if (canRepeat || !isSpawned) SpawnChainVfx();
}

void ChainSpawnVfxBehavior::OnExit() {
  if (despawnOnExit) DespawnChainVfx();
}

VfxPlacement ChainSpawnVfxBehavior::Placement() const {
  return VfxPlacement{spawnPositionOffset, spawnRotationOffset, parentToPart, lookAtPartForward};
}

void ChainSpawnVfxBehavior::RecordAtCenter(Table& table, const engine::ParticleSystem* prefab,
                                           const VfxPlacement& placement, ChainUnit& unit) {
  // Assignment replaces an existing entry: a second call for the same unit spawns again, and only
  // the newer effect stays recorded. A null result from Spawn leaves the table as it was.
  if (auto* effect = placement.Spawn(prefab, unit.GetCenterPoint(), VfxPlacement::Variant::A))
    table[&unit] = Recorded{engine::Ref<engine::Object>(&unit), engine::Ref<engine::ParticleSystem>(effect)};
}

bool ChainSpawnVfxBehavior::RecordAtParts(Table& table, const engine::ParticleSystem* prefab,
                                          const VfxPlacement& placement, ChainUnit& unit) {
  bool spawned = false;
  for (ChainUnitPart* part : unit.UnitParts()) {
    if (table.contains(part)) continue;
    // A part is recorded only once its effect exists, so a part whose spawn gave null is tried
    // again if the unit is visited later. For three parts with one already recorded, up to two
    // effects are spawned.
    if (auto* effect = placement.Spawn(prefab, part->Rotator(), VfxPlacement::Variant::A)) {
      table.emplace(part, Recorded{engine::Ref<engine::Object>(part), engine::Ref<engine::ParticleSystem>(effect)});
      spawned = true;
    }
  }
  return spawned;
}

void ChainSpawnVfxBehavior::SpawnAtCenter(ChainUnit& unit) {
  if (!vfxByUnits) vfxByUnits = std::make_shared<Table>();
  RecordAtCenter(*vfxByUnits, vfxPrefab, Placement(), unit);
}

bool ChainSpawnVfxBehavior::SpawnVfx(ChainUnit& unit) {
  if (!vfxByUnitsParts) vfxByUnitsParts = std::make_shared<Table>();
  return RecordAtParts(*vfxByUnitsParts, vfxPrefab, Placement(), unit);
}

engine::RoutineHandle ChainSpawnVfxBehavior::SpawnVfxFromIndex(const std::vector<ChainUnit*>& units, int startIndex) {
  ChainUnitsController* controller = ChainSpread::ControllerOfList(units);
  if (!controller) {
    engine::Debug::LogError("ChainSpawnVfxBehavior: the units are not a chain's list; no spread starts.");
    return {};
  }
  // The table is kept if there is one, so parts that already have an effect from the last entry
  // are passed over.
  if (!vfxByUnitsParts) vfxByUnitsParts = std::make_shared<Table>();
  // The step keeps its own handles on the table and the template: it may outlive this copy.
  auto table = vfxByUnitsParts;
  const engine::ParticleSystem* prefab = vfxPrefab;
  const VfxPlacement placement = Placement();
  return ChainSpread::StartFromIndex(*controller, startIndex, delay, [table, prefab, placement](ChainUnit& unit) {
    return RecordAtParts(*table, prefab, placement, unit);
  });
}

void ChainSpawnVfxBehavior::SpawnChainVfx() {
  // Both tables are replaced, not cleared, because a spread from an earlier spawn may still hold
  // the old one and goes on writing there. DespawnChainVfx and LiveEffects therefore see only the
  // effects recorded since this point.
  vfxByUnitsParts = std::make_shared<Table>();
  vfxByUnits = std::make_shared<Table>();
  ChainUnitsController* controller = ChainSpread::ControllerOf(chainUnit);
  if (chainUnit && controller) {
    if (behaviorType == BehaviorType::UnitCenter) {
      // A copy: spawning never changes the chain, but the list is the controller's own.
      const std::vector<ChainUnit*> units = controller->Units();
      for (ChainUnit* unit : units) SpawnAtCenter(*unit);
    } else if (behaviorType == BehaviorType::SpreadFromUnit) {
      auto table = vfxByUnitsParts;
      const engine::ParticleSystem* prefab = vfxPrefab;
      const VfxPlacement placement = Placement();
      ChainSpread::Start(*chainUnit, delay, [table, prefab, placement](ChainUnit& unit) {
        return RecordAtParts(*table, prefab, placement, unit);
      });
    }
  }
  // Reached on every path, so with canRepeat off an entry that found no chain also counts as the
  // one spawn.
  isSpawned = true;
}

void ChainSpawnVfxBehavior::DespawnChainVfx() {
  for (const auto& table : {vfxByUnitsParts, vfxByUnits}) {
    if (!table) continue;
    // The owner is checked through its Ref, since the key is a bare address that may belong to a
    // destroyed part or unit. Entries are not erased here.
    for (auto& [key, entry] : *table)
      if (entry.owner.Get()) VfxPlacement::Despawn(entry.effect.Get());
  }
}

// Counts effects that exist and whose object is itself active. With three recorded, one destroyed
// and one switched off, the result is 1.
size_t ChainSpawnVfxBehavior::LiveEffects() const {
  size_t n = 0;
  for (const auto& table : {vfxByUnitsParts, vfxByUnits})
    if (table)
      for (auto& [key, entry] : *table)
        if (entry.effect.Get() && entry.effect->gameObject()->activeSelf()) ++n;
  return n;
}

}  // namespace Core::Characters::States::Behaviors
