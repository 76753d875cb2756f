/*
 * Keeps at most one despawn timer per attribute copy, its id in delayedCall, where 0 means none.
 * Spawning arms it, and despawn, reset and destruction all go through Cancel, which can be
 * repeated without effect.
 */
#include "combat/weapons/ProjectileAutoDespawnAttribute.h"

#include "platform/engine/World.h"

namespace Core::Weapons::Projectiles {

ProjectileAutoDespawnAttribute::~ProjectileAutoDespawnAttribute() { Cancel(); }

void ProjectileAutoDespawnAttribute::Cancel() {
  if (delayedCall != 0) engine::DelayedCalls::Kill(delayedCall);
  delayedCall = 0;
}

bool ProjectileAutoDespawnAttribute::IsPending() const {
  return delayedCall != 0 && engine::DelayedCalls::IsActive(delayedCall);
}

void ProjectileAutoDespawnAttribute::OnSpawn(const IInteractionData&) {
  Cancel();
  if (projectile == nullptr || !projectile->IsFlying()) return;
  const std::uint32_t flight = projectile->Flight();
  IProjectile* owner = projectile;
  // The call is cancelled with the projectile's object and with this copy, so `owner` is alive
  // whenever it runs.
  delayedCall = engine::DelayedCalls::Add(
      delayToDespawn,
      [owner, flight] {
        // A pooled object may be flying again by now: a timer armed in flight 4 does nothing in
        // flight 5.
        if (owner->IsFlying() && owner->Flight() == flight) owner->OnDespawn();
      },
      false, projectile->Owner());
}

void ProjectileAutoDespawnAttribute::OnDespawn() { Cancel(); }

bool ProjectileAutoDespawnAttribute::ResetFrom(const ProjectileAttribute& model) {
  if (!ResetFieldsAs(*this, model)) return false;
  // Only after the type check, so a refused model leaves the timer running.
  Cancel();
  return true;
}

}  // namespace Core::Weapons::Projectiles
