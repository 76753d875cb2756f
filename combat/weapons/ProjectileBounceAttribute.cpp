/*
 * Launches new projectiles from the point of a hit toward random bounce targets nearby. A counted
 * contact reaches OnCollision, which adjusts the damage record and then pairs one FindTarget with
 * one Launch for each bounce. Launch takes an object from the pool, gives it attribute copies and
 * the record, and starts its flight. The search lists are static and shared by all bounce
 * attributes, so a search must be finished with them before another begins.
 */
#include "combat/weapons/ProjectileBounceAttribute.h"

#include <algorithm>

#include "combat/weapons/IBounceTarget.h"
#include "combat/weapons/Projectile.h"
#include "combat/weapons/ProjectileDamageAttribute.h"
#include "core/extensions/ObjectExtensions.h"
#include "core/extensions/RandomExtensions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/pool/ObjectPool.h"

namespace Core::Weapons::Projectiles {

namespace {
/// The overlap results of the target searches, reused (a search allocates nothing once it has
/// grown to the largest crowd seen).
std::vector<engine::Collider*>& SearchBuffer() {
  static std::vector<engine::Collider*> buffer(64);
  return buffer;
}
std::vector<engine::Collider*>& Candidates() {
  static std::vector<engine::Collider*> candidates;
  return candidates;
}
}  // namespace

void ProjectileBounceAttribute::OnCollision(const IInteractionData& interactionData) {
  if (projectile == nullptr || availableSpawnTypes.empty() || bounceCount == 0) return;
  if (std::find(availableSpawnTypes.begin(), availableSpawnTypes.end(), projectile->SpawnType()) ==
      availableSpawnTypes.end())
    return;
  // Done once, before the loop, because every launch below hands on this same record.
  if (damageData) {
    damageData->SetDamageMultiplier(damageMultiplier);
    damageData->DisableCriticalDamage();
  }
  // The transform just hit takes the shooter's place in the new flights, so their self-collision
  // test ignores it and its siblings under the same parent.
  engine::Transform* interactor = interactionData.GetTarget();
  engine::Transform* excludedParent = interactor != nullptr ? interactor->parent() : nullptr;
  // Each bounce searches and shuffles anew, so with a count of 3 two projectiles may get the same
  // target. A search that finds nothing still launches, with a null target.
  for (int i = 0; i < bounceCount; ++i) Launch(interactor, FindTarget(interactor, excludedParent));
  if (isReducedCountAfterCollision) bounceCount = 0;
}

engine::Transform* ProjectileBounceAttribute::FindTarget(engine::Transform* interactor,
                                                         engine::Transform* excludedParent) const {
  engine::Transform* self = projectile->Owner();
  if (self == nullptr) return nullptr;
  std::vector<engine::Collider*>& buffer = SearchBuffer();
  int found = 0;
  while (true) {
    found = engine::Physics::OverlapSphereNonAlloc(self->position(), bounceRadius, buffer, collisionLayerMask);
    // Only a result smaller than the buffer is surely complete: 64 hits in 64 places lead to a
    // second search with 128.
    if (found < static_cast<int>(buffer.size())) break;
    buffer.resize(buffer.size() * 2);  // it may have been cut short: look again with more room
  }
  std::vector<engine::Collider*>& candidates = Candidates();
  // Only the first `found` entries belong to this search; the rest of the buffer may hold stale
  // pointers. The copy also lets the buffer keep its full size, which the search uses as its
  // limit.
  candidates.assign(buffer.begin(), buffer.begin() + found);
  Extensions::Shuffle(candidates);
  // The excluded pair is the interactor and its parent; a missing parent excludes colliders that
  // have none, as a list holding the missing parent would.
  auto excluded = [&](engine::Transform* t) { return t == interactor || t == excludedParent; };
  for (engine::Collider* collider : candidates) {
    engine::Transform* t = collider->transform();
    if (excluded(t) || excluded(t->parent())) continue;
    engine::Transform* owner = Projectile::GetCollisionOwner(t);
    // The list is shuffled, so the first match is a random choice. The component is looked up on
    // the parent when there is one, not on the collider's own transform.
    if (auto* bounceTarget = owner->GetComponent<IBounceTarget>()) return bounceTarget->GetCenterPoint();
  }
  return nullptr;
}

void ProjectileBounceAttribute::Launch(engine::Transform* interactor, engine::Transform* target) {
  if (projectilePrefab == nullptr) {
    engine::Debug::LogError("Something wrong: the bounce has no projectile model.");
    return;
  }
  engine::Transform* self = projectile->Owner();
  engine::GameObject* instance =
      pool::ObjectPool::Spawn(projectilePrefab->gameObject(), self->position(), engine::Quaternion::Euler(0, 1, 0));
  Projectile* shot = instance != nullptr ? instance->GetComponent<Projectile>() : nullptr;
  if (shot == nullptr) return;
  spawnedProjectile = shot;
  // The copies must be bound and given their record before OnSpawn below, which calls straight
  // into them. No stats are written here: apart from the record, they keep the model's values.
  for (ProjectileAttribute* copy : shot->UseCopiesOf(projectilePrefab->attributes)) {
    copy->Initialize(shot);
    if (auto* damage = dynamic_cast<ProjectileDamageAttribute*>(copy)) damage->SetDamageData(damageData);
  }
  // A pooled object still carries the spawn type of its last use, and that type decides whether
  // its own bounce attributes act.
  shot->SetSpawnType(ProjectileSpawnType::None);
  shot->DisableCollisions();
  shot->OnSpawn(Core::Characters::Interactions::InteractionData(interactor, target));
}

bool ProjectileBounceAttribute::ResetFrom(const ProjectileAttribute& model) {
  if (!ResetFieldsAs(*this, model)) return false;
  // The record and the last launched projectile are set by hand, beside the listed fields. The
  // cast is valid because ResetFieldsAs has just confirmed the exact type.
  damageData = static_cast<const ProjectileBounceAttribute&>(model).damageData;
  spawnedProjectile = nullptr;
  return true;
}

}  // namespace Core::Weapons::Projectiles
