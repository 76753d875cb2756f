/*
 * Hands the record itself, not a copy, to the Damageable that was hit; without a target, a record
 * or a Damageable the contact deals nothing.
 */
#include "combat/weapons/ProjectileDamageAttribute.h"

#include "combat/interactions/Damageable.h"
#include "platform/engine/GameObject.h"

namespace Core::Weapons::Projectiles {

void ProjectileDamageAttribute::OnCollision(const IInteractionData& interactionData) {
  engine::Transform* hit = interactionData.GetTarget();
  if (hit == nullptr || damageData == nullptr) return;
  if (auto* part = hit->GetComponent<Core::Interactions::Damageable::Damageable>()) part->HandleDamage(*damageData);
}

bool ProjectileDamageAttribute::ResetFrom(const ProjectileAttribute& model) {
  if (!ResetFieldsAs(*this, model)) return false;
  // Fields does not list the record, so it is taken over here; both attributes share it until
  // SetDamageData replaces it.
  damageData = static_cast<const ProjectileDamageAttribute&>(model).damageData;
  return true;
}

}  // namespace Core::Weapons::Projectiles
