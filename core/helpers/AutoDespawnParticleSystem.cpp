/*
 * Both components keep one pending delayed call, replaced on every enable, and clear the particles
 * before the object is despawned or destroyed.
 */
#include "core/helpers/AutoDespawnParticleSystem.h"

#include "platform/engine/GameObject.h"
#include "platform/pool/ObjectPool.h"

namespace Core::Helpers {

void AutoDespawnParticleSystem::OnEnable() {
  call.Kill();
  call = tween::DelayedCall(despawnDelay, [this] { Despawn(); }).SetTarget(this);
}

void AutoDespawnParticleSystem::Despawn() {
  // The reference is optional; without it the object still goes back to the pool.
  if (particleSystem) particleSystem->Clear(true);
  pool::ObjectPool::Despawn(gameObject());
}

void AutoDestroyParticleSystem::OnEnable() {
  call.Kill();
  call = tween::DelayedCall(destroyDelay, [this] { Destroy(); }, true).SetTarget(this);
}

void AutoDestroyParticleSystem::Destroy() {
  if (particleSystem) particleSystem->Clear(true);
  engine::Destroy(gameObject());
}

}  // namespace Core::Helpers
