#pragma once
// One piece of a projectile's behaviour, a data asset: it reacts to the projectile's spawn, to
// each contact that counts and to its despawn. A projectile model lists its attributes in the
// order they act; every flying projectile works on its own copies (the factory makes them and
// calls Initialize on each with the projectile), never on the assets.
#include <typeinfo>

#include "combat/interactions/IInteractionData.h"
#include "combat/weapons/AssignListedFields.h"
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
  /// Makes this copy what a new copy of `model` would be (its listed fields from the model, its
  /// flight state cleared), so a pooled projectile can fly again without new copies. False, with
  /// nothing changed, when the model is of another kind or the kind cannot do it.
  virtual bool ResetFrom(const ProjectileAttribute& /*model*/) { return false; }

  /// The projectile of this copy (null on an asset).
  IProjectile* AttachedProjectile() const { return projectile; }

 protected:
  /// ResetFrom's common part: the listed fields of `model` when it is exactly a T.
  template <class T>
  static bool ResetFieldsAs(T& self, const ProjectileAttribute& model) {
    if (typeid(model) != typeid(self)) return false;
    AssignListedFields(self, static_cast<const T&>(model));
    return true;
  }

  /// The projectile of this copy (null on an asset).
  IProjectile* projectile = nullptr;
};

}  // namespace Core::Weapons::Projectiles
