#pragma once
// A damage effect that grows as the unit loses health: while current, one pooled effect per part
// (at its rotator, placement A) emits start + (end - start) x clamp01(1 - health / maximum)
// particles per second, recomputed on every change of the health value.
#include <string_view>
#include <vector>

#include "combat/interactions/IHealthProvider.h"
#include "gameplay/chains/ChainUnit.h"
#include "gameplay/states/behaviors/UnitStateBehavior.h"
#include "gameplay/states/behaviors/VfxPlacement.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"

namespace Core::Characters::States::Behaviors::Combat {

class ChainUnitHitVfxEmissionBehavior : public UnitStateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.States.Behaviors.Combat.ChainUnitHitVfxEmissionBehavior";

  engine::ParticleSystem* vfxPrefab = nullptr;
  float startEmissionValue = 0.0f;
  float endEmissionValue = 5.0f;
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
  void ChangeEmissionValue();
  /// The emission for a health value and maximum.
  float EmissionFor(float value, float maximum) const;
  const std::vector<engine::Ref<engine::ParticleSystem>>& SpawnedVfx() const { return spawnedVfx; }

  template <class V>
  void Fields(V& v) {
    v("vfxPrefab", vfxPrefab);
    v("startEmissionValue", startEmissionValue);
    v("endEmissionValue", endEmissionValue);
    v("spawnPositionOffset", spawnPositionOffset);
    v("spawnRotationOffset", spawnRotationOffset);
    v("parentToPart", parentToPart);
    v("lookAtPartForward", lookAtPartForward);
    v("despawnOnExit", despawnOnExit);
    v("canRepeat", canRepeat);
  }

 private:
  Core::Characters::Interactions::Damageable::IHealthProvider* healthProvider = nullptr;
  ChainUnit* chainUnit = nullptr;
  std::vector<engine::Ref<engine::ParticleSystem>> spawnedVfx;
  bool isSpawned = false;
  engine::Subscription valueChanged;
};

}  // namespace Core::Characters::States::Behaviors::Combat
