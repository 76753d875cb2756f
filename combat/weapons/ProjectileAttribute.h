#pragma once
// One piece of a projectile's behaviour, a data asset: it reacts to the projectile's spawn, to
// each contact that counts and to its despawn. A projectile model lists its attributes in the
// order they act; every flying projectile works on its own copies (the factory makes them and
// calls Initialize on each with the projectile), never on the assets.
#include "combat/interactions/IInteractionData.h"
#include "combat/weapons/IProjectile.h"
#include "combat/weapons/IProjectileAttributesVisitor.h"
#include "platform/engine/DataAsset.h"

namespace Core::Weapons::Projectiles {

class ProjectileAttribute : public engine::DataAsset {
 public:
  using IInteractionData = Core::Characters::Interactions::IInteractionData;

  /// Binds the copy to the projectile it flies with.
  virtual void Initialize(IProjectile* projectile) { this->projectile = projectile; }
  virtual void OnSpawn(const IInteractionData& /*interactionData*/) {}
  /// A contact: the interaction data names the shooter and the transform that was hit.
  virtual void OnCollision(const IInteractionData& /*interactionData*/) {}
  virtual void OnDespawn() {}
  virtual void AcceptVisitor(IProjectileAttributesVisitor& visitor) { visitor.Visit(*this); }

  /// The projectile of this copy (null on an asset).
  IProjectile* AttachedProjectile() const { return projectile; }

 protected:
  /// The projectile of this copy (null on an asset).
  IProjectile* projectile = nullptr;
};

}  // namespace Core::Weapons::Projectiles
