/*
 * Looks up the Damageable on the object a contact reports, skipping contacts without a target, and
 * takes the model's record on reset.
 */
#include "combat/weapons/ProjectilePoisonEffectAttribute.h"

#include "combat/interactions/Damageable.h"

namespace Core::Weapons::Projectiles {

void ProjectilePoisonEffectAttribute::OnCollision(const IInteractionData& interactionData) {
  engine::Transform* hit = interactionData.GetTarget();
  if (hit == nullptr) return;
  [[maybe_unused]] auto* part = hit->GetComponent<Core::Interactions::Damageable::Damageable>();
}

bool ProjectilePoisonEffectAttribute::ResetFrom(const ProjectileAttribute& model) {
  if (!ResetFieldsAs(*this, model)) return false;
  // The cast is valid only for a model that ResetFieldsAs has accepted, hence the early return
  // above.
  damageData = static_cast<const ProjectilePoisonEffectAttribute&>(model).damageData;
  return true;
}

}  // namespace Core::Weapons::Projectiles
