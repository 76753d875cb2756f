/*
 * Every accepted hit starts one coroutine that repaints the body along a curve, and
 * emissionRoutine is the single handle by which later hits, OnExit and the destructor find it.
 * Initialize has to come before OnEnter, as it looks up the damage source to subscribe to. Without
 * meshes a flash still runs its full time but paints nothing.
 */
#include "combat/actors/behaviors/HitEmissionBehavior.h"

#include "combat/interactions/IMeshOwner.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"

namespace Core::Characters::Behaviors {

void HitEmissionBehavior::Initialize(Core::States::StateMachine* machine) {
  Core::Characters::Meshes::IMeshOwner* owner = nullptr;
  if (machine->TryGetFromContext(owner)) meshes = owner->MeshProvider();
  machine->TryGetFromContext(damageable);
}

bool HitEmissionBehavior::IsFlashing() const { return engine::Routines::IsRunning(emissionRoutine); }

void HitEmissionBehavior::OnEnter() {
  if (setDefaultColorOnEnter && meshes) painter.PaintAll(meshes->GetAllMeshes(), emissionColorParameter, defaultColor);
  if (!damageable) return;
  hit = damageable->OnHit.Subscribe([this](Core::Interactions::Damageable::Damageable&,
                                           Core::Characters::Interactions::Damageable::IDamageData&) {
    if (IsFlashing()) {
      if (!enableInterruption) return;
      engine::StopRoutine(emissionRoutine);
    }
    // Runs on the shared runner up to its first wait, so the hit's frame is painted at once.
    emissionRoutine = engine::StartRoutine(Emission());
  });
}

void HitEmissionBehavior::OnExit() {
  hit.Reset();
  // The hit subscription is dropped first, so no new flash can start once this one is stopped.
  engine::StopRoutine(emissionRoutine);
  emissionRoutine = {};
}

engine::Routine HitEmissionBehavior::Emission() {
  float e = 0.0f;
  // A duration of zero or less skips the loop, and with it the division, leaving just the final
  // default colour.
  while (e < emissionDuration) {
    float k = engine::Mathf::Clamp01(emissionCurve.Evaluate(e / emissionDuration));
    if (meshes) painter.PaintAll(meshes->GetAllMeshes(), emissionColorParameter, defaultColor + (hitColor - defaultColor) * k);
    co_await engine::NextFrame();
    e += engine::Time::deltaTime();
  }
  if (meshes) painter.PaintAll(meshes->GetAllMeshes(), emissionColorParameter, defaultColor);
}

}  // namespace Core::Characters::Behaviors
