/*
 * Keeps at most one turning routine alive per component. Starting stops the old routine, looks the
 * player up once and launches a loop that re-aims every frame until it is stopped or the player
 * reference goes null.
 */
#include "combat/enemies/LookAtPlayerHelper.h"

#include "combat/actors/IPlayerFactory.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Core::Characters {

void LookAtPlayerHelper::InvokeLookAtPlayer() {
  StopLookAtPlayer();
  player = IPlayerFactory::Instance ? IPlayerFactory::Instance->PlayerTransform() : nullptr;
  if (!player.Get()) {
    engine::Debug::LogWarning("LookAtPlayerHelper <" + gameObject()->name + "> has no player to look at.", gameObject());
    return;
  }
  lookAtPlayerRoutine = engine::StartRoutine(LookAtPlayer(), this);
}

void LookAtPlayerHelper::StopLookAtPlayer() {
  engine::StopRoutine(lookAtPlayerRoutine);
  lookAtPlayerRoutine = {};
}

engine::Routine LookAtPlayerHelper::LookAtPlayer() {
  // The reference is resolved again each frame, so the loop ends by itself once it yields null.
  while (engine::Transform* target = player.Get()) {
    engine::Transform* self = transform();
    engine::Vector3 at = target->position();
    // Using the object's own height keeps it from pitching: from y 1, a player at y 3 is aimed at
    // as y 1.
    at.y = self->position().y;
    self->LookAt(at);
    if (ignoreAxisZ) {
      engine::Vector3 e = self->localEulerAngles();
      self->SetLocalEulerAngles({e.x, e.y, 0});
    }
    co_await engine::NextFrame();
  }
}

}  // namespace Core::Characters
