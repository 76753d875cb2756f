/*
 * Looks up the Damageable on the object hit, if there is one, and takes over the model's record on
 * reset.
 */
#include "combat/weapons/ProjectileFireEffectAttribute.h"

#include "combat/interactions/Damageable.h"

namespace Core::Weapons::Projectiles {

void ProjectileFireEffectAttribute::OnCollision(const IInteractionData& interactionData) {
  engine::Transform* hit = interactionData.GetTarget();
  if (hit == nullptr) return;
  [[maybe_unused]] auto* part = hit->GetComponent<Core::Interactions::Damageable::Damageable>();
}

bool ProjectileFireEffectAttribute::ResetFrom(const ProjectileAttribute& model) {
  if (!ResetFieldsAs(*this, model)) return false;
  // Must follow the ResetFieldsAs check, which the cast relies on; the record is shared with the
  // model.
  damageData = static_cast<const ProjectileFireEffectAttribute&>(model).damageData;
  return true;
}

}  // namespace Core::Weapons::Projectiles
