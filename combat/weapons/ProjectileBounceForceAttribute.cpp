/*
 * Moves the rigid body along a curved path and lets the projectile hit things only once the flight
 * is under way. OnSpawn builds the tween and starts a routine that watches it. Both belong to a
 * single flight, so Stop ends them together at each new spawn, on despawn, on reset and on
 * destruction.
 */
#include "combat/weapons/ProjectileBounceForceAttribute.h"

#include <vector>

#include "core/services/CoroutineRunner.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Random.h"
#include "platform/engine/Vector3.h"

namespace Core::Weapons::Projectiles {

// The waiting routine holds the address of pathTween, so it has to be stopped before the member
// goes away.
ProjectileBounceForceAttribute::~ProjectileBounceForceAttribute() { Stop(); }

void ProjectileBounceForceAttribute::Stop() {
  pathTween.Kill();
  Core::Infrastructure::CoroutineRunner::StopRoutine(enableCollisionRoutine);
  enableCollisionRoutine = {};
}

void ProjectileBounceForceAttribute::OnSpawn(const IInteractionData& interactionData) {
  // Ends what an earlier flight left running before its tween and routine handle are overwritten.
  Stop();
  if (projectile == nullptr) return;
  target = interactionData.GetTarget();
  if (!target) {
    projectile->OnDespawn();
    return;
  }
  engine::Transform* owner = projectile->Owner();
  rigidbody = owner != nullptr ? owner->GetComponent<engine::Rigidbody>() : nullptr;
  if (!rigidbody) {
    engine::Debug::LogError("Something wrong: Projectile hasn't component Rigidbody.", owner);
    return;
  }
  engine::Vector3 from = rigidbody->position();
  from.y = 0.0f;
  engine::Vector3 to = target->position();
  to.y = 0.0f;
  // From (0, 0, 0) to (10, 0, 0) with a lerp of 0.5 and a height of 5, mid is (5, 5, 0); a
  // direction of (0, 1) and a distance of 1.2 then shift it to (5, 5, 1.2).
  engine::Vector3 mid = from + (to - from) * engine::Mathf::Clamp01(midPointLerpValue);
  mid.y = height;
  float x = 0.0f, y = 0.0f;
  engine::Random::InsideUnitCircle(x, y);
  const engine::Vector2 direction = engine::Vector2(x, y).normalized();
  const float distance = engine::Random::Range(pathMinMaxRadius.x, pathMinMaxRadius.y);
  mid.x += direction.x * distance;
  mid.z += direction.y * distance;

  engine::Rigidbody* body = rigidbody.Get();
  // The callbacks capture this reference and test it on every call, because the body may be
  // destroyed while the tween still runs.
  engine::Ref<engine::Rigidbody> bodyRef(body);
  pathTween = tween::ToPath([bodyRef] { return bodyRef ? bodyRef->position() : engine::Vector3::zero; },
                            [bodyRef](engine::Vector3 p) {
                              if (bodyRef) bodyRef->MovePosition(p);
                            },
                            std::vector<engine::Vector3>{mid, to}, speed, tween::PathType::CatmullRom, 10);
  pathTween.SetLookAt(0.01f, [bodyRef](engine::Quaternion q) {
    if (bodyRef) bodyRef->MoveRotation(q);
  });
  pathTween.SetSpeedBased(true).SetEase(curve).SetTarget(body);
  enableCollisionRoutine =
      Core::Infrastructure::CoroutineRunner::StartRoutine(EnableCollisionsLater(projectile, projectile->Flight()));
}

engine::Routine ProjectileBounceForceAttribute::EnableCollisionsLater(IProjectile* owner, std::uint32_t flight) {
  // Frame by frame: the tween's own time, not the frame count, says when the shot may hit. A
  // tween that ended sooner (a very short arc) lets it hit from then on.
  tween::PathTweener* flightTween = &pathTween;
  co_await engine::WaitUntil([flightTween] { return !flightTween->IsActive() || flightTween->Elapsed() > 0.3f; });
  // The flight number guards a reused projectile: a routine started for flight 4 must not enable
  // collisions during flight 5.
  if (owner->IsFlying() && owner->Flight() == flight) owner->EnableCollisions();
}

void ProjectileBounceForceAttribute::OnDespawn() { Stop(); }

bool ProjectileBounceForceAttribute::ResetFrom(const ProjectileAttribute& model) {
  if (!ResetFieldsAs(*this, model)) return false;
  Stop();
  rigidbody = nullptr;
  target = nullptr;
  return true;
}

}  // namespace Core::Weapons::Projectiles
