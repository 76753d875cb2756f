/*
 * Takes effects from the object pool, places them against an anchor, starts them and later hands
 * them back. Spawn keeps no record of what it gave out, so the caller must hold the pointer and
 * pass it to Despawn.
 */
#include "gameplay/states/behaviors/VfxPlacement.h"

#include "platform/engine/GameObject.h"
#include "platform/pool/ObjectPool.h"

namespace Core::Characters::States::Behaviors {

engine::ParticleSystem* VfxPlacement::Spawn(const engine::ParticleSystem* prefab, engine::Transform* anchor,
                                            Variant variant) const {
  if (!prefab || !anchor) return nullptr;
  engine::ParticleSystem* effect = nullptr;
  if (parentToPart) {
    effect = pool::ObjectPool::Spawn(prefab, anchor);
    if (!effect) return nullptr;
    // Variant B faces the anchor before the local angles are reset, so a parented effect ends up
    // with the anchor's orientation either way.
    if (variant == Variant::B && lookAtPartForward) effect->transform()->SetForward(anchor->forward());
    effect->transform()->localPosition = positionOffset;
    effect->transform()->SetLocalEulerAngles(engine::Vector3::zero);
  } else {
    effect = pool::ObjectPool::Spawn(prefab, anchor->position() + positionOffset, prefab->transform()->rotation());
    if (!effect) return nullptr;
    if (variant == Variant::B && lookAtPartForward) effect->transform()->SetForward(anchor->forward());
  }
  engine::Transform* t = effect->transform();
  // The offset is added axis by axis to the world angles: a yaw of 90 with an offset of 30 gives
  // 120.
  t->SetEulerAngles(t->eulerAngles() + rotationOffset);
  // Facing comes last here, so it overrides the direction that the offset has just given.
  if (variant == Variant::A && lookAtPartForward) t->SetForward(anchor->forward());
  effect->Play();
  return effect;
}

void VfxPlacement::Despawn(engine::ParticleSystem* effect) {
  if (effect && pool::ObjectPool::IsSpawned(effect->gameObject())) pool::ObjectPool::Despawn(effect->gameObject());
}

}  // namespace Core::Characters::States::Behaviors
