/*
 * Pushes the body once at spawn, level with the ground, and remembers it so that the despawn can
 * stop it.
 */
#include "combat/weapons/ProjectileLineForceAttribute.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace Core::Weapons::Projectiles {

void ProjectileLineForceAttribute::OnSpawn(const IInteractionData&) {
  engine::Transform* owner = projectile != nullptr ? projectile->Owner() : nullptr;
  body = owner != nullptr ? owner->GetComponent<engine::Rigidbody>() : nullptr;
  if (!body) {
    engine::Debug::LogError("Something wrong: Projectile hasn't component Rigidbody.", owner);
    return;
  }
  engine::Vector3 direction = owner->forward();
  // Flattening comes before normalising so that pitch costs no speed: (0.6, 0.8, 0) becomes (0.6,
  // 0, 0), then (1, 0, 0).
  direction.y = 0.0f;
  body->AddForce(direction.normalized() * speedValue, engine::ForceMode::VelocityChange);
}

void ProjectileLineForceAttribute::OnDespawn() {
  // The launch adds to the current velocity, so leftover speed would carry into the next flight.
  if (body) body->SetVelocity(engine::Vector3::zero);
}

bool ProjectileLineForceAttribute::ResetFrom(const ProjectileAttribute& model) {
  if (!ResetFieldsAs(*this, model)) return false;
  body = nullptr;
  return true;
}

}  // namespace Core::Weapons::Projectiles
