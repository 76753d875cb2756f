/*
 * Schedules each Play as its own delayed call, so several can be waiting at once. The `vfx`
 * reference links the effect that PlayNow starts with the one that Stop ends.
 */
#include "combat/animations/VfxAnimation.h"

#include "platform/engine/Quaternion.h"
#include "platform/pool/ObjectPool.h"

namespace Core::Animations::Presets {

void VfxAnimation::Play(std::function<void()>) {
  // Drops the handles of calls that are no longer active, so the list does not grow with each
  // Play.
  std::erase_if(pending, [](const tween::Tween& t) { return !t.IsActive(); });
  // The call captures this, which is why OnDestroy kills whatever is still pending.
  pending.push_back(tween::DelayedCall(delay.Value(), [this] { PlayNow(); }));
}

void VfxAnimation::PlayNow() {
  if (spawnVfx) {
    if (!vfxPrefab) return;
    engine::ParticleSystem* made = pool::ObjectPool::Spawn(vfxPrefab, parent.Get());
    if (!made) return;
    made->transform()->localPosition = positionOffset;
    made->transform()->SetLocalEulerAngles(rotationOffset);
    vfx = made;
  }
  if (auto* v = vfx.Get()) v->Play();
}

void VfxAnimation::Stop(std::function<void()>) {
  engine::ParticleSystem* v = vfx.Get();
  if (!v) return;
  v->Stop();
  // A `vfx` assigned by hand need not come from the pool, so only an effect the pool reports as
  // spawned is returned to it.
  if (pool::ObjectPool::IsSpawned(v->gameObject())) pool::ObjectPool::Despawn(v->gameObject());
  vfx = nullptr;
}

}  // namespace Core::Animations::Presets
