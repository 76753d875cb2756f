#pragma once
// Takes a particle effect from the pool on entry or on exit (invokeType), at the owner's position
// plus spawnPositionOffset with the template's rotation, as a child of the owner, and plays it; at
// once or spawnDelay seconds later with hasDelay (a delay that ends with the machine). Only once
// while the last effect lives (a pooled effect returned to the pool still counts), unless
// canRepeat. With despawnOnExit the last effect returns to the pool at exit.
#include <string_view>

#include "combat/actors/behaviors/InvokeType.h"
#include "combat/actors/behaviors/ReleaseTime.h"
#include "core/states/StateMachine.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/particles/ParticleSystem.h"

namespace Core::Characters::Behaviors {

class SpawnVfxBehavior : public Core::States::StateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Behaviors.SpawnVfxBehavior";

  InvokeType invokeType = InvokeType::InvokeOnEnterState;
  engine::ParticleSystem* prefab = nullptr;
  engine::Vector3 spawnPositionOffset;
  bool hasDelay = false;
  float spawnDelay = 0.0f;
  bool canRepeat = false;
  bool despawnOnExit = false;

  SpawnVfxBehavior() = default;

  void Initialize(Core::States::StateMachine* machine) override;
  void OnEnter() override {
    if (invokeType == InvokeType::InvokeOnEnterState && (canRepeat || !vfx.Get())) SpawnCall();
  }
  void OnUpdate() final {}
  bool HasFrameUpdate() const final { return false; }
  void OnExit() override;
  bool CanExit() override { return true; }
  engine::ParticleSystem* Vfx() const { return vfx.Get(); }

  template <class V>
  void Fields(V& v) {
    v("invokeType", invokeType);
    v("prefab", prefab);
    v("spawnPositionOffset", spawnPositionOffset);
    v("hasDelay", hasDelay);
    v("spawnDelay", spawnDelay);
    v("canRepeat", canRepeat);
    v("despawnOnExit", despawnOnExit);
  }

 private:
  void SpawnCall();
  void Spawn();

  engine::Ref<engine::ParticleSystem> vfx;
  engine::Ref<engine::Transform> parent;
  OwnedDelays delays;
};

}  // namespace Core::Characters::Behaviors
