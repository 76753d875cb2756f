/*
 * Gives the rigid body a single push toward the target at spawn. The direction is not updated
 * afterwards, so a target that moves later is not followed.
 */
#include "combat/weapons/ProjectileDirectionForceAttribute.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/physics/Rigidbody.h"

namespace Core::Weapons::Projectiles {

void ProjectileDirectionForceAttribute::OnSpawn(const IInteractionData&) {
  engine::Transform* owner = projectile != nullptr ? projectile->Owner() : nullptr;
  auto* body = owner != nullptr ? owner->GetComponent<engine::Rigidbody>() : nullptr;
  if (body == nullptr) {
    engine::Debug::LogError("Something wrong: Projectile hasn't component Rigidbody.", owner);
    return;
  }
  if (!target) {
    engine::Debug::LogError("Something wrong: Projectile has no target to fly to.", owner);
    return;
  }
  // The height difference counts too. From (0, 0, 0) to a target at (3, 0, 4) the direction is
  // (0.6, 0, 0.8), and a speed of 10 adds (6, 0, 8).
  const engine::Vector3 direction = (target->position() - owner->position()).normalized();
  body->AddForce(direction * speedValue, engine::ForceMode::VelocityChange);
}

bool ProjectileDirectionForceAttribute::ResetFrom(const ProjectileAttribute& model) {
  if (!ResetFieldsAs(*this, model)) return false;
  // The target is not part of Fields, so it needs its own copy.
  target = static_cast<const ProjectileDirectionForceAttribute&>(model).target;
  return true;
}

}  // namespace Core::Weapons::Projectiles
