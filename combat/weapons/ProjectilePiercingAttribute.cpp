/*
 * Changes the shared record in place on each contact, so the loss builds up: at 0.8, a damage of
 * 100 becomes 80, then 64.
 */
#include "combat/weapons/ProjectilePiercingAttribute.h"

namespace Core::Weapons::Projectiles {

void ProjectilePiercingAttribute::OnCollision(const IInteractionData&) {
  if (damageData == nullptr) return;
  damageData->DisableCriticalDamage();
  damageData->SetDamageMultiplier(damageMultiplierPerCollision);
}

bool ProjectilePiercingAttribute::ResetFrom(const ProjectileAttribute& model) {
  if (!ResetFieldsAs(*this, model)) return false;
  damageData = static_cast<const ProjectilePiercingAttribute&>(model).damageData;
  return true;
}

}  // namespace Core::Weapons::Projectiles
