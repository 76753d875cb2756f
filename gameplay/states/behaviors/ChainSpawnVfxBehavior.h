#pragma once
// Spawns pooled effects along the unit's chain on entry: one at every unit's centre point at once
// (UnitCenter), or one per part spreading outward from this unit (SpreadFromUnit; each part gets
// one effect per entry); placement A. UnitParts spawns nothing (it only marks the behaviour
// spawned). With `despawnOnExit` leaving returns every recorded effect whose unit or part still
// exists. Without `canRepeat`, spawns once.
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gameplay/chains/ChainUnit.h"
#include "gameplay/states/behaviors/UnitStateBehavior.h"
#include "gameplay/states/behaviors/VfxPlacement.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Routine.h"

namespace Core::Characters::States::Behaviors {

enum class BehaviorType : int { None = 0, UnitCenter = 1, UnitParts = 2, SpreadFromUnit = 3 };

class ChainSpawnVfxBehavior : public UnitStateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.States.Behaviors.ChainSpawnVfxBehavior";

  BehaviorType behaviorType = BehaviorType::None;
  engine::ParticleSystem* vfxPrefab = nullptr;
  engine::Vector3 spawnPositionOffset;
  engine::Vector3 spawnRotationOffset;
  bool parentToPart = false;
  bool lookAtPartForward = true;
  bool despawnOnExit = false;
  bool canRepeat = true;
  float delay = 0.0f;

  void Initialize(Core::States::StateMachine* stateMachine) override;
  void OnEnter() override;
  void OnExit() override;
  void SpawnChainVfx();
  void DespawnChainVfx();
  /// One effect at the unit's centre point (placement A), recorded under the unit and played.
  void SpawnAtCenter(ChainUnit& unit);
  /// One effect at the rotator of every part of the unit that has none recorded (placement A, in
  /// part order), each recorded under its part and played; true when one was spawned.
  bool SpawnVfx(ChainUnit& unit);
  /// Starts the per-part spread at `startIndex` of a chain's live unit list (`units` is a chain
  /// controller's Units()); effects go into the table of the last entry (a new one when there was
  /// none). A list of no chain is logged and starts nothing.
  engine::RoutineHandle SpawnVfxFromIndex(const std::vector<ChainUnit*>& units, int startIndex);
  /// Effects recorded by the last spawn that still exist.
  size_t LiveEffects() const;

  template <class V>
  void Fields(V& v) {
    v("behaviorType", behaviorType);
    v("vfxPrefab", vfxPrefab);
    v("spawnPositionOffset", spawnPositionOffset);
    v("spawnRotationOffset", spawnRotationOffset);
    v("parentToPart", parentToPart);
    v("lookAtPartForward", lookAtPartForward);
    v("despawnOnExit", despawnOnExit);
    v("canRepeat", canRepeat);
    v("delay", delay);
  }

 private:
  struct Recorded {
    engine::Ref<engine::Object> owner;  // the part or unit it belongs to
    engine::Ref<engine::ParticleSystem> effect;
  };
  using Table = std::unordered_map<const void*, Recorded>;
  VfxPlacement Placement() const;
  static void RecordAtCenter(Table& table, const engine::ParticleSystem* prefab, const VfxPlacement& placement,
                             ChainUnit& unit);
  static bool RecordAtParts(Table& table, const engine::ParticleSystem* prefab, const VfxPlacement& placement,
                            ChainUnit& unit);
  ChainUnit* chainUnit = nullptr;
  std::shared_ptr<Table> vfxByUnitsParts;
  std::shared_ptr<Table> vfxByUnits;
  bool isSpawned = false;
};

}  // namespace Core::Characters::States::Behaviors
