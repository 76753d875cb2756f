#pragma once
// A projectile as its attributes and its factory see it.
//
// Each spawn starts a new flight, numbered by Flight(); a flight lasts until OnDespawn. Timers
// and routines of a flight check that number, so nothing of an earlier flight can act on a later
// one of the same pooled object.
#include <cstdint>
#include <memory>
#include <vector>

#include "combat/interactions/IInteractionData.h"
#include "combat/weapons/ProjectileSpawnType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Core::Weapons::Projectiles {

class ProjectileAttribute;

class IProjectile {
 public:
  using IInteractionData = Core::Characters::Interactions::IInteractionData;

  virtual ~IProjectile() = default;
  /// The projectile's own transform.
  virtual engine::Transform* Owner() = 0;
  /// The attributes in the order they act.
  virtual const std::vector<ProjectileAttribute*>& Attributes() const = 0;
  virtual ProjectileSpawnType SpawnType() const = 0;
  /// Starts a flight.
  virtual void OnSpawn(const IInteractionData& interactionData) = 0;
  /// A contact with `hit` (the collider's object) that counts.
  virtual void OnCollision(engine::GameObject* hit) = 0;
  /// Ends the flight and returns the object to the pool; nothing when no flight is going on.
  virtual void OnDespawn() = 0;
  /// Takes the attribute copies the projectile is to fly with.
  virtual void SetAttributes(std::vector<std::unique_ptr<ProjectileAttribute>> attributes) = 0;
  /// Gives the projectile fresh copies of the model attributes (each as a new copy of its model
  /// would be, not yet initialised) and returns them in order. Copies of an earlier flight are
  /// reset in place when they are of the same kinds, so a pooled projectile flies again without
  /// new copies.
  virtual const std::vector<ProjectileAttribute*>& UseCopiesOf(const std::vector<ProjectileAttribute*>& models) = 0;
  virtual void EnableCollisions() = 0;
  virtual void DisableCollisions() = 0;

  /// The number of the current (or last) flight; it grows with every spawn.
  virtual std::uint32_t Flight() const = 0;
  /// Between OnSpawn and OnDespawn.
  virtual bool IsFlying() const = 0;
};

}  // namespace Core::Weapons::Projectiles
