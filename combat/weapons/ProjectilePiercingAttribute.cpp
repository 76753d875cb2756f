#include "combat/weapons/ProjectilePiercingAttribute.h"

namespace Core::Weapons::Projectiles {

void ProjectilePiercingAttribute::OnCollision(const IInteractionData&) {
  if (damageData == nullptr) return;
  damageData->DisableCriticalDamage();
  damageData->SetDamageMultiplier(damageMultiplierPerCollision);
}

}  // namespace Core::Weapons::Projectiles
