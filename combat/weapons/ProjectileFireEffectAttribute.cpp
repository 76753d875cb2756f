#include "combat/weapons/ProjectileFireEffectAttribute.h"

#include "combat/interactions/Damageable.h"

namespace Core::Weapons::Projectiles {

void ProjectileFireEffectAttribute::OnCollision(const IInteractionData& interactionData) {
  engine::Transform* hit = interactionData.GetTarget();
  if (hit == nullptr) return;
  [[maybe_unused]] auto* part = hit->GetComponent<Core::Interactions::Damageable::Damageable>();
}

}  // namespace Core::Weapons::Projectiles
