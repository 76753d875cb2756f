#pragma once
// Bounces a hit on to other units: on each contact that counts, for a projectile whose spawn
// type is one of `availableSpawnTypes` (an empty list never bounces) while `bounceCount` is not 0:
//   1. its own record (a private copy made by the stat set-up) is rescaled by `damageMultiplier`
//      (rounded to even) and loses its critical effect; the change accumulates over the hits of
//      the flight (0.5, then 0.25, then 0.125 of the damage);
//   2. `bounceCount` times (none for a negative count), a bounce shot is launched:
//      a. the interactor is the transform just hit; it and its parent are excluded;
//      b. the target: the colliders overlapping a sphere of `bounceRadius` around the projectile
//         on the layers of `collisionLayerMask`, in a fresh random order each time; the first
//         whose transform and parent are both not excluded and whose owner (its parent, or
//         itself without one) carries an IBounceTarget gives that target's centre point; none
//         found: no target (the shot then despawns at once). Several shots may pick one unit;
//      c. an instance of `projectilePrefab` is taken from the object pool at the projectile's
//         position with the rotation (0, 1, 0) in Euler degrees;
//      d. it gets fresh copies of the bounce model's attributes (always the model's list, never
//         those of a pooled instance's last flight), each initialised with the shot; every damage
//         attribute among them gets this attribute's record (all shots share it, and it keeps
//         changing with later hits and with every part that handles it). No stat set-up runs: the
//         other copies keep their model values. Its spawn type is None;
//      e. its collisions are disabled, then it is spawned with (interactor, target);
//   3. with `isReducedCountAfterCollision`, `bounceCount` becomes 0 (only the first hit bounces).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "combat/interactions/DamageData.h"
#include "combat/weapons/ProjectileAttribute.h"
#include "combat/weapons/ProjectileSpawnType.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"

namespace Core::Weapons::Projectiles {

class Projectile;

class ProjectileBounceAttribute : public ProjectileAttribute {
 public:
  static constexpr std::string_view TypeName = "Core.Weapons.Projectiles.ProjectileBounceAttribute";
  using DamageData = Core::Characters::Interactions::Damageable::DamageData;

  /// The model of the bounce shots (a prefab).
  Projectile* projectilePrefab = nullptr;
  std::vector<ProjectileSpawnType> availableSpawnTypes;
  int bounceCount = 1;
  float bounceRadius = 10.0f;
  float damageMultiplier = 0.5f;
  bool isReducedCountAfterCollision = false;
  /// Layers searched for targets.
  engine::LayerMask collisionLayerMask;
  /// The record of the bounce shots (set by the stat set-up).
  std::shared_ptr<DamageData> damageData;

  void SetDamageData(std::shared_ptr<DamageData> data) { damageData = std::move(data); }
  void OnCollision(const IInteractionData& interactionData) override;
  bool ResetFrom(const ProjectileAttribute& model) override;
  void AcceptVisitor(IProjectileAttributesVisitor& visitor) override { visitor.Visit(*this); }

  /// The last bounce shot launched.
  Projectile* SpawnedProjectile() const { return spawnedProjectile.Get(); }

  template <class V>
  void Fields(V& v) {
    v("projectilePrefab", projectilePrefab);
    v("availableSpawnTypes", availableSpawnTypes);
    v("bounceCount", bounceCount);
    v("bounceRadius", bounceRadius);
    v("damageMultiplier", damageMultiplier);
    v("isReducedCountAfterCollision", isReducedCountAfterCollision);
    v("collisionLayerMask", collisionLayerMask);
  }

 private:
  engine::Transform* FindTarget(engine::Transform* interactor, engine::Transform* excludedParent) const;
  void Launch(engine::Transform* interactor, engine::Transform* target);

  engine::Ref<Projectile> spawnedProjectile;
};

}  // namespace Core::Weapons::Projectiles
