/*
 * Counts contacts down and ends the flight at 0: from 2, the first hit leaves 1 and the second
 * despawns.
 */
#include "combat/weapons/ProjectileCollisionsAttribute.h"

#include <limits>

namespace Core::Weapons::Projectiles {

void ProjectileCollisionsAttribute::OnCollision(const IInteractionData&) {
  // Stays at the lowest int, as going below it would overflow.
  if (collisionsCount > std::numeric_limits<int>::min()) --collisionsCount;
  if (collisionsCount <= 0 && projectile != nullptr) projectile->OnDespawn();
}

bool ProjectileCollisionsAttribute::ResetFrom(const ProjectileAttribute& model) { return ResetFieldsAs(*this, model); }

}  // namespace Core::Weapons::Projectiles
