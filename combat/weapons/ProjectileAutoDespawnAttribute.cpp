#include "combat/weapons/ProjectileAutoDespawnAttribute.h"

namespace Core::Weapons::Projectiles {

ProjectileAutoDespawnAttribute::~ProjectileAutoDespawnAttribute() { delayedTween.Kill(); }

void ProjectileAutoDespawnAttribute::OnSpawn(const IInteractionData&) {
  delayedTween.Kill();
  if (projectile == nullptr || !projectile->IsFlying()) return;
  const std::uint32_t flight = projectile->Flight();
  IProjectile* owner = projectile;
  delayedTween = tween::DelayedCall(delayToDespawn, [owner, flight] {
    if (owner->IsFlying() && owner->Flight() == flight) owner->OnDespawn();
  });
}

void ProjectileAutoDespawnAttribute::OnDespawn() { delayedTween.Kill(); }

}  // namespace Core::Weapons::Projectiles
