#pragma once
// What the two health-following paint behaviours share: the owner's body and health, bound at
// Initialize; while the state is current every health change restarts one change routine on the
// shared runner (stopped by leaving the state or destroying the machine).
#include <vector>

#include "combat/actors/behaviors/RendererPainter.h"
#include "combat/interactions/IHealthOwner.h"
#include "combat/interactions/IMeshOwner.h"
#include "core/states/StateMachine.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"

namespace Core::Characters::Behaviors {

class HealthPaintBehaviorBase : public Core::States::StateBehavior {
 public:
  using IHealthProvider = Core::Characters::Interactions::Damageable::IHealthProvider;

  ~HealthPaintBehaviorBase() override { engine::StopRoutine(changeShaderRoutine); }

  void Initialize(Core::States::StateMachine* machine) override {
    Core::Characters::Meshes::IMeshOwner* meshOwner = nullptr;
    if (machine->TryGetFromContext(meshOwner)) meshes = meshOwner->MeshProvider();
    Core::Characters::Interactions::Damageable::IHealthOwner* healthOwner = nullptr;
    if (machine->TryGetFromContext(healthOwner)) healthProvider = healthOwner->HealthProvider();
  }
  void OnEnter() override {
    if (!healthProvider) return;
    changed = healthProvider->OnValueChanged().Subscribe([this](IHealthProvider&, float) {
      engine::StopRoutine(changeShaderRoutine);
      changeShaderRoutine = engine::StartRoutine(Change());
    });
  }
  void OnUpdate() final {}
  bool HasFrameUpdate() const final { return false; }
  void OnExit() override {
    changed.Reset();
    engine::StopRoutine(changeShaderRoutine);
    changeShaderRoutine = {};
  }
  bool CanExit() override { return true; }

 protected:
  HealthPaintBehaviorBase() = default;
  virtual engine::Routine Change() = 0;
  /// health / maximum, clamped to [0, 1] (0 without a maximum).
  float HealthFraction() const {
    float max = healthProvider->MaxValue();
    return max > 0.0f ? engine::Mathf::Clamp01(healthProvider->Value() / max) : 0.0f;
  }
  /// The body's renderers now (the provider's list changes as renderers come and go).
  const std::vector<engine::Renderer*>& Meshes() const {
    static const std::vector<engine::Renderer*> none;
    return meshes ? meshes->GetAllMeshes() : none;
  }

  RendererPainter painter;
  IHealthProvider* healthProvider = nullptr;
  Core::Characters::Meshes::IMeshProvider* meshes = nullptr;
  engine::RoutineHandle changeShaderRoutine;
  engine::Subscription changed;
};

}  // namespace Core::Characters::Behaviors
