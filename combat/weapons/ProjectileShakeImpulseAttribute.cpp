/*
 * Routes three projectile events to one Shake call, of which triggerType lets a single kind
 * through. OnSpawn prepares the state that Shake needs, whichever event fires it later.
 */
#include "combat/weapons/ProjectileShakeImpulseAttribute.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace Core::Weapons::Projectiles {

void ProjectileShakeImpulseAttribute::OnSpawn(const IInteractionData& data) {
  // Kept for later because OnDespawn receives no interaction data, and Shake needs the interactor
  // of the spawn.
  interactionData = Core::Characters::Interactions::InteractionData(data.GetInteractor(), data.GetTarget());
  engine::Transform* owner = projectile != nullptr ? projectile->Owner() : nullptr;
  // Has to be found before the Shake below, which returns at once without a source.
  impulseSource = owner != nullptr ? owner->GetComponent<camera_rig::ImpulseSource>() : nullptr;
  if (triggerType == TriggerType::OnSpawn) Shake();
}

void ProjectileShakeImpulseAttribute::OnCollision(const IInteractionData&) {
  if (triggerType == TriggerType::OnCollision) Shake();
}

void ProjectileShakeImpulseAttribute::OnDespawn() {
  if (triggerType == TriggerType::OnDespawn) Shake();
}

void ProjectileShakeImpulseAttribute::Shake() {
  if (!impulseSource || projectile == nullptr) return;
  if (std::find(availableProjectileTypes.begin(), availableProjectileTypes.end(), projectile->SpawnType()) ==
      availableProjectileTypes.end())
    return;
  engine::Transform* shooter = interactionData.GetInteractor();
  engine::Transform* owner = projectile->Owner();
  if (shooter == nullptr || owner == nullptr) return;
  // Distance does not change the strength: with the shooter at (0, 0, 0), the projectile at (0, 0,
  // 8) and a strength of 0.05, the impulse is (0, 0, 0.05).
  const engine::Vector3 direction = (owner->position() - shooter->position()).normalized();
  impulseSource->GenerateImpulse(direction * shakeStrength);
}

bool ProjectileShakeImpulseAttribute::ResetFrom(const ProjectileAttribute& model) {
  if (!ResetFieldsAs(*this, model)) return false;
  // Drops the last flight's references; OnSpawn fills both again.
  impulseSource = nullptr;
  interactionData = {};
  return true;
}

}  // namespace Core::Weapons::Projectiles
