#pragma once
// Spawns one pooled effect per part of the unit (anchored at the part's rotator, placement A) on
// entering or on leaving the state; the template is the one `vfxData` pairs with the unit's look
// (`useVfxData`), else `vfxPrefab`; none spawns nothing. With `despawnOnExit` leaving the state
// first returns the effects of the last spawn to the pool. Without `canRepeat`, spawns once.
#include <string_view>
#include <vector>

#include "gameplay/chains/ChainUnit.h"
#include "gameplay/chains/ChainUnitsVfxData.h"
#include "gameplay/states/behaviors/UnitStateBehavior.h"
#include "gameplay/states/behaviors/VfxPlacement.h"
#include "gameplay/states/behaviors/WorkMode.h"
#include "platform/engine/RefField.h"

namespace Core::Characters::States::Behaviors::Combat {

class ChainUnitPartsSpawnVfxBehavior : public UnitStateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.States.Behaviors.Combat.ChainUnitPartsSpawnVfxBehavior";

  WorkMode workMode = WorkMode::OnEnterState;
  bool useVfxData = false;
  ChainUnitsVfxData* vfxData = nullptr;
  engine::ParticleSystem* vfxPrefab = nullptr;
  engine::Vector3 spawnPositionOffset;
  engine::Vector3 spawnRotationOffset;
  bool parentToPart = false;
  bool lookAtPartForward = true;
  bool despawnOnExit = false;
  bool canRepeat = true;

  void Initialize(Core::States::StateMachine* stateMachine) override;
  void OnEnter() override;
  void OnExit() override;
  void SpawnVfx();
  void Despawn();
  const std::vector<engine::Ref<engine::ParticleSystem>>& SpawnedVfx() const { return spawnedVfx; }
  bool IsSpawned() const { return isSpawned; }

  template <class V>
  void Fields(V& v) {
    v("workMode", workMode);
    v("useVfxData", useVfxData);
    v("vfxData", vfxData);
    v("vfxPrefab", vfxPrefab);
    v("spawnPositionOffset", spawnPositionOffset);
    v("spawnRotationOffset", spawnRotationOffset);
    v("parentToPart", parentToPart);
    v("lookAtPartForward", lookAtPartForward);
    v("despawnOnExit", despawnOnExit);
    v("canRepeat", canRepeat);
  }

 private:
  ChainUnit* chainUnit = nullptr;
  std::vector<engine::Ref<engine::ParticleSystem>> spawnedVfx;
  bool isSpawned = false;
};

}  // namespace Core::Characters::States::Behaviors::Combat
