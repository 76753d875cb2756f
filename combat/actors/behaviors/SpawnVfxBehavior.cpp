/*
 * Entry and exit both spawn through SpawnCall, which runs Spawn at once or hands it to the owned
 * delays.
 */
#include "combat/actors/behaviors/SpawnVfxBehavior.h"

#include "platform/pool/ObjectPool.h"

namespace Core::Characters::Behaviors {

void SpawnVfxBehavior::Initialize(Core::States::StateMachine* machine) {
  Core::States::IStatesOwner* owner = nullptr;
  if (machine->TryGetFromContext(owner)) parent = owner->Owner();
}

void SpawnVfxBehavior::OnExit() {
  if (invokeType == InvokeType::InvokeOnExitState && (canRepeat || !vfx.Get())) SpawnCall();
  if (despawnOnExit) {
    // vfx still points at an effect already returned to the pool, so IsSpawned keeps it from being
    // despawned twice.
    if (auto* v = vfx.Get(); v && pool::ObjectPool::IsSpawned(v->gameObject())) pool::ObjectPool::Despawn(v->gameObject());
  }
}

void SpawnVfxBehavior::SpawnCall() {
  if (hasDelay) {
    delays.After(spawnDelay, [this] { Spawn(); });
  } else {
    Spawn();
  }
}

void SpawnVfxBehavior::Spawn() {
  // Read when the delay has run out, so the effect appears where the owner is then.
  engine::Transform* p = parent.Get();
  if (!prefab || !p) return;
  engine::ParticleSystem* made =
      pool::ObjectPool::Spawn(prefab, p->position() + spawnPositionOffset, prefab->transform()->rotation(), p);
  if (!made) return;
  vfx = made;
  made->Play();
}

}  // namespace Core::Characters::Behaviors
