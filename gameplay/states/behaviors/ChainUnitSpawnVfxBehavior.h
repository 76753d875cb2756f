#pragma once
// Spawns one pooled effect at the unit's centre point (placement B) on entering or on leaving
// the state; with `despawnOnExit` leaving first returns the effects of the last spawn to the
// pool. Without `canRepeat`, spawns once per unit and state.
#include <string_view>
#include <vector>

#include "gameplay/chains/ChainUnit.h"
#include "gameplay/states/behaviors/UnitStateBehavior.h"
#include "gameplay/states/behaviors/VfxPlacement.h"
#include "gameplay/states/behaviors/WorkMode.h"
#include "platform/engine/RefField.h"

namespace Core::Characters::States::Behaviors {

class ChainUnitSpawnVfxBehavior : public UnitStateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.States.Behaviors.ChainUnitSpawnVfxBehavior";

  WorkMode workMode = WorkMode::OnEnterState;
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

  template <class V>
  void Fields(V& v) {
    v("workMode", workMode);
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

}  // namespace Core::Characters::States::Behaviors
