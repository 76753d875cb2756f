/*
 * Plays a pooled particle effect at the projectile when the event chosen by triggerType occurs.
 * All three handlers lead to Play, which takes a new effect from the pool each time, so several
 * contacts can start several effects.
 */
#include "combat/weapons/ProjectileVfxAttribute.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/ObjectPool.h"

namespace Core::Weapons::Projectiles {

void ProjectileVfxAttribute::OnSpawn(const IInteractionData&) {
  if (triggerType == TriggerType::OnSpawn) Play();
}

void ProjectileVfxAttribute::OnCollision(const IInteractionData&) {
  if (triggerType == TriggerType::OnCollision) Play();
}

void ProjectileVfxAttribute::OnDespawn() {
  if (triggerType == TriggerType::OnDespawn) Play();
}

void ProjectileVfxAttribute::Play() {
  engine::Transform* owner = projectile != nullptr ? projectile->Owner() : nullptr;
  if (owner == nullptr || vfxPrefab == nullptr) return;
  const engine::Vector3 forward = owner->forward();
  engine::ParticleSystem* effect =
      pool::ObjectPool::Spawn(vfxPrefab, owner->position(), vfxPrefab->transform()->rotation());
  if (effect == nullptr) return;
  // Replaces the prefab's rotation given at the spawn, so the effect faces the way the projectile
  // does.
  effect->transform()->SetForward(forward);
  // For a position of (2, 1, 0), a forward of (0, 0, 1) and an offset of 0.5, the effect moves to
  // (2, 1, 0.5).
  effect->transform()->SetPosition(effect->transform()->position() + forward * forwardOffset);
  effect->Play();
}

bool ProjectileVfxAttribute::ResetFrom(const ProjectileAttribute& model) { return ResetFieldsAs(*this, model); }

}  // namespace Core::Weapons::Projectiles
