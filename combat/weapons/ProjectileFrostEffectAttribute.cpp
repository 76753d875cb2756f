/*
 * Looks up the Damageable on the object of each contact that has a target, and carries the model's
 * record over on reset.
 */
#include "combat/weapons/ProjectileFrostEffectAttribute.h"

#include "combat/interactions/Damageable.h"

namespace Core::Weapons::Projectiles {

void ProjectileFrostEffectAttribute::OnCollision(const IInteractionData& interactionData) {
  engine::Transform* hit = interactionData.GetTarget();
  if (hit == nullptr) return;
  [[maybe_unused]] auto* part = hit->GetComponent<Core::Interactions::Damageable::Damageable>();
}

bool ProjectileFrostEffectAttribute::ResetFrom(const ProjectileAttribute& model) {
  if (!ResetFieldsAs(*this, model)) return false;
  // Must come after ResetFieldsAs has accepted the model, because the cast depends on it.
  damageData = static_cast<const ProjectileFrostEffectAttribute&>(model).damageData;
  return true;
}

}  // namespace Core::Weapons::Projectiles
