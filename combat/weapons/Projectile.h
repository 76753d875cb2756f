#pragma once
// A pooled scene object whose whole behaviour is its ordered list of attributes.
//
// Life: in the pool -> spawned (attribute copies set, OnSpawn) -> flying (contacts as below) ->
// OnDespawn (back to the pool). Every spawn starts a new flight with its own number; OnDespawn
// outside a flight does nothing, so a projectile is returned to the pool once per flight
// whatever asks for it (auto-despawn, the collision count, a bounce flight without a target).
//
// OnSpawn keeps the interaction data (a projectile spawned without attribute copies first makes
// plain copies of the model's, so the shared assets never fly), listens to the trigger area, starts an empty list of hit
// owners and calls OnSpawn on every attribute in order (also on those after one that despawned
// the projectile meanwhile).
//
// A trigger contact counts unless it is the shooter's own (the collider's transform is the
// shooter, or both have the same collision owner: the parent, or the transform itself without
// one), an owner already hit in this flight, or outside the possible collisions (when any are
// set). A contact that counts appends its owner, replaces the interaction data with (shooter, hit
// transform) and calls OnCollision on every attribute in order (also after a despawn). When an
// attribute's call ends the flight and a new one has begun (the pool handed the object out again
// from inside the call), the rest of the old flight's attributes are not called.
//
// OnDespawn stops listening (the subscription itself is kept for the next flight; contacts
// outside a flight are ignored), calls OnDespawn on every attribute, then leaves the object ready for
// its next flight: collisions enabled and the rigid body, if any, at rest; then it goes back to
// the pool. Attribute copies replaced while one of them is running are freed once that call
// returns.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "combat/interactions/InteractionData.h"
#include "combat/interactions/TriggerArea.h"
#include "combat/weapons/IProjectile.h"
#include "combat/weapons/ProjectileAttribute.h"
#include "combat/weapons/ProjectileSpawnType.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace Core::Weapons::Projectiles {

class Projectile : public engine::Behaviour, public IProjectile {
 public:
  static constexpr std::string_view TypeName = "Core.Weapons.Projectiles.Projectile";
  using TriggerArea = Core::Characters::Interactions::Detectable::TriggerArea;

  /// Its collider is the projectile's hit volume.
  engine::Ref<TriggerArea> triggerArea;
  /// The model's attribute assets, in the order they act. A flying projectile acts with copies
  /// of them (SetAttributes); this list is never changed.
  std::vector<ProjectileAttribute*> attributes;

  Projectile() = default;

  engine::Transform* Owner() override { return transform(); }
  /// The attribute copies of the flight once set, else the model's list.
  const std::vector<ProjectileAttribute*>& Attributes() const override {
    return hasCopies ? flightAttributes : attributes;
  }
  ProjectileSpawnType SpawnType() const override { return spawnType; }
  void SetSpawnType(ProjectileSpawnType type) { spawnType = type; }
  void OnSpawn(const IInteractionData& interactionData) override;
  void OnCollision(engine::GameObject* hit) override;
  void OnDespawn() override;
  void SetAttributes(std::vector<std::unique_ptr<ProjectileAttribute>> copies) override;
  const std::vector<ProjectileAttribute*>& UseCopiesOf(const std::vector<ProjectileAttribute*>& models) override;
  void EnableCollisions() override;
  void DisableCollisions() override;
  std::uint32_t Flight() const override { return flight; }
  bool IsFlying() const override { return flying; }

  /// Transforms the projectile may hit (empty: anything); the ignored list is kept, not used.
  void SetPossibleCollisions(std::vector<engine::Transform*> possible, std::vector<engine::Transform*> ignored);
  /// The interaction data of the flight: (shooter, target) at spawn, (shooter, hit) after a contact.
  const Core::Characters::Interactions::InteractionData& InteractionData() const { return interactionData; }

  /// t's parent, or t itself without one.
  static engine::Transform* GetCollisionOwner(engine::Transform* t);
  bool IsSelfCollision(engine::Collider& collider) const;
  bool IsRepeatingCollision(engine::Collider& collider) const;
  bool HasPossibleCollision(engine::Collider& collider) const;

  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("triggerArea", triggerArea);
    v("attributes", attributes);
  }

 private:
  void OnTriggerEnter(engine::Collider& other);
  /// Calls fn on every attribute of the running flight, in order.
  template <class Fn>
  void ForEachAttribute(Fn&& fn);
  void FreeRetired();

  static constexpr std::size_t kCollisionsRoom = 8;

  Core::Characters::Interactions::InteractionData interactionData;
  std::vector<std::uint64_t> collisions;  // instance ids of the owners hit in this flight
  std::vector<engine::Ref<engine::Transform>> possibleCollisions;
  std::vector<engine::Ref<engine::Transform>> ignoredCollisions;
  ProjectileSpawnType spawnType = ProjectileSpawnType::None;
  std::vector<std::unique_ptr<ProjectileAttribute>> ownedAttributes;
  std::vector<ProjectileAttribute*> flightAttributes;  // the owned copies, in order
  bool hasCopies = false;
  std::vector<std::unique_ptr<ProjectileAttribute>> retiredAttributes;
  engine::Subscription triggerEnter;
  TriggerArea* subscribedArea = nullptr;  // the area triggerEnter listens to
  std::uint32_t flight = 0;
  bool flying = false;
  int callingAttributes = 0;  // depth of attribute calls running now
};

}  // namespace Core::Weapons::Projectiles
